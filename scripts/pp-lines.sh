#!/usr/bin/env bash
# Preprocessed size of a source file, compiled exactly as the build compiles it.
#   scripts/pp-lines.sh FILE...             lines of `g++ -E` output for each FILE
#   scripts/pp-lines.sh --headers FILE [N]  also the N (default 25) costliest includes: for each header,
#                                           the lines it brings in where it is first reached, itself
#                                           and what it pulls in that nothing before it had
# The flags and include roots come from BUILD_DIR/compile_commands.json (BUILD_DIR defaults to build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "pp-lines: no $db; configure the build first" >&2; exit 1; }

headers=0
if [ "${1:-}" = "--headers" ]; then headers=1; shift; fi
[ $# -ge 1 ] || { sed -n '2,6p' "$0" >&2; exit 2; }

preprocess() { # FILE -> preprocessed text on stdout
    local file cmd
    file="$(realpath "$1")"
    cmd=$(jq -r --arg f "$file" 'map(select(.file == $f)) | first | .command // empty' "$db")
    [ -n "$cmd" ] || { echo "pp-lines: $1 is not in $db" >&2; return 1; }
    # Same compiler, defines, include roots and flags; -E in place of the object output.
    cmd=$(sed -E 's/ -o [^ ]+//; s/ -c [^ ]+$//' <<<"$cmd")
    (cd "$build" && eval "$cmd -E \"$file\"")
}

if [ "$headers" = 0 ]; then
    for f in "$@"; do printf '%8d %s\n' "$(preprocess "$f" | wc -l)" "$f"; done
    exit 0
fi

file="$1"
top="${2:-25}"
preprocess "$file" | python3 -c '
import re, sys
top = int(sys.argv[1])
marker = re.compile(r"^# \d+ \"([^\"]+)\"((?: \d)*)$")
stack, cost, total = [], {}, 0   # stack of (header, lines counted when it was entered)
for line in sys.stdin:
    total += 1
    m = marker.match(line.rstrip("\n"))
    if not m:
        continue
    name, flags = m.group(1), m.group(2).split()
    if "1" in flags:                     # entering a header from the one above it
        stack.append((name, total))
    elif "2" in flags:                   # back in the includer: the headers above it are done
        while stack and stack[-1][0] != name:
            header, start = stack.pop()
            cost.setdefault(header, total - start)
for header, start in stack:
    cost.setdefault(header, total - start)
print(f"{total:8d} total")
for header, n in sorted(cost.items(), key=lambda kv: -kv[1])[:top]:
    # A project header reads as its include name, not the link in the build tree.
    shown = re.sub(r"^.*/include-roots/[^/]+/", "", header)
    print(f"{n:8d} {shown}")
' "$top"
