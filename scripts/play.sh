#!/usr/bin/env bash
# Installs what the project needs, builds the game and plays it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target skelmo
exec ./build/skelmo "$@"
