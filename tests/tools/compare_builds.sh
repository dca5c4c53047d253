#!/usr/bin/env bash
# The Windows tools under Wine against the Linux tools: for the same leagues, seeds and commands,
# the same output, the same exit codes and the same saved bytes (the leagues, their reports and
# histories), under Japanese file names in a Japanese folder. The reports name the moment
# SOURCE_DATE_EPOCH gives, as reproducible builds do.
# usage: compare_builds.sh EMULATOR CHECK.exe AUTOPLAY.exe LINUX_BUILD SOURCE_DIR
set -uo pipefail
emulator=$1 check_exe=$2 autoplay_exe=$3 linux=$4 source=$5
linux_check="$linux/tools/check/kelvoro-check"
linux_autoplay="$linux/tools/autoplay/kelvoro-autoplay"
if [ ! -x "$linux_check" ] || [ ! -x "$linux_autoplay" ]; then
    echo "no Linux build of the tools in $linux"
    exit 77
fi
export SOURCE_DATE_EPOCH=1740000000
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs one side's tool with its output and exit code in the file OUT of the side's folder.
run() {
    local side=$1 tool=$2 out=$3
    shift 3
    local command=()
    case "$side/$tool" in
        windows/check) command=("$emulator" "$check_exe") ;;
        windows/autoplay) command=("$emulator" "$autoplay_exe") ;;
        linux/check) command=("$linux_check") ;;
        linux/autoplay) command=("$linux_autoplay") ;;
    esac
    "${command[@]}" "$@" >"$out" 2>"$out.err"
    echo "exit $?" >>"$out"
}

for side in linux windows; do
    mkdir -p "$work/$side/白砂リーグ/保存/十年"
    cd "$work/$side/白砂リーグ" || exit 1
    cp "$source/samples/league_layout1.txt" リーグ1.txt
    cp "$source/samples/league_layout2.txt" リーグ2.txt
    head -c 4000 リーグ1.txt >途中まで.txt
    LC_ALL=C sed '102s/ [A-E] / X /' リーグ1.txt >一箇所違い.txt
    for game in "1 3 14" "1 8 5" "2 8 7" "2 1 21"; do
        read -r layout team seed <<<"$game"
        run "$side" autoplay "autoplay_${layout}_${team}.out" "リーグ$layout.txt" \
            "保存/リーグ${layout}_チーム$team.txt" --team "$team" --seed "$seed" --data "$source"
    done
    run "$side" autoplay autoplay_games.out リーグ2.txt 保存/三回目.txt --team 5 --seed 40 \
        --games 3 --data "$source" --report 保存/三回目の記録.html
    run "$side" autoplay autoplay_seasons.out リーグ1.txt 保存/十年/白砂.txt --team 7 --seed 60 \
        --seasons 10 --data "$source"
    # An eleventh season saved over the tenth: its report carries the ten before it.
    run "$side" autoplay autoplay_over.out 保存/十年/白砂-10.txt 保存/十年/白砂-10.txt --team 7 \
        --seed 70 --data "$source"
    run "$side" check check_good.out リーグ1.txt
    run "$side" check check_cut.out 途中まで.txt
    run "$side" check check_refused.out 一箇所違い.txt
    run "$side" check check_write.out 保存/リーグ1_チーム3.txt --write 保存/書き戻し.txt --arrange
done

cd "$work" || exit 1
if ! diff -r linux windows; then
    echo "the Windows tools differ from the Linux tools"
    exit 1
fi
echo "same output and files from both builds:"
(cd linux && find . -type f | sort)
