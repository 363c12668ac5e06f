#!/usr/bin/env bash
# check.sh IMAGE_FILES: BMP and TIFF files that the library writes give ImageMagick the pixels that the library
# was given, and ImageMagick's uncompressed 1-, 4- and 8-bit BMPs give the library theirs. IMAGE_FILES is the
# Windows program beside this script.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

library() {
    "$root/scripts/wine.sh" "$program" "$@" | tr -d '\r'
}

same_pixels_as_pattern() {
    local differing
    differing=$(compare -metric AE pattern.pbm "$1" null: 2>&1) || true
    [[ $differing == 0 ]] || { echo "$1: $differing pixels differ from the pattern" >&2 && return 1; }
}

expect() {
    [[ $2 == "$3" ]] || { echo "$1: $2 where $3 was expected" >&2 && return 1; }
}

# In 77 columns a 1-bit row ends in a byte of 5 pixels and is padded with 2 bytes; the last column alternates.
# No row or column is the mirror of another, so a turned or shifted image shows.
awk 'BEGIN {
    width = 77; height = 41
    print "P1"; print width, height
    for (y = 0; y < height; ++y) {
        row = ""
        for (x = 0; x < width; ++x) row = row ((x == width - 1) ? y % 2 : (x * x + 3 * y + x * y) % 7 < 3) " "
        print row
    }
}' >pattern.pbm

library write pattern.pbm library
expect "depth of library.bmp" "$(identify -format %z library.bmp)" 1
expect "compression of library.tif" "$(identify -format %C library.tif)" Group4
same_pixels_as_pattern library.bmp
same_pixels_as_pattern library.tif

# ImageMagick writes the least depth that holds the palette, so the 4- and 8-bit files get a grey scale of 16
# and of 256 entries of which the pattern uses black and white; unless told, it compresses those of 8 bits.
# The library keeps the depth and the palette.
convert -size 16x1 gradient:black-white greys16.png
convert -size 256x1 gradient:black-white greys256.png
while read -r format name depth header options; do
    # shellcheck disable=SC2086  # the options are words
    convert pattern.pbm $options -compress none "$format:$name"
    expect "depth and compression of $name" "$(identify -format '%z %C' "$name")" "$depth None"
    expect "header of $name" "$(od -An -tu4 -j14 -N4 "$name" | tr -d ' ')" "$header"
    kept=$(library read "$name" "$name.ppm")
    expect "depth that the library kept of $name" "$kept" "$depth"
    same_pixels_as_pattern "$name.ppm"
done <<'END'
BMP3 1.bmp 1 40 -type bilevel
BMP3 4.bmp 4 40 +dither -remap greys16.png
BMP3 8.bmp 8 40 +dither -remap greys256.png
BMP 1-v5.bmp 1 124 -type palette
BMP 8-v4.bmp 8 108 +dither -remap greys256.png
END

# Its Group 4 TIFF, in which a set bit is black as in the library's own.
convert pattern.pbm -compress Group4 TIFF:im.tif
kept=$(library read im.tif im.tif.ppm)
expect "depth that the library kept of im.tif" "$kept" 1
same_pixels_as_pattern im.tif.ppm
