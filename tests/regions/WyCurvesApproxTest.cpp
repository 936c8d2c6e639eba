// Curves as chains of chords: every chord of a circle or arc stays within the
// deviation (its sagitta, r minus the distance of its middle from the
// centre, at most the deviation), the chain needs at least the closed-form
// count 2 pi / (2 acos(1 - dev / r)) of chords for a full circle, every
// point lies on the curve, and the kinds without chords give none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "regions/approx/WyCurvesApprox.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
using Segments = std::vector<WyCurves::Segment3d>;

// The ends are compared exactly, without a tolerance: each chord must start at the very point
// where the one before ended. Zero or one segment passes, so callers check the count themselves.
void expectChain(const Segments& segments)
{
  for (size_t i = 1; i < segments.size(); ++i)
    EXPECT_EQ(segments[i].start, segments[i - 1].end) << i;
}

// Every end on the circle and every chord within the deviation.
void expectOnCircle(const Segments& segments, const OdGePoint3d& centre, double radius, double deviation)
{
  // An empty list passes here too. The middle of a chord is its point nearest the centre, so
  // testing that one point bounds the whole chord; the factor 1 + 1e-9 only absorbs rounding.
  for (const WyCurves::Segment3d& s : segments)
  {
    EXPECT_NEAR(s.start.distanceTo(centre), radius, 1e-9);
    EXPECT_NEAR(s.end.distanceTo(centre), radius, 1e-9);
    const OdGePoint3d middle = s.start + (s.end - s.start) * 0.5;
    EXPECT_LE(radius - middle.distanceTo(centre), deviation * (1 + 1e-9));
  }
}

// The centre lies off the origin, so chords built around (0, 0) would fail the distance checks.
OdDbCirclePtr circle(double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(1, 2, 0));
  p->setRadius(radius);
  return p;
}

OdDbArcPtr arc()
{
  const OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(1, 2, 0));
  p->setRadius(10);
  p->setStartAngle(0.5);
  p->setEndAngle(2.5);
  return p;
}
} // namespace

TEST(CurvesApprox, CircleChordsStayWithinTheDeviation)
{
  for (const double deviation : {1.0, 0.1, 0.01, 0.001})
  {
    SCOPED_TRACE(deviation);
    Segments segments;
    WyCurves::approximateCircle(circle(10), segments, deviation);
    // With radius 10 and deviation 0.1, acos(0.99) is about 0.1415, so a chord may span 0.2831
    // radians and 6.2832 / 0.2831 = 22.2 rounds up to 23 chords.
    const double fewest = std::ceil(kTwoPi / (2 * std::acos(1 - deviation / 10)));
    EXPECT_GE(static_cast<double>(segments.size()), fewest);
    expectChain(segments);
    expectOnCircle(segments, OdGePoint3d(1, 2, 0), 10, deviation);
    // expectChain compares neighbours only, so the step from the last chord back to the first is
    // checked here, with a tolerance.
    EXPECT_TRUE(segments.front().start.isEqualTo(segments.back().end, OdGeTol(1e-9))) << "the chain closes";
    Segments viaAny;
    // The general entry must treat a circle as approximateCircle does, which the equal count
    // shows.
    WyCurves::approximateCurve(circle(10), viaAny, deviation);
    EXPECT_EQ(viaAny.size(), segments.size());
  }
}

TEST(CurvesApprox, ArcEllipseAndSplineChainsRunFromStartToEnd)
{
  Segments segments;
  const OdDbArcPtr pArc = arc();
  WyCurves::approximateArc(pArc, segments, 0.01);
  ASSERT_GE(segments.size(), 2u);
  expectChain(segments);
  expectOnCircle(segments, OdGePoint3d(1, 2, 0), 10, 0.01);
  OdGePoint3d start, end;
  pArc->getStartPoint(start);
  pArc->getEndPoint(end);
  EXPECT_TRUE(segments.front().start.isEqualTo(start, OdGeTol(1e-9)));
  EXPECT_TRUE(segments.back().end.isEqualTo(end, OdGeTol(1e-9)));

  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5);
  // The vector still holds the chords of the arc. Each call must replace them, or expectChain
  // would find a jump between the two curves.
  WyCurves::approximateEllipse(pEllipse, segments, 0.01);
  ASSERT_GE(segments.size(), 4u);
  expectChain(segments);
  // The major radius is 4 and the ratio 0.5 makes the minor radius 2, so points on the curve
  // satisfy x² / 16 + y² / 4 = 1.
  for (const WyCurves::Segment3d& s : segments)
    EXPECT_NEAR(s.start.x * s.start.x / 16 + s.start.y * s.start.y / 4, 1.0, 1e-9);

  const OdDbSplinePtr pSpline = DbTest::unitCircleSpline();
  WyCurves::approximateSpline(pSpline, segments, 0.01);
  ASSERT_GE(segments.size(), 4u);
  expectChain(segments);
  pSpline->getStartPoint(start);
  EXPECT_TRUE(segments.front().start.isEqualTo(start, OdGeTol(1e-9)));
}

TEST(CurvesApprox, ALineIsItsOwnSegmentAndOtherKindsGiveNone)
{
  // Three stale segments go in and one must come out. The deviation of 100 is far larger than the
  // line's length of about 5.2 and must not matter.
  Segments segments(3);
  WyCurves::approximateCurve(DbTest::line(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)), segments, 100.0);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].start, OdGePoint3d(1, 2, 3));
  EXPECT_EQ(segments[0].end, OdGePoint3d(4, 5, 6));

  const OdDbXlinePtr pXline = OdDbXline::createObject();
  pXline->setUnitDir(OdGeVector3d::kXAxis);
  const OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setUnitDir(OdGeVector3d::kXAxis);
  // All the functions take a plain curve pointer, so a row can hand one of them the wrong kind of
  // curve or none at all. The answer is an empty list.
  const struct
  {
    const char* name;
    void (*approximate)(OdSmartPtr<OdDbCurve>, Segments&, double);
    OdDbCurvePtr curve;
  } kRows[] = {
    {"xline", WyCurves::approximateCurve, pXline},
    {"ray", WyCurves::approximateCurve, pRay},
    {"polyline", WyCurves::approximateCurve, DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})},
    {"nothing", WyCurves::approximateCurve, OdDbCurvePtr()},
    {"a circle as an arc", WyCurves::approximateArc, circle(2)},
    {"an arc as a circle", WyCurves::approximateCircle, arc()},
    {"a line as a spline", WyCurves::approximateSpline, DbTest::line(OdGePoint3d(), OdGePoint3d(1, 0, 0))},
    {"a circle without a bound", WyCurves::approximateCircle, circle(2)},
  };
  for (const auto& row : kRows)
  {
    // Refilled for each row, so that an empty result can only come from the call itself.
    segments.assign(2, WyCurves::Segment3d{});
    // In the last row the kind of curve is right, and the deviation of 0 alone must make the
    // result empty.
    const double deviation = std::string(row.name) == "a circle without a bound" ? 0.0 : 0.1;
    row.approximate(row.curve, segments, deviation);
    EXPECT_TRUE(segments.empty()) << row.name;
  }
  const WyCurves::Segment3d none;
  EXPECT_EQ(none.start, OdGePoint3d::kOrigin);
  EXPECT_EQ(none.end, OdGePoint3d::kOrigin);
}
