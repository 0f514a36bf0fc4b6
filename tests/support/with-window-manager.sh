#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command on the current X display with openbox managing its windows,
# as on a pupil's desktop: maximized windows are maximized, a shown window is
# activated. Exits with the command's status, openbox ended.
#
#   tests/support/with-window-manager.sh COMMAND [ARGUMENT...]
set -euo pipefail

openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true' EXIT
# A window mapped before the window manager runs is never activated.
for _ in $(seq 1200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$manager" 2>/dev/null || { echo "openbox ended before it managed the display" >&2; exit 1; }
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "no window manager on the display" >&2; exit 1; }
"$@"
