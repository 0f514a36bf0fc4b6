#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows Installer package under Wine, as a lab's IT deploys it: what
# msiinfo reads in it, a silent install with its files, shortcut and entry in
# "Apps and features", the installed program starting, an upgrade to a later
# version, an earlier or equal version refused, and a silent uninstall that
# leaves nothing behind. Runs on the X display in DISPLAY, managed by a window
# manager, in the Wine prefix of packaging/windows/test.sh, which sets them
# up.
#
#   packaging/windows/msi-test.sh ZELVANI.MSI STAGE
#
# STAGE is the folder the package was built from: the later version is built
# from it here.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
source "$here/wine.sh"
wine_session_required
msi=$(realpath "$1")
stage=$(realpath "$2")
drive_name=msi
# The first start of a Wine prefix can take many seconds.
drive_tenths=600
source "$here/../../scripts/xdotool.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- The package, as msiinfo reads it. ---
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v p="$2" '$1 == p { print $2 }'; }
version=$(property "$msi" ProductVersion)
upgrade_code=$(sed -n 's/^<?define UpgradeCode = "\(.*\)"?>$/\1/p' "$here/zelvani.wxs")
echo "msi: $(basename "$msi"), as msiinfo reads it:"
summary=$(msiinfo suminfo "$msi")
sed 's/^/  /' <<<"$summary"
for name in ProductName ProductVersion Manufacturer UpgradeCode ProductCode ALLUSERS ARPPRODUCTICON; do
    printf '  %-15s %s\n' "$name" "$(property "$msi" "$name")"
done
[ "$(property "$msi" ProductName)" = Zelvani ] || fail "the package is not named Zelvani"
[ "$(basename "$msi")" = "zelvani-$version.msi" ] || fail "$(basename "$msi") holds version $version"
[ "$(property "$msi" Manufacturer)" = "Zelvani team" ] || fail "the package's manufacturer is not the Zelvani team"
[ "$(property "$msi" UpgradeCode)" = "{$upgrade_code}" ] || fail "the UpgradeCode is not zelvani.wxs's"
[ "$(property "$msi" ALLUSERS)" = 1 ] || fail "the package does not install for every user"
grep -qx 'Template: x64;1033' <<<"$summary" || fail "the package is not a 64-bit one"
grep -qF 'The same or a later version of Zelvani is already installed' <<<"$(msiinfo export "$msi" LaunchCondition)" ||
    fail "the package does not say why it refuses to go over a later version"
# The version, set once in CMake's project(), is the exe's too.
resources=$(x86_64-w64-mingw32-windres -i "$stage/zelvani.exe" -O rc)
grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "zelvani.exe's ProductVersion resource is not $version"
# What msitools checks: every table reads back (msidump writes them all out),
# and the package holds every staged file, byte for byte, where it installs
# them, and nothing more.
mkdir "$work/tables"
msidump -d "$work/tables" "$msi" >/dev/null || fail "msidump could not read every table"
(cd "$work" && msiextract "$msi" >/dev/null) || fail "msiextract could not unpack the files"
diff -r "$stage" "$work/Zelvani" || fail "the package's files are not the staged ones"
echo "msi: every table reads back, and the files are the staged ones"

