#!/usr/bin/env bash
# Builds the list reader's fuzz target with the fuzz preset and runs it for a
# bounded time (seconds, default 20) from a small seed corpus. Exits non-zero
# when the fuzzer finds a crash; the crashing input is kept in build/fuzz/artifacts/.
set -euo pipefail

seconds=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target list_reader_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# Each seed is a list followed by four bytes that choose its block sizes.
seed() { printf "$2"'\x07\x00\x00\x00' >"$corpus/$1"; }
seed mixed-line-ends 'a\tb\r\nc\nd'
seed cr-only '1\t2\r3\t4\r5\r'
seed end-mark 'a\r\n\x1A''b\n\x1A'
seed end-mark-inside 'a\x1A''b\t\r\x1A''c\n'
seed twenty-fields '1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\r\n'
seed empty-lines '\n\r\n\t\t\n\r'
seed quotes-and-bom '\xEF\xBB\xBF"a" \t b \n'

mkdir -p build/fuzz/artifacts
build/fuzz/fuzz/list_reader_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/artifacts/ "$corpus"
