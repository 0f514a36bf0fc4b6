#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Screenshots of the six windows as a user meets them, under Xvfb and openbox,
# for comparing a change's look before and after (ImageMagick's
# `compare -metric AE`). Usage: tools/screenshots.sh PROGRAM OUTDIR [WxH [ZOOM]]
# ZOOM is a step of the program's zoom in percent (125, 150, ... 300); the
# program starts at it, as where a user chose it in an earlier run. The menu's
# buttons are reached with the keyboard, as zoomed they may lie beyond the
# view: the menu's first focus is its first button, and Tab goes on down its
# column and on to "حول البرنامج". A figure window is closed from its title
# bar, which ends the program, to start it again for the next. Needs xvfb,
# openbox, xdotool and imagemagick.
set -euo pipefail
program=$(realpath "$1")
out=$2
size=${3:-800x600}
zoom=${4:-100}
case " 100 125 150 175 200 250 300 " in
*" $zoom "*) ;;
*) echo "no zoom step $zoom %" >&2; exit 2 ;;
esac
mkdir -p "$out"
out=$(realpath "$out")

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
# Settings of its own, never the user's, holding the zoom to start at.
export XDG_CONFIG_HOME=$runtime/config
mkdir -p "$XDG_CONFIG_HOME/zelvani"
printf '[General]\nzoomPercent=%s\n' "$zoom" >"$XDG_CONFIG_HOME/zelvani/zelvani.conf"
cleanup() { kill "${app:-}" "${wm:-}" "$xvfb" 2>/dev/null || true; rm -rf "$runtime"; }
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Waits for a window of that title and gives its id.
window() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window '$1'" >&2
    exit 1
}
# Presses the menu's button that is $1 Tab presses after its first focus,
# then gives the window it opens time to show.
press() {
    xdotool windowactivate --sync "$menu"
    [ "$1" -gt 0 ] && xdotool key --delay 50 $(printf 'Tab %.0s' $(seq "$1"))
    xdotool key space
    sleep 0.6
}
shot() {
    xdotool mousemove "${size%x*}" "${size#*x}"   # no hover anywhere
    sleep 0.7
    import -window root "$out/$1.png"
}

# Starts the program and waits for its menu.
start() {
    "$program" &
    app=$!
    menu=$(window Zelvani)
}
# Waits for the program to end by itself.
ended() {
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || { wait "$app" || true; return; }; sleep 0.1; done
    echo "the program did not end" >&2
    exit 1
}
start
shot menu
press 4; window 'حول البرنامج' >/dev/null; shot about
xdotool windowactivate --sync "$(window 'حول البرنامج')" key alt+F4; sleep 0.5
# The focus came back to the about button: a new start brings it to the first.
xdotool windowactivate --sync "$menu" key alt+F4
ended
start
for figure in "0|rectangle|المستطيل" "1|square|المربع" "2|rhombus|المعين" "3|parallelogram|متوازي الأضلاع"; do
    IFS='|' read -r tabs name title <<<"$figure"
    press "$tabs"
    form=$(window " *$title *")
    shot "$name"
    xdotool windowactivate --sync "$form" key alt+F4
    ended
    [ "$name" = parallelogram ] || start
done
