#!/usr/bin/env python3
"""Curve fixtures written by ezdxf, and the geometry ezdxf states for them.

Writes data/dxf/curves_r2000.dxf and the tables data/text/dbcurve_*.txt: rays,
xlines and lightweight polylines with bulges, widths and a flipped normal.
For each polyline: its world vertices (ezdxf.math.OCS), the point in the
middle of each segment (ezdxf.math.bulge_to_arc, half the angle on arcs),
its length and its area (ezdxf.math.area of the vertices plus the circular
segments of the bulges, r^2/2 (t - sin t)).
Splines (with fit points only, with fit points and tangents, with control
points, rational, closed): ezdxf's construction tool (ezdxf.math.BSpline, from
fit_points_to_cad_cv for fit points), its range, points and first and second
derivatives (the quotient rule on the homogeneous curve for rational ones),
the length and the area of the closed one by 5-point Gauss-Legendre on 64
pieces of every knot span, and the nearest points to given ones by dense
sampling refined by golden-section search.
2D polylines (bulges, widths, a flipped normal) and 3D polylines: their
world vertices, middles, length and area as for the LW polylines.
It then has ezdxf read and audit data/dxf/sdk_curves_r2000.dxf, the
SDK's own output of splines and 2D and 3D polylines made in
DbSplinePolylineTest (WritesWhatEzdxfAudited), and stops on any audit error.
ezdxf 0.18.1: no errors, no fixes.
Run: /usr/bin/python3 tests/sdk/oracles/dbcurve_oracle.py
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import OCS, BSpline, Vec2, Vec3, area, bulge_to_arc

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
PATH = os.path.join(ROOT, "data", "dxf", "curves_r2000.dxf")
SOURCE = "tests/sdk/oracles/dbcurve_oracle.py from data/dxf/curves_r2000.dxf (ezdxf %s)" % ezdxf.__version__

POLYLINES = [
    # points (x, y, start width, end width, bulge), closed, normal, elevation
    ([(0, 0, 0, 0, 0.5), (4, 0, 0, 0, 0), (4, 3, 0, 0, -1), (0, 3, 0, 0, 0)], True, (0, 0, 1), 0.0),
    ([(1, 1, 0.5, 0.25, 0), (5, 2, 0, 0, 0.3), (6, 6, 0, 0, 0)], False, (0, 0, -1), 2.0),
    ([(0, 0, 0, 0, 1), (2, 0, 0, 0, 1)], True, (0.6, 0, 0.8), -1.5),
]
RAYS = [((1, 2, 3), (1, 1, 0)), ((-4, 0, 2), (0, 0, -1))]
XLINES = [((0, 0, 0), (3, 4, 0))]
SPLINES = [
    # kind, points, extra: tangents, (degree, knots, weights) or None
    ("fit", [(0, 0, 0), (1, 2, 0.5), (3, 1, 1), (4, 4, 0), (6, 3, -1)], None),
    ("fit", [(0, 0, 0), (2, 1, 0), (4, 0, 0)], ((1, 1, 0), (1, -1, 0))),
    ("control", [(0, 0, 0), (1, 3, 0), (3, 4, 1), (5, 1, 2), (7, 2, 0), (8, 0, 0)],
     (3, [0, 0, 0, 0, 1, 2.5, 4, 4, 4, 4], None)),
    ("control", [(1, 0, 0), (1, 1, 0), (0, 1, 0), (-1, 1, 0), (-1, 0, 0)],
     (2, [0, 0, 0, 1, 1, 2, 2, 2], [1, 0.7071067811865476, 1, 0.7071067811865476, 1])),
    ("control", [(0, 0, 0), (4, -1, 0), (5, 3, 0), (1, 4, 0), (-1, 2, 0), (0, 0, 0)],
     (3, [0, 0, 0, 0, 0.3, 0.7, 1, 1, 1, 1], None)),
]
SPLINE_QUERIES = [(2.0, 2.0, 0.0), (5.0, -1.0, 3.0), (-2.0, 0.5, 0.0)]
POLYLINES2D = [
    # points (x, y, start width, end width, bulge), closed, normal, elevation
    ([(0, 0, 0.1, 0.2, 0.5), (3, 0, 0, 0, 0), (3, 2, 0, 0, -0.4), (0, 2, 0, 0, 0)], True, (0, 0, 1), 1.0),
    ([(1, 1, 0, 0, 0.25), (4, 3, 0.3, 0.3, 0), (2, 5, 0, 0, 0)], False, (0, 0, -1), -0.5),
]
POLYLINES3D = [
    ([(0, 0, 0), (1, 2, 3), (4, 0, 1), (2, -2, 5)], False),
    ([(0, 0, 0), (3, 0, 0), (3, 3, 1)], True),
]
GAUSS = [(0.0, 0.5688888888888889), (0.5384693101056831, 0.4786286704993665),
         (-0.5384693101056831, 0.4786286704993665), (0.9061798459386640, 0.2369268850561891),
         (-0.9061798459386640, 0.2369268850561891)]


def segment(p, q, bulge):
    """Middle point, length and signed segment area of one polyline segment."""
    p, q = Vec2(p), Vec2(q)
    if bulge == 0 or p.isclose(q):
        return p.lerp(q), p.distance(q), 0.0
    center, start, end, radius = bulge_to_arc(p, q, bulge)
    sweep = 4.0 * math.atan(abs(bulge))
    # bulge_to_arc gives the counter-clockwise arc; a clockwise one runs from end to start.
    middle = center + Vec2.from_angle(start + sweep / 2.0, radius)
    return middle, radius * sweep, math.copysign(0.5 * radius * radius * (sweep - math.sin(sweep)), bulge)


class Curve:
    """A spline's point and derivatives, rational ones by the quotient rule."""

    def __init__(self, tool):
        self.tool = tool
        w = list(tool.weights()) if tool.is_rational else []
        if w:
            cps = [Vec3(p) * wi for p, wi in zip(tool.control_points, w)]
            self.num = BSpline(cps, tool.order, tool.knots())
            self.den = BSpline([Vec3(wi, 0, 0) for wi in w], tool.order, tool.knots())
        else:
            self.num = None

    def derivs(self, t):
        if self.num is None:
            return self.tool.derivative(t, n=2)
        a0, a1, a2 = self.num.derivative(t, n=2)
        w0, w1, w2 = (v.x for v in self.den.derivative(t, n=2))
        p = a0 / w0
        d1 = (a1 - p * w1) / w0
        d2 = (a2 - d1 * (2 * w1) - p * w2) / w0
        return [p, d1, d2]

    def point(self, t):
        return self.derivs(t)[0]

    def spans(self):
        knots = sorted(set(self.tool.knots()))
        t0, t1 = knots[self.tool.degree] if False else self.range()
        cuts = [k for k in knots if t0 <= k <= t1]
        for a, b in zip(cuts, cuts[1:]):
            for i in range(64):
                yield a + (b - a) * i / 64, a + (b - a) * (i + 1) / 64

    def range(self):
        k = self.tool.knots()
        return k[self.tool.degree], k[self.tool.count]

    def integrate(self, f):
        total = 0.0
        for a, b in self.spans():
            h, m = 0.5 * (b - a), 0.5 * (a + b)
            total += h * sum(w * f(m + h * x) for x, w in GAUSS)
        return total

    def nearest(self, q):
        q = Vec3(q)
        t0, t1 = self.range()
        n = 20000
        ts = [t0 + (t1 - t0) * i / n for i in range(n + 1)]
        best = min(ts, key=lambda t: self.point(t).distance(q))
        lo, hi = max(t0, best - (t1 - t0) / n), min(t1, best + (t1 - t0) / n)
        g = (math.sqrt(5) - 1) / 2
        for _ in range(200):
            a, b = hi - g * (hi - lo), lo + g * (hi - lo)
            if self.point(a).distance(q) < self.point(b).distance(q):
                hi = b
            else:
                lo = a
        return self.point(0.5 * (lo + hi))


