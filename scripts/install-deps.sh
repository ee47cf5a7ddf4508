#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and the tests need.
# Idempotent: when everything is there it installs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  python3  # writes the converter's transliteration table from the C library's iconv at build time
  qt6-base-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xdotool x11-utils imagemagick openbox
  qt6-translations-l10n xdg-utils
  fonts-dejavu-core fonts-liberation
  appstream desktop-file-utils dpkg-dev file
  # The Windows build: MinGW-w64, the host tools of the same Qt for cross-building Qt from its source package
  # (perl runs its header generator, xz-utils unpacks it), Wine with its fonts for the tests, NSIS for the setup.
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  qt6-base-dev-tools perl xz-utils
  wine wine64 fonts-wine nsis
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
