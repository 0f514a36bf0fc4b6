# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the Windows tests: a Wine of this run's own, as a PC that has
# nothing but Windows on it.
#
# wine_session_begin makes a private Wine prefix in a temporary folder, which
# goes when the shell exits, and cuts off Wine's view of Debian's fonts with a
# fontconfig that names no font folder: then every letter the program shows
# must come from a face it carries, as on a Windows PC, where Debian's faces
# are not. Mono and Gecko are never asked for.

wine_session_begin() {
    WINE_SESSION=$(mktemp -d)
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
