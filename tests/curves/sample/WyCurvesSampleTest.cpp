// Sample points of database and geometry curves: which points each class
// gives, in which order, how far the chords stray from the curve (checked
// against closed forms and Open CASCADE's evaluation of the same spline),
// and what is refused.
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gtest/gtest.h>

#include <cmath>

#include "curves/WyCurvesSampleFixtures.h"
#include "curves/sample/WyCurvesSample.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GePlane.h"
#include "support/DbCurveBuilders.h"

using namespace WyCurvesHelper;

namespace
{
// Samples lines, circles, arcs, polylines, splines and geometry curves with CalculateSamplePoints
// and measures the result against known shapes. Circles and arcs are checked by their radius, and
// the circle's chords by their sagitta too. For splines, occtCubic rebuilds the curve in Open
// CASCADE and largestDeviation measures how far it strays from the chain of samples, using
// distanceToSegment for each chord. The remaining tests cover appending, refusals and the mapping
// into a plane. The last argument decides whether a list is replaced or appended to, which lets
// several tests reuse one list.
OdDbCirclePtr unitCircle()
{
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d::kOrigin);
  pCircle->setRadius(1.0);
  return pCircle;
}

double distanceToSegment(const OdGePoint3d& p, const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdGeVector3d ab = b - a;
  const double len2 = ab.dotProduct(ab);
  // Two equal samples give len2 = 0, and t = 0 then measures to a instead of dividing by zero.
  // Otherwise t is clamped to the segment: p = (3, 1) against (0, 0) to (2, 0) gives 6 / 4 = 1.5,
  // cut to 1, so the distance is taken to (2, 0).
  const double t = len2 > 0.0 ? std::min(1.0, std::max(0.0, (p - a).dotProduct(ab) / len2)) : 0.0;
  return p.distanceTo(a + ab * t);
}

// The largest distance from points of the curve to the chain of samples.
double largestDeviation(const Handle(Geom_BSplineCurve) & curve, const OdGePoint3dArray& samples, int count)
{
  double worst = 0.0;
  const double a = curve->FirstParameter(), b = curve->LastParameter();
  for (int i = 0; i <= count; ++i)
  {
    // Evenly spaced parameters, both ends included, so count = 2000 tests 2001 points. The result
    // is a lower bound of the true deviation, since the worst spot may fall between two of them.
    const gp_Pnt q = curve->Value(a + (b - a) * i / count);
    const OdGePoint3d p(q.X(), q.Y(), q.Z());
    double nearest = 1e300;
    // The test is written as j + 1 < size because size is unsigned and size - 1 would wrap for an
    // empty list. With fewer than two samples nearest stays at 1e300, and the caller's limit
    // fails.
    for (unsigned j = 0; j + 1 < samples.size(); ++j)
      nearest = std::min(nearest, distanceToSegment(p, samples[j], samples[j + 1]));
    worst = std::max(worst, nearest);
  }
  return worst;
}

// The same control points and knots as Open CASCADE's curve.
Handle(Geom_BSplineCurve) occtCubic(const OdDbSpline& spline)
{
  // The weights and flags are read because getNurbsData returns them all, but they are not passed
  // on. The rebuilt curve matches only a spline that is neither rational nor periodic.
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double tol = 0.0, knotTol = 0.0;
  spline.getNurbsData(degree, rational, closed, periodic, points, knots, weights, tol, knotTol);
  TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
  for (unsigned i = 0; i < points.size(); ++i)
    poles.SetValue(static_cast<int>(i) + 1, gp_Pnt(points[i].x, points[i].y, points[i].z));
  std::vector<double> distinct;
  std::vector<int> multiplicities;
  // Open CASCADE wants each knot once with its multiplicity, whereas the spline repeats it. The
  // knots 0 0 0 0 1 2 2 2 2 become 0 1 2 with 4 1 4. Only the last distinct value is compared, and
  // exactly, so the knots must be in ascending order and repeated ones identical.
  for (double k : knots)
    if (!distinct.empty() && distinct.back() == k)
      ++multiplicities.back();
    else
    {
      distinct.push_back(k);
      multiplicities.push_back(1);
    }
  TColStd_Array1OfReal occtKnots(1, static_cast<int>(distinct.size()));
  TColStd_Array1OfInteger occtMults(1, static_cast<int>(distinct.size()));
  for (size_t i = 0; i < distinct.size(); ++i)
  {
    occtKnots.SetValue(static_cast<int>(i) + 1, distinct[i]);
    occtMults.SetValue(static_cast<int>(i) + 1, multiplicities[i]);
  }
  return new Geom_BSplineCurve(poles, occtKnots, occtMults, degree);
}
} // namespace

