/*
 * Checks how curves and contours are compared, on three levels. equalGeometry asks whether two
 * curves lie on the same carrier, areEqual whether they are the same piece of it, and
 * areAlmostEqual whether one runs close beside the other. On these rest the contour operations
 * tested here: finding a side, merging neighbouring curves on one carrier, comparing whole loops
 * and dropping degenerate curves. Many rows carry a flag for whether direction must agree, and
 * pairs of rows that differ only in that flag show what it changes.
 */
#include "regions/compare/WyCurvesCompare.h"

#include <gtest/gtest.h>

#include "db/entities/DbSpline.h"
#include "regions/curves/CurvesFixture.h"
#include "regions/polyline/WyCurvesPolyline.h"
#include "support/DbCurveBuilders.h"

using namespace CurvesTest;

namespace
{
// The guard is declared after the modeler, so the pointer is cleared before the modeler goes away.
class WyCurvesCompare : public ::testing::Test
{
protected:
  CWyOstrelRegionModeler m_modeler;
  WithModeler m_installed{m_modeler};
};

// Works on a clone, so the curve passed in keeps its direction and can stand beside its reversal
// in the same row.
CurvePtr reversed(const CurvePtr& curve)
{
  const CurvePtr copy = OdDbCurve::cast(curve->clone().get());
  EXPECT_EQ(copy->reverseCurve(), eOk);
  return copy;
}

// A cubic through the points, its knots clamped on [0, 1].
CurvePtr cubic(std::vector<OdGePoint3d> points)
{
  // Eight knots fit exactly four control points at degree 3, as 4 + 3 + 1 = 8, so callers must
  // pass four.
  return CurvePtr(DbTest::splineOf({3, std::move(points), {0, 0, 0, 0, 1, 1, 1, 1}, {}}));
}

// The direction goes to the setter as it is, so callers pass vectors of length 1.
CurvePtr xlineAt(double x, double y, double dx, double dy)
{
  const OdDbXlinePtr p = OdDbXline::createObject();
  p->setBasePoint(OdGePoint3d(x, y, 0));
  p->setUnitDir(OdGeVector3d(dx, dy, 0));
  return CurvePtr(p);
}

CurvePtr rayAt(double x, double y, double dx, double dy)
{
  const OdDbRayPtr p = OdDbRay::createObject();
  p->setBasePoint(OdGePoint3d(x, y, 0));
  p->setUnitDir(OdGeVector3d(dx, dy, 0));
  return CurvePtr(p);
}

// The list is taken by value and moved in, but the pointers in it still refer to the caller's
// curves.
WyContour contourOf(std::vector<CurvePtr> curves)
{
  WyContour contour;
  contour.curves = std::move(curves);
  return contour;
}

// The closed rectangle (0,0)-(4,0)-(4,2)-(0,2) from the given corner on,
// counter-clockwise or clockwise.
WyContour rectangle(int firstCorner, bool clockwise)
{
  // Listed counter-clockwise, so stepping up the index walks that way and stepping down walks
  // clockwise.
  const double corners[4][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
  std::vector<CurvePtr> sides;
  for (int i = 0; i < 4; ++i)
  {
    const int step = clockwise ? -i : i;
    // The remainder of a negative number is negative in C++, hence the added 4. Clockwise from
    // corner 0, the second side has step -1, which becomes corner 3, and its end at -2 becomes
    // corner 2: the side runs from (0, 2) to (4, 2).
    const auto& a = corners[((firstCorner + step) % 4 + 4) % 4];
    const auto& b = corners[((firstCorner + step + (clockwise ? -1 : 1)) % 4 + 4) % 4];
    sides.push_back(line(a[0], a[1], b[0], b[1]));
  }
  return contourOf(sides);
}

// Gives two points per curve, so curve i has its start at 2i and its end at 2i + 1, and a joint
// between neighbours appears twice. No entry of the contour may be empty.
std::vector<OdGePoint3d> endsOf(const WyContour& contour)
{
  std::vector<OdGePoint3d> points;
  for (const CurvePtr& c : contour.curves)
  {
    OdGePoint3d s, e;
    c->getStartPoint(s);
    c->getEndPoint(e);
    points.push_back(s);
    points.push_back(e);
  }
  return points;
}

const OdGePoint3d kFar(1e6, 1e6, 0);
} // namespace

TEST_F(WyCurvesCompare, SameGeometryByKind)
{
  const CurvePtr quarter = arc(0, 0, 1, 0, kPi / 2);
  const CurvePtr s = cubic({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
  // Extent plays no part: separate segments of one line are equal, as are separate arcs of one
  // circle. A reversed line matches unless direction is required, a reversed spline matches even
  // then, and an opposite xline does not match even when direction is free. The orientation result
  // is false only for an arc against its reversal and an ellipse of opposite normal, both with
  // direction free; unequal pairs give true. In the ellipse rows the squares differ by 0.004001,
  // which passes at 0.005 and fails at 0.001.
  const struct
  {
    const char* name;
    CurvePtr a, b;
    bool required;
    double tol;
    bool equal, sameOrientation;
  } cases[] = {
    {"disjoint segments of one line", line(0, 0, 1, 0), line(5, 0, 7, 0), true, 1e-6, true, true},
    {"reversed line, free", line(0, 0, 1, 0), line(1, 0, 0, 0), false, 1e-6, true, true},
    {"reversed line, required", line(0, 0, 1, 0), line(1, 0, 0, 0), true, 1e-6, false, true},
    {"parallel lines apart", line(0, 0, 1, 0), line(0, 1, 1, 1), false, 1e-6, false, true},
    {"lines crossing", line(0, 0, 1, 0), line(0, 0, 0, 1), false, 1e-6, false, true},
    {"arcs of one circle", quarter, arc(0, 0, 1, 2, 3), true, 1e-6, true, true},
    {"arc and its reversal, free", quarter, reversed(quarter), false, 1e-6, true, false},
    {"arc and its reversal, required", quarter, reversed(quarter), true, 1e-6, false, true},
    {"circle and arc are other kinds", circle(0, 0, 1), quarter, false, 1e-6, false, true},
    {"radii within tol", circle(0, 0, 1), circle(0, 0, 1.0005), true, 1e-3, true, true},
    {"radii beyond tol", circle(0, 0, 1), circle(0, 0, 1.002), true, 1e-3, false, true},
    {"centres apart", circle(0, 0, 1), circle(0.01, 0, 1), true, 1e-3, false, true},
    {"tilted normal", circle(0, 0, 1), circle(0, 0, 1, OdGeVector3d(0, 1, 1).normal()), false, 1e-6, false, true},
    // Minor radii 2 and 2.001: squared lengths 4 and 4.004001.
    {"ellipse minor 2.001 at 0.005", ellipse(0, 0, 3, 2), ellipse(0, 0, 3, 2.001), true, 0.005, true, true},
    {"ellipse minor 2.001 at 0.001", ellipse(0, 0, 3, 2), ellipse(0, 0, 3, 2.001), true, 0.001, false, true},
    {"ellipse arcs of one carrier", ellipse(0, 0, 3, 2, 0, 1), ellipse(0, 0, 3, 2, 2, 3), true, 1e-6, true, true},
    {"ellipse opposite normal, free", ellipse(0, 0, 3, 2), ellipse(0, 0, 3, 2, 0, 2 * kPi, -OdGeVector3d::kZAxis),
     false, 1e-6, true, false},
    {"ellipse major axis longer", ellipse(0, 0, 3, 2), ellipse(0, 0, 3.1, 2), false, 1e-6, false, true},
    {"spline and itself", s, cubic({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}), true, 1e-6, true, true},
    {"spline and its reversal, required", s, cubic({{4, 0, 0}, {3, 2, 0}, {1, 2, 0}, {0, 0, 0}}), true, 1e-6,
     true, true},
    {"spline inner point moved", s, cubic({{0, 0, 0}, {1, 2.5, 0}, {3, 2, 0}, {4, 0, 0}}), true, 1e-6, false,
     true},
    {"spline degree differs", s, CurvePtr(DbTest::splineOf({2, {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}}, {0, 0, 0, 1, 1, 1}, {}})),
     true, 1e-6, false, true},
    {"xline shifted along itself", xlineAt(0, 0, 1, 0), xlineAt(7, 0, 1, 0), true, 1e-6, true, true},
    {"xline shifted off itself", xlineAt(0, 0, 1, 0), xlineAt(7, 1, 1, 0), true, 1e-6, false, true},
    {"xline opposite, free", xlineAt(0, 0, 1, 0), xlineAt(7, 0, -1, 0), false, 1e-6, false, true},
    {"same ray", rayAt(1, 1, 0, 1), rayAt(1, 1, 0, 1), true, 1e-6, true, true},
    {"ray from another base", rayAt(1, 1, 0, 1), rayAt(1, 2, 0, 1), true, 1e-6, false, true},
    {"polylines are other kinds", CurvePtr(DbTest::lightweight({{0, 0, 0}, {1, 0, 0}})),
     CurvePtr(DbTest::lightweight({{0, 0, 0}, {1, 0, 0}})), false, 1e-6, false, true},
    {"empty first", CurvePtr(), line(0, 0, 1, 0), false, 1e-6, false, true},
    {"zero-length line", line(1, 1, 1, 1), line(0, 0, 1, 0), false, 1e-6, false, true},
  };
  for (const auto& c : cases)
  {
    // Starts as false, so the rows that expect true also prove that the call writes the flag when
    // the curves differ.
    bool sameOrientation = false;
    EXPECT_EQ(WyCurves::equalGeometry(c.a, c.b, sameOrientation, c.required, c.tol), c.equal) << c.name;
    EXPECT_EQ(sameOrientation, c.sameOrientation) << c.name;
  }
}

TEST_F(WyCurvesCompare, SamePieceByKind)
{
  const CurvePtr quarter = arc(0, 0, 1, 0, kPi / 2);
  const CurvePtr s = cubic({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
  // The same control points in reverse order: the same shape run through backwards.
  const CurvePtr sBack = cubic({{4, 0, 0}, {3, 2, 0}, {1, 2, 0}, {0, 0, 0}});
  const CurvePtr halfEllipse = ellipse(0, 0, 3, 2, 0, kPi);
  // Being on one carrier is no longer enough, so the segments 0 to 1 and 5 to 7 of one line now
  // differ. The halves of the ellipse share both end points and the carrier, so ends alone cannot
  // tell them apart. The line from (1, 0) to (0, 1) shares its ends with the quarter arc but is of
  // another kind. A reversed spline is refused here when direction is required, unlike in
  // equalGeometry, and an xline does not even equal its own copy.
  const struct
  {
    const char* name;
    CurvePtr a, b;
    bool required;
    bool equal;
  } cases[] = {
    {"same line", line(0, 0, 1, 0), line(0, 0, 1, 0), true, true},
    {"disjoint segments of one line", line(0, 0, 1, 0), line(5, 0, 7, 0), false, false},
    {"overlapping segments", line(0, 0, 2, 0), line(1, 0, 2, 0), false, false},
    {"reversed line, free", line(0, 0, 1, 0), line(1, 0, 0, 0), false, true},
    {"reversed line, required", line(0, 0, 1, 0), line(1, 0, 0, 0), true, false},
    {"same arc", quarter, arc(0, 0, 1, 0, kPi / 2), true, true},
    {"arcs of one circle", quarter, arc(0, 0, 1, kPi, 3 * kPi / 2), false, false},
    {"arc and its reversal, free", quarter, reversed(quarter), false, true},
    {"arc and its reversal, required", quarter, reversed(quarter), true, false},
    {"copy of a circle", circle(2, 3, 5), circle(2, 3, 5), true, true},
    {"circles of other radii", circle(0, 0, 5), circle(0, 0, 5.1), false, false},
    {"same ellipse arc", halfEllipse, ellipse(0, 0, 3, 2, 0, kPi), true, true},
    {"ellipse arc reversed, free", halfEllipse, reversed(halfEllipse), false, true},
    {"other half of the ellipse", halfEllipse, ellipse(0, 0, 3, 2, kPi, 2 * kPi), false, false},
    {"closed ellipses", ellipse(0, 0, 3, 2), ellipse(0, 0, 3, 2), true, true},
    {"spline and itself", s, cubic({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}), true, true},
    {"spline reversed, free", s, sBack, false, true},
    {"spline reversed, required", s, sBack, true, false},
    {"same xline", xlineAt(0, 0, 1, 0), xlineAt(0, 0, 1, 0), true, false},
    {"line and arc", line(1, 0, 0, 1), quarter, false, false},
    {"empty second", line(0, 0, 1, 0), CurvePtr(), false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::areEqual(c.a, c.b, c.required, 1e-6), c.equal) << c.name;
}

// Without the modeler's boxes a circle is told from another only by its
// carrier.
TEST(WyCurvesCompareNoModeler, BoxesPassWhenNoneCanBeHad)
{
  // Stands before the comparisons so that they all run without a modeler. This is a plain TEST, as
  // the fixture would install one.
  NoModeler none;
  EXPECT_TRUE(WyCurves::areEqual(circle(0, 0, 1), circle(0, 0, 1), true, 1e-6));
  EXPECT_FALSE(WyCurves::areEqual(circle(0, 0, 1), circle(0, 0, 2), true, 1e-6));
  // Open curves pass without boxes too, not just closed ones.
  EXPECT_TRUE(WyCurves::areEqual(arc(0, 0, 1, 0, 1), arc(0, 0, 1, 0, 1), true, 1e-6));
}

TEST_F(WyCurvesCompare, TwinInContour)
{
  // The sides run (0, 0) to (4, 0), up to (4, 2), back to (0, 2) and down to the start, with
  // indices 0 to 3 in that order.
  WyContour square = rectangle(0, false);
  const struct
  {
    const char* name;
    CurvePtr curve;
    bool required;
    int index;
  } cases[] = {
    {"first side", line(0, 0, 4, 0), true, 0},
    {"third side", line(4, 2, 0, 2), true, 2},
    {"third side reversed, free", line(0, 2, 4, 2), false, 2},
    {"third side reversed, required", line(0, 2, 4, 2), true, -1},
    {"a diagonal", line(0, 0, 4, 2), false, -1},
    {"empty", CurvePtr(), false, -1},
  };
  for (const auto& c : cases)
  {
    // Preset to a value no row expects, so both a hit and the -1 of a miss must be written by the
    // call.
    int index = 7;
    EXPECT_EQ(WyCurves::findEqualSegment(c.curve, square, index, c.required, 1e-6), c.index >= 0) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
  }
}

TEST_F(WyCurvesCompare, MergesRunsOnOneGeometry)
{
  // The last column lists start and end of each curve left after merging. In the square started
  // mid-side, the last piece (0, 0) to (2, 0) joins the first, (2, 0) to (4, 0), and the joined
  // side stands last, so the list begins at (4, 0). Two quarter arcs become a half circle, but two
  // half circles stay apart, since together they would close on themselves. A piece that doubles
  // back on its neighbour is not merged either, as the direction differs.
  const struct
  {
    const char* name;
    std::vector<CurvePtr> curves;
    double tol;
    std::vector<OdGePoint3d> ends;
  } cases[] = {
    {"open run of two", {line(0, 0, 1, 0), line(1, 0, 2, 0)}, 1e-6, {{0, 0, 0}, {2, 0, 0}}},
    {"open run of three and a turn",
     {line(0, 0, 1, 0), line(1, 0, 2, 0), line(2, 0, 3, 0), line(3, 0, 3, 1)},
     1e-6,
     {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 1, 0}}},
    {"zero-length piece dropped first",
     {line(0, 0, 1, 0), line(1, 0, 1, 0), line(1, 0, 2, 0)},
     1e-6,
     {{0, 0, 0}, {2, 0, 0}}},
    {"closed square unchanged",
     {line(0, 0, 1, 0), line(1, 0, 1, 1), line(1, 1, 0, 1), line(0, 1, 0, 0)},
     1e-6,
     {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
    // The last side runs on into the first across the closing joint.
    {"closed square started mid-side",
     {line(2, 0, 4, 0), line(4, 0, 4, 4), line(4, 4, 0, 4), line(0, 4, 0, 0), line(0, 0, 2, 0)},
     1e-6,
     {{4, 0, 0}, {4, 4, 0}, {4, 4, 0}, {0, 4, 0}, {0, 4, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}}},
    {"circle of two half arcs kept", {arc(0, 0, 1, 0, kPi), arc(0, 0, 1, kPi, 2 * kPi)}, 1e-6,
     {{1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}}},
    {"two quarter arcs merge", {arc(0, 0, 1, 0, kPi / 2), arc(0, 0, 1, kPi / 2, kPi)}, 1e-6,
     {{1, 0, 0}, {-1, 0, 0}}},
    {"reversed collinear piece kept", {line(0, 0, 2, 0), line(2, 0, 1, 0)}, 1e-6,
     {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {1, 0, 0}}},
    {"single curve", {line(0, 0, 1, 0)}, 1e-6, {{0, 0, 0}, {1, 0, 0}}},
  };
  for (const auto& c : cases)
  {
    // Merging changes the contour in place, so each row works on one of its own.
    WyContour contour = contourOf(c.curves);
    WyCurves::combineCoEqualCurves(contour, c.tol);
    const std::vector<OdGePoint3d> ends = endsOf(contour);
    // Fatal, because the loop below indexes both lists by the same count; a mismatch ends the test
    // and later rows are not run.
    ASSERT_EQ(ends.size(), c.ends.size()) << c.name;
    for (std::size_t i = 0; i < ends.size(); ++i)
      expectNear(ends[i], c.ends[i], 1e-9);
  }
}

// Other contours that hold the merged curves keep them as they were.
TEST_F(WyCurvesCompare, MergingLeavesSharedCurvesAlone)
{
  const CurvePtr first = line(0, 0, 1, 0), second = line(1, 0, 2, 0);
  WyContour contour = contourOf({first, second});
  // Copying a contour copies its pointers, so both contours now hold the same two line objects.
  const WyContour other = contour;
  WyCurves::combineCoEqualCurves(contour, 1e-6);
  ASSERT_EQ(contour.curves.size(), 1u);
  // The merged side has to be a new object; stretching the first line in place would change it for
  // every contour that holds it.
  EXPECT_NE(contour.curves[0].get(), first.get());
  const std::vector<OdGePoint3d> before = endsOf(other);
  expectNear(before[0], OdGePoint3d(0, 0, 0), 0);
  // This is the end of the first line, which would lie at (2, 0) had the merge extended the
  // original. The tolerance of 0 asks for untouched coordinates.
  expectNear(before[1], OdGePoint3d(1, 0, 0), 0);
  expectNear(before[3], OdGePoint3d(2, 0, 0), 0);
}

TEST_F(WyCurvesCompare, EqualContours)
{
  // A loop may start at another corner and still be equal; running the other way is accepted only
  // when direction is free. Counts are compared after merging, so five curves can equal four when
  // two of them make up one side, while a triangle never equals the rectangle. Two empty contours
  // are not equal.
  const struct
  {
    const char* name;
    WyContour a, b;
    bool required;
    bool equal;
  } cases[] = {
    {"same start", rectangle(0, false), rectangle(0, false), true, true},
    {"other start, same way", rectangle(0, false), rectangle(2, false), true, true},
    {"other start, same way, free", rectangle(1, false), rectangle(3, false), false, true},
    {"opposite way, required", rectangle(0, false), rectangle(1, true), true, false},
    {"opposite way, free", rectangle(0, false), rectangle(1, true), false, true},
    {"opposite way from another corner, free", rectangle(2, false), rectangle(0, true), false, true},
    // After merging, the split side is one line again.
    {"one side split in two", rectangle(0, false),
     contourOf({line(0, 0, 2, 0), line(2, 0, 4, 0), line(4, 0, 4, 2), line(4, 2, 0, 2), line(0, 2, 0, 0)}), true,
     true},
    {"different counts", rectangle(0, false),
     contourOf({line(0, 0, 4, 0), line(4, 0, 4, 2), line(4, 2, 0, 0)}), false, false},
    {"one side moved", rectangle(0, false),
     contourOf({line(0, 0, 4, 0), line(4, 0, 4, 3), line(4, 3, 0, 2), line(0, 2, 0, 0)}), false, false},
    {"one circle each", contourOf({circle(0, 0, 1)}), contourOf({circle(0, 0, 1)}), true, true},
    {"one circle, other radius", contourOf({circle(0, 0, 1)}), contourOf({circle(0, 0, 2)}), true, false},
    {"first empty", contourOf({}), contourOf({}), false, false},
  };
  // The row is copied so that the call receives contours it can change, which the rows of the
  // const table are not.
  for (auto c : cases)
    EXPECT_EQ(WyCurves::areEqual(c.a, c.b, c.required, 1e-6), c.equal) << c.name;
}

// tol 0.01: the second curve must run within 1 of the first, and inside the
// band between the offsets at 1 to either side (open curves have none).
TEST_F(WyCurvesCompare, CurvesAlmostEqualWithinTheBand)
{
  // A radius 0.5 larger would fit the band of 1, but the boxes are then 0.5 apart on each side and
  // the pair is refused. At 0.005 the boxes agree within 0.01 and the pair passes, whether larger
  // or smaller. An open line fails even against an identical one.
  const struct
  {
    const char* name;
    CurvePtr a, b;
    bool almost;
  } cases[] = {
    {"same circle", circle(0, 0, 5), circle(0, 0, 5), true},
    {"circle 0.5 larger: boxes differ", circle(0, 0, 5), circle(0, 0, 5.5), false},
    {"circle 0.005 larger", circle(0, 0, 5), circle(0, 0, 5.005), true},
    {"circle 0.005 smaller", circle(0, 0, 5), circle(0, 0, 4.995), true},
    {"line", line(0, 0, 10, 0), line(0, 0, 10, 0), false},
    {"empty", circle(0, 0, 5), CurvePtr(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::areAlmostEqual(c.a, c.b, 0.01), c.almost) << c.name;
}

TEST_F(WyCurvesCompare, ContoursAreNeverAlmostEqual)
{
  WyContour a = rectangle(0, false);
  // The same contour stands on both sides, the closest match there can be, and the answer is still
  // false; callers cannot use this overload to detect near-equal loops.
  EXPECT_FALSE(WyCurves::areAlmostEqual(a, a, 1e-3));
}

TEST_F(WyCurvesCompare, DegenerateCurvesLeaveTheContour)
{
  const CurvePtr kept = line(0, 0, 1, 0), tiny = line(1, 0, 1 + 1e-7, 0);
  // A curve goes when its length is not above the tolerance. The tiny line is 1e-7 long: it goes
  // at 1e-6 and stays at 0. The empty entry counts as length 0, so it goes at 0 too and stays only
  // at -1.
  const struct
  {
    const char* name;
    double tol;
    std::size_t left;
  } cases[] = {
    {"tiny piece and empty entry go", 1e-6, 2},
    {"tolerance 0 keeps the tiny piece", 0.0, 3},
    {"negative tolerance keeps everything", -1.0, 4},
  };
  for (const auto& c : cases)
  {
    // Built anew for each row, since the call removes entries from it. The last line's length
    // overflows and must count as very long, not as degenerate, so it is among those left in each
    // row.
    WyContour contour = contourOf({kept, tiny, CurvePtr(), line(-1e308, 0, 1e308, 0)});
    WyCurves::removeDegenerateCurves(contour, c.tol);
    EXPECT_EQ(contour.curves.size(), c.left) << c.name;
    // The survivors keep their order and identity: the first line is still the same object at the
    // front.
    EXPECT_EQ(contour.curves[0].get(), kept.get()) << c.name;
  }
}
