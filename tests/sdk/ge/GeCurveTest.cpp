// Lines, planes, arcs and ellipses against closed forms and dense sampling.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLcsExtents2d.h"
#include "ge/GeLcsExtents3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeX.h"
#include "root/OdError.h"
#include "GeOracle.h"
#include "GeSampling.h"
#include "GeTestUtil.h"
#include "support/ErrorOf.h"

using GeTest::ulpsClose;

namespace
{
// Builds a point whose angle about the arc's centre is known in advance. Lift moves it along the
// normal and radial moves it outward in the plane; neither changes the angle as long as radius +
// radial stays positive. The smallest case here is 2.5 - 2.4 = 0.1.
OdGePoint3d onCircle(const OdGeCircArc3d& arc, double angle, double lift, double radial)
{
  const OdGeVector3d u = arc.refVec(), v = arc.normal().crossProduct(arc.refVec());
  return arc.center() + (u * std::cos(angle) + v * std::sin(angle)) * (arc.radius() + radial) +
         arc.normal() * lift;
}
} // namespace

TEST(OdGeCurve, B6_EntityTypesHaveTheirFixedNumbers)
{
  // Callers may store or switch on these values, so the table spells them out as literals. The
  // checks after it tie each class to its number through type() on a default-constructed object.
  const std::pair<OdGe::EntityId, int> fixed[] = {
    {OdGe::kCircArc2d, 10}, {OdGe::kCircArc3d, 11}, {OdGe::kEllipArc2d, 16}, {OdGe::kEllipArc3d, 17},
    {OdGe::kLine2d, 18},    {OdGe::kLine3d, 19},    {OdGe::kLinearEnt2d, 20}, {OdGe::kLinearEnt3d, 21},
    {OdGe::kLineSeg2d, 22}, {OdGe::kLineSeg3d, 23}, {OdGe::kRay2d, 26},       {OdGe::kRay3d, 27}};
  for (const auto& f : fixed)
    EXPECT_EQ(static_cast<int>(f.first), f.second);
  EXPECT_EQ(OdGeCircArc3d().type(), OdGe::kCircArc3d);
  EXPECT_EQ(OdGeEllipArc3d().type(), OdGe::kEllipArc3d);
  EXPECT_EQ(OdGeCircArc2d().type(), OdGe::kCircArc2d);
  EXPECT_EQ(OdGeEllipArc2d().type(), OdGe::kEllipArc2d);
  EXPECT_EQ(OdGeLine3d().type(), OdGe::kLine3d);
  EXPECT_EQ(OdGeRay3d().type(), OdGe::kRay3d);
  EXPECT_EQ(OdGeLineSeg3d().type(), OdGe::kLineSeg3d);
  EXPECT_EQ(OdGeLine2d().type(), OdGe::kLine2d);
  EXPECT_EQ(OdGeRay2d().type(), OdGe::kRay2d);
  EXPECT_EQ(OdGeLineSeg2d().type(), OdGe::kLineSeg2d);
  // isKindOf() must accept the broader kinds above a segment, but not kLine3d: a segment and an
  // infinite line are separate kinds under kLinearEnt3d.
  const OdGeLineSeg3d seg;
  EXPECT_TRUE(seg.isKindOf(OdGe::kLinearEnt3d));
  EXPECT_TRUE(seg.isKindOf(OdGe::kCurve3d));
  EXPECT_TRUE(seg.isKindOf(OdGe::kEntity3d));
  EXPECT_FALSE(seg.isKindOf(OdGe::kLine3d));
  EXPECT_TRUE(OdGePlane().isKindOf(OdGe::kPlanarEnt));
}

TEST(OdGePlane, PointAndNormalTakeTheArbitraryAxisFrame)
{
  for (const GeFrameCase& c : geFrames())
  {
    // Only a point and a normal are given, so the plane has to choose its own u and v. They are
    // compared with the table's axes within a few ulps, while the origin must come back exactly as
    // passed.
    const OdGePlane plane(OdGePoint3d(1, 2, 3), GeTest::vector(c.normal));
    OdGePoint3d origin;
    OdGeVector3d u, v;
    plane.getCoordSystem(origin, u, v);
    EXPECT_TRUE(ulpsClose(u, c.ax, 8));
    EXPECT_TRUE(ulpsClose(v, c.ay, 8));
    EXPECT_TRUE(ulpsClose(plane.normal(), c.az, 8));
    EXPECT_EQ(origin, OdGePoint3d(1, 2, 3));
  }
}

