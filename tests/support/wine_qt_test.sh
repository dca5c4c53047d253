#!/usr/bin/env bash
# Runs a QTest program of the Windows build under Wine and prints its log, which does not reach
# Wine's standard output from the program. Usage: wine_qt_test.sh WINE_RUN PROGRAM.exe [ARGS...]
set -uo pipefail
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$1" "$2" -o "Z:${log//\//\\},txt" "${@:3}"
status=$?
cat "$log"
exit $status
