#!/usr/bin/env bash
# Start-up under Wine on an Xvfb display of its own, in one run: the program (program_window.exe, which starts as
# kordela.exe does) beside the framework's floor, a bare static Qt window (bare_window.exe, also with a line of
# text). Each is timed from the start of its process to the moments it writes on its output, timestamped here as
# they arrive, and to its exit; the runs take turns, so that a change of the machine's load meets all alike.
#   startup_under_wine.sh [--repetitions N] [--screenshot FILE] BUILD_DIR
# BUILD_DIR is the Windows build (build-windows/app). The program starts in a folder with the sample description
# files and empty record files, as a day's start with nothing saved yet, without messages. The Wine prefix is
# wine-prefix in the benchmarks' folder, made on first use, on a Polish Windows. Wine's server is kept up for the
# whole run, as Windows has its own; the first run of each, which starts Wine's services, is reported apart.
# With --screenshot, the program's window is photographed once painted, then ended.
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
if [[ $# -ne 1 ]]; then
  echo "usage: $0 [--repetitions N] [--screenshot FILE] BUILD_DIR" >&2
  exit 2
fi
programs=$(realpath "$1")/bench/windows
for exe in bare_window program_window; do
  [[ -f $programs/$exe.exe ]] || { echo "no $programs/$exe.exe: build with scripts/build-windows.sh" >&2; exit 1; }
done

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
# A Polish Windows (code page 1250, Polish texts), given to Wine alone: this shell may not have the locale.
polish=(env LC_ALL=pl_PL.UTF-8)

wine_use_prefix "$programs/wine-prefix"
folder=$work/data
mkdir -p "$folder"
cp "$here/../../data/LekTytul.Tbx" "$here/../../data/LekOpisTab.tbx" "$folder/"
: >"$folder/Temp.Tbx"
: >"$folder/Tavrin.Tbx"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One run of NAME: prints "NAME MOMENT MILLISECONDS" for each moment and for the exit, counted from the start.
run_once() {
  local name=$1 started
  shift
  started=$(now_ms)
  # A Windows program ends its lines with CR LF.
  { (cd "$folder" && "${polish[@]}" wine "$@") || echo "failed $?"; } | while read -r moment; do
    echo "$name ${moment%$'\r'} $(($(now_ms) - started))"
  done
  echo "$name exit $(($(now_ms) - started))"
}
run_each() {
  run_once bare "$programs/bare_window.exe" --exit
  run_once bare+text "$programs/bare_window.exe" --text --exit
  run_once program "$programs/program_window.exe" --exit
}

# A server already up for this prefix is used as it is.
wineserver --persistent 2>/dev/null || true
echo "first runs (Wine's services start with them):"
run_each | sed 's/^/  /'
for ((i = 0; i < repetitions; i++)); do run_each; done >"$work/runs"
grep -q ' failed ' "$work/runs" && { echo "a run failed: $(grep ' failed ' "$work/runs" | head -n 1)" >&2; exit 1; }
echo "$repetitions runs each, median (min, max) in ms from the start of the process:"
for name in bare bare+text program; do
  for moment in application form painted exit; do
    { grep "^$name $moment " "$work/runs" || true; } | cut -d' ' -f3 | sort -n |
      awk -v n="$name" -v m="$moment" \
        'NR { v[NR] = $1 } END { if (NR) printf "  %-10s %-12s %6d (%d, %d)\n", n, m, v[int((NR + 1) / 2)], v[1], v[NR] }'
  done
done

if [[ -n $screenshot ]]; then
  (cd "$folder" && exec "${polish[@]}" wine "$programs/program_window.exe") >"$work/shown" &
  shown=$!
  for _ in $(seq 200); do grep -q '^painted' "$work/shown" && break; sleep 0.05; done
  grep -q '^painted' "$work/shown" || { echo "the program did not paint its window" >&2; exit 1; }
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$shown" | head -n 1)
  import -window root "$screenshot"
  echo "window $window: $(xwininfo -id "$window" | awk '/Width|Height/ { printf "%s%s ", $1, $2 }')-> $screenshot"
  kill "$shown"
fi
