// Sampling by chord deviation against closed forms: points on the
// exact circle or ellipse, sagittas within the deviation, chords of dense
// closed-form points within it, and the refusals.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeNurbCurve3d.h"
#include "GeTestUtil.h"
#include "support/ErrorOf.h"

namespace
{
// Checks sampled points and chords against the circle and ellipse formulas, or against the curve's
// own evaluation for splines. The tests ask a curve for samples at a given deviation, then look at
// the ends, the order of the parameters, the points and the chords between neighbours. The helpers
// work on points and parameters as parallel arrays, so their lengths must agree. Further tests
// cover straight curves, refused input, sampling by count, appending and the sense of plane arcs.
// In the distance helper a chord of zero length gives 0/0, and fmax then returns 0, so the
// distance is taken to a.
double segmentDistance(const OdGePoint3d& p, const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdGeVector3d ab = b - a;
  const double f = std::fmin(1.0, std::fmax(0.0, (p - a).dotProduct(ab) / ab.dotProduct(ab)));
  return p.distanceTo(a + ab * f);
}

// The largest distance of the exact curve between each pair of neighbouring
// parameters from the chord of the samples.
double worstChordDeviation(const std::function<OdGePoint3d(double)>& exact, const OdGePoint3dArray& points,
                           const OdGeDoubleArray& params)
{
  double worst = 0.0;
  // The inner loop skips k = 0 and 64, the samples themselves. Fewer than two samples give 0,
  // which would pass as a perfect result, so a caller that needs more has to check the count
  // itself.
  for (unsigned i = 1; i < points.length(); ++i)
    for (int k = 1; k < 64; ++k)
    {
      const double t = params[i - 1] + (params[i] - params[i - 1]) * k / 64.0;
      worst = std::fmax(worst, segmentDistance(exact(t), points[i - 1], points[i]));
    }
  return worst;
}

// Equal neighbours fail too, as a repeated parameter would mean a chord of no length.
void expectStrictlyIncreasing(const OdGeDoubleArray& params)
{
  for (unsigned i = 1; i < params.length(); ++i)
    EXPECT_LT(params[i - 1], params[i]) << i;
}

struct ArcCase
{
  const char* name;
  double radius, start, end, eps;
};

TEST(GeSampling, CircularArcSamplesLieOnTheCircleWithSagittasWithinTheDeviation)
{
  const OdGePoint3d c(1.5, -2.0, 0.75);
  // Both vectors have length 1 and are perpendicular, since 1 * 2 - 2 * 1 + 2 * 0 = 0. With side
  // they form the frame in which angles are measured below.
  const OdGeVector3d n = OdGeVector3d(1.0, 2.0, 2.0) / 3.0;
  const OdGeVector3d ref = OdGeVector3d(2.0, -1.0, 0.0) / std::sqrt(5.0);
  const OdGeVector3d side = n.crossProduct(ref);
  const ArcCase cases[] = {
    {"circle", 3.0, 0.0, kTwoPi, 0.01},      {"quarter", 10.0, 0.3, 0.3 + kPi / 2, 1e-4},
    {"tiny deviation", 1.0, 0.0, 1.0, 1e-9}, {"deviation beyond the radius", 1.0, 0.0, kTwoPi, 5.0},
    {"small arc", 2.0, 1.0, 1.001, 0.1},
  };
  for (const ArcCase& k : cases)
  {
    SCOPED_TRACE(k.name);
    const OdGeCircArc3d arc(c, n, ref, k.radius, k.start, k.end);
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    arc.getSamplePoints(k.start, k.end, k.eps, points, params);
    ASSERT_GE(points.length(), 2u);
    ASSERT_EQ(points.length(), params.length());
    // The ends must be the very numbers passed in, not a sum of steps that comes close to them.
    EXPECT_EQ(params.first(), k.start);
    EXPECT_EQ(params.last(), k.end);
    expectStrictlyIncreasing(params);
    double largestStep = 0.0;
    for (unsigned i = 0; i < points.length(); ++i)
    {
      const OdGeVector3d d = points[i] - c;
      EXPECT_NEAR(d.length(), k.radius, 1e-12 * k.radius);
      EXPECT_NEAR(d.dotProduct(n), 0.0, 1e-12 * k.radius);
      // The angle of the point itself, not the parameter it was made from.
      const double angle = std::atan2(d.dotProduct(side), d.dotProduct(ref));
      // atan2 answers within -pi to pi while the parameters run to two pi. At 4.71 it gives -1.57,
      // and remainder folds the difference of -6.28 back to 0.
      EXPECT_NEAR(std::remainder(angle - params[i], kTwoPi), 0.0, 1e-12);
      if (i > 0)
        largestStep = std::fmax(largestStep, params[i] - params[i - 1]);
    }
    // A chord over the angle s lies at most r * (1 - cos(s / 2)) from its arc. For radius 3 and
    // deviation 0.01 this allows s up to about 0.1633, so the full circle takes 39 steps.
    EXPECT_LE(k.radius * (1.0 - std::cos(largestStep / 2.0)), k.eps * (1.0 + 1e-9));
    // One step fewer would break the deviation: no more samples than needed.
    const unsigned steps = points.length() - 1;
    // A single step can't be reduced, and steps - 1 would divide by zero. With deviation 5.0 on
    // radius 1 no chord is further off than 2, so that case passes with just one step.
    if (steps > 1)
    {
      EXPECT_GT(k.radius * (1.0 - std::cos((k.end - k.start) / (2.0 * (steps - 1)))), k.eps);
    }
  }
}

TEST(GeSampling, EllipseSamplesLieOnTheEllipseWithChordsWithinTheDeviation)
{
  struct Case
  {
    const char* name;
    OdGeVector3d major, minor;
    double a, b, start, end, eps;
  };
  const OdGeVector3d u = OdGeVector3d(3.0, 4.0, 0.0) / 5.0;
  // In the last row the axes are not perpendicular (their dot product is 0.8), so the ellipse must
  // be sampled from the axes as given.
  const Case cases[] = {
    {"full", u, OdGeVector3d(-0.8, 0.6, 0.0), 5.0, 2.0, 0.0, kTwoPi, 1e-3},
    {"flat arc", u, OdGeVector3d(0.0, 0.0, 1.0), 40.0, 0.5, 1.0, 4.0, 1e-2},
    {"skew axes", u, OdGeVector3d(0.0, 1.0, 0.0), 3.0, 2.5, 0.0, kTwoPi, 1e-3},
  };
  const OdGePoint3d c(-4.0, 2.0, 1.0);
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    const OdGeEllipArc3d ellipse(c, k.major, k.minor, k.a, k.b, k.start, k.end);
    // Worked out from the definition rather than by evalPoint, so an error in the curve's own
    // evaluation would show.
    const auto exact = [&](double t) { return c + k.major * (k.a * std::cos(t)) + k.minor * (k.b * std::sin(t)); };
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    ellipse.getSamplePoints(k.start, k.end, k.eps, points, params);
    ASSERT_EQ(points.length(), params.length());
    EXPECT_EQ(params.first(), k.start);
    EXPECT_EQ(params.last(), k.end);
    expectStrictlyIncreasing(params);
    for (unsigned i = 0; i < points.length(); ++i)
      EXPECT_LE(points[i].distanceTo(exact(params[i])), 1e-12 * k.a);
    EXPECT_LE(worstChordDeviation(exact, points, params), k.eps * (1.0 + 1e-9));
  }
}

