# shellcheck shell=bash
# Shared by the packaging tests: a scratch folder removed at exit, failure
# messages, and an installation of the build into the scratch folder.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
finish() {
  ((failures == 0)) || exit 1
  echo "passed"
}

# install_build BUILD_DIR PREFIX [DESTDIR]
install_build() {
  DESTDIR=${3:-} cmake --install "$1" --prefix "$2" >"$scratch/install.log" ||
    { cat "$scratch/install.log" >&2; exit 1; }
}

# The files of an installation, relative to its prefix.
expected_files() {
  cat <<'FILES'
bin/kordela
libexec/kordela/kordela
share/applications/pl.kordela.Kordela.desktop
share/icons/hicolor/16x16/apps/kordela.png
share/icons/hicolor/256x256/apps/kordela.png
share/icons/hicolor/32x32/apps/kordela.png
share/icons/hicolor/48x48/apps/kordela.png
share/kordela/LekOpisTab.tbx
share/kordela/LekTytul.Tbx
share/kordela/lista-przykladowa-utf8.txt
share/kordela/lista-przykladowa.txt
share/metainfo/pl.kordela.Kordela.metainfo.xml
FILES
}

# check_tree PREFIX_DIR: exactly the expected files, the two programs executable.
check_tree() {
  local listed
  listed=$(cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort)
  [[ $listed == "$(expected_files)" ]] ||
    fail "installed files differ from the expected ones:"$'\n'"$(diff <(expected_files) <(echo "$listed"))"
  [[ -x $1/bin/kordela && -x $1/libexec/kordela/kordela ]] || fail "the launcher or the program is not executable"
}

# check_desktop_entry ROOT PREFIX: the entry and the metainfo validate, the
# entry's command is the launcher in PREFIX/bin and its icon is in the tree.
check_desktop_entry() {
  local root=$1 prefix=$2
  local entry=$root$prefix/share/applications/pl.kordela.Kordela.desktop
  local metainfo=$root$prefix/share/metainfo/pl.kordela.Kordela.metainfo.xml
  # Hints count too: the entry is to validate without a word.
  if ! desktop-file-validate "$entry" >"$scratch/desktop.log" 2>&1 || [[ -s $scratch/desktop.log ]]; then
    fail "desktop-file-validate: $(cat "$scratch/desktop.log")"
  fi
  appstreamcli validate --no-net "$metainfo" >"$scratch/metainfo.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$scratch/metainfo.log")"
  appstreamcli validate-tree --no-net "$root" >"$scratch/tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$scratch/tree.log")"

  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ $exec != */* && -x $root$prefix/bin/$exec && $(head -c 2 "$root$prefix/bin/$exec") == '#!' ]] ||
    fail "Exec=$exec is not the launcher in $prefix/bin"
  for size in 16 32 48 256; do
    [[ -f $root$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png ]] || fail "Icon=$icon has no ${size}x${size} picture"
  done
}
