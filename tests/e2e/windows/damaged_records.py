#!/usr/bin/env python3
"""Writes a damaged record file: 3,001 whole records of the medicines long_list.py describes (two more than the
table's rows), then a part of one more, as a copy cut short leaves it.
Usage: damaged_records.py RECORDS"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from long_list import ROOM, medicine  # noqa: E402

RECORDS = 3001
PART = 517  # bytes of the record cut short


def record(n):
    _, kept = medicine(n)
    cells = (value.encode("cp1250") for value in kept)
    return b"".join(bytes([len(cell)]) + cell + b" " * (room - len(cell)) for cell, room in zip(cells, ROOM))


def main(path):
    with open(path, "wb") as records:
        for n in range(1, RECORDS + 1):
            records.write(record(n))
        records.write(record(RECORDS + 1)[:PART])


if __name__ == "__main__":
    main(sys.argv[1])
