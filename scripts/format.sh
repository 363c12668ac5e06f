#!/usr/bin/env bash
# Formats every source file; with --check, only fails on those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 |
    xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