# --- A silent install. ---
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Zelvani"
# With ALLUSERS=1 Windows puts ProgramMenuFolder in every user's Start menu;
# Wine 8 always puts it in the installing user's, as its msi says ("FIXME: set
# to AllUsers profile path if ALLUSERS is set"). The package asks for the
# Start menu of all users; where Wine then puts it is taken as it is.
shortcuts() { find "$drive_c/ProgramData/Microsoft/Windows/Start Menu" "$drive_c/users" -name Zelvani.lnk 2>/dev/null; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The registry's answers, in Unix lines.
reg() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
entries() { reg "$uninstall_key" | sed -n 's/^HKEY.*\\Uninstall\\\({.*}\)$/\1/p'; }
value() { reg "$uninstall_key\\$1" /v "$2" | awk -v v="$2" '$1 == v { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'; }
msiexec() {
    local rc=0
    wine msiexec "$1" "$(winepath -w "$2" 2>/dev/null)" "${@:3}" >/dev/null 2>&1 || rc=$?
    echo "$rc"
}
# msiexec's 1603, "a fatal error during installation", as a Unix exit status.
refused=$((1603 % 256))

[ -z "$(entries)" ] || fail "Zelvani is installed before the test: $(entries)"
rc=$(msiexec /i "$msi" /qn)
[ "$rc" = 0 ] || fail "msiexec /i /qn ended with $rc"
diff -r "$stage" "$folder" || fail "the installed files are not the staged ones"
shortcut=$(shortcuts)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(wc -l <<<"$shortcut")" = 1 ] || fail "more than one shortcut: $shortcut"
grep -qxF 'C:\Program Files\Zelvani\zelvani.exe' <<<"$(strings -a "$shortcut")" || fail "the shortcut does not start the installed exe"
product_code=$(property "$msi" ProductCode)
[ "$(entries)" = "$product_code" ] || fail "the installed programs are '$(entries)', not $product_code"
[ "$(value "$product_code" DisplayName)" = Zelvani ] || fail "the entry in Apps and features is not named Zelvani"
[ "$(value "$product_code" DisplayVersion)" = "$version" ] || fail "the entry's version is not $version"
[ "$(value "$product_code" Publisher)" = "Zelvani team" ] || fail "the entry's publisher is not the Zelvani team"
[ "$(value "$product_code" InstallLocation)" = 'C:\Program Files\Zelvani\' ] || fail "the entry does not say where Zelvani is"
# Apps and features takes an MSI product's icon from Windows Installer's own
# record of it, which Wine keeps too.
icon=$(reg 'HKLM\Software\Classes\Installer\Products' /s | sed -n 's/^ *ProductIcon *REG_SZ *//p')
[ -n "$icon" ] && [ -f "$(winepath -u "$icon" 2>/dev/null)" ] || fail "the entry has no icon"
echo "msi: installed silently with its files, shortcut, icon and entry in Apps and features"

# --- The installed program starts. ---
start wine 'C:\Program Files\Zelvani\zelvani.exe'
xdotool windowactivate --sync "$menu" key alt+F4
ended
echo "msi: the installed program started and ended"

# --- An upgrade: the same staged files as a later version. ---
IFS=. read -r major minor build _ <<<"$version"
later_version=$major.$minor.$((build + 1)).0
later="$work/zelvani-$later_version.msi"
"$here/msi.sh" "$stage" "$later_version" "$later"
later_code=$(property "$later" ProductCode)
[ "$later_code" != "$product_code" ] || fail "version $later_version has the ProductCode of $version"
rc=$(msiexec /i "$later" /qn)
[ "$rc" = 0 ] || fail "the upgrade to $later_version ended with $rc"
[ "$(entries)" = "$later_code" ] || fail "after the upgrade the installed programs are '$(entries)'"
[ "$(value "$later_code" DisplayVersion)" = "$later_version" ] || fail "after the upgrade the version is not $later_version"
diff -r "$stage" "$folder" || fail "after the upgrade the installed files are not the staged ones"
echo "msi: $later_version replaced $version, leaving one entry"

# --- The same version, built again under another fourth field, and the
# earlier version, over the later: both refused, the later one left as it
# was. Windows Installer compares three fields, so the first is the same
# version to it.
same_version=$major.$minor.$((build + 1)).1
"$here/msi.sh" "$stage" "$same_version" "$work/same.msi"
for package in "$work/same.msi" "$msi"; do
    rc=$(msiexec /i "$package" /qn)
    [ "$rc" = "$refused" ] || fail "$(property "$package" ProductVersion) over $later_version ended with $rc, not refused"
    [ "$(entries)" = "$later_code" ] && [ -f "$folder/zelvani.exe" ] ||
        fail "$(property "$package" ProductVersion) over $later_version changed what is installed"
done
# A teacher who double-clicks the earlier package is told, in a window (the
# launch condition's message checked above).
(
    rc=0
    wine msiexec /i "$(winepath -w "$msi" 2>/dev/null)" >/dev/null 2>&1 || rc=$?
    echo "$rc" >"$work/double-click"
) &
# Wine's msi titles the message box so.
told=$(window '^Install Failed$')
xdotool windowactivate --sync "$told" key Return
wait
[ "$(cat "$work/double-click")" = "$refused" ] || fail "the earlier package, double-clicked, was not refused"
echo "msi: the same version and an earlier one are refused over $later_version, and a double-click says so"

# --- A silent uninstall. ---
rc=$(msiexec /x "$later" /qn)
[ "$rc" = 0 ] || fail "msiexec /x /qn ended with $rc"
[ -e "$folder" ] && fail "the uninstall left $(find "$folder" | head -n 5)"
[ -z "$(shortcuts)" ] || fail "the uninstall left the shortcut"
[ -z "$(entries)" ] || fail "the uninstall left the entry in Apps and features: $(entries)"
[ -z "$(reg 'HKLM\Software\Classes\Installer\Products' /s)" ] || fail "the uninstall left Windows Installer's record"
[ -e "$drive_c/windows/Installer/$later_code" ] && fail "the uninstall left the icon"
echo "msi: uninstalled silently, leaving nothing behind"
