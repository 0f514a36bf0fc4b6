#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that the licence is told the same way everywhere: the AppStream
# metadata's project_license, the LICENSE text, the Debian copyright file and
# the SPDX line that every tracked source file starts with.
#
# Usage: check-licence.sh SOURCE_DIR
# Exits 77 (skipped) outside a git checkout, where the tracked files are unknown.
set -euo pipefail

source_dir=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

metainfo=$source_dir/packaging/org.zelvani.Zelvani.metainfo.xml
licence=$(sed -n 's|^ *<project_license>\(.*\)</project_license> *$|\1|p' "$metainfo")
echo "AppStream project_license: $licence"

# The one licence whose Debian name and full text this check knows. Another
# one means LICENSE, the copyright file and this table change with it.
case $licence in
GPL-2.0-or-later)
    debian_name=GPL-2+
    licence_title='Version 2, June 1991'
    grant='either version 2 of the License, or (at your option) any later version'
    ;;
*)
    echo "FAIL: no cross-check known for the licence \"$licence\"" >&2
    exit 1
    ;;
esac

grep -q "^ *$licence_title\$" "$source_dir/LICENSE" || fail "LICENSE is not the text of $licence"
# Debian ships the text itself; where it does, LICENSE must be that very text,
# but for the lines the FSF has since changed: its postal address gave way to
# its web address (Debian 13's copy), and the example's signatory his name.
common=/usr/share/common-licenses/${debian_name%+}
revised='Franklin Street|<https://fsf\.org/>|with this program; if not|Ty Coon|Moe Ghoul'
if [ -f "$common" ]; then
    cmp -s <(grep -Ev "$revised" "$common") <(grep -Ev "$revised" "$source_dir/LICENSE") ||
        fail "LICENSE differs from $common"
fi

# Every Files paragraph of the copyright file, the program's and the
# pictures', is under the licence, and its grant says "or later"; but for
# the faces carried in resources/fonts, which are under their own licence
# (resources/fonts/COPYRIGHT) and must say which.
copyright=$source_dir/packaging/debian/copyright
mapfile -t paragraphs < <(awk '/^Files:/ { files = 1; first = $2 == "" ? "-" : $2 } files && /^License:/ { print first, $2; files = 0 }' "$copyright")
[ ${#paragraphs[@]} -gt 0 ] || fail "the copyright file has no Files paragraph"
for paragraph in "${paragraphs[@]}"; do
    read -r files name <<<"$paragraph"
    if [ "$files" = "resources/fonts/*" ]; then
        carried=$(sed -n 's/^License: *//p' "$source_dir/resources/fonts/COPYRIGHT")
        [ "$name" = "$carried" ] || fail "the copyright file names $name for resources/fonts, whose licence is $carried"
        grep -q "^License: $name\$" "$copyright" || fail "the copyright file does not spell out $name"
    else
        [ "$name" = "$debian_name" ] || fail "the copyright file names $name where $debian_name is meant"
    fi
done
grep -q "^License: $debian_name\$" "$copyright" || fail "the copyright file does not spell out $debian_name"
tr -s ' \n' ' ' <"$copyright" | grep -qF "$grant" || fail "the copyright file's grant is not \"$grant\""

# The files that carry an SPDX line: C++ sources and headers, the Windows
# resource script, CMake files, shell and Python scripts and the manual page.
# Pictures, JSON, the fuzz corpus, desktop and AppStream files do not.
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    echo "not a git checkout: the SPDX lines are not checked"
    exit 77
fi
mapfile -t sources < <(git -C "$source_dir" ls-files -- \
    '*.cpp' '*.h' '*.rc' 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh' '*.py' '*.1' '.ci/run')
for file in "${sources[@]}"; do
    case $file in
    *.cpp | *.h | *.rc) comment='//' ;;
    *.1) comment='.\"' ;;
    *) comment='#' ;;
    esac
    expected="$comment SPDX-License-Identifier: $licence"
    # The first line, or the second after a shebang.
    line=$(awk 'NR == 1 && /^#!/ { next } { print; exit }' "$source_dir/$file")
    [ "$line" = "$expected" ] || fail "$file does not start with \"$expected\""
done
echo "${#sources[@]} source files checked for their SPDX line"

[ "$failures" -eq 0 ] || exit 1
echo "the licence is $licence everywhere"