TEST(WyCurvesSample, LineGivesItsTwoEndsWhateverTheDeviation)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(4, 5, 6));
  // A line has nothing to approximate, so even 0 and -1 are accepted, unlike for the circle and
  // the spline in the refusal test.
  for (double deviation : {0.1, 0.0, -1.0})
  {
    OdGePoint3dArray points;
    ASSERT_TRUE(CalculateSamplePoints(pLine.get(), points, deviation, 0.0, false));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], OdGePoint3d(1, 2, 3));
    EXPECT_EQ(points[1], OdGePoint3d(4, 5, 6));
  }
}

TEST(WyCurvesSample, CircleStaysOnTheCircleWithinTheSagitta)
{
  const double deviation = 0.01;
  OdGePoint3dArray points;
  ASSERT_TRUE(CalculateSamplePoints(unitCircle().get(), points, deviation, 0.0, false));
  ASSERT_GT(points.size(), 3u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-12)));
  // A full circle is closed by repeating its start as the last point.
  EXPECT_TRUE(points.last().isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-12)));
  for (unsigned i = 0; i < points.size(); ++i)
  {
    EXPECT_NEAR(points[i].asVector().length(), 1.0, 1e-12);
    if (i == 0)
      continue;
    const double half = points[i].distanceTo(points[i - 1]) / 2.0;
    // The sagitta of a chord on the unit circle is 1 - sqrt(1 - half²). For 0.01, half may be at
    // most about 0.141, so a chord is no longer than about 0.282 and the full circle takes at
    // least 23 of them.
    EXPECT_LE(1.0 - std::sqrt(1.0 - half * half), deviation * (1.0 + 1e-9));
  }
}

TEST(WyCurvesSample, ArcSamplesStayOnTheArc)
{
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(2, 3, 0));
  pArc->setRadius(5.0);
  pArc->setStartAngle(0.25);
  pArc->setEndAngle(2.0);
  OdGePoint3dArray points;
  ASSERT_TRUE(CalculateSamplePoints(pArc.get(), points, 0.001, 0.0, false));
  ASSERT_GT(points.size(), 2u);
  // The angles are in radians and counted from the X axis about the centre, so the arc starts near
  // (6.845, 4.237).
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(2 + 5 * std::cos(0.25), 3 + 5 * std::sin(0.25), 0), OdGeTol(1e-9)));
  EXPECT_TRUE(points.last().isEqualTo(OdGePoint3d(2 + 5 * std::cos(2.0), 3 + 5 * std::sin(2.0), 0), OdGeTol(1e-9)));
  for (const OdGePoint3d& p : points)
    EXPECT_NEAR(p.distanceTo(OdGePoint3d(2, 3, 0)), 5.0, 1e-9);
}

TEST(WyCurvesSample, PolylinePiecesInOrder)
{
  using DbTest::lightweight;
  // Three straight pieces: every vertex once, the last one included.
  OdGePoint3dArray points;
  ASSERT_TRUE(CalculateSamplePoints(lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}).get(), points, 0.01, 0.0,
                                    false));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0], OdGePoint3d(0, 0, 0));
  EXPECT_EQ(points[1], OdGePoint3d(1, 0, 0));
  EXPECT_EQ(points[2], OdGePoint3d(1, 1, 0));
  EXPECT_EQ(points[3], OdGePoint3d(0, 1, 0));

  // An arc then a line: the joint stands twice; an arc last ends the list.
  ASSERT_TRUE(CalculateSamplePoints(lightweight({{0, 0, 1}, {2, 0, 0}, {3, 0, 0}}).get(), points, 0.01, 0.0, false));
  int atJoint = 0;
  // The arc's end is computed rather than copied from the vertex, so it is matched with a
  // tolerance.
  for (const OdGePoint3d& p : points)
    atJoint += p.isEqualTo(OdGePoint3d(2, 0, 0), OdGeTol(1e-9)) ? 1 : 0;
  EXPECT_EQ(atJoint, 2);
  EXPECT_TRUE(points.last().isEqualTo(OdGePoint3d(3, 0, 0)));
  ASSERT_TRUE(CalculateSamplePoints(lightweight({{3, 0, 0}, {2, 0, 1}, {0, 0, 0}}).get(), points, 0.01, 0.0, false));
  EXPECT_TRUE(points.last().isEqualTo(OdGePoint3d(0, 0, 0), OdGeTol(1e-9)));
  // The point before the last must differ from it, so the arc's end is not given twice.
  EXPECT_TRUE(points[points.size() - 2].distanceTo(OdGePoint3d(0, 0, 0)) > 1e-9);
}

