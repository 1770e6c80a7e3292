#!/usr/bin/env python3
"""Draws the icons of the translation editor, in the way of draw_icons.py.

Run it after changing a drawing: python3 tools/icons/translation_icons.py src/resources/icons
"""
import sys
from pathlib import Path

from draw_icons import NONE, icon_file
from frame_icons import DARK_RED, RED, page, stroke


def delete_entry(u, v):
    """A sheet of text with a red cross over its lower right."""
    arms = [[(0.45, 0.45), (0.9, 0.9)], [(0.9, 0.45), (0.45, 0.9)]]
    if any(stroke(u, v, arm, 0.08) for arm in arms):
        return RED if any(stroke(u, v, arm, 0.05) for arm in arms) else DARK_RED
    sheet = page(u, v)
    return NONE if sheet is None else sheet


ICONS = {"translation_delete.ico": delete_entry}


def main(folder):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (Path(folder) / name).write_bytes(icon_file(draw))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/resources/icons")
