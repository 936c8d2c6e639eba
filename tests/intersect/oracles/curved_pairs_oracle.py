#!/usr/bin/env python3
"""Pairs of curved entities drawn by ezdxf, for the Open CASCADE comparison.

Writes data/dxf/curved_pairs_r2000.dxf: model space holds the pairs one after
the other (first, second) - lines, arcs, circles, full and partial rotated
ellipses, open, closed and rational splines, lightweight and 2D polylines
with bulges and 3D polylines. Writes data/text/curved_pairs_pieces.txt, the
same curves in world coordinates as the test rebuilds them for Open CASCADE,
worked out here from the values written (not read back through the library):

  pair k MODE TOUCH EXT ox oy oz nx ny nz
      MODE: xy (both in z = 0), plane (both in the tilted plane through o
      with normal n), space (not in one plane), apparent (seen along n);
      TOUCH 1 when the pair touches (the point is ill-conditioned along the
      common tangent); EXT the extension request of the pair (0 to 3).
  piece k i L x0 y0 z0 x1 y1 z1                         a segment
  piece k i A x0 y0 z0 xm ym zm x1 y1 z1                an arc by three points
  piece k i C cx cy cz nx ny nz ux uy uz r t0 t1        circle, angles about n
  piece k i E cx cy cz nx ny nz mx my mz ratio t0 t1    ellipse by its major axis
  piece k i S degree nctrl nknots x y z w ... knots ...
      i is 0 for the pair's first entity, 1 for its second; an entity is the
      list of its pieces in order.

Random pairs are kept only when they are well conditioned: dense samples
(shapely) cross at angles above 10 degrees, away from either curve's ends and
from each other, and the curves keep apart away from their crossings.
"""
import math
import random
import sys

import ezdxf
from ezdxf.math import OCS, Vec3
from ezdxf.path import make_path
from shapely.geometry import LineString, MultiPoint, Point

OUT_DXF = sys.argv[1] if len(sys.argv) > 1 else "data/dxf/curved_pairs_r2000.dxf"
OUT_TXT = sys.argv[2] if len(sys.argv) > 2 else "data/text/curved_pairs_pieces.txt"
KINDS = ["line", "arc", "circle", "ellipse", "ellipse_arc", "spline", "closed_spline", "rational_spline",
         "lwpolyline", "closed_lwpolyline", "polyline2d", "polyline3d"]
TWO_PI = 2.0 * math.pi


def g(v):
    return "%.17g" % v


def vec(v):
    return " ".join(g(c) for c in (v.x, v.y, v.z))


class Frame:
    """A plane: its arbitrary-axis frame (OCS) at an elevation."""

    def __init__(self, normal=(0, 0, 1), elevation=0.0):
        self.normal = Vec3(normal).normalize()
        self.ocs = OCS(self.normal)
        self.elevation = elevation

    def is_xy(self):
        return self.normal.isclose(Vec3(0, 0, 1)) and self.elevation == 0.0

    def attribs(self):
        return {} if self.is_xy() else {"extrusion": self.normal}

    def wcs(self, u, v):
        return self.ocs.to_wcs(Vec3(u, v, self.elevation))

    def origin(self):
        return self.wcs(0.0, 0.0)


def spline_piece(degree, points, weights, knots):
    values = [str(degree), str(len(points)), str(len(knots))]
    for p, w in zip(points, weights):
        values += [vec(p), g(w)]
    return "S " + " ".join(values + [g(t) for t in knots])


def bulge_piece(frame, a, b, bulge):
    """A polyline segment between OCS vertices a and b with its bulge."""
    p0, p1 = frame.wcs(*a), frame.wcs(*b)
    if bulge == 0.0:
        return "L %s %s" % (vec(p0), vec(p1))
    # The middle of the arc lies right of the chord for a positive bulge
    # (counter-clockwise about the normal), the sagitta being bulge * chord / 2.
    dx, dy = b[0] - a[0], b[1] - a[1]
    middle = frame.wcs((a[0] + b[0]) / 2 + dy * bulge / 2, (a[1] + b[1]) / 2 - dx * bulge / 2)
    return "A %s %s %s" % (vec(p0), vec(middle), vec(p1))


def polyline_pieces(frame, vertices, closed):
    n = len(vertices)
    count = n if closed else n - 1
    return [bulge_piece(frame, vertices[i][:2], vertices[(i + 1) % n][:2], vertices[i][2]) for i in range(count)]


def uniform_knots(count, degree):
    inner = count - degree - 1
    return [0.0] * (degree + 1) + [float(i + 1) for i in range(inner)] + [float(inner + 1)] * (degree + 1)


