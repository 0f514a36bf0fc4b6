#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs one cross-built Qt Test program under Wine, as ctest's emulator for the
# windows preset:
#
#   packaging/windows/wine-test.sh TEST.EXE [ARGUMENT...]
#
# Wine hands a Windows program none of the Unix environment's QT_ variables,
# which the tests are given (the offscreen platform, a screen's scale): for
# the run they are put in the user's environment in the prefix's registry,
# which Wine does hand on. And Qt Test's log on the console does not come
# through Wine's pipe: it is written to a file and shown from there.
#
# On Linux each test process keeps the program's settings in a folder of its
# own. On Windows they are the registry's, one for the whole prefix: each
# test starts with the program's key gone, so that none reads the zoom an
# earlier one left. That prefix must be the private one of
# packaging/windows/test.sh (wine.sh): this script refuses any other, the
# user's own ~/.wine above all.
#
# ZELVANI_TEST_DECIMAL, where set, is the decimal separator the user chose in
# the regional settings for the run. Wine writes the regional settings of
# the locale it runs in (LC_ALL) into the registry at its first start in that
# locale, and a choice of the user's is kept over them from then on.
set -uo pipefail
source "$(dirname "$0")/wine.sh"
wine_session_required
wine reg delete 'HKCU\Software\zelvani' /f >/dev/null 2>&1
international='HKCU\Control Panel\International'
if [ -n "${ZELVANI_TEST_DECIMAL:-}" ]; then
    wine reg add "$international" /v sDecimal /d "$ZELVANI_TEST_DECIMAL" /f >/dev/null 2>&1
fi
names=()
while IFS= read -r name; do
    wine reg add 'HKCU\Environment' /v "$name" /d "${!name}" /f >/dev/null 2>&1
    names+=("$name")
done < <(compgen -e | grep '^QT_')
log=$(mktemp --suffix=.txt)
wine "$@" -o "$(winepath -w "$log" 2>/dev/null),txt"
status=$?
cat "$log"
rm -f "$log"
if [ -n "${ZELVANI_TEST_DECIMAL:-}" ]; then
    wine reg delete "$international" /v sDecimal /f >/dev/null 2>&1
fi
for name in "${names[@]}"; do
    wine reg delete 'HKCU\Environment' /v "$name" /f >/dev/null 2>&1
done
exit "$status"
