#!/usr/bin/env bash
# Draws the program's own pictures with ImageMagick: the main window's background tile (mown
# outfield grass in a diamond pattern) and the program icon (a baseball),
# also as the Windows icon file.
set -euo pipefail
cd "$(dirname "$0")/../resources/pictures"

convert -size 96x96 xc:'#2f6b34' \
    -fill '#357a3b' -draw 'polygon 48,0 96,48 48,96 0,48' \
    -stroke '#3d8644' -strokewidth 1 -fill none \
    -draw 'line 0,48 48,0' -draw 'line 48,0 96,48' \
    -draw 'line 96,48 48,96' -draw 'line 48,96 0,48' \
    -depth 8 -define png:exclude-chunks=date,time -strip background.png

convert -size 64x64 xc:none \
    -fill '#f6f3ea' -stroke '#8a8578' -strokewidth 2 -draw 'circle 32,32 32,3' \
    -fill none -stroke '#c8283a' -strokewidth 2 \
    -draw 'arc 2,10 26,54 -60,60' -draw 'arc 38,10 62,54 120,240' \
    -stroke '#c8283a' -strokewidth 1 \
    -draw 'line 22,18 27,16' -draw 'line 24,25 29,24' -draw 'line 25,32 30,32' \
    -draw 'line 24,39 29,40' -draw 'line 22,46 27,48' \
    -draw 'line 42,18 37,16' -draw 'line 40,25 35,24' -draw 'line 39,32 34,32' \
    -draw 'line 40,39 35,40' -draw 'line 42,46 37,48' \
    -depth 8 -define png:exclude-chunks=date,time -strip icon.png

# The same icon for Windows' Explorer, in the sizes it shows.
convert icon.png -define icon:auto-resize=64,48,32,16 icon.ico
