#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${ZELVANI_PACKAGES[@]}" "${ZELVANI_TEST_PACKAGES[@]}"
ensure_locales "${ZELVANI_TEST_LOCALES[@]}"
# The tree follows .clang-format; a difference fails the run before anything is built.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
# No include in the window model runs back up: each unit includes only units below it.
tools/includegraph.sh src/ui >/dev/null
# A layer sees the ones below it only through its include root
# (cmake/ZelvaniLayers.cmake); a path that climbs out of its own folder would
# reach any layer, above it too.
if git grep -n '#include ["<]\.\./' -- src; then
    echo "an include above climbs out of its folder; include from the layer's root instead" >&2
    exit 1
fi
build_program default

# The tests that need no display first, side by side; then the desktop walks
# one at a time, once each. The Orca walk sends no key before Orca has said
# what the one before must make it say, so that a key's slow round trip
# through the accessibility bus under load (Qt: "keyEventError NoReply")
# delays the walk but cannot put its keys and Orca's words out of step.
run_tests() {
    ctest --preset "$1" -j"$(nproc)" -LE desktop
    ctest --preset "$1" -L desktop
}
export QT_QPA_PLATFORM=offscreen
# Qt complains on every start without a private runtime folder; give it one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
run_tests default

# The same tests again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, in a Debug build of their own made with clang, so the program
# is also known to build warning-free with a second compiler. Only the test
# programs and the program the desktop walks start are built (the target
# zelvani_tests); the packaging test checks files, not memory, and is left out.
configure_preset asan
cmake --build --preset asan -j"$(nproc)" --target zelvani_tests
run_tests asan

# The fuzz targets of the number rules, twenty seconds each over the seed corpus.
fuzz/run.sh 20

# The Windows program under Wine (packaging/windows/test.sh), where Qt for
# Windows is built on this machine (packaging/windows/build.sh, most of an
# hour the first time), which this script never builds.
if [ -n "${ZELVANI_DEBIAN13_CHROOT:-}" ]; then
    echo "Windows tests not run in the Debian 13 chroot: the run outside it makes them."
elif packaging/windows/qt.sh --check; then
    packaging/windows/test.sh
else
    echo "Windows tests not run: Qt for Windows is not built here; packaging/windows/build.sh builds it (most of an hour), and then this script runs them."
fi

# All of the above again on Debian 13 (Qt 6.8, GCC 14, clang 19, Orca 48), in
# a chroot on a clean clone of the commit checked out here, where that chroot
# is cached (tools/debian13/chroot.sh makes it, a few minutes; this script
# never does).
if [ -z "${ZELVANI_DEBIAN13_CHROOT:-}" ]; then
    if tools/debian13/chroot.sh --check; then
        tools/debian13/chroot.sh test HEAD
    else
        echo "Debian 13 run not made: no Debian 13 chroot is cached here; tools/debian13/chroot.sh makes it (a few minutes), and then this script runs it."
    fi
fi
