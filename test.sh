#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests under Wine.
#
#   ./test.sh                    every test, on the 64-bit build
#   ./test.sh --all              the same, and the 32-bit build
#   ./test.sh FOLDER [OPTION...] only tests/FOLDER; the options go to GoogleTest
set -euo pipefail
cd "$(dirname "$0")"
source scripts/wine_session.sh

start_wine() {
    ensure_wine_prefix
    ensure_display
    keep_wine_server
}

case ${1:-} in
    "" | --all)
        scripts/build.sh x64
        [[ ${1:-} == --all ]] && scripts/build.sh x86
        start_wine
        ctest --preset x64 --parallel "${PG_JOBS:-$(nproc)}"
        ;;
    -*)
        sed -n 's/^# \?//;2,6p' "$0"
        exit 2
        ;;
    *)
        scripts/build.sh x64 "$1_tests"
        start_wine
        run_wine "build/x64/bin/$1_tests.exe" --gtest_brief=1 "${@:2}"
        ;;
esac
