#!/usr/bin/python3
"""Writes data/images/image_boundary_ezdxf.txt: the clip boundaries in world
coordinates that ezdxf 0.18.1's IMAGE entity gives (boundary_path_wcs) for a
few images, with the insertion point, pixel vectors, size and the boundary
vertices in pixel coordinates as the DXF stores them.

One case per line, numbers separated by spaces:
  insert(3) u(3) v(3) width height count vertices(2*count) n points(3*n)
"""
import os
import sys

import ezdxf

CASES = [
    # insert, u, v, size, vertices (None: ezdxf's default boundary)
    ((0, 0, 0), (1, 0, 0), (0, 1, 0), (10, 5), None),
    ((10, 20, 0), (0.5, 0, 0), (0, 0.25, 0), (64, 32), [(2, 3), (30, 17)]),
    ((-4, 7, 2), (0.6, 0.8, 0), (-1.6, 1.2, 0), (40, 30), [(0, 0), (39, 0), (20, 29)]),
    ((1, 1, 0), (2, 0, 0), (0, 3, 0), (8, 8), [(1, 1), (6, 1), (6, 6), (1, 6), (1, 1)]),
]


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "../../../data/images/image_boundary_ezdxf.txt")
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    lines = []
    for insert, u, v, size, vertices in CASES:
        image_def = doc.add_image_def(filename="a.png", size_in_pixel=size)
        image = msp.add_image(image_def, insert=insert, size_in_units=(1, 1))
        image.dxf.u_pixel = u
        image.dxf.v_pixel = v
        if vertices is not None:
            image.set_boundary_path(vertices)
        stored = [(p.x, p.y) for p in image.boundary_path]
        points = image.boundary_path_wcs()
        numbers = list(insert) + list(u) + list(v) + list(size) + [len(stored)]
        numbers += [c for p in stored for c in p] + [len(points)]
        numbers += [c for p in points for c in (p.x, p.y, p.z)]
        lines.append(" ".join(repr(float(n)) for n in numbers))
    with open(target, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
