#!/usr/bin/env bash
# wine.sh PROGRAM [ARGUMENT...]: runs a Windows program in the project's Wine prefix.
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"

ensure_wine_prefix
exec env "${wine_locale_settings[@]}" "$wine" "$@"
