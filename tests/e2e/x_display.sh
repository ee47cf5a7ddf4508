# shellcheck shell=bash
# Shared by the scripts that drive the real program: a scratch folder `work`,
# the processes in `pids` ended at exit, `fail`, and a virtual X display of
# our own, with a window manager on it when one is named.
# Usage: source x_display.sh; start_x_display WIDTHxHEIGHT [openbox]
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  if [[ -s $work/kordela.log ]]; then cat "$work/kordela.log" >&2; fi
  exit 1
}

# xdotool turns window names into the caller's character set before matching
# them, and the text it types from it: outside a UTF-8 locale (none set, C,
# or one named but not generated) "Otwórz" never matches and "Żół" is never
# typed. So everything here runs in C.UTF-8, which Debian's libc-bin holds.
unset LANGUAGE
export LC_ALL=C.UTF-8
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] ||
  fail "no C.UTF-8 locale on this machine: window names beyond ASCII cannot be matched"

# Xvfb picks a free display number and writes it down.
start_x_display() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM
  if [[ ${2:-} == openbox ]]; then start_openbox; fi
}

# openbox with its default settings, in the scratch folder; ready once it
# has taken the root window's _NET_SUPPORTING_WM_CHECK.
start_openbox() {
  XDG_CONFIG_HOME="$work/wm-config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}
