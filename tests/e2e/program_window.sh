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
  # The X server hands a later program the window ids of an earlier one, so
  # the boxes answered are those of this run only.
  answered=()
}
# Waits at most 20 s; a search fails outright when a window goes while
# xdotool looks at it (a message box just answered), and is tried again.
main_window() {
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "$window_title" 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || fail "the main window did not open"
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

# Answers the next box named NAME (one not answered before) with KEY, and
# waits until it has gone; DESCRIPTION names the box in failures. A search
# that fails (a window gone while xdotool looked at it) is tried again.
# Usage: answer NAME KEY DESCRIPTION
new_box() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vxF -f <(printf '%s\n' 0 "${answered[@]}") | head -n 1
}
answer() {
  local box=""
  for _ in $(seq 200); do box=$(new_box "$1") && [[ -n $box ]] && break; sleep 0.05; done
  [[ -n $box ]] || fail "no box for $3"
  answered+=("$box")
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
  wait_until eval '! shown_windows | grep -qx "$box"' || fail "the box for $3 did not close on $2"
}
