// Spline-library curves against each other (and themselves), straight
// curves and arcs against them, elliptic arcs and the dispatch of geometry
// curves. Expected points are closed forms: Bezier cubics whose meetings
// with a line solve a quadratic, circles and ellipses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sisl.h>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesDerivs.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "ge/GeKnotVector.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "intersect/WyIntersectCurveCurve.h"
#include "intersect/WyIntersectEllipse.h"
#include "intersect/WyIntersectSpline.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
// Expected as the parameter of an operand that is met only on its extension, where the spline has
// no parameter of its own. No knot range used here reaches it.
const double kMarker = std::numeric_limits<double>::max();

// A Bezier cubic of the plane (order 4, knots 0 0 0 0 1 1 1 1).
SISLCurve* bezier(const std::vector<OdGePoint2d>& p)
{
  double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  std::vector<double> coefs;
  for (const OdGePoint2d& q : p)
    coefs.insert(coefs.end(), {q.x, q.y});
  // Copy mode 1, the last argument, makes the library duplicate the knots and coefficients, both
  // of which are locals that end with this function.
  return newCurve(4, 4, knots, coefs.data(), 1, 2, 1);
}

// The same cubic with three coordinates per pole and dimension 3. With z = 0 throughout it stands
// for a planar curve that must still go through the overloads for space.
SISLCurve* bezier3d(const std::vector<OdGePoint3d>& p)
{
  double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  std::vector<double> coefs;
  for (const OdGePoint3d& q : p)
    coefs.insert(coefs.end(), {q.x, q.y, q.z});
  return newCurve(4, 4, knots, coefs.data(), 1, 3, 1);
}

// The hump 6 t (1 - t) over x = 3 t.
SISLCurve* hump()
{
  // Evenly spaced x poles make x linear in t. The curve peaks at y = 1.5 for t = 1/2, below its
  // poles at y = 2, a difference the tests of the extents make use of.
  return bezier({{0, 0}, {1, 2}, {2, 2}, {3, 0}});
}

// A straight cubic from a to b.
SISLCurve* straight(const OdGePoint2d& a, const OdGePoint2d& b)
{
  // Inner poles at one and two thirds make the cubic linear in its parameter: the point at t is a
  // + t * d. The tests use this to compute parameters by hand.
  const OdGeVector2d d = b - a;
  return bezier({a, a + d / 3.0, a + d * (2.0 / 3.0), b});
}

SISLCurve* circle(const OdGePoint2d& center, double radius)
{
  // Null until the conversion sets it. The caller owns the result.
  SISLCurve* c = nullptr;
  WyCurvesHelper::CreateSislObjectFromGeObject(OdGeCircArc2d(center, radius), c, kTol);
  return c;
}

// Answers only whether some point lies within eps. It does not notice duplicates or extra points,
// so the tests check the count beside it.
bool has(const OdGePoint2dArray& points, const OdGePoint2d& p, double eps = 1e-8)
{
  for (const OdGePoint2d& q : points)
    if (q.distanceTo(p) <= eps)
      return true;
  return false;
}

bool has(const OdGePoint3dArray& points, const OdGePoint3d& p, double eps = 1e-8)
{
  for (const OdGePoint3d& q : points)
    if (q.distanceTo(p) <= eps)
      return true;
  return false;
}

// The outputs of one planar call. A test uses a fresh one to start from empty arrays, or reuses
// one to see what a later call does with earlier results.
struct Out2d
{
  int count = 0;
  OdGePoint2dArray points;
  OdGeDoubleArray params1, params2;
  OdGeWcsExtents2d extents;
};
} // namespace

