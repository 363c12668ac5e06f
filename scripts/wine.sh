#!/usr/bin/env bash
# wine.sh PROGRAM [ARGUMENT...]: runs a Windows program, of 64 or 32 bits, in the project's Wine prefix.
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"

if objdump -f "$1" 2>/dev/null | grep -q pei-i386; then
    ensure_wine32
    wine=$wine32
else
    ensure_wine_prefix
fi
exec env "${wine_locale_settings[@]}" "$wine" "$@"
