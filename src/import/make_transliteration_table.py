#!/usr/bin/env python3
"""Writes the C++ table of what each character without a Windows-1250 code becomes in a converted list.

The table is the C library's own answer, asked once on the build machine: its iconv command converts every
character to WINDOWS-1250//TRANSLIT under the C.UTF-8 locale, whose transliteration does not depend on the user.
Characters that become "?" are left out (the program's default), and so are those Windows-1250 has.

    make_transliteration_table.py OUTPUT.cpp
"""
import os
import struct
import subprocess
import sys

SURROGATES = range(0xD800, 0xE000)


def transliterations():
    characters = [c for c in range(0x80, 0x110000) if c not in SURROGATES]
    # One character a line, so that each is transliterated alone and its answer can be told from the next.
    text = b"".join(struct.pack("<II", c, 0x0A) for c in characters)
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    exact = subprocess.run(["iconv", "-c", "-f", "UTF-32LE", "-t", "WINDOWS-1250"], input=text, env=environment,
                           capture_output=True, check=False).stdout.split(b"\n")
    result = subprocess.run(["iconv", "-f", "UTF-32LE", "-t", "WINDOWS-1250//TRANSLIT"], input=text,
                            env=environment, capture_output=True, check=True).stdout.split(b"\n")
    if len(exact) != len(characters) + 1 or len(result) != len(characters) + 1:
        sys.exit("iconv gave %d and %d lines for %d characters" % (len(exact), len(result), len(characters)))
    for character, code, answer in zip(characters, exact, result):
        if code == b"" and answer != b"?":
            yield character, answer


def literal(data):
    # Octal escapes, as they end after three digits whatever follows.
    return '"' + "".join("\\%03o" % b if b >= 0x80 or b < 0x20 or b in b'"\\?' else chr(b) for b in data) + '"'


def main():
    entries = list(transliterations())
    if len(entries) < 1000:
        sys.exit("iconv transliterated only %d characters; is the C.UTF-8 locale there?" % len(entries))
    lines = [
        "// Written by make_transliteration_table.py from the C library's iconv; do not edit.",
        '#include "import/transliteration.h"',
        "",
        "namespace kordela::transliteration {",
        "",
        "const Entry kEntries[] = {",
    ]
    lines += ["    {0x%06X, %s}," % (character, literal(answer)) for character, answer in entries]
    lines += ["};", "const std::size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];", "",
              "}  // namespace kordela::transliteration", ""]
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
