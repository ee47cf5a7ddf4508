# shellcheck shell=bash
# Shared by the scripts that drive the program's main window, after
# x_display.sh: starting the program in the scratch folder, finding its main
# window, clicks in the window's own coordinates, and waits.
# The caller sets `binary`; `program` is the running program, `window` its
# main window, with WIDTH and HEIGHT its size.
window_title='^Kordela - lokalizacja \(ver 1\.0\.0\.11-2012\)$'

start_program() {
  (cd "$work" && HOME="$work" exec "$binary") >"$work/kordela.log" 2>&1 &
  program=$!
  pids+=("$program")
}
main_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$window_title" | head -n 1) ||
    fail "the main window did not open"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Waits (at most 10 s) until the command succeeds.
wait_until() {
  for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
  return 1
}
# The program's shown windows, one id a line.
shown_windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | sort -u || true; }
# The names of the program's shown windows, quoted, for failure messages.
shown_window_names() {
  local id
  for id in $(shown_windows); do printf '"%s" ' "$(xdotool getwindowname "$id" 2>/dev/null)"; done
}
only_main_window() { [[ $(shown_windows) == "$window" ]]; }
program_ended() { ! kill -0 "$program" 2>/dev/null; }

# A click at a place of the main window, given in its own coordinates.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Places from the window's layout: a 3-pixel border, then the toolbar, drawn
# for 775 pixels with its right-hand part kept at the right edge.
right_anchored() { echo $((3 + (WIDTH - 6) - (775 - $1))); }
