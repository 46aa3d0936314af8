#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the project's own sources; any finding fails.
#   scripts/tidy.sh                  every source file the build compiles (configure build/ first; scripts/test.sh does)
#   scripts/tidy.sh --since REV      only the sources changed since the git revision REV, and those beside a
#                                    changed header (what CI runs: the whole tree takes too long on 2 cores)
#   scripts/tidy.sh FILE...          only those files
# BUILD_DIR picks another build folder (its compile_commands.json gives each file's flags), JOBS the runs at once.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/compile_commands.json" ]; then
    echo "tidy: no $dir/compile_commands.json; configure $dir first (scripts/test.sh does)" >&2
    exit 2
fi
# The sources the build compiles, in our own folders: not the layering probes the build writes itself.
compiled() {
    python3 - "$dir/compile_commands.json" "$PWD" <<'PY'
import json, os, sys
root = sys.argv[2]
ours = {"engine", "game", "content", "platform", "app", "tests", "bench", "tools"}
for entry in json.load(open(sys.argv[1])):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path.split(os.sep)[0] in ours:
        print(path)
PY
}
if [ "${1:-}" = "--since" ]; then
    [ $# -eq 2 ] || { echo "tidy: --since takes one git revision" >&2; exit 2; }
    # A changed header is checked through the source of the same name, which includes it.
    mapfile -t files < <(sort -u <(compiled) |
        comm -12 - <(git diff --name-only "$2" -- '*.cpp' '*.h' | sed 's/\.h$/.cpp/' | sort -u))
elif [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(compiled)
fi
echo "tidy: ${#files[@]} files"
[ ${#files[@]} -gt 0 ] || exit 0
# The compile commands carry GCC's -Wconversion, which for clang also means sign changes; the build leaves
# those out on clang (cmake/Warnings.cmake), and so does this.
# clang-tidy counts on stderr what it hid (system headers, other files); only the findings are of interest.
if ! printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p "$dir" --quiet --warnings-as-errors='*' --extra-arg=-Wno-sign-conversion \
        2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2); then
    echo "tidy: findings above (checks and the reasons for those left out: .clang-tidy)" >&2
    exit 1
fi
