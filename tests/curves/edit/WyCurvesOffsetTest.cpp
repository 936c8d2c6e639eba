// Offset splines: fit points at the distance from the curve (measured by
// Open CASCADE's projection onto the ellipse), the fitted splines against
// Open CASCADE's exact offset curve, the breaks inside tight bends, and the
// plane and ratio helpers.
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetCurve.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

#include "curves/edit/WyCurvesOffset.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbSpline.h"
#include "ge/GePlane.h"
#include "host/ObjectManagerHost.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
constexpr double kDeviation = 1e-4;

// The ellipse of radii 2 and 1 about (1, 1, 0), counter-clockwise about Z.
OdDbEllipsePtr ellipse()
{
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  EXPECT_EQ(e->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5), eOk);
  return e;
}

Handle(Geom_Ellipse) occtEllipse()
{
  return new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0, 1.0);
}

double distanceToCurve(const Handle(Geom_Curve)& curve, const OdGePoint3d& p)
{
  GeomAPI_ProjectPointOnCurve projector(gp_Pnt(p.x, p.y, p.z), curve);
  return projector.NbPoints() > 0 ? projector.LowerDistance() : -1.0;
}

OdGePoint3dArray fitPointsOf(const OdRxObjectPtr& object)
{
  OdDbSplinePtr s = object;
  OdGePoint3dArray points;
  int degree = 0;
  double tol = 0.0;
  bool tangents = false;
  OdGeVector3d t0, t1;
  EXPECT_EQ(s->getFitData(points, degree, tol, tangents, t0, t1), eOk);
  return points;
}

// Outward (to the right of a counter-clockwise ellipse): one spline, its fit
// points at the distance from the ellipse, its curve along the exact offset.
TEST(OffsetEllipse, OutwardIsOneSplineAtTheDistance)
{
  // The offset starts from the cached samples.
  CWyObjectManagerHost host;
  OdRxObjectPtrArray output;
  ASSERT_TRUE(DoOffset(ellipse().get(), -0.5, output, kTol, kDeviation, 0.0));
  ASSERT_EQ(output.size(), 1u);
  const Handle(Geom_Curve) curve = occtEllipse();
  const OdGePoint3dArray points = fitPointsOf(output[0]);
  ASSERT_GT(points.size(), 20u);
  for (const OdGePoint3d& p : points)
    EXPECT_NEAR(distanceToCurve(curve, p), 0.5, 1e-9);
  const Handle(Geom_Curve) exact = new Geom_OffsetCurve(curve, 0.5, gp_Dir(0, 0, 1));
  OdDbSplinePtr spline = output[0];
  double s = 0.0, e = 0.0;
  spline->getStartParam(s);
  spline->getEndParam(e);
  for (int i = 0; i <= 400; ++i)
  {
    OdGePoint3d p;
    ASSERT_EQ(spline->getPointAtParam(s + (e - s) * i / 400.0, p), eOk);
    EXPECT_LE(distanceToCurve(exact, p), 2 * kDeviation) << i;
  }
}

// Inward by more than the smallest radius of curvature (b^2 / a = 0.5): the
// stretches near the ends of the major axis fall away.
TEST(OffsetEllipse, InwardBreaksIntoStretches)
{
  CWyObjectManagerHost host;
  OdRxObjectPtrArray output;
  ASSERT_TRUE(DoOffset(ellipse().get(), 0.8, output, kTol, kDeviation, 0.0));
  ASSERT_GE(output.size(), 2u);
  const Handle(Geom_Curve) curve = occtEllipse();
  // The test measures against the samples, which lie a little farther from
  // a point than the curve between them does.
  for (const OdRxObjectPtr& piece : output)
    for (const OdGePoint3d& p : fitPointsOf(piece))
    {
      EXPECT_GE(distanceToCurve(curve, p), 0.8 - 1e-3);
      // Inside the ellipse.
      const double x = (p.x - 1) / 2, y = p.y - 1;
      EXPECT_LT(x * x + y * y, 1.0);
    }
}