TEST(OdGePlane, AMaximalToleranceStillIntersectsEveryCrossingLine)
{
  const OdGePlane plane(OdGePoint3d(0, 0, 5), OdGeVector3d::kZAxis);
  // If the parallel test compared the direction against this tolerance, any line at all would
  // count as parallel and be refused.
  const OdGeTol huge(DBL_MAX, DBL_MAX);
  OdGePoint3d p;
  // Nearly parallel: it crosses far away, and it still crosses.
  EXPECT_TRUE(plane.intersectWith(OdGeLine3d(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 1e-200)), p, huge));
  // A direction with no component along the normal never reaches the plane, so this line has no
  // intersection whatever the tolerance.
  EXPECT_FALSE(plane.intersectWith(OdGeLine3d(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0)), p, huge));
  // From z = 1 with a step of 2 in z, the line reaches z = 5 at parameter 2, where x is 1 + 2 = 3.
  ASSERT_TRUE(plane.intersectWith(OdGeLine3d(OdGePoint3d(1, 1, 1), OdGeVector3d(1, 0, 2)), p, huge));
  EXPECT_EQ(p, OdGePoint3d(3, 1, 5));
  // A ray pointing away misses under an ordinary tolerance.
  const OdGeRay3d away(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 0, -1));
  // The supporting line would reach z = 5 at parameter -4, which lies before the ray's start.
  EXPECT_FALSE(plane.intersectWith(away, p));
  const OdGeLineSeg3d through(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 10));
  ASSERT_TRUE(plane.intersectWith(through, p));
  EXPECT_EQ(p, OdGePoint3d(0, 0, 5));
  // The sign follows the plane's normal: z = 2 is three units below z = 5, so the distance is -3.
  EXPECT_DOUBLE_EQ(plane.signedDistanceTo(OdGePoint3d(7, 7, 2)), -3.0);
}

TEST(OdGeLinearEnt3d, ParametersAndClosestPoints)
{
  // The closest point is the query projected on the supporting line and then held within the
  // curve's range. The parameter counts in units of the given vector: for the line through (1, 1,
  // 1) along (2, 0, 0), the query (5, 3, 0) gives 4 * 2 / 4 = 2.
  struct Case
  {
    std::shared_ptr<OdGeLinearEnt3d> curve;
    OdGePoint3d query;
    double param;
    OdGePoint3d closest;
  };
  const Case cases[] = {
    // Segments run over [0, 1]; outside they stop at their ends.
    {std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0)), {1, 1, 0}, 0.5, {1, 0, 0}},
    {std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0)), {-1, 1, 0}, 0.0, {0, 0, 0}},
    {std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0)), {5, 0, 3}, 1.0, {2, 0, 0}},
    // Lines and rays along the direction as given, not made unit.
    {std::make_shared<OdGeLine3d>(OdGePoint3d(1, 1, 1), OdGeVector3d(2, 0, 0)), {5, 3, 0}, 2.0, {5, 1, 1}},
    {std::make_shared<OdGeLine3d>(OdGePoint3d(1, 1, 1), OdGeVector3d(2, 0, 0)), {-3, 3, 0}, -2.0, {-3, 1, 1}},
    {std::make_shared<OdGeRay3d>(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 4, 0)), {0, 9, 0}, 2.0, {1, 9, 1}},
    {std::make_shared<OdGeRay3d>(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 4, 0)), {0, -9, 0}, 0.0, {1, 1, 1}},
  };
  for (const Case& c : cases)
  {
    // No case expects -99, so an output that was never written cannot pass for a result.
    double t = -99.0;
    const OdGePoint3d closest = c.curve->closestPointTo(c.query, t);
    EXPECT_DOUBLE_EQ(t, c.param);
    EXPECT_EQ(closest, c.closest);
    EXPECT_DOUBLE_EQ(c.curve->distanceTo(c.query), c.query.distanceTo(c.closest));
    double on = -99.0;
    // The closest point is fed back in: isOn() must accept it and report the same parameter that
    // the projection found, including at clamped ends.
    EXPECT_TRUE(c.curve->isOn(c.closest, on));
    EXPECT_DOUBLE_EQ(on, c.param);
  }
}

