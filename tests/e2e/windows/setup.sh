#!/usr/bin/env bash
# The setup under Wine on a real X display (bare, or with a window manager): installed silently (/S) for the user,
# the program in %LOCALAPPDATA%\Programs\Kordela, the sample files in the data folder %APPDATA%\Kordela where they
# were missing (a file already there stays as it was), a Start menu entry "Kordela" that starts the program in
# the data folder, where its first start makes the record files; then the uninstaller, silent too, removes the
# program and the entry and leaves the data folder as it is.
# Usage: setup.sh SETUP_EXE KORDELA_EXE TOOLS_DIR WINE_PREFIX DATA_DIR [openbox]
set -euo pipefail
setup=$(realpath "$1") built=$(realpath "$2") windows_tools=$(realpath "$3") base_prefix=$4 data=$(realpath "$5")
manager=${6:-}
here=$(dirname "$0")

# shellcheck source=sessions.sh
source "$here/sessions.sh"
start_windows_test "$manager" "$base_prefix"
system=windows

folder=$(wine_user_folder APPDATA)/Kordela
installed=$(wine_user_folder LOCALAPPDATA)/Programs/Kordela
entry="$(wine_user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Kordela.lnk"
mkdir -p "$folder"
echo "the pharmacy's own titles" >"$folder/LekTytul.Tbx"

wine_polish "$setup" /S
# The entry comes after the program and the samples.
wait_until test -f "$entry" || fail "no Start menu entry Kordela"
[[ -f $installed/odinstaluj.exe ]] || fail "the setup did not install the uninstaller"
cmp "$built" "$installed/kordela.exe" || fail "the installed kordela.exe is not the one built"
[[ $(cat "$folder/LekTytul.Tbx") == "the pharmacy's own titles" ]] || fail "the setup replaced LekTytul.Tbx"
for file in LekOpisTab.tbx lista-przykladowa.txt lista-przykladowa-utf8.txt; do
  cmp "$data/$file" "$folder/$file" || fail "the setup did not put $file into the data folder"
done

wine_polish "$windows_tools/shortcut.exe" "$(winepath -w "$entry" | tr -d '\r')" | tr -d '\r' >"$work/entry.txt"
[[ $(sed -n 1p "$work/entry.txt") == "$(winepath -w "$installed/kordela.exe" | tr -d '\r')" ]] ||
  fail "the Start menu entry starts $(sed -n 1p "$work/entry.txt")"
[[ $(sed -n 2p "$work/entry.txt") == "$(winepath -w "$folder" | tr -d '\r')" ]] ||
  fail "the Start menu entry works in $(sed -n 2p "$work/entry.txt")"

# Started from the entry as Explorer starts it, the program is no child of this shell: it is known by its window.
wine_polish start "$(winepath -w "$entry" | tr -d '\r')"
box=$(timeout 30 xdotool search --sync --onlyvisible --name "$app_title" | head -n 1) ||
  fail "the program started from the Start menu entry showed no message"
program=$(xdotool getwindowpid "$box")
answered=(0)
press_on_box "$box" Return
press_on_box "$(unanswered_box "$app_title")" Return
main_window
[[ -f $folder/Temp.Tbx && -f $folder/Tavrin.Tbx ]] || fail "the program's first start did not work in the data folder"
click $((WIDTH - 3 - 16 - 17)) $((3 + 3 + 16))
wait_until program_ended || fail "the program did not end on konczymy"

# The uninstaller hands its work to a copy of itself and returns at once.
wine_polish "$installed/odinstaluj.exe" /S
wait_until test ! -e "$installed" || fail "the uninstaller left $(find "$installed" -mindepth 1 -printf '%P ')"
[[ ! -e $entry ]] || fail "the uninstaller left the Start menu entry"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kordela' >/dev/null 2>&1; then
  fail "the uninstaller left its entry among the installed programs"
fi
[[ $(cat "$folder/LekTytul.Tbx") == "the pharmacy's own titles" ]] || fail "the uninstaller changed the data folder"
for file in LekOpisTab.tbx lista-przykladowa.txt lista-przykladowa-utf8.txt Temp.Tbx Tavrin.Tbx; do
  [[ -f $folder/$file ]] || fail "the uninstaller removed $file from the data folder"
done
echo "1 passed, 0 failed"
