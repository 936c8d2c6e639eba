#!/usr/bin/python3
"""data/text/gi_face_areas.txt: faces with holes and the area their
triangles must cover, exact in rationals with sympy (checked in
GiGeometrySimplifierTest).

The area of a face is the outer loop's area less its holes' areas, each the
absolute value of the shoelace sum; the loops do not cross. A face whose
outer loop has no area covers nothing.

Each record: name, the loops as text (loops parted by '|', points by ';',
coordinates by ','), the area.
"""
import os
import sys

import sympy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402


def area(loop):
    """|shoelace| of a loop of rational points."""
    pts = [(sympy.Rational(x), sympy.Rational(y)) for x, y in loop]
    s = sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts)))
    return abs(s) / 2


def square(x0, y0, side):
    return [(x0, y0), (x0 + side, y0), (x0 + side, y0 + side), (x0, y0 + side)]


def comb(teeth):
    """A comb of teeth, each 1 wide and 3 high, gaps 1 wide, on a base 1 high."""
    top = []
    for k in range(teeth):
        x = 2 * k
        top += [(x, 4), (x + 1, 4), (x + 1, 1)] if k < teeth - 1 else [(x, 4), (x + 1, 4)]
        if k < teeth - 1:
            top.append((x + 2, 1))
    return [(0, 0), (2 * teeth - 1, 0)] + list(reversed(top))


def star(points, r1, r2):
    """A star as rational points close to a regular one."""
    out = []
    for k in range(2 * points):
        r = r1 if k % 2 == 0 else r2
        a = sympy.pi * k / points
        out.append((sympy.Rational(round(float(r * sympy.cos(a)) * 1000), 1000),
                    sympy.Rational(round(float(r * sympy.sin(a)) * 1000), 1000)))
    return out


FACES = [
    ('square', [square(0, 0, 4)]),
    ('square hole', [square(0, 0, 4), list(reversed(square(1, 1, 1)))]),
    ('hole turning as the outer loop', [square(0, 0, 4), square(1, 1, 2)]),
    ('clockwise outer loop', [list(reversed(square(0, 0, 4))), square(2, 2, 1)]),
    ('L with two holes', [[(0, 0), (6, 0), (6, 2), (2, 2), (2, 6), (0, 6)],
                          square(sympy.Rational(1, 2), 3, 1), square(3, sympy.Rational(1, 2), 1)]),
    ('comb', [comb(6)]),
    ('star with a star hole', [star(7, 10, 4), list(reversed(star(7, 3, 1)))]),
    ('nine holes in a row', [[(0, 0), (30, 0), (30, 3), (0, 3)]] + [square(3 * k + 1, 1, 1) for k in range(9)]),
    ('holes side by side', [square(0, 0, 10), square(1, 1, 3), square(5, 1, 3), square(1, 5, 3), square(5, 5, 3)]),
    ('repeated vertices', [[(0, 0), (0, 0), (4, 0), (4, 0), (4, 4), (0, 4), (0, 0)]]),
    ('collinear points on the edges', [[(0, 0), (1, 0), (2, 0), (3, 0), (3, 1), (3, 2), (0, 2), (0, 1)]]),
    ('spike', [[(0, 0), (4, 0), (4, 4), (2, 4), (2, 7), (2, 4), (0, 4)]]),
    ('all on one line', [[(0, 0), (1, 1), (2, 2), (3, 3)]]),
    ('two points', [[(0, 0), (1, 0)]]),
    ('hole touching the outer loop', [square(0, 0, 4), [(0, 2), (1, 3), (1, 1)]]),
    ('zero area hole', [square(0, 0, 4), [(1, 1), (2, 2), (3, 3)]]),
]


def text(loops):
    return '|'.join(';'.join(f'{sympy.Rational(x)},{sympy.Rational(y)}' for x, y in loop) for loop in loops)


def face_area(loops):
    outer = area(loops[0]) if len(loops[0]) >= 3 else 0
    if outer == 0:
        return 0
    return outer - sum(area(h) for h in loops[1:] if len(h) >= 3)


def main():
    rows = [[name, text(loops), float(face_area(loops))] for name, loops in FACES]
    write_table('gi_face_areas.txt', 'tests/sdk/oracles/face_area_oracle.py', rows)


if __name__ == '__main__':
    main()
