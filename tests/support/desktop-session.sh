#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command in a private desktop of its own: an X server, a D-Bus session
# and the session's accessibility bus, with nothing of the caller's session
# leaking in or out. Exits with the command's status.
#
#   tests/support/desktop-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

# The test suite runs everything else offscreen, which has no AT-SPI bridge;
# a fixed locale keeps the decimal separator the expected results are written with.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# A private runtime folder (mktemp makes it mode 700).
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime

xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# A display number high enough to stay clear of the ones people type by
# hand; if another server takes it first, Xvfb exits and the next is tried.
# Xvfb writes the number to fd 3 once it accepts connections. Without
# -noreset it would reset whenever its last client leaves (the bus launcher
# connects only briefly), and a program connecting just then is refused.
start_xvfb() {
    local n
    for n in $(seq $((100 + RANDOM % 500)) 999); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
            continue
        fi
        : >"$runtime/display"
        Xvfb ":$n" -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset \
            3>"$runtime/display" 2>"$runtime/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 1200); do
            if [ -s "$runtime/display" ]; then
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
    cat "$runtime/xvfb.log" >&2
    return 1
}
start_xvfb

status=0
# Inside the private session: the accessibility bus first, and only once the
# launcher owns its name, the command. Asked any earlier, D-Bus would start a
# second launcher, and the command and the program could end up on two buses.
# The bus may take long to come up the first time on a fresh machine.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null; wait $launcher 2>/dev/null" EXIT
    for _ in $(seq 1200); do
        dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.05
    done
    "$@"
' bash "$@" || status=$?
if [ "$status" -ne 0 ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "The X server on $DISPLAY died during the session:" >&2
    cat "$runtime/xvfb.log" >&2
fi
exit "$status"
