#!/usr/bin/env bash
# Start-up of a Windows program under Wine on an Xvfb display of its own: from the start of the process to the
# moments the program writes on its output ("application", "painted"; bare_window.exe writes both), timestamped
# here as they arrive, and to its exit. The program must end by itself once painted (bare_window.exe --exit).
#   startup_under_wine.sh [--repetitions N] [--screenshot FILE] PROGRAM.exe [ARGUMENTS...]
# The Wine prefix is wine-prefix beside the program, made on first use. Wine's server is kept up for the whole
# run, as Windows has its own; the first run, which starts Wine's services, is reported apart.
# With --screenshot, one more run without ARGUMENTS is photographed once painted, then ended.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/wine-env.sh"

repetitions=10 screenshot=
while [[ ${1:-} == --* ]]; do
  case $1 in
    --repetitions) repetitions=$2; shift 2 ;;
    --screenshot) screenshot=$(realpath -m "$2"); shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ $# -lt 1 ]]; then
  echo "usage: $0 [--repetitions N] [--screenshot FILE] PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
fi
program=$(realpath "$1")
shift

work=$(mktemp -d)
xvfb=
cleanup() {
  wineserver --kill 2>/dev/null || true
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

wine_use_prefix "$(dirname "$program")/wine-prefix"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One run: prints "MOMENT MILLISECONDS" for each moment and for the exit, counted from the start.
run_once() {
  local started
  started=$(now_ms)
  # A Windows program ends its lines with CR LF.
  { wine "$program" "$@" || echo "failed $?"; } | while read -r moment; do
    echo "${moment%$'\r'} $(($(now_ms) - started))"
  done
  echo "exit $(($(now_ms) - started))"
}

# A server already up for this prefix is used as it is.
wineserver --persistent 2>/dev/null || true
echo "first run (Wine's services start with it):"
run_once "$@" | sed 's/^/  /'
for ((i = 0; i < repetitions; i++)); do run_once "$@"; done >"$work/runs"
grep -q '^failed' "$work/runs" && { echo "a run failed" >&2; exit 1; }
echo "$repetitions runs, median (min, max) in ms:"
for moment in application painted exit; do
  grep "^$moment " "$work/runs" | cut -d' ' -f2 | sort -n |
    awk -v m="$moment" '{ v[NR] = $1 } END { printf "  %-12s %6d (%d, %d)\n", m, v[int((NR + 1) / 2)], v[1], v[NR] }'
done

if [[ -n $screenshot ]]; then
  wine "$program" >"$work/shown" &
  shown=$!
  for _ in $(seq 200); do grep -q '^painted' "$work/shown" && break; sleep 0.05; done
  grep -q '^painted' "$work/shown" || { echo "the program did not paint its window" >&2; exit 1; }
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$shown" | head -n 1)
  import -window root "$screenshot"
  echo "window $window: $(xwininfo -id "$window" | awk '/Width|Height/ { printf "%s%s ", $1, $2 }')-> $screenshot"
  kill "$shown"
fi
