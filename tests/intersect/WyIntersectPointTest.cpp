// Point-on-curve tests: the tested curve by mask, the point reported and the
// parameter of the given point, the outputs' rules, the type dispatch, and
// the spline form through the spline library. Expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "ge/GeKnotVector.h"
#include "ge/GeNurbCurve3d.h"
#include "intersect/WyIntersectPoint.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
// The cast lets the tables pass raw numbers, including values such as 4 and 7 that are no
// combination of the start bit 1 and the end bit 2.
ExtendPoint mask(int value)
{
  return static_cast<ExtendPoint>(value);
}

// Collects what one call writes, for the plane or for space. A new object has count 0, empty
// arrays and extents that are not yet valid, so a test can tell a written output from an untouched
// one.
template <class Point, class Points, class Extents>
struct Out
{
  int count = 0;
  Points points;
  OdGeDoubleArray params;
  Extents extents;
};
typedef Out<OdGePoint2d, OdGePoint2dArray, OdGeWcsExtents2d> Out2d;
typedef Out<OdGePoint3d, OdGePoint3dArray, OdGeWcsExtents3d> Out3d;

// Passes all four outputs, so a test can check that count, points, params and extents agree. With
// append left false the callee starts the outputs afresh; with true it must add to what the caller
// put there.
template <class Point, class Curve, class O>
bool onLine(const Point& point, const Curve& curve, int e, O& out, bool append = false)
{
  return intersectPointLine(point, curve, mask(e), &out.count, &out.points, &out.params, &out.extents, kTol, false,
                            append);
}

// The arc counterpart of onLine. The arc functions take one more flag at the end, which is held at
// true throughout.
template <class Point, class Curve, class O>
bool onArc(const Point& point, const Curve& curve, int e, O& out, bool append = false)
{
  return intersectPointArc(point, curve, mask(e), &out.count, &out.points, &out.params, &out.extents, kTol, false,
                           append, true);
}

// An order-2 spline through the points, parameters 0, 1, 2, ...
SISLCurve* polyline(const std::vector<OdGePoint3d>& points, int dimension)
{
  // The first knot is entered here and again by the loop's i = 0, and the last one is repeated
  // after the loop. Five points give 0, 0, 1, 2, 3, 4, 4: seven knots, the point count plus the
  // order 2, so the curve starts and ends on its outer points.
  std::vector<double> knots{0.0}, coefs;
  for (size_t i = 0; i < points.size(); ++i)
    knots.push_back(double(i));
  knots.push_back(double(points.size() - 1));
  for (const OdGePoint3d& p : points)
  {
    // The coefficients are packed without gaps, so z may be added only when the dimension is 3;
    // otherwise every later point would be read shifted.
    coefs.insert(coefs.end(), {p.x, p.y});
    if (dimension == 3)
      coefs.push_back(p.z);
  }
  // The last argument 1 makes the library copy both arrays, which die with this function. The
  // caller owns the returned curve and has to free it, here by putting it in a
  // CWySislCurveAutoPtr.
  return newCurve(int(points.size()), 2, knots.data(), coefs.data(), 1, dimension, 1);
}
} // namespace

TEST(WyIntersectPoint, SegmentMasksChooseTheTestedCurve)
{
  // Length 1 from the origin along x, so an unreversed parameter equals the x of the point.
  const OdGeLineSeg2d segment(OdGePoint2d(0, 0), OdGePoint2d(1, 0));
  struct Row
  {
    const char* what;
    OdGePoint2d point;
    int e;
    bool on;
    // Measured along the curve the mask selects. For the point (-1, 0), mask 1 counts from the end
    // at x = 1 back through the start, giving 2.0, while mask 3 counts from the start along the
    // whole line, giving -1.0.
    double param;
    OdGePoint2d reported;
  } rows[] = {
    {"just beyond the end, within tol", {1 + 5e-11, 0}, 0, true, 1.0, {1, 0}},
    {"beyond the end, farther than tol", {1 + 5e-10, 0}, 0, false, 0, {}},
    {"behind the start, end extended", {-1, 0}, 2, false, 0, {}},
    // The ray from the end through the start: parameters run from the end.
    {"behind the start, start extended", {-1, 0}, 1, true, 2.0, {-1, 0}},
    {"behind the start, both extended", {-1, 0}, 3, true, -1.0, {-1, 0}},
    {"beyond the end, end extended", {3, 0}, 2, true, 3.0, {3, 0}},
    {"beyond the end, start extended", {3, 0}, 1, false, 0, {}},
    {"off the line", {0.5, 0.1}, 3, false, 0, {}},
    {"mask out of range", {0.5, 0}, 4, false, 0, {}},
  };
  for (const Row& row : rows)
  {
    Out2d out;
    // A stale value on purpose: without append a miss has to write 0 and a hit 1, not 10.
    out.count = 9;
    EXPECT_EQ(row.on, onLine(row.point, segment, row.e, out)) << row.what;
    // Fatal on a mismatch, like the two size checks after it, because index 0 is read below.
    ASSERT_EQ(row.on ? 1 : 0, out.count) << row.what;
    ASSERT_EQ(out.points.size(), out.params.size()) << row.what;
    ASSERT_EQ(unsigned(out.count), out.points.size()) << row.what;
    if (!row.on)
    {
      // A miss against a segment leaves the extents empty: not even the box of the segment is
      // added.
      EXPECT_FALSE(out.extents.isValidExtents()) << row.what;
      continue;
    }
    EXPECT_TRUE(out.points[0].isEqualTo(row.reported, kTol)) << row.what;
    EXPECT_NEAR(row.param, out.params[0], 1e-9) << row.what;
    EXPECT_TRUE(out.extents.isValidExtents()) << row.what;
  }
  // A zero-length segment cannot be extended; unextended, its point is on it.
  const OdGeLineSeg2d dot(OdGePoint2d(2, 2), OdGePoint2d(2, 2));
  Out2d out;
  EXPECT_FALSE(onLine(OdGePoint2d(2, 2), dot, 2, out));
  EXPECT_TRUE(onLine(OdGePoint2d(2, 2), dot, 0, out));
}

