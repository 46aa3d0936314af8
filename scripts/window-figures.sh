#!/usr/bin/env bash
# The windowed start and the windowed memory, measured beside the yardstick: a bare SDL program
# (tools/bare_window) that opens a window of the game's size and presents one frame.
#
#   scripts/window-figures.sh [BUILD_DIR] [PAIRS]      (defaults: build-rel, 11; 0 pairs: memory only)
#
# In ONE Xvfb it runs bare_window, `bare_window --textured` (the same frame with one texture drawn over it) and
# `skelmo --frames 1` in turn PAIRS times, each round giving the ratios game ÷ bare of firstFrameMillis, and prints
# their medians. The game uses a warm data folder and a warm cache
# (one run before the pairs makes both), so the figure is the start a player sees from the second start on.
# Then it measures peak RSS (`/usr/bin/time -v`) of bare_window and of the game after
# `--autoplay --seed 1 --frames 1200`, with the display's renderer (Mesa's llvmpipe under Xvfb) and with SDL's
# software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
pairs=${2:-11}
for program in "$build/skelmo" "$build/bare_window"; do
    [ -x "$program" ] || { echo "window-figures: $program is missing; build it first (cmake --build $build --target skelmo bare_window)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "window-figures: xvfb-run is missing (apt-get install xvfb)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "window-figures: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SKELMO_CACHE_DIR="$work/cache"
inner=$(cat <<'SH'
set -eu
build=$1 pairs=$2 work=$3
game="$build/skelmo --frames 1 --report --consent accepted --data-dir $work/data"
# Warm the data folder, the picture and sound cache and the system's file cache.
$game >/dev/null 2>&1
"$build/bare_window" >/dev/null
i=0
while [ "$i" -lt "$pairs" ]; do
    "$build/bare_window" | sed -n 's/.*"firstFrameMillis":\([0-9.]*\).*/bare \1/p'
    "$build/bare_window" --textured | sed -n 's/.*"firstFrameMillis":\([0-9.]*\).*/textured \1/p'
    $game 2>/dev/null | sed -n 's/.*"firstFrameMillis":\([0-9.]*\).*/game \1/p'
    i=$((i + 1))
done
SH
)
if [ "$pairs" -gt 0 ]; then
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "$inner" sh "$build" "$pairs" "$work" >"$work/times"
python3 - "$work/times" <<'PY'
import statistics, sys
times = {"bare": [], "textured": [], "game": []}
for line in open(sys.argv[1]):
    kind, value = line.split()
    times[kind].append(float(value))
bare, textured, game = times["bare"], times["textured"], times["game"]
if not game or len(bare) != len(game) or len(textured) != len(game):
    sys.exit("window-figures: a run printed no firstFrameMillis")
print(f"first frame, {len(game)} alternating rounds in one Xvfb (warm data folder and cache):")
for name, values in (("bare_window", bare), ("  --textured", textured), ("skelmo", game)):
    print(f"  {name:12s} median {statistics.median(values):7.1f} ms   (min {min(values):.1f}, max {max(values):.1f})")
for name, yardstick in (("bare_window", bare), ("--textured", textured)):
    ratios = [g / b for b, g in zip(yardstick, game)]
    print(f"  skelmo / {name:11s} median {statistics.median(ratios):.3f}   ({' '.join(f'{r:.2f}' for r in ratios)})")
PY
fi

rss() { # prints the peak resident set of the command in MiB
    /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' |
        awk '{ printf "%.1f", $1 / 1024 }'
}
echo "peak RSS (MiB), /usr/bin/time -v under Xvfb; the game after --autoplay --seed 1 --frames 1200:"
# The memory runs too start warm: the pictures and sounds come from the cache.
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/skelmo" --frames 1 --consent accepted --data-dir "$work/data" >/dev/null 2>&1
for driver in default software; do
    # software: SDL's software renderer presenting straight to the X server (no GL texture behind the window).
    if [ "$driver" = software ]; then export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0; fi
    # Each measurement gets a display of its own, so no run pays for another's.
    bare=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f rss); rss $build/bare_window")
    game=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f rss); rss $build/skelmo --autoplay \
        --seed 1 --frames 1200 --consent accepted --data-dir $work/data")
    printf '  %-9s bare_window %6s   skelmo %6s\n' "$driver" "$bare" "$game"
done
