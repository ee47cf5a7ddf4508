#!/usr/bin/env bash
# Installs what is missing, builds Kordela in release and in debug with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs every test in both,
# then runs the list reader's fuzzer for a short, bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

for preset in release debug-asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

echo "== fuzz"
scripts/fuzz.sh 20
