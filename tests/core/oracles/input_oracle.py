#!/usr/bin/python3
"""Expected values of typed angles and points, from their definitions.

Angles: degrees, minutes and seconds summed as exact fractions, grads as
9/10 degree, bearings measured from north or south towards east or west,
whole turns dropped (a full turn kept), a leading minus giving the explement.
Points: polar, cylindrical and spherical-elevation forms by trigonometry of
the typed degrees, then placed in a user coordinate system given by an
origin and two orthonormal axes (z = x cross y). Writes
data/text/input_angles.txt and data/text/input_points.txt.

    /usr/bin/python3 tests/core/oracles/input_oracle.py
"""
import math
import os
import random
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402
random.seed(20261227)


def radians_of(degrees, negative=False):
    """Radians of exact degrees, whole turns dropped, a full turn kept."""
    turns = Fraction(degrees) / 360
    if turns != 1:
        turns -= math.trunc(turns)
    value = float(turns) * 2 * math.pi
    return 2 * math.pi - value if negative else value


def decimal_text(value, digits):
    return f'{value:.{digits}f}'.rstrip('0').rstrip('.') if digits else str(value)


# ---- angles

def dms_case():
    d = random.randint(0, 400)
    m = random.randint(0, 59)
    s = Fraction(random.randint(0, 5999), 100)
    form = random.choice(['d', 'dm', 'dms', 'ds'])
    if form == 'd':
        return f'{d}d', Fraction(d)
    if form == 'dm':
        return f"{d}d{m}'", d + Fraction(m, 60)
    if form == 'ds':
        return f'{d}d{decimal_text(float(s), 2)}"', d + s / 3600
    return f"{d}d{m}'{decimal_text(float(s), 2)}\"", d + Fraction(m, 60) + s / 3600


def bearing_case():
    d = random.randint(0, 89)
    m = random.randint(0, 59)
    ns = random.choice('NS')
    ew = random.choice('EW')
    offset = d + Fraction(m, 60)
    base = 90 if ns == 'N' else 270
    toward_east = (ew == 'E') == (ns == 'N')
    degrees = base - offset if toward_east else base + offset
    blank = random.choice(['', ' '])
    return f"{ns}{blank}{d}d{m}'{blank}{ew}", degrees


def unit_case():
    if random.random() < 0.5:
        g = Fraction(random.randint(0, 80000), 100)
        return f'{decimal_text(float(g), 2)}g', g * Fraction(9, 10)
    r = Fraction(random.randint(0, 7000), 1000)
    # Radians are given as degrees through the exact literal, converted in
    # floating point once at the end like every other case.
    return f'{decimal_text(float(r), 3)}r', None, float(r)


def angle_cases():
    cases = []
    for _ in range(60):
        for make in (dms_case, bearing_case):
            text, degrees = make()
            negative = random.random() < 0.25
            cases.append(('-' + text if negative else text, radians_of(degrees, negative)))
    for _ in range(40):
        case = unit_case()
        if case[1] is None:
            radians = case[2]
            if abs(radians - 2 * math.pi) > 1e-10:
                radians = math.fmod(radians, 2 * math.pi)
            cases.append((case[0], radians))
        else:
            cases.append((case[0], radians_of(case[1])))
    return cases


# ---- points

def random_frame():
    """An origin and two orthonormal axes."""
    while True:
        x = [random.uniform(-1, 1) for _ in range(3)]
        n = math.sqrt(sum(c * c for c in x))
        if n > 0.1:
            break
    x = [c / n for c in x]
    while True:
        t = [random.uniform(-1, 1) for _ in range(3)]
        dot = sum(a * b for a, b in zip(t, x))
        y = [a - dot * b for a, b in zip(t, x)]
        n = math.sqrt(sum(c * c for c in y))
        if n > 0.1:
            break
    y = [c / n for c in y]
    origin = [random.randint(-50, 50) for _ in range(3)]
    return origin, x, y


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def to_world(frame, p):
    origin, x, y = frame
    z = cross(x, y)
    return [origin[i] + p[0] * x[i] + p[1] * y[i] + p[2] * z[i] for i in range(3)]


def to_ucs(frame, w):
    origin, x, y = frame
    z = cross(x, y)
    d = [w[i] - origin[i] for i in range(3)]
    return [sum(d[i] * axis[i] for i in range(3)) for axis in (x, y, z)]


def polar_case():
    d = random.randint(1, 200) / 4
    a = random.randint(0, 359)
    form = random.choice(['da', 'daz', 'dae'])
    xy = [d * math.cos(math.radians(a)), d * math.sin(math.radians(a))]
    if form == 'da':
        return f'{d}<{a}', xy + [0.0]
    if form == 'daz':
        z = random.randint(-40, 40) / 2
        return f'{d}<{a},{z}', xy + [z]
    e = random.randint(-60, 60)
    return f'{d}<{a}<{e}', xy + [d * math.tan(math.radians(e))]


def point_cases():
    cases = []
    for _ in range(30):
        frame = random_frame()
        last = [random.randint(-20, 20) for _ in range(3)]
        text, ucs = polar_case()
        relative = random.random() < 0.5
        if relative:
            base = to_ucs(frame, last)
            ucs = [ucs[i] + base[i] for i in range(3)]
            text = '@' + text
        cases.append((text, frame, last, to_world(frame, ucs)))
    return cases


def write_tables():
    source = 'tests/core/oracles/input_oracle.py from the definitions'
    write_table('input_angles.txt', source, [(text, float(radians)) for text, radians in angle_cases()])
    write_table('input_points.txt', source,
                [(text,) + tuple(float(c) for v in (origin, x, y, last, world) for c in v)
                 for text, (origin, x, y), last, world in point_cases()])


if __name__ == '__main__':
    write_tables()
