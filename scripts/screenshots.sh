#!/usr/bin/env bash
# Plays the stored off-season in the program's windows on the offscreen platform and saves a
# picture of each main stage and of the rookie editor into docs/screenshots/, reduced to 64 colours
# so they stay small;
# then the report that game saved and the history of ten seasons played by kelvoro-autoplay, as
# headless Chromium shows their beginnings.
# Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" --target kelvoro-screenshots kelvoro-autoplay -j8
# A fixed folder, since the save message shows the saved file's path.
shots=/tmp/kelvoro2-screenshots
rm -rf "$shots"
trap 'rm -rf "$shots"' EXIT
"$build/tests/kelvoro-screenshots" "$shots" 2> >(grep -v 'This plugin does not support' >&2)

# PAGE PICTURE WIDTH HEIGHT: the page as a browser window of that size shows it. Chromium's
# sandbox refuses to run as root, so only root goes without it.
page_picture() {
    local profile sandbox=()
    profile="$(mktemp -d)"
    [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
    timeout 120 chromium --headless --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" "${sandbox[@]}" --hide-scrollbars --window-size="$3,$4" \
        --screenshot="$2" "file://$1" >/dev/null 2>&1
    rm -rf "$profile"
    echo "$2"
}
page_picture "$shots/saved.txt.report.html" "$shots/report.png" 1000 1250
mkdir -p "$shots/history"
SOURCE_DATE_EPOCH=1740000000 "$build/tools/autoplay/kelvoro-autoplay" samples/league_layout1.txt \
    "$shots/history/league.txt" --team 3 --seed 14 --seasons 10 >/dev/null
page_picture "$shots/history/league-10.txt.history.html" "$shots/history.png" 1000 1100

mkdir -p docs/screenshots
for picture in "$shots"/*.png; do
    convert "$picture" -dither None -colors 64 -define png:exclude-chunks=date,time -strip PNG8:"docs/screenshots/$(basename "$picture")"
done
du -ch docs/screenshots/*.png | tail -1
