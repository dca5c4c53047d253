#!/usr/bin/env bash
# Holds the names of src/ and tools/ to the naming rule of .clang-tidy (readability-identifier-
# naming), file by file through the build's compile database. Prints every name that breaks it
# and exits with 1; exits with 0 when all is well.
# usage: check_naming.sh RUN_CLANG_TIDY CLANG_TIDY BUILD_DIR SOURCE_DIR JOBS
set -euo pipefail
run_clang_tidy=$1 clang_tidy=$2 build=$3 source=$4 jobs=$5
if ! output=$("$run_clang_tidy" -quiet -j "$jobs" -clang-tidy-binary "$clang_tidy" -p "$build" \
    "$source/(src|tools)/" 2>&1); then
    echo "names that break the naming rule (docs/architecture.md, Style):"
    grep -E '(warning|error): ' <<<"$output" | sort -u
    exit 1
fi
