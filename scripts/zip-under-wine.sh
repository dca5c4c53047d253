# Sourced by the scripts that run the Windows zip as a player gets it: finds
# build-windows/kelvoro2-VERSION-windows-x64.zip (VERSION of project() in CMakeLists.txt), sets
# Wine up as for the tests (scripts/test-windows.sh makes the Japanese locale) but with only the
# zip's DLLs, and unzips it into a fresh folder, removed on exit with every process of `pids`.
# Sets root, version, zip, folder (the unzipped kelvoro2 folder is $folder/kelvoro2) and wine;
# start_display starts a virtual display with a window manager.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build-windows/CMakeCache.txt")"
zip="$root/build-windows/kelvoro2-$version-windows-x64.zip"

"$root/scripts/install-deps.sh" wine wine64 xdotool openbox unzip
cache="${KELVORO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvoro2}"
export WINEPREFIX="${WINEPREFIX:-$cache/wine}" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
wine=/usr/lib/wine/wine64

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

# The display's number comes back on a pipe once the server listens.
start_display() {
    local display_pipe display
    exec {display_pipe}<> <(:)
    Xvfb -displayfd "$display_pipe" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    read -r -t 30 display <&"$display_pipe"
    export DISPLAY=":$display"
    openbox >/dev/null 2>&1 &
    pids+=($!)
}
