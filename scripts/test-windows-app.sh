#!/usr/bin/env bash
# The Windows package as a player gets it: unzips build-windows/kelvoro2-VERSION-windows-x64.zip
# (VERSION of project() in CMakeLists.txt) into a fresh folder and, under Wine on a virtual
# display with a window manager, starts kelvoro.exe from its samples folder, loads
# league_layout1.txt in the start dialog, commands the first team of the draft, names the first
# rookie fielder and answers はい. Only the zip's own DLLs are on the path. Saves a screenshot of
# the draft (build-windows/wine_draft.png, or the argument).
set -euo pipefail
source "$(dirname "$0")/zip-under-wine.sh"
screenshot="$(realpath "${1:-$root/build-windows/wine_draft.png}")"

# The zip's version is the read-me's and the programs'.
if ! grep -q "The Kelvoro 2 バージョン $version（" "$folder/kelvoro2/README.txt" ||
    [ "$("$wine" "$folder/kelvoro2/kelvoro-check.exe" --version </dev/null)" != \
        "kelvoro-check (The Kelvoro 2) $version" ]; then
    echo "the read-me or kelvoro-check.exe of $zip names another version than $version"
    exit 1
fi

start_display
(cd "$folder/kelvoro2/samples" && exec "$wine" ../kelvoro.exe) >/dev/null 2>&1 &
pids+=($!)

# Waits for the top-level window of that title and lets it take the keyboard.
activate() {
    local window=""
    for _ in $(seq 1 "$2"); do
        window="$(xdotool search --name "$1" 2>/dev/null | head -1)" && [ -n "$window" ] && break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "no window \"$1\" within $(($2 / 5)) seconds"
        exit 1
    fi
    sleep 0.5  # mapped is not yet painted and focused
    xdotool windowactivate --sync "$window"
}

# A new Wine prefix is made on the first start: up to a minute.
activate "はじめに" 300
xdotool type --delay 10 league_layout1.txt
xdotool key alt+l
activate "指揮するチームの選択" 50
xdotool key End Return  # the last in the list, the first to name a rookie
activate "ドラフト会議の開始" 50
xdotool key Return
activate "1位指名" 50
xdotool key Return
sleep 1
xdotool mousemove 60 157 click 1  # the first rookie fielder's name
activate "新人選手の指名" 25
xdotool key alt+y
sleep 2  # the next teams name theirs
import -window root "$screenshot"
echo "kelvoro.exe from the zip played into the draft under Wine; screenshot in $screenshot"