TEST(WyIntersectSplineTest, TwoCubicsCrossTwice)
{
  // The level segment runs from x = -1 to x = 4 at y = 1, so its parameter at a crossing is (x +
  // 1) / 5.
  CWySislCurveAutoPtr a(hump()), b(straight({-1, 1}, {4, 1}));
  Out2d o;
  ASSERT_TRUE(intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                    &o.params2, &o.extents, kTol, false, false, true));
  // 6 t (1 - t) = 1.
  const double t = (1.0 - std::sqrt(1.0 / 3.0)) / 2.0;
  // Here t is about 0.2113, which puts the crossings at x = 0.634 and x = 2.366.
  ASSERT_EQ(2, o.count);
  ASSERT_EQ(2u, o.points.size());
  EXPECT_TRUE(has(o.points, {3 * t, 1}));
  EXPECT_TRUE(has(o.points, {3 * (1 - t), 1}));
  for (unsigned i = 0; i < 2; ++i)
  {
    // Either root is accepted for either index, so this test does not depend on the order of the
    // points. The parameter on the segment is checked against the point of the same index, which
    // ties the arrays together.
    EXPECT_TRUE(std::fabs(o.params1[i] - t) < 1e-8 || std::fabs(o.params1[i] - (1 - t)) < 1e-8);
    EXPECT_NEAR(o.params2[i], (o.points[i].x + 1.0) / 5.0, 1e-8);
  }
  EXPECT_LE(o.extents.minPoint().x, -1.0);
  EXPECT_GE(o.extents.maxPoint().x, 4.0);
  // The top of the extents reaches the hump's poles at y = 2, not just the curve's peak at 1.5.
  EXPECT_GE(o.extents.maxPoint().y, 2.0);
}

TEST(WyIntersectSplineTest, AppendAddsToTheCount)
{
  // The upright segment at x = 1.5 meets the hump once, at t = 1/2 and y = 1.5.
  CWySislCurveAutoPtr a(hump()), b(straight({1.5, -1}, {1.5, 3}));
  Out2d o;
  // The count and the arrays start in step at five entries, as earlier calls would have left them.
  o.count = 5;
  o.points.resize(5);
  o.params1.resize(5);
  o.params2.resize(5);
  // The second of the three flags is append. With it the call keeps the five entries and puts the
  // new crossing at index 5.
  ASSERT_TRUE(intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                    &o.params2, nullptr, kTol, false, true, true));
  EXPECT_EQ(6, o.count);
  ASSERT_EQ(6u, o.points.size());
  EXPECT_NEAR(o.points[5].y, 1.5, 1e-9);
}

TEST(WyIntersectSplineTest, OverlapsAndMissesGiveNothing)
{
  // Two separate objects with equal poles are an overlap and not a self-intersection, which is
  // asked for by passing one pointer twice.
  CWySislCurveAutoPtr a(hump()), b(hump()), far(straight({10, 10}, {11, 12}));
  Out2d o;
  EXPECT_FALSE(intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                     &o.params2, &o.extents, kTol, false, false, true));
  EXPECT_TRUE(o.points.isEmpty());
  EXPECT_FALSE(intersectSplineSpline(a.get(), far.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                     &o.params2, &o.extents, kTol, false, false, true));
  EXPECT_EQ(0, o.count);
  // The extents hold both control polygons without append.
  EXPECT_EQ(0.0, o.extents.minPoint().x);
  // The far segment ends at y = 12, so the extents are filled even though the call returned false.
  EXPECT_EQ(12.0, o.extents.maxPoint().y);
}

TEST(WyIntersectSplineTest, AnotherDimensionTouchesNothing)
{
  // A curve of the plane against one of space. Seen from above the two would cross, so the refusal
  // comes from the dimensions alone.
  CWySislCurveAutoPtr a(hump()), b(bezier3d({{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}));
  Out2d o;
  o.count = 3;
  o.points.resize(1);
  EXPECT_FALSE(intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                     &o.params2, nullptr, kTol, false, false, true));
  // The count is set to zero, while the point array keeps the one element it had.
  EXPECT_EQ(0, o.count);
  EXPECT_EQ(1u, o.points.size());
}

