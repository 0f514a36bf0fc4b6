#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${ZELVANI_PACKAGES[@]}" "${ZELVANI_TEST_PACKAGES[@]}"
build_program build
export QT_QPA_PLATFORM=offscreen
# Qt complains on every start without a private runtime folder; give it one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir build --output-on-failure -j"$(nproc)"
