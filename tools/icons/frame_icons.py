#!/usr/bin/env python3
"""Draws the icons of the frames' button strip, in the way of draw_icons.py.

Run it after changing a drawing: python3 tools/icons/frame_icons.py src/resources/icons
"""
import math
import sys
from pathlib import Path

from draw_icons import NONE, icon_file

GREEN = (30, 140, 60, 255)
DARK_GREEN = (10, 80, 30, 255)
RED = (200, 40, 40, 255)
DARK_RED = (120, 20, 20, 255)
BLUE = (40, 90, 190, 255)
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 240, 255)
INK = (40, 40, 40, 255)
GREY = (150, 150, 150, 255)
SKY = (150, 200, 240, 255)
HILL = (60, 150, 70, 255)
ORANGE = (230, 140, 30, 255)


def segment_distance(u, v, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy)


def stroke(u, v, points, width):
    return any(segment_distance(u, v, a, b) <= width for a, b in zip(points, points[1:]))


def check(colour, edge):
    def draw(u, v):
        if stroke(u, v, [(0.15, 0.55), (0.40, 0.80), (0.85, 0.22)], 0.09):
            return colour if stroke(u, v, [(0.15, 0.55), (0.40, 0.80), (0.85, 0.22)], 0.06) else edge
        return NONE
    return draw


def cross(colour, edge):
    def draw(u, v):
        arms = [[(0.2, 0.2), (0.8, 0.8)], [(0.8, 0.2), (0.2, 0.8)]]
        if any(stroke(u, v, arm, 0.09) for arm in arms):
            return colour if any(stroke(u, v, arm, 0.06) for arm in arms) else edge
        return NONE
    return draw


def round_check(u, v):
    """The alternative OK: a white check in a green disc."""
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.45:
        return NONE
    if stroke(u, v, [(0.27, 0.52), (0.44, 0.68), (0.74, 0.34)], 0.06):
        return WHITE
    return GREEN if r < 0.42 else DARK_GREEN


def round_cross(u, v):
    """The alternative Cancel: a white cross in a red disc."""
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.45:
        return NONE
    if stroke(u, v, [(0.32, 0.32), (0.68, 0.68)], 0.06) or stroke(u, v, [(0.68, 0.32), (0.32, 0.68)], 0.06):
        return WHITE
    return RED if r < 0.42 else DARK_RED


def help_mark(u, v):
    """A white question mark in a blue disc."""
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.45:
        return NONE
    hook = abs(math.hypot(u - 0.5, v - 0.38) - 0.14) < 0.05 and not (u < 0.5 and v > 0.38)
    stem = abs(u - 0.5) < 0.05 and 0.50 <= v <= 0.62
    dot = math.hypot(u - 0.5, v - 0.74) < 0.06
    if hook or stem or dot:
        return WHITE
    return BLUE if r < 0.42 else (20, 50, 120, 255)


def page(u, v, fold=0.25):
    """A sheet of paper with a folded corner; None outside it."""
    if not (0.2 <= u <= 0.8 and 0.1 <= v <= 0.9):
        return None
    if u - 0.8 + fold > v - 0.1:
        return NONE if u + (0.9 - v) > 0.8 + 0.8 - fold else GREY
    if u < 0.23 or u > 0.77 or v < 0.13 or v > 0.87:
        return INK
    return PAPER


def template(u, v):
    """A sheet with lines of settings."""
    colour = page(u, v)
    if colour is None:
        return NONE
    if colour == PAPER and 0.3 <= u <= 0.7 and any(abs(v - y) < 0.025 for y in (0.45, 0.58, 0.71)):
        return BLUE
    return colour


def factory(u, v):
    """A works with a saw-tooth roof and a chimney."""
    chimney = 0.68 <= u <= 0.8 and 0.12 <= v <= 0.5
    body = 0.12 <= u <= 0.88 and 0.55 <= v <= 0.88
    tooth = 0.12 <= u <= 0.68 and v >= 0.55 - 0.2 * (1 - ((u - 0.12) % 0.18) / 0.18) and v < 0.55
    if not (chimney or body or tooth):
        return NONE
    if body and 0.66 <= v <= 0.76 and any(abs(u - x) < 0.05 for x in (0.27, 0.5, 0.73)):
        return (250, 220, 90, 255)
    return (120, 70, 50, 255) if not chimney else (90, 90, 90, 255)


def clone(u, v):
    """Two overlapping sheets: the second one taken from the first."""
    def square(x0, y0, colour):
        if x0 <= u <= x0 + 0.5 and y0 <= v <= y0 + 0.5:
            edge = min(u - x0, x0 + 0.5 - u, v - y0, y0 + 0.5 - v) < 0.04
            return INK if edge else colour
        return None
    return square(0.38, 0.38, ORANGE) or square(0.12, 0.12, SKY) or NONE