TEST(GeSampling, NurbsChordsStayWithinTheDeviation)
{
  // A cubic with an inflexion and a rational quadratic quarter circle.
  const double cubicKnots[] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
  OdGePoint3dArray cubicPoints;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 3, 0), OdGePoint3d(3, -2, 1),
                               OdGePoint3d(5, 4, 0), OdGePoint3d(7, 0, -1)})
    cubicPoints.append(p);
  // Nine knots belong to five points of degree 3, as 5 + 3 + 1 = 9; the quarter circle has 3 + 2 +
  // 1 = 6.
  const OdGeNurbCurve3d cubic(3, OdGeKnotVector(9, cubicKnots), cubicPoints, OdGeDoubleArray(), false);
  const double quarterKnots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint3dArray quarterPoints;
  for (const OdGePoint3d& p : {OdGePoint3d(2, 0, 0), OdGePoint3d(2, 2, 0), OdGePoint3d(0, 2, 0)})
    quarterPoints.append(p);
  OdGeDoubleArray quarterWeights;
  // The middle weight is the cosine of 45 degrees, half the angle of the arc; this makes the
  // rational quadratic an exact quarter circle.
  for (double w : {1.0, std::sqrt(0.5), 1.0})
    quarterWeights.append(w);
  const OdGeNurbCurve3d quarter(2, OdGeKnotVector(6, quarterKnots), quarterPoints, quarterWeights, false);
  for (const OdGeNurbCurve3d* curve : {&cubic, &quarter})
    for (double eps : {0.1, 1e-3, 1e-6})
    {
      SCOPED_TRACE(eps);
      OdGeInterval range;
      curve->getInterval(range);
      OdGePoint3dArray points;
      OdGeDoubleArray params;
      curve->getSamplePoints(&range, eps, points, &params);
      EXPECT_EQ(params.first(), range.lowerBound());
      EXPECT_EQ(params.last(), range.upperBound());
      expectStrictlyIncreasing(params);
      // Here the curve is measured against itself, so this loop tests the chords and not where the
      // curve lies. The radius check further down does that for the quarter circle.
      const auto exact = [&](double t) { return curve->evalPoint(t); };
      EXPECT_LE(worstChordDeviation(exact, points, params), eps * (1.0 + 1e-9));
    }
  // The quarter circle's samples lie on the circle of radius 2.
  OdGePoint3dArray points;
  quarter.getSamplePoints(nullptr, 1e-4, points);
  for (const OdGePoint3d& p : points)
    EXPECT_NEAR(p.asVector().length(), 2.0, 1e-12);
}

