#!/usr/bin/env bash
# kordela.exe under Wine on a real X display (bare, or with a window manager), from a first start in an empty data
# folder: the two messages about the record files, the import of the sample list through the system's file dialog,
# the save with Yes to every question; both record files must equal byte for byte those that the Linux build
# writes through the same steps. Then a restart loads the saved table and finds a medicine by the beginning of
# its name, which begins with a Polish letter, at the same row as its code finds it.
# Usage: sample_list.sh KORDELA_EXE TOOLS_DIR WINE_PREFIX LINUX_PROGRAM DATA_DIR [openbox]
set -euo pipefail
windows_binary=$(realpath "$1") windows_tools=$(realpath "$2") base_prefix=$3 linux_binary=$(realpath "$4")
data=$(realpath "$5") manager=${6:-}
here=$(dirname "$0")

# shellcheck source=sessions.sh
source "$here/sessions.sh"
# shellcheck source=../search_panel.sh
source "$here/../search_panel.sh"
start_windows_test "$manager" "$base_prefix"

for system in linux windows; do
  mkdir -p "$work/$system"
  cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$data/lista-przykladowa.txt" "$work/$system/"
  start_on "$system" "$work/$system"
  first_start
  import_list lista-przykladowa.txt
  save_with_yes
  finish
done
for file in Tavrin.Tbx Temp.Tbx; do
  [[ -s $work/linux/$file ]] || fail "the Linux build saved nothing into $file"
  cmp "$work/linux/$file" "$work/windows/$file" || fail "$file differs from the Linux build's"
done

# The restart: "wczytaj do tabeli", then "szukaj".
start_on windows "$work/windows"
main_window
load_with_no
tool_button 152

# The text is typed by Windows' own key presses (see type_text.cpp).
search_for() {
  new_search
  printf %s "$1" | wine_polish "$windows_tools/type_text.exe"
  settled_number_other_than ""
}

wait_until test -n "$(number_box)" || fail "no search panel"
nothing=$(search_for "")
next_column || fail "the spinner did not choose column 3"  # the medicine's name
by_name=$(search_for "Świ")
[[ $by_name != "$nothing" ]] || fail "Świ found nothing"
other=$(search_for "Łag")
[[ $other != "$nothing" && $other != "$by_name" ]] || fail "Łag did not find another medicine"
next_column || fail "the spinner did not choose column 4"
next_column || fail "the spinner did not choose column 5"  # the medicine's code
[[ $(search_for 5901234089722) == "$by_name" ]] || fail "Świ did not find the row of Świetloprost's code"
finish
echo "1 passed, 0 failed"
