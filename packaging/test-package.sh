#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the program the two ways a user would get it, a plain install and
# the Debian package, checks the desktop files with the freedesktop
# validators and the package with Debian's lintian, and starts the packaged
# executable to see the menu painted.
#
# Usage: test-package.sh SOURCE_DIR BUILD_DIR VERSION APP_ID
set -euo pipefail

source_dir=$1
build_dir=$2
version=$3
app_id=$4

work=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files every install must hold, relative to the prefix.
expected=(
    bin/zelvani
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/doc/zelvani/copyright
    share/doc/zelvani/changelog.gz
    share/man/man1/zelvani.1.gz
)
icon_sizes=(32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

echo "== cmake --install"
DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >/dev/null
root=$work/root/usr
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "cmake --install did not put $file in place"
done
for size in "${icon_sizes[@]}"; do
    file -b "$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
        grep -q "^PNG image data, $size x $size," || fail "the ${size}x${size} icon is not a $size x $size PNG"
done
grep -qx "Icon=$app_id" "$root/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the installed icon $app_id"

echo "== desktop-file-validate"
desktop-file-validate "$root/share/applications/$app_id.desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml"
# The tree check also finds the desktop entry the metainfo launches.
echo "== appstreamcli validate-tree --no-net"
appstreamcli validate-tree --no-net "$work/root"

# The version is written by hand in the metadata and the changelog, which must
# follow the project's; the Windows resources take it from project() through
# the version.h the build writes.
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no release $version"
grep -q "ZELVANI_VERSION_STRING" "$source_dir/packaging/zelvani.rc" ||
    fail "zelvani.rc does not take its version from project()"
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the Debian changelog's latest entry is $changelog_version, not $version"

echo "== cpack -G DEB"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "built $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Fonts and Qt's translations are named by hand, Qt must come from the
# shared-library scan, which on Debian 13 names some of Qt's libraries with
# the t64 of the 64-bit time transition.
for package in fonts-arabeyes fonts-kacst-one fonts-noto-core fonts-dejavu-core fonts-hosny-amiri \
               fonts-sil-lateef fonts-liberation2 qt6-translations-l10n \
               libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -Eq "(^|, )$package(t64)?( |,|\$)" <<<"$depends" || fail "the package does not depend on $package"
done
# apt installs it only where this release has every package it names: each
# dependency, or one of its alternatives, is known to apt here (Debian 13 has
# no fonts-kacst, for one). Qt's t64 libraries provide the names without t64.
mapfile -t dependencies < <(tr ',' '\n' <<<"$depends" | sed 's/([^)]*)//g; s/[[:space:]]//g')
for dependency in "${dependencies[@]}"; do
    known=
    IFS='|' read -ra alternatives <<<"$dependency"
    for alternative in "${alternatives[@]}"; do
        # A real package, or a name another one provides.
        if apt-cache show "$alternative" >/dev/null 2>&1 ||
            apt-cache showpkg "$alternative" 2>/dev/null | sed '1,/^Reverse Provides:/d' | grep -q .; then
            known=yes
        fi
    done
    [ -n "$known" ] || fail "the package depends on $dependency, which this release does not have"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in "${expected[@]}"; do
    grep -qx "./usr/$file" <<<"$contents" || fail "the package does not hold /usr/$file"
done

# Debian's own checker, as a packager runs it, with no configuration of the
# caller's to change what it reports. Any error or warning fails; a tag that
# does not apply would be overridden in the package, in
# /usr/share/lintian/overrides/zelvani, with the reason on the line above.
echo "== lintian"
lintian=(lintian --no-cfg --no-user-dirs --fail-on error,warning --show-overrides "$deb")
# Lintian unpacks what it checks and warns against doing that as root, so
# root hands it to nobody, with a folder of its own for the unpacking.
if [ "$(id -u)" -eq 0 ]; then
    chmod a+rx "$work" "$work/package"
    mkdir "$work/lintian"
    chown nobody "$work/lintian"
    as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/nonexistent TMPDIR="$work/lintian")
    if "${as_nobody[@]}" test -r "$deb"; then
        lintian=("${as_nobody[@]}" "${lintian[@]}")
    fi
fi
(cd / && "${lintian[@]}") || fail "lintian found errors or warnings in the package"

echo "== the packaged executable, offscreen"
dpkg-deb -x "$deb" "$work/extracted"
runtime=$work/runtime
mkdir -m 700 "$runtime"
log=$work/zelvani.log
# Qt's own painting log names each top-level window it draws; the program
# itself prints nothing.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime QT_LOGGING_RULES='qt.widgets.painting=true' \
    "$work/extracted/usr/bin/zelvani" >"$log" 2>&1 &
app_pid=$!
painted=
for _ in $(seq 100); do
    if grep -q 'Drawing .* of ui::Form(0x[0-9a-f]*, name="Form1")' "$log"; then
        painted=yes
        break
    fi
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$painted" ]; then
    grep -v '^qt\.widgets\.painting' "$log" >&2 || true
    fail "the packaged executable did not paint the main menu"
fi
# Still running a moment after its first paint: it did not crash on start.
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the packaged executable ended after showing the menu"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "the main menu was painted"
