#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${ZELVANI_PACKAGES[@]}"
build_program default
exec build/src/zelvani
