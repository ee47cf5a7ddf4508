#!/usr/bin/env bash
# Builds Kordela for 64-bit Windows into build-windows/: installs what is missing, makes sure the static Qt for
# Windows is in the cache (built once from Debian's source, see windows-qt.sh), cross-builds against it, and makes
#   build-windows/kordela.exe                     the program, static and stripped
#   build-windows/Kordela-VERSION-win64.zip       to unpack and run anywhere
#   build-windows/Kordela-VERSION-setup.exe       the per-user setup
# The build tree is build-windows/app, which makes the three, and holds the start-up benchmark's programs and the
# end-to-end tests under Wine, which `ctest --test-dir build-windows/app` runs. Each step says what it does; a failed step says which it was.
#
# Environment: KORDELA_CACHE (where the Qt is kept, default ~/.cache/kordela), KORDELA_JOBS (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
build=$out/app
jobs=${KORDELA_JOBS:-$(nproc)}
mkdir -p "$out"

step=
begin() {
  step=$1
  echo "== windows: $step"
}
trap 'echo "build-windows.sh: failed: $step" >&2' ERR

begin "installing what is missing"
scripts/install-deps.sh

begin "Qt for Windows"
qt=$(KORDELA_JOBS=$jobs scripts/windows-qt.sh | tail -n 1)

# The picture is decoded through libjpeg's own API, by the libjpeg that the static Qt carries.
begin "configuring (log: $build/configure.log)"
mkdir -p "$build"
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
     -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
     -DJPEG_INCLUDE_DIR="$qt/include/QtJpeg" -DJPEG_LIBRARY="$qt/lib/libQt6BundledLibjpeg.a" \
     -DKORDELA_BUILD_BENCH=OFF >"$build/configure.log" 2>&1; then
  tail -n 30 "$build/configure.log" >&2
  false
fi

begin "building"
cmake --build "$build" --parallel "$jobs"

begin "the program and its packages"
cp "$build/src/app/kordela.exe" "$build"/packaging/windows/Kordela-*-{win64.zip,setup.exe} "$out/"
for made in "$out"/kordela.exe "$out"/Kordela-*-{win64.zip,setup.exe}; do
  echo "$made ($(du -h "$made" | cut -f1))"
done
echo "== windows: done"
