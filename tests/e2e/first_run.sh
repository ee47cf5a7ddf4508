#!/usr/bin/env bash
# Starts the real program in a real X window (Xvfb) in a fresh folder, answers
# the two first-run messages, checks that both record files then exist empty,
# takes a screenshot and ends the program with "konczymy"; the file dialog,
# never opened, has left no settings behind.
# Usage: first_run.sh KORDELA_BINARY DATA_DIR SCREENSHOT [openbox]
set -euo pipefail
binary=$(realpath "$1") data=$2 screenshot=$3 manager=${4:-}
# The message boxes' name as xdotool's regular expression.
app_title='^Kordela - lokalizacja na liscie$'

# shellcheck source=x_display.sh
source "$(dirname "$0")/x_display.sh"
# shellcheck source=program_window.sh
source "$(dirname "$0")/program_window.sh"
start_x_display 1024x768 "$manager"

cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$work/"
start_program

# Each start-up message is a box captioned with the application title; OK it.
answer "$app_title" Return "the message about Temp.Tbx"
answer "$app_title" Return "the message about the record file"
main_window

[[ -f "$work/Temp.Tbx" && ! -s "$work/Temp.Tbx" ]] || fail "Temp.Tbx is not an empty file"
[[ -f "$work/Tavrin.Tbx" && ! -s "$work/Tavrin.Tbx" ]] || fail "Tavrin.Tbx is not an empty file"

sleep 0.5
import -window root "$screenshot"
echo "screenshot: $screenshot"

# "konczymy" keeps 16 pixels to the toolbar's right edge; the toolbar lies
# inside the window's 3-pixel border.
click $((WIDTH - 3 - 16 - 17)) $((3 + 3 + 16))
wait_until program_ended || fail "the program did not end on konczymy"
wait "$program" || fail "the program ended with an error"
[[ ! -e "$work/.config/QtProject.conf" ]] || fail "the unopened file dialog wrote its settings"
echo "1 passed, 0 failed"
