#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A minimal Debian 13 (trixie) root, made once with debootstrap from the
# machine's own Debian mirror and cached outside the tree, in which the
# program is built and tested as on a fresh Debian 13 machine, and in which
# Debian 13's Wine runs the Windows program.
#
#   tools/debian13/chroot.sh                 make it if the cache lacks it (a few minutes, about 4 GB)
#   tools/debian13/chroot.sh --check         exit 0 when a whole one is cached
#   tools/debian13/chroot.sh --path          only print where it is (or would be)
#   tools/debian13/chroot.sh run [--bind DIR]... CMD [ARG]...
#                                            run CMD as root inside it; each DIR of the host
#                                            is seen at the same path inside
#   tools/debian13/chroot.sh test [COMMIT]   run the whole ./test.sh inside it on a clean
#                                            clone of COMMIT (default HEAD), but for the
#                                            Windows part, which the host's run keeps
#
# Needs root. Everything inside runs in a mount and PID namespace of its own:
# proc, sys, dev, dev/pts and a tmpfs on dev/shm are mounted there only, so
# they go away with the last process, whatever way it ends, and several runs
# may share the root at once. Inside, HOME is /root, the locale C.UTF-8, the
# environment otherwise empty (pass more with `run env NAME=VALUE CMD`).
#
# Installed in it: what ./run.sh and ./test.sh install on Debian 13
# (scripts/common.sh), git, and Wine with widl, a private X server, a window
# manager, xdotool and xprop (wine wine64 wine64-tools xvfb openbox xdotool
# x11-utils; 64-bit only).
#
# The cache counts as whole only once a stamp is written after the last
# package is in, so a root made half way is never taken for a whole one; the
# next run starts it over. No service starts inside (policy-rc.d).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$here/../.." && pwd)

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/zelvani
root=$cache_root/debian13-chroot
stamp=$cache_root/debian13-chroot.complete
# debootstrap's part alone, so that a failed package install does not start
# the whole root over.
base_stamp=$cache_root/debian13-chroot.base

wine_packages=(wine wine64 wine64-tools xvfb openbox xdotool x11-utils)

# Runs "$@" inside the root in namespaces of its own; binds lists host folders
# seen at the same path inside.
binds=()
inside() {
    unshare --mount --pid --fork --propagation private -- \
        bash -c "$mount_and_enter" bash "$root" "${binds[@]+"${binds[@]}"}" -- "$@"
}
# shellcheck disable=SC2016
mount_and_enter='set -euo pipefail
root=$1
shift
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
while [ "$1" != -- ]; do
    mkdir -p "$root$1"
    mount --bind "$1" "$root$1"
    shift
done
shift
exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ZELVANI_DEBIAN13_CHROOT=1 "$@"'


need_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "tools/debian13/chroot.sh needs root (debootstrap, mount, chroot)" >&2
        exit 1
    fi
}

make_root() {
    need_root
    source "$tree/scripts/common.sh"
    ensure_packages debootstrap
    # The mirror the machine's own Debian entry names.
    local mirror
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources | grep -v security | head -n1)
    else
        mirror=$(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' /etc/apt/sources.list | grep -v security | head -n1)
    fi
    [ -n "$mirror" ] || { echo "no Debian mirror found in the machine's apt sources" >&2; exit 1; }

    rm -f "$stamp"
    if [ ! -f "$base_stamp" ]; then
        rm -rf "$root"
        mkdir -p "$cache_root"
        echo "Making a Debian 13 root in $root from $mirror"
        debootstrap --variant=minbase trixie "$root" "$mirror" >"$cache_root/debian13-debootstrap.log" 2>&1 ||
            { tail -n 20 "$cache_root/debian13-debootstrap.log" >&2; exit 1; }
        printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
        chmod 755 "$root/usr/sbin/policy-rc.d"
        touch "$base_stamp"
    fi

    # What ./run.sh and ./test.sh install, as the tree's own lists name it
    # for Debian 13, read inside from a copy of those lists.
    local setup=/var/tmp/zelvani-setup
    mkdir -p "$root$setup/scripts" "$root$setup/packaging"
    cp "$tree/scripts/common.sh" "$root$setup/scripts/"
    cp "$tree/packaging/font-packages.txt" "$root$setup/packaging/"
    inside bash -c "set -euo pipefail
        export DEBIAN_FRONTEND=noninteractive
        source $setup/scripts/common.sh
        ensure_packages git ca-certificates \"\${ZELVANI_PACKAGES[@]}\" \"\${ZELVANI_TEST_PACKAGES[@]}\" ${wine_packages[*]}
        ensure_locales \"\${ZELVANI_TEST_LOCALES[@]}\"
        apt-get clean"
    rm -rf "${root:?}$setup"
    touch "$stamp"
}

case "${1:-}" in
    --path)
        echo "$root"
        ;;
    --check)
        [ -f "$stamp" ]
        ;;
    "")
        [ -f "$stamp" ] || make_root
        echo "$root"
        ;;
    run)
        shift
        need_root
        [ -f "$stamp" ] || { echo "No whole Debian 13 root is cached: tools/debian13/chroot.sh makes it" >&2; exit 1; }
        while [ "${1:-}" = --bind ]; do
            binds+=("$(cd "$2" && pwd)")
            shift 2
        done
        inside "$@"
        ;;
    test)
        need_root
        [ -f "$stamp" ] || { echo "No whole Debian 13 root is cached: tools/debian13/chroot.sh makes it" >&2; exit 1; }
        commit=$(git -C "$tree" rev-parse --verify "${2:-HEAD}^{commit}")
        # The clone, and with it every build folder of the run, lives under
        # the root's /var/tmp and goes when the run ends.
        scratch=$(mktemp -d "$root/var/tmp/zelvani-run.XXXXXX")
        trap 'rm -rf "$scratch"' EXIT
        git clone -q --no-checkout "$tree" "$scratch/zelvani"
        git -C "$scratch/zelvani" checkout -q --detach "$commit"
        echo "Debian 13: ./test.sh on $(git -C "$tree" log -1 --format='%h %s' "$commit")"
        inside bash -c "cd '${scratch#"$root"}/zelvani' && ./test.sh"
        ;;
    *)
        sed -n '/^#   /p' "$0" >&2
        exit 2
        ;;
esac
