#!/usr/bin/python3
"""data/dxf/hatches_r2010.dxf: HATCH entities written by ezdxf, and
data/text/hatches.txt, what ezdxf reads back from the saved file and the
hatch lines its render.hatching makes of them (read in DbHatchTest).

- a solid fill of a polyline loop with bulges, at elevation 2;
- ANSI31 at scale 0.5 and angle 15 of a square with a square island, two
  seed points and a pixel size (47, which no member holds);
- a user pattern of dashes and dots, doubled, of a triangle;
- ANSI31 of an edge loop of a line, an arc, an elliptic arc and a spline;
- three nested squares (external, outermost, default loops) with a user
  pattern, once in the normal style and once in the outer style;
- a clockwise edge loop of lines, an elliptic arc and an arc with a user
  pattern;
- ANSI31 of a polyline loop with bulges, associative with the LWPOLYLINE
  of the same outline (its boundary object);
- a linear gradient of a square.

Rows by their first field:
  H handle name solid patterntype angle scale double style loops lines seeds elevation nx ny nz
    gradient gradientname associative
  B handle loop boundaryobjecthandle ...
  S handle index x y                              (seed points)
  P handle index angle basex basey offsetx offsety dashes...
  L handle index type closed x y bulge ...       (polyline loops)
  E handle loop index type start.x start.y mid.x mid.y end.x end.y   (edges; the
    middle at the middle parameter of ezdxf's arc, ellipse or spline)
  X handle sx sy ex ey                            (hatch lines, in ezdxf's order)
Angles in degrees, as the file has them.

With the argument "audit" the script has ezdxf read and audit
data/dxf/ours_hatches_r2010.dxf, which DbHatchTest writes, and checks
the hatch the test made there.
Run: /usr/bin/python3 tests/sdk/oracles/hatch_oracle.py [audit]
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import BSpline, Vec2
from ezdxf.render import hatching

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "hatches_r2010.dxf")
OURS = os.path.join(DATA, "ours_hatches_r2010.dxf")

USER_DASHES = [[0.0, (0.0, 0.0), (0.35, 0.7), [1.0, -0.25, 0.0, -0.25]],
               [90.0, (0.0, 0.0), (-0.7, 0.35), [1.0, -0.25, 0.0, -0.25]]]
USER_LINES = [[30.0, (0.1, 0.2), (-0.45, 0.77942286), []]]


def square(x, y, size):
    return [(x, y), (x + size, y), (x + size, y + size), (x, y + size)]


def build(msp):
    solid = msp.add_hatch(color=2, dxfattribs={"elevation": (0, 0, 2)})
    solid.paths.add_polyline_path([(0, 0, 0.5), (10, 0, 0), (10, 10, -0.3), (0, 10, 0)], is_closed=True)

    island = msp.add_hatch()
    island.set_pattern_fill("ANSI31", scale=0.5, angle=15)
    island.paths.add_polyline_path(square(20, 0, 10), flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    island.paths.add_polyline_path(square(23.3, 3.1, 3.7), flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)
    island.set_seed_points([(21.0, 1.0), (29.5, 9.25)])
    island.dxf.pixel_size = 0.05

    user = msp.add_hatch()
    user.set_pattern_fill("_USER", pattern_type=0, scale=0.7, double=1, definition=USER_DASHES)
    user.paths.add_polyline_path([(40.1, 0.2), (49.3, 1.1), (44.2, 8.9)])

    edges = msp.add_hatch()
    edges.set_pattern_fill("ANSI31", scale=1.0)
    path = edges.paths.add_edge_path()
    path.add_line((60, 0), (70, 0))
    path.add_arc((70, 5), 5, -90, 90)
    path.add_ellipse((65, 10), (5, 0), 0.5, 0, 180)
    path.add_spline(control_points=[(60, 10), (58, 7), (58, 3), (60, 0)],
                    knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3)

    for style, x in ((0, 80), (1, 100)):
        nested = msp.add_hatch()
        nested.set_pattern_fill("_USER", pattern_type=0, style=style, definition=USER_LINES)
        nested.paths.add_polyline_path(square(x, 0, 12), flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
        nested.paths.add_polyline_path(square(x + 2, 2, 8), flags=ezdxf.const.BOUNDARY_PATH_OUTERMOST)
        nested.paths.add_polyline_path(square(x + 4.1, 4.3, 3.3), flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)

    clockwise = msp.add_hatch()
    clockwise.set_pattern_fill("_USER", pattern_type=0, definition=USER_LINES)
    path = clockwise.paths.add_edge_path()
    path.add_line((120, 0), (120, 10))
    path.add_ellipse((125, 10), (5, 0), 0.5, 0, 180, ccw=False)
    path.add_arc((130, 5), 5, -90, 90, ccw=False)
    path.add_line((130, 0), (120, 0))

    outline = [(140, 0, 0.4), (150, 0, 0), (150, 10, -0.25), (140, 10, 0)]
    source = msp.add_lwpolyline(outline, format="xyb", close=True)
    bulged = msp.add_hatch()
    bulged.set_pattern_fill("ANSI31", scale=0.8, angle=10)
    bulged.paths.add_polyline_path(outline, is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    bulged.paths[0].source_boundary_objects = [source.dxf.handle]
    bulged.dxf.associative = 1

    gradient = msp.add_hatch()
    gradient.set_gradient((255, 0, 0), (0, 0, 255), rotation=30, name="LINEAR")
    gradient.paths.add_polyline_path(square(160, 0, 10), flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)


def edge_points(edge):
    if edge.type == ezdxf.entities.boundary_paths.EdgeType.LINE:
        a, b = Vec2(edge.start), Vec2(edge.end)
        return a, a.lerp(b, 0.5), b
    if edge.type == ezdxf.entities.boundary_paths.EdgeType.ARC:
        middle = math.radians((edge.start_angle + edge.end_angle) / 2)
        m = Vec2(edge.center) + Vec2.from_angle(middle, edge.radius)
        points = [edge.start_point, m, edge.end_point]
    elif edge.type == ezdxf.entities.boundary_paths.EdgeType.ELLIPSE:
        tool = edge.construction_tool()
        middle = (tool.start_param + tool.end_param) / 2
        m = Vec2(tool.vertices([middle]).__next__())
        points = [edge.start_point, m, edge.end_point]
    else:
        spline = BSpline(edge.control_points, order=edge.degree + 1, knots=edge.knot_values)
        t0, t1 = edge.knot_values[0], edge.knot_values[-1]
        points = [Vec2(spline.point(t)) for t in (t0, (t0 + t1) / 2, t1)]
    # ezdxf keeps clockwise arcs turned counter-clockwise: in the file's sense
    # they run from its end to its start.
    if getattr(edge, "ccw", True) is False:
        points.reverse()
    return points


def rows_of(doc):
    rows = []
    for hatch in doc.modelspace().query("HATCH"):
        h = hatch.dxf.handle
        pattern = hatch.pattern.lines if hatch.pattern else []
        extrusion = hatch.dxf.extrusion
        rows.append(["H", h, hatch.dxf.pattern_name, bool(hatch.dxf.solid_fill), hatch.dxf.pattern_type,
                     float(hatch.dxf.pattern_angle), float(hatch.dxf.pattern_scale),
                     bool(hatch.dxf.pattern_double), hatch.dxf.hatch_style, len(hatch.paths), len(pattern),
                     len(hatch.seeds), float(hatch.dxf.elevation.z)] + [float(c) for c in extrusion] +
                    [hatch.has_gradient_data, hatch.gradient.name if hatch.gradient else "",
                     bool(hatch.dxf.associative)])
        for i, seed in enumerate(hatch.seeds):
            rows.append(["S", h, i, float(seed[0]), float(seed[1])])
        for i, line in enumerate(pattern):
            rows.append(["P", h, i, float(line.angle), float(line.base_point.x), float(line.base_point.y),
                         float(line.offset.x), float(line.offset.y)] + [float(d) for d in line.dash_length_items])
        for i, path in enumerate(hatch.paths):
            if path.source_boundary_objects:
                rows.append(["B", h, i] + list(path.source_boundary_objects))
            if path.type == ezdxf.entities.boundary_paths.BoundaryPathType.POLYLINE:
                row = ["L", h, i, path.path_type_flags, bool(path.is_closed)]
                for x, y, bulge in path.vertices:
                    row += [float(x), float(y), float(bulge)]
                rows.append(row)
                continue
            for j, edge in enumerate(path.edges):
                row = ["E", h, i, j, int(edge.type)]
                for p in edge_points(edge):
                    row += [float(p.x), float(p.y)]
                rows.append(row)
        for s, e in hatching.hatch_entity(hatch):
            rows.append(["X", h, float(s.x), float(s.y), float(e.x), float(e.y)])
    return rows


def main():
    doc = ezdxf.new("R2010")
    build(doc.modelspace())
    doc.saveas(TARGET)
    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    write_table("hatches.txt", "tests/sdk/oracles/hatch_oracle.py", rows_of(read))


def audit():
    doc = ezdxf.readfile(OURS)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    (hatch,) = doc.modelspace().query("HATCH")
    assert hatch.dxf.pattern_name == "DASHED45" and hatch.dxf.elevation.z == 1.5
    assert [p.path_type_flags for p in hatch.paths] == [3, 0]
    assert [b for _, _, b in hatch.paths[0].vertices] == [0.0, 0.3, 0.0, 0.0]
    edges = hatch.paths[1].edges
    assert [int(e.type) for e in edges] == [1, 2, 3, 4]
    assert not edges[1].ccw and edges[2].ccw and edges[3].degree == 3
    ends = [edge_points(e) for e in edges]
    for k in range(4):
        assert ends[k][2].isclose(ends[(k + 1) % 4][0]), ends
    lines = list(hatching.hatch_entity(hatch))
    assert lines, "ezdxf makes no hatch lines"
    print("%s: read and audited by ezdxf, %d hatch lines" % (os.path.basename(OURS), len(lines)))


if __name__ == "__main__":
    audit() if sys.argv[1:] == ["audit"] else main()