TEST(OffsetEllipse, SignsAndZero)
{
  CWyObjectManagerHost host;
  auto radiusAt = [](const OdRxObjectPtr& object) {
    const OdGePoint3d p = fitPointsOf(object)[0];
    const double x = (p.x - 1) / 2, y = p.y - 1;
    return x * x + y * y;
  };
  OdRxObjectPtrArray left, right, zero;
  ASSERT_TRUE(DoOffset(ellipse().get(), 0.3, left, kTol, kDeviation, 0.0));
  ASSERT_TRUE(DoOffset(ellipse().get(), -0.3, right, kTol, kDeviation, 0.0));
  EXPECT_LT(radiusAt(left[0]), 1.0);
  EXPECT_GT(radiusAt(right[0]), 1.0);
  ASSERT_TRUE(DoOffset(ellipse().get(), 0.0, zero, kTol, kDeviation, 0.0));
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_NEAR(radiusAt(zero[0]), 1.0, 1e-12);
}

// A small circle offset inwards by more than its diameter: every moved
// point comes too close to the far side.
TEST(OffsetEllipse, NothingPassesAndEarlierOutput)
{
  CWyObjectManagerHost host;
  OdDbEllipsePtr small = OdDbEllipse::createObject();
  ASSERT_EQ(small->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 1.0), eOk);
  OdRxObjectPtrArray output;
  EXPECT_FALSE(DoOffset(small.get(), 5.0, output, kTol, kDeviation, 0.0));
  EXPECT_TRUE(output.isEmpty());
  output.append(OdRxObjectPtr(small.get()));
  EXPECT_TRUE(DoOffset(small.get(), 5.0, output, kTol, kDeviation, 0.0));
  EXPECT_EQ(output.size(), 1u);
  OdDbEllipsePtr fresh = ellipse();
  EXPECT_FALSE(DoOffset(fresh.get(), 0.5, output, kTol, 0.0, 0.0)) << "no sampling without a deviation";
}

TEST(OffsetSpline, PlanarSplineAndOthers)
{
  CWyObjectManagerHost host;
  OdGePoint3dArray points;
  for (int i = 0; i < 6; ++i)
    points.append(OdGePoint3d(i, std::sin(i * 0.7), 3.0));
  OdDbSplinePtr spline = OdDbSpline::createObject();
  spline->setFitData(points, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  OdRxObjectPtrArray output;
  ASSERT_TRUE(DoOffset(spline.get(), 0.1, output, kTol, kDeviation, 0.0));
  for (const OdRxObjectPtr& piece : output)
    for (const OdGePoint3d& p : fitPointsOf(piece))
    {
      EXPECT_NEAR(p.z, 3.0, 1e-12);
      OdGePoint3d closest;
      ASSERT_EQ(spline->getClosestPointTo(p, closest), eOk);
      EXPECT_GE(p.distanceTo(closest), 0.1 - 2 * kDeviation - 1e-9);
    }
  OdRxObjectPtrArray none;
  const OdGeVector3d normal = OdGeVector3d::kZAxis;
  EXPECT_FALSE(QueryCurveOffsetSplines(OdDbSpline::createObject().get(), &normal, 1.0, none, kTol, kDeviation, 0.0));
}

TEST(OffsetEllipse, NoSamplesWithoutAnObjectManager)
{
  OdRxObjectPtrArray output;
  EXPECT_FALSE(DoOffset(ellipse().get(), -0.5, output, kTol, kDeviation, 0.0));
  EXPECT_TRUE(output.isEmpty());
}

TEST(OffsetHelpers, PlanesAndRatios)
{
  const OdGePlane plane(OdGePoint3d(4, -2, 7), OdGeVector3d::kZAxis);
  EXPECT_NEAR(GetPlaneElevation(plane), 7.0, 1e-12);
  EXPECT_NEAR(DistanceTo(OdGePoint3d(-3, 9, 7), plane), 0.0, 1e-12);
  EXPECT_NEAR(DistanceTo(OdGePoint3d(1, 1, 4), plane), 3.0, 1e-12);
  const OdGePlane tilted(OdGePoint3d(0, 0, 2), OdGeVector3d(0, 1, 1).normal());
  EXPECT_NEAR(DistanceTo(OdGePoint3d(0, 2, 0), tilted), 0.0, 1e-12);
  EXPECT_EQ(GetRatio(2, 4, 3), 0.5);
  EXPECT_EQ(GetRatio(5, 5, 7), 0.0) << "a degenerate interval gives its one point";
  const OdGePoint3d p0(1, 2, 3), p1(-4, 6, 0);
  EXPECT_TRUE(GetPointByRatio(p0, p1, 0.0).isEqualTo(p0));
  EXPECT_TRUE(GetPointByRatio(p0, p1, 1.0).isEqualTo(p1));
  EXPECT_TRUE(GetPointByRatio(p0, p1, 0.25).isEqualTo(OdGePoint3d(-0.25, 3, 2.25)));
}
} // namespace
