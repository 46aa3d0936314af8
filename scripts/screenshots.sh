#!/usr/bin/env bash
# Refreshes docs/screenshots/ from the game itself: headless runs at 540x960 driven by scripted input, the run
# pictures by the autoplay bot on seed 1. Re-run after any change to how the game looks:
#   scripts/screenshots.sh            (builds build/skelmo first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/skelmo ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$(nproc)" --target skelmo >/dev/null

out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each shot starts from a fresh data folder with the ad consent already answered, so no first-start dialog covers it.
game() {
    local name=$1
    shift
    ./build/skelmo --headless --seed 1 --consent accepted --data-dir "$work/$name" "$@" >/dev/null 2>"$work/$name.log" ||
        { echo "screenshots: the $name run failed:" >&2; cat "$work/$name.log" >&2; exit 1; }
}

# The home screen at rest.
game home --frames 60 --screenshot "$out/home.png"

# A run played by the bot: slow motion at 0:28 and bullets flying at 0:38.
cat >"$work/run.script" <<SCRIPT
1800 screenshot $out/slow-motion.png
2400 screenshot $out/run-with-a-power.png
SCRIPT
game run --autoplay --script "$work/run.script" --frames 2400
# The end of the bot's first run (a new best on a fresh install): it starts no second run, so long after the death
# the menu stands with the score counted up and the badge in.
game over --autoplay --autoplay-runs 1 --frames 30000 --screenshot "$out/game-over-new-best.png"

# The power-up page with some levels owned and coins to spend: the wallet and levels written into a new store first.
mkdir -p "$work/powers"
python3 - "$work/powers/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), value) WITHOUT ROWID")
db.executemany("INSERT INTO settings VALUES (?, 0, ?)",
               [("VIRTUAL_CURRENCY", 420), ("ShieldPower1", 1), ("ShieldPower2", 1), ("BulletPower1", 1)])
db.commit()
PY
cat >"$work/powers.script" <<SCRIPT
20 tap powerUpButton
70 screenshot $out/power-up-page.png
SCRIPT
game powers --script "$work/powers.script" --frames 70

# A dialog: the back key on the home screen asks before quitting.
cat >"$work/dialog.script" <<SCRIPT
20 back
70 screenshot $out/dialog.png
SCRIPT
game dialog --script "$work/dialog.script" --frames 70

# The pause card over a run.
cat >"$work/pause.script" <<SCRIPT
10 tap playButton
90 tap Pause
130 screenshot $out/pause.png
SCRIPT
game pause --script "$work/pause.script" --frames 130

ls "$out"