TEST(WyIntersectSplineTest, SelfIntersections)
{
  // Symmetric about x = 0: the loop closes on the axis at 6 t (1 - t) = 6/7.
  CWySislCurveAutoPtr eight(bezier({{-1, 0}, {2, 2}, {-2, 2}, {1, 0}}));
  Out2d o;
  // The same pointer for both operands selects the search of a curve against itself.
  ASSERT_TRUE(intersectSplineSpline(eight.get(), eight.get(), kExtendNone, kExtendNone, &o.count, &o.points,
                                    &o.params1, &o.params2, nullptr, kTol, false, false, true));
  ASSERT_EQ(1, o.count);
  ASSERT_EQ(1u, o.points.size());
  EXPECT_NEAR(o.points[0].x, 0.0, 1e-8);
  EXPECT_NEAR(o.points[0].y, 6.0 / 7.0, 1e-8);
  // On the axis 7 t (1 - t) = 1, so t is about 0.173 and its mirror 1 - t about 0.827. The one
  // crossing is reported once, with the smaller parameter in params1 and the larger in params2.
  const double t = (1.0 - std::sqrt(3.0 / 7.0)) / 2.0;
  EXPECT_NEAR(o.params1[0], t, 1e-8);
  EXPECT_NEAR(o.params2[0], 1.0 - t, 1e-8);

  // With earlier points and nothing new, the search is not a success.
  CWySislCurveAutoPtr simple(hump()), round(circle({0, 0}, 2.0));
  // The hump has no loop, and the circle meets itself only where its end closes on its start,
  // which must not be reported as a crossing.
  for (SISLCurve* c : {simple.get(), round.get()})
  {
    // Append is on, so the point of the figure above stays in the arrays, and the return value
    // must tell new results apart from those already there.
    EXPECT_FALSE(intersectSplineSpline(c, c, kExtendNone, kExtendNone, &o.count, &o.points, &o.params1, &o.params2,
                                       nullptr, kTol, false, true, true));
    EXPECT_EQ(1, o.count);
    EXPECT_EQ(1u, o.points.size());
  }
  // Without any output the answer is still the search's.
  EXPECT_TRUE(intersectSplineSpline(eight.get(), eight.get(), kExtendNone, kExtendNone, nullptr,
                                    static_cast<OdGePoint2dArray*>(nullptr), nullptr, nullptr, nullptr, kTol, false,
                                    false, true));
}

TEST(WyIntersectSplineTest, EndRaysLeaveTheCurve)
{
  // The cubic is linear, so its derivative is (3, 0) at both ends. This makes the expected ray
  // directions exact.
  CWySislCurveAutoPtr a(straight({0, 0}, {3, 0}));
  OdGeRay2d ray;
  WyCurvesHelper::GetRayAsSplineExtend(a.get(), ray, true);
  EXPECT_TRUE(ray.pointOnLine().isEqualTo({0, 0}));
  // The start ray points backwards, away from the curve, hence the reversed sign. The comparison
  // with (-3, 0) covers the length too: the direction is the derivative, not a unit vector.
  EXPECT_TRUE(ray.direction().isEqualTo({-3, 0}));
  WyCurvesHelper::GetRayAsSplineExtend(a.get(), ray, false);
  EXPECT_TRUE(ray.pointOnLine().isEqualTo({3, 0}));
  EXPECT_TRUE(ray.direction().isEqualTo({3, 0}));
  // A ray of space does not fit a curve of the plane. The direction of zero length is how a caller
  // can tell.
  OdGeRay3d wrong;
  WyCurvesHelper::GetRayAsSplineExtend(a.get(), wrong, false);
  EXPECT_TRUE(wrong.direction().isZeroLength());
}