class Drawing:
    def __init__(self):
        self.doc = ezdxf.new("R2000")
        self.msp = self.doc.modelspace()

    def line(self, frame, a, b):
        p0, p1 = frame.wcs(*a), frame.wcs(*b)
        return self.line_wcs(p0, p1)

    def line_wcs(self, p0, p1):
        e = self.msp.add_line(p0, p1)
        return e, ["L %s %s" % (vec(Vec3(p0)), vec(Vec3(p1)))]

    def arc(self, frame, centre, radius, start, end):
        e = self.msp.add_arc((centre[0], centre[1], frame.elevation), radius, start, end,
                             dxfattribs=frame.attribs())
        t0, t1 = math.radians(start), math.radians(end)
        while t1 <= t0:
            t1 += TWO_PI
        return e, [self.circle_piece(frame, centre, radius, t0, t1)]

    def circle(self, frame, centre, radius):
        e = self.msp.add_circle((centre[0], centre[1], frame.elevation), radius, dxfattribs=frame.attribs())
        return e, [self.circle_piece(frame, centre, radius, 0.0, TWO_PI)]

    @staticmethod
    def circle_piece(frame, centre, radius, t0, t1):
        return "C %s %s %s %s %s %s" % (vec(frame.wcs(*centre)), vec(frame.normal), vec(frame.ocs.ux), g(radius),
                                        g(t0), g(t1))

    def ellipse(self, frame, centre, major, ratio, t0=0.0, t1=TWO_PI):
        c = frame.wcs(*centre)
        axis = frame.wcs(*major) - frame.origin()
        e = self.msp.add_ellipse(c, axis, ratio, t0, t1, dxfattribs=frame.attribs())
        while t1 <= t0:
            t1 += TWO_PI
        return e, ["E %s %s %s %s %s %s" % (vec(c), vec(frame.normal), vec(axis), g(ratio), g(t0), g(t1))]

    def spline(self, points, degree=3, weights=None, knots=None, closed=False):
        knots = knots or uniform_knots(len(points), degree)
        if weights:
            e = self.msp.add_rational_spline(points, weights, degree=degree, knots=knots)
        else:
            e = self.msp.add_open_spline(points, degree=degree, knots=knots)
        if closed:
            e.closed = True
        return e, [spline_piece(degree, [Vec3(p) for p in points], weights or [1.0] * len(points), knots)]

    def spline_in(self, frame, points, **kwargs):
        return self.spline([frame.wcs(*p) for p in points], **kwargs)

    def lwpolyline(self, frame, vertices, closed=False):
        attribs = frame.attribs()
        if not frame.is_xy():
            attribs["elevation"] = frame.elevation
        e = self.msp.add_lwpolyline(vertices, format="xyb", close=closed, dxfattribs=attribs)
        return e, polyline_pieces(frame, vertices, closed)

    def polyline2d(self, frame, vertices, closed=False):
        attribs = frame.attribs()
        if not frame.is_xy():
            attribs["elevation"] = (0, 0, frame.elevation)
        e = self.msp.add_polyline2d([(x, y, 0, 0, b) for x, y, b in vertices], format="xyseb", close=closed,
                                    dxfattribs=attribs)
        return e, polyline_pieces(frame, vertices, closed)

    def polyline3d(self, points, closed=False):
        e = self.msp.add_polyline3d(points, close=closed)
        n = len(points)
        count = n if closed else n - 1
        return e, ["L %s %s" % (vec(Vec3(points[i])), vec(Vec3(points[(i + 1) % n]))) for i in range(count)]

    def delete(self, entity):
        self.msp.delete_entity(entity)


def rnd(rng, lo=-40.0, hi=40.0):
    return round(rng.uniform(lo, hi), 3)


