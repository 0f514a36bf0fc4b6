#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds a static Qt for 64-bit Windows once, from Debian's own qtbase source,
# into a cache outside the tree, and prints the folder it lives in: that
# alone on its standard output, and how the build goes on its standard error.
#
#   packaging/windows/qt.sh            build it if the cache lacks it
#   packaging/windows/qt.sh --path     only print where it would be
#   packaging/windows/qt.sh --check    exit 0 when a whole build is there
#
# The first build is about 1,100 compile steps: most of an hour on two cores.
# It says how far it has got every twentieth of the way; every step is in
# the log it names.
# The cache counts as whole only once a stamp is written after the install,
# so a build that was stopped half way is never taken for a whole one; the
# next run starts that one over.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

qt_version=6.4.2
# Only what the program and its tests use: Core, Gui, Widgets and Test, with
# the windows platform plugin, DirectWrite, UI Automation and the JPEG reader.
qt_options=(
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    # No OpenGL at all: without these two, qwindowswindow.cpp still reaches
    # for OpenGL's static context through the dynamicgl feature.
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    # Debian's +dfsg source leaves out src/3rdparty/wintab (its licence
    # forbids changes), which the tablet support of the windows plugin needs.
    -DFEATURE_tabletevent=OFF
    # Qt's bundled third-party code, never a library of the build machine.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_zstd=OFF
)
options_hash=$(printf '%s\n' "${qt_options[@]}" | cat - "$here/toolchain-mingw64.cmake" | sha256sum | cut -c1-10)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/zelvani
prefix=$cache_root/qt-$qt_version-x86_64-w64-mingw32-static-$options_hash
stamp=$prefix/.zelvani-complete

case "${1:-}" in
    --path) echo "$prefix"; exit 0 ;;
    --check) [ -f "$stamp" ]; exit ;;
esac
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi
# From here on, everything said goes to the standard error; the folder alone
# to the standard output, at the end.
exec 3>&1 1>&2

source "$here/../../scripts/common.sh"
ensure_packages "${ZELVANI_WINDOWS_PACKAGES[@]}"

scratch=$cache_root/.building-qt-$qt_version-$options_hash
rm -rf "$scratch" "$prefix"
mkdir -p "$scratch"

# Debian's own source of its Qt, with Debian's patches applied. apt needs a
# deb-src entry: the machine's own Debian entry, copied with its type changed.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    echo "Adding a deb-src entry beside the machine's Debian entry" >&2
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee /etc/apt/sources.list.d/zelvani-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/zelvani-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
fi
(cd "$scratch" && apt-get source -qq qt6-base >/dev/null)
source_dir=$(find "$scratch" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)

# Debian's own moc, rcc and uic of the same version serve as host tools.
host_cmake_dir=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/Qt6HostInfo/Qt6HostInfoConfig.cmake$')")")
cmake -S "$source_dir" -B "$scratch/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-mingw64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    "${qt_options[@]}" >"$scratch/configure.log"
# Ninja writes a line a step. Each twentieth of the way is told, with the
# minutes so far; a compiler's error and Ninja's FAILED lines as they come.
progress() {
    local line steps told=-1 start=$SECONDS
    while IFS= read -r line; do
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            steps=$((BASH_REMATCH[1] * 20 / BASH_REMATCH[2]))
            if [ "$steps" -gt "$told" ]; then
                told=$steps
                echo "Qt for Windows: step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}," \
                    "$((steps * 5)) %, $(((SECONDS - start) / 60)) min so far"
            fi
        elif [[ $line == FAILED:* || $line == *error:* ]]; then
            echo "$line"
        fi
    done
}
log=$scratch/build.log
echo "Building Qt $qt_version for Windows: most of an hour on two cores; every step in $log"
if ! cmake --build "$scratch/build" -j"$(nproc)" 2>&1 | tee "$log" | progress; then
    tail -n 40 "$log"
    echo "Qt's build failed; the whole of its output is in $log"
    exit 1
fi
cmake --install "$scratch/build" >/dev/null

touch "$stamp"
rm -rf "$scratch"
echo "$prefix" >&3
