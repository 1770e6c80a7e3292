#!/usr/bin/env bash
# Reads the exchange maps that the tests wrote with programs that know nothing of this library. $1 is the output folder.
set -euo pipefail
cd "$1"

xmllint --noout exchange.xml map.xml
[[ $(xmllint --xpath 'string(//MapEntry[Internal/@Metric="L 102x102x12.7"]/Internal/@Imperial)' exchange.xml) == 'L 4"x4"x1/2"' ]]
[[ $(xmllint --xpath 'string(//MapEntry[Internal/@Metric="TVQ Träger 400"]/Exchange/@Name)' exchange.xml) == 'TVQ Träger 400' ]]
[[ $(xmllint --xpath 'string(//MapEntry[2]/Import/@Name)' map.xml) == 'L <4> & 1/2"' ]]

/usr/bin/python3 - <<'PYTHON'
import dbfread

table = dbfread.DBF("exchange.dbf", encoding="cp1252", char_decode_errors="strict")
names = [field.name for field in table.fields]
assert names[:7] == ["TYPE", "FAMILY", "FILE", "METRIC", "IMPERIAL", "MIRRORED", "EXCHANGE"], names
assert all(field.type == "C" for field in table.fields), table.fields
rows = [dict(record) for record in table]
assert rows[0]["TYPE"] == "F" and rows[0]["FAMILY"] == "VyShapeLoaderHEA" and rows[0]["FILE"] == "Euro.HEA", rows[0]
angle = next(row for row in rows if row["METRIC"] == "L 102x102x12.7")
assert angle["IMPERIAL"] == 'L 4"x4"x1/2"' and angle["EXCHANGE"] == "L102X102X12.7", angle
assert any(row["METRIC"] == "TVQ Träger 400" and row["TYPE"] == "S" for row in rows), rows
steel = next(row for row in rows if row["METRIC"] == "S235JR")
assert steel["TYPE"] == "M" and steel["IMPORT1"] == "St 37-2", steel

small = dbfread.DBF("map.dbf", encoding="cp1252", char_decode_errors="strict")
assert [(f.name, f.length) for f in small.fields] == [
    ("TYPE", 1), ("FAMILY", 8), ("FILE", 8), ("METRIC", 7), ("IMPERIAL", 5), ("MIRRORED", 1), ("EXCHANGE", 6),
    ("IMPORT1", 8)], small.fields
assert [row["MIRRORED"] for row in small] == ["", "0", "1", "", "0"]
PYTHON
