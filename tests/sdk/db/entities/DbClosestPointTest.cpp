// The nearest points of ellipses and arcs: the global minimum of the
// distance, checked against the closed form on the major axis and against
// dense sampling elsewhere (a sampled minimum is never below the true one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "support/GeConstants.h"

namespace
{
OdDbEllipsePtr ellipse(const OdGeVector3d& major, double ratio, double start = 0.0, double end = 2 * kPi,
                       const OdGePoint3d& center = OdGePoint3d(), const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbEllipsePtr p = OdDbEllipse::createObject();
  EXPECT_EQ(p->set(center, normal, major, ratio, start, end), eOk);
  return p;
}

OdGeVector3d flattened(const OdGeVector3d& v, const OdGeVector3d& direction)
{
  return direction.isZeroLength() ? v : v - direction * v.dotProduct(direction);
}

// The least distance over densely spaced parameters of the curve's range,
// along a unit direction not counted.
double sampledDistance(const OdDbCurve& curve, const OdGePoint3d& point, const OdGeVector3d& direction)
{
  double start = 0.0, end = 0.0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  constexpr int kSamples = 20000;
  double best = 1e300;
  for (int i = 0; i <= kSamples; ++i)
  {
    OdGePoint3d at;
    curve.getPointAtParam(start + (end - start) * i / kSamples, at);
    best = std::min(best, flattened(at - point, direction).length());
  }
  return best;
}

double foundDistance(const OdDbCurve& curve, const OdGePoint3d& point, const OdGeVector3d& direction)
{
  OdGePoint3d closest;
  if (direction.isZeroLength())
    EXPECT_EQ(curve.getClosestPointTo(point, closest), eOk);
  else
    EXPECT_EQ(curve.getClosestPointTo(point, direction, closest), eOk);
  double param = 0.0;
  EXPECT_EQ(curve.getParamAtPoint(closest, param), eOk) << "the nearest point lies on the curve";
  return flattened(closest - point, direction).length();
}
} // namespace

TEST(DbClosestPoint, InsideAnEccentricEllipseOnItsMajorAxis)
{
  // Semi-axes a = 10, b = 2: from (p, 0) with |p| < a - b²/a the nearest
  // distance is b sqrt(1 - p² / (a² - b²)); beyond, the vertex.
  const double a = 10.0, b = 2.0;
  const OdDbEllipsePtr pEllipse = ellipse(OdGeVector3d(a, 0, 0), b / a);
  for (const double p : {9.59, 9.5, 9.0, 5.0, 0.5, -7.0, -9.5})
  {
    const double expected = b * std::sqrt(1 - p * p / (a * a - b * b));
    EXPECT_NEAR(foundDistance(*pEllipse, OdGePoint3d(p, 0, 0), OdGeVector3d()), expected, 1e-9) << p;
  }
  for (const double p : {9.7, 9.99, 10.5, -12.0})
    EXPECT_NEAR(foundDistance(*pEllipse, OdGePoint3d(p, 0, 0), OdGeVector3d()), std::fabs(std::fabs(p) - a), 1e-9)
      << p;
}

TEST(DbClosestPoint, AnyEllipseOrArcAndAnyPointFindTheGlobalMinimum)
{
  std::mt19937 random(58);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto between = [&](double lo, double hi) { return lo + (hi - lo) * unit(random); };
  int worse = 0;
  for (int round = 0; round < 80; ++round)
  {
    const double a = between(1.0, 20.0), ratio = round % 3 == 0 ? between(0.02, 0.2) : between(0.2, 1.0);
    const double turn = between(0.0, 2 * kPi);
    const OdGeVector3d major(a * std::cos(turn), a * std::sin(turn), 0);
    const bool whole = round % 2 == 0;
    const double start = whole ? 0.0 : between(0.0, 2 * kPi), end = whole ? 2 * kPi : start + between(0.3, 6.0);
    const OdGePoint3d centre(between(-5, 5), between(-5, 5), 1);
    const OdDbEllipsePtr pEllipse = ellipse(major, ratio, start, end, centre);
    const OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(centre);
    pArc->setRadius(a);
    pArc->setStartAngle(start);
    pArc->setEndAngle(whole ? start + 2 * kPi - 1e-3 : end);
    for (int k = 0; k < 6; ++k)
    {
      // Near the major axis inside, first about the vertex's centre of
      // curvature (a - b²/a); anywhere inside, outside, and off the plane.
      const double nearVertex = (round % 2 ? -1.0 : 1.0) * a * (1 - ratio * ratio * between(1.0, 1.03));
      const double along = k == 0 ? nearVertex : between(-1.0, 1.0) * a;
      const double across = (k == 0 ? 0.0 : k == 1 ? 1e-3 : between(-2.0, 2.0)) * a * ratio;
      const OdGeVector3d u = major / a, v = OdGeVector3d::kZAxis.crossProduct(u);
      const OdGePoint3d point = centre + (k < 4 ? 1.0 : 2.5) * (u * along + v * across) +
                                OdGeVector3d(0, 0, k == 5 ? 3.0 : 0.0);
      for (const OdDbCurve* pCurve : {static_cast<const OdDbCurve*>(pEllipse.get()),
                                      static_cast<const OdDbCurve*>(pArc.get())})
      {
        for (const OdGeVector3d& direction : {OdGeVector3d(), OdGeVector3d(0.3, -0.2, 1).normal()})
        {
          const double oracle = sampledDistance(*pCurve, point, direction);
          const double found = foundDistance(*pCurve, point, direction);
          const bool ok = found <= oracle + 1e-9 * std::max(1.0, a);
          worse += ok ? 0 : 1;
          EXPECT_TRUE(ok) << "round " << round << " point " << k << ": found " << found << ", sampled " << oracle;
        }
      }
    }
  }
  EXPECT_EQ(worse, 0);
}
