#!/usr/bin/env bash
# Imports the sample list through the real file dialog, by typing its name
# and Enter, in a real X display (bare, or with a window manager), and checks
# what the user sees: the dialog in Polish, no window of it left afterwards,
# the question at the end of a run with the import unsaved (the close box
# under a window manager, "konczymy" on the bare display) kept running by
# Escape, and the save's confirmation still "Confirm" answered by its keys Y
# and N.
# Usage: import_dialog.sh KORDELA_BINARY DATA_DIR [openbox]
set -euo pipefail
binary=$(realpath "$1") data=$(realpath "$2") manager=${3:-}

# shellcheck source=x_display.sh
source "$(dirname "$0")/x_display.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"
start_x_display 1024x768 "$manager"

# Empty record files: the start-up has no message to show.
cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$data/lista-przykladowa.txt" "$work/"
: >"$work/Temp.Tbx"
: >"$work/Tavrin.Tbx"
start_program
main_window

# "serwis", then "1-sze wczytanie" on the service panel.
click $(($(right_anchored 430) + 16)) 22
click $(($(right_anchored 468) + 4 + 42)) $((3 + 2 + 14 + 8))
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Otwórz$' | head -n 1) ||
  fail "no file dialog captioned Otwórz; the program shows: $(shown_window_names)"

xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 30 "lista-przykladowa.txt"
# The completer's list shows the matching name: a further window of the program.
wait_until test "$(shown_windows | wc -l)" -ge 3 || fail "the name completer did not show"
xdotool key Return
wait_until only_main_window || fail "windows left after the dialog closed: $(shown_windows | tr '\n' ' ')"

# The end with the import unsaved asks first; Escape keeps the program running.
finish() { click $((WIDTH - 3 - 16 - 17)) $((3 + 3 + 16)); }
if [[ -n $manager ]]; then
  xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4  # the window manager's close
else
  finish
fi
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Confirm$' | head -n 1) ||
  fail "no question at the end with the import unsaved"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Escape
wait_until only_main_window || fail "the question at the end did not close on Escape"
sleep 0.3
kill -0 "$program" 2>/dev/null || fail "Escape at the question ended the program"

# "zapisz do pliku": the confirmation, answered No with its key N, then Yes with Y.
confirm_with() {
  click $((3 + 64 + 16)) 22
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Confirm$' | head -n 1) ||
    fail "no confirmation captioned Confirm"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key "$1"
  wait_until only_main_window || fail "the confirmation did not close on $1"
}
confirm_with n
[[ ! -s "$work/Tavrin.Tbx" ]] || fail "No saved the table"
confirm_with y
wait_until test -s "$work/Tavrin.Tbx" || fail "Yes did not save the table"

# "konczymy" (16 pixels from the toolbar's right edge) after the save asks nothing.
finish
wait_until program_ended || fail "the program did not end on konczymy"
wait "$program" || fail "the program ended with an error"
echo "1 passed, 0 failed"
