#!/usr/bin/env bash
# Runs one of the scripts that drive the real program under each locale a
# caller may have: none at all, C, C.UTF-8, and pl_PL.UTF-8 (on a fresh
# Debian named but not generated). The script is to set what it needs itself.
# Usage: any_locale.sh SCRIPT ARGS...
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT

failures=0
for lang in "" C C.UTF-8 pl_PL.UTF-8; do
  # shellcheck disable=SC2046 # the names of the LC_ variables set, one word each
  if (
    unset LANG LANGUAGE $(compgen -e | grep '^LC_' || true)
    if [[ -n $lang ]]; then export LANG=$lang; fi
    "$@"
  ) >"$log" 2>&1; then
    echo "passed with LANG=${lang:-(unset)}"
  else
    echo "FAILED with LANG=${lang:-(unset)}:" >&2
    cat "$log" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0))
