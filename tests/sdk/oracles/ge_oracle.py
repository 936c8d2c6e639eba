#!/usr/bin/env python3
"""Expected values of the geometry value types, computed outside the library.

Writes the tables of data/text/ge/. Sources of truth:
- exact rational arithmetic (fractions, decimal square roots) for products,
  inverses, determinants, transformed points, circumcentres, and the cross
  and dot products that angles are taken from, rounded once to double;
- ezdxf's OCS for the arbitrary-axis frame, its Matrix44.axis_rotate for
  rotations and ConstructionEllipse for points on arcs;
- numpy, and ezdxf's Vec3.angle_about / Vec2.angle, as second opinions:
  every table is checked against them here.
Matrices are written row-major and act on column vectors (translation in the
last column), i.e. transposed from ezdxf's row-vector convention.
Run: python3 tests/sdk/oracles/ge_oracle.py
"""
import math
import os
import random
import sys
from decimal import Decimal, getcontext
from fractions import Fraction as F

import numpy as np
from ezdxf.math import OCS, ConstructionEllipse, Matrix44, Vec2, Vec3

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

getcontext().prec = 60
SOURCE = 'tests/sdk/oracles/ge_oracle.py (fractions, ezdxf, numpy)'


def row(*values):
    """A record: ints as they are (indices), numbers and the numbers of
    sequences as floats."""
    fields = []
    for v in values:
        if isinstance(v, int):
            fields.append(v)
        elif isinstance(v, (float, F)):
            fields.append(float(v))
        else:
            fields.extend(float(c) for c in v)
    return fields


def dsqrt(q):
    """Square root of a Fraction, correctly rounded to double."""
    return float((Decimal(q.numerator) / Decimal(q.denominator)).sqrt())


def close(a, b, rel=1e-13):
    a = np.asarray(a, dtype=float)
    b = np.asarray(b, dtype=float)
    scale = max(1.0, float(np.max(np.abs(b))))
    assert np.max(np.abs(a - b)) <= rel * scale, (a, b)


# Arbitrary-axis frames -------------------------------------------------------

