#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the Windows side of the About box (registry reader, file test, process start and
# the System Info look-up) with MinGW-w64 into a console test program and runs it under
# Wine in a throw-away prefix, over registry values written first with Wine's `reg add`.
# Fails when MinGW-w64 or Wine is not installed (scripts/setup.sh installs both).
# The warnings are the build's own; WERROR ON (the build's ZELVIRO_WERROR) makes them errors.
#   run-wine-test.sh SOURCE_DIR WORK_DIR [WERROR]
set -u

source_dir=$1
work_dir=$2
werror=${3:-OFF}

compiler=$(command -v x86_64-w64-mingw32-g++ || true)
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || true)
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || true)

if [ -z "$compiler" ]; then
    echo "FAILED: the MinGW-w64 compiler (Debian g++-mingw-w64-x86-64) is not installed"
    exit 1
fi
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
    echo "FAILED: Wine (Debian wine64) is not installed"
    exit 1
fi

mkdir -p "$work_dir" || exit 1
prefix=$(mktemp -d "$work_dir/prefix.XXXXXX") || exit 1
export WINEPREFIX=$prefix/wine
cleanup() {
    # Only this prefix's server and the programs it still runs.
    WINEPREFIX=$prefix/wine "$wineserver" -k >/dev/null 2>&1
    rm -rf "$prefix"
}
trap cleanup EXIT

platform=$source_dir/src/platform
flags=(-std=c++20 -O1 -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast
       -static -I"$source_dir/src" -I"$source_dir/tests/support")
[ "$werror" = ON ] && flags+=(-Werror)
echo "== building with $compiler"
"$compiler" "${flags[@]}" -o "$work_dir/StubTool.exe" "$source_dir/tests/platform/windows/StubTool.cpp" || exit 1
"$compiler" "${flags[@]}" -o "$work_dir/WindowsPlatformTest.exe" \
    "$source_dir/tests/platform/windows/WindowsPlatformTest.cpp" \
    "$platform/Registry.cpp" "$platform/RegistryWindows.cpp" "$platform/NormalFileCheck.cpp" \
    "$platform/ProcessStarter.cpp" "$source_dir/src/about/SystemInfoLauncher.cpp" || exit 1

export WINEDEBUG=-all
# No Mono or Gecko: a fresh prefix would otherwise wait on a download dialog.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

values='HKLM\Software\ZelviroTest\Values'
regadd() {
    "$wine" reg add "$@" /f >/dev/null || { echo "reg add $* failed"; exit 1; }
}
echo "== writing registry values with reg add (the first call makes the prefix)"
regadd "$values" /v Str /t REG_SZ /d 'C:\zelviro\a b\tool.exe'
regadd "$values" /v Expand /t REG_EXPAND_SZ /d '%ZELVIRO_TOOLS%\tool.exe'
regadd "$values" /v Number /t REG_DWORD /d 1024
regadd "$values" /v Folder /t REG_SZ /d 'C:\zelviro\tools'
regadd "$values" /v FolderSlash /t REG_SZ /d 'C:\zelviro\tools\'
regadd 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ /d 'C:\zelviro\a b\tool.exe'
regadd 'HKLM\SOFTWARE\Microsoft\Shared Tools Location' /v MSINFO /t REG_SZ /d 'C:\zelviro\tools'
"$wineserver" -w

drive=$WINEPREFIX/drive_c/zelviro
mkdir -p "$drive/a b" "$drive/tools" || exit 1
cp "$work_dir/StubTool.exe" "$drive/a b/tool.exe"
cp "$work_dir/StubTool.exe" "$drive/a.exe"
cp "$work_dir/StubTool.exe" "$drive/tools/MSINFO32.EXE"

echo "== running the test program under Wine"
"$wine" "$work_dir/WindowsPlatformTest.exe"
status=$?
"$wineserver" -w
exit $status
