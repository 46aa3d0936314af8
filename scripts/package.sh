#!/usr/bin/env bash
# Builds the Debian package from build/ (made by scripts/test.sh or any configure of build/), installs the
# tree into a scratch folder and validates its menu entry and AppStream metainfo.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake --build "$dir" -j "$(nproc)" --target skelmo skelmo_icons
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$dir" --prefix "$stage/usr" >/dev/null
desktop-file-validate "$stage/usr/share/applications/com.tavirune.skelmo.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/com.tavirune.skelmo.metainfo.xml"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/skelmo_*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Depends|Installed-Size):'
echo "$deb: $(stat -c %s "$deb") bytes"
