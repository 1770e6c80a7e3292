#!/usr/bin/env bash
# Reads what the base tests wrote with programs that know nothing of this library. $1 is the output folder.
set -euo pipefail
cd "$1"

/usr/bin/python3 - <<'PYTHON'
import dbfread

table = dbfread.DBF("parts.dbf", encoding="cp1252", char_decode_errors="strict")
fields = [(field.name, field.type, field.length) for field in table.fields]
assert fields == [("GROUP", "C", 8), ("NAME", "C", 10), ("MATERIAL", "C", 6)], fields
rows = [dict(record) for record in table]
assert rows == [
    {"GROUP": "Beams", "NAME": "HEA 200", "MATERIAL": "S235"},
    {"GROUP": "Beams", "NAME": "IPE 300", "MATERIAL": "S355JR"},
    {"GROUP": "Plates", "NAME": "PL 10", "MATERIAL": "S235"},
], rows
PYTHON

xmllint --noout tree.xml
[[ $(xmllint --xpath 'string(/root/Header/Name)' tree.xml) == 'Plates & <bars>' ]]
[[ $(xmllint --xpath 'string(/root/Data/Node[2]/Item[2]/Name)' tree.xml) == 'Träger' ]]