TEST(WyIntersectSplineTest, ExtensionFindsTheNearerCrossingBeyondTheEnd)
{
  // On the x axis the circle has its points at x = 4 and x = 6, both beyond the cubic's end at x =
  // 1.
  CWySislCurveAutoPtr a(straight({0, 0}, {1, 0})), round(circle({5, 0}, 1.0));
  struct Case
  {
    ExtendPoint e1;
    int count;
    // Extending the start sends a ray towards negative x, which meets nothing. Extending the end
    // meets both points of the circle and keeps the nearer one, x = 4.
    double x;
  } cases[] = {{kExtendNone, 0, 0}, {kExtendEnd, 1, 4}, {kExtendStart, 0, 0}, {kExtendBoth, 1, 4}};
  for (const Case& c : cases)
  {
    Out2d o;
    EXPECT_EQ(c.count > 0, intersectSplineSpline(a.get(), round.get(), c.e1, kExtendNone, &o.count, &o.points,
                                                 &o.params1, &o.params2, nullptr, kTol, false, false, true))
      << c.e1;
    ASSERT_EQ(c.count, o.count) << c.e1;
    // These checks stop the test on a wrong size, so that the indexing below stays inside the
    // arrays.
    ASSERT_EQ(static_cast<unsigned>(c.count), o.points.size());
    if (c.count == 0)
      continue;
    EXPECT_NEAR(o.points[0].x, c.x, 1e-8);
    // The crossing lies past the cubic's end and so has no parameter there, but it is a real point
    // of the circle and has one on that side.
    EXPECT_EQ(kMarker, o.params1[0]);
    EXPECT_NE(kMarker, o.params2[0]);
  }
  // The circle's own mask: the straight cubic's end rays are never met.
  Out2d o;
  // The first mask is none here, so nothing carries the cubic from x = 1 to x = 4.
  EXPECT_FALSE(intersectSplineSpline(a.get(), round.get(), kExtendNone, kExtendBoth, &o.count, &o.points, &o.params1,
                                     &o.params2, nullptr, kTol, false, false, true));
}

TEST(WyIntersectSplineTest, AnEndOnTheOtherCurveIsTheBasePassPoint)
{
  // The cubic now ends at (4, 0), exactly on the circle, and its end ray would start on that
  // crossing and go on to x = 6.
  CWySislCurveAutoPtr a(straight({0, 0}, {4, 0})), round(circle({5, 0}, 1.0));
  Out2d o;
  ASSERT_TRUE(intersectSplineSpline(a.get(), round.get(), kExtendEnd, kExtendNone, &o.count, &o.points, &o.params1,
                                    &o.params2, nullptr, kTol, false, false, true));
  ASSERT_EQ(1, o.count);
  EXPECT_NEAR(o.points[0].x, 4.0, 1e-8);
  // A parameter of 1 and not the marker shows that the point came from the curve itself. The count
  // of one shows that the ray added neither a duplicate nor the point at x = 6.
  EXPECT_NEAR(o.params1[0], 1.0, 1e-8);
}

TEST(WyIntersectSplineTest, BothExtendedKeepsThePointNearestBothEnds)
{
  // Two straight cubics whose end rays cross at (2, 0).
  CWySislCurveAutoPtr a(straight({0, 0}, {1, 0})), b(straight({2, 3}, {2, 1}));
  // Neither cubic reaches (2, 0): the first stops at x = 1 and the second at y = 1. Both masks are
  // therefore needed, and both parameters are markers.
  Out2d o;
  ASSERT_TRUE(intersectSplineSpline(a.get(), b.get(), kExtendEnd, kExtendEnd, &o.count, &o.points, &o.params1,
                                    &o.params2, nullptr, kTol, false, false, true));
  ASSERT_EQ(1, o.count);
  EXPECT_TRUE(has(o.points, {2, 0}));
  EXPECT_EQ(kMarker, o.params1[0]);
  EXPECT_EQ(kMarker, o.params2[0]);
}

