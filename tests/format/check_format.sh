#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted as .clang-format says: lists each file
# clang-format would change and exits with 1, or exits with 0.
set -euo pipefail
clang_format=$1
cd "$2"
find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 "$clang_format" --dry-run -Werror