def picture(arrow, empty=False):
    """A framed picture of a hill, with an arrow that says whether the panel opens or closes."""
    def draw(u, v):
        if arrow and 0.74 <= u <= 0.96:
            # Right for a panel that would open, left for one that would close.
            half = 0.2 * ((0.96 - u) if arrow > 0 else (u - 0.74)) / 0.22
            if abs(v - 0.5) <= half:
                return ORANGE
            return NONE
        if not (0.06 <= u <= 0.7 and 0.2 <= v <= 0.8):
            return NONE
        if u < 0.1 or u > 0.66 or v < 0.24 or v > 0.76:
            return INK
        if empty:
            return PAPER
        if v > 0.62 - 0.25 * math.exp(-((u - 0.35) / 0.12) ** 2):
            return HILL
        return SKY
    return draw


def window(rolled):
    """A window with its caption; rolled up it keeps only the caption, and the arrow shows the change."""
    def draw(u, v):
        bottom = 0.4 if rolled else 0.85
        if 0.1 <= u <= 0.9 and 0.12 <= v <= bottom:
            if v <= 0.3:
                return BLUE
            edge = u < 0.14 or u > 0.86 or v > bottom - 0.04
            return INK if edge else PAPER
        if rolled and 0.35 <= u <= 0.65 and 0.5 <= v <= 0.9:
            if abs(u - 0.5) <= 0.15 * (v - 0.5) / 0.2 and v <= 0.7 or (abs(u - 0.5) < 0.05 and v > 0.7):
                return ORANGE
        if not rolled and 0.38 <= u <= 0.62 and 0.4 <= v <= 0.75:
            if abs(u - 0.5) <= 0.12 * (0.75 - v) / 0.2 and v >= 0.55 or (abs(u - 0.5) < 0.04 and v < 0.55):
                return ORANGE
        return NONE
    return draw


def update(u, v):
    """Two arrows chasing each other round a circle."""
    r = math.hypot(u - 0.5, v - 0.5)
    angle = math.degrees(math.atan2(v - 0.5, u - 0.5)) % 360
    ring = 0.25 <= r <= 0.36 and not (80 <= angle <= 110 or 260 <= angle <= 290)
    heads = []
    for cx, cy, direction in ((0.62, 0.18, 1), (0.38, 0.82, -1)):
        if abs(v - cy) <= 0.14 - direction * (u - cx) * 0.9 and direction * (u - cx) <= 0.1 and direction * (u - cx) >= -0.06:
            heads.append(True)
    if ring or heads:
        return GREEN
    return NONE


def licence(u, v):
    """A sheet of text with a red seal and its ribbons: the licence agreement."""
    r = math.hypot(u - 0.62, v - 0.68)
    ribbon = 0.62 < v < 0.95 and (abs(u - (0.52 + (v - 0.62) * 0.3)) < 0.05 or abs(u - (0.72 - (v - 0.62) * 0.3)) < 0.05)
    if r < 0.16:
        return DARK_RED if r > 0.12 else RED
    if ribbon:
        return RED
    colour = page(u, v)
    if colour is None:
        return NONE
    if colour == PAPER and 0.3 <= u <= 0.7 and any(abs(v - y) < 0.022 for y in (0.25, 0.35, 0.45)):
        return INK
    return colour


def trademark(u, v):
    """The letters T and M in white on an orange disc: the trademark notice."""
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.46:
        return NONE
    letters = [[(0.16, 0.34), (0.44, 0.34)], [(0.30, 0.34), (0.30, 0.68)],
               [(0.52, 0.68), (0.52, 0.34), (0.66, 0.54), (0.80, 0.34), (0.80, 0.68)]]
    if any(stroke(u, v, letter, 0.045) for letter in letters):
        return WHITE
    return ORANGE if r < 0.42 else (150, 80, 10, 255)


ICONS = {
    "about_licence.ico": licence,
    "about_trademark.ico": trademark,
    "frame_ok.ico": check(GREEN, DARK_GREEN),
    "frame_ok_alternative.ico": round_check,
    "frame_cancel.ico": cross(RED, DARK_RED),
    "frame_cancel_alternative.ico": round_cross,
    "frame_help.ico": help_mark,
    "frame_template.ico": template,
    "frame_factory.ico": factory,
    "frame_clone.ico": clone,
    "frame_panel_hidden.ico": picture(1),
    "frame_panel_shown.ico": picture(-1),
    "frame_panel_hidden_empty.ico": picture(1, empty=True),
    "frame_panel_shown_empty.ico": picture(-1, empty=True),
    "frame_rollup_off.ico": window(False),
    "frame_rollup_on.ico": window(True),
    "frame_update.ico": update,
}


def main(folder):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (Path(folder) / name).write_bytes(icon_file(draw))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/resources/icons")
