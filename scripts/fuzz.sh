#!/usr/bin/env bash
# Builds the fuzz targets with the fuzz preset and runs each for a bounded time
# (seconds, default 20) from a small seed corpus: the list readers (the
# tab-separated one and the CSV one), and the encoding recogniser with the
# encoded list reader. Exits non-zero when a
# fuzzer finds a crash; the crashing input is kept in build/fuzz/artifacts/.
set -euo pipefail

seconds=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target list_reader_fuzz encoding_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir "$corpus/list_reader" "$corpus/encoding"
# Each seed is a list followed by four bytes that choose its block sizes (and,
# for the encoding target, the encoding it is read in; for the list readers,
# 07 the tab-separated one, 0F the CSV one with semicolons, 17 with commas).
# shellcheck disable=SC2059  # the seeds are written as printf escapes
seed() { printf "$3"'\x'"${4:-07}"'\x00\x00\x00' >"$corpus/$1/$2"; }
seed list_reader mixed-line-ends 'a\tb\r\nc\nd'
seed list_reader cr-only '1\t2\r3\t4\r5\r'
seed list_reader end-mark 'a\r\n\x1A''b\n\x1A'
seed list_reader end-mark-inside 'a\x1A''b\t\r\x1A''c\n'
seed list_reader twenty-fields '1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\r\n'
seed list_reader empty-lines '\n\r\n\t\t\n\r'
seed list_reader quotes-and-bom '\xEF\xBB\xBF"a" \t b \n'
seed list_reader csv-semicolons '1;"a;b";"c\r\nd";"say ""x""";\r\n2;e"f;"g"h\n\x1A' 0F
seed list_reader csv-commas '1,"a,b",,"\r"\r\n\n"open,\n' 17
seed encoding utf8 'A1\tmi\xC4\x99kkie\r\n300 \xCE\xBCg \xE2\x89\xA5 2\r\n\x1A'
seed encoding utf8-bom '\xEF\xBB\xBF\xC5\x81\xC3\xB3d\xC5\xBA\n'
seed encoding utf16 '\xFF\xFE''A\x00\t\x00\x41\x01\r\x00\n\x00\x3D\xD8\x00\xDE'
seed encoding cp1250 'A1\tmi\xEAkkie\r\n'

mkdir -p build/fuzz/artifacts
for target in list_reader encoding; do
  build/fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/ "$corpus/$target"
done
