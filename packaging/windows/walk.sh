#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real zelvani.exe under Wine, driven by keyboard as a pupil drives it:
# the menu opens maximized, every window opens from it, the rectangle
# computes from typed keys, and a screenshot of each window lands in OUTDIR.
# Then the menu and the rectangle under Windows' High Contrast Black, whose
# every text and edge must stand out on the screenshots.
# Runs on the X display in DISPLAY, managed by a window manager, in the Wine
# prefix of packaging/windows/test.sh, which sets them up.
#
#   packaging/windows/walk.sh ZELVANI.EXE OUTDIR
set -euo pipefail
here=$(dirname "$0")
source "$here/wine.sh"
wine_session_required
program=$(realpath "$1")
mkdir -p "$2"
drive_shots=$(realpath "$2")
drive_name=walk
# The first start of a Wine prefix can take many seconds.
drive_tenths=600
source "$here/../../scripts/xdotool.sh"

trap 'kill ${app:-} 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

# The program, its menu active.
begin() {
    start wine "$program"
    xdotool windowactivate --sync "$menu"
    sleep 0.5
}

# The centre of a control of the rectangle window, in pixels of the window,
# from the window's own table (# name kind left top width height ... in
# twips): at 100 % on Wine's 96 dpi a pixel is 15 twips, and the content
# starts at the window's corner, as the window is as large as its layout.
rectangle_table=$here/../../src/windows/rectangle.cpp
centre_of() {
    local where
    where=$(awk -F', *' -v name="\"$1\"" '$2 == name { print int(($4 + $6 / 2) / 15), int(($5 + $7 / 2) / 15) }' \
        "$rectangle_table")
    [ -n "$where" ] || fail "no control $1 in $rectangle_table"
    echo "$where"
}

begin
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
begin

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
    begin
done

# In the rectangle the boxes are clicked where its layout puts them, as a
# pupil with a mouse does, and typed into; Enter in a box runs its
# calculator.
click() {
    # shellcheck disable=SC2046 # "X Y", two words
    xdotool mousemove --window "$form" $(centre_of "$1") click 1
    sleep 0.3
}
click Text8 && keys 4        # the perimeter's width
click Text7 && keys 3 Return # its length
# The perimeter's result box: its text copied to the clipboard, which Wine
# shares with X.
click Text9 && keys ctrl+a ctrl+c
perimeter=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$perimeter" = 14 ] || fail "the perimeter of 3 and 4 read '$perimeter', not 14"
echo "walk: the rectangle's perimeter of 3 and 4, typed, is 14"
click Text4 && keys 3        # the area's length
click Text5 && keys 4 Return # its width
shot rectangle
echo "walk: the rectangle window opened, and its area of 3 x 4 was typed (see rectangle.png)"
keys alt+F4
ended

# A pupil with low vision, under Windows' High Contrast Black: its system
# colours in the prefix, by the registry's names for them (Hilight, not
# Highlight), where each program started later reads them. Wine
# reports Windows' high-contrast flag off whatever is set (SPI_GETHIGHCONTRAST
# never has HCF_HIGHCONTRASTON; SPI_SETHIGHCONTRAST fails), so what the
# program follows here is the theme's dark window colour, as on Linux. The
# menu and the rectangle are read where their layouts put the controls: every
# text and every edge must stand out (contrast.py).
colours='HKCU\Control Panel\Colors'
usual_colours=$ZELVANI_WINE_SESSION/colours.reg
wine reg export "$colours" "$(winepath -w "$usual_colours" 2>/dev/null)" /y >/dev/null 2>&1 ||
    fail "could not keep the usual colours"
for colour in "Window:0 0 0" "WindowText:255 255 255" "ButtonFace:0 0 0" "ButtonText:255 255 255" \
    "Hilight:26 235 255" "HilightText:0 0 0" "GrayText:63 243 63" "ActiveTitle:128 0 128" \
    "TitleText:255 255 255" "InfoWindow:0 0 0" "InfoText:255 255 0"; do
    wine reg add "$colours" /v "${colour%%:*}" /t REG_SZ /d "${colour#*:}" /f >/dev/null 2>&1
done

# Checks a screenshot of a window: "text NAME", "edge NAME" or "mark NAME"
# (the focus, which the menu's first button has when it opens), each a control
# of the window's table, whose twips give pixels as in centre_of.
read_contrast() {
    local shot=$1 id=$2 table=$3 checks=() kind name rect x y
    shift 3
    # Where the window's inside starts on the screen.
    read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
    for check in "$@"; do
        read -r kind name <<<"$check"
        rect=$(awk -F', *' -v name="\"$name\"" -v x="$x" -v y="$y" \
            '$2 == name { print int($4 / 15) + x, int($5 / 15) + y, int($6 / 15), int($7 / 15) }' "$table")
        [ -n "$rect" ] || fail "no control $name in $table"
        checks+=("$kind $name $rect")
    done
    "$here/contrast.py" "$drive_shots/$shot.png" "${checks[@]}" || fail "under High Contrast Black, $shot: see above"
}

begin
shot menu-high-contrast
read_contrast menu-high-contrast "$menu" "$here/../../src/windows/mainmenu.cpp" \
    "text Command1" "edge Command1" "mark Command1" "text Command2" "edge Command2" "text Command3(0)" "edge Command3(0)" \
    "text Command4" "edge Command4" "text Command5" "edge Command5" "text Command6" "edge Command6"
echo "walk: under High Contrast Black the menu's every button reads, its text and its edge"
press 0
form=$(window 'المستطيل')
xdotool windowactivate --sync "$form"
click Text4 && keys 3
click Text5 && keys 4 Return
shot rectangle-high-contrast
read_contrast rectangle-high-contrast "$form" "$rectangle_table" \
    "text Label4(0)" "text Label14(0)" "text Label14(1)" "text Label4(1)" "text Label14(2)" "text Label15" \
    "text Text4" "edge Text4" "text Text5" "edge Text5" "edge Text7" "edge Text8" "text Label19" "edge Label19" \
    "text Command2" "edge Command2" "text Command1" "edge Command1"
echo "walk: under High Contrast Black the rectangle's labels, boxes and buttons read (see rectangle-high-contrast.png)"
keys alt+F4
ended
wine reg import "$(winepath -w "$usual_colours" 2>/dev/null)" >/dev/null 2>&1 || fail "could not put the usual colours back"
