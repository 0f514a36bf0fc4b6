#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real zelvani.exe under Wine, driven by keyboard as a pupil drives it:
# the menu opens maximized, every window opens from it, the rectangle
# computes from typed keys, and a screenshot of each window lands in OUTDIR.
# Runs on the X display in DISPLAY, managed by a window manager, in the Wine
# prefix in WINEPREFIX (packaging/windows/test.sh sets them up).
#
#   packaging/windows/walk.sh ZELVANI.EXE OUTDIR
set -euo pipefail
program=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

fail() { echo "walk: $*" >&2; exit 1; }
trap 'kill ${app:-} 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

# Waits for a visible window whose title matches, and gives its id. The first
# start of a Wine prefix can take many seconds.
window() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    fail "no window '$1'"
}
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }
shot() {
    xdotool mousemove 0 0
    sleep 1
    import -window root "$out/$1.png"
}
start() {
    wine "$program" >/dev/null 2>&1 &
    app=$!
    menu=$(window '^Zelvani$')
    xdotool windowactivate --sync "$menu"
    sleep 0.5
}
ended() {
    for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || { wait "$app" || true; return; }; sleep 0.1; done
    fail "the program did not end"
}
# Presses the menu's button that is $1 Tab presses after its first focus.
press() {
    xdotool windowactivate --sync "$menu"
    [ "$1" -gt 0 ] && keys $(printf 'Tab %.0s' $(seq "$1"))
    keys space
}

start
state=$(xprop -id "$menu" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
    fail "the menu is not maximized: $state"
shot menu
echo "walk: the menu opened maximized"

press 4
about=$(window 'حول البرنامج')
shot about
xdotool windowactivate --sync "$about"
keys Escape
echo "walk: the about window opened, and Escape closed it"
# The focus came back to the about button; a new start brings it to the first.
xdotool windowactivate --sync "$menu"
keys alt+F4
ended
start

# The figures; the last one is the rectangle, whose calculators are used.
for figure in "1|square|المربع" "2|rhombus|المعين" "3|parallelogram|متوازي الأضلاع" "0|rectangle|المستطيل"; do
    IFS='|' read -r tabs name title <<<"$figure"
    press "$tabs"
    form=$(window "$title")
    xdotool windowactivate --sync "$form"
    [ "$name" = rectangle ] && break
    shot "$name"
    echo "walk: the $name window opened"
    # Its back button, reached by Shift + Tab from the first focus, gives a
    # new menu.
    keys alt+F4
    ended
    start
done

# In the rectangle the boxes are clicked, as a pupil with a mouse does
# (where the layout puts them at 100 %, in pixels of the window), and typed
# into; Enter in a box runs its calculator.
click() { xdotool mousemove --window "$form" "$1" "$2" click 1; sleep 0.3; }
click 364 368 && keys 4        # the perimeter's width
click 500 368 && keys 3 Return # its length
# The perimeter's result box: its text copied to the clipboard, which Wine
# shares with X.
click 556 464 && keys ctrl+a ctrl+c
perimeter=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$perimeter" = 14 ] || fail "the perimeter of 3 and 4 read '$perimeter', not 14"
echo "walk: the rectangle's perimeter of 3 and 4, typed, is 14"
click 548 184 && keys 3        # the area's length
click 380 184 && keys 4 Return # its width
shot rectangle
echo "walk: the rectangle window opened, and its area of 3 x 4 was typed (see rectangle.png)"
keys alt+F4
ended
