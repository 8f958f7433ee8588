# shellcheck shell=bash
# For scripts that drive the real program in a window. Sourcing this runs the script again under an
# X server of its own, and gives it a throwaway save area and no way to the user's keyring. A script
# that sets OWN_DISPLAY starts and stops its X servers itself, with start_display.

if [[ -z ${ON_PRIVATE_DISPLAY:-} && -z ${OWN_DISPLAY:-} ]]; then
    ON_PRIVATE_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" "$@"
fi

scratch=$(mktemp -d)
saves=$scratch/kestrow
pid=
xserver=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null
      [[ -z $xserver ]] || kill -KILL "$xserver" 2>/dev/null
      rm -rf "$scratch"' EXIT
mkdir "$saves"
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

fail() {
    echo "${0##*/}: $*" >&2
    [[ ! -f $scratch/log ]] || tail "$scratch/log" >&2
    exit 1
}

# Retries a command for up to half a minute.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Starts an X server on a free display, and makes it the display. Sets $xserver.
start_display() {
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$scratch/display" 2>/dev/null &
    xserver=$!
    eventually test -s "$scratch/display" || fail "the X server did not start"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Kestrow$'); }

# Starts a command and waits for its window. Sets $pid and $window.
launch() {
    "$@" 2>"$scratch/log" &
    pid=$!
    eventually find_window || fail "no window appeared"
}

# Asks the program to end, and returns its exit status.
quit() {
    local status=0
    kill -TERM "$pid"
    eventually eval "! kill -0 $pid 2>/dev/null" || fail "the program did not end"
    wait "$pid" || status=$?
    pid=
    return "$status"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# shows X Y RRGGBB
shows() {
    [[ $(import -silent -window "$window" -crop "1x1+$1+$2" -depth 8 txt:-) == *"#$3"* ]]
}

# The round new-game button, in the default theme.
shows_main_menu() { shows 400 880 27BFF1; }
