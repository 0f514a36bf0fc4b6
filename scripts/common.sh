# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by run.sh, test.sh and bench.sh: install what is missing, then configure and build.
# Everything comes from Debian's packages; nothing is downloaded at build time.

# The Arabic faces the layouts are mapped onto, from the one list the Debian
# package's dependencies are read from too.
mapfile -t ZELVANI_FONT_PACKAGES < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' \
    "$(dirname "${BASH_SOURCE[0]}")/../packaging/font-packages.txt")

# Compiler, build tools, Qt with its Arabic translations, and the faces.
ZELVANI_PACKAGES=(
    g++ make cmake
    qt6-base-dev qt6-translations-l10n
    "${ZELVANI_FONT_PACKAGES[@]}"
    # Cuts the Arabic-Indic digits' face out of Noto Sans Arabic at build time.
    python3-fonttools
)

# What the packaging tests run: the freedesktop validators, the shared-library
# scan behind the Debian package's dependencies, file(1) for icon sizes, and
# Debian's package checker (which reads the manual page with man-db and groff).
ZELVANI_TEST_PACKAGES=(
    desktop-file-utils appstream dpkg-dev file lintian
    # The screen-reader walk: a private X server and D-Bus session, the
    # accessibility bus, the AT-SPI client library for Python, and xprop to
    # see the window manager up before the Orca walk starts the program.
    xvfb dbus-daemon at-spi2-core python3-pyatspi x11-utils
    # espeak-ng, the Arabic voice Orca speaks with on Debian: a test hears how
    # it reads the drawings' letters (its -x phonemes, no sound).
    espeak-ng
    # The screen reader's own test: Orca, a window manager to give windows the
    # focus as a desktop does, and xdotool to type.
    orca openbox xdotool
    # gsettings, with which the Orca walk sets Orca's own settings.
    libglib2.0-bin
    # The fuzz targets of the number rules and the sanitizer build: clang with
    # libFuzzer and its sanitizers; clang-format for the formatting check.
    clang libclang-rt-dev clang-format
    # locale-gen, for the locales the typing tests run under (ZELVANI_TEST_LOCALES).
    locales
)

# The Windows build: the mingw-w64 cross compilers (posix threads, which Qt
# needs), Ninja for Qt's own build, dpkg-dev for apt-get source, NSIS for the
# installer, zip for the portable copy, and Wine with a private X server and
# a window manager to test it; Wine's IDL compiler and interface definitions
# (wine64-tools, with libwine-dev) for the tests' UI Automation client.
ZELVANI_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    cmake ninja-build dpkg-dev qt6-base-dev nsis zip wixl msitools
    wine wine64 wine64-tools xvfb xauth openbox xdotool xclip x11-utils imagemagick
)

# Decimals are typed under a comma locale and an Arabic one, whose separator
# is U+066B.
ZELVANI_TEST_LOCALES=(de_DE.UTF-8 ar_EG.UTF-8)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates the glibc locales that are missing, once; the machine's own
# configuration otherwise stays as it is.
ensure_locales() {
    local missing=()
    for locale in "$@"; do
        # locale -a writes "de_DE.utf8" for de_DE.UTF-8.
        locale -a 2>/dev/null | grep -qixF "${locale%.UTF-8}.utf8" || missing+=("$locale")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Generating missing locales: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    for locale in "${missing[@]}"; do
        if ! grep -qxF "$locale UTF-8" /etc/locale.gen; then
            echo "$locale UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${sudo[@]}" locale-gen >/dev/null
}

# Configures one of the presets in CMakePresets.json, afresh each time, which
# costs a second or two and rebuilds nothing. A folder configured before with
# another compiler is otherwise started over by CMake itself, which keeps the
# new compiler and drops the preset's other settings: a sanitizer build would
# quietly lose its sanitizers.
configure_preset() {
    cmake --preset "$1" --fresh >/dev/null
}

build_program() {
    configure_preset "$1"
    cmake --build --preset "$1" -j"$(nproc)"
}
