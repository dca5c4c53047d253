#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that a player gets a working game there: the
# program with Data, Bgm and Help beside it, the menu entry and icon, the file checker and the
# autoplay, and the program starting up to its start dialog from an unrelated current directory.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR SMOKE_RUN_SCRIPT
set -euo pipefail
# Nothing of the caller's environment (DESTDIR, CMAKE_INSTALL_MODE, QT_QPA_PLATFORM...) may change
# what is installed or how it starts.
if [ -z "${INSTALL_TEST_CLEAN_ENV:-}" ]; then
    exec env -i PATH="$PATH" HOME="${HOME:-/tmp}" LANG=C.UTF-8 INSTALL_TEST_CLEAN_ENV=1 "$0" "$@"
fi
build=$1
source=$2
smoke_run=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect_file() {
    if [ ! -f "$prefix/$1" ]; then
        echo "missing after install: $1"
        failed=1
    fi
}
for file in bin/kelvoro bin/kelvoro-check bin/kelvoro-autoplay lib/kelvoro2/kelvoro \
    lib/kelvoro2/kelvoro-autoplay lib/kelvoro2/Data/Rookie.dat \
    lib/kelvoro2/Bgm/Game29_2.mid lib/kelvoro2/Bgm/tn_midi01.mid lib/kelvoro2/Help/Orvex2.html \
    share/applications/kelvoro2.desktop share/icons/hicolor/64x64/apps/kelvoro2.png; do
    expect_file "$file"
done

# The program looks for its folders beside its real file, wherever the link in bin is called from.
program=$(readlink -f "$prefix/bin/kelvoro")
if [ "$program" != "$(readlink -f "$prefix/lib/kelvoro2/kelvoro")" ]; then
    echo "bin/kelvoro does not lead to the installed program: $program"
    failed=1
fi
cmp -s "$source/Data/Rookie.dat" "$(dirname "$program")/Data/Rookie.dat" ||
    { echo "the rookie file beside the program differs from the source's"; failed=1; }

desktop=$prefix/share/applications/kelvoro2.desktop
grep -qx "Exec=$prefix/bin/kelvoro" "$desktop" ||
    { echo "the menu entry does not start the installed program"; failed=1; }
grep -qx "Icon=kelvoro2" "$desktop" || { echo "the menu entry names no icon"; failed=1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || failed=1
fi

cd /
checked=$("$prefix/bin/kelvoro-check" "$source/samples/league_layout2.txt")
[ "$checked" = "$source/samples/league_layout2.txt: ゲームが読み込めます（レイアウト2）" ] ||
    { echo "installed kelvoro-check says: $checked"; failed=1; }
# The installed autoplay finds the rookie file beside the program.
"$prefix/bin/kelvoro-autoplay" "$source/samples/league_layout1.txt" "$prefix/autoplayed.txt" \
    --team 3 --seed 1 >/dev/null || { echo "the installed kelvoro-autoplay fails"; failed=1; }
[ "$failed" = 0 ] || exit 1

# Starting needs a virtual display; without one the checks above are the test.
"$smoke_run" "$prefix/bin/kelvoro" "$prefix/start_dialog.png"