TEST(WyIntersectSplineTest, RaysAndLinesAgainstASpline)
{
  CWySislCurveAutoPtr round(circle({0, 0}, 1.0));
  // The ray starts at the circle's centre, so (1, 0) lies ahead of it and (-1, 0) behind.
  const OdGeRay2d ray(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  struct Case
  {
    ExtendPoint e1;
    // Extending the end changes nothing, since a ray has no end. Extending the start turns it into
    // a full line and adds (-1, 0).
    int count;
  } cases[] = {{kExtendNone, 1}, {kExtendEnd, 1}, {kExtendStart, 2}, {kExtendBoth, 2}};
  for (const Case& c : cases)
  {
    Out2d o;
    EXPECT_TRUE(intersectLineSpline(ray, round.get(), c.e1, kExtendNone, &o.count, &o.points, &o.params1, &o.params2,
                                    nullptr, kTol, false, false, true));
    EXPECT_EQ(c.count, o.count) << c.e1;
    ASSERT_EQ(static_cast<unsigned>(c.count), o.points.size());
    EXPECT_TRUE(has(o.points, {1, 0}));
    // Parameters on the ray itself, not on the chord of the box.
    for (unsigned i = 0; i < o.points.size(); ++i)
      EXPECT_NEAR(o.params1[i], o.points[i].x, 1e-8);
  }
  // Without a point array the ray still does not reach behind its origin.
  int count = 0;
  // With no points to look at, the crossing behind the origin has to be dropped by its parameter,
  // -1, and the one at 1 kept.
  OdGeDoubleArray params1;
  EXPECT_TRUE(intersectLineSpline(ray, round.get(), kExtendNone, kExtendNone, &count, nullptr, &params1, nullptr,
                                  nullptr, kTol, false, false, true));
  EXPECT_EQ(1, count);
  ASSERT_EQ(1u, params1.size());
  EXPECT_NEAR(params1[0], 1.0, 1e-8);

  // The line y = 5 passes well above the unit circle.
  const OdGeLine2d missing(OdGePoint2d(0, 5), OdGeVector2d(1, 0));
  Out2d o;
  EXPECT_FALSE(intersectLineSpline(missing, round.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                   &o.params2, nullptr, kTol, false, false, true));
  // The same ray meets the circle under all four masks above, so false here comes from the mask
  // value alone, which is none of the four.
  EXPECT_FALSE(intersectLineSpline(ray, round.get(), ExtendPoint(4), kExtendNone, &o.count, &o.points, &o.params1,
                                   &o.params2, nullptr, kTol, false, false, true));
}

TEST(WyIntersectSplineTest, SegmentsAgainstASpline)
{
  CWySislCurveAutoPtr round(circle({0, 0}, 1.0));
  // The segment lies wholly inside the circle, so a meeting needs an extension. Its length of 0.5
  // is the unit of its parameters: (1, 0) has the parameter 1 / 0.5 = 2.
  const OdGeLineSeg2d inside(OdGePoint2d(0, 0), OdGePoint2d(0.5, 0));
  struct Case
  {
    ExtendPoint e1;
    // With both ends extended, (-1, 0) has the parameter -2, measured from the segment's start.
    // With the start alone extended the expected value is 3, which is the distance 1.5 from the
    // segment's end divided by 0.5.
    std::vector<double> params;
  } cases[] = {{kExtendNone, {}}, {kExtendEnd, {2.0}}, {kExtendStart, {3.0}}, {kExtendBoth, {2.0, -2.0}}};
  for (const Case& c : cases)
  {
    Out2d o;
    EXPECT_EQ(!c.params.empty(), intersectLineSpline(inside, round.get(), c.e1, kExtendNone, &o.count, &o.points,
                                                     &o.params1, &o.params2, nullptr, kTol, false, false, true));
    // The sizes must agree before the loop below reads the first and last entries. In the case
    // without parameters the loop does not run, so the empty array is not read.
    ASSERT_EQ(c.params.size(), o.params1.size()) << c.e1;
    // No list holds more than two values, so comparing with the first and the last entry covers
    // both orders.
    for (double p : c.params)
      EXPECT_TRUE(std::fabs(o.params1[0] - p) < 1e-8 || std::fabs(o.params1[o.params1.size() - 1] - p) < 1e-8);
  }
  // A zero-length segment on the spline is a point test; its parameter 0
  // keeps the first parameter array in step.
  const OdGeLineSeg2d dot(OdGePoint2d(0, 1), OdGePoint2d(0, 1));
  Out2d o;
  ASSERT_TRUE(intersectLineSpline(dot, round.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                  &o.params2, nullptr, kTol, false, false, true));
  EXPECT_EQ(1, o.count);
  ASSERT_EQ(1u, o.params1.size());
  EXPECT_EQ(0.0, o.params1[0]);
  EXPECT_EQ(1u, o.params2.size());
  // With an extension asked for, the segment of zero length is no longer a point test and gives
  // false, although its point still lies on the circle.
  EXPECT_FALSE(intersectLineSpline(dot, round.get(), kExtendEnd, kExtendNone, &o.count, &o.points, &o.params1,
                                   &o.params2, nullptr, kTol, false, false, true));
  // The spline first: its parameters in params1.
  Out2d s;
  // The masks follow the operands: the segment is second here, so its extension goes into the
  // second mask and its parameter 2 into params2.
  ASSERT_TRUE(intersectSplineLine(round.get(), inside, kExtendNone, kExtendEnd, &s.count, &s.points, &s.params1,
                                  &s.params2, nullptr, kTol, false, false, true));
  EXPECT_NEAR(s.params2[0], 2.0, 1e-8);
}

TEST(WyIntersectSplineTest, ArcsAgainstASpline)
{
  // The cubic runs along the x axis through both (1, 0) and (-1, 0) of the unit circle.
  CWySislCurveAutoPtr a(straight({-3, 0}, {3, 0}));
  // Both crossings are the very ends of this arc, at the angles 0 and pi, and the ends count as
  // part of it.
  const OdGeCircArc2d upper(OdGePoint2d(0, 0), 1.0, 0.0, kPi);
  // From -45 to 45 degrees, this arc holds (1, 0) but not (-1, 0).
  const OdGeCircArc2d right(OdGePoint2d(0, 0), 1.0, -kPi / 4, kPi / 4);
  struct Case
  {
    // A reference, so the arcs above have to outlive the table of cases.
    const OdGeCircArc2d& arc;
    ExtendPoint e1;
    // Extending the right arc at either end completes its circle, so one mask is enough to bring
    // in (-1, 0).
    int count;
  } cases[] = {{upper, kExtendNone, 2}, {right, kExtendNone, 1}, {right, kExtendStart, 2}, {right, kExtendEnd, 2}};
  for (const Case& c : cases)
  {
    Out2d o;
    EXPECT_TRUE(intersectArcSpline(c.arc, a.get(), c.e1, kExtendNone, &o.count, &o.points, &o.params1, &o.params2,
                                   nullptr, kTol, false, false, true));
    EXPECT_EQ(c.count, o.count);
    EXPECT_TRUE(has(o.points, {1, 0}));
  }
}

TEST(WyIntersectSplineTest, EllipticArcsInThePlane)
{
  // The upper half of x^2/4 + y^2 = 1, crossed by x = 0 at (0, 1) and, on
  // the missing half, at (0, -1).
  const OdGeEllipArc2d upper(OdGePoint2d(0, 0), OdGeVector2d(1, 0), OdGeVector2d(0, 1), 2.0, 1.0, 0.0, kPi);
  // Running from y = -2 to y = 2, the segment has the parameter (y + 2) / 4: 0.75 at (0, 1) and
  // 0.25 at (0, -1).
  const OdGeLineSeg2d seg(OdGePoint2d(0, -2), OdGePoint2d(0, 2));
  for (ExtendPoint e : {kExtendNone, kExtendStart, kExtendEnd, kExtendBoth})
  {
    Out2d o;
    EXPECT_TRUE(intersectArcLine(upper, seg, e, kExtendNone, &o.count, &o.points, &o.params1, &o.params2, nullptr,
                                 kTol, false, false, true));
    // An extension at either end closes the ellipse, so the three masks other than none give the
    // same two points.
    EXPECT_EQ(e == kExtendNone ? 1 : 2, o.count) << e;
    EXPECT_TRUE(has(o.points, {0, 1}));
    // params2 holds the parameters on the segment.
    for (unsigned i = 0; i < o.points.size(); ++i)
      EXPECT_NEAR(o.params2[i], (o.points[i].y + 2.0) / 4.0, 1e-8);
  }
  Out2d o;
  EXPECT_FALSE(intersectArcLine(upper, seg, ExtendPoint(4), kExtendNone, &o.count, &o.points, &o.params1, &o.params2,
                                nullptr, kTol, false, false, true));
  // Two full ellipses: x^2/4 + y^2 = 1 and x^2 + y^2/4 = 1 meet at x^2 = y^2 = 4/5.
  const OdGeEllipArc2d wide(OdGePoint2d(0, 0), OdGeVector2d(1, 0), OdGeVector2d(0, 1), 2.0, 1.0);
  // The long axis points along y here, which makes this the second of the two ellipses.
  const OdGeEllipArc2d tall(OdGePoint2d(0, 0), OdGeVector2d(0, 1), OdGeVector2d(-1, 0), 2.0, 1.0);
  ASSERT_TRUE(intersectArcArc(wide, tall, kExtendBoth, kExtendBoth, &o.count, &o.points, &o.params1, &o.params2,
                              nullptr, kTol, false, false, true));
  // The square of r is 4/5, and 4/5 / 4 + 4/5 = 1 satisfies both equations. The four sign
  // combinations are the four meetings.
  const double r = 2.0 / std::sqrt(5.0);
  EXPECT_EQ(4, o.count);
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0})
      EXPECT_TRUE(has(o.points, {sx * r, sy * r}));
}

