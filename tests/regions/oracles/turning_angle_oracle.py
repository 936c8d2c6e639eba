#!/usr/bin/python3
"""data/text/turning_angles.txt: a walk arrives at a junction along the
direction at phi degrees and finds pieces leaving it at theta_i degrees,
measured counter-clockwise from the direction of arrival (each piece starts
at the junction, or ends there when it is marked reversed). sympy's exact
turning angle of each piece about the normal (0, 0, nz),
atan2(cross . n, dot) in (-pi, pi], and the piece the leftmost-turn rule
takes: the largest angle, the first of equal ones. One piece alone is taken
without an angle. One record a junction:

    name, phi, nz, thetas, reversed flags, angles, winner

    /usr/bin/python3 tests/regions/oracles/turning_angle_oracle.py
"""
import os
import sys

import sympy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

JUNCTIONS = [
    ('120 against 240', 0, 1, [120, 240], [0, 0]),
    ('240 against 120', 0, 1, [240, 120], [0, 0]),
    ('straight on against a left turn', 0, 1, [0, 120], [0, 0]),
    ('straight on against a right turn', 0, 1, [240, 0], [0, 0]),
    ('three ways', 0, 1, [240, 0, 120], [0, 0, 0]),
    ('reversed pieces', 0, 1, [120, 240], [1, 1]),
    ('one reversed', 0, 1, [300, 45], [0, 1]),
    ('arriving at 37 degrees', 37, 1, [90, 200, 330], [0, 1, 0]),
    ('slight turns', 0, 1, [1, 359], [0, 0]),
    ('sharp turns', 0, 1, [179, 181], [0, 0]),
    ('seen from below', 0, -1, [120, 240], [0, 0]),
    ('seen from below, three ways', 25, -1, [10, 170, 300], [1, 0, 0]),
    ('one sharp right piece', 0, 1, [270], [0]),
]


def turning(phi, theta, nz):
    a = sympy.rad(phi)
    b = sympy.rad(phi + theta)
    t = sympy.Matrix([sympy.cos(a), sympy.sin(a), 0])
    d = sympy.Matrix([sympy.cos(b), sympy.sin(b), 0])
    cross = t.cross(d)[2] * nz
    return sympy.atan2(sympy.nsimplify(cross), sympy.nsimplify(t.dot(d)))


def rows():
    out = []
    for name, phi, nz, thetas, flags in JUNCTIONS:
        angles = [turning(phi, theta, nz) for theta in thetas]
        values = [float(sympy.N(a, 30)) for a in angles]
        winner = max(range(len(values)), key=lambda i: (values[i], -i))
        shown = ' '.join(repr(v) for v in values) if len(values) > 1 else ''
        out.append((name, float(phi), float(nz), ' '.join(str(t) for t in thetas), ' '.join(str(f) for f in flags),
                    shown, winner))
    return out


if __name__ == '__main__':
    write_table('turning_angles.txt', 'tests/regions/oracles/turning_angle_oracle.py', rows())
