// Extension of geometry curves: segments into rays and lines, arcs and
// ellipses into their full curves with the added part, and ends moved to a
// point with the growth, by hand on quarter circles and unit segments.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/closest/WyCurvesExtend.h"
#include "ext/GeExtAngle.h"
#include "ge/GeKnotVector.h"
#include "ge/GeNurbCurve2d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// Works for 2d and 3d points alike. The bound is an absolute distance, fit for the small
// coordinates used here.
template <class Point>
void expectSame(const Point& actual, const Point& expected)
{
  EXPECT_LE(actual.distanceTo(expected), 1e-12);
}

// Reads the sweep as a positive amount for clockwise arcs too, which lets the backward cases
// expect 3pi/2 and not its negative. A failed read is recorded and the test goes on.
template <class Arc>
double sweepOf(const Arc& arc)
{
  double sweep = 0.0;
  EXPECT_TRUE(geGetArcAngle(arc, sweep));
  return sweep;
}
} // namespace

// The flag chooses which end of the segment the result starts from. The added ray begins at the
// other end and runs the same way, so segment and added part together make up the result.
TEST(ExtendGeObject, SegmentIntoRayAndLine)
{
  const OdGeLineSeg3d seg(OdGePoint3d(1, 0, 0), OdGePoint3d(3, 0, 0));
  OdGeRay3d ray, added;
  EXPECT_TRUE(ExtendGeObject(seg, ray, &added, true));
  expectSame(ray.pointOnLine(), seg.startPoint());
  expectSame(added.pointOnLine(), seg.endPoint());
  EXPECT_GT(added.direction().x, 0.0);
  // Both outputs are used again, so base and direction from the forward call must be overwritten.
  EXPECT_TRUE(ExtendGeObject(seg, ray, &added, false));
  expectSame(ray.pointOnLine(), seg.endPoint());
  expectSame(added.pointOnLine(), seg.startPoint());
  EXPECT_LT(added.direction().x, 0.0);
  // Flag clear: the line runs from the end towards the start, and the part
  // ahead of it starts at the start.
  OdGeLine3d line;
  OdGeRay3d ahead, behind;
  EXPECT_TRUE(ExtendGeObject(seg, line, &ahead, &behind, false));
  expectSame(line.pointOnLine(), seg.endPoint());
  EXPECT_LT(line.direction().x, 0.0);
  expectSame(ahead.pointOnLine(), seg.startPoint());
  EXPECT_LT(ahead.direction().x, 0.0);
  // The part behind starts where the line has its base and runs the opposite way, here from (3, 0,
  // 0) along +x.
  expectSame(behind.pointOnLine(), seg.endPoint());
  EXPECT_GT(behind.direction().x, 0.0);
  // At a length of 1e-12 the segment has no usable direction, so both calls refuse it. The added
  // parts are optional and are passed as null.
  const OdGeLineSeg2d point(OdGePoint2d(1, 1), OdGePoint2d(1, 1 + 1e-12));
  OdGeRay2d ray2;
  OdGeLine2d line2;
  EXPECT_FALSE(ExtendGeObject(point, ray2, nullptr, true));
  EXPECT_FALSE(ExtendGeObject(point, line2, nullptr, nullptr, true));
}

// Only the half behind the ray's origin is new. It starts at (1, 2) and runs along -y whether the
// line keeps the ray's direction or is turned.
TEST(ExtendGeObject, RayIntoLineAddsWhatLiesBehind)
{
  const OdGeRay2d ray(OdGePoint2d(1, 2), OdGeVector2d(0, 1));
  for (bool keep : {true, false})
  {
    OdGeLine2d line;
    OdGeRay2d added;
    EXPECT_TRUE(ExtendGeObject(ray, line, &added, keep));
    // Exact comparison works because the ray's direction is a unit vector along an axis and is at
    // most negated.
    EXPECT_EQ(line.direction().y, keep ? 1.0 : -1.0);
    expectSame(added.pointOnLine(), ray.pointOnLine());
    EXPECT_EQ(added.direction().y, -1.0);
  }
}

