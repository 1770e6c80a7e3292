# A Wine prefix and a virtual display that belong to this work tree alone. Sourced by ./dev.

export WINEPREFIX=$PWD/build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d' # a crash must not wait for a debugger
export LC_ALL=C.UTF-8
display_pid=

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
}

start_virtual_display() {
    local number_file=build/display
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" &>/dev/null 9>&- &
    display_pid=$!
    until [[ -s $number_file ]]; do
        kill -0 "$display_pid" || exit 1
        sleep 0.05
    done
    export DISPLAY=:$(<"$number_file")
}

# start_wine [own-display]
start_wine() {
    mkdir -p "$WINEPREFIX"
    # Focus, clipboard and cursor are shared within a prefix, so its users take turns.
    exec 9>build/wine.lock
    flock 9
    trap stop_wine EXIT
    [[ ${1:-} == own-display ]] || start_virtual_display

    wineserver -p 9>&-
    if [[ ! -f $WINEPREFIX/ready ]]; then
        echo "Setting up Wine"
        timeout 300 wineboot --init &>/dev/null 9>&-
        touch "$WINEPREFIX/ready"
    fi
    if [[ ! -f $WINEPREFIX/unmanaged ]]; then
        # The virtual display has no window manager, so Wine draws the captions itself. A window left to a manager
        # that is not there takes two seconds to close: a message box, say.
        timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f &>/dev/null 9>&-
        timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &>/dev/null 9>&-
        touch "$WINEPREFIX/unmanaged"
    fi
    # Wine's own background programs start here, so that they inherit no pipe of a later run.
    timeout 60 wine cmd /c exit &>/dev/null 9>&-
}

# run_limited SECONDS PROGRAM [ARGUMENT...]
run_limited() {
    timeout --kill-after 5 "$1" wine "${@:2}" </dev/null 9>&- | tr -d '\r'
}
