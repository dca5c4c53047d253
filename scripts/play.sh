#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game and its tools (the play preset, in build-play,
# apart from the test build) and starts the game in the folder of the sample leagues, so that its
# file dialog opens on them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset play
cmake --build --preset play -j"$(nproc)"

cd samples
if [ -x ../build-play/src/kelvoro ]; then
    exec ../build-play/src/kelvoro
fi
# Configured without the window (KELVORO_BUILD_APP=OFF): show that the game accepts the leagues.
for league in league_layout1.txt league_layout2.txt; do
    ../build-play/tools/check/kelvoro-check "$league"
done