TEST(ExtendGeObject, QuarterCircleForwardAndBackward)
{
  const OdGeCircArc3d arc(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  OdGeCircArc3d full, added;
  // Forward keeps the arc's own angles: the full circle covers 0 to 2pi, and the added part covers
  // the arc's end at pi/2 up to its start plus a turn.
  EXPECT_TRUE(ExtendGeObject(arc, full, &added, true));
  EXPECT_DOUBLE_EQ(full.startAng(), 0.0);
  EXPECT_DOUBLE_EQ(full.endAng(), kTwoPi);
  EXPECT_DOUBLE_EQ(added.startAng(), kPi / 2);
  EXPECT_DOUBLE_EQ(added.endAng(), kTwoPi);
  // Backward: about -z from the start point, the added part running from
  // the start point back to the end point, three quarters of a turn.
  EXPECT_TRUE(ExtendGeObject(arc, full, &added, false));
  EXPECT_TRUE(full.normal().isEqualTo(-OdGeVector3d::kZAxis));
  expectSame(full.startPoint(), arc.startPoint());
  // The ends of a full circle coincide, so comparing points can't show that it is complete; the
  // sweep does.
  EXPECT_NEAR(sweepOf(full), kTwoPi, 1e-12);
  expectSame(added.startPoint(), arc.startPoint());
  expectSame(added.endPoint(), arc.endPoint());
  EXPECT_NEAR(sweepOf(added), 3 * kPi / 2, 1e-12);
  // A quarter turn clockwise from (3, 1) about (1, 1) leads to (1, -1). This rules out an added
  // part that takes the short way over the original arc.
  expectSame(added.evalPoint(added.startAng() + kPi / 2), OdGePoint3d(1, -1, 0));

  // In the plane there is no normal to reverse, so the backward direction is carried by the
  // clockwise flag. The angles still grow along the arc, as the last check of this test uses.
  const OdGeCircArc2d arc2(OdGePoint2d(1, 1), 2.0, 0.0, kPi / 2);
  OdGeCircArc2d full2, added2;
  EXPECT_TRUE(ExtendGeObject(arc2, full2, &added2, false));
  EXPECT_TRUE(full2.isClockWise());
  expectSame(full2.startPoint(), arc2.startPoint());
  expectSame(added2.startPoint(), arc2.startPoint());
  expectSame(added2.endPoint(), arc2.endPoint());
  EXPECT_NEAR(sweepOf(added2), 3 * kPi / 2, 1e-12);
  expectSame(added2.evalPoint(added2.startAng() + kPi / 2), OdGePoint2d(1, -1));
}

// The added part runs from the end angle to the start angle plus a turn, and here both are 0.5 +
// 2pi. The call succeeds with an added arc of no sweep, so a caller must test the sweep and not
// rely on the return value.
TEST(ExtendGeObject, FullCircleIsNotRefused)
{
  const OdGeCircArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.5,
                             0.5 + kTwoPi);
  OdGeCircArc3d full, added;
  EXPECT_TRUE(ExtendGeObject(circle, full, &added, true));
  EXPECT_DOUBLE_EQ(full.startAng(), 0.5);
  EXPECT_NEAR(added.endAng() - added.startAng(), 0.0, 1e-12);
}

// The angles 0.4 to 2.0 span 1.6, which leaves 2pi - 1.6 to add. Backward, that part leads from
// the arc's start to its end; forward, from the end to the start.
TEST(ExtendGeObject, EllipseBackwardStartsAtTheArcsStart)
{
  const OdGeEllipArc3d arc(OdGePoint3d(1, 2, 3), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 4.0, 1.5, 0.4, 2.0);
  OdGeEllipArc3d full, added;
  EXPECT_TRUE(ExtendGeObject(arc, full, &added, false));
  expectSame(full.startPoint(), arc.startPoint());
  expectSame(added.startPoint(), arc.startPoint());
  expectSame(added.endPoint(), arc.endPoint());
  EXPECT_NEAR(sweepOf(added), kTwoPi - 1.6, 1e-12);
  EXPECT_TRUE(ExtendGeObject(arc, full, &added, true));
  expectSame(added.startPoint(), arc.endPoint());
  expectSame(added.endPoint(), arc.startPoint());
  const OdGeEllipArc2d arc2(OdGePoint2d(1, 2), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 4.0, 1.5, 0.4, 2.0);
  OdGeEllipArc2d full2, added2;
  EXPECT_TRUE(ExtendGeObject(arc2, full2, &added2, false));
  expectSame(full2.startPoint(), arc2.startPoint());
  expectSame(added2.startPoint(), arc2.startPoint());
  expectSame(added2.endPoint(), arc2.endPoint());
}

