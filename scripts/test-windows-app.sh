#!/usr/bin/env bash
# The Windows package as a player gets it: unzips build-windows/kelvoro2-VERSION-windows-x64.zip
# (VERSION of project() in CMakeLists.txt) into a fresh folder and, under Wine on a virtual
# display with a window manager, starts kelvoro.exe from its samples folder, loads
# league_layout1.txt in the start dialog, commands the first team of the draft, names the first
# rookie fielder and answers はい. Only the zip's own DLLs are on the path. Saves a screenshot of
# the draft (build-windows/wine_draft.png, or the argument).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build-windows/CMakeCache.txt")"
zip="$root/build-windows/kelvoro2-$version-windows-x64.zip"
screenshot="$(realpath "${1:-$root/build-windows/wine_draft.png}")"

"$root/scripts/install-deps.sh" wine wine64 xdotool openbox unzip
# Wine set up as for the tests (scripts/test-windows.sh makes the Japanese locale), but with
# only the zip's DLLs.
cache="${KELVORO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvoro2}"
export WINEPREFIX="${WINEPREFIX:-$cache/wine}" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8

folder="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$folder"
}
trap finish EXIT
unzip -q "$zip" -d "$folder"

# The zip's version is the read-me's and the programs'.
if ! grep -q "The Kelvoro 2 バージョン $version（" "$folder/kelvoro2/README.txt" ||
    [ "$(/usr/lib/wine/wine64 "$folder/kelvoro2/kelvoro-check.exe" --version </dev/null)" != \
        "kelvoro-check (The Kelvoro 2) $version" ]; then
    echo "the read-me or kelvoro-check.exe of $zip names another version than $version"
    exit 1
fi

# The display's number comes back on a pipe once the server listens.
exec {display_pipe}<> <(:)
Xvfb -displayfd "$display_pipe" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 30 display <&"$display_pipe"
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
pids+=($!)
(cd "$folder/kelvoro2/samples" && exec /usr/lib/wine/wine64 ../kelvoro.exe) >/dev/null 2>&1 &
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