NORMALS = [
    (0.0, 0.0, 1.0), (0.0, 0.0, -1.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (-1.0, 0.0, 0.0),
    (0.0, -3.0, 0.0), (1.0, 2.0, 3.0), (-0.3, 0.4, -0.5), (2.0, -7.0, 0.25),
    # either side of the 1/64 bound, tested on the unit normal
    (0.0156, 0.0, 1.0), (0.0157, 0.0, 1.0), (0.0, 0.0156, -1.0), (0.0, 0.0157, -1.0),
    (0.0156, 0.0156, 1.0), (0.0156, -0.0157, 1.0), (0.01, 0.01, 5.0), (1e-3, -2e-3, -0.7),
    # the bound applies to the unit normal, not to the components as given
    (0.1, 0.0, 10.0), (0.01, 0.0, 0.5), (0.0, -0.01, -0.5),
]


def frame_numpy(n):
    n = np.array(n) / np.linalg.norm(n)
    helper = np.array([0.0, 1.0, 0.0]) if abs(n[0]) < 1 / 64 and abs(n[1]) < 1 / 64 else np.array([0.0, 0.0, 1.0])
    ax = np.cross(helper, n)
    ax /= np.linalg.norm(ax)
    return ax, np.cross(n, ax), n


def frames():
    rows = []
    for n in NORMALS:
        ocs = OCS(n)
        ax, ay, az = ocs.ux, ocs.uy, ocs.uz
        for mine, theirs in zip(frame_numpy(n), (ax, ay, az)):
            close(mine, theirs, 1e-15)
        rows.append(row(n, ax, ay, az))
    write_table("ge/frames.txt", SOURCE, rows)

    rng = random.Random(7)
    rows = []
    for n in NORMALS:
        p = Vec3(rng.uniform(-100, 100), rng.uniform(-100, 100), rng.uniform(-100, 100))
        q = OCS(n).from_wcs(p)
        ax, ay, az = frame_numpy(n)
        close(q, [np.dot(ax, p), np.dot(ay, p), np.dot(az, p)])
        rows.append(row(n, p, q))
    write_table("ge/ocs_points.txt", SOURCE, rows)


# Exact matrix arithmetic -----------------------------------------------------

def fmat(m, n):
    return [[F(m[i * n + j]) for j in range(n)] for i in range(n)]


def fmul(a, b):
    n = len(a)
    return [[sum(a[i][k] * b[k][j] for k in range(n)) for j in range(n)] for i in range(n)]


def finv(a):
    """Exact inverse and determinant by Gauss-Jordan on fractions."""
    n = len(a)
    m = [row[:] + [F(int(i == j)) for j in range(n)] for i, row in enumerate(a)]
    det = F(1)
    for c in range(n):
        p = next(i for i in range(c, n) if m[i][c] != 0)
        if p != c:
            m[p], m[c] = m[c], m[p]
            det = -det
        det *= m[c][c]
        pv = m[c][c]
        m[c] = [v / pv for v in m[c]]
        for i in range(n):
            if i != c and m[i][c] != 0:
                f = m[i][c]
                m[i] = [vi - f * vc for vi, vc in zip(m[i], m[c])]
    return [row[n:] for row in m], det


def flat(m):
    return [v for row in m for v in row]


def fapply(m, p, w):
    """m times (p, w), with the homogeneous division for points."""
    n = len(m)
    h = [sum(m[i][k] * F(x) for k, x in enumerate(list(p) + [w])) for i in range(n)]
    if w == 0:
        return h[:-1]
    return [v / h[-1] for v in h[:-1]]


def random_matrix(rng, n, affine):
    m = [[rng.uniform(-2, 2) + (4.0 if i == j else 0.0) for j in range(n)] for i in range(n)]
    m[n - 1] = [0.0] * (n - 1) + [1.0] if affine else [rng.uniform(-0.3, 0.3) for _ in range(n - 1)] + [1.5]
    return flat(m)


def swapped_rows(m, n):
    """The first two rows exchanged: elimination must pivot, and the
    determinant changes sign."""
    return m[n:2 * n] + m[:n] + m[2 * n:]


def matrices(tag, n, mats, rng):
    write_table("ge/matrices_%s.txt" % tag, SOURCE, [row(m) for m in mats])
    rows = []
    for i in range(len(mats)):
        for j in range(len(mats)):
            prod = fmul(fmat(mats[i], n), fmat(mats[j], n))
            close(flat(prod), (np.array(mats[i]).reshape(n, n) @ np.array(mats[j]).reshape(n, n)).ravel())
            rows.append(row(i, j, flat(prod)))
    write_table("ge/products_%s.txt" % tag, SOURCE, rows)

    rows = []
    for i, m in enumerate(mats):
        inv, det = finv(fmat(m, n))
        close(flat(inv), np.linalg.inv(np.array(m).reshape(n, n)).ravel(), 1e-12)
        close([det], [np.linalg.det(np.array(m).reshape(n, n))], 1e-12)
        rows.append(row(i, flat(inv), det))
    write_table("ge/inverses_%s.txt" % tag, SOURCE, rows)

    rows = []
    for i, m in enumerate(mats):
        fm = fmat(m, n)
        for _ in range(3):
            p = [rng.uniform(-50, 50) for _ in range(n - 1)]
            # keep the projective w away from cancellation, which would
            # amplify the rounding of every product and test conditioning
            def cancels(p):
                terms = [fm[n - 1][k] * F(x) for k, x in enumerate(p + [1.0])]
                return 2 * abs(sum(terms)) < sum(abs(t) for t in terms)

            while cancels(p):
                p = [rng.uniform(-50, 50) for _ in range(n - 1)]
            pt = fapply(fm, p, 1)
            vec = fapply(fm, p, 0)
            h = np.array(m).reshape(n, n) @ np.array(p + [1.0])
            close(pt, h[:-1] / h[-1])
            rows.append(row(i, p, pt, vec))
    write_table("ge/applications_%s.txt" % tag, SOURCE, rows)


def matrices3d(rng):
    frame = OCS((1.0, 2.0, 3.0))
    o = (10.5, -3.25, 7.0)
    coord = []
    for i in range(3):
        coord += [frame.ux[i], frame.uy[i], frame.uz[i], o[i]]
    coord += [0.0, 0.0, 0.0, 1.0]
    mats = [random_matrix(rng, 4, True), random_matrix(rng, 4, True), random_matrix(rng, 4, False), coord]
    matrices("3d", 4, mats + [swapped_rows(random_matrix(rng, 4, True), 4)], rng)


def matrices2d(rng):
    mats = [random_matrix(rng, 3, True), random_matrix(rng, 3, True), random_matrix(rng, 3, False)]
    matrices("2d", 3, mats + [swapped_rows(random_matrix(rng, 3, True), 3)], rng)


# Rotations ---------------------------------------------------------------------

ROTATIONS = [
    (0.7, (1.0, 2.0, 3.0), (0.0, 0.0, 0.0)),
    (math.pi / 2, (0.0, 0.0, 1.0), (0.0, 0.0, 0.0)),
    (-2.5, (0.0, -1.0, 0.0), (4.0, 5.0, -6.0)),
    (3.0, (-0.3, 0.4, 0.5), (1.25, -2.5, 3.75)),
    (1e-9, (1.0, 1.0, 0.0), (100.0, 0.0, 0.0)),
    (2 * math.pi / 3, (1.0, 1.0, 1.0), (-1.0, 2.0, 0.5)),
]


def rotations():
    rows = []
    rng = random.Random(11)
    for angle, axis, center in ROTATIONS:
        ez = Matrix44.axis_rotate(axis, angle)
        rot = [[F(ez.get_row(j)[i]) for j in range(3)] for i in range(3)]  # transposed
        c = [F(x) for x in center]
        shift = [c[i] - sum(rot[i][k] * c[k] for k in range(3)) for i in range(3)]
        m = [rot[i] + [shift[i]] for i in range(3)] + [[F(0), F(0), F(0), F(1)]]
        k = np.array(axis) / np.linalg.norm(axis)
        kx = np.array([[0, -k[2], k[1]], [k[2], 0, -k[0]], [-k[1], k[0], 0]])
        rodrigues = math.cos(angle) * np.eye(3) + math.sin(angle) * kx + (1 - math.cos(angle)) * np.outer(k, k)
        close([[float(v) for v in row[:3]] for row in m[:3]], rodrigues, 1e-15)
        v = Vec3(rng.uniform(-10, 10), rng.uniform(-10, 10), rng.uniform(-10, 10))
        rotated = ez.transform_direction(v)
        close(rotated, rodrigues @ np.array(v))
        rows.append(row(angle, axis, center, flat(m), v, rotated))
    write_table("ge/rotations_3d.txt", SOURCE, rows)

    rows = []
    for angle, _, center in ROTATIONS:
        cs, sn = F(math.cos(angle)), F(math.sin(angle))
        cx, cy = F(center[0]), F(center[1])
        m = [cs, -sn, cx - (cs * cx - sn * cy), sn, cs, cy - (sn * cx + cs * cy), 0, 0, 1]
        ez = Matrix44.z_rotate(angle)
        close([float(m[0]), float(m[1]), float(m[3]), float(m[4])],
              [ez.get_row(0)[0], ez.get_row(1)[0], ez.get_row(0)[1], ez.get_row(1)[1]], 1e-15)
        v = (3.0, -2.0)
        rotated = [cs * F(v[0]) - sn * F(v[1]), sn * F(v[0]) + cs * F(v[1])]
        close([float(x) for x in rotated], Vec2(v).rotate(angle), 1e-15)
        rows.append(row(angle, center[:2], m, v, rotated))
    write_table("ge/rotations_2d.txt", SOURCE, rows)


# Angles ------------------------------------------------------------------------

PI = Decimal("3.14159265358979323846264338327950288419716939937510582097494459")


def fcross(u, v):
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]