// Growth is measured along the segment's original direction, outward from the moved end, and is
// not the change in length. Moving the end from (2, 0) to (-1, 0) gives -3 although the length
// only drops from 2 to 1.
TEST(ExtendGeObjectTo, SegmentGrowth)
{
  const OdGeLineSeg2d seg(OdGePoint2d(0, 0), OdGePoint2d(2, 0));
  struct Case
  {
    OdGePoint2d to;
    bool atEnd;
    double growth;
  };
  // Behind the moved end the growth is negative; off the line it counts
  // along the segment.
  const Case cases[] = {{{5, 0}, true, 3.0}, {{-1, 0}, true, -3.0}, {{3, 4}, true, 1.0},
                        {{-2, 0}, false, 2.0}, {{1, 1}, false, -1.0}};
  for (const Case& c : cases)
  {
    OdGeLineSeg2d result;
    double growth = 0.0;
    EXPECT_TRUE(ExtendGeObjectTo(seg, result, c.to, c.atEnd, kTol, &growth));
    EXPECT_NEAR(growth, c.growth, 1e-12);
    // The end lands on the given point itself, even off the line. For (3, 4) the growth is 1, from
    // x = 2 to x = 3, while the new end is (3, 4) and not its projection.
    expectSame(c.atEnd ? result.endPoint() : result.startPoint(), c.to);
    expectSame(c.atEnd ? result.startPoint() : result.endPoint(), c.atEnd ? seg.startPoint() : seg.endPoint());
  }
  // A segment of no length has no direction to measure along, so the growth is the plain distance:
  // from (1, 1, 1) to (1, 4, 5) it is 5.
  const OdGeLineSeg3d point(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1));
  OdGeLineSeg3d result;
  double growth = 0.0;
  EXPECT_TRUE(ExtendGeObjectTo(point, result, OdGePoint3d(1, 4, 5), true, kTol, &growth));
  EXPECT_NEAR(growth, 5.0, 1e-12);
}

// The unit quarter circle about the origin, either end moved by an eighth
// of a turn outwards: the growth is pi/4 at either end.
TEST(ExtendGeObjectTo, ArcToAPoint)
{
  const OdGeCircArc3d arc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi / 2);
  const OdGeCircArc2d arc2(OdGePoint2d(0, 0), 1.0, 0.0, kPi / 2);
  struct Case
  {
    double angle;
    bool atEnd;
    double growth;
  };
  // Positive growth means outward at either end. The target at pi/4 lies inside the arc, so moving
  // the end or the start there takes pi/4 off.
  const Case cases[] = {{3 * kPi / 4, true, kPi / 4}, {-kPi / 4, false, kPi / 4}, {kPi / 4, true, -kPi / 4},
                        {kPi / 4, false, -kPi / 4}};
  for (const Case& c : cases)
  {
    const OdGePoint3d to(std::cos(c.angle), std::sin(c.angle), 0.0);
    OdGeCircArc3d result;
    // Set to a value that no case expects, so the check fails if the growth isn't written.
    double growth = 99.0;
    OdGePoint3d middle;
    EXPECT_TRUE(ExtendGeObjectTo(arc, result, to, c.atEnd, false, false, kTol, &growth, &middle));
    EXPECT_NEAR(growth, c.growth, 1e-12) << c.angle << c.atEnd;
    expectSame(result.startPoint(), c.atEnd ? arc.startPoint() : to);
    expectSame(result.endPoint(), c.atEnd ? to : arc.endPoint());
    // Ties the sign to the result: the new sweep is the old quarter turn plus the growth,
    // whichever end moved.
    EXPECT_NEAR(sweepOf(result), kPi / 2 + c.growth, 1e-12);
    OdGeCircArc2d result2;
    const OdGePoint2d to2(to.x, to.y);
    EXPECT_TRUE(ExtendGeObjectTo(arc2, result2, to2, c.atEnd, false, false, kTol, &growth));
    EXPECT_NEAR(growth, c.growth, 1e-12);
    expectSame(c.atEnd ? result2.endPoint() : result2.startPoint(), to2);
  }
  // The point in the kept end's direction: no sweep, the arc shrinks to its
  // start with growth 0.
  OdGeCircArc3d result;
  double growth = 99.0;
  // The point is at distance 2 from the centre of a unit circle, so only its direction counts. The
  // collapse is reported as success with growth 0, not -pi/2, so here the growth doesn't tell how
  // much sweep was lost.
  EXPECT_TRUE(ExtendGeObjectTo(arc, result, OdGePoint3d(2, 0, 0), true, false, false, kTol, &growth));
  EXPECT_EQ(growth, 0.0);
  EXPECT_EQ(result.startAng(), arc.startAng());
  EXPECT_EQ(result.endAng(), arc.startAng());
}