def random_entity(rng, drawing, frame, kind):
    point = lambda: (rnd(rng), rnd(rng))
    if kind == "line":
        return drawing.line(frame, point(), point())
    if kind == "arc":
        start = rnd(rng, 0, 360)
        return drawing.arc(frame, point(), rnd(rng, 5, 30), start, (start + rnd(rng, 40, 300)) % 360)
    if kind == "circle":
        return drawing.circle(frame, point(), rnd(rng, 5, 30))
    if kind in ("ellipse", "ellipse_arc"):
        angle, length = rng.uniform(0, TWO_PI), rnd(rng, 8, 30)
        major = (round(length * math.cos(angle), 3), round(length * math.sin(angle), 3))
        ratio = rnd(rng, 0.2, 0.9)
        if kind == "ellipse":
            return drawing.ellipse(frame, point(), major, ratio)
        t0 = rnd(rng, 0, 6)
        return drawing.ellipse(frame, point(), major, ratio, t0, t0 + rnd(rng, 1, 5))
    if kind == "spline":
        return drawing.spline_in(frame, [point() for _ in range(rng.randint(4, 7))], degree=rng.choice([2, 3]))
    if kind == "closed_spline":
        # Closed by its ends, smooth there: the second and the last but one
        # control points mirror each other through the joint.
        joint, neighbour = point(), point()
        mirrored = (2 * joint[0] - neighbour[0], 2 * joint[1] - neighbour[1])
        inner = [point() for _ in range(rng.randint(2, 4))]
        return drawing.spline_in(frame, [joint, neighbour] + inner + [mirrored, joint], closed=True)
    if kind == "rational_spline":
        points = [point() for _ in range(rng.randint(4, 6))]
        weights = [round(rng.uniform(0.3, 3.0), 3) for _ in points]
        return drawing.spline_in(frame, points, degree=rng.choice([2, 3]), weights=weights)
    if kind in ("lwpolyline", "closed_lwpolyline", "polyline2d"):
        vertices = [point() + (rng.choice([0.0, 0.0, rnd(rng, -1.5, 1.5)]),) for _ in range(rng.randint(3, 6))]
        if kind == "polyline2d":
            return drawing.polyline2d(frame, vertices)
        return drawing.lwpolyline(frame, vertices, closed=kind == "closed_lwpolyline")
    return drawing.polyline3d([frame.wcs(*point()) for _ in range(rng.randint(3, 6))])


def samples(frame, entity):
    """Dense points of the entity in the frame's own (u, v)."""
    points = [frame.ocs.from_wcs(p) for p in make_path(entity).flattening(0.0005, segments=64)]
    return [(p.x, p.y) for p in points]


def crossings(a, b):
    met = a.intersection(b)
    if met.is_empty:
        return []
    if isinstance(met, Point):
        return [met]
    if isinstance(met, MultiPoint):
        return list(met.geoms)
    return None


def direction_at(line, point):
    s = line.project(point)
    p, q = line.interpolate(max(s - 0.01, 0.0)), line.interpolate(min(s + 0.01, line.length))
    return q.x - p.x, q.y - p.y


def well_conditioned(sa, sb):
    a, b = LineString(sa), LineString(sb)
    met = crossings(a, b)
    if met is None:
        return False
    ends = [Point(sa[0]), Point(sa[-1]), Point(sb[0]), Point(sb[-1])]
    for i, p in enumerate(met):
        if any(p.distance(e) < 0.5 for e in ends) or any(p.distance(q) < 0.5 for q in met[:i]):
            return False
        u, v = direction_at(a, p), direction_at(b, p)
        sine = abs(u[0] * v[1] - u[1] * v[0]) / (math.hypot(*u) * math.hypot(*v))
        if sine < math.sin(math.radians(10)):
            return False
    if not met:
        return a.distance(b) > 0.1
    holes = MultiPoint(met).buffer(0.5)
    return a.difference(holes).distance(b.difference(holes)) > 0.05


class Pairs:
    def __init__(self):
        self.drawing = Drawing()
        self.rows = ["# written by tests/intersect/oracles/curved_pairs_oracle.py"]
        self.k = 0

    def add(self, mode, first, second, touch=False, ext=0, frame=None, normal=None):
        frame = frame or Frame()
        origin = frame.origin()
        n = Vec3(normal) if normal else frame.normal
        self.rows.append("pair %d %s %d %d %s %s" % (self.k, mode, int(touch), ext, vec(origin), vec(n)))
        for i, (_, pieces) in enumerate((first, second)):
            self.rows += ["piece %d %d %s" % (self.k, i, p) for p in pieces]
        self.k += 1

    def random(self, rng, frame, mode, count):
        made = 0
        while made < count:
            kinds = [rng.choice(KINDS), rng.choice(KINDS)]
            pair = [random_entity(rng, self.drawing, frame, kind) for kind in kinds]
            if not well_conditioned(samples(frame, pair[0][0]), samples(frame, pair[1][0])):
                for e, _ in pair:
                    self.drawing.delete(e)
                continue
            self.add(mode, pair[0], pair[1], frame=frame)
            made += 1

    def save(self):
        self.drawing.doc.saveas(OUT_DXF)
        with open(OUT_TXT, "w") as out:
            out.write("\n".join(self.rows) + "\n")


