#!/usr/bin/env bash
# Installs what is missing, builds Kordela and starts it on the bundled sample
# data in ./demo (made from data/ the first time; a demo folder that is there
# already is kept as it is).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target kordela -j"$(nproc)"

mkdir -p demo
for file in LekTytul.Tbx LekOpisTab.tbx lista-przykladowa.txt lista-przykladowa-utf8.txt; do
  [[ -e demo/$file ]] || cp "data/$file" "demo/$file"
done
cd demo
exec ../build/release/src/app/kordela
