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

drive_name=screenshots
drive_shots=$out
drive_key_delay=50 drive_key_settle=0.6
drive_rest="${size%x*} ${size#*x}"   # no hover anywhere
drive_shot_settle=0.7
source "$(dirname "$0")/../scripts/xdotool.sh"

start "$program"
shot menu
press 4; window '^حول البرنامج$' >/dev/null; shot about
xdotool windowactivate --sync "$(window '^حول البرنامج$')" key alt+F4; sleep 0.5
# The focus came back to the about button: a new start brings it to the first.
xdotool windowactivate --sync "$menu" key alt+F4
ended
start "$program"
for figure in "0|rectangle|المستطيل" "1|square|المربع" "2|rhombus|المعين" "3|parallelogram|متوازي الأضلاع"; do
    IFS='|' read -r tabs name title <<<"$figure"
    press "$tabs"
    form=$(window "^ *$title *\$")
    shot "$name"
    xdotool windowactivate --sync "$form" key alt+F4
    ended
    [ "$name" = parallelogram ] || start "$program"
done
