# shellcheck shell=bash
# Shared by the tests that drive kordela.exe under Wine and, for the files to compare, the Linux build through the
# same steps. It brings x_display.sh and program_window.sh.
#
# start_windows_test MANAGER BASE_PREFIX starts the test's X display (with openbox when MANAGER names it) and gives
# the test a Wine prefix of its own, a copy of BASE_PREFIX (made on first use), so that tests running at once, and
# what one changes in its registry, stay apart. start_on SYSTEM FOLDER starts the Linux build (`linux_binary`) or
# kordela.exe (`windows_binary`, under Wine on a Polish Windows) in FOLDER; the steps below then drive whichever
# runs, by the window's own coordinates, which are the same on both.
windows_tests=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../x_display.sh
source "$windows_tests/../x_display.sh"
# shellcheck source=../program_window.sh
source "$windows_tests/../program_window.sh"
# shellcheck source=../../../scripts/wine-env.sh
source "$windows_tests/../../../scripts/wine-env.sh"

app_title='^Kordela - lokalizacja na liscie$'
windows_tools=${windows_tools:-} windows_binary=${windows_binary:-} linux_binary=${linux_binary:-}

start_windows_test() {
  start_x_display 1024x768 "$1"
  wine_use_prefix "$2"
  cp -a "$WINEPREFIX" "$work/wine-prefix"
  rm -f "$work/wine-prefix/wineserver"
  wine_use_prefix "$work/wine-prefix"
  # This test's Wine server goes before its folder does.
  trap 'wineserver --kill 2>/dev/null || true; cleanup' EXIT
}

# Windows programs of a Polish Windows; this shell may lack the locale, so only Wine is given it.
wine_polish() { env LC_ALL=pl_PL.UTF-8 wine "$@"; }

start_on() {
  system=$1 folder=$2
  if [[ $system == windows ]]; then
    (cd "$folder" && exec env LC_ALL=pl_PL.UTF-8 wine "$windows_binary") >"$work/$system.log" 2>&1 &
  else
    (cd "$folder" && HOME="$folder" LC_ALL=C.UTF-8 exec "$linux_binary") >"$work/$system.log" 2>&1 &
  fi
  program=$!
  pids+=("$program")
  answered=(0)
}

# What Windows knows of the shown windows: window_texts.exe's lines with CR LF made LF.
windows_texts() { wine_polish "$windows_tools/window_texts.exe" | tr -d '\r'; }

# The next shown window named NAME (a regular expression) that has not been answered; none within SECONDS
# (default 10) fails.
unanswered_box() {
  local box deadline=$((SECONDS + ${2:-10}))
  while ((SECONDS < deadline)); do
    box=$(xdotool search --all --onlyvisible --pid "$program" --name "$1" 2>/dev/null |
      grep -vxF -f <(printf '%s\n' "${answered[@]}") | head -n 1) && [[ -n $box ]] && { echo "$box"; return 0; }
    sleep 0.1
  done
  return 1
}
# Presses KEY on BOX and waits until it has gone.
press_on_box() {
  local box=$1
  answered+=("$box")
  echo "$system: \"$(xdotool getwindowname "$box" 2>/dev/null)\" answered with $2"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
  wait_until eval '! shown_windows | grep -qx "$box"' || fail "a box did not close on $2 ($system)"
}
# Answers each box named NAME with KEY, as long as another comes within QUIET seconds; at least one must come.
answer_all() {
  local box
  box=$(unanswered_box "$1") || fail "no box $1 for $3 ($system)"
  while [[ -n $box ]]; do
    press_on_box "$box" "$2"
    box=$(unanswered_box "$1" "${QUIET:-2}") || box=
  done
}
# Answers the boxes named NAME that come within QUIET seconds with KEY; there may be none.
answer_any() {
  local box
  while box=$(unanswered_box "$1" "${QUIET:-2}"); do press_on_box "$box" "$2"; done
}
# Usage: no_box_left AFTER_WHAT
no_box_left() {
  wait_until only_main_window || fail "a window is left over the main window $1 ($system): $(shown_window_names)"
}

# The toolbar: buttons from its left end, 32 pixels wide, or from its right-anchored part.
tool_button() { click $((3 + $1 + 16)) 22; }
service() { click $(($(right_anchored 430) + 16)) 22; }
finish() {
  click $((WIDTH - 3 - 16 - 17)) $((3 + 3 + 16))
  wait_until program_ended || fail "the program did not end on konczymy ($system)"
  wait "$program" || fail "the program ended with an error ($system)"
}

# The first start in an empty data folder: the two messages about the record files, each OK'd with Enter.
first_start() {
  echo "$system: ${FUNCNAME[0]} ($SECONDS s)"
  local box
  for message in "Temp.Tbx" "Tavrin.Tbx"; do
    box=$(unanswered_box "$app_title" 30) || fail "no message about $message ($system)"
    press_on_box "$box" Return
  done
  main_window
  [[ -f $folder/Temp.Tbx && ! -s $folder/Temp.Tbx ]] || fail "Temp.Tbx is not an empty file ($system)"
  [[ -f $folder/Tavrin.Tbx && ! -s $folder/Tavrin.Tbx ]] || fail "Tavrin.Tbx is not an empty file ($system)"
}

# The file dialog: on Linux Qt's own, on Windows the system's, which Windows must know as a dialog with the
# file name field and Qt's filter text in Polish.
choose_file() {
  local dialog
  # Qt's is captioned "Otwórz", the system's has no caption on X.
  if [[ $system == windows ]]; then
    dialog=$(unanswered_box '^$') || fail "no file dialog ($system)"
  else
    dialog=$(unanswered_box '^Otw') || fail "no file dialog ($system)"
  fi
  answered+=("$dialog")
  if [[ $system == windows ]]; then
    wait_until eval 'windows_texts | grep -qP "^[0-9A-F]+\t#32770\t"' || fail "the file dialog is not the system's"
    windows_texts >"$work/dialog.txt"
    grep -qx $'\tStatic\tNazwa pliku:' "$work/dialog.txt" || fail "the system's file dialog is not in Polish"
    grep -qx $'\tComboBox\tWszystkie pliki' "$work/dialog.txt" || fail "Qt's texts are not in Polish"
  fi
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool type --delay 30 "$1"
  # Qt's dialog takes the name from the list of completions it shows for it.
  if [[ $system == linux ]]; then
    wait_until test "$(shown_windows | wc -l)" -ge 3 || fail "the name completer did not show"
  fi
  xdotool key Return
  wait_until eval '! shown_windows | grep -qx "$dialog"' || fail "the file dialog did not close ($system)"
}

# "serwis", "1-sze wczytanie", the list chosen in the dialog; No to whatever the import asks; "serwis" again.
import_list() {
  echo "$system: ${FUNCNAME[0]} ($SECONDS s)"
  service
  click $(($(right_anchored 468) + 4 + 42)) $((3 + 2 + 14 + 8))
  choose_file "$1"
  answer_any '^Confirm$' n
  no_box_left "after the import"
  service
}
# "zapisz do pliku", Yes to its confirmation and to every question after it.
save_with_yes() {
  echo "$system: ${FUNCNAME[0]} ($SECONDS s)"
  tool_button 64
  answer_all '^Confirm$' y "the save"
  no_box_left "after the save (an error message?)"
}
# "wczytaj do tabeli", No to each of its questions.
load_with_no() {
  echo "$system: ${FUNCNAME[0]} ($SECONDS s)"
  tool_button 21
  answer_any '^Confirm$' n
  no_box_left "after the load"
}
