#!/usr/bin/env python3
"""Draws the library's icons and writes them as .ico files (32 and 16 pixels, 32-bit colour with alpha).

Each icon is a function of (x, y, size) in the unit square that answers an RGBA colour, so the drawings scale to
both sizes. Run it after changing a drawing: python3 tools/icons/draw_icons.py src/resources/icons

Icons drawn pixel by pixel are text files instead: key lines "X RRGGBB" (a character and its colour), then one row of
characters for each row of pixels, as many rows as columns; "." is transparent and lines starting with "#" are
comments. python3 tools/icons/draw_icons.py --art FILE.txt... writes each as FILE.ico beside it.
"""
import struct
import sys
from pathlib import Path

STEEL = (52, 88, 140, 255)
EDGE = (24, 44, 80, 255)
NONE = (0, 0, 0, 0)


def i_beam(u, v):
    """The cross-section of a rolled beam: two flanges and a web."""
    flange = 0.12 <= u <= 0.88 and (0.10 <= v <= 0.26 or 0.74 <= v <= 0.90)
    web = 0.42 <= u <= 0.58 and 0.26 < v < 0.74
    if not (flange or web):
        return NONE
    near_edge = (u < 0.17 or u > 0.83) and flange or v < 0.14 or v > 0.86
    return EDGE if near_edge else STEEL


ICONS = {"dialog.ico": i_beam}


def image(draw, size):
    rows, mask_rows = [], []
    mask_row = ((size + 31) // 32) * 4
    for y in range(size):
        row, bits = [], bytearray(mask_row)
        for x in range(size):
            r, g, b, a = draw((x + 0.5) / size, (y + 0.5) / size)
            row.append(bytes((b, g, r, a)))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(b"".join(row))
        mask_rows.append(bytes(bits))
    pixels = b"".join(reversed(rows))  # bottom-up
    # The alpha channel decides where it is honoured; the mask gives the outline that a grayed icon is drawn from.
    mask = b"".join(reversed(mask_rows))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + mask


def icon_file(draw):
    images = [image(draw, size) for size in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def pixel_art(path):
    """The drawing of an art file: each pixel of the grid covers its square of the unit square."""
    colours, rows = {".": NONE}, []
    for line in Path(path).read_text().splitlines():
        parts = line.split()
        if not parts or line.startswith("#"):
            continue
        if not rows and len(parts) == 2 and len(parts[0]) == 1 and len(parts[1]) == 6:
            colours[parts[0]] = tuple(int(parts[1][i : i + 2], 16) for i in (0, 2, 4)) + (255,)
        else:
            rows.append(line.rstrip())
    if any(len(row) != len(rows) for row in rows):
        sys.exit(f"{path}: the rows must make a square")
    return lambda u, v: colours[rows[int(v * len(rows))][int(u * len(rows))]]


def main(folder):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (Path(folder) / name).write_bytes(icon_file(draw))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--art"]:
        for art in sys.argv[2:]:
            Path(art).with_suffix(".ico").write_bytes(icon_file(pixel_art(art)))
    else:
        main(sys.argv[1] if len(sys.argv) > 1 else "src/resources/icons")
