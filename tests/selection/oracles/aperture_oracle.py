#!/usr/bin/env python3
"""Which segments of lightweight polylines touch a pick square, as shapely
1.8's intersects() says, with the segments and bulge arcs that ezdxf 0.18.1's
virtual_entities() makes of each polyline.

Writes data/text/selection_aperture_shapely.txt, one record a polyline:
name, closed flag, the vertices as "x,y,bulge" parted by blanks, and the
indices of the segments that touch the square, parted by blanks ("-" for
none). The square is the pick square of a 5 pixel aperture around the world
origin in a top view of one world unit a pixel: the aperture and half a pixel
on each side, cut to whole pixels, lies between +-4.5 and +-6.5 whichever way
the cut goes, so only polylines whose every segment touches both or neither
of those squares are written.

Run: /usr/bin/python3 tests/selection/oracles/aperture_oracle.py
"""
import os
import random
import sys

import ezdxf
from shapely.geometry import LineString, box

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

INNER = box(-4.5, -4.5, 4.5, 4.5)
OUTER = box(-6.5, -6.5, 6.5, 6.5)


def shapes(vertices, closed):
    """The pieces of the polyline as ezdxf decomposes them, as shapely lines."""
    doc = ezdxf.new('R2000')
    pline = doc.modelspace().add_lwpolyline([(x, y, 0, 0, b) for x, y, b in vertices], format='xyseb')
    pline.closed = closed
    out = []
    for piece in pline.virtual_entities():
        if piece.dxftype() == 'LINE':
            out.append(LineString([(piece.dxf.start.x, piece.dxf.start.y), (piece.dxf.end.x, piece.dxf.end.y)]))
        else:
            points = [(p.x, p.y) for p in piece.construction_tool().flattening(sagitta=1e-5)]
            out.append(LineString(points))
    return out


def touching(vertices, closed):
    """The indices of the touching pieces, or None when one is ambiguous."""
    kept = []
    for i, shape in enumerate(shapes(vertices, closed)):
        inner, outer = shape.intersects(INNER), shape.intersects(OUTER)
        if inner != outer:
            return None
        if inner:
            kept.append(i)
    return kept


def cases():
    yield 'square around the pick', [(-3, -3, 0), (3, -3, 0), (3, 3, 0), (-3, 3, 0)], True
    yield 'square around the square', [(-10, -10, 0), (10, -10, 0), (10, 10, 0), (-10, 10, 0)], True
    yield 'one leg crossing', [(-20, 0, 0), (20, 0, 0), (20, 20, 0), (-20, 20, 0)], False
    yield 'bulge reaching in', [(-20, 6, 0), (-8, 6, 1.0), (8, 6, 0), (20, 6, 0)], False
    yield 'bulge passing by', [(-20, 6, 0), (-8, 6, -1.0), (8, 6, 0), (20, 6, 0)], False
    rng = random.Random(72)
    made = 0
    while made < 24:
        n = rng.randint(3, 9)
        vertices = [(rng.uniform(-25, 25), rng.uniform(-20, 20), rng.choice([0, 0, 0, rng.uniform(-1.5, 1.5)]))
                    for _ in range(n)]
        closed = rng.random() < 0.4
        if touching(vertices, closed) is None:
            continue
        made += 1
        yield f'random {made}', vertices, closed


def main():
    rows = []
    for name, vertices, closed in cases():
        kept = touching(vertices, closed)
        assert kept is not None, name
        text = ' '.join(f'{x!r},{y!r},{b!r}' for x, y, b in vertices)
        rows.append((name, closed, text, ' '.join(str(i) for i in kept) or '-'))
    write_table('selection_aperture_shapely.txt', 'tests/selection/oracles/aperture_oracle.py', rows)


if __name__ == '__main__':
    main()
