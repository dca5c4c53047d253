#!/usr/bin/env bash
# Plays the stored off-season in the program's windows on the offscreen platform and saves a
# picture of each main stage into docs/screenshots/, reduced to 64 colours so they stay small.
# Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" --target kelvoro-screenshots -j"$(nproc)"
# A fixed folder, since the save message shows the saved file's path.
shots=/tmp/kelvoro2-screenshots
rm -rf "$shots"
trap 'rm -rf "$shots"' EXIT
"$build/tests/kelvoro-screenshots" "$shots" 2> >(grep -v 'This plugin does not support' >&2)

mkdir -p docs/screenshots
for picture in "$shots"/*.png; do
    convert "$picture" -dither None -colors 64 -define png:exclude-chunks=date,time -strip PNG8:"docs/screenshots/$(basename "$picture")"
done
du -ch docs/screenshots/*.png | tail -1
