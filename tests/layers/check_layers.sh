#!/usr/bin/env bash
# Checks the layers of a source tree from its #include lines. No two folders may include each other,
# directly or through others. With a layers file (docs/layers.txt), every folder must be named
# there, a file may include only the folders its folder builds on, directly or through others, Qt
# and FluidSynth headers only where the file allows them, and no folder's CMakeLists.txt may link
# another folder's library by hand. Prints what is wrong and exits with 1;
# exits with 0 when all is well.
# usage: check_layers.sh TREE [LAYERS_FILE]
set -euo pipefail
layers_file=${2:+$(realpath "$2")}
cd "$1"

sources=$(find . -name '*.h' -o -name '*.cpp' | sort)
status=0
folder_of() { echo "$1" | cut -d/ -f2; }
# The folder of every #include "folder/file.h" of a file, with its line: "LINE FOLDER TEXT".
project_includes() {
    grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$1" |
        sed -E 's|^([0-9]+):([^"]*"([a-z_]+)/.*)$|\1 \3 \2|' || true
}

# Folder edges "from to", one a line, from every include of another folder.
edges=$(for file in $sources; do
    from=$(folder_of "$file")
    project_includes "$file" | while read -r _ to _; do
        if [ "$to" != "$from" ]; then echo "$from $to"; fi
    done
done | sort -u)
if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null); then
    echo "folders that include each other (a ring of layers):"
    echo "$loop" | grep -v 'input contains a loop' | sed 's/^tsort: /  /'
    status=1
fi

if [ -z "$layers_file" ]; then
    exit $status
fi

# The layers file: the folders each folder builds on directly, and the headers it may include.
declare -A below headers
while read -r folder rest; do
    folder=${folder%:}
    below[$folder]=$(echo "$rest" | tr ' ' '\n' | grep -v '^<' | tr '\n' ' ' || true)
    headers[$folder]=$(echo "$rest" | tr ' ' '\n' | grep '^<' | tr '\n' ' ' || true)
done < <(grep -vE '^[[:space:]]*(#|$)' "$layers_file")

# Every folder a folder builds on, directly or through others.
reachable() {
    local seen=" " queue=("$1") next
    while [ ${#queue[@]} -gt 0 ]; do
        for next in ${below[${queue[0]}]:-}; do
            case "$seen" in *" $next "*) ;; *) seen+="$next " queue+=("$next") ;; esac
        done
        queue=("${queue[@]:1}")
    done
    echo "$seen"
}

unknown=$(for file in $sources; do folder_of "$file"; done | sort -u | while read -r folder; do
    [ -n "${below[$folder]+set}" ] || echo "  $folder"
done)
if [ -n "$unknown" ]; then
    echo "folders the layers file does not name:"
    echo "$unknown"
    status=1
fi

declare -A allowed
for folder in "${!below[@]}"; do
    allowed[$folder]=$(reachable "$folder")
done
sideways=$(for file in $sources; do
    from=$(folder_of "$file")
    project_includes "$file" | while read -r line to text; do
        case "$to ${allowed[$from]:- }" in
            "$from "* | *" $to "*) ;;
            *) echo "  $file:$line:$text" ;;
        esac
    done
done)
if [ -n "$sideways" ]; then
    echo "includes of folders the layers do not build on:"
    echo "$sideways"
    status=1
fi

# The libraries each folder links come from its line of the layers file (kelvoro_link_layers in
# src/CMakeLists.txt): a folder's CMakeLists.txt that links another folder's library by hand
# makes a second graph. It may link its own library, the warnings and the version to its targets.
by_hand=$(for file in $(find . -mindepth 2 -maxdepth 2 -name CMakeLists.txt | sort); do
    folder=$(folder_of "$file")
    perl -0777 -ne 'while (/target_link_libraries\s*\(\s*\S+([^)]*)\)/g) {
                        print "$_\n" for $1 =~ /\b(kelvoro_\w+)/g }' "$file" |
        grep -vxE "kelvoro_($folder|warnings|version)" | sed "s|^|  $file: |" || true
done)
if [ -n "$by_hand" ]; then
    echo "layers linked by hand, not by their line of the layers file:"
    echo "$by_hand"
    status=1
fi

# System headers of a library in every file whose folder the layers file does not allow them.
library_outside() {
    local library=$1 pattern=$2
    for file in $sources; do
        case " ${headers[$(folder_of "$file")]:-} " in *" <$library> "*) continue ;; esac
        grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($pattern)>" "$file" || true
    done
}
for library in Qt FluidSynth; do
    case $library in
        Qt) pattern='Q[A-Za-z]+|Qt[A-Za-z]*/[^>]*' ;;
        FluidSynth) pattern='fluidsynth[^>]*' ;;
    esac
    found=$(library_outside "$library" "$pattern")
    if [ -n "$found" ]; then
        echo "$library headers outside the folders that may include them:"
        echo "$found" | sed 's/^/  /'
        status=1
    fi
done
exit $status
