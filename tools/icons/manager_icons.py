#!/usr/bin/env python3
"""Draws the icons of the template manager and of the folders and templates of a pool, in the way of draw_icons.py.

Run it after changing a drawing: python3 tools/icons/manager_icons.py src/resources/icons
"""
import math
import sys
from pathlib import Path

from draw_icons import NONE, icon_file
from frame_icons import BLUE, GREEN, INK, ORANGE, PAPER, help_mark, stroke, template

FOLDER = (235, 190, 70, 255)
FOLDER_DARK = (160, 115, 20, 255)
FOLDER_INSIDE = (250, 225, 140, 255)
DISK = (60, 70, 110, 255)
LABEL = (235, 235, 235, 255)
RED = (200, 40, 40, 255)


def folder_shape(u, v, open_=False):
    """A folder with a tab; None outside it."""
    tab = 0.1 <= u <= 0.45 and 0.2 <= v <= 0.3
    body = 0.1 <= u <= 0.9 and 0.28 <= v <= 0.82
    if not (tab or body):
        return None
    edge = u < 0.14 or u > 0.86 or v > 0.78 or (tab and v < 0.24) or (body and not tab and v < 0.32)
    if open_ and body and v >= 0.45:
        # The front flap, tilted open.
        shift = (v - 0.45) * 0.25
        if 0.1 + shift <= u <= 0.9 + shift * 0.1:
            return FOLDER_DARK if edge or v > 0.78 else FOLDER
        return FOLDER_INSIDE
    return FOLDER_DARK if edge else FOLDER


def folder(u, v):
    colour = folder_shape(u, v)
    return colour if colour else NONE


def open_folder(u, v):
    colour = folder_shape(u, v, open_=True)
    return colour if colour else NONE


def cabinet(u, v):
    """Three folders stacked: the whole pool."""
    for dy in (0.0, 0.14, 0.28):
        colour = folder_shape(u - 0.02 * (2 - dy / 0.14), v + 0.16 - dy)
        if colour:
            return colour
    return NONE


def load(u, v):
    """A template with a green arrow out of it, towards the settings."""
    if 0.55 <= u <= 0.95 and 0.5 <= v <= 0.9:
        if abs(v - 0.7) <= 0.2 * (0.95 - u) / 0.2 and u >= 0.75 or (abs(v - 0.7) < 0.06 and u < 0.75):
            return GREEN
    return template(u * 0.9, v)


def plus_badge(u, v, centre, arm, width):
    """A green plus with a light rim; None outside it."""
    du, dv = abs(u - centre[0]), abs(v - centre[1])
    if (du <= arm and dv <= width) or (dv <= arm and du <= width):
        return GREEN
    rim = 0.05
    if (du <= arm + rim and dv <= width + rim) or (dv <= arm + rim and du <= width + rim):
        return LABEL
    return None


def save(u, v):
    """A disk with its label and shutter, and a plus on its corner. The same picture also adds a language to the
    translation editor, beside the plain disk of saving the table there, so it must not be a plain disk too."""
    badge = plus_badge(u, v, (0.72, 0.72), 0.22, 0.07)
    if badge:
        return badge
    if not (0.12 <= u <= 0.88 and 0.12 <= v <= 0.88):
        return NONE
    if u > 0.8 and v < 0.2:
        return NONE
    if 0.28 <= u <= 0.72 and 0.5 <= v <= 0.82:
        return LABEL
    if 0.34 <= u <= 0.62 and 0.14 <= v <= 0.34:
        return (180, 180, 190, 255) if not (0.5 <= u <= 0.56) else DISK
    return DISK


def new_folder(u, v):
    """A folder with a star on it."""
    r = math.hypot(u - 0.74, v - 0.3)
    angle = math.atan2(v - 0.3, u - 0.74)
    if r < 0.1 + 0.1 * abs(math.cos(2.5 * angle)):
        return ORANGE
    colour = folder_shape(u, v + 0.05)
    return colour if colour else NONE


def import_(u, v):
    """An arrow into a folder."""
    if stroke(u, v, [(0.5, 0.05), (0.5, 0.5)], 0.06) or (0.28 <= v <= 0.52 and abs(u - 0.5) <= (v - 0.28) * 0.9):
        return GREEN
    colour = folder_shape(u, v * 0.7 + 0.3)
    return colour if colour and v > 0.45 else NONE


def sort(u, v):
    """Bars of growing length beside an arrow downwards."""
    for index, y in enumerate((0.2, 0.4, 0.6, 0.8)):
        if abs(v - y) < 0.06 and 0.1 <= u <= 0.2 + 0.12 * (index + 1):
            return BLUE
    if stroke(u, v, [(0.8, 0.12), (0.8, 0.72)], 0.05) or (0.62 <= v <= 0.88 and abs(u - 0.8) <= (0.88 - v) * 0.7):
        return RED
    return NONE


def manager(u, v):
    """A folder with a template on it: the manager's own small icon."""
    if 0.42 <= u <= 0.95 and 0.05 <= v <= 0.7:
        colour = template((u - 0.42) / 0.53, (v - 0.05) / 0.65)
        if colour != NONE:
            return colour
    colour = folder_shape(u * 1.1, v * 0.85 + 0.2)
    return colour if colour else NONE


ICONS = {
    "pool_folder.ico": folder,
    "pool_folder_open.ico": open_folder,
    "pool_template.ico": template,
    "pool_root.ico": cabinet,
    "manager_load.ico": load,
    "manager_save.ico": save,
    "manager_new_folder.ico": new_folder,
    "manager_import.ico": import_,
    "manager_sort.ico": sort,
    "manager_help.ico": help_mark,
    "manager.ico": manager,
}


def main(folder_path):
    Path(folder_path).mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (Path(folder_path) / name).write_bytes(icon_file(draw))


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).parent))
    main(sys.argv[1] if len(sys.argv) > 1 else "src/resources/icons")
