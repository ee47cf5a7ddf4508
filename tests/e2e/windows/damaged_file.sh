#!/usr/bin/env bash
# kordela.exe under Wine on a real X display (bare, or with a window manager) loads a damaged record file of
# 3,001 medicines and part of another, with No to each question of the load (the table keeps its 2,999 rows), and
# saves with Yes to every question of the save. Both record files must equal byte for byte those that the Linux
# build writes from the same files through the same steps.
# Usage: damaged_file.sh KORDELA_EXE TOOLS_DIR WINE_PREFIX LINUX_PROGRAM DATA_DIR [openbox]
set -euo pipefail
windows_binary=$(realpath "$1") windows_tools=$(realpath "$2") base_prefix=$3 linux_binary=$(realpath "$4")
data=$(realpath "$5") manager=${6:-}
here=$(dirname "$0")
record_bytes=1034 rows=2999

# shellcheck source=sessions.sh
source "$here/sessions.sh"
start_windows_test "$manager" "$base_prefix"

python3 "$here/damaged_records.py" "$work/damaged.Tbx"
for system in linux windows; do
  mkdir -p "$work/$system"
  cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$work/$system/"
  cp "$work/damaged.Tbx" "$work/$system/Tavrin.Tbx"
  : >"$work/$system/Temp.Tbx"
  start_on "$system" "$work/$system"
  main_window
  load_with_no
  save_with_yes
  finish
done
for file in Tavrin.Tbx Temp.Tbx; do
  [[ $(stat -c %s "$work/linux/$file") -eq $((rows * record_bytes)) ]] ||
    fail "the Linux build's $file does not hold the table's $rows rows"
  cmp "$work/linux/$file" "$work/windows/$file" || fail "$file differs from the Linux build's"
done
echo "1 passed, 0 failed"
