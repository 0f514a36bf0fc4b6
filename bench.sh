#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds the benchmarks in Release and prints their
# figures: every benchmark once, and the windows benchmark offscreen and, where
# a display is at hand, on it. The figures are printed, never judged by the
# exit status. Arguments go to bench_gui (--repetitions N).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${ZELVANI_PACKAGES[@]}"
# The benchmarks and what they link, not the tests.
configure_preset bench
cmake --build --preset bench -j"$(nproc)" >/dev/null

# Qt complains on every start without a private runtime folder; give it one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name:[[:space:]]*//p'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

for bench in build-bench/bench/bench_*; do
    [ -x "$bench" ] && [ -f "$bench" ] || continue
    [ "$(basename "$bench")" = bench_gui ] && continue
    echo "== $(basename "$bench")"
    # A benchmark says MISS or EXCEEDED in its figures; its status stops nothing here.
    "$bench" || true
    echo
done

echo "== bench_gui, offscreen"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_gui "$@"
echo

if [ -n "${DISPLAY:-}" ]; then
    echo "== bench_gui, on $DISPLAY"
    QT_QPA_PLATFORM=xcb build-bench/bench/bench_gui "$@"
elif command -v xvfb-run >/dev/null; then
    # No display of our own: a virtual 800 x 600 one, with a window manager
    # when one is installed, since without one nothing is ever maximized.
    echo "== bench_gui, on a virtual display (Xvfb$(command -v openbox >/dev/null && echo ' and openbox'))"
    xvfb-run -a -s "-screen 0 800x600x24" bash -c '
        if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & manager=$!; sleep 1; fi
        QT_QPA_PLATFORM=xcb build-bench/bench/bench_gui "$@"
        status=$?
        [ -n "${manager:-}" ] && kill "$manager"
        exit $status' bench "$@"
else
    echo "(no display and no Xvfb: only the offscreen figures)"
fi