TEST(WyIntersectSplineTest, EllipticArcsInSpace)
{
  const OdGeEllipArc3d upper(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 2.0, 1.0, 0.0, kPi);
  const OdGeLineSeg3d across(OdGePoint3d(0, -2, 0), OdGePoint3d(0, 2, 0));
  // This segment stops at y = -0.5, so it crosses the full ellipse only at (0, -1), on the half
  // that the arc leaves out.
  const OdGeLineSeg3d below(OdGePoint3d(0, -2, 0), OdGePoint3d(0, -0.5, 0));
  int count = 0;
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
  ASSERT_TRUE(intersectLineArc(across, upper, kExtendNone, kExtendNone, &count, &points, &params1, &params2, nullptr,
                               kTol, false, false, true));
  EXPECT_EQ(1, count);
  ASSERT_EQ(1u, points.size());
  EXPECT_TRUE(has(points, {0, 1, 0}));
  // The parameter arrays must hold one entry like the points: the crossing at (0, -1) is dropped
  // from all of them together.
  EXPECT_EQ(1u, params1.size());
  EXPECT_EQ(1u, params2.size());
  // Only the missing part is met: false with and without a point array.
  EXPECT_FALSE(intersectLineArc(below, upper, kExtendNone, kExtendNone, &count, &points, nullptr, nullptr, nullptr,
                                kTol, false, true, true));
  // Append was on, so the earlier crossing is still there and nothing was added.
  EXPECT_EQ(1, count);
  EXPECT_EQ(1u, points.size());
  EXPECT_FALSE(intersectLineArc(below, upper, kExtendNone, kExtendNone, nullptr, nullptr, nullptr, nullptr, nullptr,
                                kTol, false, false, true));
  // Extending the arc's end brings the lower half in. The answer changes to true without an output
  // array to judge by.
  EXPECT_TRUE(intersectLineArc(below, upper, kExtendNone, kExtendEnd, nullptr, nullptr, nullptr, nullptr, nullptr,
                               kTol, false, false, true));
}