TEST(GeSampling, StraightCurvesGiveTheirEnds)
{
  const OdGeLineSeg3d segment(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 6, 3));
  OdGePoint3dArray points;
  // A null range stands for the whole segment. Its chord is the curve itself, so even a small
  // deviation calls for no inner points.
  segment.getSamplePoints(nullptr, 1e-6, points);
  ASSERT_EQ(points.length(), 2u);
  GeTest::expectExact(points[0], 1, 2, 3);
  GeTest::expectExact(points[1], 4, 6, 3);
  const OdGeLine3d line(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  OdGeDoubleArray params;
  // The array still holds the segment's two points, and the count of 2 afterwards shows that the
  // call replaces them. The direction has length 1, so the parameters -2 and 5 are also the x
  // values.
  line.getSamplePoints(-2.0, 5.0, 0.1, points, params);
  ASSERT_EQ(points.length(), 2u);
  GeTest::expectExact(points[0], -2, 0, 0);
  GeTest::expectExact(points[1], 5, 0, 0);
}

TEST(GeSampling, RefusesDeviationsThatAreNotPositiveAndUnboundedRanges)
{
  const OdGeCircArc3d circle(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, 1.0);
  const OdGeLine3d line(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint3dArray poles;
  for (const OdGePoint3d& p : {OdGePoint3d(2, 0, 0), OdGePoint3d(2, 2, 0), OdGePoint3d(0, 2, 0)})
    poles.append(p);
  const OdGeNurbCurve3d parabola(2, OdGeKnotVector(6, knots), poles);
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  // Besides zero, negative, infinite and NaN deviations, the calls try 1e-300, which is positive
  // but still has to be refused. The others are a falling range, a line with no bounds and a count
  // of one, too few for both ends.
  const std::function<void()> calls[] = {
    [&] { circle.getSamplePoints(nullptr, 0.0, points); },
    [&] { circle.getSamplePoints(nullptr, -1e-3, points); },
    [&] { circle.getSamplePoints(nullptr, std::nan(""), points); },
    [&] { circle.getSamplePoints(nullptr, HUGE_VAL, points); },
    [&] { parabola.getSamplePoints(nullptr, 0.0, points); },
    [&] { parabola.getSamplePoints(nullptr, -HUGE_VAL, points); },
    [&] { parabola.getSamplePoints(nullptr, HUGE_VAL, points); },
    [&] { parabola.getSamplePoints(0.0, 1.0, 1e-300, points, params); },
    [&] { circle.appendSamplePoints(0.0, 1.0, 0.0, points); },
    [&] { circle.getSamplePoints(2.0, 1.0, 0.1, points, params); },
    [&] { line.getSamplePoints(nullptr, 0.1, points); },
    [&] { circle.getSamplePoints(0.0, 1.0, 1e-300, points, params); },
    [&] { circle.getSamplePoints(1, points); },
  };
  for (const auto& call : calls)
    EXPECT_EQ(errorOf(call), eInvalidInput);
}

TEST(GeSampling, CountsEqualStepsAndAppendsAfterEarlierPoints)
{
  const OdGeCircArc3d circle(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, 2.0);
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  circle.getSamplePoints(10, points);
  ASSERT_EQ(points.length(), 10u);
  // Ten points include both ends and so make nine steps; on a full circle the last point falls on
  // the first. The point put in beforehand must be gone.
  EXPECT_TRUE(points.first().isEqualTo(points.last()));
  EXPECT_NEAR(points[1].distanceTo(circle.evalPoint(kTwoPi / 9)), 0.0, 1e-15);

  OdGeDoubleArray params;
  params.append(-1.0);
  circle.appendSamplePoints(0.0, kPi, 0.05, points, &params);
  // Before the call there are 10 points and 1 parameter. Appending n to both leaves the points
  // ahead by 9, whatever n is.
  EXPECT_EQ(points.length(), params.length() + 9);
  GeTest::expectExact(points[10], 3, 1, 0);
  EXPECT_EQ(params[0], -1.0);
  EXPECT_EQ(params[1], 0.0);
  EXPECT_EQ(params.last(), kPi);
}

TEST(GeSampling, PlaneArcsFollowTheirSense)
{
  // The last argument makes the arc clockwise: parameter pi / 2 lies at (1, -2), though the
  // parameters still rise from 0 to pi.
  const OdGeCircArc2d clockwise(OdGePoint2d(1, 0), 2.0, 0.0, kPi, OdGeVector2d::kXAxis, true);
  OdGePoint2dArray points;
  OdGeDoubleArray params;
  clockwise.getSamplePoints(0.0, kPi, 1e-3, points, params);
  expectStrictlyIncreasing(params);
  for (unsigned i = 0; i < points.length(); ++i)
  {
    EXPECT_NEAR(points[i].distanceTo(OdGePoint2d(1, 0)), 2.0, 1e-12);
    EXPECT_LE(points[i].y, 1e-12); // a clockwise arc from +x passes below
  }
  const OdGeEllipArc2d ellipse(OdGePoint2d(0, 0), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 4.0, 1.0);
  ellipse.getSamplePoints(nullptr, 1e-3, points, &params);
  // Tested by the implicit equation x * x / 16 + y * y = 1 for the radii 4 and 1, so the
  // parameters play no part.
  for (const OdGePoint2d& p : points)
    EXPECT_NEAR(p.x * p.x / 16.0 + p.y * p.y, 1.0, 1e-12);
}
} // namespace
