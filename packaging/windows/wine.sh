# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the Windows tests: a Wine of this run's own, as a PC that has
# nothing but Windows on it.
#
# wine_session_begin makes a private Wine prefix in a temporary folder, which
# goes when the shell exits, and cuts off Wine's view of Debian's fonts with a
# fontconfig that names no font folder: then every letter the program shows
# must come from a face it carries, as on a Windows PC, where Debian's faces
# are not. Mono and Gecko are never asked for.
#
# The scripts that run inside such a session (wine-test.sh, walk.sh,
# installer-test.sh) begin with wine_session_required: run on their own,
# ctest --preset windows among them, they would use whatever prefix Wine
# finds, the user's own ~/.wine by default, and write and delete keys there.

wine_session_begin() {
    WINE_SESSION=$(mktemp -d)
    export ZELVANI_WINE_SESSION=$WINE_SESSION
    export WINEPREFIX=$WINE_SESSION/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    cat >"$WINE_SESSION/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig></fontconfig>
CONF
    export FONTCONFIG_FILE=$WINE_SESSION/fonts.conf
    trap wine_session_end EXIT
    # Debian's Wine has no 32-bit half here and says so on every start.
    wine wineboot -i >/dev/null 2>&1
    wineserver -w
}

wine_session_end() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINE_SESSION"
}

# Ends the calling script, saying why, unless it runs in the Wine prefix of a
# session that wine_session_begin made.
wine_session_required() {
    if [ -z "${ZELVANI_WINE_SESSION:-}" ] || [ "${WINEPREFIX:-}" != "$ZELVANI_WINE_SESSION/prefix" ] ||
        [ ! -d "$WINEPREFIX" ]; then
        echo "$(basename "$0"): refusing to run outside the Windows tests' own Wine prefix" \
            "(WINEPREFIX is '${WINEPREFIX:-}'), so as not to touch the user's: run packaging/windows/test.sh," \
            "which makes one for the run and removes it after" >&2
        exit 2
    fi
}
