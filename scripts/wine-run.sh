#!/usr/bin/env bash
# Runs a Windows program of the build under Wine; CTest's emulator for the windows preset.
# `wine-run.sh wineserver ARGS` runs the Wine server of the same prefix instead; `wine-run.sh start`
# starts a server that stays, with Wine's services and desktop, for many programs to come.
# Sets the program's runtime DLLs from mingw-w64, a Wine prefix of our own, Japanese text, and
# the Qt windows offscreen (Wine passes a QT_* setting on only under the name WINEQT_*).
set -euo pipefail

cache="${KELVORO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvoro2}"
export WINEPREFIX="${WINEPREFIX:-$cache/wine}"
mkdir -p "$(dirname "$WINEPREFIX")"  # Wine makes the prefix itself, not the folders above it
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer (nothing here needs .NET or a browser engine), no desktop menu entries.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
export WINEPATH="/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib${WINEPATH:+;$WINEPATH}"
export WINEQT_QPA_PLATFORM="${WINEQT_QPA_PLATFORM:-offscreen}"
if locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
    export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
fi
if [ "${1:-}" = wineserver ]; then
    shift
    exec /usr/lib/wine/wineserver "$@"
fi
if [ "${1:-}" = start ]; then
    # A server cannot start in a prefix that is not there yet, and the one that makes the prefix
    # ends soon after its program: a new prefix is made first, and its server let end.
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
        /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
        /usr/lib/wine/wineserver --wait
    fi
    /usr/lib/wine/wineserver --persistent >/dev/null 2>&1 || true  # fails where one runs: it serves
    /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
    # The desktop, which a window's program would otherwise start, and other ones wait for.
    /usr/lib/wine/wine64 rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true
    exit 0
fi
# The first program starts the Wine server and its services, which outlive it: they are started
# apart, so that they never hold the caller's output open (CTest would wait for them).
if ! /usr/lib/wine/wineserver -k0 2>/dev/null; then
    /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
exec /usr/lib/wine/wine64 "$@"
