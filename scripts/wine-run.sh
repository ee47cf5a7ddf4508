#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix DIR (made on first use):
#   wine-run.sh --prefix DIR PROGRAM.exe [ARGUMENTS...]
# CTest runs the cross-built tests through it, and the Windows end-to-end tests start programs with it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

if [[ $# -lt 3 || $1 != --prefix ]]; then
  echo "usage: $0 --prefix DIR PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
fi
wine_use_prefix "$2"
shift 2
# Wine hands file names to the Linux file system in the locale's character set: a test that makes a
# name with Polish letters needs a UTF-8 locale, whatever the caller's (LANG may be unset or C).
export LC_ALL=C.UTF-8
exec wine "$@"
