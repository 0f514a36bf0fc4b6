#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Tests the Windows program under Wine, as a PC with none of Debian's fonts:
#   1. every unit test, cross-built, under Wine (offscreen);
#   2. the real zelvani.exe on a desktop (Xvfb and openbox): its menu opens
#      maximized, every window opens by keyboard, the rectangle computes from
#      typed keys, and each window's screenshot lands in
#      build-windows/screenshots/;
#   3. the installer: a silent install, its Start-menu shortcut, the installed
#      program starting, and a silent uninstall that leaves nothing behind;
#   4. the Windows Installer package, likewise with msiexec, and an upgrade
#      to a later version, over which an earlier one is refused;
#   5. the real zelvani.exe as Windows' screen readers see it, through a UI
#      Automation client of the tests' own (tests/uia/), under Debian 13's
#      Wine 10 in the root tools/debian13/chroot.sh keeps; where that root
#      has not been made, one line says so: this script never makes it.
# Builds what is missing first (packaging/windows/build.sh), which the first
# time includes Qt for Windows: most of an hour.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=packaging/windows
"$here/build.sh"
ZELVANI_WINDOWS_QT=$("$here/qt.sh" --path)
export ZELVANI_WINDOWS_QT
cmake --build --preset windows

source "$here/wine.sh"
wine_session_begin

# 1. The unit tests. ctest starts each through Wine, the preset's
# cross-compiling emulator (wine-test.sh); one at a time, since on Windows
# their stored zoom is in the one registry of the prefix, where on Linux each
# has a folder of its own.
ctest --preset windows
# Every skip, with its reason: those inside a test (Qt Test's SKIP lines of
# the runs' log), and the tests that are Linux's own.
echo "Skipped under Wine:"
{ grep -h '^SKIP' build-windows/Testing/Temporary/LastTest.log || true; } | sed 's/^SKIP *: */  /' | sort -u
desktop=$(ctest --test-dir build-windows -N -L desktop | sed -n 's/^ *Test *#[0-9]*: //p' | paste -sd ' ')
echo "  the desktop walks of the Linux program ($desktop): an X server, Linux's accessibility bus and Orca;"
echo "  typing in the C locale, which Windows has not; the Debian package and its licence check."

# 2, 3 and 4, on a desktop of their own, with openbox. Wine's processes of the
# offscreen runs end first, so that none of them stands between the program
# and the display. openbox draws the title bars, as Windows would, with
# Debian's fonts: only the Windows program is kept from them.
wineserver -k 2>/dev/null || true
env -u FONTCONFIG_FILE tests/support/desktop-session.sh tests/support/with-window-manager.sh \
    env FONTCONFIG_FILE="$FONTCONFIG_FILE" bash -c "
    '$here/walk.sh' build-windows/zelvani.exe build-windows/screenshots &&
    '$here/installer-test.sh' build-windows/zelvani-*-setup.exe &&
    '$here/msi-test.sh' build-windows/zelvani-*.msi build-windows/package
"

# 5. Debian 12's Wine 8 has no UI Automation client; Debian 13's Wine 10
# does, in its own root, which takes minutes and gigabytes to make: only a
# root made before is used.
if tools/debian13/chroot.sh --check; then
    tools/debian13/chroot.sh run --bind "$PWD" bash -c "cd '$PWD' &&
        tests/support/desktop-session.sh tests/support/with-window-manager.sh \
        tests/uia/uiawalk.sh build-windows/zelvani.exe build-windows/uiawalk.exe"
else
    echo "Not run: the UI Automation walk (tests/uia/), which needs Wine 10: no Debian 13 chroot (tools/debian13/chroot.sh)."
fi