def polyline_truth(pts, closed, ocs, z):
    """World vertices, segment middles, length and area of bulged vertices."""
    n = len(pts)
    count = n if closed else n - 1
    world = [ocs.to_wcs(Vec3(x, y, z)) for x, y, _ in pts]
    middles, length, segments = [], 0.0, 0.0
    for i in range(count):
        (x0, y0, b), (x1, y1, _) = pts[i], pts[(i + 1) % n]
        m, l, a = segment((x0, y0), (x1, y1), b)
        middles.append(ocs.to_wcs(Vec3(m.x, m.y, z)))
        length += l
        segments += a
    polygon = area([Vec2(x, y) for x, y, _ in pts])
    signed = math.copysign(polygon, sum(x0 * y1 - x1 * y0 for (x0, y0, _), (x1, y1, _) in
                                         zip(pts, pts[1:] + pts[:1])))
    return world, middles, length, abs(signed + segments)


def vec(*vectors):
    """The coordinates of the vectors, one field each."""
    return tuple(float(c) for v in vectors for c in v)


def handle_of(text):
    return "0x" + text


def spline_row(e):
    curve = Curve(e.construction_tool())
    t0, t1 = curve.range()
    params = [t0 + (t1 - t0) * f for f in (0.0, 0.17, 0.5, 0.83, 1.0)]
    derivs = [curve.derivs(t) for t in params]
    length = curve.integrate(lambda t: curve.derivs(t)[1].magnitude)
    p0, p1 = curve.point(t0), curve.point(t1)
    cps = [Vec3(p) for p in curve.tool.control_points]
    planar = all(abs(p.z) < 1e-12 for p in cps)
    area_ = -1.0
    if planar and p0.isclose(p1):
        area_ = abs(0.5 * curve.integrate(lambda t: (lambda d: d[0].x * d[1].y - d[0].y * d[1].x)(
            curve.derivs(t))))
    return ((handle_of(e.dxf.handle), curve.tool.degree, curve.tool.is_rational, curve.tool.count, float(t0),
             float(t1)) + tuple(float(t) for t in params) + vec(*(d[0] for d in derivs)) +
            vec(*(d[1] for d in derivs)) + vec(*(d[2] for d in derivs)) + (float(length), float(area_)) +
            vec(*(curve.nearest(q) for q in SPLINE_QUERIES)))


