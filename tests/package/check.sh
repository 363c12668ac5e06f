#!/usr/bin/env bash
# check.sh PRESET PAGE TEXT: makes a build's zip, builds docs/example.c against it, and has that and the zip's
# sample host read the page. The example must write the file TEXT.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
preset=$1 page=$(realpath "$2") text=$(realpath "$3")

# The README shows this very example.
diff <(sed -n '/^```c$/,/^```$/{/^```/d;p}' "$root/README.md") "$root/docs/example.c"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cpack --config "$root/build/$preset/CPackConfig.cmake" -B zip
cmake -E tar xf zip/*.zip
unpacked=$(echo "$work"/pg_pane2-*-"$preset")
ls "$unpacked"/licences/{libtiff,fonts-liberation2}.txt

cmake -S "$root/tests/package" -B host -G Ninja --toolchain "$root/cmake/mingw_$preset.cmake" \
    -D CMAKE_STAGING_PREFIX="$unpacked"
cmake --build host
cd host
cp "$page" page.tif
"$root/scripts/wine.sh" example.exe page.tif
cmp page.txt "$text"
"$root/scripts/wine.sh" "$unpacked/bin/pg_host.exe" ocr page.tif | grep "Zażółć"
