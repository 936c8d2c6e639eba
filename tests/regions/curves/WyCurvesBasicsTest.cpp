/*
 * Checks the basic queries on single curves and contours: kind, box, midpoint, connection at end
 * points, length, curvature, point membership and distance. The fixture installs a region modeler
 * around each of its tests, while one separate test runs with none to reach the boxes found
 * without it. Many tests walk a table of named curves with the expected result, so a failure tells
 * which row broke. Empty, not-a-number and overflowing inputs stand beside the plain ones, and
 * output arguments are preset to odd values to show whether a failing call writes them.
 */
#include "regions/curves/WyCurvesBasics.h"

#include <gtest/gtest.h>

#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "regions/curves/CurvesFixture.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"

using namespace CurvesTest;

namespace
{
// The order of the members matters: the modeler is built before the guard that installs it and
// destroyed after the guard has cleared the pointer.
class WyCurvesBasics : public ::testing::Test
{
protected:
  CWyOstrelRegionModeler m_modeler;
  WithModeler m_installed{m_modeler};
};

// Both corners have z = 0, so a box compared with this one must be flat as well.
OdGeExtents3d box(double x0, double y0, double x1, double y1)
{
  return OdGeExtents3d(OdGePoint3d(x0, y0, 0), OdGePoint3d(x1, y1, 0));
}

void expectBox(const OdGeExtents3d& actual, const OdGeExtents3d& expected)
{
  expectNear(actual.minPoint(), expected.minPoint(), 1e-9);
  expectNear(actual.maxPoint(), expected.maxPoint(), 1e-9);
}

// A box to which nothing has been added, the state a contour without curves must return to.
const OdGeExtents3d kEmpty;

// A line whose length overflows.
CurvePtr tooLong()
{
  // Both ends are finite, but their difference of 2e308 is past the largest double, about 1.8e308.
  return line(-1e308, 0, 1e308, 0);
}

// Fills in the curves only; the contour's box stays at its default until computeBox is called. The
// pointers are copied, so the contour shares its curves with the caller.
WyContour contourOf(std::initializer_list<CurvePtr> curves)
{
  WyContour contour;
  contour.curves.assign(curves.begin(), curves.end());
  return contour;
}
} // namespace

