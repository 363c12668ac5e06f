#!/usr/bin/env bash
# Builds and runs the fuzz targets of tests/fuzz.
#
#   fuzz.sh TARGET [SECONDS]   searches for ten minutes, or so long, and goes on where its last run stopped
#   fuzz.sh TARGET FILE...     runs these inputs
#   fuzz.sh --check            every target: replays its findings and searches briefly, the same way each time
#
# An input that fails is written to build/fuzz/failures. Once the fault is mended, keep it, minimised and named
# for the fault, in tests/fuzz/findings/TARGET.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build/fuzz
program=$work/bin/pg_fuzz

# An input that takes longer counts as a hang. The sanitizers and counters slow the code some thirty times.
hang_seconds=60
brief_seconds=10

# fuzz TARGET OPTION...
fuzz() {
    "$program" --target="$1" -timeout=$hang_seconds -artifact_prefix="$work/failures/$1-" -print_final_stats=1 \
        "${@:2}"
}

# search TARGET CORPUS SECONDS OPTION...: the findings are run first, with the seeds.
search() {
    local findings=$root/tests/fuzz/findings/$1
    mkdir -p "$2"
    "$program" --target="$1" --seeds="$2"
    [[ ! -d $findings ]] || cp "$findings"/* "$2"
    fuzz "$1" -max_total_time="$3" -len_control=10 -entropic_scale_per_exec_time=1 "${@:4}" "$2"
}

check() {
    local corpus=$work/check/$1
    if search "$1" "$corpus" $brief_seconds -seed=1 >"$corpus.log" 2>&1; then
        echo "fuzz $1: $(sed -n 's/^stat::number_of_executed_units: *//p' "$corpus.log") inputs, no fault"
    else
        tail -n 80 "$corpus.log"
        echo "fuzz $1: FAILED"
        return 1
    fi
}

check_all() {
    local target failed=0 runs=()
    rm -rf "$work/check"
    mkdir "$work/check"
    for target in $("$program" --list); do
        if ((${#runs[@]} >= ${PG_JOBS:-$(nproc)})); then
            wait "${runs[0]}" || failed=1
            runs=("${runs[@]:1}")
        fi
        check "$target" &
        runs+=($!)
    done
    for run in "${runs[@]}"; do wait "$run" || failed=1; done
    return $failed
}

"$root/scripts/build.sh" fuzz pg_fuzz
if [[ -z ${PG_TRAINED_DATA:-} ]]; then
    "$root/scripts/build.sh" native trained_data
    export PG_TRAINED_DATA=$root/build/native/data
fi
mkdir -p "$work/failures"

if [[ ${1:-} == --check ]]; then
    check_all
elif ! grep -qxFe "${1:-?}" <<<"$("$program" --list)"; then
    sed -n '2,/^[^#]/s/^# \?//p' "$0"
    echo "Targets:" $("$program" --list)
    exit 2
elif [[ ${2:-0} =~ ^[0-9]+$ ]]; then
    search "$1" "$work/corpus/$1" "${2:-600}"
else
    fuzz "$@"
fi
