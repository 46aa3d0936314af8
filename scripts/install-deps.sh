#!/usr/bin/env bash
# Installs the Debian packages Skelmo builds, plays and tests with.
set -euo pipefail
packages=(
    build-essential cmake pkg-config git
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libfontconfig-dev
    libsqlite3-dev libpng-dev libglm-dev nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev
    libgtest-dev libbenchmark-dev clang-tidy
    xvfb xauth
    desktop-file-utils appstream file
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
