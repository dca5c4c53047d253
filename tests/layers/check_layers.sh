#!/usr/bin/env bash
# Checks the layers of a source tree (by default src/) from its #include lines: no two folders
# may depend on each other, directly or through others, and no file outside ui/ may include a Qt
# or FluidSynth header. Prints what is wrong and exits with 1; exits with 0 when all is well.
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

window=$(for file in $sources; do
    case "$file" in ./ui/*) continue ;; esac
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q[A-Za-z]+|Qt[A-Za-z]*/[^>]*|fluidsynth[^>]*)>' "$file" || true
done)
if [ -n "$window" ]; then
    echo "Qt or FluidSynth headers outside ui/:"
    echo "$window" | sed 's/^/  /'
    status=1
fi
exit $status
