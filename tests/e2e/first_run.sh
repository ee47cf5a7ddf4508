#!/usr/bin/env bash
# Starts the real program in a real X window (Xvfb) in a fresh folder, answers
# the two first-run messages, checks that both record files then exist empty,
# takes a screenshot and ends the program with "konczymy"; the file dialog,
# never opened, has left no settings behind.
# Usage: first_run.sh KORDELA_BINARY DATA_DIR SCREENSHOT [openbox]
set -euo pipefail
binary=$1 data=$2 screenshot=$3 manager=${4:-}
# Window names as xdotool's regular expressions.
app_title='^Kordela - lokalizacja na liscie$'
window_title='^Kordela - lokalizacja \(ver 1\.0\.0\.11-2012\)$'

# shellcheck source=x_display.sh
source "$(dirname "$0")/x_display.sh"
start_x_display 1024x768 "$manager"

cp "$data/LekTytul.Tbx" "$data/LekOpisTab.tbx" "$work/"
(cd "$work" && HOME="$work" exec "$binary") >"$work/kordela.log" 2>&1 &
program=$!
pids+=("$program")

# Each start-up message is a box captioned with the application title; OK it.
for message in "Temp.Tbx" "record file"; do
  box=$(timeout 20 xdotool search --sync --onlyvisible --name "$app_title" | head -n 1) ||
    fail "no message box for $message"
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  for _ in $(seq 50); do xdotool search --onlyvisible --name "$app_title" | grep -qx "$box" || break; sleep 0.1; done
done

window=$(timeout 20 xdotool search --sync --onlyvisible --name "$window_title" | head -n 1) ||
  fail "the main window did not open"

[[ -f "$work/Temp.Tbx" && ! -s "$work/Temp.Tbx" ]] || fail "Temp.Tbx is not an empty file"
[[ -f "$work/Tavrin.Tbx" && ! -s "$work/Tavrin.Tbx" ]] || fail "Tavrin.Tbx is not an empty file"

sleep 0.5
import -window root "$screenshot"
echo "screenshot: $screenshot"

# "konczymy" keeps 16 pixels to the toolbar's right edge; the toolbar lies
# inside the window's 3-pixel border.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 3 - 16 - 17)) $((3 + 3 + 16)) click 1
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not end on konczymy"
wait "$program" || fail "the program ended with an error"
[[ ! -e "$work/.config/QtProject.conf" ]] || fail "the unopened file dialog wrote its settings"
echo "1 passed, 0 failed"
