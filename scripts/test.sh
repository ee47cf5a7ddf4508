#!/usr/bin/env bash
# Installs what is missing, runs the fuzzers for a short, bounded
# time, then builds Kordela in release and in debug with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

echo "== fuzz"
scripts/fuzz.sh 20

for preset in release debug-asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done
