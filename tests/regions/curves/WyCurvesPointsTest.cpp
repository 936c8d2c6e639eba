/*
 * Checks the WyCurves functions that find parameters, points and tangents on curves: the middle
 * parameters of polyline pieces, the middle of a geometry curve, a point at a fraction of the
 * range, and the first derivative at a point. The fraction is tried on database curves, geometry
 * curves and Brep edges alike. Output points and vectors are preset to markers such as (9, 9, 9),
 * which a refused call has to leave in place, whereas the parameter array is emptied on failure.
 */
#include "regions/curves/WyCurvesPoints.h"

#include <gtest/gtest.h>

#include <memory>

#include "db/entities/DbPolyline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "regions/curves/CurvesFixture.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

using namespace CurvesTest;

namespace
{
typedef OdArray<double, OdMemoryAllocator<double>> Params;
} // namespace

TEST(WyCurvesPoints, MiddleParametersOfPieces)
{
  const struct
  {
    const char* name;
    CurvePtr curve;
    // Piece i covers the parameters i to i + 1, so its middle is i + 0.5 whether it is straight or
    // an arc. The closed polyline has a fourth piece back to vertex 0, hence 3.5.
    std::vector<double> params;
  } cases[] = {
    {"closed polyline of four vertices",
     CurvePtr(DbTest::lightweight({{0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, 0}}, true)), {0.5, 1.5, 2.5, 3.5}},
    {"open polyline of three vertices", CurvePtr(DbTest::lightweight({{0, 0, 0}, {2, 0, 0.5}, {2, 2, 0}})),
     {0.5, 1.5}},
    {"2D polyline", CurvePtr(DbTest::polyline2d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})), {0.5, 1.5, 2.5}},
  };
  for (const auto& c : cases)
  {
    Params params;
    // This value has to be gone afterwards: the result replaces what the array held, on success
    // and on failure.
    params.append(99.0);
    ASSERT_TRUE(WyCurves::getMidpointparameters(c.curve, params)) << c.name;
    EXPECT_EQ(std::vector<double>(params.begin(), params.end()), c.params) << c.name;
  }

  std::vector<DbTest::LwVertex> vertices;
  // 100001 vertices make 100000 pieces, so the last middle is 99999 + 0.5. Halves of this size are
  // exact in a double, which is why plain equality works below.
  for (int i = 0; i <= 100000; ++i)
    vertices.push_back({double(i), double(i % 3), 0.0});
  Params params;
  ASSERT_TRUE(WyCurves::getMidpointparameters(CurvePtr(DbTest::lightweight(vertices)), params));
  ASSERT_EQ(params.size(), 100000u);
  EXPECT_EQ(params[0], 0.5);
  EXPECT_EQ(params[99999], 99999.5);
}

TEST(WyCurvesPoints, NoMiddleParametersWithoutPieces)
{
  for (const CurvePtr& c : {CurvePtr(), line(0, 0, 1, 0), circle(0, 0, 1)})
  {
    Params params;
    params.append(99.0);
    OdRxObjectPtrArray pieces;
    // Whether a line or a circle can be exploded depends on the drawing library, so the refusal is
    // required just where explode yields nothing. The null test comes first because the list
    // starts with an empty pointer.
    if (!c.isNull() && c->explode(pieces) == eOk)
      continue; // a kind this drawing library explodes
    EXPECT_FALSE(WyCurves::getMidpointparameters(c, params));
    EXPECT_TRUE(params.isEmpty());
  }
}

TEST(WyCurvesPoints, MiddleOfGeometryCurves)
{
  OdGePoint3d point(9, 9, 9);
  ASSERT_TRUE(WyCurves::getMidpoint(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0)), point));
  expectNear(point, OdGePoint3d(2, 0, 0), 1e-12);
  // Centre (1, 1), radius 2, from 0 to 90 degrees: the middle lies at 45 degrees, at 1 + 2 *
  // cos(pi / 4) = 1 + sqrt(2) in both x and y.
  const OdGeCircArc3d quarter(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  ASSERT_TRUE(WyCurves::getMidpoint(quarter, point));
  expectNear(point, OdGePoint3d(1 + std::sqrt(2.0), 1 + std::sqrt(2.0), 0), 1e-12);
  point = OdGePoint3d(9, 9, 9);
  // An unbounded line has no range to halve, so the call is refused and the point stays as it was.
  EXPECT_FALSE(WyCurves::getMidpoint(OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0)), point));
  EXPECT_EQ(point, OdGePoint3d(9, 9, 9));
}