TEST(WyIntersectPoint, RaysAndLines)
{
  const OdGeRay3d ray(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  const OdGePoint3d behind(-2, 0, 0);
  const struct
  {
    // For a ray the start bit decides: masks 1 and 3 reach behind its point, 0 and 2 do not, and 4
    // is refused although its two low bits are clear.
    int e;
    bool on;
  } rows[] = {{0, false}, {2, false}, {1, true}, {3, true}, {4, false}};
  for (const auto& row : rows)
  {
    Out3d out;
    EXPECT_EQ(row.on, onLine(behind, ray, row.e, out)) << row.e;
    if (row.on)
    {
      // The parametrisation of the ray continues behind its point.
      EXPECT_NEAR(-2.0, out.params[0], 1e-12);
    }
  }
  // An infinite line ignores its mask, 7 included.
  const OdGeLine3d line(OdGePoint3d(0, 1, 0), OdGeVector3d(0, 0, 2));
  // The direction has length 2 and is not normalised for the parameter, so z = -3 lies at -3 / 2 =
  // -1.5.
  Out3d out;
  EXPECT_TRUE(onLine(OdGePoint3d(0, 1, -3), line, 7, out));
  EXPECT_NEAR(-1.5, out.params[0], 1e-12);
  // An unbounded curve has no box; the point alone grows the extents.
  EXPECT_TRUE(out.extents.minPoint().isEqualTo(OdGePoint3d(0, 1, -3)));
  EXPECT_TRUE(out.extents.maxPoint().isEqualTo(OdGePoint3d(0, 1, -3)));
  // The linear-entity form goes by the type.
  const OdGeLinearEnt3d& asRay = ray;
  // All four outputs may be null when just the yes or no is wanted.
  EXPECT_TRUE(intersectPointLine(behind, asRay, kExtendStart, nullptr, nullptr, nullptr, nullptr, kTol, false, false));
  EXPECT_FALSE(intersectPointLine(behind, asRay, kExtendEnd, nullptr, nullptr, nullptr, nullptr, kTol, false, false));
  // The curve-first twin answers the same.
  EXPECT_TRUE(intersectLinePoint(ray, behind, kExtendBoth, nullptr, nullptr, nullptr, nullptr, kTol, false, false));
}

TEST(WyIntersectPoint, ArcsTestTheirFullCurveWhenExtended)
{
  // The four curves are upper halves, so the tested point (0, -1) lies on the full circle or
  // ellipse but off the arc itself. The ellipses have minor radius 1, which puts the same point on
  // them at the same angle.
  const OdGeCircArc2d upper(OdGePoint2d(0, 0), 1.0, 0.0, kPi);
  const OdGeCircArc3d upper3(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi);
  const OdGeEllipArc2d halfEllipse(OdGePoint2d(0, 0), OdGeVector2d(1, 0), OdGeVector2d(0, 1), 2.0, 1.0, 0.0, kPi);
  const OdGeEllipArc3d halfEllipse3(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 2.0, 1.0,
                                    0.0, kPi);
  for (int e = 0; e <= 4; ++e)
  {
    // Any one of the masks 1 to 3 opens the whole closed curve; 0 keeps to the arc and 4 is out of
    // range, so both miss.
    const bool extended = e >= 1 && e <= 3;
    Out2d out, outEllipse;
    Out3d out3, outEllipse3;
    EXPECT_EQ(extended, onArc(OdGePoint2d(0, -1), upper, e, out)) << e;
    EXPECT_EQ(extended, onArc(OdGePoint3d(0, -1, 0), upper3, e, out3)) << e;
    EXPECT_EQ(extended, onArc(OdGePoint2d(0, -1), halfEllipse, e, outEllipse)) << e;
    EXPECT_EQ(extended, onArc(OdGePoint3d(0, -1, 0), halfEllipse3, e, outEllipse3)) << e;
    if (!extended)
      continue;
    // Against the arc's sense (mask 1) the parameter grows from the start
    // point away from the arc: a quarter turn; in its sense, three quarters.
    const double expected = e == 1 ? kPi / 2 : 3 * kPi / 2;
    // Parameters may differ by whole turns, so they are compared within one turn. fmod keeps the
    // sign of its first argument; adding 4 pi first brings a value such as -pi/2 to 3 pi/2 instead
    // of leaving it negative.
    for (double param : {out.params[0], out3.params[0], outEllipse.params[0], outEllipse3.params[0]})
      EXPECT_NEAR(expected, std::fmod(param + 4 * kPi, 2 * kPi), 1e-9) << e;
  }
  // On the arc itself: its own parameter, the box of the arc and the point.
  Out2d out;
  ASSERT_TRUE(onArc(OdGePoint2d(0, 1), upper, 0, out));
  EXPECT_NEAR(kPi / 2, out.params[0], 1e-12);
  // The half circle spans (-1, 0) to (1, 1), and the tested point (0, 1) is already inside that
  // box, so it does not widen it.
  EXPECT_TRUE(out.extents.minPoint().isEqualTo(OdGePoint2d(-1, 0)));
  EXPECT_TRUE(out.extents.maxPoint().isEqualTo(OdGePoint2d(1, 1)));
  EXPECT_TRUE(intersectArcPoint(upper, OdGePoint2d(0, 1), kExtendNone, nullptr, nullptr, nullptr, nullptr, kTol,
                                false, false, true));
}

TEST(WyIntersectPoint, AppendingKeepsTheOutputsOnAMiss)
{
  const OdGeLine2d line(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  Out2d out;
  // Deliberately out of step with the single entry in the arrays: count is raised by the number of
  // hits, not set from the array size, so the hit below gives 5 beside two points.
  out.count = 4;
  out.points.append(OdGePoint2d(7, 7));
  out.params.append(0.5);
  out.extents = OdGeWcsExtents2d(OdGePoint2d(7, 7), OdGePoint2d(8, 8));
  EXPECT_FALSE(onLine(OdGePoint2d(1, 1), line, 0, out, true));
  // Mask 3 tests the full circle, yet (5, 5) is about 7.07 from the centre against a radius of 1,
  // so this too is a miss that must leave everything as it was.
  EXPECT_FALSE(onArc(OdGePoint2d(5, 5), OdGeCircArc2d(OdGePoint2d(0, 0), 1.0), 3, out, true));
  EXPECT_EQ(4, out.count);
  EXPECT_EQ(1u, out.points.size());
  EXPECT_EQ(1u, out.params.size());
  EXPECT_TRUE(out.extents.minPoint().isEqualTo(OdGePoint2d(7, 7)));
  EXPECT_TRUE(out.extents.maxPoint().isEqualTo(OdGePoint2d(8, 8)));
  // A hit follows the earlier entries.
  EXPECT_TRUE(onLine(OdGePoint2d(3, 0), line, 0, out, true));
  EXPECT_EQ(5, out.count);
  ASSERT_EQ(2u, out.points.size());
  EXPECT_TRUE(out.points[1].isEqualTo(OdGePoint2d(3, 0)));
  // The earlier box from (7, 7) to (8, 8) is grown to take in the hit rather than replaced by it.
  EXPECT_TRUE(out.extents.minPoint().isEqualTo(OdGePoint2d(3, 0)));
}

TEST(WyIntersectPoint, CurveFormsGoByType)
{
  const OdGeCircArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 2.0);
  const OdGeLineSeg3d segment(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 4));
  const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 3.0, 1.0);
  struct Row
  {
    // Held by base pointer, so the called form has to find the kind of curve at run time.
    const OdGeCurve3d* curve;
    OdGePoint3d point;
    // The misses are near ones: (0, 1, 0) is inside the circle of radius 2, (0, 0, 5) is one past
    // the segment's end, and (0, 3, 0) would be on the ellipse only if its radii were exchanged.
    bool on;
  } rows[] = {{&circle, {0, 2, 0}, true},    {&circle, {0, 1, 0}, false}, {&segment, {0, 0, 3}, true},
              {&segment, {0, 0, 5}, false}, {&ellipse, {-3, 0, 0}, true}, {&ellipse, {0, 3, 0}, false}};
  for (const Row& row : rows)
  {
    Out3d out;
    EXPECT_EQ(row.on, intersectPointCurve(row.point, *row.curve, kExtendNone, &out.count, &out.points, &out.params,
                                          &out.extents, kTol, false, false, true));
    EXPECT_EQ(row.on ? 1 : 0, out.count);
    EXPECT_EQ(row.on, intersectCurvePoint(*row.curve, row.point, kExtendNone, nullptr, nullptr, nullptr, nullptr,
                                          kTol, false, false, true));
  }
  // Another type touches nothing, not even the count.
  OdGePoint3dArray poles;
  poles.append(OdGePoint3d(0, 0, 0));
  poles.append(OdGePoint3d(1, 0, 0));
  // Degree 1 with these knots is the straight piece from (0, 0, 0) to (1, 0, 0). The point tested
  // against it lies on it, so the false answer comes from the type and not from the geometry.
  const double knots[] = {0, 0, 1, 1};
  const OdGeNurbCurve3d nurbs(1, OdGeKnotVector(4, knots), poles);
  Out3d out;
  // An ordinary miss without append would write 0 here; a type that is not handled must leave the
  // 7.
  out.count = 7;
  out.points.append(OdGePoint3d(9, 9, 9));
  EXPECT_FALSE(intersectPointCurve(OdGePoint3d(0.5, 0, 0), nurbs, kExtendNone, &out.count, &out.points, &out.params,
                                   &out.extents, kTol, false, false, true));
  EXPECT_EQ(7, out.count);
  EXPECT_EQ(1u, out.points.size());
}

