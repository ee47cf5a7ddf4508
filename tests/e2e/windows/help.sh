#!/usr/bin/env bash
# "pomoc" in kordela.exe under Wine on a real X display (bare, or with a window manager): without
# "TavrinPomoc.hlp" the program's own help window; with it, the program that Windows has registered for ".hlp"
# files gets it, started in the start-up folder (a test viewer that writes down the file it was given); and where
# no program is registered for them, the program's own help window again.
# Usage: help.sh KORDELA_EXE TOOLS_DIR WINE_PREFIX DATA_DIR [openbox]
set -euo pipefail
windows_binary=$(realpath "$1") windows_tools=$(realpath "$2") base_prefix=$3 data=$(realpath "$4") manager=${5:-}
here=$(dirname "$0")

# shellcheck source=sessions.sh
source "$here/sessions.sh"
start_windows_test "$manager" "$base_prefix"

folder=$work/windows
mkdir -p "$folder"
cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$folder/"
: >"$folder/Temp.Tbx"
: >"$folder/Tavrin.Tbx"
start_on windows "$folder"
main_window

help_button() { click $(($(right_anchored 670) + 16)) 22; }
help_window_closes() {
  local box
  box=$(unanswered_box '^Kordela - pomoc$') || fail "no help window $1"
  press_on_box "$box" Escape
  # The window stays for the rest of the run, hidden, and is shown again when asked for.
  answered=(0)
}

help_button
help_window_closes "without the help file"

# The test viewer: the shell's "open" for ".hlp" files, in place of Wine's own help viewer (in the system's classes:
# Wine's shell does not read a user's own).
printf 'help pages' >"$folder/TavrinPomoc.hlp"
wine reg add 'HKCR\.hlp' /ve /d Kordela.TestHelp /f >/dev/null
wine reg add 'HKCR\Kordela.TestHelp\shell\open\command' /ve /d 'C:\windows\system32\cmd.exe /c echo %1> opened.txt' \
  /f >/dev/null
help_button
wait_until test -s "$folder/opened.txt" || fail "the registered viewer did not get the help file in the start-up folder"
expected="$(winepath -w "$folder/TavrinPomoc.hlp" | tr -d '\r')"
[[ $(tr -d '\r' <"$folder/opened.txt") == "$expected" ]] ||
  fail "the viewer got \"$(tr -d '\r' <"$folder/opened.txt")\", not $expected"
sleep 1
only_main_window || fail "the help window showed beside the viewer: $(shown_window_names)"

# No program for ".hlp" files.
wine reg delete 'HKCR\.hlp' /f >/dev/null
help_button
help_window_closes "without a viewer for the help file"
finish
echo "1 passed, 0 failed"
