#!/usr/bin/env python3
"""The face-and-frame solids of wide and thick segments: chord points of
arcs, mitre corners of joined wide lines and the areas of wide arc bands.

solid_segment_chords.txt, one record a case: name, radius, start and end
angle in degrees (centre at the origin, counter-clockwise about +Z), the
view's deviation, the deviation the sampling is asked (a zero, tiny or
negative one raised to a millionth of the radius), the number of chord points, the sweep a chord may span at
most, 2 acos(1 - dev / r) by sympy, and, unless the case lists only its
count, the points x0 y0 x1 y1 ... of ezdxf's ConstructionArc.flattening
with that deviation as its sagitta.

solid_segment_mitres.txt, one record a joint: name, the joint's side
("start": the segment follows a line, "end": a line follows it), the turn
angle in degrees from the segment's direction to the neighbour's (or
from the neighbour's to the segment's), the neighbour's start and end width,
the segment's start and end width, whether the mitre is taken (its corners
lie less than two widths from the joint), then the left and right corners
x y as sympy's exact intersections of the side lines. At a start joint the
neighbour runs from (-10, 0) to the joint (0, 0) and the segment 10 along
the turn; at an end joint the segment runs from (-10, 0) to (0, 0) and the
neighbour 10 along the turn. The distance of a corner from the
joint is w / (2 sin(theta / 2)) for equal widths w and the interior angle
theta; the script asserts it.

solid_segment_bands.txt, one record a wide arc band: name, radius, start
and end angle in degrees, start and end width, deviation, the number of
chord points, the loop's area by the shoelace formula on the exact corners
(in loop order for a non-negative thickness, so clockwise and negative)
and the area of the exact annulus sector the chords approximate.
Run: /usr/bin/python3 tests/solids/oracles/solid_segment_oracle.py
"""
import math
import os
import sys

import ezdxf
import sympy as sp
from ezdxf.math import ConstructionArc

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/solids/oracles/solid_segment_oracle.py (sympy %s, ezdxf %s)" % (sp.__version__, ezdxf.__version__)
LEAST_RELATIVE_DEVIATION = sp.Rational(1, 10**6)


def f(value):
    return float(sp.N(value, 30))


def used_deviation(radius, deviation):
    least = sp.nsimplify(radius) * LEAST_RELATIVE_DEVIATION
    return least if deviation <= least else sp.nsimplify(deviation)


def chord_points(radius, start, end, deviation):
    arc = ConstructionArc(center=(0, 0), radius=radius, start_angle=start, end_angle=end)
    return [(p.x, p.y) for p in arc.flattening(deviation)]


def chords():
    cases = [
        # name, radius, start, end, deviation asked, points listed
        ("quarter r10 dev 0.01", 10, 0, 90, 0.01, True),
        ("quarter r10 dev 0.25", 10, 0, 90, 0.25, True),
        ("half r3 from 30 dev 0.05", 3, 30, 210, 0.05, True),
        ("three quarters r1 dev 0.001", 1, 0, 270, 0.001, True),
        ("circle r2 dev 0.01", 2, 0, 360, 0.01, True),
        ("quarter r1 dev 0", 1, 0, 90, 0.0, False),
        ("quarter r1 dev 1e-300", 1, 0, 90, 1e-300, False),
        ("circle r5 dev -1", 5, 0, 360, -1.0, False),
    ]
    rows = []
    for name, radius, start, end, asked, listed in cases:
        dev = used_deviation(radius, asked)
        points = chord_points(radius, start, end, float(dev))
        step = 2 * sp.acos(1 - dev / radius)
        sweep = sp.rad(end - start)
        count = int(sp.ceiling(sweep / step)) + 1
        assert count == len(points), name
        row = [name, float(radius), float(start), float(end), float(asked), f(dev), count, f(step)]
        if listed:
            for x, y in points:
                row += [float(x), float(y)]
        rows.append(tuple(row))
    return rows


def unit(v):
    return v / sp.sqrt(v.dot(v))


def left_of(d):
    return sp.Matrix([-d[1], d[0]])


def side_lines(a, b, wa, wb):
    """The left and right side lines of the band a -> b with the widths."""
    d = unit(b - a)
    p = left_of(d)
    lines = []
    for sign in (1, -1):
        sa = a + sign * p * sp.Rational(wa) / 2 if wa else a
        sb = b + sign * p * sp.Rational(wb) / 2
        lines.append(sp.Line(sp.Point(*sa), sp.Point(*sb)))
    return lines


