// The region Booleans against CGAL's exact Booleans of circle and segment
// polygons on the same squares and discs: the area (integrated exactly
// along CGAL's segments and arcs) and the number of faces and loops.
#include "regions/booleans/WyRegionsBoolean.h"

#include <gtest/gtest.h>

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/General_polygon_set_2.h>
#include <CGAL/Gps_circle_segment_traits_2.h>

#include <cmath>
#include <iterator>
#include <list>
#include <vector>

#include "CgalAreas.h"
#include "RegionShapes.h"
#include "RegionsGeos.h"

using namespace RegionShapes;

namespace
{
typedef CGAL::Exact_predicates_exact_constructions_kernel Kernel;
typedef CGAL::Gps_circle_segment_traits_2<Kernel> Traits;
typedef CGAL::General_polygon_set_2<Traits> PolygonSet;
typedef Traits::Polygon_2 Polygon;
typedef Traits::Polygon_with_holes_2 PolygonWithHoles;
typedef Traits::Curve_2 Curve;
typedef Traits::X_monotone_curve_2 XCurve;


// A box runs counterclockwise from (a, b) to the opposite corner (c, d); a disc has its centre at
// (a, b) and radius c. Outer boundaries must be counterclockwise for CGAL's polygon sets.
Polygon polygonOf(const Shape& s)
{
  Polygon polygon;
  if (!s.disc)
  {
    const Kernel::Point_2 p[4] = {{s.a, s.b}, {s.c, s.b}, {s.c, s.d}, {s.a, s.d}};
    for (int i = 0; i < 4; ++i)
      polygon.push_back(XCurve(p[i], p[(i + 1) % 4]));
    return polygon;
  }
  // Circle_2 takes the squared radius, so a disc of radius 2 passes 4.
  const Curve circle(Kernel::Circle_2(Kernel::Point_2(s.a, s.b), s.c * s.c));
  std::vector<CGAL::Object> parts;
  // Polygon edges must be x-monotone, which a full circle is not, so it is split into arcs. The
  // results are generic objects that may also hold points, and the cast keeps just the curves.
  Traits().make_x_monotone_2_object()(circle, std::back_inserter(parts));
  for (const CGAL::Object& part : parts)
    if (const XCurve* pCurve = CGAL::object_cast<XCurve>(&part))
      polygon.push_back(*pCurve);
  return polygon;
}

// The edges add up to a signed area. CGAL runs holes clockwise and outer boundaries
// counterclockwise, so the sign is dropped and the caller decides whether to add or subtract.
double loopArea(const Polygon& polygon)
{
  double area = 0.0;
  for (auto it = polygon.curves_begin(); it != polygon.curves_end(); ++it)
    area += CgalAreas::swept(*it);
  return std::fabs(area);
}

// A hole counts as a loop but not as a face: a square less a disc inside it has one face and two
// loops.
struct Exact
{
  double area = 0.0;
  Loops loops;
};

// The set starts as the first shape and is changed in place, so the order of the shapes matters
// for the difference. An operation other than unite or intersect is taken as a subtraction, as in
// booleanOf.
Exact exactOf(const Shape& a, const Shape& b, OdDb::BoolOperType operation)
{
  PolygonSet set(polygonOf(a));
  const Polygon other = polygonOf(b);
  if (operation == OdDb::kBoolUnite)
    set.join(other);
  else if (operation == OdDb::kBoolIntersect)
    set.intersection(other);
  else
    set.difference(other);
  std::list<PolygonWithHoles> pieces;
  set.polygons_with_holes(std::back_inserter(pieces));
  Exact exact;
  for (const PolygonWithHoles& piece : pieces)
  {
    ++exact.loops.faces;
    ++exact.loops.loops;
    exact.area += loopArea(piece.outer_boundary());
    for (auto hole = piece.holes_begin(); hole != piece.holes_end(); ++hole)
    {
      ++exact.loops.loops;
      exact.area -= loopArea(*hole);
    }
  }
  return exact;
}

OdDbRegionPtr booleanOf(const OdDbRegionPtr& a, const OdDbRegionPtr& b, OdDb::BoolOperType operation,
                        OdResult& code)
{
  if (operation == OdDb::kBoolUnite)
    return WyRegions::uniteRegions(a, b, code);
  if (operation == OdDb::kBoolIntersect)
    return WyRegions::intersectRegions(a, b, code);
  return WyRegions::subtractRegions(a, b, code);
}

class RegionsBooleanCgal : public RegionsWithAcis
{
};
} // namespace

