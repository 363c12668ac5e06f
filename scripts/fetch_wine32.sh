#!/usr/bin/env bash
# fetch_wine32.sh DIR: unpacks Debian's 32-bit Wine, of the installed Wine's version, into DIR, unless it is there.
# Installing it would add an architecture to the machine and upgrade every library that the two have in common.
set -euo pipefail
scripts=$(dirname "$0")
target=$(realpath -m "$1")
version=$(dpkg-query -W -f '${Version}' wine64)

unpack() {
    echo "Unpacking the 32-bit Wine into $target" >&2
    source "$scripts/private_apt.sh"
    local apt=(private_apt -o APT::Architecture=i386 -o APT::Architectures=i386 -o Dir::State::status=/dev/null)
    "${apt[@]}" update >&2 || true

    # Of all that Wine can use, the tests need fonts and a display.
    local libraries
    libraries=$("${apt[@]}" install --simulate --no-install-recommends libfontconfig1 libxext6 |
        awk '$1 == "Inst" && /\[i386\]/ { print $2 }')
    (cd "$work/download" && "${apt[@]}" download "wine32=$version" "libwine=$version" $libraries)
    rm -rf "$target"
    mkdir -p "$target"
    for package in "$work"/download/*.deb; do dpkg-deb --extract "$package" "$target"; done

    # Wine looks for its files from where the running program lies, and that will be the dynamic linker.
    local loaders=$target/usr/lib/wine
    cp "$target/lib/ld-linux.so.2" "$loaders"
    mv "$loaders/wine" "$loaders/wine32"
    ln -s /usr/lib/wine/wine64 "$loaders"
    cp /usr/lib/x86_64-linux-gnu/wine/i386-windows/zlib1.dll "$target/usr/lib/i386-linux-gnu/wine/i386-windows"
    echo "$version" >"$target/version"
}

[[ $(cat "$target/version" 2>/dev/null) == "$version" ]] || unpack
cmp -s "$scripts/wine32_loader.sh" "$target/usr/lib/wine/wine" || cp "$scripts/wine32_loader.sh" "$target/usr/lib/wine/wine"
"$target/lib/ld-linux.so.2" --version >/dev/null 2>&1 || "$scripts/install_packages.sh" qemu-user
