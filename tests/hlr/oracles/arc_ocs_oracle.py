#!/usr/bin/env python3
"""Arcs in their object coordinate systems as ezdxf 0.18.1 places them.

Writes data/text/hlr_arc_ocs.txt: for each arc (a DXF ARC: extrusion, centre
in its OCS, radius, start and end angle in degrees) and a visible piece of it
(from and to angles in degrees, inside the arc), the world centre and the
world points of the arc's start and end and of the visible piece's two ends,
through ezdxf.math.OCS (the arbitrary-axis algorithm).

Record: name nx ny nz ocx ocy ocz r start end from to
        wcx wcy wcz sx sy sz ex ey ez fx fy fz tx ty tz

Run: /usr/bin/python3 tests/hlr/oracles/arc_ocs_oracle.py
"""
import math
import os
import sys

from ezdxf.math import OCS, Vec3

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

ARCS = [
    # name, extrusion, OCS centre, radius, start, end, visible from, to
    ('flat', (0, 0, 1), (2, 3, 0), 5.0, 30.0, 150.0, 30.0, 150.0),
    ('flat_part', (0, 0, 1), (2, 3, 0), 5.0, 30.0, 150.0, 60.0, 120.0),
    ('wraps_zero', (0, 0, 1), (-1, 0, 0), 2.0, 300.0, 60.0, 330.0, 40.0),
    ('tilted', (1, 2, 3), (4, -2, 1.5), 3.0, 45.0, 250.0, 45.0, 250.0),
    ('tilted_part', (1, 2, 3), (4, -2, 1.5), 3.0, 45.0, 250.0, 100.0, 200.0),
    ('mirrored', (0, 0, -1), (1, 1, 2), 4.0, 10.0, 100.0, 40.0, 90.0),
    ('near_z', (0.001, 0.0005, 1), (0, 0, 0), 1.0, 200.0, 340.0, 220.0, 300.0),
    ('upright', (0, 1, 0), (3, 0, -2), 2.5, 90.0, 270.0, 120.0, 270.0),
]


def point(ocs, centre, r, degrees):
    a = math.radians(degrees)
    return ocs.to_wcs(Vec3(centre) + Vec3(r * math.cos(a), r * math.sin(a), 0))


def main():
    rows = []
    for name, n, c, r, s, e, f, t in ARCS:
        ocs = OCS(n)
        wc = ocs.to_wcs(Vec3(c))
        pts = [point(ocs, c, r, x) for x in (s, e, f, t)]
        rows.append((name, *map(float, n), *map(float, c), r, s, e, f, t, *wc.xyz,
                     *[v for p in pts for v in p.xyz]))
    write_table('hlr_arc_ocs.txt', 'tests/hlr/oracles/arc_ocs_oracle.py', rows)


main()
