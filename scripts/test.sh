#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs the tests.
#   scripts/test.sh                 plain build in build/
#   SANITIZE=1 scripts/test.sh      AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   WERROR=1 scripts/test.sh        either of them with the project's warnings as errors (as CI builds)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
werror=OFF
if [ "${WERROR:-0}" = "1" ]; then werror=ON; fi
if [ "${SANITIZE:-0}" = "1" ]; then
    dir=build-asan
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELMO_SANITIZE=ON -DSKELMO_BENCH=OFF -DSKELMO_WERROR="$werror"
    # Leak checking covers the project's own code; scripts/lsan.supp names the outside libraries it skips.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    dir=build
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELMO_WERROR="$werror"
fi
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
