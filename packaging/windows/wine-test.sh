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
set -uo pipefail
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
for name in "${names[@]}"; do
    wine reg delete 'HKCU\Environment' /v "$name" /f >/dev/null 2>&1
done
exit "$status"
