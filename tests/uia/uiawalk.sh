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
#   tests/uia/uiawalk.sh ZELVANI.EXE UIAWALK.EXE
#
# By hand, after packaging/windows/build.sh, from the tree's top:
#   tools/debian13/chroot.sh run --bind "$PWD" bash -c "cd '$PWD' &&
#       tests/support/desktop-session.sh tests/support/with-window-manager.sh \
#       tests/uia/uiawalk.sh build-windows/zelvani.exe build-windows/uiawalk.exe"
# It does not pass yet: the rectangle window's first focus event does not
# come under Wine 10, so packaging/windows/test.sh leaves it out.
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
