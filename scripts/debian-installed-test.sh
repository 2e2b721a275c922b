#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/debian-installed-test.sh CLEAN_CHROOT OUTPUT
#
# Runs the autopkgtest of debian/tests/control against the binary package that
# scripts/debian-build.sh left in OUTPUT, as autopkgtest runs it: in a copy of the bare
# Debian 12 CLEAN_CHROOT, the package installed with apt (so its Depends come from the
# archive, nothing from this machine), the test's own Depends beside it, and the test run
# as an unprivileged user in the unpacked source package. Needs root and Debian's mirror.
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: debian-installed-test.sh CLEAN_CHROOT OUTPUT" >&2; exit 2; }
clean=$(readlink -f "$1")
output=$(readlink -f "$2")
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
depends=$(sed -n 's/^Depends: *//p' "$top/debian/tests/control" | tr -d '@' | tr ',' ' ')
root=$(mktemp -d /work/chroot-test.XXXXXX)
trap 'rm -rf --one-file-system "$root"' EXIT
cp -a "$clean/." "$root/"
mkdir -p "$root/test"
cp "$output"/*.deb "$output"/*.dsc "$output"/*.tar.xz "$root/test/"
unshare --mount --propagation private bash -euo pipefail -c '
  root=$1 depends=$2
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  chroot "$root" sh -euc "
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
    apt-get update -q
    apt-get install -y -q --no-install-recommends dpkg-dev $depends /test/zelviro-tcg_*_amd64.deb
    useradd --create-home tester
    cd /test && dpkg-source -x --skip-patches *.dsc source > /dev/null
    chown -R tester /test
    cd /test/source
    runuser -u tester -- env AUTOPKGTEST_TMP=/tmp/autopkgtest sh -c \"mkdir -p /tmp/autopkgtest && debian/tests/installed-program\"
  "
' unshare-test "$root" "$depends"
