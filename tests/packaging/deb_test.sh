#!/usr/bin/env bash
# CPack builds the Debian package: it depends on the Qt 6 and libjpeg runtime
# packages and on Qt's translations (the file dialog in Polish), lists the
# expected files, and unpacked into a scratch root its menu entry's command
# and icon are where the entry says.
# Usage: deb_test.sh BUILD_DIR
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
package=$(find "$scratch/out" -maxdepth 1 -name 'kordela_*.deb')
[[ -f $package ]] || { echo "no package in $scratch/out" >&2; exit 1; }
echo "package: $(basename "$package")"

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
for runtime in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo qt6-translations-l10n; do
  [[ ", $depends," == *", $runtime "* || ", $depends," == *", $runtime,"* ]] || fail "Depends lacks $runtime"
done
for field in Maintainer Description Section; do
  [[ -n $(dpkg-deb --field "$package" "$field") ]] || fail "the package has no $field"
done

listed=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | LC_ALL=C sort)
[[ $listed == "$(expected_files)" ]] ||
  fail "the package's files differ from the expected ones:"$'\n'"$(diff <(expected_files) <(echo "$listed"))"

dpkg -x "$package" "$scratch/root"
[[ -x $scratch/root/usr/libexec/kordela/kordela ]] || fail "the unpacked program is not executable"
check_desktop_entry "$scratch/root" /usr
finish