def fdot(u, v):
    return sum(x * y for x, y in zip(u, v))


def exact_angles(a, b, n):
    """The angle between a and b in [0, pi] and counter-clockwise about n in
    [0, 2 pi), from the exact cross and dot products of the given values."""
    fa, fb, fn = ([F(x) for x in v] for v in (a, b, n))
    cross = fcross(fa, fb)
    plain = math.atan2(dsqrt(fdot(cross, cross)), float(fdot(fa, fb)))
    sense = fdot(cross, fn)
    about = plain if sense >= 0 else float(2 * PI - Decimal(plain))
    reverse = plain if sense <= 0 else float(2 * PI - Decimal(plain))
    return plain, about, reverse


def angles():
    rng = random.Random(5)
    refs = [(0.0, 0.0, 1.0), (1.0, 2.0, 3.0), (0.0, -1.0, 0.0), (-0.3, 0.4, 0.5)]
    rows = []
    for ref in refs:
        n = Vec3(ref).normalize()
        x = OCS(n).ux
        for turn in (0.0, 0.3, 1.5, math.pi - 1e-7, math.pi + 1e-7, 4.0, 2 * math.pi - 1e-6):
            # a and b in the plane normal to ref, so the projection in
            # angle_about changes nothing
            a = x * rng.uniform(0.5, 3.0)
            b = a * 2.0 if turn == 0.0 else Matrix44.axis_rotate(n, turn).transform_direction(x) * rng.uniform(0.5, 3.0)
            plain, about, reverse = exact_angles(a, b, ref)
            assert abs(about - n.angle_about(a, b)) < 1e-9
            assert abs(reverse - (-n).angle_about(a, b)) % math.tau < 1e-9
            assert abs(about - turn) < 1e-9
            rows.append(row(a, b, ref, plain, about, reverse))
    write_table("ge/angles_3d.txt", SOURCE, rows)

    rows = []
    for _ in range(12):
        a = Vec2(rng.uniform(-5, 5), rng.uniform(-5, 5))
        b = Vec2(rng.uniform(-5, 5), rng.uniform(-5, 5))
        _, angle, _ = exact_angles((a.x, a.y, 0.0), (b.x, b.y, 0.0), (0.0, 0.0, 1.0))
        assert abs(angle - (b.angle - a.angle) % math.tau) < 1e-12
        rows.append(row(a, b, angle))
    write_table("ge/angles_2d.txt", SOURCE, rows)