def touching_and_ending(pairs):
    """Pairs made on purpose in z = 0: tangents and meetings at ends."""
    d, xy = pairs.drawing, Frame()
    touch = lambda a, b: pairs.add("xy", a, b, touch=True)
    # Tangents.
    touch(d.line(xy, (-10, 9), (10, 9)), d.circle(xy, (3, 4), 5))
    touch(d.circle(xy, (0, 0), 3), d.circle(xy, (8, 0), 5))
    touch(d.circle(xy, (0, 0), 10), d.circle(xy, (4, 0), 6))
    touch(d.arc(xy, (0, 0), 5, 30, 150), d.line(xy, (-6, 5), (6, 5)))
    touch(d.ellipse(xy, (0, 0), (10, 0), 0.5), d.line(xy, (-4, 5), (4, 5)))
    touch(d.ellipse(xy, (0, 0), (10, 0), 0.5), d.circle(xy, (15, 0), 5))
    touch(d.spline_in(xy, [(-10, 5), (-5, -5), (5, -5), (10, 5)]), d.line(xy, (-3, -2.5), (3, -2.5)))
    touch(d.lwpolyline(xy, [(-5, 0, 1), (5, 0, 0)]), d.line(xy, (-2, -5), (2, -5)))
    touch(d.polyline2d(xy, [(0, 0, 0), (10, 0, 1), (20, 0, 0)]), d.circle(xy, (15, -10), 5))
    touch(d.arc(xy, (0, 0), 4, 300, 60), d.arc(xy, (6, 0), 2, 120, 240))
    # A rotated ellipse touched at the end of its minor axis by a line along
    # its major axis' direction.
    c, axis = Vec3(2, 1, 0), Vec3(6, 8, 0)
    minor = Vec3(-axis.y, axis.x, 0) * 0.5
    p, q = c + minor - axis * 0.3, c + minor + axis * 0.3
    touch(d.ellipse(xy, (2, 1), (6, 8), 0.5), d.line_wcs(p, q))
    # Meetings at ends.
    end = lambda a, b: pairs.add("xy", a, b)
    end(d.line(xy, (10, 10), (3, 4)), d.circle(xy, (0, 0), 5))
    touch(d.arc(xy, (0, 0), 5, 0, 90), d.arc(xy, (0, 10), 5, 180, 270))
    end(d.line(xy, (0, 0), (10, 0)), d.line(xy, (10, 0), (10, 10)))
    end(d.lwpolyline(xy, [(-8, -8, 0), (5, 0, 0), (8, 9, 0)]), d.circle(xy, (0, 0), 5))
    end(d.lwpolyline(xy, [(-8, 0, 0.5), (0, 0, -0.7), (8, 0, 0)]), d.line(xy, (0, -5), (0, 5)))
    end(d.spline_in(xy, [(0, 0), (3, 5), (6, -5), (9, 0)]), d.line(xy, (9, -5), (9, 5)))
    end(d.ellipse(xy, (0, 0), (10, 0), 0.5, 0.0, math.pi / 2), d.circle(xy, (10, 3), 3))
    end(d.polyline2d(xy, [(0, 0, 0.4), (6, 0, 0), (6, 6, 0)]), d.lwpolyline(xy, [(6, 6, 0), (-3, 3, 0.3), (0, 0, 0)]))
    end(d.polyline3d([(0, 0, 0), (4, 4, 0), (8, 0, 0)]), d.line(xy, (4, 4), (4, -4)))
    touch(d.spline_in(xy, [(0, 0), (2, 4), (6, 4), (8, 0)]), d.spline_in(xy, [(8, 0), (10, -4), (14, 2)], degree=2))
    end(d.arc(xy, (0, 0), 6, 0, 180), d.ellipse(xy, (6, -4), (0, 4), 0.5, 0.0, math.pi))
    touch(d.lwpolyline(xy, [(-10, -3, 0), (10, -3, 0), (10, 3, 0), (-10, 3, 0)], closed=True), d.circle(xy, (10, 0), 3))