TEST(OdGeLinearEnt3d, IntersectionsRespectTheRangesAndParallels)
{
  // This segment lies on y = x from x = 0 to x = 4, and the cases probe its limits. The second
  // segment stops at (1, 3) before reaching the crossing at (2, 2), the ray at x = 5 passes beyond
  // the end, and the line at z = 1 passes above without touching.
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 4, 0));
  struct Case
  {
    std::shared_ptr<OdGeLinearEnt3d> other;
    bool hits;
    OdGePoint3d at;
  };
  const Case cases[] = {
    {std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 4, 0), OdGePoint3d(4, 0, 0)), true, {2, 2, 0}},
    {std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 4, 0), OdGePoint3d(1, 3, 0)), false, {}},
    {std::make_shared<OdGeLine3d>(OdGePoint3d(0, 4, 0), OdGeVector3d(1, -1, 0)), true, {2, 2, 0}},
    {std::make_shared<OdGeLine3d>(OdGePoint3d(0, 1, 0), OdGeVector3d(1, 1, 0)), false, {}},
    {std::make_shared<OdGeLine3d>(OdGePoint3d(0, 4, 1), OdGeVector3d(1, -1, 0)), false, {}},
    {std::make_shared<OdGeRay3d>(OdGePoint3d(5, 0, 0), OdGeVector3d(0, 1, 0)), false, {}},
    {std::make_shared<OdGeRay3d>(OdGePoint3d(3, 0, 0), OdGeVector3d(0, 1, 0)), true, {3, 3, 0}},
  };
  for (const Case& c : cases)
  {
    OdGePoint3d p;
    EXPECT_EQ(a.intersectWith(*c.other, p), c.hits);
    // The point is compared only after a hit; on a miss the test makes no demand on what p holds.
    if (c.hits)
    {
      EXPECT_EQ(p, c.at);
    }
  }
  // Sharing a direction is not enough. (-1, -1, 0) lies on y = x, whereas (-1, 0, 0) puts a
  // parallel line beside it.
  EXPECT_TRUE(a.isColinearTo(OdGeLine3d(OdGePoint3d(-1, -1, 0), OdGeVector3d(3, 3, 0))));
  EXPECT_FALSE(a.isColinearTo(OdGeLine3d(OdGePoint3d(-1, 0, 0), OdGeVector3d(3, 3, 0))));
}

TEST(OdGeLinearEnt2d, SegmentsAndRaysInThePlane)
{
  const OdGeLineSeg2d seg(OdGePoint2d(0, 0), OdGePoint2d(4, 0));
  // The projection of (1, 5) falls at x = 1 on a length of 4, hence 0.25. For (9, 5) the raw value
  // 2.25 is past the end and is held at 1.
  EXPECT_DOUBLE_EQ(seg.paramOf(OdGePoint2d(1, 5)), 0.25);
  EXPECT_DOUBLE_EQ(seg.paramOf(OdGePoint2d(9, 5)), 1.0);
  OdGePoint2d p;
  ASSERT_TRUE(seg.intersectWith(OdGeRay2d(OdGePoint2d(3, -2), OdGeVector2d(0, 1)), p));
  EXPECT_EQ(p, OdGePoint2d(3, 0));
  // Starting at y = 2 and heading up, the ray has already passed the segment; the same ray
  // starting at y = -2 hits it.
  EXPECT_FALSE(seg.intersectWith(OdGeRay2d(OdGePoint2d(3, 2), OdGeVector2d(0, 1)), p));
  EXPECT_FALSE(seg.intersectWith(OdGeLine2d(OdGePoint2d(0, 1), OdGeVector2d(1, 0)), p));
  OdGeLineSeg2d reversed = seg;
  // Reversing swaps the end points, so parameter 0 now belongs to the former end.
  reversed.reverseParam();
  EXPECT_EQ(reversed.startPoint(), seg.endPoint());
  EXPECT_EQ(reversed.endPoint(), seg.startPoint());
}

