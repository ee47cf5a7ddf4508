#!/usr/bin/env bash
# Installs what is missing, checks the formatting, runs the fuzzers for a short, bounded
# time, then builds Kordela in release, in debug with AddressSanitizer and
# UndefinedBehaviorSanitizer, its core alone without Qt, and the core cross-built
# for Windows, each with warnings as errors, and runs every test of each: the
# Windows ones under Wine, in a prefix of their own that the first run makes in
# build/windows-core/wine-prefix. Then it builds the Windows program and runs
# its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

echo "== format"
# Every C++ file as clang-format (with .clang-format) would write it.
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror

echo "== fuzz"
scripts/fuzz.sh 20

for preset in core release debug-asan windows-core; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

# The Windows program, cross-built against the static Qt for Windows that build-windows.sh keeps in a cache (built
# there once, about 5 minutes on 15 cores), and its tests under Wine: its window, its files compared with those of
# the release build above, its help, and its setup.
echo "== windows"
scripts/build-windows.sh
ctest --test-dir build-windows/app -j"$jobs" --output-on-failure
