# shellcheck shell=bash
# Sourced by the scripts and tests that run a Windows program under Wine.
#
# wine_use_prefix DIR exports the environment for the Wine prefix DIR and makes the prefix on first use: 64-bit,
# without Wine's offers to download Mono and Gecko, without menu entries for the desktop the tests run on, and
# with Wine's own Tahoma in its Fonts folder, the font a Windows program's dialogs ask for. Many processes may
# call it at once; one makes the prefix, the others wait for it.

wine_use_prefix() {
  local prefix
  prefix=$(realpath -m "$1")
  export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  [[ -e $prefix/.made ]] && return 0
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [[ ! -e $prefix/.made ]]; then
      rm -rf "$prefix"  # left half made by an interrupted first use
      # wineboot returns before the prefix is complete; wineserver --wait waits for the rest.
      if ! wineboot --init >"$prefix.log" 2>&1 || ! wineserver --wait; then
        echo "wine: could not make the prefix $prefix (see $prefix.log)" >&2
        exit 1
      fi
      cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$prefix/drive_c/windows/Fonts/"
      touch "$prefix/.made"
    fi
  ) 9>"$prefix.lock"
}

# The Unix path of a folder Windows names by an environment variable (APPDATA, LOCALAPPDATA, USERPROFILE...),
# in the prefix of the last wine_use_prefix.
wine_user_folder() {
  local windows_path
  windows_path=$(wine cmd.exe /c echo "%$1%" | tr -d '\r')
  winepath --unix "$windows_path" | tr -d '\r'
}
