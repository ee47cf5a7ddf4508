#!/usr/bin/env bash
# The launcher of an installation: it makes the user's data folder, copies
# the samples into it without replacing anything, and starts the program
# there. The installed program is replaced by a stand-in that prints its
# working folder and arguments.
# Usage: launcher_test.sh BUILD_DIR
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1

prefix="$scratch/pre fix"  # a blank in every path shows unquoted words
install_build "$build" "$prefix"
launcher="$prefix/bin/kordela"
program=$(find "$prefix" -path "*/kordela/kordela" -type f)
samples=$(find "$prefix" -name LekTytul.Tbx -printf '%h')
cat >"$program" <<'STANDIN'
#!/bin/sh
printf 'cwd=%s args=%s\n' "$(pwd)" "$*"
STANDIN

# run_launcher OUTPUT_FILE ENV... : runs the launcher with only the given environment.
run_launcher() {
  local out=$1
  shift
  env -i PATH="$PATH" "$@" "$launcher" one "two words" >"$out" 2>&1
}

same_as_sample() { cmp -s "$samples/$1" "$2/$1"; }

# First start, for each way of naming the data folder.
while IFS='|' read -r name xdg home expected; do
  out="$scratch/$name.out"
  env=(HOME="$scratch/$home")
  [[ -n $xdg ]] && env+=(XDG_DATA_HOME="$xdg")
  run_launcher "$out" "${env[@]}" || fail "$name: the launcher failed: $(cat "$out")"
  folder="$scratch/$expected"
  grep -qxF "cwd=$folder args=one two words" "$out" || fail "$name: started as $(cat "$out"), not in $folder"
  for file in LekTytul.Tbx LekOpisTab.tbx lista-przykladowa.txt lista-przykladowa-utf8.txt; do
    same_as_sample "$file" "$folder" || fail "$name: $file not copied into $folder"
  done
done <<CASES
xdg_data_home|$scratch/my data|home|my data/kordela
default_under_home||my home|my home/.local/share/kordela
relative_xdg_ignored|relative/data|home 2|home 2/.local/share/kordela
CASES

# Later start: what the user changed or added stays, only a missing sample comes back.
folder="$scratch/my data/kordela"
printf 'moje tytuly\r\n' >"$folder/LekTytul.Tbx"
printf 'zapisana tabela' >"$folder/Tavrin.Tbx"
rm "$folder/LekOpisTab.tbx"
ln -sf "$scratch/nowhere" "$folder/lista-przykladowa.txt"
run_launcher "$scratch/again.out" HOME="$scratch/home" XDG_DATA_HOME="$scratch/my data" ||
  fail "second start failed: $(cat "$scratch/again.out")"
[[ $(cat "$folder/LekTytul.Tbx") == $'moje tytuly\r' ]] || fail "the user's LekTytul.Tbx was overwritten"
[[ $(cat "$folder/Tavrin.Tbx") == 'zapisana tabela' ]] || fail "Tavrin.Tbx was touched"
[[ -L $folder/lista-przykladowa.txt && ! -e $folder/lista-przykladowa.txt ]] ||
  fail "a dangling link in the data folder was replaced or written through"
[[ ! -e $scratch/nowhere ]] || fail "the copy went through the user's link"
same_as_sample LekOpisTab.tbx "$folder" || fail "the deleted LekOpisTab.tbx was not copied again"

# Started through a link elsewhere, it still finds its own installation.
mkdir "$scratch/links"
ln -s "$launcher" "$scratch/links/kordela"
env -i PATH="$PATH" HOME="$scratch/home" "$scratch/links/kordela" >"$scratch/link.out" 2>&1 ||
  fail "started through a link: $(cat "$scratch/link.out")"
grep -qxF "cwd=$scratch/home/.local/share/kordela args=" "$scratch/link.out" ||
  fail "started through a link: $(cat "$scratch/link.out")"

# An incomplete installation: a clear message and no data folder.
while IFS='|' read -r name missing words; do
  broken="$scratch/broken $name"
  cp -a "$prefix" "$broken"
  rm -rf "${broken:?}/${missing#"$prefix"/}"
  out="$scratch/$name.out"
  if env -i PATH="$PATH" HOME="$scratch/$name home" "$broken/bin/kordela" >"$out" 2>&1; then
    fail "$name: the launcher succeeded"
  fi
  grep -qF "$words" "$out" || fail "$name: message was: $(cat "$out")"
  [[ ! -e "$scratch/$name home" ]] || fail "$name: a data folder was made"
done <<CASES
no_program|$program|brak programu
no_samples|$samples|brak folderu z plikami przykladowymi
CASES

finish
