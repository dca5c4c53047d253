#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for the start dialog and takes a
# screenshot of the whole screen. Usage: smoke_run.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program=$1
screenshot=$2

for tool in xvfb-run xwininfo import; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

# A display of its own and nothing else of the caller's environment (QT_QPA_PLATFORM, DISPLAY, a
# scale factor...), which would change what starts or where it shows.
if [ -z "${SMOKE_ON_DISPLAY:-}" ]; then
    exec env -i PATH="$PATH" HOME="${HOME:-/tmp}" LANG=C.UTF-8 SMOKE_ON_DISPLAY=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
    if xwininfo -root -tree | grep -q '"はじめに"'; then
        sleep 0.5  # let the dialog paint
        import -window root "$screenshot"
        echo "start dialog shown; screenshot in $screenshot"
        exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before showing the start dialog"
        exit 1
    fi
    sleep 0.2
done
echo "no start dialog within 20 seconds"
exit 1
