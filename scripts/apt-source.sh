#!/usr/bin/env bash
# Fetches and unpacks one Debian source package at one version, through a private apt source list:
#   apt-source.sh PACKAGE VERSION FOLDER
# The list has deb-src lines for this release's suites (CODENAME, CODENAME-updates, CODENAME-security, main), each
# with the address and key that the machine's own apt sources give that suite; apt's state for it stays in
# FOLDER, and nothing in /etc/apt changes. The unpacked tree is FOLDER/PACKAGE-UPSTREAMVERSION; its path is printed.
set -euo pipefail

if [[ $# -ne 3 ]]; then
  echo "usage: $0 PACKAGE VERSION FOLDER" >&2
  exit 2
fi
package=$1 version=$2 folder=$(realpath -m "$3")
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

# Prints "TYPES<TAB>URI<TAB>SUITES<TAB>COMPONENTS<TAB>SIGNED-BY" for every enabled entry of the machine's sources,
# in both formats: one-line .list files and deb822 .sources files.
machine_sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r $file ]] || continue
    awk '
      { sub(/#.*/, "") }
      $1 == "deb" || $1 == "deb-src" {
        type = $1; signed = ""; i = 2
        if ($2 ~ /^\[/) {  # options: [ key=value ... ]
          for (; i <= NF; i++) {
            if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
            if ($i ~ /\]$/) { i++; break }
          }
        }
        uri = $i; suite = $(i + 1); components = ""
        for (j = i + 2; j <= NF; j++) components = components " " $j
        printf "%s\t%s\t%s\t%s\t%s\n", type, uri, suite, components, signed
      }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -r $file ]] || continue
    awk '
      function flush() {
        if (fields["types"] != "" && tolower(fields["enabled"]) != "no")
          for (n = split(fields["uris"], uris, " "); n > 0; n--)
            printf "%s\t%s\t%s\t%s\t%s\n", fields["types"], uris[n], fields["suites"], fields["components"],
                   fields["signed-by"]
        delete fields
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { fields[key] = fields[key] " " $0; next }  # a continued field (an inline key, for one)
      { key = tolower($0); sub(/:.*/, "", key); value = $0; sub(/^[^:]*:[ \t]*/, "", value); fields[key] = value }
      END { flush() }' "$file"
  done
}

# The address and key of the first entry that serves SUITE's main component.
source_line() {
  local suite=$1 types uri suites components signed
  while IFS=$'\t' read -r types uri suites components signed; do
    if [[ " $types " == *" deb "* || " $types " == *" deb-src "* ]] && [[ " $suites " == *" $suite "* ]] &&
       [[ " $components " == *" main "* ]]; then
      # An inline key (a block of text rather than a file) is left to apt's trusted keys.
      if [[ -n $signed && $signed == /* && $signed != *" "* ]]; then
        echo "deb-src [signed-by=$signed] $uri $suite main"
      else
        echo "deb-src $uri $suite main"
      fi
      return 0
    fi
  done < <(machine_sources)
  echo "apt-source.sh: the machine's apt sources have no entry for $suite main" >&2
  return 1
}

mkdir -p "$folder/lists/partial" "$folder/cache/archives/partial"
list=$folder/sources.list
for suite in "$codename" "$codename-updates" "$codename-security"; do source_line "$suite"; done >"$list"

apt_options=(-o "Dir::Etc::SourceList=$list" -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$folder/lists"
             -o "Dir::Cache=$folder/cache")
# As root apt downloads as the user _apt, who may not reach a folder under root's home.
if [[ $(id -u) -eq 0 ]]; then apt_options+=(-o APT::Sandbox::User=root); fi

apt-get "${apt_options[@]}" -qq update
cd "$folder"
apt-get "${apt_options[@]}" -qq source --download-only "$package=$version"
upstream=${version#*:}
upstream=${upstream%-*}
rm -rf "${folder:?}/$package-$upstream"
# apt checked the files against the archive's signed index; dpkg-source checks them against the .dsc (whose own
# signature it cannot check without the uploaders' keys, and says so).
dpkg-source -x "$folder/${package}_${version#*:}.dsc" "$folder/$package-$upstream" >/dev/null
echo "$folder/$package-$upstream"
