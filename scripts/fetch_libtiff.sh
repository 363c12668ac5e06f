#!/usr/bin/env bash
# fetch_libtiff.sh DIR: unpacks Debian's libtiff source package, with its security patches, into DIR.
# The deb-src list is derived from the machine's own sources and kept private, so this needs no root.
set -euo pipefail

target=$(realpath -m "$1")
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
source "$(dirname "$0")/private_apt.sh"
mkdir "$work/sources"

shopt -s nullglob
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -f $file ]] || continue
    case $file in
        *.sources) sed 's/^Types:.*/Types: deb-src/' "$file" ;;
        *) sed -n 's/^deb /deb-src /p' "$file" ;;
    esac >"$work/sources/${file##*/}"
done

apt=(private_apt -o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$work/sources")
# Third-party sources often serve no source packages; only Debian's own has to answer.
"${apt[@]}" update >"$work/log" 2>&1 || true
if ! (cd "$work/download" && "${apt[@]}" source "tiff/$codename") >>"$work/log" 2>&1; then
    cat "$work/log" >&2
    exit 1
fi

mkdir -p "$(dirname "$target")"
rm -rf "$target"
mv "$work"/download/tiff-*/ "$target"
