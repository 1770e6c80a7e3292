#!/usr/bin/env python3
"""Draws the icons of the parameter editor's buttons, in the way of draw_icons.py.

Run it after changing a drawing: python3 tools/icons/parameter_icons.py src/resources/icons
"""
import math
import sys
from pathlib import Path

from draw_icons import NONE, icon_file
from frame_icons import BLUE, DARK_GREEN, DARK_RED, GREEN, GREY, INK, ORANGE, PAPER, RED, SKY, WHITE, stroke, update

YELLOW = (240, 200, 60, 255)
BROWN = (150, 100, 40, 255)


def table(u, v):
    """A small table of three rows and two columns; None outside it."""
    if not (0.06 <= u <= 0.7 and 0.1 <= v <= 0.72):
        return None
    lines = any(abs(v - y) < 0.025 for y in (0.1, 0.3, 0.51, 0.72)) or any(abs(u - x) < 0.025 for x in (0.06, 0.3, 0.7))
    if lines:
        return INK
    return SKY if v < 0.3 else PAPER


def with_badge(badge):
    def draw(u, v):
        mark = badge(u, v)
        if mark is not None:
            return mark
        colour = table(u, v)
        return NONE if colour is None else colour
    return draw


def plus(u, v):
    if math.hypot(u - 0.72, v - 0.72) > 0.26:
        return None
    if (abs(u - 0.72) < 0.05 and abs(v - 0.72) < 0.18) or (abs(v - 0.72) < 0.05 and abs(u - 0.72) < 0.18):
        return WHITE
    return GREEN if math.hypot(u - 0.72, v - 0.72) < 0.23 else DARK_GREEN


def cross(u, v):
    if math.hypot(u - 0.72, v - 0.72) > 0.26:
        return None
    arms = [[(0.62, 0.62), (0.82, 0.82)], [(0.82, 0.62), (0.62, 0.82)]]
    if any(stroke(u, v, arm, 0.045) for arm in arms):
        return WHITE
    return RED if math.hypot(u - 0.72, v - 0.72) < 0.23 else DARK_RED


def load(u, v):
    """An open folder with an arrow going into it."""
    if abs(u - 0.5) < 0.06 and 0.06 <= v <= 0.36 or (v > 0.3 and v <= 0.5 and abs(u - 0.5) <= 0.16 * (0.5 - v) / 0.2):
        return BLUE
    back = 0.1 <= u <= 0.9 and 0.45 <= v <= 0.88 or (0.1 <= u <= 0.4 and 0.38 <= v <= 0.45)
    front = 0.55 <= v <= 0.88 and 0.1 + (0.88 - v) * 0.3 <= u <= 0.9 + (0.88 - v) * 0.2 - 0.1
    if front:
        return YELLOW if v > 0.59 and v < 0.85 else BROWN
    if back:
        return ORANGE if 0.13 <= u <= 0.87 and v < 0.85 else BROWN
    return NONE


def save(u, v):
    """A disk with its label and its shutter."""
    if not (0.12 <= u <= 0.88 and 0.12 <= v <= 0.88) or (u > 0.78 and v < 0.22 and u - 0.78 > v - 0.12):
        return NONE
    if u < 0.16 or u > 0.84 or v < 0.16 or v > 0.84:
        return INK
    if 0.28 <= u <= 0.72 and 0.16 <= v <= 0.42:
        return WHITE if not (0.56 <= u <= 0.66 and 0.2 <= v <= 0.38) else INK
    if 0.24 <= u <= 0.76 and 0.56 <= v <= 0.84:
        return GREY
    return BLUE


def edit_variable(u, v):
    """A row of the table with a pencil over it."""
    if stroke(u, v, [(0.3, 0.78), (0.85, 0.23)], 0.08):
        if stroke(u, v, [(0.3, 0.78), (0.38, 0.7)], 0.08):
            return INK if math.hypot(u - 0.3, v - 0.78) < 0.06 else YELLOW
        return ORANGE if stroke(u, v, [(0.38, 0.7), (0.78, 0.3)], 0.06) else BROWN
    return row(u, v)


def row(u, v):
    if 0.06 <= u <= 0.94 and 0.42 <= v <= 0.62:
        if v < 0.45 or v > 0.59 or u < 0.09 or u > 0.91 or abs(u - 0.4) < 0.02:
            return INK
        return PAPER
    return NONE


def delete_variable(u, v):
    """A row of the table with a red minus."""
    if math.hypot(u - 0.72, v - 0.72) <= 0.26:
        if abs(v - 0.72) < 0.05 and abs(u - 0.72) < 0.16:
            return WHITE
        return RED if math.hypot(u - 0.72, v - 0.72) < 0.23 else DARK_RED
    return row(u, v - 0.22)


def show(u, v):
    """An eye."""
    dx, dy = u - 0.5, v - 0.5
    outline = (dx / 0.42) ** 2 + (dy / 0.24) ** 2
    if outline > 1:
        return NONE
    if outline > 0.8:
        return INK
    r = math.hypot(dx, dy)
    if r < 0.08:
        return INK
    if r < 0.17:
        return BLUE
    return WHITE


ICONS = {
    "parameters_add_table.ico": with_badge(plus),
    "parameters_delete_table.ico": with_badge(cross),
    "parameters_load.ico": load,
    "parameters_save.ico": save,
    "parameters_edit_variable.ico": edit_variable,
    "parameters_delete_variable.ico": delete_variable,
    "parameters_update.ico": update,
    "parameters_show.ico": show,
}


def main(folder):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (Path(folder) / name).write_bytes(icon_file(draw))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/resources/icons")
