#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing, configures when needed, and builds.
# It writes to standard error only, and nothing at all when there is nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

preset=$1
shift
scripts/install_packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING

quiet=()
[[ -t 2 ]] || quiet=(--quiet)
ninja -C "build/$preset" "${quiet[@]}" ${PG_JOBS:+-j "$PG_JOBS"} "$@" |
    { grep --line-buffered -v -e '^ninja: \(no work to do\|Entering directory\)' -e '] Checking the trained files' -e '] Re-checking globbed' || true; }
