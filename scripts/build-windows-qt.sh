#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with mingw-w64 from Debian's own qt6-base source, once per machine.
# Prints the folder it is installed in; a later run finds it there and returns at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/[-+].*//')"
cache="${KELVORO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvoro2}"
prefix="$cache/qt-mingw/$qt_version"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

# apt-get source needs a deb-src entry for the archive the binaries came from.
if ! apt-get source --print-uris -q qt6-base >/dev/null 2>&1; then
    # The same archives as the binary entries, in either of apt's two formats.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${as_root[@]}" tee /etc/apt/sources.list.d/kelvoro-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${as_root[@]}" tee /etc/apt/sources.list.d/kelvoro-deb-src.list >/dev/null
    fi
    "${as_root[@]}" apt-get update -q >&2
fi

work="$cache/qt-mingw/build-$qt_version"
rm -rf "$work"
mkdir -p "$work"
# Qt's own build prints some thousand lines of warnings: they go to a log, shown when it fails.
log="$cache/qt-mingw/build-$qt_version.log"
: >"$log"
echo "Building Qt $qt_version for Windows once for this machine (about 5 minutes on 15 cores," \
    "under 30 on 2); log: $log" >&2
logged() {
    if ! "$@" >>"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "Building Qt for Windows failed; the whole log is $log" >&2
        exit 1
    fi
}

cd "$work"
logged apt-get source -q --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
logged dpkg-source -x ./*.dsc source
mkdir -p "$work/build"
cd "$work/build"
# Only what the game uses: Core, Gui, Widgets and Test, with Qt's own copies of the image and
# font libraries. Debian's source lacks the Wintab headers, so tablet events are off.
logged "$work/source/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
    -release -shared -opensource -confirm-license -nomake examples -nomake tests \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-opengl -no-dbus \
    -no-feature-tabletevent -no-feature-sql -no-feature-network -no-feature-printsupport \
    -no-feature-concurrent -no-feature-xml \
    -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo
logged cmake --build . --parallel "$(nproc)"
logged cmake --install .
touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
