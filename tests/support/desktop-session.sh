#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command in a private desktop of its own: an X server, a D-Bus session
# and the session's accessibility bus, with a home and settings of its own, so
# that nothing of the caller's session or settings leaks in or out. Exits with
# the command's status; every folder it made is gone by then.
#
#   tests/support/desktop-session.sh COMMAND [ARGUMENT...]
#
# The screen is 800 × 600 unless DESKTOP_SCREEN gives another, as 1366x768.
#
# For example, by hand, one walk of the program through a screen reader's eyes:
#
#   tests/support/desktop-session.sh /usr/bin/python3 tests/atspi/walk.py build/src/zelvani
set -euo pipefail

# The test suite runs everything else offscreen, which has no AT-SPI bridge;
# a fixed locale keeps the decimal separator the expected results are written with.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# Nothing reaches the caller's own desktop: its buses, its session manager,
# its X authority.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER XAUTHORITY

# A home and settings of the session's own, for everything it starts. The
# dconf service that gsettings and the accessibility bus launcher write
# through would otherwise store "screen reader on" in the caller's own
# settings, where it would both start a screen reader at their next login
# and let one run of these tests pass only because an earlier one ran.
# Fonts are still found, and their caches kept, where the system keeps them
# (/usr/share/fonts, /var/cache/fontconfig); fonts and font settings of the
# caller's own are not seen.
session=$(mktemp -d)  # mode 700, as the runtime folder must be
export HOME=$session/home
export XDG_CONFIG_HOME=$session/config XDG_CACHE_HOME=$session/cache
export XDG_DATA_HOME=$session/data XDG_STATE_HOME=$session/state
export XDG_RUNTIME_DIR=$session/runtime
mkdir -m 700 "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"

xvfb_pid=
session_pid=
cleanup() {
    # Whatever of the session still runs, the command's children included.
    if [ -n "$session_pid" ]; then
        kill -TERM -- "-$session_pid" 2>/dev/null || true
        wait "$session_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$session"
}
trap cleanup EXIT
# Stopped from outside, the session still ends and its folders go.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# A display number high enough to stay clear of the ones people type by
# hand; if another server takes it first, Xvfb exits and the next is tried.
# Xvfb writes the number to fd 3 once it accepts connections. Without
# -noreset it would reset whenever its last client leaves (the bus launcher
# connects only briefly), and a program connecting just then is refused.
screen=${DESKTOP_SCREEN:-800x600}
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || { echo "DESKTOP_SCREEN is WIDTHxHEIGHT, not '$screen'" >&2; exit 2; }
start_xvfb() {
    local n
    for n in $(seq $((100 + RANDOM % 500)) 999); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
            continue
        fi
        : >"$session/display"
        Xvfb ":$n" -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
            3>"$session/display" 2>"$session/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 1200); do
            if [ -s "$session/display" ]; then
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    echo "Xvfb could not start on any display:" >&2
    cat "$session/xvfb.log" >&2
    return 1
}
start_xvfb

status=0
# Inside the private session: the accessibility bus first, and only once the
# launcher owns its name, the command. Asked any earlier, D-Bus would start a
# second launcher, and the command and the program could end up on two buses.
# The bus may take long to come up the first time on a fresh machine. The
# session runs in the background so that a signal to this script is handled
# at once, not once the session has ended, and as a process group of its own,
# so that it ends whole.
setsid dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null; wait $launcher 2>/dev/null" EXIT
    for _ in $(seq 1200); do
        dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.05
    done
    "$@"
' bash "$@" &
session_pid=$!
wait "$session_pid" || status=$?
if [ "$status" -ne 0 ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "The X server on $DISPLAY died during the session:" >&2
    cat "$session/xvfb.log" >&2
fi
exit "$status"
