#!/usr/bin/env bash
# Takes the README's picture of the real window: in a virtual X display
# (Xvfb) the program starts in a fresh folder with the sample files, imports
# the sample list, finds a medicine with the search panel, shows it in the
# detail panel with the title of one of its columns, and the window is saved.
# Usage: tools/take-screenshot.sh [KORDELA_BINARY] [OUTPUT_PNG]
# (defaults: build/release/src/app/kordela, built if missing; docs/screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/release/src/app/kordela}
output=${2:-$root/docs/screenshot.png}
if [[ $# -eq 0 && ! -x $binary ]]; then
  cmake --preset release -S "$root" >/dev/null
  cmake --build "$root/build/release" --target kordela -j"$(nproc)"
fi
binary=$(realpath "$binary")
window_title='^Kordela - lokalizacja \(ver 1\.0\.0\.11-2012\)$'
searched_text=Metformin  # a substance of the sample list, in column 2

# shellcheck source=../tests/e2e/x_display.sh
source "$root/tests/e2e/x_display.sh"
start_x_display 1280x800

# Empty record files: the start-up then has no message to show.
mkdir "$work/kordela"
cp "$root"/data/{LekTytul.Tbx,LekOpisTab.tbx,lista-przykladowa.txt} "$work/kordela/"
: >"$work/kordela/Temp.Tbx"
: >"$work/kordela/Tavrin.Tbx"
(cd "$work/kordela" && exec "$binary") >"$work/kordela.log" 2>&1 &
pids+=($!)

window=$(timeout 20 xdotool search --sync --onlyvisible --name "$window_title" | head -n 1) ||
  fail "the main window did not open"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 0.5

# Places in the window, from its layout: a 3-pixel border, the toolbar
# (41 high, drawn for 775 pixels, its right-hand part kept at the right
# edge), the headline (48 high), the left strip (57 wide), then the table
# with rows of 25 pixels and a fixed column of 43.
toolbar_width=$((WIDTH - 6))
right_anchored() { echo $((3 + toolbar_width - (775 - $1))); }
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}
tool_button() { click $(($1 + 16)) 22; }

# "serwis", then "1-sze wczytanie" on the service panel, then the list in the file dialog.
tool_button "$(right_anchored 430)"
click $(($(right_anchored 468) + 4 + 42)) $((3 + 2 + 14 + 8))
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '.' | grep -vx "$window" | head -n 1) ||
  fail "the file dialog did not open"
xdotool type --delay 20 "lista-przykladowa.txt"
for _ in 1 2 3; do
  xdotool key Return
  sleep 0.5
  xdotool search --onlyvisible --name '.' | grep -qx "$dialog" || break
done
xdotool search --onlyvisible --name '.' | grep -qx "$dialog" && fail "the file dialog did not close"
# Under a bare X server the first click after the dialog only gives the
# window back its input; a click on the headline takes it.
click 300 68
tool_button "$(right_anchored 430)"

# "szukaj", then the text typed into the search edit: the first match comes to the top.
tool_button $((3 + 152))
click $((256 + 2 + 16 + 100)) $((160 + 2 + 88 + 10))
xdotool type --delay 40 "$searched_text"
sleep 0.3

# Press and release on the found row's first cell fill the detail panel;
# "informacje o leku" opens it, and a press on its line 2 (the name) shows that column's title.
table_top=$((3 + 41 + 48))
click $((3 + 57 + 20)) $((table_top + 25 + 12))
tool_button $((3 + 106))
# The detail grid's column numbers are its fixed column, always in view.
detail_left=$((208 + 7)) detail_top=$((112 + 7 + 13))
click $((detail_left + 24)) $((detail_top + 2 * 24 + 12))
xdotool mousemove --window "$window" $((WIDTH - 20)) $((HEIGHT - 60))

sleep 0.5
import -window "$window" "$output"
echo "screenshot: $output"
