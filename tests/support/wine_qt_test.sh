#!/usr/bin/env bash
# Runs a QTest program of the Windows build under Wine and prints its log, which does not reach
# Wine's standard output from the program. The log is followed while the program runs, so that a
# test stopped at its time limit still shows how far it came.
# Usage: wine_qt_test.sh WINE_RUN PROGRAM.exe [ARGS...]
set -uo pipefail
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$1" "$2" -o "Z:${log//\//\\},txt" "${@:3}" &
program=$!
tail -n +1 -F --pid="$program" "$log" 2>/dev/null &
follower=$!
wait "$program"
status=$?
wait "$follower"
exit $status
