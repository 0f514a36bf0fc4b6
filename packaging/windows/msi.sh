#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Windows Installer package (packaging/windows/zelvani.wxs) of the
# staged files with Debian's wixl: every file of STAGE under Program
# Files\Zelvani, and the exe's shortcut in the Start menu.
#
#   packaging/windows/msi.sh STAGE VERSION OUT.msi
#
# build.sh calls it with the project's version; the package test calls it
# again with a later one, to see an upgrade.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
stage=$(realpath "$1")
version=$2
out=$(realpath -m "$3")

# Windows Installer's versions: major.minor.build, at most 255.255.65535,
# and a fourth field that it keeps but never compares.
if ! [[ $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)(\.[0-9]+)?$ ]] ||
    ((BASH_REMATCH[1] > 255 || BASH_REMATCH[2] > 255 || BASH_REMATCH[3] > 65535)); then
    echo "msi.sh: \"$version\" is no Windows Installer version" >&2
    exit 1
fi

# Each version its own ProductCode, the same for every build of it: a name-
# based UUID of the version in the UpgradeCode's namespace.
upgrade_code=$(sed -n 's/^<?define UpgradeCode = "\(.*\)"?>$/\1/p' "$here/zelvani.wxs")
product_code=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
    "$upgrade_code" "$version")

# wixl looks a file's source up relative to the folder it runs in, and takes
# no absolute path: the stage and the icon are linked into a folder of its
# own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$stage" "$work/stage"
ln -s "$(realpath "$here/../../resources/icon.ico")" "$work/icon.ico"
cd "$work"
find stage/ -type f ! -path stage/zelvani.exe | LC_ALL=C sort |
    wixl-heat -p stage/ --directory-ref INSTALLDIR --component-group StagedFiles --var var.Stage --win64 >files.wxs
wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -D Stage=stage -D Icon=icon.ico -D Win64=yes \
    -o "$out" "$here/zelvani.wxs" files.wxs
