#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program with the real screen reader: Orca, with its speech going
# nowhere but its debug log, in a private desktop; walk.py drives the program
# by keyboard and reads what Orca said. Exits with walk.py's status.
#
#   tests/orca/run.sh path/to/zelvani
set -euo pipefail
program=$(realpath "${1:?usage: $0 path/to/zelvani}")
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../support/desktop-session.sh" /usr/bin/python3 "$here/walk.py" "$program"