def in_space(pairs):
    """Pairs that are not in one plane: meetings in space, skew misses."""
    d, xy = pairs.drawing, Frame()
    xz, yz = Frame((0, 1, 0)), Frame((1, 0, 0))
    space = lambda a, b: pairs.add("space", a, b)
    space(d.circle(xy, (0, 0), 10), d.circle(xz, (0, 0), 10))
    space(d.circle(xy, (0, 0), 10), d.line_wcs((6, 8, -5), (6, 8, 5)))
    space(d.arc(yz, (0, 0), 5, 0, 180), d.line_wcs((-5, 0, 5), (5, 0, 5)))
    space(d.ellipse(xy, (0, 0), (10, 0), 0.5), d.circle(xz, (-6, 0), 4))
    space(d.spline([(0, 0, -4), (3, 3, 0), (6, 0, 4), (9, 3, 8)]), d.polyline3d([(4.5, 1.5, 2), (0, 10, 2)]))
    # A 3D polyline through a point of a circle in the plane x + y + z = 0.
    diagonal = Frame((1, 1, 1))
    p, step = diagonal.wcs(3, 0), Vec3(2, 3, 1)
    space(d.polyline3d([p - step * 2, p + step, (9, 9, 9)]), d.circle(diagonal, (0, 0), 3))
    space(d.line_wcs((0, 0, 0), (10, 0, 0)), d.line_wcs((0, 5, 1), (10, -5, 1)))
    # Two circles in tilted planes through one point of the first that lies
    # in the second's plane.
    one, two = Frame((1, 2, 2), 1.5), Frame((2, -1, 0.5))
    c = one.origin()
    a, b, e = two.normal.dot(one.ocs.ux) * 8, two.normal.dot(one.ocs.uy) * 8, two.normal.dot(c)
    t = math.atan2(b, a) + math.acos(-e / math.hypot(a, b))
    q = c + one.ocs.ux * (8 * math.cos(t)) + one.ocs.uy * (8 * math.sin(t))
    space(d.circle(one, (0, 0), 8), d.circle(two, (1, 2), q.distance(two.wcs(1, 2))))


def apparent_and_extended(pairs):
    """Apparent intersections seen along a normal, and extended operands."""
    d, xy, low, high = pairs.drawing, Frame(), Frame((0, 0, 1), -3.0), Frame((0, 0, 1), 7.0)
    seen = lambda a, b, normal=(0, 0, 1): pairs.add("apparent", a, b, normal=normal)
    seen(d.line_wcs((-5, -5, 0), (5, 5, 0)), d.line_wcs((-5, 5, 4), (5, -5, 9)))
    seen(d.circle(high, (0, 0), 6), d.line_wcs((-10, 1, 0), (10, 2, -4)))
    seen(d.arc(low, (1, 1), 7, 10, 200), d.ellipse(high, (0, 0), (9, 3), 0.5))
    seen(d.spline([(0, 0, -4), (3, 8, 0), (6, -8, 4), (9, 3, 8)]), d.circle(high, (4, 0), 4))
    seen(d.lwpolyline(low, [(-8, -8, 0.5), (8, -4, 0), (0, 9, -0.4)], closed=True), d.arc(high, (0, 0), 6, 0, 270))
    seen(d.polyline3d([(-8, 0, -5), (0, 3, 5), (8, 0, 10)]), d.polyline2d(high, [(0, -8, 0.6), (0, 8, 0)]))
    seen(d.circle(Frame((1, 0, 0), 2.0), (0, 0), 5), d.line_wcs((-4, -1, -9), (9, 1, 9)), normal=(1, 0, 0))
    seen(d.line_wcs((0, -6, 1), (0, 6, -1)), d.ellipse(Frame((1, 1, 0), 3.0), (0, 0), (6, 2), 0.5), normal=(1, 1, 0))
    ext = lambda a, b, request: pairs.add("xy", a, b, ext=request)
    ext(d.line(xy, (0, 0), (2, 1)), d.circle(xy, (10, 5), 3), 1)
    ext(d.circle(xy, (0, 0), 5), d.line(xy, (7, 1), (9, 1)), 2)
    ext(d.arc(xy, (0, 0), 5, 0, 90), d.line(xy, (-10, -3), (-8, -3)), 3)
    ext(d.ellipse(xy, (0, 0), (8, 0), 0.5, 0.5, 2.0), d.arc(xy, (0, -6), 5, 250, 290), 3)
    ext(d.line(xy, (0, 0), (1, 1)), d.line(xy, (10, 0), (9, 1)), 3)
    ext(d.arc(xy, (0, 0), 5, 10, 80), d.ellipse(xy, (8, 0), (5, 0), 0.6, 2.0, 4.0), 1)


def main():
    ezdxf.options.write_fixed_meta_data_for_testing = True
    rng = random.Random(20261229)
    pairs = Pairs()
    pairs.random(rng, Frame(), "xy", 90)
    touching_and_ending(pairs)
    tilted = Frame((1, 2, 3), 4.0)
    pairs.random(rng, tilted, "plane", 16)
    pairs.random(rng, Frame((-2, 0.5, 1), -6.0), "plane", 8)
    in_space(pairs)
    apparent_and_extended(pairs)
    pairs.save()


if __name__ == "__main__":
    main()
