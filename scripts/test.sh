#!/usr/bin/env bash
# Installs what is missing, checks the formatting, runs the fuzzers for a short, bounded
# time, then builds Kordela in release, in debug with AddressSanitizer and
# UndefinedBehaviorSanitizer, its core alone without Qt, and the core cross-built
# for Windows, each with warnings as errors, and runs every test of each: the
# Windows ones under Wine, in a prefix of their own that the first run makes in
# build/windows-core/wine-prefix.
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