def mitres():
    cases = [
        # name, side, turn in degrees, neighbour widths, segment widths
        ("right angle left turn", "start", 90, (1, 1), (1, 1)),
        ("right angle right turn", "start", -90, (1, 1), (1, 1)),
        ("right angle at the end", "end", 90, (1, 1), (1, 1)),
        ("turn 60", "start", 60, (1, 1), (1, 1)),
        ("turn 120 width 2", "start", 120, (2, 2), (2, 2)),
        ("turn 150 just below two widths", "start", 150, (1, 1), (1, 1)),
        ("turn 152 beyond two widths", "start", 152, (1, 1), (1, 1)),
        ("turn 45 at the end width 0.5", "end", -45, (0.5, 0.5), (0.5, 0.5)),
        ("tapered neighbour", "start", 90, (2, 1), (1, 1)),
        ("tapered segment", "end", 90, (1, 1), (2, 1)),
        ("unequal widths", "start", 90, (1, 1), (3, 3)),
    ]
    rows = []
    for name, side, turn, (n1, n2), (w1, w2) in cases:
        c, s = sp.cos(sp.rad(turn)), sp.sin(sp.rad(turn))
        joint = sp.Matrix([0, 0])
        if side == "start":
            # The neighbour runs (-10, 0) -> (0, 0), the segment along the turn.
            neighbour = side_lines(sp.Matrix([-10, 0]), joint, n1, n2)
            own = side_lines(joint, 10 * sp.Matrix([c, s]), w1, w2)
            widths = (n2, w1)
        else:
            # The segment runs (0, 0) -> (10, 0), the neighbour along the turn.
            own = side_lines(sp.Matrix([-10, 0]), joint, w1, w2)
            neighbour = side_lines(joint, 10 * sp.Matrix([c, s]), n1, n2)
            widths = (n1, w2)
        corners = [own[i].intersection(neighbour[i])[0] for i in range(2)]
        far = max((sp.sqrt(p.x**2 + p.y**2) for p in corners), key=lambda d: float(sp.N(d, 30)))
        joined = bool(sp.N(far / max(widths), 30) < 2)
        if n1 == n2 == w1 == w2:
            theta = sp.pi - sp.rad(abs(turn))
            assert abs(sp.N(far - sp.Rational(w1) / (2 * sp.sin(theta / 2)), 50)) < 1e-40, name
        row = [name, side, float(turn), float(n1), float(n2), float(w1), float(w2), joined]
        for p in corners:
            row += [f(p.x), f(p.y)]
        rows.append(tuple(row))
    return rows


def shoelace(points):
    return sum(points[i - 1][0] * points[i][1] - points[i][0] * points[i - 1][1] for i in range(len(points))) / 2


def bands():
    cases = [
        # name, radius, start, end, start width, end width, deviation
        ("quarter r10 widths 2", 10, 0, 90, 2, 2, sp.Rational(1, 100)),
        ("quarter r10 widths 0 and 4", 10, 0, 90, 0, 4, sp.Rational(1, 4)),
        ("quarter r1 widths 1.5", 1, 0, 90, sp.Rational(3, 2), sp.Rational(3, 2), sp.Rational(1, 100)),
        ("half r5 widths 1 and 3", 5, 45, 225, 1, 3, sp.Rational(1, 20)),
    ]
    rows = []
    for name, r, a0, a1, w1, w2, dev in cases:
        sweep = sp.rad(a1 - a0)
        chords = int(sp.ceiling(sweep / (2 * sp.acos(1 - dev / r))))
        n = chords + 1
        angles = [sp.rad(a0) + sweep * k / chords for k in range(n)]
        halves = [((n - 1 - k) * sp.nsimplify(w1) + k * sp.nsimplify(w2)) / (2 * (n - 1)) for k in range(n)]
        outer = [((r + h) * sp.cos(t), (r + h) * sp.sin(t)) for t, h in zip(angles, halves)]
        inner = [((r - h) * sp.cos(t), (r - h) * sp.sin(t)) for t, h in zip(angles, halves)]
        collapsed_start = r - w1 <= 0
        collapsed_end = r - w2 <= 0
        if collapsed_start and collapsed_end:
            # The inner corners meet at the centre: a sector.
            loop = [outer[0], (0, 0)] + outer[::-1][:-1]
        else:
            start_in = (0, 0) if collapsed_start else inner[0]
            end_in = (0, 0) if collapsed_end else inner[-1]
            loop = [outer[0], start_in] + inner + [end_in] + outer[::-1]
        area = shoelace(loop)
        outer_r, inner_r = r + sp.nsimplify(w1) / 2, r - sp.nsimplify(w1) / 2
        sector = sweep / 2 * (outer_r**2 - inner_r**2) if w1 == w2 and not collapsed_start else sp.nan
        rows.append((name, float(r), float(a0), float(a1), float(w1), float(w2), float(dev), n, f(area),
                     float("nan") if sector is sp.nan else f(sector)))
    return rows


write_table("solid_segment_chords.txt", SOURCE, chords())
write_table("solid_segment_mitres.txt", SOURCE, mitres())
write_table("solid_segment_bands.txt", SOURCE, bands())
