#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Walks the real program through a screen reader's eyes: walk.py as the
# AT-SPI client, in a private desktop. Exits with walk.py's status.
#
#   tests/atspi/run.sh path/to/zelvani
set -euo pipefail
program=$(realpath "${1:?usage: $0 path/to/zelvani}")
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../support/desktop-session.sh" /usr/bin/python3 "$here/walk.py" "$program"
