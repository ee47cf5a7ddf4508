#!/usr/bin/env bash
# Builds for 64-bit Windows into build-windows/: installs what is missing, makes sure the static Qt for Windows is
# in the cache (built once from Debian's source, see windows-qt.sh), then cross-builds against it. Each step says
# what it does; a failed step says which it was.
#
# Environment: KORDELA_CACHE (where the Qt is kept, default ~/.cache/kordela), KORDELA_JOBS (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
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

# The bare static Qt window: the floor of the start-up time under Wine.
begin "the bare window"
cmake -S bench/windows -B "$out/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" >"$out/bench.log"
cmake --build "$out/bench" --parallel "$jobs"

echo "== windows: done"
