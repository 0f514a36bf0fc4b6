#!/usr/bin/env bash
# Walks the real program through a screen reader's eyes: a private X server,
# a private D-Bus session with its own accessibility bus, and walk.py as the
# AT-SPI client. Exits with walk.py's status.
#
#   tests/atspi/run.sh path/to/zelvani
set -euo pipefail

program=$(realpath "${1:?usage: $0 path/to/zelvani}")
here=$(cd "$(dirname "$0")" && pwd)

# The test suite runs everything else offscreen, which has no AT-SPI bridge.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# A fixed locale keeps the decimal separator the expected results are written with.
export LC_ALL=C.UTF-8

# A private X server, D-Bus session and accessibility bus; walk.py the client.
exec "$here/../support/desktop-session.sh" /usr/bin/python3 "$here/walk.py" "$program"