// The moved end reaches the point while the other end stays, and the parameter range remains 0 to
// 1. The second call starts again from the original curve, so the two moves don't add up.
TEST(ExtendGeObjectTo, NurbsCurveReshapedAtItsEnd)
{
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint2dArray points;
  points.append(OdGePoint2d(0, 0));
  points.append(OdGePoint2d(1, 1));
  points.append(OdGePoint2d(2, 0));
  const OdGeNurbCurve2d curve(2, OdGeKnotVector(6, knots), points);
  OdGeNurbCurve2d result;
  EXPECT_TRUE(ExtendGeObjectTo(curve, result, OdGePoint2d(3, -1), true, kTol));
  expectSame(result.evalPoint(1.0), OdGePoint2d(3, -1));
  expectSame(result.evalPoint(0.0), OdGePoint2d(0, 0));
  EXPECT_TRUE(ExtendGeObjectTo(curve, result, OdGePoint2d(-1, 0), false, kTol));
  expectSame(result.evalPoint(0.0), OdGePoint2d(-1, 0));
  // A default curve has no control points to move, so the call refuses it.
  EXPECT_FALSE(ExtendGeObjectTo(OdGeNurbCurve2d(), result, OdGePoint2d(3, -1), true, kTol));
}

TEST(ExtendGeObjectTo, EllipseRunsOnToThePointsAngle)
{
  const OdGeEllipArc2d arc(OdGePoint2d(1, 2), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 4.0, 1.5, 0.4, 2.0);
  OdGeEllipArc2d result;
  // Evaluating beyond the arc's range, at 2.8 past the end at 2.0, gives a point on the same
  // ellipse. Likewise -0.3 lies before the start at 0.4.
  const OdGePoint2d to = arc.evalPoint(2.8);
  EXPECT_TRUE(ExtendGeObjectTo(arc, result, to, true));
  EXPECT_LE(result.endPoint().distanceTo(to), 1e-9);
  EXPECT_LE(result.startPoint().distanceTo(arc.startPoint()), 1e-9);
  const OdGePoint2d before = arc.evalPoint(-0.3);
  // The angle must be taken as one before the start, so that the arc grows backward over it and
  // the other end stays in place.
  EXPECT_TRUE(ExtendGeObjectTo(arc, result, before, false));
  EXPECT_LE(result.startPoint().distanceTo(before), 1e-9);
  EXPECT_LE(result.endPoint().distanceTo(arc.endPoint()), 1e-9);
  // A point off the ellipse is refused by the database.
  EXPECT_FALSE(ExtendGeObjectTo(arc, result, OdGePoint2d(20, 20), true));
}

TEST(CalculateArcMiddlePoint, PassesOn)
{
  OdGePoint2d middle;
  int status = 5;
  // The two vectors point from the centre to the arc's ends. Halfway between them at radius 2 the
  // offset is 2 cos 45 degrees, or sqrt(2), in x and in y, added to the centre (1, 1).
  EXPECT_TRUE(CalculateArcMiddlePoint(OdGePoint2d(1, 1), OdGeVector2d(2, 0), OdGeVector2d(0, 2), kTol, middle, false,
                                      false, false, &status));
  expectSame(middle, OdGePoint2d(1 + std::sqrt(2.0), 1 + std::sqrt(2.0)));
  OdGePoint3d middle3;
  // With the second of the three flags set, the middle is taken on the opposite side: (-sqrt(0.5),
  // -sqrt(0.5)) halves the three quarter turn and not the quarter between the vectors.
  EXPECT_TRUE(CalculateArcMiddlePoint(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0),
                                      OdGeVector3d::kZAxis, kTol, middle3, false, true, false, &status));
  expectSame(middle3, OdGePoint3d(-std::sqrt(0.5), -std::sqrt(0.5), 0));
}
