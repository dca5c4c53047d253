#!/usr/bin/env bash
# How long kelvoro.exe goes on after its last message, against a bare Qt window built the same
# way (bare_qt_window.exe of the windows build) after its close: both from the Windows zip's
# folder, under Wine on a virtual display. The game is ended by its last message, the
# bad-game-file exit of a folder without Data/Rookie.dat, answered with Enter; the bare window is
# closed with Alt+F4. Prints each program's median over ROUNDS runs, in milliseconds from the key
# to the end of the process, and their ratio. Run scripts/build-windows.sh first.
# usage: scripts/bench-windows-exit.sh [ROUNDS (default: 5)]
set -euo pipefail
rounds=${1:-5}
source "$(dirname "$0")/zip-under-wine.sh"
bare="$root/build-windows/tests/bare_qt_window.exe"
program="$folder/kelvoro2"
cp "$bare" "$program/"
rm "$program/Data/Rookie.dat"

start_display
"$wine" "$program/kelvoro-check.exe" --version </dev/null >/dev/null  # Wine's server is up

# Waits for a top-level window of that title and lets it take the keyboard.
activate() {
    local window=""
    for _ in $(seq 1 300); do
        window="$(xdotool search --name "$1" 2>/dev/null | tail -1)" && [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "no window \"$1\""; exit 1; }
    sleep 0.5
    xdotool windowactivate --sync "$window" 2>/dev/null
}

# Starts the program, brings it to its last step, presses the key that ends it and prints the
# milliseconds until its process has ended.
time_end() {
    (cd "$program/samples" && exec "$wine" "../$1") >/dev/null 2>&1 &
    local pid=$!
    if [ "$1" = kelvoro.exe ]; then
        activate "はじめに"
        xdotool type --delay 10 league_layout1.txt
        xdotool key alt+l
        activate "指揮するチームの選択"
        xdotool key End Return
        sleep 3  # the draft opens and finds no rookie file: the last message
        local key=Return
    else
        activate "bare_qt_window"
        sleep 1
        local key=alt+F4
    fi
    local start
    start=$(date +%s%N)
    xdotool key "$key"
    wait "$pid" || true
    echo $((($(date +%s%N) - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

game=() reference=()
for _ in $(seq 1 "$rounds"); do
    game+=("$(time_end kelvoro.exe)")
    reference+=("$(time_end bare_qt_window.exe)")
done
game_ms=$(printf '%s\n' "${game[@]}" | median)
reference_ms=$(printf '%s\n' "${reference[@]}" | median)
echo "kelvoro.exe after its last message: ${game_ms} ms (runs: ${game[*]})"
echo "bare Qt window after its close:     ${reference_ms} ms (runs: ${reference[*]})"
awk -v a="$game_ms" -v b="$reference_ms" 'BEGIN { printf "ratio: %.2f\n", a / b }'
