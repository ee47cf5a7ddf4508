#!/usr/bin/env python3
"""Writes a list of 4,500 medicines in UTF-8 with Polish letters, and the
record file that saving it after the conversion to Windows-1250 must give:
for each field a length byte, the value, then blanks up to the field's room.
Medicine 4321 alone has a name beginning "Ż" and a dose in which "μ" and "≥"
have no equal in Windows-1250 (two replaced characters).
Usage: long_list.py LIST RECORDS"""
import sys

MEDICINES = 4500
ROOM = (10, 100, 255, 100, 20, 10, 10, 255, 10, 10, 10, 200, 20, 10)


def medicine(n):
    name, dose, kept_dose = f"Lek ąęłńóśźż {n:04}", "60 szt.", "60 szt."
    if n == 4321:
        name, dose, kept_dose = "Żółtlek 4321", "300 μg ≥ 5", "300 µg >= 5"
    values = [f"A{n}", name, f"R{n:04}", dose, "5901234012348", "2023-03-01", "3 lata",
              "1.0, Antagoniści witaminy K", "11,97", "15,86", "15,86",
              "We wszystkich zarejestrowanych wskazaniach", "ryczałt", "3,20"]
    kept = values.copy()
    kept[3] = kept_dose
    return values, kept


def main(list_path, records_path):
    with open(list_path, "wb") as listing, open(records_path, "wb") as records:
        for n in range(1, MEDICINES + 1):
            values, kept = medicine(n)
            listing.write(("\t".join(values) + "\r\n").encode("utf-8"))
            for value, room in zip(kept, ROOM):
                cell = value.encode("cp1250")
                records.write(bytes([len(cell)]) + cell + b" " * (room - len(cell)))


if __name__ == "__main__":
    main(*sys.argv[1:3])