# Arcs --------------------------------------------------------------------------

def arcs():
    rows = []
    circles = [((1.0, 2.0, 3.0), (0.0, 0.0, 1.0), (1.0, 0.0, 0.0), 2.5),
               ((-4.0, 0.5, 2.0), (1.0, 2.0, 3.0), None, 0.75),
               ((0.0, 0.0, 0.0), (0.0, -1.0, 0.0), (0.6, 0.0, 0.8), 10.0)]
    for center, normal, ref, radius in circles:
        if ref is None:
            ref = OCS(normal).ux
        major = Vec3(ref).normalize() * radius
        ellipse = ConstructionEllipse(center, major, normal, 1.0)
        for t in (0.0, 0.4, 2.0, math.pi, 5.5):
            p = list(ellipse.vertices([t]))[0]
            rows.append(row(center, normal, ref, radius, t, p))
    write_table("ge/circle_points.txt", SOURCE, rows)

    rows = []
    ellipses = [((0.5, -1.0, 2.0), (3.0, 4.0, 0.0), (-4.0, 3.0, 0.0), 5.0, 2.0),
                ((10.0, 20.0, -5.0), (1.0, 2.0, 3.0), (3.0, 0.0, -1.0), 4.0, 1.5)]
    for center, major, minor, a, b in ellipses:
        major_v = Vec3(major).normalize()
        minor_v = Vec3(minor).normalize()
        ellipse = ConstructionEllipse(center, major_v * a, major_v.cross(minor_v), b / a)
        close(ellipse.minor_axis.normalize(), minor_v)
        for t in (0.0, 1.0, 2.5, 4.0, 6.0):
            p = list(ellipse.vertices([t]))[0]
            rows.append(row(center, major, minor, a, b, t, p))
    write_table("ge/ellipse_points.txt", SOURCE, rows)

    rows = []
    triples = [((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (-1.0, 0.0, 0.0)),
               ((1.0, 0.0, 0.0), (0.0, -1.0, 0.0), (-1.0, 0.0, 0.0)),
               ((3.0, 1.0, 2.0), (-1.5, 4.0, 0.5), (0.25, -2.0, 6.0)),
               ((10.0, 10.0, 10.0), (12.0, 9.5, 11.0), (11.0, 13.0, 8.0)),
               ((0.0, 0.0, 0.0), (2.0, 0.0, 1.0), (4.0, 0.1, 0.0))]
    for p1, p2, p3 in triples:
        P1, P2, P3 = ([F(v) for v in p] for p in (p1, p2, p3))
        a = [y - x for x, y in zip(P1, P2)]
        b = [y - x for x, y in zip(P1, P3)]
        w = fcross(a, b)
        # centre = p1 + s a + t b with |c - p1| = |c - p2| = |c - p3|
        aa, ab, bb = fdot(a, a), fdot(a, b), fdot(b, b)
        den = 2 * (aa * bb - ab * ab)
        s = bb * (aa - ab) / den
        t = aa * (bb - ab) / den
        c = [P1[i] + s * a[i] + t * b[i] for i in range(3)]
        wl = fdot(w, w)
        wlen = (Decimal(wl.numerator) / Decimal(wl.denominator)).sqrt()
        normal = [float(Decimal(v.numerator) / Decimal(v.denominator) / wlen) for v in w]
        radius = dsqrt(sum((P1[i] - c[i]) ** 2 for i in range(3)))
        _, end, _ = exact_angles([x - y for x, y in zip(P1, c)], [x - y for x, y in zip(P3, c)], w)
        cf = Vec3(*(float(v) for v in c))
        assert abs(end - Vec3(normal).angle_about(Vec3(p1) - cf, Vec3(p3) - cf)) < 1e-12
        close([float(v) for v in c], np.array(p1) + float(s) * np.array(a, dtype=float) + float(t) * np.array(b, dtype=float))
        rows.append(row(p1, p2, p3, c, normal, radius, end))
    write_table("ge/three_points.txt", SOURCE, rows)


def main():
    rng = random.Random(2024)
    frames()
    matrices3d(rng)
    matrices2d(rng)
    rotations()
    angles()
    arcs()


if __name__ == "__main__":
    main()
