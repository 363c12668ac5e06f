#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests under Wine.
#
#   ./test.sh                            every test, on the 64-bit build
#   ./test.sh --all                      the same, the 32-bit DLL, both builds against each other, the zips, and
#                                        each fuzz target briefly, after the inputs that once made it fail
#   ./test.sh --cp1252                   again, under code page 1252 in place of 1250, the tests whose result
#                                        hangs on the machine's code page: those of files named in Polish letters
#   ./test.sh [--x86] FOLDER [OPTION...] only tests/FOLDER; the options go to GoogleTest
set -euo pipefail
cd "$(dirname "$0")"
source scripts/wine_session.sh

# Files named in Polish letters, of tests/docpane. Under code page 1250 these pass even where the machine's
# code page stands in for the library's own, as in a narrow path.
code_page_tests=(
    FormDesign.TheFilesBearTheFormsNameOrNoneAtAll
    FormDefinition.ANameCannotLeaveTheFolderOrReachADevice
)

start_wine() {
    ensure_wine_prefix
    ensure_display
    keep_wine_server
}

run_preset() {
    start_wine
    ctest --preset "$1" --parallel "${PG_JOBS:-$(nproc)}"
}

run_folder() {
    scripts/build.sh "$1" "$2_tests"
    start_wine
    scripts/wine.sh "build/$1/bin/$2_tests.exe" --gtest_brief=1 "${@:3}"
}

case ${1:-} in
    "")
        scripts/build.sh x64
        run_preset x64
        ;;
    --all)
        scripts/build.sh x64
        scripts/build.sh x86 shipped dll_tests both_builds_tests
        ensure_wine32
        scripts/fuzz.sh --check
        run_preset all
        ;;
    --cp1252)
        PG_WINE_LOCALE=en_US.UTF-8 exec "$0" docpane --gtest_filter="$(IFS=:; echo "${code_page_tests[*]}")"
        ;;
    --x86)
        run_folder x86 "${2:?name a folder of tests/}" "${@:3}"
        ;;
    -*)
        sed -n '2,/^[^#]/s/^# \?//p' "$0"
        exit 2
        ;;
    *)
        run_folder x64 "$@"
        ;;
esac