TEST(OdGeCircArc3d, ParamOfIsTheAngleAboutTheCentreInClosedForm)
{
  // The normal and reference are perpendicular but not of unit length, and the frame is tilted
  // against all three axes, so a mistake in either axis would show in the angles.
  const OdGeCircArc3d arc(OdGePoint3d(1, -2, 3), OdGeVector3d(1, 2, 2), OdGeVector3d(2, -1, 0), 2.5, 0.5, 4.0);
  struct Case
  {
    double angle, lift, radial;
  };
  const Case cases[] = {{0.5, 0.0, 0.0}, {1.25, 3.0, -1.0}, {2.0, -1.0, 7.0}, {3.9, 0.5, -2.4}, {4.0, 0.0, 0.0}};
  for (const Case& c : cases)
  {
    const OdGePoint3d q = onCircle(arc, c.angle, c.lift, c.radial);
    EXPECT_TRUE(GeTest::angleClose(arc.paramOf(q), c.angle, 16)) << c.angle;
    EXPECT_TRUE(arc.closestPointTo(q).isEqualTo(onCircle(arc, c.angle, 0.0, 0.0), OdGeTol(1e-12)));
  }
  // Outside the sweep the nearer end is the answer.
  EXPECT_DOUBLE_EQ(arc.paramOf(onCircle(arc, 0.3, 1.0, 0.0)), 0.5);
  // At 4.3 the end is 0.3 away, while the start is about 2.48 away going on round the circle, so
  // the answer is 4.0. Adding a whole turn to the query must not change it.
  EXPECT_DOUBLE_EQ(arc.paramOf(onCircle(arc, 4.3, 1.0, 0.0)), 4.0);
  EXPECT_DOUBLE_EQ(arc.paramOf(onCircle(arc, 4.3 + kTwoPi, 1.0, 0.0)), 4.0);
  // Arc length is radius times sweep: 2.5 * 3.5 = 8.75.
  EXPECT_DOUBLE_EQ(arc.length(0.5, 4.0), 2.5 * 3.5);
}

TEST(OdGeCircArc3d, ATangentLineMeetsTheCircleOnce)
{
  const OdGeCircArc3d circle(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, 1.0);
  // Lines in the circle's plane meet it once at y = 1, twice at y = 0.5 and not at all at y = 2.
  // Lines along Z cross the plane at a single point, which counts only if it lies on the circle:
  // 0.6² + 0.8² is 1, but 0.6² + 0.7² is 0.85.
  struct Case
  {
    OdGeLine3d line;
    int count;
  };
  const Case cases[] = {{OdGeLine3d(OdGePoint3d(0, 1, 0), OdGeVector3d(1, 0, 0)), 1},
                        {OdGeLine3d(OdGePoint3d(0, 0.5, 0), OdGeVector3d(1, 0, 0)), 2},
                        {OdGeLine3d(OdGePoint3d(0, 2, 0), OdGeVector3d(1, 0, 0)), 0},
                        {OdGeLine3d(OdGePoint3d(0.6, 0.8, -1), OdGeVector3d(0, 0, 1)), 1},
                        {OdGeLine3d(OdGePoint3d(0.6, 0.7, -1), OdGeVector3d(0, 0, 1)), 0}};
  for (const Case& c : cases)
  {
    int n = -1;
    OdGePoint3d p1, p2;
    circle.intersectWith(c.line, n, p1, p2);
    EXPECT_EQ(n, c.count);
    // Only the points that n announces are read, p1 first and then p2. Each must lie at distance 1
    // from the centre.
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR((i ? p2 : p1).distanceTo(OdGePoint3d::kOrigin), 1.0, 1e-15);
  }
  // Two circles touching from outside meet once, crossing ones twice.
  int n = -1;
  OdGePoint3d p1, p2;
  // The centres are 2 apart, exactly the sum of the radii, so the circles share the single point
  // (1, 0, 0).
  circle.intersectWith(OdGeCircArc3d(OdGePoint3d(2, 0, 0), OdGeVector3d::kZAxis, 1.0), n, p1, p2);
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-12)));
  // The centres are about 1.414 apart, less than the sum of the radii, and the circles cross at
  // (1, 0) and (0, 1).
  circle.intersectWith(OdGeCircArc3d(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, 1.0), n, p1, p2);
  EXPECT_EQ(n, 2);
  // A circle standing in the XZ plane crosses the unit circle at (+-1, 0, 0).
  circle.intersectWith(OdGeCircArc3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 1.0), n, p1, p2);
  EXPECT_EQ(n, 2);
  // The order of the two points is left open, so the absolute value accepts either (1, 0, 0) or
  // (-1, 0, 0) as p1.
  EXPECT_NEAR(std::fabs(p1.x), 1.0, 1e-12);
}

