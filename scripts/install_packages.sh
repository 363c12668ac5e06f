#!/usr/bin/env bash
# Installs those of the Debian packages named as arguments, or else in packages.txt, that are missing.
set -euo pipefail

if (($#)); then wanted=("$@"); else mapfile -t wanted < <(grep '^[^#]' "$(dirname "$0")/packages.txt"); fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n${db:Status-Status} ${Package}:${Architecture}\n' \
    "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
# One unreachable source of the machine's need not stop us: the installation says if it mattered.
"${as_root[@]}" apt-get update -qq >&2 || true
"${as_root[@]}" apt-get install -qq -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2