TEST(WyIntersectPoint, SplinesThroughThePoint)
{
  // The polyline crosses itself at (1, 0): at parameters 0.5 and 3 + 2/3.
  CWySislCurveAutoPtr loop(polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {1, -1, 0}}, 2));
  // Rises from z = 0 to z = 1, so its middle is (1, 0, 0.5) at parameter 0.5.
  CWySislCurveAutoPtr spatial(polyline({{0, 0, 0}, {2, 0, 1}}, 3));
  Out2d out;
  out.count = 3;
  out.points.append(OdGePoint2d(9, 9));
  out.params.append(9.0);
  // Appending: two hits raise count from 3 to 5 and the arrays from one entry to three, with the
  // caller's entry still first.
  ASSERT_TRUE(intersectPointSpline(OdGePoint2d(1, 0), loop.get(), kExtendBoth, &out.count, &out.points,
                                   &out.params, &out.extents, kTol, false, true, true));
  EXPECT_EQ(5, out.count);
  ASSERT_EQ(3u, out.points.size());
  ASSERT_EQ(3u, out.params.size());
  EXPECT_TRUE(out.points[0].isEqualTo(OdGePoint2d(9, 9)));
  std::vector<double> params{out.params[1], out.params[2]};
  // Sorted so that the test does not depend on the order in which the two crossings are reported.
  std::sort(params.begin(), params.end());
  EXPECT_NEAR(0.5, params[0], 1e-9);
  EXPECT_NEAR(3 + 2.0 / 3, params[1], 1e-9);
  for (unsigned i = 1; i < 3; ++i)
    EXPECT_TRUE(out.points[i].isEqualTo(OdGePoint2d(1, 0), OdGeTol(1e-9)));
  // Far from the spline: false, but the box holds the control polygon and
  // the point.
  Out2d far;
  EXPECT_FALSE(intersectPointSpline(OdGePoint2d(5, 5), loop.get(), kExtendNone, &far.count, &far.points,
                                    &far.params, &far.extents, kTol, false, false, true));
  EXPECT_EQ(0, far.count);
  // The corner (0, -1) takes x from the first control point and y from the last; the other corner
  // is the given point. Unlike the segment form, a miss here still fills the extents.
  EXPECT_TRUE(far.extents.minPoint().isEqualTo(OdGePoint2d(0, -1)));
  EXPECT_TRUE(far.extents.maxPoint().isEqualTo(OdGePoint2d(5, 5)));
  // A spatial spline in the planar form: false, outputs untouched.
  Out2d wrong;
  wrong.points.append(OdGePoint2d(1, 1));
  // The dimension mismatch is refused before any clearing: append is false, yet the point put in
  // above survives.
  EXPECT_FALSE(intersectSplinePoint(spatial.get(), OdGePoint2d(1, 0), kExtendNone, &wrong.count, &wrong.points,
                                    &wrong.params, &wrong.extents, kTol, false, false, true));
  EXPECT_EQ(1u, wrong.points.size());
  // The spatial form finds the spatial point.
  Out3d out3;
  ASSERT_TRUE(intersectPointSpline(OdGePoint3d(1, 0, 0.5), spatial.get(), kExtendNone, &out3.count, &out3.points,
                                   &out3.params, nullptr, kTol, false, false, true));
  EXPECT_EQ(1, out3.count);
  EXPECT_NEAR(0.5, out3.params[0], 1e-9);
}
