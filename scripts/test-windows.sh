#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 and runs their tests under Wine: every test the
# windows preset registers, and the Windows tools against the Linux build's in LINUX_BUILD.
# With --no-app, the rules and the tools only: no Qt for mingw is built or used.
# usage: scripts/test-windows.sh [--no-app] [LINUX_BUILD (default: build)]
set -euo pipefail
cd "$(dirname "$0")/.."

with_app=1
if [ "${1:-}" = --no-app ]; then
    with_app=0
    shift
fi
linux_build="$(realpath "${1:-build}")"

scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 locales

# Japanese file names and texts under Wine need a Japanese locale.
if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
    as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    "${as_root[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

app_args=()
if [ "$with_app" = 1 ]; then
    qt="$(scripts/build-windows-qt.sh)"
    app_args=(-DKELVORO_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr)
fi
cmake --preset windows -DKELVORO_LINUX_BUILD="$linux_build" "${app_args[@]}"
cmake --build --preset windows -j"$(nproc)"

# One Wine server for all the tests, so that each program starts in a fraction of a second (one
# already running serves as well), with Wine's services and desktop started apart from them, so
# that none holds a test's output open and no two tests race to start them.
scripts/wine-run.sh start
trap 'scripts/wine-run.sh wineserver --kill >/dev/null 2>&1 || true' EXIT
ctest --preset windows -j"$(nproc)"

# The package as a player gets it: the zip made, unpacked and played under Wine.
if [ "$with_app" = 1 ]; then
    scripts/build-windows.sh
    scripts/test-windows-app.sh
fi
