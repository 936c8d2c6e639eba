#!/usr/bin/env python3
"""Offsets of lightweight polylines, for DbPolylineOffsetTest, in exact sympy.

Each record: a case name, the source ("x y bulge" per vertex parted by ';'),
whether it is closed, the distance d (to the right of the direction for d >
0), and the expected offset's vertices in the same form. A segment moves to
its right by d: a line shifted, an arc (bulge b, sweep 4 atan b) about its
centre with radius r + d for b > 0 and r - d for b < 0. Neighbours meet at the
point of their lines or circles nearest the middle of the gap between them
(sympy's exact intersections); where those do not meet, an arc about the
source vertex of radius |d| joins them, half a turn in the sense of d when
the path turns back.
Run: /usr/bin/python3 tests/sdk/oracles/polyline_offset_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/polyline_offset_oracle.py (sympy %s)" % sp.__version__
R = sp.Rational
P = sp.Point2D


def arc_of(p, q, b):
    """Centre, radius and signed sweep of the bulge arc from p to q."""
    c = q - p
    k = (1 - b * b) / (4 * b)
    centre = P(p.x + c.x / 2 - k * c.y, p.y + c.y / 2 + k * c.x)
    radius = sp.sqrt(c.x ** 2 + c.y ** 2) * (1 + b * b) / (4 * sp.Abs(b))
    return centre, sp.nsimplify(radius), 4 * sp.atan(b)


def offset_piece(p, q, b, d):
    if b == 0:
        c = q - p
        n = sp.sqrt(c.x ** 2 + c.y ** 2)
        right = P(c.y / n * d, -c.x / n * d)
        return {"start": p + right, "end": q + right, "arc": None}
    centre, r, sweep = arc_of(p, q, b)
    moved = r + d if b > 0 else r - d
    scale = moved / r
    return {"start": centre + (p - centre) * scale, "end": centre + (q - centre) * scale,
            "arc": (centre, moved), "sweep": sweep}


def support(piece):
    if piece["arc"] is None:
        return sp.Line(piece["start"], piece["end"])
    return sp.Circle(*piece["arc"])


def angle(v):
    return sp.atan2(v.y, v.x)


def turn(a, b):
    """The angle from vector a to vector b in (-pi, pi]."""
    t = sp.nsimplify(angle(b) - angle(a))
    while sp.N(t) > sp.N(sp.pi):
        t -= 2 * sp.pi
    while sp.N(t) <= -sp.N(sp.pi):
        t += 2 * sp.pi
    return t


def move_end(piece, point, at_end):
    key = "end" if at_end else "start"
    if piece["arc"] is not None:
        centre = piece["arc"][0]
        delta = turn(piece[key] - centre, point - centre)
        piece["sweep"] += delta if at_end else -delta
    piece[key] = point


def join(a, b, vertex, d):
    """Joins a's end to b's start; an extra arc piece or None."""
    if sp.simplify(a["end"].distance(b["start"])) == 0:
        b["start"] = a["end"]
        return None
    points = sp.intersection(support(a), support(b))
    points = [x for x in points if isinstance(x, sp.Point2D)]
    if points:
        gap = (a["end"] + b["start"]) / 2
        best = min(points, key=lambda x: sp.N(x.distance(gap), 30))
        move_end(a, best, True)
        move_end(b, best, False)
        return None
    sweep = turn(a["end"] - vertex, b["start"] - vertex)
    if abs(abs(sp.N(sweep)) - sp.N(sp.pi)) < 1e-9:
        sweep = sp.pi if d > 0 else -sp.pi
    return {"start": a["end"], "end": b["start"], "arc": (vertex, abs(d)), "sweep": sweep}


def offset(vertices, closed, d):
    n = len(vertices)
    pieces, starts = [], []
    for i in range(n if closed else n - 1):
        p, b = vertices[i]
        q = vertices[(i + 1) % n][0]
        if p == q:
            continue
        pieces.append(offset_piece(p, q, b, d))
        starts.append(p)
    joins = [None] * len(pieces)
    for k in range(0 if closed else 1, len(pieces)):
        joins[k] = join(pieces[k - 1], pieces[k], starts[k], d)
    out = []
    for k, piece in enumerate(pieces):
        if joins[k] is not None:
            out.append(joins[k])
        out.append(piece)
    result = [(x["start"], 0 if x["arc"] is None else sp.tan(x["sweep"] / 4)) for x in out]
    if not closed:
        result.append((out[-1]["end"], 0))
    return result


def text(vertices):
    return ";".join("%r %r %r" % (float(sp.N(p.x, 30)), float(sp.N(p.y, 30)), float(sp.N(b, 30)))
                    for p, b in vertices)


def poly(*vs):
    return [(P(x, y), b) for x, y, b in vs]


RECT = poly((0, 0, 0), (10, 0, 0), (10, 6, 0), (0, 6, 0))
STADIUM = poly((0, 0, 0), (10, 0, 1), (10, 4, 0), (0, 4, 1))
ELL = poly((0, 0, 0), (10, 0, 0), (10, 4, 0), (4, 4, 0), (4, 10, 0), (0, 10, 0))
BULGED_SIDE = poly((0, 0, 0), (10, 0, R(1, 2)), (10, 6, 0), (0, 6, 0))
LINE_ARC = poly((0, 0, 0), (10, 0, sp.sqrt(2) - 1), (10, 10, 0))
CASES = [
    ("rectangle out", RECT, True, 1),
    ("rectangle in", RECT, True, -1),
    ("rectangle with a repeated vertex", poly((0, 0, 0), (10, 0, 0), (10, 0, 0), (10, 6, 0), (0, 6, 0)), True, 1),
    ("stadium out", STADIUM, True, 1),
    ("stadium in", STADIUM, True, -1),
    ("L out", ELL, True, 1),
    ("L in", ELL, True, -1),
    ("bulged side out", BULGED_SIDE, True, R(1, 2)),
    ("bulged side in", BULGED_SIDE, True, -R(1, 2)),
    ("open corner convex", poly((0, 0, 0), (10, 0, 0), (10, 10, 0)), False, 1),
    ("open corner concave", poly((0, 0, 0), (10, 0, 0), (10, 10, 0)), False, -1),
    ("line into arc outside", LINE_ARC, False, 1),
    ("line into arc inside", LINE_ARC, False, -1),
    ("clockwise arc into line", poly((0, 0, -R(2, 5)), (10, 0, 0), (10, 5, 0)), False, 1),
    ("turning back", poly((0, 0, 0), (10, 0, 0), (0, 0, 0)), False, 1),
    ("turning back the other side", poly((0, 0, 0), (10, 0, 0), (0, 0, 0)), False, -1),
]

rows = [(name, text(vs), closed, float(d), text(offset(vs, closed, d))) for name, vs, closed, d in CASES]
write_table("polyline_offsets.txt", SOURCE, rows)
