#!/usr/bin/python3
"""data/text/curve_conventions_ezdxf.txt: the parameter conventions of arcs
and ellipses as ezdxf's ConstructionArc and ConstructionEllipse give them,
one record a point:

  arc: "arc", centre x y, radius, start and end angle in radians, the
       start point x y and the end point x y
  ellipse: "ellipse", centre x y, major axis x y, ratio, parameter, the
       point x y at that parameter

The test cuts our arcs and ellipses at those points and reads the
parameters back.

    /usr/bin/python3 tests/regions/oracles/curve_conventions_ezdxf.py
"""
import math
import os
import sys

from ezdxf.math import ConstructionArc, ConstructionEllipse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402


def rows():
    out = []
    for (cx, cy, r, s, e) in [(1, 1, 2, 30, 200), (-3, 2, 0.5, 350, 10), (0, 0, 7, 90, 89), (4, -1, 3, 0, 270)]:
        arc = ConstructionArc((cx, cy), r, s, e)
        out.append(('arc', float(cx), float(cy), float(r), math.radians(s), math.radians(e), arc.start_point.x,
                    arc.start_point.y, arc.end_point.x, arc.end_point.y))
    for (cx, cy, mx, my, ratio) in [(1, 2, 3, 4, 0.5), (0, 0, -2, 0, 0.25), (-1, 3, 0, 5, 0.8)]:
        e = ConstructionEllipse(center=(cx, cy, 0), major_axis=(mx, my, 0), ratio=ratio)
        for t in [0.3, 1.0, 2.5, 4.0, 5.9]:
            p = list(e.vertices([t]))[0]
            out.append(('ellipse', float(cx), float(cy), float(mx), float(my), ratio, t, p.x, p.y, 0.0))
    return out


if __name__ == '__main__':
    write_table('curve_conventions_ezdxf.txt', 'tests/regions/oracles/curve_conventions_ezdxf.py', rows())
