#!/usr/bin/env python3
"""Expected geometry of the database curves, computed by ezdxf.

Writes data/text/db_arc_ocs.txt, db_transforms.txt and db_ellipse_angles.txt.
Sources of truth:
- ezdxf's OCS for the arbitrary-axis frame in which arc angles are measured;
- ezdxf's ConstructionEllipse.transform for the images of arcs, circles and
  ellipses under affine matrices: centre, axes and the point half-way along
  (an arc or circle enters as an ellipse of ratio 1 whose major axis is the
  frame's X axis times the radius); its Matrix44 for the images of the ends;
- ezdxf.math.ellipse.angle_to_param for the angle/parameter relation.
Matrices are written row-major and act on column vectors (translation in the
last column), i.e. transposed from ezdxf's row-vector convention.
Run: /usr/bin/python3 tests/sdk/oracles/db_oracle.py
"""
import math
import os
import sys

from ezdxf.math import OCS, ConstructionEllipse, Matrix44, Vec3
from ezdxf.math.ellipse import angle_to_param

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402


def vec(v):
    return (float(v[0]), float(v[1]), float(v[2]))


def mat(m):
    return tuple(float(x) for row in m for x in row)


def to_ezdxf(m):
    # ezdxf multiplies row vectors: its matrix is the transpose of ours.
    return Matrix44([m[j][i] for i in range(4) for j in range(4)])


def product(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def scaling(sx, sy, sz, t=(0.0, 0.0, 0.0)):
    return [[sx, 0, 0, t[0]], [0, sy, 0, t[1]], [0, 0, sz, t[2]], [0, 0, 0, 1]]


def rotation(axis, angle):
    x, y, z = Vec3(axis).normalize()
    c, s = math.cos(angle), math.sin(angle)
    k = 1 - c
    return [[c + x * x * k, x * y * k - z * s, x * z * k + y * s, 0],
            [y * x * k + z * s, c + y * y * k, y * z * k - x * s, 0],
            [z * x * k - y * s, z * y * k + x * s, c + z * z * k, 0],
            [0, 0, 0, 1]]


def shear(k):
    return [[1, k, 0, 0.5], [0, 1, 0, -1], [0, 0, 1, 2], [0, 0, 0, 1]]


def arc_point(center, normal, radius, angle):
    ocs = OCS(normal)
    return Vec3(center) + ocs.to_wcs(Vec3(radius * math.cos(angle), radius * math.sin(angle), 0))


ARCS = [
    # name, centre (world), normal, radius, start, end
    ("down", (1.0, 2.0, 3.0), (0.0, 0.0, -1.0), 2.0, 0.25, 1.75),
    ("tilted", (-1.5, 0.5, 2.0), (1.0, 2.0, 3.0), 3.0, 5.5, 0.75),
    ("nearZ", (0.0, 0.0, 0.0), (0.01, 0.005, 1.0), 1.0, 0.0, math.pi),
    ("alongY", (2.0, -1.0, 0.5), (0.0, 1.0, 0.0), 0.5, 1.0, 4.0),
]


def arc_cases():
    rows = []
    for name, c, n, rad, s, e in ARCS:
        ocs = OCS(n)
        rows.append((name,) + vec(c) + vec(n) + (float(rad), float(s), float(e)) + vec(ocs.ux) + vec(ocs.uy) +
                    vec(arc_point(c, n, rad, s)) + vec(arc_point(c, n, rad, e)))
    return rows


TRANSFORMS = [
    # name, kind, centre, normal, radius or major axis, ratio, start, end, matrix
    ("circleScaledX", "circle", (1.0, 2.0, 0.0), (0, 0, 1), 1.5, 1.0, 0.0, 2 * math.pi,
     scaling(2, 1, 1)),
    ("arcDownScaledY", "arc", (1.0, 2.0, 3.0), (0, 0, -1), 2.0, 1.0, 0.25, 1.75,
     scaling(1, 2, 1, (0.5, 0, -1))),
    ("arcTiltedRotScaled", "arc", (-1.5, 0.5, 2.0), (1, 2, 3), 3.0, 1.0, 5.5, 0.75,
     product(rotation((0.3, -1, 0.2), 0.7), scaling(3, 1, 0.5, (1, 2, 3)))),
    ("circleTiltedMirrorScaled", "circle", (0.5, 0.5, 0.5), (0, 1, 1), 1.0, 1.0, 0.0,
     2 * math.pi, scaling(-1, 2, 3)),
    ("ellipseSheared", "ellipse", (1.0, -1.0, 0.0), (0, 0, 1), (3.0, 1.0, 0.0), 0.4, 0.5, 4.0,
     shear(0.75)),
    ("ellipseTiltedScaled", "ellipse", (0.0, 1.0, 2.0), (1, 1, 1), (1.0, -1.0, 0.0), 0.6, 2.0,
     1.0, product(scaling(1, 1.5, 0.5), rotation((1, 0, 0), 0.4))),
]


def construction(kind, c, n, axis, ratio, s, e):
    if kind == "ellipse":
        return ConstructionEllipse(Vec3(c), Vec3(axis), Vec3(n).normalize(), ratio, s, e)
    ocs = OCS(n)
    return ConstructionEllipse(Vec3(c), ocs.ux * axis, ocs.uz, 1.0, s, e)


def transform_cases():
    rows = []
    for name, kind, c, n, axis, ratio, s, e, m in TRANSFORMS:
        ell = construction(kind, c, n, axis, ratio, s, e)
        # The ends of the image are the images of the ends. ezdxf may describe
        # the image from the other end, with the opposite extrusion, so they
        # are mapped here rather than read from the transformed ellipse.
        image_start = to_ezdxf(m).transform(ell.start_point)
        image_end = to_ezdxf(m).transform(ell.end_point)
        ell.transform(to_ezdxf(m))
        start, end = ell.start_param, ell.end_param
        if end <= start:
            end += 2 * math.pi
        mid = next(iter(ell.vertices([(start + end) / 2])))
        radius = axis if kind != "ellipse" else 0.0
        major = axis if kind == "ellipse" else (0.0, 0.0, 0.0)
        rows.append((name, kind) + vec(c) + vec(n) + (float(radius),) + vec(major) +
                    (float(ratio), float(s), float(e)) + mat(m) + vec(ell.center) +
                    (float(ell.major_axis.magnitude), float(ell.ratio)) + vec(image_start) + vec(image_end) +
                    vec(mid))
    return rows


def angle_cases():
    rows = []
    for ratio in (0.25, 0.5, 0.9):
        for angle in (0.3, 1.2, 2.0, 3.5, 4.9, 6.0):
            param = angle_to_param(ratio, angle) % (2 * math.pi)
            rows.append((float(ratio), float(angle), float(param)))
    return rows


def main():
    source = "tests/sdk/oracles/db_oracle.py from ezdxf"
    write_table("db_arc_ocs.txt", source, arc_cases())
    write_table("db_transforms.txt", source, transform_cases())
    write_table("db_ellipse_angles.txt", source, angle_cases())


if __name__ == "__main__":
    main()
