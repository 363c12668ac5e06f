#!/bin/sh
# Takes the place of the loader in the Wine that fetch_wine32.sh unpacks, so that it also starts the programs
# that a 32-bit program starts. Not bash, which would complain of Wine's locale.
loaders=$(dirname "$0")
root=$loaders/../../..
linker=$loaders/ld-linux.so.2

# Where the kernel runs no 32-bit programs, they are emulated. An address space that ends just above 2 GB makes
# a start twenty times faster: Wine probes all that lies above, and the emulator searches the top for each probe.
emulator=
"$linker" --version >/dev/null 2>&1 || emulator="qemu-i386 -R 0x80800000"

export WINELOADERNOEXEC=1
exec $emulator "$linker" --library-path "$root/lib/i386-linux-gnu:$root/usr/lib/i386-linux-gnu" \
    --argv0 "$0" "$loaders/wine32" "$@"
