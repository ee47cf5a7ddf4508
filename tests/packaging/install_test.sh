#!/usr/bin/env bash
# `cmake --install` into a scratch root gives the expected tree, with a menu
# entry and an AppStream file that validate and point into that tree.
# Usage: install_test.sh BUILD_DIR
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1

root="$scratch/root"
install_build "$build" /usr "$root"
check_tree "$root/usr"
check_desktop_entry "$root" /usr
finish