TEST_F(RegionsBooleanCgal, AreasAndLoopsAsCgalFindsThem)
{
  // The disc of radius 2 about the square's corner covers a quarter of itself, pi, so the first
  // case leaves 16 - pi, about 12.858. The band cuts the disc into two faces. Squares apart in
  // common and a square less itself leave nothing: CGAL gives no pieces, so area, faces and loops
  // are all zero.
  const struct
  {
    const char* name;
    Shape a, b;
    OdDb::BoolOperType operation;
  } cases[] = {
    {"square less a corner disc", box(0, 0, 4, 4), disc(4, 4, 2), OdDb::kBoolSubtract},
    {"square and a corner disc in common", box(0, 0, 4, 4), disc(4, 4, 2), OdDb::kBoolIntersect},
    {"square and a corner disc united", box(0, 0, 4, 4), disc(4, 4, 2), OdDb::kBoolUnite},
    {"ring: square less a disc inside", box(0, 0, 4, 4), disc(2, 2, 1), OdDb::kBoolSubtract},
    {"disc less a disc inside", disc(0, 0, 3), disc(0.5, 0, 1), OdDb::kBoolSubtract},
    {"unit discs 1 apart united", disc(0, 0, 1), disc(1, 0, 1), OdDb::kBoolUnite},
    {"unit discs 1 apart in common", disc(0, 0, 1), disc(1, 0, 1), OdDb::kBoolIntersect},
    {"disc cut in two by a band", disc(0, 0, 2), box(-0.5, -3, 0.5, 3), OdDb::kBoolSubtract},
    {"band less a disc across it", box(-3, -0.5, 3, 0.5), disc(0, 0, 1), OdDb::kBoolSubtract},
    {"squares apart united", box(0, 0, 1, 1), box(3, 0, 4, 1), OdDb::kBoolUnite},
    {"squares sharing an edge united", box(0, 0, 1, 1), box(1, 0, 2, 1), OdDb::kBoolUnite},
    {"squares apart in common", box(0, 0, 1, 1), box(3, 0, 4, 1), OdDb::kBoolIntersect},
    {"square less itself", box(0, 0, 1, 1), box(0, 0, 1, 1), OdDb::kBoolSubtract},
  };
  for (const auto& c : cases)
  {
    const Exact exact = exactOf(c.a, c.b, c.operation);
    const OdDbRegionPtr a = regionOf(c.a), b = regionOf(c.b);
    // Starts as a failure, so eOk must have been written by the call.
    OdResult code = eNotApplicable;
    const OdDbRegionPtr result = booleanOf(a, b, c.operation, code);
    // Holds for the empty results too: they come back as a region without faces, not as a null
    // pointer.
    ASSERT_TRUE(result.get()) << c.name;
    EXPECT_EQ(code, eOk) << c.name;
    // The bound is relative for areas above 1 and an absolute 1e-9 below that, since a purely
    // relative one would be zero for the empty results.
    EXPECT_NEAR(areaOf(result), exact.area, 1e-9 * std::max(1.0, exact.area)) << c.name;
    const Loops loops = loopsOf(result);
    EXPECT_EQ(loops.faces, exact.loops.faces) << c.name;
    EXPECT_EQ(loops.loops, exact.loops.loops) << c.name;
  }
}
