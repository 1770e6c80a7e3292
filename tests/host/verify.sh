#!/usr/bin/env bash
# Reads the tables that the tests wrote with a dBASE reader of its own.
set -euo pipefail
/usr/bin/python3 - "$1/wide.dbf" <<'PY'
import sys
from dbfread import DBF

table = DBF(sys.argv[1], encoding="cp1252", recfactory=None, char_decode_errors="strict")
names = [field.name for field in table.fields]
assert len(names) == 227, len(names)
assert names[:4] == ["PATH", "VERSION", "NAME", "NOTE"], names[:4]
assert names.count("BOLTSTYLE") == 75, names.count("BOLTSTYLE")
assert table.fields[3].length == 0
records = list(table)
assert len(records) == 2
for number, record in enumerate(records, 1):
    values = [value for _, value in record]
    assert values[0] == f"Default/Plate {number}", values[0]
    assert values[1] == 3 and values[2] == "Größe" and values[3] == "", values[:4]
    assert values[5] == -5 * number and abs(values[6] - (6 * number + 0.125)) < 1e-9, values[5:7]
    assert values[226] == f"M{226 * number}", values[226]
PY
