#!/usr/bin/env bash
# The windowed start and the windowed memory, measured beside the yardstick: a bare SDL program
# (tools/bare_window) that opens a window of the game's size and presents one frame.
#
#   scripts/window-figures.sh [BUILD_DIR] [ROUNDS]     (defaults: build-rel, 12; 0 rounds: memory only)
#
# In ONE Xvfb it runs, in turn ROUNDS times (the order turning each round): bare_window as it is (the display's
# accelerated renderer: Mesa's llvmpipe under Xvfb), `bare_window --textured` (the same with one texture drawn, the
# first-draw cost of a software GL driver), `bare_window --software` (SDL's software renderer, no GL driver loaded),
# `skelmo --frames 1` with the renderer it picks itself (--renderer auto, named in the output) and
# `skelmo --frames 1 --renderer gpu`. Each round gives the ratios game / bare of firstFrameMillis; the script prints
# their medians: the game against bare_window as it is, and like for like (each renderer against the bare program
# on the same renderer). The game uses a warm data folder and a warm cache (one run before the rounds makes both),
# so the figure is the start a player sees from the second start on. Then it measures peak RSS
# (`/usr/bin/time -v`) of both bare programs and of the game on each renderer after
# `--autoplay --seed 1 --frames 1200`.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
rounds=${2:-12}
for program in "$build/skelmo" "$build/bare_window"; do
    [ -x "$program" ] || { echo "window-figures: $program is missing; build it first (cmake --build $build --target skelmo bare_window)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "window-figures: xvfb-run is missing (apt-get install xvfb)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "window-figures: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }
if [ -n "${SDL_RENDER_DRIVER:-}" ]; then echo "window-figures: unset SDL_RENDER_DRIVER first: it overrides every choice measured here" >&2; exit 2; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SKELMO_CACHE_DIR="$work/cache"
inner=$(cat <<'SH'
set -eu
build=$1 rounds=$2 work=$3
game="$build/skelmo --frames 1 --report --consent accepted --data-dir $work/data"
# Warm the data folder, the picture and sound cache and the system's file cache.
$game >/dev/null 2>&1
$game --renderer gpu >/dev/null 2>&1
"$build/bare_window" >/dev/null
"$build/bare_window" --software >/dev/null
# The renderer auto picks, for the labels.
$game 2>/dev/null | sed -n 's/.*"renderer":{"driver":"\([a-z0-9]*\)".*/picked \1/p'
bare() { "$build/bare_window" "$@" | sed -n "s/.*\"firstFrameMillis\":\([0-9.]*\).*/bare${1:-} \1/p"; }
game() { $game "$@" 2>/dev/null | sed -n "s/.*\"firstFrameMillis\":\([0-9.]*\).*/game${1:+-gpu} \1/p"; }
# A run just after another measures a little slower (seen with every program in every place), so the
# order turns each round and every program takes each place equally often.
i=0
while [ "$i" -lt "$rounds" ]; do
    case $((i % 5)) in
    0) bare; bare --textured; bare --software; game; game --renderer gpu ;;
    1) bare --textured; bare --software; game; game --renderer gpu; bare ;;
    2) bare --software; game; game --renderer gpu; bare; bare --textured ;;
    3) game; game --renderer gpu; bare; bare --textured; bare --software ;;
    4) game --renderer gpu; bare; bare --textured; bare --software; game ;;
    esac
    i=$((i + 1))
done
SH
)
if [ "$rounds" -gt 0 ]; then
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "$inner" sh "$build" "$rounds" "$work" >"$work/times"
python3 - "$work/times" <<'PY'
import statistics, sys
times = {"bare": [], "bare--textured": [], "bare--software": [], "game": [], "game-gpu": []}
picked = "?"
for line in open(sys.argv[1]):
    kind, value = line.split()
    if kind == "picked":
        picked = value
    else:
        times[kind].append(float(value))
if any(len(values) != len(times["game"]) or not values for values in times.values()):
    sys.exit("window-figures: a run printed no firstFrameMillis")
gl = "the display's GL renderer"
print(f"first frame, {len(times['game'])} rounds in one Xvfb, order turning (warm data folder and cache);")
print(f"skelmo with --renderer auto picked: {picked}")
names = (("bare_window", "bare", gl), ("  --textured", "bare--textured", gl + ", one texture drawn"),
         ("  --software", "bare--software", "SDL's software renderer"), ("skelmo", "game", f"auto: {picked}"),
         ("  --renderer gpu", "game-gpu", gl))
for name, kind, what in names:
    values = times[kind]
    print(f"  {name:16s} median {statistics.median(values):7.1f} ms   (min {min(values):6.1f}, max {max(values):6.1f})   {what}")
def ratio(game, bare, label):
    ratios = [g / b for b, g in zip(times[bare], times[game])]
    print(f"  {label:44s} median {statistics.median(ratios):.3f}   ({' '.join(f'{r:.2f}' for r in ratios)})")
ratio("game", "bare", "skelmo (auto) / bare_window as it is")
like = "bare--software" if picked == "software" else "bare--textured"
ratio("game", like, f"skelmo (auto) / bare_window {like[4:]} (like for like)")
ratio("game-gpu", "bare", "skelmo --renderer gpu / bare_window")
ratio("game-gpu", "bare--textured", "skelmo --renderer gpu / bare_window --textured")
PY
fi

rss() { # prints the peak resident set of the command in MiB
    /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' |
        awk '{ printf "%.1f", $1 / 1024 }'
}
echo "peak RSS (MiB), /usr/bin/time -v under Xvfb; the game after --autoplay --seed 1 --frames 1200:"
# The memory runs too start warm: the pictures and sounds come from the cache.
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/skelmo" --frames 1 --consent accepted --data-dir "$work/data" >/dev/null 2>&1
# Each measurement gets a display of its own, so no run pays for another's.
measure() { xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f rss); rss $*"; }
game="$build/skelmo --autoplay --seed 1 --frames 1200 --consent accepted --data-dir $work/data"
printf '  %-34s %6s\n' "bare_window (display's GL)" "$(measure "$build/bare_window")" \
    "bare_window --software" "$(measure "$build/bare_window" --software)" \
    "skelmo (--renderer auto)" "$(measure "$game")" \
    "skelmo --renderer software" "$(measure "$game" --renderer software)" \
    "skelmo --renderer gpu" "$(measure "$game" --renderer gpu)"
