#!/usr/bin/env bash
# Checks the layers of a source tree (by default src/) from its #include lines: no two folders
# may depend on each other, directly or through others, no file outside ui/ and app/ may include a
# Qt header, and none outside music/ a FluidSynth header. Prints what is wrong and exits with 1; exits with 0 when all is well.
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

sources=$(find . -name '*.h' -o -name '*.cpp' | sort)
status=0

# Folder edges "from to", one a line, from every #include "folder/file.h" of another folder.
edges=$(for file in $sources; do
    from=$(echo "$file" | cut -d/ -f2)
    sed -nE 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)/.*|\1|p' "$file" |
        while read -r to; do
            if [ "$to" != "$from" ]; then echo "$from $to"; fi
        done
done | sort -u)
if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null); then
    echo "folders that include each other (a ring of layers):"
    echo "$loop" | grep -v 'input contains a loop' | sed 's/^tsort: /  /'
    status=1
fi

# Includes of the system headers matching a pattern in every file outside the folders named.
includes_outside() {
    local pattern=$1
    shift
    for file in $sources; do
        local folder
        folder=$(echo "$file" | cut -d/ -f2)
        case " $* " in *" $folder "*) continue ;; esac
        grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($pattern)>" "$file" || true
    done
}

window=$(includes_outside 'Q[A-Za-z]+|Qt[A-Za-z]*/[^>]*' ui app)
if [ -n "$window" ]; then
    echo "Qt headers outside ui/ and app/:"
    echo "$window" | sed 's/^/  /'
    status=1
fi
synthesizer=$(includes_outside 'fluidsynth[^>]*' music)
if [ -n "$synthesizer" ]; then
    echo "FluidSynth headers outside music/:"
    echo "$synthesizer" | sed 's/^/  /'
    status=1
fi
exit $status
