#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Windows program from Debian: zelvani.exe, one static file that
# needs only Windows' own DLLs, its installer, its Windows Installer package
# and a portable zip, all in build-windows/. The first run also builds Qt for
# Windows (packaging/windows/qt.sh), which takes most of an hour on two cores;
# later runs reuse it.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
# The Debian program's packages too: the faces compiled into the exe, and
# python3-fonttools, which cuts the digits' face.
ensure_packages "${ZELVANI_PACKAGES[@]}" "${ZELVANI_WINDOWS_PACKAGES[@]}"

# Qt for Windows, built where the cache lacks it, saying how far it has got;
# only the folder it lives in is read from it.
ZELVANI_WINDOWS_QT=$(packaging/windows/qt.sh)
export ZELVANI_WINDOWS_QT

cmake --preset windows --fresh >/dev/null
cmake --build --preset windows --target zelvani

out=build-windows
# The one version, project()'s in CMakeLists.txt, as CMake read it; the exe's
# resources have it from the same place.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
# Qt's project set-up puts a Windows build's programs in the build folder's top.
exe=$out/zelvani.exe

# What travels with the exe: the program's licence, and the licence of every
# part built into it (Qt and its bundled libraries, the C and C++ runtimes,
# each face), from the Debian packages they were taken from.
stage=$out/package
rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$exe" "$stage/"
cp LICENSE "$stage/LICENSE.txt"
sed "s/@VERSION@/$version/g" packaging/windows/README.txt >"$stage/README.txt"
for package in libqt6core6 mingw-w64-common gcc-mingw-w64-base "${ZELVANI_FONT_PACKAGES[@]}"; do
    cp "/usr/share/doc/$package/copyright" "$stage/licences/$package.txt"
done
cp resources/fonts/COPYRIGHT "$stage/licences/kacst-fonts.txt"
for licence in GPL-2 GPL-3 LGPL-3; do
    cp "/usr/share/common-licenses/$licence" "$stage/licences/$licence.txt"
done
# Windows' own editors want CRLF line ends.
find "$stage" -name '*.txt' -exec sed -i 's/\r\?$/\r/' {} +

makensis -V2 -DVERSION="$version" -DSTAGE="$(realpath "$stage")" \
    -DOUTFILE="$(realpath "$out")/zelvani-$version-setup.exe" \
    -DICON="$(realpath resources/icon.ico)" packaging/windows/installer.nsi

# For a lab's IT: Group Policy, Intune or msiexec in a script.
packaging/windows/msi.sh "$stage" "$version" "$out/zelvani-$version.msi"

zip_name=zelvani-$version-portable.zip
rm -f "$out/$zip_name"
(cd "$stage" && zip -q -r -X "../$zip_name" .)

echo "Built:"
for file in "$exe" "$out/zelvani-$version-setup.exe" "$out/zelvani-$version.msi" "$out/$zip_name"; do
    awk -v f="$file" -v s="$(stat -c %s "$file")" 'BEGIN { printf "  %-42s %5.1f MB\n", f, s / 1e6 }'
done
