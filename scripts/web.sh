#!/usr/bin/env bash
# The browser build.
#   scripts/web.sh              install the tools, build the libraries (cached) and the game into build-web/
#   scripts/web.sh deps         only install the tools and build the libraries
#   scripts/web.sh serve [--lan] [--port N]
#                               serve build-web/ on 127.0.0.1 (with --lan on every address of this machine)
#   scripts/web.sh test         build, then run the browser test in headless Chromium
#   scripts/web.sh has-deps     exit 0 when every library is built at its current version (builds nothing)
# The libraries come from Debian's source packages, built with emscripten into build-web/deps/ (or
# $SKELMO_WEB_DEPS, a folder that can outlive the work tree) and kept there keyed by their versions, so a
# second run builds only the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
deps="${SKELMO_WEB_DEPS:-$out/deps}"
prefix="$deps/prefix"
jobs=${JOBS:-$(nproc)}

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

log() { printf '[web] %s\n' "$*" >&2; }

install_tools() {
    local packages=(emscripten chromium dpkg-dev tcl fonts-dejavu-core brotli)
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    # Node and npm may come from elsewhere than Debian; only their absence asks for Debian's.
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    if [ ${#missing[@]} -gt 0 ]; then
        log "installing ${missing[*]}"
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
    fi
    if [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
        log "installing the browser test's node packages"
        (cd "$root/tests/web" && npm ci --no-audit --no-fund)
    fi
}

# emcc finds its own JavaScript modules (acorn) only through Debian's node path.
export NODE_PATH=/usr/share/nodejs
# emcc writes its cache of system libraries beside itself; a user who cannot write there gets a copy
# in the build folder.
if [ -d /usr/share/emscripten/cache ] && [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="$out/emcache"
    if [ ! -d "$EM_CACHE" ]; then
        mkdir -p "$out" && cp -r /usr/share/emscripten/cache "$EM_CACHE"
    fi
fi

# A private apt configuration in the build folder: the machine's own Debian entries with source
# packages added. /etc/apt stays as it is, and the mirror's address is read here, never written into
# the project. Security suites are left out: their sources are not always reachable and the libraries
# are pinned to the release's own versions anyway.
apt_private=()
setup_apt() {
    local dir="$deps/apt"
    mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/archives/partial"
    local list="$dir/sources.list.d/debian.sources"
    : >"$list"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        grep -q 'debian' "$f" || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /debian/ && !/-security/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$list"
    done
    : >"$dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb +' /etc/apt/sources.list | grep -v -- '-security' | sed 's/^deb /deb-src /' \
            >>"$dir/sources.list" || true
    fi
    apt_private=(-o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/sources.list.d"
        -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache::Archives=$dir/archives"
        -o "Dir::Cache::pkgcache=$dir/pkgcache.bin" -o "Dir::Cache::srcpkgcache=$dir/srcpkgcache.bin"
        -o "APT::Sandbox::User=root")
    if [ ! -f "$dir/updated" ]; then
        log "reading the source package lists"
        apt-get "${apt_private[@]}" update
        touch "$dir/updated"
    fi
}

codename() { . /etc/os-release && echo "$VERSION_CODENAME"; }

# Prints the version of a source package in the release's main suite.
source_version() {
    apt-cache "${apt_private[@]}" showsrc "$1" 2>/dev/null | awk -v want="$1" '
        /^Package:/ { pkg = $2 } /^Version:/ && pkg == want { print $2 }' | sort -V | head -1
}

# Unpacks a source package into build-web/deps/src/NAME-VERSION and prints that folder.
fetch_source() {
    local pkg=$1 version=$2
    local dest="$deps/src/$pkg-$version"
    if [ ! -f "$dest/.unpacked" ]; then
        rm -rf "$dest" "$deps/src/tmp-$pkg"
        mkdir -p "$deps/src/tmp-$pkg"
        (cd "$deps/src/tmp-$pkg" && apt-get "${apt_private[@]}" source -q --download-only "$pkg=$version" >&2 &&
            dpkg-source --no-check -x ./*.dsc unpacked >&2)
        mv "$deps/src/tmp-$pkg/unpacked" "$dest"
        rm -rf "$deps/src/tmp-$pkg"
        touch "$dest/.unpacked"
    fi
    echo "$dest"
}

web_cflags="-Oz -flto"
sqlite_flags="-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0 \
-DSQLITE_DEFAULT_LOCKING_MODE=1"

build_zlib() {
    local src=$1
    # zlib's CMake rejects the Debian tree; its C files build alone.
    local objs=()
    local f
    mkdir -p "$deps/obj/zlib" "$prefix/lib" "$prefix/include"
    for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
        trees uncompr zutil; do
        emcc $web_cflags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$src/$f.c" -o "$deps/obj/zlib/$f.o"
        objs+=("$deps/obj/zlib/$f.o")
    done
    emar rcs "$prefix/lib/libz.a" "${objs[@]}"
    cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
}

build_libpng() {
    local src=$1
    local objs=()
    local f
    mkdir -p "$deps/obj/png" "$prefix/include/libpng16"
    cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
    for f in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio \
        pngwrite pngwtran pngwutil; do
        emcc $web_cflags -DPNG_ARM_NEON_OPT=0 -I"$prefix/include" -c "$src/$f.c" -o "$deps/obj/png/$f.o"
        objs+=("$deps/obj/png/$f.o")
    done
    emar rcs "$prefix/lib/libpng16.a" "${objs[@]}"
    cp "$prefix/lib/libpng16.a" "$prefix/lib/libpng.a"
    cp "$src/png.h" "$src/pngconf.h" "$src/pnglibconf.h" "$prefix/include/"
}

# With the zlib built here: FreeType's own copy of zlib would clash with it at the link.
build_freetype() {
    local src=$1
    emcmake cmake -S "$src" -B "$deps/obj/freetype" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_C_FLAGS="$web_cflags" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DFT_DISABLE_ZLIB=OFF -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON >&2
    cmake --build "$deps/obj/freetype" -j "$jobs" >&2
    cmake --install "$deps/obj/freetype" >&2
}

build_sdl2() {
    local src=$1
    emcmake cmake -S "$src" -B "$deps/obj/sdl2" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_C_FLAGS="$web_cflags" -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
        -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >&2
    cmake --build "$deps/obj/sdl2" -j "$jobs" >&2
    cmake --install "$deps/obj/sdl2" >&2
}

build_sdl2_ttf() {
    local src=$1
    mkdir -p "$deps/obj/sdl2_ttf" "$prefix/include/SDL2"
    emcc $web_cflags -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -c "$src/SDL_ttf.c" \
        -o "$deps/obj/sdl2_ttf/SDL_ttf.o"
    emar rcs "$prefix/lib/libSDL2_ttf.a" "$deps/obj/sdl2_ttf/SDL_ttf.o"
    cp "$src/SDL_ttf.h" "$prefix/include/SDL2/"
}

build_sqlite() {
    local src=$1
    # Debian ships the full tree: the amalgamation is made natively first, then compiled for the browser.
    if [ ! -f "$deps/obj/sqlite-native/sqlite3.c" ]; then
        mkdir -p "$deps/obj/sqlite-native"
        (cd "$deps/obj/sqlite-native" && "$src/configure" --disable-tcl >&2 && make -j "$jobs" sqlite3.c >&2)
    fi
    mkdir -p "$deps/obj/sqlite"
    # The browser has no shared memory between processes and only one process: with exclusive locking as the
    # default, write-ahead logging keeps its index in the heap and never maps a -shm file.
    emcc $web_cflags $sqlite_flags -c "$deps/obj/sqlite-native/sqlite3.c" -o "$deps/obj/sqlite/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$deps/obj/sqlite/sqlite3.o"
    cp "$deps/obj/sqlite-native/sqlite3.h" "$prefix/include/"
}

dep_key() { echo "$1 $2 $3 $web_cflags $sqlite_flags $(emcc --version | head -1)"; }

# Builds one library unless the build folder already has it at this version and these flags.
build_dep() {
    local name=$1 pkg=$2 fn=$3
    local version
    version=$(source_version "$pkg")
    if [ -z "$version" ]; then
        log "no source package $pkg"
        exit 1
    fi
    local key
    key=$(dep_key "$name" "$pkg" "$version")
    local stamp="$deps/stamps/$name"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
        return
    fi
    log "building $name from $pkg $version"
    local src
    src=$(fetch_source "$pkg" "$version")
    "$fn" "$src"
    mkdir -p "$deps/stamps"
    echo "$key" >"$stamp"
}

# Whether every library is built at its current version and flags, without building any.
has_deps() {
    command -v emcc >/dev/null || return 1
    [ -d "$deps/apt/lists" ] || return 1
    setup_apt >/dev/null 2>&1 || return 1
    local entry name pkg version
    for entry in zlib:zlib libpng:libpng1.6 freetype-zlib:freetype sdl2:libsdl2 sdl2_ttf:libsdl2-ttf sqlite:sqlite3; do
        name=${entry%%:*}
        pkg=${entry#*:}
        version=$(source_version "$pkg")
        [ -n "$version" ] || return 1
        [ "$(cat "$deps/stamps/$name" 2>/dev/null)" = "$(dep_key "$name" "$pkg" "$version")" ] || return 1
    done
}

build_deps() {
    setup_apt
    mkdir -p "$prefix/lib" "$prefix/include"
    build_dep zlib zlib build_zlib
    build_dep libpng libpng1.6 build_libpng
    build_dep freetype-zlib freetype build_freetype
    build_dep sdl2 libsdl2 build_sdl2
    build_dep sdl2_ttf libsdl2-ttf build_sdl2_ttf
    build_dep sqlite sqlite3 build_sqlite
}

build_game() {
    emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=MinSizeRel -DSKELMO_WEB=ON \
        -DSKELMO_WEB_PREFIX="$prefix" -DSKELMO_BENCH=OFF
    cmake --build "$out/game" -j "$jobs" --target skelmo
    mkdir -p "$out/site"
    cp "$out/game/skelmo.js" "$out/game/skelmo.wasm" "$out/site/"
    cp "$out/game/skelmo.data" "$out/site/"
    cp "$root"/platform/web/site/* "$out/site/"
    # Compressed copies for the server, and the sizes a browser downloads.
    local f raw gz br
    for f in "$out"/site/*; do
        case "$f" in *.gz) continue ;; esac
        gzip -9 -k -f "$f"
        raw=$(stat -c %s "$f")
        gz=$(stat -c %s "$f.gz")
        br=$(brotli -c -q 11 "$f" | wc -c)
        log "$(printf '%-12s %9d bytes, gzip %9d, brotli %9d' "$(basename "$f")" "$raw" "$gz" "$br")"
    done
}

serve() {
    local host=127.0.0.1 port=8080
    while [ $# -gt 0 ]; do
        case "$1" in
        --lan) host=0.0.0.0 ;;
        --port) port=$2; shift ;;
        *) log "unknown option $1"; exit 2 ;;
        esac
        shift
    done
    if [ "$host" = 0.0.0.0 ]; then
        log "this machine's addresses: $(hostname -I 2>/dev/null || echo '(see ip addr)')"
    fi
    exec python3 "$root/scripts/web_serve.py" --host "$host" --port "$port" --dir "$out/site"
}

case "${1:-build}" in
deps) install_tools; build_deps ;;
build) install_tools; build_deps; build_game ;;
game) build_game ;;
has-deps) has_deps ;;
serve) shift; serve "$@" ;;
test) install_tools; build_deps; build_game; exec node "$root/tests/web/play.test.mjs" ;;
*) sed -n "2,12p" "$0"; exit 2 ;;
esac