TEST(WyCurvesSample, SplineChordsStayWithinTheDeviation)
{
  const OdDbSplinePtr pSpline = SampleFixtures::wave(12);
  const Handle(Geom_BSplineCurve) occt = occtCubic(*pSpline);
  for (double deviation : {0.1, 0.01, 0.001})
  {
    OdGePoint3dArray points;
    ASSERT_TRUE(CalculateSamplePoints(pSpline.get(), points, deviation, 0.0, false));
    EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(0, 0, 1), OdGeTol(1e-12)));
    // The bound has one percent of slack. Running three deviations shows that the sampling gets
    // finer with the request and does not merely happen to be fine enough.
    EXPECT_LE(largestDeviation(occt, points, 2000), deviation * 1.01) << deviation;
  }
}

TEST(WyCurvesSample, AppendKeepsOldPointsAndFailuresRefuse)
{
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  ASSERT_TRUE(CalculateSamplePoints(unitCircle().get(), points, 0.1, 0.0, true));
  EXPECT_EQ(points[0], OdGePoint3d(9, 9, 9));
  EXPECT_GT(points.size(), 2u);

  // A ray is none of the sampled classes; a deviation that is not positive
  // would give the sampling no bound.
  OdDbRayPtr pRay = OdDbRay::createObject();
  EXPECT_FALSE(CalculateSamplePoints(pRay.get(), points, 0.1, 0.0, false));
  // Without appending, the list is emptied even though the call is refused, so the points of an
  // earlier call do not survive a failure.
  EXPECT_TRUE(points.isEmpty());
  points.append(OdGePoint3d(9, 9, 9));
  // NaN compares false with everything, so a check for "deviation <= 0" would let it through. Only
  // a check that demands a positive value refuses it.
  for (double deviation : {0.0, -0.5, std::nan("")})
  {
    EXPECT_FALSE(CalculateSamplePoints(unitCircle().get(), points, deviation, 0.0, true));
    EXPECT_FALSE(CalculateSamplePoints(SampleFixtures::wave(6).get(), points, deviation, 0.0, true));
    // With appending, a refusal leaves the list as it was: the one old point and nothing half
    // sampled.
    EXPECT_EQ(points.size(), 1u);
  }
  // An OdGeLine3d runs on without end in both directions, so it has no end points to give, whereas
  // the database line above has two.
  OdGeLine3d unbounded(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
  EXPECT_FALSE(CalculateSamplePoints(&unbounded, points, 0.1, 0.0, true));
}

TEST(WyCurvesSample, PlaneFormsMapIntoThePlane)
{
  OdGeCircArc3d arc(OdGePoint3d(0, 0, 5), OdGeVector3d::kZAxis, 2.0);
  const OdGePlane plane(OdGePoint3d(1, 1, 5), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  OdGePoint2dArray planar;
  OdGePoint3dArray spatial;
  ASSERT_TRUE(CalculateSamplePoints(&arc, planar, plane, 0.01, 0.0, false));
  ASSERT_TRUE(CalculateSamplePoints(&arc, spatial, 0.01, 0.0, false));
  ASSERT_EQ(planar.size(), spatial.size());
  for (unsigned i = 0; i < planar.size(); ++i)
  {
    // The plane's origin is (1, 1, 5) and its axes are X and Y, so a point (2, 0, 5) of the arc
    // maps to (1, -1).
    EXPECT_NEAR(planar[i].x, spatial[i].x - 1.0, 1e-12);
    EXPECT_NEAR(planar[i].y, spatial[i].y - 1.0, 1e-12);
  }
  // The second double changes nothing.
  OdGePoint2dArray again;
  // The circle lies at z = 0, five units off the plane, and is still accepted.
  ASSERT_TRUE(CalculateSamplePoints(unitCircle().get(), again, plane, 0.01, 0.7, false));
  OdGePoint2dArray plain;
  ASSERT_TRUE(CalculateSamplePoints(unitCircle().get(), plain, plane, 0.01, 0.0, false));
  EXPECT_EQ(again, plain);
}
