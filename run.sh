#!/usr/bin/env bash
# Installs what is missing, builds, and runs.
#
#   ./run.sh                   recognises a sample page and prints its text
#   ./run.sh ocr IMAGE...      prints the text of scanned pages; see ./run.sh ocr --help
#   ./run.sh view [FILE]       opens a scan, a document or a text file in a window
#   ./run.sh build [x64|x86]   only builds the DLL and the sample hosts; without a name, both builds
#   ./run.sh package [x64|x86] makes the zip to ship, in build/packages; without a name, both
#   ./run.sh bench [WORD...]   runs the benchmarks whose names contain one of the words, or all
#   ./run.sh fuzz TARGET [N]   feeds one part of the library hostile input for N seconds; ./run.sh fuzz lists them
set -euo pipefail
scripts=$(dirname "$0")/scripts
source "$scripts/wine_session.sh"

case ${1:-} in
    "" | ocr)
        "$scripts/build.sh" x64 pg_host
        ensure_wine_prefix
        unset DISPLAY
        # Reading pages needs neither Wine's services nor its desktop, which take a second to start.
        WINEDLLOVERRIDES="wineboot.exe,explorer.exe,$WINEDLLOVERRIDES"
        run_wine "$project_root/build/x64/bin/pg_host.exe" "$@"
        ;;
    view)
        [[ ${2:-} != -* ]] || exec "$0" --help
        [[ -n ${DISPLAY:-} ]] || { echo "view: there is no display; set DISPLAY" >&2; exit 1; }
        "$scripts/build.sh" x64 pg_view
        ensure_wine_prefix
        run_wine "$project_root/build/x64/bin/pg_view.exe" "${@:2}"
        ;;
    build)
        for preset in ${2:-x64 x86}; do "$scripts/build.sh" "$preset" shipped; done
        ;;
    package)
        for preset in ${2:-x64 x86}; do
            "$scripts/build.sh" "$preset" shipped
            cpack --config "$project_root/build/$preset/CPackConfig.cmake" -B "$project_root/build/packages"
        done
        ;;
    bench)
        "$scripts/build.sh" x64 pg_bench
        ensure_wine_prefix
        ensure_display
        keep_wine_server
        run_wine "$project_root/build/x64/bin/pg_bench.exe" "${@:2}"
        ;;
    fuzz)
        "$scripts/fuzz.sh" "${@:2}"
        ;;
    *)
        sed -n '2,/^[^#]/s/^# \?//p' "$0"
        exit 2
        ;;
esac
