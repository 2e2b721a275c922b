#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/debian-build.sh [--chroot CLEAN_CHROOT] [--folder NAME] OUTPUT
#
# Builds the Debian source package and the binary package from a fresh clone of the
# committed HEAD, as a Debian build would: the upstream tarball
# zelviro-tcg_VERSION.orig.tar.xz made of the tree without debian/ (git archive, so the
# same commit always gives the same bytes), then dpkg-buildpackage -S and -b. The
# results (.dsc, .debian.tar.xz, .orig.tar.xz, .deb, .buildinfo, .changes) go to OUTPUT.
#
# With --chroot, the build runs in a copy of CLEAN_CHROOT, a bare Debian 12 made once with
#   mmdebstrap --variant=buildd bookworm CLEAN_CHROOT http://deb.debian.org/debian
# (kept outside the repository), into which only the Build-Depends are installed, and as
# an unprivileged user; the copy is removed afterwards, so every build starts clean. That
# needs root and Debian's mirror. Without --chroot it builds here with what is installed.
# DEB_BUILD_OPTIONS is passed on (parallel=6, say).
# --folder NAME builds under /build/NAME/ instead of /build/zelviro-tcg/, so that two
# builds in different folders can be compared.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
chroot_source=""
folder=zelviro-tcg
while [[ $# -gt 1 ]]; do
  case $1 in
    --chroot) chroot_source=$(readlink -f "$2"); shift 2 ;;
    --folder) folder=$2; shift 2 ;;
    *) echo "debian-build.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
done
[[ $# -eq 1 ]] || { echo "usage: debian-build.sh [--chroot CLEAN_CHROOT] [--folder NAME] OUTPUT" >&2; exit 2; }
mkdir -p "$1"
output=$(readlink -f "$1")

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -SVersion)
upstream=${version%-*}
source=$(dpkg-parsechangelog -l "$top/debian/changelog" -SSource)

scratch=$(mktemp -d)
root=""
cleanup() {
  rm -rf "$scratch"
  [[ -z "$root" ]] || rm -rf --one-file-system "$root"
}
trap cleanup EXIT

# A fresh clone: only what is committed, nothing of the work tree's build folders.
base="$scratch/build/$folder"
mkdir -p "$base"
git clone --quiet --no-local "$top" "$base/$source-$upstream"
git -C "$base/$source-$upstream" archive --format=tar --prefix="$source-$upstream/" HEAD ':(exclude)debian' \
  | xz -6 -T1 -c > "$base/${source}_$upstream.orig.tar.xz"
rm -rf "$base/$source-$upstream/.git"

# DEB_BUILD_OPTIONS (parallel=N, nocheck) reaches the build as Debian's tools read it.
build_commands="export DEB_BUILD_OPTIONS='${DEB_BUILD_OPTIONS:-}'; cd /build/$folder/$source-$upstream && dpkg-buildpackage -us -uc -S && dpkg-buildpackage -us -uc -b"
if [[ -z "$chroot_source" ]]; then
  (cd "$base/$source-$upstream" && dpkg-buildpackage -us -uc -S && dpkg-buildpackage -us -uc -b)
else
  root=$(mktemp -d /work/chroot-build.XXXXXX)
  cp -a "$chroot_source/." "$root/"
  mkdir -p "$root/build"
  cp -a "$scratch/build/$folder" "$root/build/"
  # Mounts made in a mount namespace of their own go when the build ends, however it ends.
  unshare --mount --propagation private bash -euo pipefail -c '
    root=$1 commands=$2 folder=$3
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    chroot "$root" sh -euc "
      export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
      apt-get update -q
      apt-get build-dep -y -q --no-install-recommends /build/$folder/*/
      useradd --create-home builder
      chown -R builder /build
      runuser -u builder -- sh -euc \"$commands\"
    "
  ' unshare-build "$root" "$build_commands" "$folder"
  base="$root/build/$folder"
fi
find "$base" -maxdepth 1 -type f -exec cp {} "$output/" \;
ls -l "$output"