TEST(WyCurvesPoints, PointsAtAFractionOfTheRange)
{
  const CurvePtr l = line(0, 0, 10, 0);
  const OdGeLineSeg3d segment(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  const struct
  {
    double fraction;
    bool accepted;
  } cases[] = {
    {0.5, true}, {1e-5, true}, {0.99999, true}, {1.0, false}, {0.0, false},
    {9.99e-6, false}, {-0.5, false}, {1.5, false}, {kNaN, false}, {HUGE_VAL, false},
  };
  // The ends of the curve are out of reach: 1e-5 is accepted but 9.99e-6 is not, and 0.99999 is
  // accepted but 1.0 is not. NaN is refused as well, which a test written as "refuse if below or
  // above" would let through.
  for (const auto& c : cases)
  {
    OdGePoint3d db(9, 9, 9), ge(9, 9, 9);
    EXPECT_EQ(WyCurves::getIntermediatePoint(l, db, c.fraction), c.accepted) << c.fraction;
    EXPECT_EQ(WyCurves::getIntermediatePoint(segment, ge, c.fraction), c.accepted) << c.fraction;
    const OdGePoint3d expected = c.accepted ? OdGePoint3d(10 * c.fraction, 0, 0) : OdGePoint3d(9, 9, 9);
    expectNear(db, expected, 1e-12);
    expectNear(ge, expected, 1e-12);
  }

  OdGePoint3d point(9, 9, 9);
  // The fraction applies to the parameter range: from 1 to 3 radians, a quarter of the way is 1 +
  // 0.25 * 2 = 1.5.
  ASSERT_TRUE(WyCurves::getIntermediatePoint(arc(0, 0, 2, 1, 3), point, 0.25));
  expectNear(point, OdGePoint3d(2 * std::cos(1.5), 2 * std::sin(1.5), 0), 1e-12);
  point = OdGePoint3d(9, 9, 9);
  EXPECT_FALSE(WyCurves::getIntermediatePoint(CurvePtr(), point, 0.5));
  EXPECT_FALSE(WyCurves::getIntermediatePoint(ray(), point, 0.5)) << "no end parameter";
  // The length would be 2e308, beyond the largest double of about 1.8e308, so it overflows to
  // infinity.
  EXPECT_FALSE(WyCurves::getIntermediatePoint(line(-1e308, 0, 1e308, 0), point, 0.5)) << "a length past the largest";
  EXPECT_FALSE(WyCurves::getIntermediatePoint(OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0)), point, 0.5));
  // The point is not reset between the four refusals above, so this one check covers them all.
  EXPECT_EQ(point, OdGePoint3d(9, 9, 9));
}

TEST(WyCurvesPoints, PointsAlongBrepEdges)
{
  const OdDbRegionPtr square = regionOf({line(0, 0, 4, 0), line(4, 0, 4, 4), line(4, 4, 0, 4), line(0, 4, 0, 0)});
  ASSERT_FALSE(square.isNull());
  OdBrBrep brep;
  ASSERT_EQ(square->brep(brep), eOk);
  const std::vector<OdBrEdge> edges = edgesOf(brep);
  ASSERT_EQ(edges.size(), 4u);
  for (const OdBrEdge& edge : edges)
  {
    // getCurve hands over a new curve, which the unique_ptr frees.
    const std::unique_ptr<OdGeCurve3d> pCurve(edge.getCurve());
    OdGePoint3d point, start, end;
    ASSERT_TRUE(pCurve->hasStartPoint(start) && pCurve->hasEndPoint(end));
    ASSERT_TRUE(WyCurves::getIntermediatePoint(edge, point, 0.25));
    // The expected point is built from the ends of the edge's own curve, so the test does not
    // depend on the order or direction in which the Brep lists its edges.
    expectNear(point, start + (end - start) * 0.25, 1e-9);
    EXPECT_FALSE(WyCurves::getIntermediatePoint(edge, point, 1.0));
  }
  OdGePoint3d point(9, 9, 9);
  EXPECT_FALSE(WyCurves::getIntermediatePoint(OdBrEdge(), point, 0.5));
  EXPECT_EQ(point, OdGePoint3d(9, 9, 9));
}

TEST(WyCurvesPoints, FirstDerivativesAtPoints)
{
  const struct
  {
    const char* name;
    CurvePtr curve;
    OdGePoint3d point;
    bool found;
    // Derivative by the curve's parameter, not a unit tangent: a line's parameter is its length,
    // giving length 1, while the arc of radius 2 at 90 degrees gives 2 * (-sin, cos) = (-2, 0). A
    // circle facing -Z runs clockwise seen from +Z, so at (0, 1) it heads towards +X.
    OdGeVector3d deriv;
  } cases[] = {
    {"line", line(0, 0, 10, 0), {4, 0, 0}, true, {1, 0, 0}},
    {"line at its end", line(0, 0, 0, 10), {0, 10, 0}, true, {0, 1, 0}},
    {"arc at 90 degrees", arc(0, 0, 2, 0, kPi), {0, 2, 0}, true, {-2, 0, 0}},
    {"circle facing -Z", circle(0, 0, 1, -OdGeVector3d::kZAxis), {0, 1, 0}, true, {1, 0, 0}},
    {"off the line", line(0, 0, 10, 0), {4, 1, 0}, false, {7, 7, 7}},
    {"past the line's end", line(0, 0, 10, 0), {11, 0, 0}, false, {7, 7, 7}},
    {"a point not a number", line(0, 0, 10, 0), {kNaN, 0, 0}, false, {7, 7, 7}},
    {"empty", CurvePtr(), {0, 0, 0}, false, {7, 7, 7}},
  };
  for (const auto& c : cases)
  {
    OdGeVector3d deriv(7, 7, 7);
    EXPECT_EQ(WyCurves::getFirstDeriv(c.curve, c.point, deriv, 1e-6), c.found) << c.name;
    expectNear(deriv, c.deriv, 1e-12);
  }
}