TEST(WyIntersectSplineTest, GeometricDispatch)
{
  const OdGeLineSeg2d seg(OdGePoint2d(-2, 0), OdGePoint2d(2, 0));
  const OdGeCircArc2d arc(OdGePoint2d(0, 0), 1.0);
  Out2d a, b;
  // The segment goes first in this call and second in the next, which exercises both orders of one
  // pair of types.
  ASSERT_TRUE(intersectCurveCurve(seg, arc, kExtendNone, kExtendNone, &a.count, &a.points, &a.params1, &a.params2,
                                  nullptr, kTol, false, false, true));
  ASSERT_TRUE(intersectCurveCurve(arc, seg, kExtendNone, kExtendNone, &b.count, &b.points, &b.params1, &b.params2,
                                  nullptr, kTol, false, false, true));
  EXPECT_EQ(2, a.count);
  EXPECT_EQ(2, b.count);
  for (unsigned i = 0; i < 2; ++i)
  {
    // The two orders may list the points differently, so they are compared by position and not by
    // index.
    EXPECT_TRUE(has(b.points, a.points[i]));
    // The segment starts at x = -2 and is 4 long, so the crossings at x = -1 and x = 1 have the
    // parameters 0.25 and 0.75. They appear in params1 or params2 according to the segment's place
    // in the call.
    EXPECT_NEAR(a.params1[i], (a.points[i].x + 2.0) / 4.0, 1e-9);
    EXPECT_NEAR(b.params2[i], (b.points[i].x + 2.0) / 4.0, 1e-9);
  }

  // A NURBS curve in the plane: the hump as a Bezier cubic.
  OdGePoint2dArray poles;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 2), OdGePoint2d(2, 2), OdGePoint2d(3, 0)})
    poles.append(p);
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  // Degree 3 with four poles needs 4 + 3 + 1 = 8 knots, the same set that the helper for
  // spline-library cubics uses.
  const OdGeNurbCurve2d nurb(3, OdGeKnotVector(8, knots), poles, false);
  const OdGeLineSeg2d level(OdGePoint2d(-1, 1), OdGePoint2d(4, 1));
  Out2d n;
  ASSERT_TRUE(intersectCurveCurve(level, nurb, kExtendNone, kExtendNone, &n.count, &n.points, &n.params1, &n.params2,
                                  nullptr, kTol, false, false, true));
  // The level segment crosses at y = 1, where 6 t (1 - t) = 1 has two roots in the range.
  EXPECT_EQ(2, n.count);
  // The same object twice is converted twice: two curves that overlap.
  EXPECT_FALSE(intersectCurveCurve(nurb, nurb, kExtendNone, kExtendNone, &n.count, &n.points, &n.params1, &n.params2,
                                   nullptr, kTol, false, false, true));

  // A NURBS curve in space has no leaf: false, nothing touched.
  int count3 = 9;
  OdGePoint3dArray points3;
  points3.resize(3);
  const OdGeNurbCurve3d nurb3;
  const OdGeLineSeg3d seg3(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  EXPECT_FALSE(intersectCurveCurve(seg3, nurb3, kExtendNone, kExtendNone, &count3, &points3, nullptr, nullptr,
                                   nullptr, kTol, false, false, true));
  EXPECT_EQ(9, count3);
  EXPECT_EQ(3u, points3.size());
}