TEST(OdGeCircArc3d, ProjectionsOfACircleAreCirclesEllipsesOrSegments)
{
  // A circle tilted by alpha about X, seen along Z: radii r and r cos alpha.
  const double r = 3.0;
  for (double alpha : {0.0, 0.3, 1.0, kPi / 2})
  {
    // The reference along X stays perpendicular to this normal at every tilt. At alpha = pi/2 the
    // circle stands edge-on to the XY plane. The computed cosine there is tiny but not zero, so
    // recognising the segment takes a tolerance rather than an exact comparison with zero.
    const OdGeCircArc3d circle(OdGePoint3d(1, 2, 3), OdGeVector3d(0, -std::sin(alpha), std::cos(alpha)),
                               OdGeVector3d::kXAxis, r, 0.0, kTwoPi);
    // The projection is returned as a new object that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<OdGeEntity3d> image(circle.orthoProject(OdGePlane::kXYPlane));
    ASSERT_TRUE(image);
    if (alpha == 0.0)
    {
      // The kind is asserted before the cast: a static_cast to the wrong class would be undefined
      // behaviour, and ASSERT_EQ leaves the test first.
      ASSERT_EQ(image->type(), OdGe::kCircArc3d);
      EXPECT_NEAR(static_cast<OdGeCircArc3d&>(*image).radius(), r, 1e-12);
    }
    else if (alpha == kPi / 2)
    {
      ASSERT_EQ(image->type(), OdGe::kLineSeg3d);
      EXPECT_NEAR(static_cast<OdGeLineSeg3d&>(*image).length(), 2 * r, 1e-12);
    }
    else
    {
      ASSERT_EQ(image->type(), OdGe::kEllipArc3d);
      const auto& e = static_cast<OdGeEllipArc3d&>(*image);
      // The diameter along X is parallel to the plane and keeps its length, while the one across
      // it shrinks by cos alpha. For alpha = 1 the radii are 3 and about 1.621.
      EXPECT_NEAR(e.majorRadius(), r, 1e-12);
      EXPECT_NEAR(e.minorRadius(), r * std::cos(alpha), 1e-12);
      EXPECT_NEAR(e.center().distanceTo(OdGePoint3d(1, 2, 0)), 0.0, 1e-12);
    }
  }
  // The direction X lies in the XY plane, so points can never reach the plane along it and there
  // is no image.
  EXPECT_EQ(OdGeCircArc3d().project(OdGePlane::kXYPlane, OdGeVector3d::kXAxis), nullptr);
}

TEST(OdGeEllipArc3d, ClosestPointsMatchDenseSampling)
{
  // The fixed seed gives the same queries from run to run, so a failure can be repeated.
  std::mt19937 rng(33);
  std::uniform_real_distribution<double> coord(-6.0, 6.0);
  const OdGeEllipArc3d arcs[] = {
    OdGeEllipArc3d(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 1, 0), OdGeVector3d(-1, 1, 0), 4.0, 1.5, 0.0, kTwoPi),
    OdGeEllipArc3d(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0.6, 0.8), 3.0, 2.9, 0.7, 2.9),
    // Axes that are not perpendicular: still an ellipse, on its own parameters.
    OdGeEllipArc3d(OdGePoint3d(-1, 0, 2), OdGeVector3d(1, 0, 0), OdGeVector3d(1, 1, 0), 2.0, 5.0, -1.0, 3.5),
    OdGeEllipArc3d(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0), 5.0, 0.5, 3.0, 6.0)};
  for (const OdGeEllipArc3d& arc : arcs)
  {
    // The centre and points near it are the awkward queries: from the centre of a full ellipse,
    // both ends of the minor axis are equally near. For that reason the loop compares distances
    // and not parameters.
    std::vector<OdGePoint3d> queries = {arc.center(), arc.center() + arc.majorAxis() * 0.1,
                                        arc.center() + arc.minorAxis() * 0.2, arc.startPoint(), arc.endPoint()};
    for (int i = 0; i < 60; ++i)
      queries.push_back(arc.center() + OdGeVector3d(coord(rng), coord(rng), coord(rng) * 0.3));
    for (const OdGePoint3d& q : queries)
    {
      const double oracle = GeTest::sampledClosestParam(arc, q, arc.startAng(), arc.endAng());
      const double ours = arc.closestPointTo(q).distanceTo(q);
      // The closest point may be slightly nearer than the sampled one but not farther. The lower
      // bound that follows stops a point off the arc, which could be closer still, from passing.
      EXPECT_LE(ours, arc.evalPoint(oracle).distanceTo(q) + 1e-12) << q.x << " " << q.y << " " << q.z;
      EXPECT_GE(ours, arc.evalPoint(oracle).distanceTo(q) - 1e-9);
    }
  }
}

