#!/usr/bin/env bash
# Makes the Windows packages of one build:
#   make-packages.sh PROGRAM.exe VERSION FOLDER
# FOLDER/Kordela-VERSION-win64.zip holds the program, the description files, both sample lists and CZYTAJ.txt at
# its top, to be unpacked into a folder of their own and run there; FOLDER/Kordela-VERSION-setup.exe installs
# them for one user (kordela.nsi).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)

if [[ $# -ne 3 ]]; then
  echo "usage: $0 PROGRAM.exe VERSION FOLDER" >&2
  exit 2
fi
program=$(realpath "$1") version=$2 folder=$(realpath -m "$3")
data_files=(LekTytul.Tbx LekOpisTab.tbx lista-przykladowa.txt lista-przykladowa-utf8.txt)

stage=$folder/Kordela-$version-win64
rm -rf "$stage"
mkdir -p "$stage"
cp "$program" "$stage/kordela.exe"
for file in "${data_files[@]}"; do cp "$root/data/$file" "$stage/"; done
# Notepad on every Windows 10 reads UTF-8 with a byte-order mark; CR LF ends its lines.
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$here/CZYTAJ.txt"; } >"$stage/CZYTAJ.txt"
zip=$folder/Kordela-$version-win64.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip kordela.exe "${data_files[@]}" CZYTAJ.txt)
echo "$zip"

makensis -V2 -DVERSION="$version" -DPROGRAM="$program" -DDATA="$root/data" \
  -DOUTFILE="$folder/Kordela-$version-setup.exe" "$here/kordela.nsi"
echo "$folder/Kordela-$version-setup.exe"
