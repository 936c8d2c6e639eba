#!/usr/bin/python3
"""data/text/gi_simplifier_chords.txt: how many equal chords a tessellation
within a deviation needs, and how far they then stray from the curve, in
closed form at 50 digits (checked in GiGeometrySimplifierTest).

A circular arc of radius r over a sweep needs n = ceil(sweep / step) chords,
step = 2 acos(1 - eps / r), the largest angle whose sagitta r (1 - cos(step / 2))
is eps; its chords then stray r (1 - cos(sweep / 2n)). An elliptical arc with
the major radius a takes the same n in equal parameter steps; each chord's
farthest point is the one at the middle parameter, where the tangent is
parallel to the chord (an affine image of the circle's), so its deviation is
that point's distance from the chord. A pline segment of chord length L and
bulge b is the arc of radius L (1 + b^2) / 4|b| over the sweep 4 atan|b|.

Each record: name, kind (arc, ellipse or bulge), then for arcs r, start,
sweep; for ellipses a, b, start, sweep; for bulges L, b; then eps, n and the
largest deviation.
"""
import os
import sys

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

mpmath.mp.dps = 50
PI = mpmath.pi


def chords(radius, sweep, eps):
    step = 2 * mpmath.acos(1 - mpmath.mpf(eps) / radius) if eps < 2 * radius else 2 * PI
    ratio = abs(sweep) / step
    # A count at a whole number would depend on the last bit of the step.
    if abs(ratio - mpmath.nint(ratio)) < mpmath.mpf('1e-6'):
        sys.exit(f'the case of radius {radius}, sweep {sweep}, eps {eps} sits on a whole count')
    return int(mpmath.ceil(ratio))


def arc_row(name, r, start, sweep, eps):
    n = chords(mpmath.mpf(r), mpmath.mpf(sweep), eps)
    deviation = r * (1 - mpmath.cos(mpmath.mpf(sweep) / (2 * n)))
    return (name, 'arc', r, start, sweep, eps, n, float(abs(deviation)))


def ellipse_row(name, a, b, start, sweep, eps):
    n = chords(mpmath.mpf(a), mpmath.mpf(sweep), eps)
    point = lambda t: (a * mpmath.cos(t), b * mpmath.sin(t))  # noqa: E731
    worst = mpmath.mpf(0)
    for i in range(n):
        t0 = mpmath.mpf(start) + mpmath.mpf(sweep) * i / n
        t1 = mpmath.mpf(start) + mpmath.mpf(sweep) * (i + 1) / n
        (x0, y0), (x1, y1), (xm, ym) = point(t0), point(t1), point((t0 + t1) / 2)
        cross = (x1 - x0) * (ym - y0) - (y1 - y0) * (xm - x0)
        worst = max(worst, abs(cross) / mpmath.hypot(x1 - x0, y1 - y0))
    return (name, 'ellipse', a, b, start, sweep, eps, n, float(worst))


def bulge_row(name, length, bulge, eps):
    r = mpmath.mpf(length) * (1 + mpmath.mpf(bulge) ** 2) / (4 * abs(mpmath.mpf(bulge)))
    sweep = 4 * mpmath.atan(abs(mpmath.mpf(bulge)))
    n = chords(r, sweep, eps)
    return (name, 'bulge', length, bulge, eps, n, float(r * (1 - mpmath.cos(sweep / (2 * n)))))


def main():
    rows = [
        arc_row('unit circle at 0.01', 1.0, 0.0, float(2 * PI), 0.01),
        arc_row('large circle at 1e-3', 250.0, 0.0, float(2 * PI), 1e-3),
        arc_row('small circle, deviation near the radius', 0.05, 0.0, float(2 * PI), 0.04),
        arc_row('quarter arc', 3.0, 0.25, float(PI / 2), 1e-4),
        arc_row('clockwise arc', 2.0, 1.0, -2.5, 5e-3),
        arc_row('sliver arc', 10.0, 0.0, 0.003, 5e-9),
        ellipse_row('ellipse 2:1 at 1e-3', 2.0, 1.0, 0.0, float(2 * PI), 1e-3),
        ellipse_row('flat ellipse 10:1 at 0.01', 10.0, 1.0, 0.0, float(2 * PI), 0.01),
        ellipse_row('elliptical arc', 5.0, 3.0, 0.4, 2.2, 2e-3),
        bulge_row('half circle bulge', 2.0, 1.0, 1e-3),
        bulge_row('shallow bulge', 10.0, 0.05, 1e-4),
        bulge_row('clockwise bulge', 3.0, -0.6, 2e-3),
    ]
    write_table('gi_simplifier_chords.txt', 'tests/sdk/oracles/simplifier_oracle.py', rows)


if __name__ == '__main__':
    main()