def polyline_row(e):
    is3d = e.is_3d_polyline
    if is3d:
        pts = [Vec3(v.dxf.location) for v in e.vertices]
        n = len(pts)
        count = n if e.is_closed else n - 1
        middles = [pts[i].lerp(pts[(i + 1) % n]) for i in range(count)]
        length = sum(pts[i].distance(pts[(i + 1) % n]) for i in range(count))
        world, area_ = pts, -1.0
    else:
        pts = [(v.dxf.location.x, v.dxf.location.y, v.dxf.bulge) for v in e.vertices]
        world, middles, length, area_ = polyline_truth(pts, e.is_closed, OCS(e.dxf.extrusion),
                                                       e.dxf.elevation.z)
    return ((handle_of(e.dxf.handle), is3d, len(pts), e.is_closed) + vec(*world) + vec(*middles) +
            (float(length), float(area_)))


def main():
    ezdxf.options.write_fixed_meta_data_for_testing = True
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for points, closed, normal, elevation in POLYLINES:
        msp.add_lwpolyline(points, format="xyseb", close=closed,
                           dxfattribs={"extrusion": normal, "elevation": elevation})
    for base, direction in RAYS:
        msp.add_ray(base, direction)
    for base, direction in XLINES:
        msp.add_xline(base, direction)
    for kind, points, extra in SPLINES:
        if kind == "fit":
            spline = msp.add_spline(points)
            if extra:
                spline.dxf.start_tangent, spline.dxf.end_tangent = extra
        else:
            degree, knots, weights = extra
            if weights:
                spline = msp.add_rational_spline(points, weights, degree=degree, knots=knots)
            else:
                spline = msp.add_open_spline(points, degree=degree, knots=knots)
    for points, closed, normal, elevation in POLYLINES2D:
        msp.add_polyline2d([(x, y, s, e, b) for x, y, s, e, b in points], format="xyseb", close=closed,
                           dxfattribs={"extrusion": normal, "elevation": (0, 0, elevation)})
    for points, closed in POLYLINES3D:
        msp.add_polyline3d(points, close=closed)
    doc.saveas(PATH)

    doc = ezdxf.readfile(PATH)
    assert not doc.audit().has_errors
    lwpolylines, lines, polylines, splines = [], [], [], []
    for e in doc.modelspace():
        if e.dxftype() == "LWPOLYLINE":
            pts = list(e.get_points("xyb"))
            world, middles, length, area_ = polyline_truth(pts, e.closed, OCS(e.dxf.extrusion),
                                                           e.dxf.elevation)
            lwpolylines.append((handle_of(e.dxf.handle), len(pts), e.closed) + vec(*world) + vec(*middles) +
                               (float(length), float(area_)))
        elif e.dxftype() == "POLYLINE":
            polylines.append(polyline_row(e))
        elif e.dxftype() == "SPLINE":
            splines.append(spline_row(e))
        elif e.dxftype() in ("RAY", "XLINE"):
            lines.append((e.dxftype(), handle_of(e.dxf.handle)) +
                         vec(e.dxf.start, Vec3(e.dxf.unit_vector).normalize()))
    write_table("dbcurve_lwpolylines.txt", SOURCE, lwpolylines)
    write_table("dbcurve_lines.txt", SOURCE, lines)
    write_table("dbcurve_spline_queries.txt", SOURCE, [vec(q) for q in SPLINE_QUERIES])
    write_table("dbcurve_splines.txt", SOURCE, splines)
    write_table("dbcurve_polylines.txt", SOURCE, polylines)


def audit_sdk_output():
    path = os.path.join(ROOT, "data", "dxf", "sdk_curves_r2000.dxf")
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.has_errors, [e.message for e in auditor.errors]
    kinds = [e.dxftype() for e in doc.modelspace()]
    assert kinds == ["SPLINE", "SPLINE", "POLYLINE", "POLYLINE"], kinds
    print("%s: ezdxf audit %d errors, %d fixes" % (os.path.basename(path), len(auditor.errors),
                                                  len(auditor.fixes)))


if __name__ == "__main__":
    main()
    audit_sdk_output()
