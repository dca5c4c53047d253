#!/usr/bin/env bash
# Makes the game's package for 64-bit Windows on Debian 12:
# build-windows/kelvoro2-VERSION-windows-x64.zip, VERSION being the one of project() in
# CMakeLists.txt: a folder with kelvoro.exe, kelvoro-check.exe and kelvoro-autoplay.exe, the Qt and
# runtime DLLs they need, Data, Bgm, Help, the sample leagues, a Japanese read-me and the
# licences. Installs what is missing, builds Qt for Windows once per machine, then the programs.
# Prints the zip.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh cmake g++-mingw-w64-x86-64-posix mingw-w64-common qt6-base-dev-tools \
    qt6-translations-l10n dpkg-dev zip
qt="$(scripts/build-windows-qt.sh)"

# The game is built only when the build is given a Qt for Windows; an earlier configuring of the
# same folder without one leaves it off in the cache, so it is asked for by name.
build="$root/build-windows"
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt" -DKELVORO_WINDOWS_QT="$qt" -DQT_HOST_PATH=/usr \
    -DKELVORO_BUILD_APP=ON >/dev/null
cmake --build --preset windows -j"$(nproc)" --target kelvoro kelvoro-check kelvoro-autoplay >/dev/null
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

stage="$build/package/kelvoro2"
rm -rf "$build/package"
mkdir -p "$stage"/{platforms,styles,translations,samples,licenses}
cp "$build/src/kelvoro.exe" "$build/tools/check/kelvoro-check.exe" \
    "$build/tools/autoplay/kelvoro-autoplay.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_ja.qm "$stage/translations/"
cp -r Data Bgm Help "$stage/"
cp samples/league_layout1.txt samples/league_layout2.txt "$stage/samples/"

# Every DLL that the programs and plugins import, and those that these import, from Qt's and
# the compiler's folders; the system's own (KERNEL32.dll, WINMM.dll...) are in neither.
dll_folders=("$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    /usr/x86_64-w64-mingw32/lib)
queue=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        for folder in "${dll_folders[@]}"; do
            if [ ! -e "$stage/$dll" ] && [ -f "$folder/$dll" ]; then
                cp "$folder/$dll" "$stage/"
                queue+=("$stage/$dll")
            fi
        done
    done
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The read-me in the form Windows' editors take for granted: UTF-8 with its mark, CR LF.
windows_text() { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$1"; }
windows_text packaging/windows/README.txt | sed "s/@VERSION@/$version/g" >"$stage/README.txt"
qt_source_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
windows_text packaging/windows/licenses.txt |
    sed "s/@QT_SOURCE_VERSION@/$qt_source_version/; s/@QT_VERSION@/$(basename "$qt")/" \
        >"$stage/licenses/README.txt"
cp LICENSE "$stage/licenses/Kelvoro2-LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
cp /usr/share/doc/qt6-base-dev-tools/copyright "$stage/licenses/Qt-copyright.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/licenses/Qt-translations-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$stage/licenses/GCC-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/MinGW-w64-copyright.txt"

zip="$build/kelvoro2-$version-windows-x64.zip"
rm -f "$zip"
(cd "$build/package" && zip -q -r -X "$zip" kelvoro2)
echo "$zip"