TEST(OdGeEllipArc3d, TransformsAndReversalsKeepThePoints)
{
  const OdGeEllipArc3d arc(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 4.0, 1.0, 0.3, 2.5);
  // The matrix starts as the identity, and three entries are then changed. The semi-axes (4, 0, 0)
  // and (0, 1, 0) map to (4, 0, 0) and (0.7, 2, 0), which are no longer perpendicular, so
  // transformBy() has to find new principal axes.
  OdGeMatrix3d stretch;
  stretch.entry[0][1] = 0.7; // a shear: the image axes are no longer the images of the axes
  stretch.entry[2][2] = 3.0;
  stretch.entry[1][1] = 2.0;
  OdGeEllipArc3d image = arc;
  image.transformBy(stretch);
  EXPECT_TRUE(image.majorAxis().isPerpendicularTo(image.minorAxis(), OdGeTol(1e-12)));
  EXPECT_GE(image.majorRadius(), image.minorRadius());
  for (int i = 0; i <= 8; ++i)
  {
    const double t = arc.startAng() + (arc.endAng() - arc.startAng()) * i / 8;
    // New axes shift the parameter by a constant, so equal fractions of both ranges still name the
    // same point. This also confirms that the direction of travel is kept.
    const double shifted = image.startAng() + (image.endAng() - image.startAng()) * i / 8;
    EXPECT_LT(image.evalPoint(shifted).distanceTo(stretch * arc.evalPoint(t)), 1e-12);
  }
  OdGeEllipArc3d reversed = arc;
  reversed.reverseParam();
  EXPECT_LT(reversed.startPoint().distanceTo(arc.endPoint()), 1e-14);
  EXPECT_LT(reversed.endPoint().distanceTo(arc.startPoint()), 1e-14);
  EXPECT_NEAR(reversed.length(reversed.startAng(), reversed.endAng()), arc.length(0.3, 2.5), 1e-12);
  OdGeMatrix3d flatten;
  flatten.entry[1][1] = 0.0;
  // The zero entry maps the minor axis (0, 1, 0) to a zero vector, so the ellipse collapses. The
  // arc is assigned again first, so that the call starts from the original axes and not the
  // sheared ones.
  EXPECT_EQ(errorOf([&] { image = arc; image.transformBy(flatten); }), eInvalidInput);
}

TEST(OdGeEllipArc3d, LengthOfACircularEllipseIsRadiusTimesSweep)
{
  const OdGeEllipArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(1, 0, 0), 2.0, 2.0);
  EXPECT_NEAR(circle.length(0.0, kTwoPi), 4.0 * kPi, 1e-11);
  // Length is signed: running from 1.0 back to 0.5 with radius 2 gives 2 * (-0.5) = -1.
  EXPECT_NEAR(circle.length(1.0, 0.5), -1.0, 1e-12);
}

TEST(OdGeCircArc2d, AnglesRunInTheArcsOwnSense)
{
  // perp is ref turned a quarter turn counterclockwise. A clockwise arc goes from ref towards
  // -perp, which is why s flips the sine term below while the angles themselves stay positive and
  // increasing.
  const OdGeVector2d ref(0.6, 0.8), perp(-0.8, 0.6);
  for (bool cw : {false, true})
  {
    const OdGeCircArc2d arc(OdGePoint2d(1, 1), 2.0, 0.5, 2.0, ref, cw);
    const double s = cw ? -1.0 : 1.0;
    for (double t : {0.5, 1.0, 2.0})
    {
      const OdGePoint2d expected = OdGePoint2d(1, 1) + (ref * std::cos(t) + perp * (s * std::sin(t))) * 2.0;
      EXPECT_LT(arc.evalPoint(t).distanceTo(expected), 1e-15);
      EXPECT_NEAR(arc.paramOf(expected), t, 1e-15);
    }
    OdGeCircArc2d complement = arc;
    // The complement joins the same start and end the other way round the circle. The sense
    // therefore flips and the sweep of 1.5 becomes 2 pi - 1.5, about 4.78.
    complement.setToComplement();
    EXPECT_EQ(complement.isClockWise(), !cw);
    EXPECT_LT(complement.startPoint().distanceTo(arc.startPoint()), 1e-14);
    EXPECT_LT(complement.endPoint().distanceTo(arc.endPoint()), 1e-14);
    EXPECT_NEAR(complement.endAng() - complement.startAng(), kTwoPi - 1.5, 1e-14);
  }
  // Three points turning clockwise make a clockwise arc through them.
  const OdGeCircArc2d three(OdGePoint2d(0, 1), OdGePoint2d(1, 0), OdGePoint2d(0, -1));
  EXPECT_TRUE(three.isClockWise());
  EXPECT_LT(three.center().distanceTo(OdGePoint2d(0, 0)), 1e-15);
  // From (0, 1) through (1, 0) to (0, -1) is half a turn, and a quarter turn after the start must
  // land on the middle point.
  EXPECT_NEAR(three.endAng() - three.startAng(), kPi, 1e-15);
  EXPECT_LT(three.evalPoint(three.startAng() + kPi / 2).distanceTo(OdGePoint2d(1, 0)), 1e-15);
}

