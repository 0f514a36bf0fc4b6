# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the scripts that drive the program on an X display as a pupil
# does, with xdotool (tools/screenshots.sh, packaging/windows/walk.sh and
# installer-test.sh): one way to wait for a window, press keys, take a
# screenshot, start the program and see it end.
#
# What a script may set before it calls these:
#   drive_name       the word its messages start with ("walk")
#   drive_tenths     how many tenths of a second a window or an end is
#                    waited for; the first start of a Wine prefix takes long
#   drive_key_delay  milliseconds between keys, and drive_key_settle seconds
#                    after them, for the windows to follow
#   drive_rest       where the pointer rests for a screenshot, "X Y", clear
#                    of every control so that none shows a hover
#   drive_shots      the folder screenshots land in
: "${drive_name:=$(basename "$0" .sh)}"
: "${drive_tenths:=100}"
: "${drive_key_delay:=80}" "${drive_key_settle:=0.5}"
: "${drive_rest:=0 0}"

fail() {
    echo "$drive_name: $*" >&2
    exit 1
}

# Waits for a visible window whose title matches the regular expression, and
# gives its id.
window() {
    local id
    for _ in $(seq "$drive_tenths"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && {
            echo "$id"
            return
        }
        sleep 0.1
    done
    fail "no window '$1'"
}

# Presses keys in the active window, as xdotool names them.
keys() {
    xdotool key --delay "$drive_key_delay" "$@"
    sleep "$drive_key_settle"
}

# The whole screen into $drive_shots/NAME.png, the pointer at rest.
shot() {
    # shellcheck disable=SC2086 # "X Y", two words
    xdotool mousemove $drive_rest
    sleep "${drive_shot_settle:-1}"
    import -window root "$drive_shots/$1.png"
}

# Starts the program (the command given) in the background and waits for its
# menu; app is its process, menu the menu's window.
start() {
    "$@" >/dev/null 2>&1 &
    app=$!
    menu=$(window '^Zelvani$')
}

# Waits for the program started last to end by itself.
ended() {
    for _ in $(seq "$drive_tenths"); do
        kill -0 "$app" 2>/dev/null || {
            wait "$app" || true
            return
        }
        sleep 0.1
    done
    fail "the program did not end"
}

# Presses the menu's button that is N Tab presses after its first focus.
press() {
    xdotool windowactivate --sync "$menu"
    [ "$1" -gt 0 ] && keys $(printf 'Tab %.0s' $(seq "$1"))
    keys space
}