TEST_F(WyCurvesBasics, KindOfEveryCurve)
{
  // The three polyline types and the empty pointer share kind 8, so 8 alone does not tell a caller
  // that there is a curve to use.
  const struct
  {
    const char* name;
    CurvePtr curve;
    int kind;
  } cases[] = {
    {"line", line(0, 0, 1, 0), 0},
    {"circle", circle(0, 0, 1), 1},
    {"ellipse", ellipse(0, 0, 2, 1), 2},
    {"arc", arc(0, 0, 1, 0, 1), 3},
    {"spline", CurvePtr(DbTest::unitCircleSpline()), 4},
    {"xline", xline(), 5},
    {"ray", ray(), 6},
    {"lightweight polyline", CurvePtr(DbTest::lightweight({{0, 0, 0}, {1, 0, 0}})), 8},
    {"2D polyline", CurvePtr(DbTest::polyline2d({{0, 0, 0}, {1, 0, 0}})), 8},
    {"3D polyline", CurvePtr(DbTest::polyline3d({{0, 0, 0}, {1, 0, 1}})), 8},
    {"empty", CurvePtr(), 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::getType(c.curve), c.kind) << c.name;
}

TEST_F(WyCurvesBasics, BoxesOfCurvesContoursAndRegions)
{
  OdGeExtents3d extents;
  ASSERT_TRUE(WyCurves::getBBox(circle(1, 2, 3), extents));
  // Centre (1, 2) and radius 3 give x from 1 - 3 = -2 to 4 and y from 2 - 3 = -1 to 5.
  expectBox(extents, box(-2, -1, 4, 5));
  // The caller's box is merged into, not reset.
  extents = box(-10, 0, -9, 1);
  ASSERT_TRUE(WyCurves::getBBox(line(0, 0, 2, 3), extents));
  // The old box gives the left side at -10, the line gives the right side at 2 and the top at 3.
  expectBox(extents, box(-10, 0, 2, 3));
  EXPECT_FALSE(WyCurves::getBBox(CurvePtr(), extents));

  WyContour empty;
  // A stale box is put in first: unlike getBBox, computeBox starts afresh, so a contour without
  // curves must lose it.
  empty.extents = box(0, 0, 1, 1);
  WyCurves::computeBox(empty);
  EXPECT_EQ(empty.extents.minPoint(), kEmpty.minPoint());
  EXPECT_EQ(empty.extents.maxPoint(), kEmpty.maxPoint());

  WyRegion region;
  // The half circle around (4, 2) with radius 2 bulges out to x = 6, which no end point of the
  // three curves reaches. The left side is left open, as the box does not depend on closure.
  region.outer = contourOf({line(0, 0, 4, 0), arc(4, 2, 2, -kPi / 2, kPi / 2), line(4, 4, 0, 0)});
  region.holes.push_back(contourOf({circle(10, 10, 1)}));
  WyCurves::computeBox(region);
  // One call on the region fills the boxes of its contours too, not just its own.
  expectBox(region.outer.extents, box(0, 0, 6, 4));
  expectBox(region.holes[0].extents, box(9, 9, 11, 11));
  // The hole reaching outside does not widen the region's box.
  expectBox(region.extents, box(0, 0, 6, 4));
}

// A plain TEST, because the fixture would install the modeler that has to be absent here.
TEST(WyCurvesBasicsWithoutModeler, BoxesFallBackOnTheCurvesOwn)
{
  const NoModeler none;
  OdGeExtents3d extents;
  // The box of a single curve needs the modeler, so even a plain circle fails. The contour below
  // still gets its box.
  EXPECT_FALSE(WyCurves::getBBox(circle(1, 2, 3), extents));
  WyContour contour = contourOf({circle(1, 2, 3), CurvePtr(), line(5, 5, 6, 7)});
  WyCurves::computeBox(contour);
  // The circle spans (-2, -1) to (4, 5) and the line (5, 5) to (6, 7); the empty entry between
  // them is passed over and does not spoil the union.
  expectBox(contour.extents, box(-2, -1, 6, 7));
}

TEST_F(WyCurvesBasics, MiddleOfTheParameterRange)
{
  // An odd starting value, so that a call which reports success without writing the point is
  // noticed.
  OdGePoint3d point(7, 7, 7);
  ASSERT_TRUE(WyCurves::getMidpoint(line(0, 0, 4, 2), point));
  expectNear(point, OdGePoint3d(2, 1, 0), 1e-12);
  ASSERT_TRUE(WyCurves::getMidpoint(arc(0, 0, 2, 0, kPi), point));
  expectNear(point, OdGePoint3d(0, 2, 0), 1e-12);
  // Halfway along the parameter, not the length: the ellipse's point at
  // parameter pi / 2 of the range [0, pi].
  ASSERT_TRUE(WyCurves::getMidpoint(ellipse(0, 0, 4, 1, 0, kPi), point));
  expectNear(point, OdGePoint3d(0, 1, 0), 1e-12);

  // Set again because the calls above overwrote it; both failures below must leave it alone.
  point = OdGePoint3d(7, 7, 7);
  EXPECT_FALSE(WyCurves::getMidpoint(CurvePtr(), point));
  EXPECT_FALSE(WyCurves::getMidpoint(tooLong(), point)) << "its middle lies at infinity";
  EXPECT_EQ(point, OdGePoint3d(7, 7, 7));
}

TEST_F(WyCurvesBasics, ConnectionCodesAtAPoint)
{
  const OdGeTol tol(1e-6);
  // Code 2 means the curve starts at the point, 1 that it ends there, 0 neither. A closed circle
  // does both and answers 2, so the start takes precedence. With a tolerance of 1e-6, an offset of
  // 5e-7 still counts as the end and 2e-6 does not.
  const struct
  {
    const char* name;
    CurvePtr curve;
    OdGePoint3d point;
    int code;
  } cases[] = {
    {"closed circle at its start", circle(0, 0, 2), {2, 0, 0}, 2},
    {"line at its start", line(0, 0, 3, 0), {0, 0, 0}, 2},
    {"line at its end", line(0, 0, 3, 0), {3, 0, 0}, 1},
    {"line at its end within tol", line(0, 0, 3, 0), {3, 5e-7, 0}, 1},
    {"line just off its end", line(0, 0, 3, 0), {3, 2e-6, 0}, 0},
    {"line at its middle", line(0, 0, 3, 0), {1.5, 0, 0}, 0},
    {"arc at its end", arc(0, 0, 1, 0, kPi / 2), {0, 1, 0}, 1},
    {"ray at its start", ray(), {0, 0, 0}, 2},
    {"xline has no ends", xline(), {0, 0, 0}, 0},
    {"a point not a number", line(0, 0, 3, 0), {kNaN, 0, 0}, 0},
    {"empty", CurvePtr(), {0, 0, 0}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::curveConnectsinP(c.curve, c.point, tol), c.code) << c.name;

  // The chain as a whole starts at (0, 0) and ends at (0, 2), and the codes are those of a single
  // curve.
  WyContour chain = contourOf({line(0, 0, 1, 0), line(1, 0, 1, 1), line(1, 1, 0, 2)});
  EXPECT_EQ(WyCurves::curveConnectsinP(&chain, OdGePoint3d(0, 0, 0), tol), 2);
  EXPECT_EQ(WyCurves::curveConnectsinP(&chain, OdGePoint3d(0, 2, 0), tol), 1);
  EXPECT_EQ(WyCurves::curveConnectsinP(&chain, OdGePoint3d(1, 0, 0), tol), 0) << "an inner joint is no end";
  // The cast selects the overload for contours; a null contour connects nowhere.
  EXPECT_EQ(WyCurves::curveConnectsinP(static_cast<WyContour*>(nullptr), OdGePoint3d(0, 0, 0), tol), 0);
  WyContour empty;
  EXPECT_EQ(WyCurves::curveConnectsinP(&empty, OdGePoint3d(0, 0, 0), tol), 0);
}

TEST_F(WyCurvesBasics, EndPointMasks)
{
  const OdGeTol tol(1e-6);
  // Held in variables so that the first two rows can pass the very same object on both sides.
  const CurvePtr a = line(0, 0, 1, 0);
  const CurvePtr c = circle(0, 0, 1);
  // The mask adds 1 for start on start, 2 for the first's start on the second's end, 4 for the
  // first's end on the second's start and 8 for end on end. A line with itself gives 1 + 8 = 9. A
  // line starting where the closed circle both starts and ends gives 1 + 2 = 3. The xline has no
  // ends, so its base point on the line's start counts for nothing.
  const struct
  {
    const char* name;
    CurvePtr first, second;
    int mask;
  } cases[] = {
    {"a line with itself", a, a, 9},
    {"a closed circle with itself", c, c, 15},
    {"end to start", a, line(1, 0, 2, 5), 4},
    {"end to end", a, line(2, 5, 1, 0), 8},
    {"start to start", a, line(0, 0, -1, -1), 1},
    {"start to end", a, line(-1, -1, 0, 0), 2},
    {"the same line reversed", a, line(1, 0, 0, 0), 6},
    {"a line and the circle at its start", line(1, 0, 3, 0), c, 3},
    {"apart", a, line(5, 5, 6, 6), 0},
    {"an xline at the origin", xline(), a, 0},
    {"empty first", CurvePtr(), a, 0},
    {"empty second", a, CurvePtr(), 0},
  };
  for (const auto& k : cases)
    EXPECT_EQ(WyCurves::curvesAreConnected(k.first, k.second, tol), k.mask) << k.name;
}

TEST_F(WyCurvesBasics, LengthsAndDegeneracy)
{
  // The arc's length is radius times sweep, 3 * (2.5 - 0.5) = 6. Curves without an end report the
  // largest double, which keeps them from being degenerate, while an empty pointer has length 0
  // and so is degenerate.
  const struct
  {
    const char* name;
    CurvePtr curve;
    double length;
    bool degenerate; // at 1e-6
  } cases[] = {
    {"line 3-4-5", line(1, 1, 4, 5), 5.0, false},
    {"line 5e-7 long", line(0, 0, 5e-7, 0), 5e-7, true},
    {"line of no length", line(2, 2, 2, 2), 0.0, true},
    {"circle", circle(0, 0, 2), 4 * kPi, false},
    {"arc", arc(0, 0, 3, 0.5, 2.5), 6.0, false},
    {"ray without an end", ray(), kLargest, false},
    {"xline without an end", xline(), kLargest, false},
    {"empty", CurvePtr(), 0.0, true},
  };
  for (const auto& c : cases)
  {
    EXPECT_NEAR(WyCurves::getLength(c.curve), c.length, 1e-12) << c.name;
    EXPECT_EQ(WyCurves::isDegenerate(c.curve, 1e-6), c.degenerate) << c.name;
  }
  // The number is written out to pin the value itself, apart from the constant used in the table.
  EXPECT_EQ(WyCurves::getLength(ray()), 1.7976931348623157e308);
}

TEST_F(WyCurvesBasics, LengthsPastTheLargestDouble)
{
  // Every coordinate is finite; the length is not.
  EXPECT_EQ(WyCurves::getLength(tooLong()), kLargest);
  // The overflowing length is capped rather than lost, so a huge line is not mistaken for a
  // degenerate one.
  EXPECT_FALSE(WyCurves::isDegenerate(tooLong(), 1e-6));
  // The radius fits in a double, but 2 * pi * 1e308 does not.
  EXPECT_EQ(WyCurves::getLength(circle(0, 0, 1e308)), kLargest);
}

TEST_F(WyCurvesBasics, CurvatureOfEveryKind)
{
  const OdGeVector3d up(0, 0, 1), down(0, 0, -1), side(1, 0, 0);
  // Curvature is 1 / radius, signed by the side it is seen from: radius 2 gives 0.5 from the side
  // of the curve's own normal and -0.5 from the other. Seen edge-on it has no sign, and the call
  // fails. Lines, xlines, rays, polylines and the empty pointer succeed with 0 from whatever
  // direction their row uses, while a spline fails.
  const struct
  {
    const char* name;
    CurvePtr curve;
    OdGeVector3d normal;
    bool ok;
    double curvature;
  } cases[] = {
    {"circle r 2 seen from +Z", circle(0, 0, 2), up, true, 0.5},
    {"circle r 2 seen from -Z", circle(0, 0, 2), down, true, -0.5},
    {"circle r 2 seen from +X", circle(0, 0, 2), side, false, 0.0},
    {"circle facing -Z seen from +Z", circle(0, 0, 2, down), up, true, -0.5},
    {"circle of radius within tol", circle(0, 0, 1e-7), up, false, 0.0},
    {"arc r 4", arc(1, 1, 4, 0, 1), up, true, 0.25},
    {"arc r 4 seen from -Z", arc(1, 1, 4, 0, 1), down, true, -0.25},
    {"line", line(0, 0, 1, 0), up, true, 0.0},
    {"xline", xline(), side, true, 0.0},
    {"ray", ray(), up, true, 0.0},
    {"polyline", CurvePtr(DbTest::lightweight({{0, 0, 1}, {1, 0, 0}})), up, true, 0.0},
    {"empty", CurvePtr(), up, true, 0.0},
    {"spline", CurvePtr(DbTest::unitCircleSpline()), up, false, 0.0},
    {"ellipse seen from +X", ellipse(0, 0, 4, 2), side, false, 0.0},
  };
  for (const auto& c : cases)
  {
    // Both overloads must agree. Circles and arcs curve evenly, so the parameter 0.3 and the start
    // point give the same value.
    for (const bool atPoint : {false, true})
    {
      // Failing calls must write 0 as well, which this starting value would reveal.
      double curvature = 99.0;
      OdGePoint3d point;
      // The empty row has no start point to ask for; its point stays at the default.
      if (!c.curve.isNull())
        c.curve->getStartPoint(point);
      const bool ok = atPoint ? WyCurves::getCurvature(c.curve, point, c.normal, 1e-6, curvature)
                              : WyCurves::getCurvature(c.curve, 0.3, c.normal, 1e-6, curvature);
      EXPECT_EQ(ok, c.ok) << c.name;
      EXPECT_NEAR(curvature, c.curvature, 1e-15) << c.name;
    }
  }
}

TEST_F(WyCurvesBasics, CurvatureOfEllipsesAgainstTheirClosedForm)
{
  // A row holds the two radii, the parameter and the expected curvature a * b / (a^2 sin^2 t + b^2
  // cos^2 t)^1.5. With a = 4 and b = 2 that is 8 / 8 = 1 at t = 0 and 8 / 64 = 0.125 at t = pi /
  // 2.
  struct Row
  {
    double a, b, t, curvature;
  };
  const auto rows = oracleTableOf<Row>("ellipse_curvatures.txt", &Row::a, &Row::b, &Row::t, &Row::curvature);
  for (const Row& r : rows)
  {
    // The centre lies off the origin, so a result that forgot the centre would show in the call by
    // point.
    const CurvePtr e = ellipse(1, -2, r.a, r.b);
    double byParam = 0.0, atPoint = 0.0, seenFromBelow = 0.0;
    ASSERT_TRUE(WyCurves::getCurvature(e, r.t, OdGeVector3d::kZAxis, 1e-9, byParam));
    // The tolerance is relative, since curvatures differ widely with the radii.
    EXPECT_NEAR(byParam, r.curvature, 1e-12 * r.curvature) << r.a << " " << r.b << " " << r.t;
    OdGePoint3d point;
    ASSERT_EQ(e->getPointAtParam(r.t, point), eOk);
    ASSERT_TRUE(WyCurves::getCurvature(e, point, OdGeVector3d::kZAxis, 1e-9, atPoint));
    // Looser than by parameter, because the point passed in has itself been rounded.
    EXPECT_NEAR(atPoint, r.curvature, 1e-9 * r.curvature) << r.a << " " << r.b << " " << r.t;
    ASSERT_TRUE(WyCurves::getCurvature(e, r.t, -OdGeVector3d::kZAxis, 1e-9, seenFromBelow));
    EXPECT_NEAR(seenFromBelow, -r.curvature, 1e-12 * r.curvature);
  }
  double curvature = 1.0;
  EXPECT_FALSE(WyCurves::getCurvature(ellipse(0, 0, 4, 2), OdGePoint3d(9, 9, 0), OdGeVector3d::kZAxis, 1e-9,
                                      curvature))
    << "a point off the ellipse";
  EXPECT_FALSE(WyCurves::getCurvature(ellipse(0, 0, 4, 2), kNaN, OdGeVector3d::kZAxis, 1e-9, curvature));
  // The variable started at 1, so the 0 was written by a failing call.
  EXPECT_EQ(curvature, 0.0);
}

TEST_F(WyCurvesBasics, PointsOnCurvesAndContours)
{
  OdGeTol tol(1e-6);
  EXPECT_TRUE(WyCurves::isOn(line(0, 0, 4, 0), OdGePoint3d(2, 5e-7, 0), tol));
  EXPECT_FALSE(WyCurves::isOn(line(0, 0, 4, 0), OdGePoint3d(5, 0, 0), tol)) << "past the end";
  // (3, -4) is at distance 5 from the centre and so on the full circle, but outside the
  // first-quadrant arc of the next check.
  EXPECT_TRUE(WyCurves::isOn(circle(0, 0, 5), OdGePoint3d(3, -4, 0), tol));
  EXPECT_FALSE(WyCurves::isOn(arc(0, 0, 5, 0, kPi / 2), OdGePoint3d(3, -4, 0), tol));
  EXPECT_FALSE(WyCurves::isOn(line(0, 0, 4, 0), OdGePoint3d(kNaN, 0, 0), tol));
  EXPECT_FALSE(WyCurves::isOn(CurvePtr(), OdGePoint3d(0, 0, 0), tol));

  // The empty entry is skipped in the search but keeps its place in the count, so the second line
  // has index 2.
  WyContour chain = contourOf({line(0, 0, 1, 0), CurvePtr(), line(1, 0, 1, 1), line(1, 1, 0, 0)});
  int index = 7;
  ASSERT_TRUE(WyCurves::isOn(chain, OdGePoint3d(1, 0, 0), index, tol));
  EXPECT_EQ(index, 0) << "the first of the two curves that share the point";
  ASSERT_TRUE(WyCurves::isOn(chain, OdGePoint3d(1, 0.5, 0), index, tol));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(WyCurves::isOn(chain, OdGePoint3d(3, 3, 0), index, tol));
  // A miss sets the index to -1 instead of leaving the last hit in it.
  EXPECT_EQ(index, -1);
  WyContour empty;
  index = 7;
  EXPECT_FALSE(WyCurves::isOn(empty, OdGePoint3d(0, 0, 0), index, tol));
  EXPECT_EQ(index, -1);
}

TEST_F(WyCurvesBasics, CurveArrayOfAContour)
{
  const WyContour chain = contourOf({line(0, 0, 1, 0), arc(1, 1, 1, -kPi / 2, 0), line(2, 1, 0, 0)});
  OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>> curves;
  // Something is already in the array, to show that the call replaces the content: three curves
  // come out, not four.
  curves.append(OdRxObjectPtr(circle(0, 0, 1)));
  WyCurves::makeCurveSegments(chain, curves);
  ASSERT_EQ(curves.size(), 3u);
  // The array holds the contour's own curve objects, not copies, so changing one changes the
  // contour.
  for (unsigned i = 0; i < 3; ++i)
    EXPECT_EQ(curves[i].get(), chain.curves[i].get());
  WyCurves::makeCurveSegments(WyContour(), curves);
  EXPECT_TRUE(curves.isEmpty());
}

TEST_F(WyCurvesBasics, DistancesToCurves)
{
  // From (6, 8) the centre is 10 away, which leaves 5 to the circle. The arc row uses a point on
  // the arc's full circle: ignoring the arc's limits would give 0, whereas the nearest point is
  // the start (5, 0), at sqrt(2^2 + 4^2). The last row shows that height above the plane counts.
  const struct
  {
    const char* name;
    CurvePtr curve;
    OdGePoint3d point, closest;
    double distance;
  } cases[] = {
    {"circle from outside", circle(0, 0, 5), {6, 8, 0}, {3, 4, 0}, 5.0},
    {"circle from its centre's side", circle(0, 0, 5), {0.6, 0.8, 0}, {3, 4, 0}, 4.0},
    {"line beside", line(0, 0, 10, 0), {4, 3, 0}, {4, 0, 0}, 3.0},
    {"line past its end", line(0, 0, 10, 0), {13, 4, 0}, {10, 0, 0}, 5.0},
    {"arc past its end", arc(0, 0, 5, 0, kPi / 2), {3, -4, 0}, {5, 0, 0}, std::sqrt(4.0 + 16.0)},
    {"ellipse at its vertex", ellipse(0, 0, 4, 2), {0, 5, 0}, {0, 2, 0}, 3.0},
    {"a point above the plane", line(0, 0, 10, 0), {4, 0, 2}, {4, 0, 0}, 2.0},
  };
  for (const auto& c : cases)
  {
    OdGePoint3d closest;
    EXPECT_NEAR(WyCurves::distancePointCurve(c.point, c.curve, closest), c.distance, 1e-9) << c.name;
    expectNear(closest, c.closest, 1e-9);
    // The overload without a closest point must give the same distance.
    EXPECT_NEAR(WyCurves::distancePointCurve(c.point, c.curve), c.distance, 1e-9) << c.name;
  }
}

TEST_F(WyCurvesBasics, AFailedDistanceNeverWinsANearestSearch)
{
  const OdGePoint3d untouched(7, 7, 7);
  const struct
  {
    const char* name;
    CurvePtr curve;
    OdGePoint3d point;
  } cases[] = {
    {"empty curve", CurvePtr(), {0, 0, 0}},
    {"point not a number", line(0, 0, 1, 0), {kNaN, 0, 0}},
    {"point at infinity", line(0, 0, 1, 0), {0, HUGE_VAL, 0}},
  };
  for (const auto& c : cases)
  {
    OdGePoint3d closest = untouched;
    // No real distance is greater than this value, so a caller that keeps the smallest result so
    // far never picks a failed one.
    EXPECT_EQ(WyCurves::distancePointCurve(c.point, c.curve, closest), 1.7976931348623157e308) << c.name;
    // The closest point is written only on success, so a caller's earlier best point survives a
    // failure.
    EXPECT_EQ(closest, untouched) << c.name;
    EXPECT_EQ(WyCurves::distancePointCurve(c.point, c.curve), kLargest) << c.name;
  }
}
