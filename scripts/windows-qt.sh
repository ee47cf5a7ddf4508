#!/usr/bin/env bash
# Makes sure a static Qt for 64-bit Windows is in the cache and prints its folder (the last line on stdout).
#
# The Qt is built from Debian's own qt6-base source package at the version of the host's Qt tools, which the
# cross-build runs. It is built once: the cache folder's name carries the Qt version, the compiler's version and a
# hash of everything that shapes the build (the configure line, the toolchain file, the compiler and runtime
# packages), and a folder of that name is taken as it is. Qt is configured for that folder but installed under a
# temporary name and renamed when complete, so an interrupted build is never taken for a cache.
#
# Environment: KORDELA_CACHE (default ~/.cache/kordela), KORDELA_JOBS (default: every core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

cache=${KORDELA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kordela}
jobs=${KORDELA_JOBS:-$(nproc)}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The program decodes its picture through libjpeg's own API: the libjpeg bundled in the static Qt serves it, its
# headers and library installed with Qt. No ICU: a text codec for Windows-1250 is not in this Qt.
configure_options=(
  -release -static -static-runtime -optimize-size -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd -no-pkg-config -no-freetype -no-fontconfig
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-doubleconversion
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-feature-dbus -no-feature-vulkan -no-feature-direct2d
  # Qt 6.4 builds the DirectWrite 3 font database only together with Direct2D; Debian's tarball has no wintab.
  -no-feature-tabletevent -no-feature-directwrite3
)
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

say() { echo "windows-qt: $*" >&2; }

package_version() { dpkg-query -W -f='${Version}' "$1"; }

qt_version=$(package_version qt6-base-dev-tools)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# Comments in the toolchain file do not change the build.
hash=$( {
  printf '%s\n' "${configure_options[@]}" "${cmake_options[@]}"
  grep -v '^[[:space:]]*#' "$toolchain"
  for p in g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev qt6-base-dev-tools; do echo "$p $(package_version "$p")"; done
} | sha256sum | cut -c1-12)
name=qt-$qt_version-mingw-$gcc_version-$hash
prefix=$cache/$name

if [[ -e $prefix/lib/cmake/Qt6/Qt6Config.cmake ]]; then
  say "cached: $prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/$name.lock"
if ! flock -n 9; then
  say "another build of $name is running; waiting for it"
  flock 9
fi
if [[ -e $prefix/lib/cmake/Qt6/Qt6Config.cmake ]]; then
  say "cached: $prefix"
  echo "$prefix"
  exit 0
fi

work=$cache/$name.work
partial=$cache/$name.partial
rm -rf "$work" "$partial"
mkdir -p "$work"

say "fetching Debian's source of qt6-base $qt_version"
source_dir=$("$root/scripts/apt-source.sh" qt6-base "$qt_version" "$work/source" 2>"$work/source.log") || {
  cat "$work/source.log" >&2
  say "failed: fetching the source (log: $work/source.log)"
  exit 1
}

# Qt keeps the toolchain file's path; a copy in the build tree keeps the cache apart from this checkout.
cp "$toolchain" "$work/toolchain.cmake"

say "configuring (log: $work/configure.log)"
mkdir -p "$work/build"
cd "$work/build"
if ! "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- "${cmake_options[@]}" \
     -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" >"$work/configure.log" 2>&1; then
  tail -n 40 "$work/configure.log" >&2
  say "failed: configuring Qt (log: $work/configure.log)"
  exit 1
fi

say "building with $jobs jobs (log: $work/build.log)"
started=$SECONDS
if ! cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1; then
  grep -m 20 -B 2 -A 10 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
  say "failed: building Qt (log: $work/build.log)"
  exit 1
fi
say "built in $((SECONDS - started)) s"

say "installing"
if ! cmake --install . --prefix "$partial" >"$work/install.log" 2>&1; then
  tail -n 40 "$work/install.log" >&2
  say "failed: installing Qt (log: $work/install.log)"
  exit 1
fi

mv "$partial" "$prefix"
cd "$cache"
rm -rf "$work"
say "installed $(du -sh "$prefix" | cut -f1): $prefix"
echo "$prefix"
