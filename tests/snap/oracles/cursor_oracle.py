#!/usr/bin/env python3
"""Axes of the cursor system from the published isometric drawing angles.

Isometric snap draws on three planes whose axes lie at the standard angles
from the UCS x axis: the right plane at 30 and 90 degrees, the left at 150
and 90, the top at -30 and 30; the snap angle turns both axes further. The
exact cosines and sines come from sympy. Writes data/text/cursor_axes.txt:
name, isometric, plane, snap angle (radians), x axis (x, y), y axis (x, y).
Run: /usr/bin/python3 tests/snap/oracles/cursor_oracle.py
"""
import os
import sys

import sympy

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/snap/oracles/cursor_oracle.py"

# Degrees of the x and y axes from the UCS x axis, before the snap angle.
PLANES = {2: (30, 90), 1: (-30, 30), 0: (150, 90)}
PLAIN = (0, 90)


def unit(degrees):
    angle = sympy.Rational(degrees) * sympy.pi / 180
    return float(sympy.cos(angle)), float(sympy.sin(angle))


def row(name, isometric, plane, snap_degrees):
    x_deg, y_deg = PLANES.get(plane, PLAIN) if isometric else PLAIN
    snap = float(sympy.Rational(snap_degrees) * sympy.pi / 180)
    return (name, isometric, plane, snap) + unit(x_deg + snap_degrees) + unit(y_deg + snap_degrees)


write_table("cursor_axes.txt", SOURCE, [
    row("plain", False, 0, 0),
    row("plain turned 45", False, 1, 45),
    row("right plane", True, 2, 0),
    row("top plane", True, 1, 0),
    row("left plane", True, 0, 0),
    row("no such plane", True, 3, 0),
    row("top plane turned 15", True, 1, 15),
    row("left plane turned -60", True, 0, -60),
])
