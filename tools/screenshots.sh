#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Screenshots of the six windows as a user meets them, under Xvfb and openbox,
# for comparing a change's look before and after (ImageMagick's
# `compare -metric AE`). Usage: tools/screenshots.sh PROGRAM OUTDIR [WxH [ZOOM]]
# ZOOM is a step of the program's zoom in percent (125, 150, ... 300), reached
# with Ctrl + Plus on the menu before anything else. Needs xvfb, openbox,
# xdotool and imagemagick.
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
# Clicks a point of a window's client area, in pixels at 96 dpi and 100 %;
# then waits out the double-click interval, in which a window just shown
# takes no click.
click() { xdotool mousemove --window "$1" $(($2 * zoom / 100)) $(($3 * zoom / 100)) click 1; sleep 0.6; }
shot() {
    xdotool mousemove "${size%x*}" "${size#*x}"   # no hover anywhere
    sleep 0.7
    import -window root "$out/$1.png"
}

"$program" &
app=$!
menu=$(window Zelvani)
for step in 125 150 175 200 250 300; do
    [ "$step" -le "$zoom" ] || break
    xdotool windowactivate --sync "$menu" key ctrl+plus
done
shot menu
click "$menu" 412 492; window 'حول البرنامج' >/dev/null; shot about
xdotool windowactivate --sync "$(window 'حول البرنامج')" key alt+F4; sleep 0.5
for figure in "172|rectangle|المستطيل|516" "268|square|المربع|516" "76|rhombus|المعين|516" "364|parallelogram|متوازي الأضلاع|508"; do
    IFS='|' read -r y name title backY <<<"$figure"
    click "$(window Zelvani)" 92 "$y"
    form=$(window " *$title *")
    shot "$name"
    click "$form" 76 "$backY"
done
