# Sourced by the scripts that run Windows programs. Sets up Wine's environment and offers:
#   ensure_wine_prefix   makes the prefix in the build folder, once
#   ensure_wine32        the same, and enables it to run 32-bit programs
#   ensure_display       starts an Xvfb until the script ends, when there is no display
#   keep_wine_server     keeps one server up until the script ends, so that a process starts in milliseconds
#   $wine, $wine32       the 64-bit and the 32-bit loader

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The loader itself: the `wine` wrapper would prefer a 32-bit one.
wine=${PG_WINE:-/usr/lib/wine/wine64}
wineserver=${PG_WINESERVER:-/usr/lib/wine/wineserver64}
wine32_root=$project_root/build/wine32
wine32=$wine32_root/usr/lib/wine/wine

export WINEPREFIX=$project_root/build/wine
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or browser installers, no menu entries, and no debugger window to wait on after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
# Wine takes its code page from the locale's name: this one gives 1250. It reads file names and arguments as
# UTF-8 only if the locale exists, so the prefix lends that name to the C library's own UTF-8 locale.
wine_locale=${PG_WINE_LOCALE:-pl_PL.UTF-8}
wine_locale_settings=(LC_ALL="$wine_locale" LOCPATH="$WINEPREFIX/locales")

clean_up_steps=()
at_exit() {
    clean_up_steps=("$1" "${clean_up_steps[@]}")
    trap 'for step in "${clean_up_steps[@]}"; do eval "$step" 2>/dev/null || true; done' EXIT
}

run_wine() {
    env "${wine_locale_settings[@]}" "$wine" "$@"
}

ensure_wine_prefix() {
    local settings=$project_root/scripts/wine_settings.reg
    if [[ ! -L $WINEPREFIX/locales/$wine_locale ]]; then
        mkdir -p "$WINEPREFIX/locales"
        ln -sfn /usr/lib/locale/C.utf8 "$WINEPREFIX/locales/$wine_locale"
    fi
    [[ $WINEPREFIX/ready -nt $settings ]] && return
    echo "Preparing Wine in $WINEPREFIX" >&2
    (
        unset DISPLAY
        run_wine wineboot --init && run_wine regedit /S "$settings"
        status=$?
        "$wineserver" --kill
        "$wineserver" --wait
        exit $status
    ) >"$WINEPREFIX/setup.log" 2>&1 || { cat "$WINEPREFIX/setup.log" >&2; return 1; }
    touch "$WINEPREFIX/ready"
}

ensure_wine32() {
    ensure_wine_prefix
    "$project_root/scripts/fetch_wine32.sh" "$wine32_root"
    local system=$WINEPREFIX/drive_c/windows/syswow64
    [[ -e $system/kernel32.dll ]] || ln -sf "$wine32_root"/usr/lib/i386-linux-gnu/wine/i386-windows/* "$system"
}

ensure_display() {
    [[ -n ${DISPLAY:-} ]] && return
    local number
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null)
    at_exit "kill $!"
    read -r number <&"$display_pipe"
    export DISPLAY=:$number
}

keep_wine_server() {
    # A server that is still up belongs to another display.
    "$wineserver" --kill 2>/dev/null && "$wineserver" --wait
    "$wineserver" --persistent
    at_exit '"$wineserver" --kill'
    # Wine's own services start with the first process and would hold its output open.
    run_wine wineboot >/dev/null 2>&1
}
