#!/usr/bin/python3
"""data/text/region_lens.txt: two discs of radius r whose centres lie d apart
on the x axis, (0, 0) and (d, 0). sympy's exact lens area
2 r^2 acos(d / 2r) - (d / 2) sqrt(4 r^2 - d^2), the first disc less the
second (pi r^2 - lens) and the union (2 pi r^2 - lens). One record a pair:

    name, r, d, lens, first less second, union

    /usr/bin/python3 tests/regions/oracles/region_lens_oracle.py
"""
import os
import sys

import sympy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

PAIRS = [('unit discs 1 apart', 1, 1), ('radius 2, 3/2 apart', 2, sympy.Rational(3, 2)),
         ('unit discs 3/10 apart', 1, sympy.Rational(3, 10)), ('radius 5, 9 apart', 5, 9)]


def rows():
    out = []
    for name, r, d in PAIRS:
        r, d = sympy.sympify(r), sympy.sympify(d)
        lens = 2 * r**2 * sympy.acos(d / (2 * r)) - d / 2 * sympy.sqrt(4 * r**2 - d**2)
        disc = sympy.pi * r**2
        out.append((name, float(r), float(d), float(sympy.N(lens, 30)), float(sympy.N(disc - lens, 30)),
                    float(sympy.N(2 * disc - lens, 30))))
    return out


if __name__ == '__main__':
    write_table('region_lens.txt', 'tests/regions/oracles/region_lens_oracle.py', rows())
