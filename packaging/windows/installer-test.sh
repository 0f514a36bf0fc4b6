#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The installer under Wine, as a lab's administrator runs it without a
# question: a silent install, its Start-menu shortcut, the installed program
# starting, and a silent uninstall that leaves nothing behind. Runs on the X
# display in DISPLAY, managed by a window manager, in the Wine prefix of
# packaging/windows/test.sh, which sets them up.
#
#   packaging/windows/installer-test.sh SETUP.EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/wine.sh"
wine_session_required
setup=$(realpath "$1")
drive_name=installer
# The first start of a Wine prefix can take many seconds.
drive_tenths=600
source "$here/../../scripts/xdotool.sh"

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Zelvani"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zelvani.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvani'
registered() { wine reg query "$uninstall_key" >/dev/null 2>&1; }

wine "$setup" /S >/dev/null 2>&1
[ -f "$folder/zelvani.exe" ] || fail "no zelvani.exe in $folder"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$folder/LICENSE.txt" ] && [ -n "$(ls "$folder/licences")" ] || fail "the licences were not installed"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
registered || fail "not in the list of installed programs"
echo "installer: installed silently, with its shortcut, licences and uninstaller"

start wine 'C:\Program Files\Zelvani\zelvani.exe'
xdotool windowactivate --sync "$menu" key alt+F4
ended
echo "installer: the installed program started and ended"

# The uninstaller copies itself away and returns at once; what it removes
# goes shortly after.
wine 'C:\Program Files\Zelvani\uninstall.exe' /S >/dev/null 2>&1
for _ in $(seq 300); do [ -e "$folder" ] || break; sleep 0.1; done
[ -e "$folder" ] && fail "the uninstaller left $(find "$folder" | head -n 5)"
[ -e "$shortcut" ] && fail "the uninstaller left the shortcut"
registered && fail "the uninstaller left the program in the list of installed programs"
wine reg query 'HKCU\Software\zelvani' >/dev/null 2>&1 && fail "the uninstaller left the user's settings"
echo "installer: uninstalled silently, leaving nothing behind"