TEST(WyIntersectSplineTest, ACircleMeetsTheHumpFourTimes)
{
  // (3t - 1.5)^2 + 36 t^2 (1 - t)^2 = 1.96, solved as a quartic; the circle
  // crosses both flanks twice, two of the crossings near the hump's ends.
  CWySislCurveAutoPtr a(hump());
  // The points mirror each other about x = 1.5, the axis shared by the hump and the circle: 0.1187
  // + 2.8813 = 3.
  const OdGePoint2d expected[] = {{0.11868794685332193, 0.22798467455447255},
                                  {0.9152119941109347, 1.2720153254455269},
                                  {2.084788005889069, 1.2720153254455244},
                                  {2.8813120531466687, 0.22798467455448956}};
  // The start angle moves the point where the full circle closes. The four crossings must come out
  // the same wherever that point lies.
  for (double start : {0.0, 1.0, 3.0})
  {
    SCOPED_TRACE(start);
    const OdGeCircArc2d full(OdGePoint2d(1.5, 0), 1.4, start, start + 2 * kPi);
    Out2d o;
    EXPECT_TRUE(intersectArcSpline(full, a.get(), kExtendNone, kExtendNone, &o.count, &o.points, &o.params1,
                                   &o.params2, nullptr, kTol, false, false, true));
    EXPECT_EQ(o.count, 4);
    for (const OdGePoint2d& p : expected)
      EXPECT_TRUE(has(o.points, p)) << p.x << " " << p.y;

    CWySislCurveAutoPtr a3(bezier3d({{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}}));
    // In space the angles run from 0 to 2 pi, and the reference direction places their origin.
    // Turning it by the start angle puts the closing point where the planar arc has it.
    const OdGeVector3d reference(std::cos(start), std::sin(start), 0.0);
    const OdGeCircArc3d full3(OdGePoint3d(1.5, 0, 0), OdGeVector3d::kZAxis, reference, 1.4, 0.0, 2 * kPi);
    int count = 0;
    OdGePoint3dArray points;
    EXPECT_TRUE(intersectArcSpline(full3, a3.get(), kExtendNone, kExtendNone, &count, &points, nullptr, nullptr,
                                   nullptr, kTol, false, false, true));
    EXPECT_EQ(count, 4);
    for (const OdGePoint2d& p : expected)
      EXPECT_TRUE(has(points, OdGePoint3d(p.x, p.y, 0))) << p.x << " " << p.y;
  }
}
