#!/usr/bin/env python3
"""Draws the icons of the browser's settings and filter dialogs, in the way of draw_icons.py.

Run it after changing a drawing: python3 tools/icons/browser_icons.py src/resources/icons
"""
import math
import sys
from pathlib import Path

from draw_icons import NONE, icon_file
from frame_icons import BLUE, DARK_GREEN, DARK_RED, GREEN, INK, ORANGE, RED, stroke

NAVY = (20, 50, 120, 255)
FUNNEL = (60, 120, 200, 255)
PURPLE = (130, 60, 170, 255)


def lines(points_list, colour, edge, width=0.07):
    """Strokes with an outline."""
    def draw(u, v):
        if any(stroke(u, v, points, width + 0.03) for points in points_list):
            return colour if any(stroke(u, v, points, width) for points in points_list) else edge
        return NONE
    return draw


def arrow(direction, colour, edge):
    """A thick arrow pointing right, left, up or down."""
    shapes = {
        "right": [[(0.15, 0.5), (0.8, 0.5)], [(0.55, 0.25), (0.8, 0.5), (0.55, 0.75)]],
        "left": [[(0.85, 0.5), (0.2, 0.5)], [(0.45, 0.25), (0.2, 0.5), (0.45, 0.75)]],
        "up": [[(0.5, 0.85), (0.5, 0.2)], [(0.25, 0.45), (0.5, 0.2), (0.75, 0.45)]],
        "down": [[(0.5, 0.15), (0.5, 0.8)], [(0.25, 0.55), (0.5, 0.8), (0.75, 0.55)]],
    }
    return lines(shapes[direction], colour, edge)


def funnel(dot):
    """A filter funnel; the further filter carries a small orange disc."""
    def draw(u, v):
        if dot and math.hypot(u - 0.78, v - 0.22) < 0.14:
            return ORANGE
        cone = 0.15 <= v <= 0.55 and abs(u - 0.5) <= 0.38 - (v - 0.15) * 0.75
        spout = 0.55 < v <= 0.88 and abs(u - 0.5) <= 0.08
        if not (cone or spout):
            return NONE
        edge = v < 0.2 or (cone and abs(u - 0.5) > 0.32 - (v - 0.15) * 0.75) or (spout and abs(u - 0.5) > 0.05)
        return NAVY if edge else FUNNEL
    return draw


def circles(kind):
    """Two overlapping discs: AND fills what both cover, OR what either covers."""
    def draw(u, v):
        a = math.hypot(u - 0.38, v - 0.5)
        b = math.hypot(u - 0.62, v - 0.5)
        inside_a, inside_b = a < 0.3, b < 0.3
        ring = abs(a - 0.3) < 0.04 or abs(b - 0.3) < 0.04
        if ring:
            return INK
        filled = inside_a and inside_b if kind == "and" else inside_a or inside_b
        return (PURPLE if kind == "and" else GREEN) if filled else NONE
    return draw


def brackets(u, v):
    """A pair of round brackets."""
    left = abs(math.hypot((u - 0.55) * 1.0, (v - 0.5) * 0.7) - 0.36) < 0.05 and u < 0.35
    right = abs(math.hypot((u - 0.45) * 1.0, (v - 0.5) * 0.7) - 0.36) < 0.05 and u > 0.65
    return BLUE if left or right else NONE


def undo(u, v):
    """An arrow bending back to the left."""
    r = math.hypot(u - 0.5, v - 0.55)
    arc = abs(r - 0.28) < 0.06 and (v < 0.55 or u > 0.5)
    head = stroke(u, v, [(0.1, 0.5), (0.22, 0.62), (0.36, 0.5)], 0.06)
    return BLUE if arc or head else NONE


def clear_all(u, v):
    """An empty set: a red ring crossed by a slash, for clearing the whole filter."""
    r = math.hypot(u - 0.5, v - 0.5)
    ring = abs(r - 0.3) < 0.06
    slash = stroke(u, v, [(0.18, 0.82), (0.82, 0.18)], 0.055)
    return RED if ring or slash else NONE


def insert(u, v):
    """A green plus: the comparison goes into the filter."""
    return lines([[(0.5, 0.15), (0.5, 0.85)], [(0.15, 0.5), (0.85, 0.5)]], GREEN, DARK_GREEN, 0.08)(u, v)


ICONS = {
    "browser_add_field.ico": arrow("right", GREEN, DARK_GREEN),
    "browser_remove_field.ico": arrow("left", RED, DARK_RED),
    "browser_field_up.ico": arrow("up", BLUE, NAVY),
    "browser_field_down.ico": arrow("down", BLUE, NAVY),
    "browser_edit_filter.ico": funnel(False),
    "browser_edit_pre_filter.ico": funnel(True),
    "filter_and.ico": circles("and"),
    "filter_or.ico": circles("or"),
    "filter_brackets.ico": brackets,
    "filter_undo.ico": undo,
    "filter_reset.ico": clear_all,
    "filter_insert.ico": insert,
}


def main(folder):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (Path(folder) / name).write_bytes(icon_file(draw))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/resources/icons")