TEST(OdGeEllipArc2d, ClockwiseAxesAndClosestPoints)
{
  // Turning from the major axis (1, 0) to the minor axis (0, -1) is a clockwise turn, and that
  // alone sets the sense.
  const OdGeEllipArc2d arc(OdGePoint2d(1, 0), OdGeVector2d(1, 0), OdGeVector2d(0, -1), 3.0, 1.0, 0.0, 2.0);
  EXPECT_TRUE(arc.isClockWise());
  const OdGePoint2d q(2.0, -3.0);
  const double oracle = GeTest::sampledClosestParam(arc, q, 0.0, 2.0);
  EXPECT_NEAR(arc.distanceTo(q), arc.evalPoint(oracle).distanceTo(q), 1e-12);
  // The parameter gets a looser bound than the distance. Near the minimum, at about t = 1.3, the
  // distance hardly changes, so a small error in the sampled parameter barely affects it.
  EXPECT_NEAR(arc.paramOf(q), oracle, 1e-6);
}

TEST(OdGeEditionTypes, B10_ConstantsAndLayout)
{
  EXPECT_TRUE(OdGeNormal3d::kIdentity.isZeroLength());
  EXPECT_TRUE(OdGeNormal2d::kIdentity.isZeroLength());
  EXPECT_EQ(OdGeNormal3d::kZAxis, OdGeVector3d::kZAxis);
  // DBL_MAX in the fields marks an undefined extent, so code that does arithmetic on extents has
  // to test for this value first.
  EXPECT_EQ(OdGeLcsExtents3d::kUndefinedLcsValue.center().x, DBL_MAX);
  EXPECT_EQ(OdGeLcsExtents3d::kUndefinedLcsValue.halfSize().z, DBL_MAX);
  EXPECT_EQ(OdGeLcsExtents2d::kUndefinedWcsValue.maxPoint().y, DBL_MAX);
  // Callers read the optional's first field as the pointer to the value.
  double radius = 2.5;
  // The optional stores the address of radius and not a copy, as the pointer check shows. The
  // variable must therefore outlive it.
  const OdGeX::optional_value<double const> given(radius);
  const OdGeX::optional_value<double const> none;
  EXPECT_EQ(*reinterpret_cast<const double* const*>(&given), &radius);
  EXPECT_EQ(*reinterpret_cast<const double* const*>(&none), nullptr);
  // The object is exactly one pointer in size, and an empty one holds null. Adding a field or a
  // virtual function would break callers that read it as a bare pointer.
  EXPECT_EQ(sizeof(given), sizeof(void*));
  EXPECT_EQ(static_cast<int>(OdGeX::kArcRangeOrderCounterClockwise), 1);
  EXPECT_EQ(static_cast<int>(OdGeX::kArcRangeOrderClockwise), 2);
}

TEST(OdGeCurve3d, DerivativesMatchCentralDifferences)
{
  std::vector<std::unique_ptr<OdGeCurve3d>> curves;
  curves.push_back(std::make_unique<OdGeLineSeg3d>(OdGePoint3d(1, 2, 3), OdGePoint3d(-2, 5, 0)));
  curves.push_back(std::make_unique<OdGeRay3d>(OdGePoint3d(1, 2, 3), OdGeVector3d(0.5, -1, 2)));
  curves.push_back(std::make_unique<OdGeCircArc3d>(OdGePoint3d(1, 0, 2), OdGeVector3d(1, 1, 1),
                                                   OdGeVector3d(1, -1, 0), 2.0, 0.2, 5.0));
  curves.push_back(std::make_unique<OdGeEllipArc3d>(OdGePoint3d(0, 1, 0), OdGeVector3d(0, 0, 1),
                                                    OdGeVector3d(1, 1, 0), 3.0, 1.0, -1.0, 2.0));
  // The step suits the first difference, whose error is around h², or 1e-10. The second difference
  // divides rounding noise of about 1e-16 by h², leaving errors near 1e-6, so its bound below is
  // much looser.
  const double h = 1e-5;
  for (const auto& curve : curves)
  {
    OdGeInterval range;
    curve->getInterval(range);
    const double lo = range.lowerBound();
    // Offsets are taken from the lower bound because a ray has no upper one. For the segment,
    // whose range is [0, 1], the offset 1.3 also evaluates past the end.
    for (double t : {lo + 0.1, lo + 0.7, lo + 1.3})
    {
      OdGeVector3dArray d;
      const OdGePoint3d p = curve->evalPoint(t, 2, d);
      // The array holds the first derivative in d[0] and the second in d[1]. The size is asserted
      // before either is read.
      ASSERT_EQ(d.size(), 2u);
      EXPECT_LT(p.distanceTo(curve->evalPoint(t)), 1e-15);
      const OdGeVector3d first = (curve->evalPoint(t + h) - curve->evalPoint(t - h)) / (2 * h);
      const OdGeVector3d second =
        (curve->evalPoint(t + h).asVector() + curve->evalPoint(t - h).asVector() - p.asVector() * 2.0) / (h * h);
      // The bound grows with the derivative's length, and the added 1 keeps it usable when the
      // derivative is zero, as the second one is for straight curves.
      EXPECT_LT((d[0] - first).length(), 1e-8 * (1.0 + first.length())) << curve->type() << " " << t;
      EXPECT_LT((d[1] - second).length(), 1e-3 * (1.0 + second.length())) << curve->type() << " " << t;
    }
  }
}

