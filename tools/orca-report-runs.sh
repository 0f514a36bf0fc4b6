#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Raises the rectangle window's fault report with Orca listening, RUNS times
# by a click on OK with the mouse and RUNS times by Enter in the box, each in
# a fresh private desktop (tests/orca/walk.py --report), and counts the runs
# in which Orca said the report's title, its words and then its button, and
# among them those in which Orca announced the report as an alert itself
# rather than only through the words the report tells. Orca's log of every
# failed run is kept in the folder printed at the end.
#
#   tools/orca-report-runs.sh [RUNS] [PROGRAM]      (RUNS 20, PROGRAM build/src/zelvani)
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
program=$(realpath "${2:-build/src/zelvani}")
[ -x "$program" ] || { echo "no program at $program: build it first (cmake --build --preset default)" >&2; exit 2; }
failures=$(mktemp -d)
status=0
for how in click enter; do
    heard=0
    announced=0
    for run in $(seq "$runs"); do
        if tests/support/desktop-session.sh /usr/bin/python3 tests/orca/walk.py --report="$how" \
            --keep-log="$failures/$how-$run.log" "$program" >"$failures/$how-$run.out" 2>&1; then
            heard=$((heard + 1))
            if grep -q "spoken as \['alert " "$failures/$how-$run.out"; then
                announced=$((announced + 1))
                echo "$how $run: heard whole; Orca announced the alert"
            else
                echo "$how $run: heard whole; Orca did not announce the alert, the report's own words were heard"
            fi
            rm -f "$failures/$how-$run.log" "$failures/$how-$run.out"
        else
            echo "$how $run: NOT heard whole; $(grep -m1 FAILED "$failures/$how-$run.out")"
        fi
    done
    echo "raised by $how: heard whole in $heard of $runs runs (Orca announced the alert itself in $announced)"
    [ "$heard" -eq "$runs" ] || status=1
done
if [ "$status" -eq 0 ]; then
    rm -rf "$failures"
else
    echo "the failed runs' output and Orca's logs: $failures"
fi
exit "$status"
