#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real zelvani.exe as Windows' screen readers see it, through the tests'
# own UI Automation client (uiawalk.exe, beside this script's source), under
# a Wine that serves one: Debian 13's Wine 10, in the root that
# tools/debian13/chroot.sh keeps (Debian 12's Wine 8 has no UI Automation
# client). The client writes the keys it wants, one a line ("key Tab",
# "type 5"); they go to the program through xdotool, as a pupil's do.
# Runs on the X display in DISPLAY, managed by a window manager.
#
# What it checks, a line "ok ..." for each part that passes: every control
# of the menu and the rectangle window by its name and control type (the
# rectangle's result label empty before its first result, as Orca finds
# it), the drawing's description, where the focus is as each window opens,
# the focus events as Tab goes round each window in the stored order, the
# result label's name after 5, Tab, 3 and Enter, the way back to the menu,
# the about window's picture named by the credits, and the program still
# answering. Wine 10 does not always deliver the focus event of a window
# that has just opened; there alone, when none comes, the focus is read from
# the elements, with a "note" line (uiawalk.cpp says why that is Wine's gap
# and not the program's).
#
#   tests/uia/uiawalk.sh ZELVANI.EXE UIAWALK.EXE
#
# packaging/windows/test.sh runs it where the Debian 13 root is cached;
# by hand, after packaging/windows/build.sh and a build of the uiawalk
# target (cmake --build --preset windows), from the tree's top:
#   tools/debian13/chroot.sh run --bind "$PWD" bash -c "cd '$PWD' &&
#       tests/support/desktop-session.sh tests/support/with-window-manager.sh \
#       tests/uia/uiawalk.sh build-windows/zelvani.exe build-windows/uiawalk.exe"
# About four minutes.
set -euo pipefail
program=$(realpath "$1")
client=$(realpath "$2")
tree=$(cd "$(dirname "$0")/../.." && pwd)
source "$tree/packaging/windows/wine.sh"
drive_name=uiawalk drive_tenths=600
source "$tree/scripts/xdotool.sh"
wine_session_begin
trap 'kill ${app:-} 2>/dev/null || true; wine_session_end' EXIT

start wine "$program"
xdotool windowactivate --sync "$menu"
sleep 0.5

# The client's own status comes last, as "exit N"; no line of it, no pass.
status=1
while IFS= read -r line; do
    line=${line%$'\r'}
    case $line in
        "key "*) xdotool key --delay 80 "${line#key }" ;;
        "type "*) xdotool type --delay 80 "${line#type }" ;;
        "exit "*) status=${line#exit } ;;
        *) echo "uiawalk: $line" ;;
    esac
done < <(wine "$client" 2>/dev/null; echo "exit $?")
kill -0 "$app" 2>/dev/null || { echo "uiawalk: the program ended" >&2; status=1; }
exit "$status"