TEST(OdGeLinearEnt3d, ProjectionsKeepTheKindOrVanish)
{
  const OdGePlane plane(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis);
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 5), OdGePoint3d(2, 2, 7));
  // Projecting along Z replaces only the z coordinates, so ends at z = 5 and z = 7 both land on z
  // = 1.
  std::unique_ptr<OdGeEntity3d> image(seg.project(plane, OdGeVector3d(0, 0, 1)));
  ASSERT_TRUE(image);
  ASSERT_EQ(image->type(), OdGe::kLineSeg3d);
  EXPECT_EQ(static_cast<OdGeLineSeg3d&>(*image).startPoint(), OdGePoint3d(0, 0, 1));
  EXPECT_EQ(static_cast<OdGeLineSeg3d&>(*image).endPoint(), OdGePoint3d(2, 2, 1));
  const OdGeRay3d ray(OdGePoint3d(0, 0, 5), OdGeVector3d(1, 0, 1));
  image.reset(ray.project(plane, OdGeVector3d(1, 0, 1)));
  EXPECT_FALSE(image) << "a ray along the direction projects to a point";
  image.reset(ray.project(plane, OdGeVector3d(1, 0, 0)));
  EXPECT_FALSE(image) << "a direction in the plane";
  // The image direction is (1, 1, 1) without its part along the normal. It stays (1, 1, 0) and is
  // not made unit, so parameters on the image match those on the line.
  image.reset(OdGeLine3d(OdGePoint3d(0, 0, 5), OdGeVector3d(1, 1, 1)).orthoProject(plane));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->type(), OdGe::kLine3d);
  EXPECT_EQ(static_cast<OdGeLine3d&>(*image).direction(), OdGeVector3d(1, 1, 0));
}

TEST(OdGeCircArc2d, AMirrorTurnsTheSenseAndKeepsThePoints)
{
  const OdGeCircArc2d arc(OdGePoint2d(1, 2), 3.0, 0.5, 2.0, OdGeVector2d(1, 0), false);
  OdGeMatrix2d mirror;
  // Negating x reverses orientation, which turns a counterclockwise arc into a clockwise one.
  mirror.entry[0][0] = -1.0; // x -> -x
  OdGeCircArc2d image = arc;
  image.transformBy(mirror);
  EXPECT_TRUE(image.isClockWise());
  for (double t : {0.5, 1.2, 2.0})
  {
    // The same t is used on both arcs: the mirrored one must keep its parameters, so evaluating
    // and then mirroring equals mirroring and then evaluating.
    OdGePoint2d p = arc.evalPoint(t);
    p.x = -p.x;
    EXPECT_LT(image.evalPoint(t).distanceTo(p), 1e-14);
  }
  // The ellipse is made from the unmirrored arc and transformed separately. Matching ends and
  // sense show that both classes treat a reflection alike.
  OdGeEllipArc2d ellipse(arc);
  ellipse.transformBy(mirror);
  EXPECT_TRUE(ellipse.isClockWise());
  EXPECT_LT(ellipse.startPoint().distanceTo(image.startPoint()), 1e-14);
  EXPECT_LT(ellipse.endPoint().distanceTo(image.endPoint()), 1e-14);
}
