#!/usr/bin/env bash
# A whole list longer than the table, in a real X display (bare, or with a
# window manager): a first start in a fresh folder, the import of 4,500
# medicines in UTF-8 with Enter (Yes) to the conversion and to the table's
# growth, the message about two replaced characters, the save, then a second
# start whose load brings the grown table back without a question and finds
# medicine 4321 by typing the beginning of its Polish name, and by its code in
# the next column.
# Usage: whole_list.sh KORDELA_BINARY DATA_DIR [openbox]
set -euo pipefail
binary=$(realpath "$1") data=$(realpath "$2") manager=${3:-}
here=$(dirname "$0")
# Window names as xdotool's regular expressions.
app_title='^Kordela - lokalizacja na liscie$'
record_bytes=1034 medicines=4500

# shellcheck source=x_display.sh
source "$here/x_display.sh"
# shellcheck source=program_window.sh
source "$here/program_window.sh"
# shellcheck source=search_panel.sh
source "$here/search_panel.sh"
start_x_display 1024x768 "$manager"

cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$work/"
python3 "$here/long_list.py" "$work/lista-4500.txt" "$work/expected.bin"

# The toolbar's buttons lie 3 pixels down and are 32 pixels wide.
tool_button() { click $((3 + $1 + 16)) 22; }
service() { click $(($(right_anchored 430) + 16)) 22; }
finish() { click $((WIDTH - 3 - 16 - 17)) $((3 + 3 + 16)); }

# The first start: two messages about the missing record files.
start_program
answer "$app_title" Return "the message about Temp.Tbx"
answer "$app_title" Return "the message about Tavrin.Tbx"
main_window

# "serwis", "1-sze wczytanie", the list's name typed in the dialog and Enter.
service
click $(($(right_anchored 468) + 4 + 42)) $((3 + 2 + 14 + 8))
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Otwórz$' | head -n 1) ||
  fail "no file dialog captioned Otwórz; the program shows: $(shown_window_names)"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 30 "lista-4500.txt"
wait_until test "$(shown_windows | wc -l)" -ge 3 || fail "the name completer did not show"
xdotool key Return
wait_until eval '! shown_windows | grep -qx "$dialog"' || fail "the file dialog did not close"

# The questions come one after the other, each captioned "Confirm" with Yes as
# its default: Enter to the conversion, then to the growth; then the message.
answer '^Confirm$' Return "the encoding question"
answer '^Confirm$' Return "the growth question"
answer "$app_title" Return "the replaced characters"

# "serwis" again shows the toolbar's buttons; "zapisz do pliku", Yes.
service
tool_button 64
answer '^Confirm$' y "the save's confirmation"
# The save renames "Temp.Tbx" over "Tavrin.Tbx", then writes "Temp.Tbx" again:
# it has ended once both hold every record.
full_size() { [[ $(stat -c %s "$1" 2>/dev/null) -eq $((medicines * record_bytes)) ]]; }
wait_until full_size "$work/Tavrin.Tbx" || fail "Tavrin.Tbx does not hold $medicines records"
wait_until full_size "$work/Temp.Tbx" || fail "Temp.Tbx does not hold $medicines records"
cmp "$work/expected.bin" "$work/Tavrin.Tbx" || fail "Tavrin.Tbx differs from the records expected"
# Renamed into place, "Temp.Tbx" is written anew just after: wait for that too.
wait_until cmp -s "$work/Tavrin.Tbx" "$work/Temp.Tbx" || fail "Temp.Tbx differs from Tavrin.Tbx"

finish
wait_until program_ended || fail "the program did not end on konczymy"
wait "$program" || fail "the first run ended with an error"

# The second start: "wczytaj do tabeli" asks nothing, as both files hold the
# grown table's records; then "szukaj".
start_program
main_window
tool_button 21
sleep 0.5
[[ -z $(new_box '^Confirm$') ]] || fail "the load of a grown save asked a question"
tool_button 152

wait_until test -n "$(number_box)" || fail "no search panel"
new_search
sleep 0.2
empty=$(number_box)
by_name=$(search_until_found "Żół" "$empty") || fail "typing Żół found nothing, three times"

# The same medicine's code in the next column shows the same number; the next
# medicine's code another.
next_column || fail "the spinner did not choose the next column"
new_search
xdotool type --delay 30 "R4321"
same_number() { [[ $(number_box) == "$by_name" ]]; }
wait_until same_number || fail "Żół did not find the row of R4321"
new_search
xdotool type --delay 30 "R4322"
settled_number_other_than "$by_name" >/dev/null || fail "R4322 shows the row of R4321"

finish
wait_until program_ended || fail "the program did not end on konczymy"
wait "$program" || fail "the second run ended with an error"
echo "1 passed, 0 failed"
