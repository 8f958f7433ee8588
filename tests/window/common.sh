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

# A program asked to end by a signal and still running a few seconds later is ended by SIGALRM: its
# own forced end, for a display that holds it up. Its clean end takes a fraction of those seconds
# even on a busy machine.
forced_end=$((128 + 14))
hung=

# Waits for the program to end, and returns its exit status. One that is still running half a
# minute later is killed, and sets $hung.
await_end() {
    local status=0
    hung=
    # Quiet, for bash would announce a program that a signal ended.
    {
        eventually eval "! kill -0 $pid" || {
            hung=1
            kill -KILL "$pid" || true
        }
        wait "$pid" || status=$?
    } 2>/dev/null
    pid=
    return "$status"
}

# Asks the program to end, and returns its exit status.
quit() {
    kill -TERM "$pid"
    await_end
}

# Says how the program hung, or what else went wrong, unless it ended with the status expected.
# expect_end EXPECTED STATUS
expect_end() {
    [[ -z $hung ]] || fail "the program was still running half a minute later"
    case $2 in
    "$1") ;;
    "$forced_end") fail "the program did not end by itself, and its forced end stopped it" ;;
    *) fail "the program ended with status $2" ;;
    esac
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# shows X Y RRGGBB
shows() {
    [[ $(import -silent -window "$window" -crop "1x1+$1+$2" -depth 8 txt:-) == *"#$3"* ]]
}

# The round new-game button, in the default theme.
shows_main_menu() { shows 400 880 27BFF1; }

# Whether the line beneath the players' names of a local match marks the first player's turn, as
# after an even number of moves, or the second player's. shows_turn MOVES
shows_turn() {
    if (($1 % 2 == 0)); then shows 118 749 27BFF1; else shows 399 749 FE494A; fi
}

# Opens a local match from the main menu, and waits until its board takes taps: it ignores them for
# a quarter of a second after it opens, by the game's clock, which keeps up with real time while
# frames last less than a second.
open_local_match() {
    click 432 852
    eventually shows 300 20 FE494A || fail "the new-game screen did not open"
    click 270 336
    eventually shows 140 768 FE494A || fail "the local mode was not chosen"
    click 270 768
    eventually shows 270 366 EBEBEB || fail "the board was not drawn"
    sleep 0.5
}

# Plays a move of the local match on an empty cell of the board's middle row, the first of these
# places that shows one, and waits for the turn to pass. Adds to $moves. It clicks only once, for
# a second click while a slow game has yet to draw the first move would play another, elsewhere:
# the board grows with its pieces. play X...
moves=0
play() {
    local x
    for x in "$@"; do
        ! shows "$x" 366 EBEBEB || break
    done
    click "$x" 366
    eventually shows_turn $((moves + 1)) || fail "the move was not played"
    ((++moves))
}
