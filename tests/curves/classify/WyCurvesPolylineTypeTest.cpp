// Conversions between the polyline kinds, the last vertex of a polyline,
// and the derivatives and end rays of spline-library curves.
#include <gtest/gtest.h>

#include <sisl.h>

#include <cmath>

#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesDerivs.h"
#include "curves/classify/WyCurvesPolylineType.h"
#include "db/entities/DbLine.h"
#include "support/DbCurveBuilders.h"

using namespace WyCurvesHelper;
using DbTest::lightweight;
using DbTest::polyline2d;
using DbTest::polyline3d;

namespace
{
// The vertices not erased; a polyline of no database keeps erased ones in
// its iteration, as their ids cannot say they are gone.
int countVertices(const OdDb2dPolyline& polyline)
{
  int count = 0;
  for (OdDbObjectIteratorPtr pIter = polyline.vertexIterator(); !pIter->done(); pIter->step())
    count += pIter->entity()->isErased() ? 0 : 1;
  return count;
}
} // namespace

TEST(WyCurvesPolylineType, ThreeDimensionalBecomesLightweight)
{
  // The last vertex repeats the first: a closed polyline of three, at the
  // plane's signed elevation.
  const OdDb3dPolylinePtr pSource = polyline3d({{0, 0, 5}, {1, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 0, 5}});
  OdDbPolylinePtr pTarget;
  ASSERT_TRUE(Convert3dPolylineToPolyline(pSource.get(), pTarget, false));
  ASSERT_EQ(pTarget->numVerts(), 3u);
  EXPECT_TRUE(pTarget->isClosed());
  const OdGeVector3d normal = pTarget->normal();
  EXPECT_NEAR(std::fabs(normal.z), 1.0, 1e-12);
  EXPECT_NEAR(pTarget->elevation(), 5.0 * normal.z, 1e-12);
  const OdGePoint3d expected[] = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}};
  for (unsigned i = 0; i < 3; ++i)
  {
    OdGePoint3d world;
    pTarget->getPointAt(i, world);
    EXPECT_TRUE(world.isEqualTo(expected[i], OdGeTol(1e-12))) << i;
    EXPECT_EQ(pTarget->getBulgeAt(i), 0.0);
  }

  // One straight segment lies in the plane along it.
  OdDbPolylinePtr pStraight;
  ASSERT_TRUE(Convert3dPolylineToPolyline(polyline3d({{1, 2, 3}, {4, 6, 3}}).get(), pStraight, false));
  EXPECT_EQ(pStraight->numVerts(), 2u);
  OdGePoint3d end;
  pStraight->getPointAt(1, end);
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(4, 6, 3), OdGeTol(1e-12)));

  // Off every plane: false, an empty target stays empty.
  OdDbPolylinePtr pNone;
  EXPECT_FALSE(Convert3dPolylineToPolyline(polyline3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 3}}).get(), pNone,
                                           false));
  EXPECT_TRUE(pNone.isNull());
}

TEST(WyCurvesPolylineType, AnyPolylineAsLightweight)
{
  const OdDbPolylinePtr pLightweight = lightweight({{0, 0, 0}, {1, 0, 0.5}, {2, 0, 0}});
  OdDbPolylinePtr pTarget;
  ASSERT_TRUE(ConvertToDbPolyline(pLightweight.get(), pTarget, false));
  EXPECT_EQ(pTarget.get(), pLightweight.get());
  // Spline-fit vertices of a spline-fit polyline, not its control frame.
  OdDb2dPolylinePtr pFit = polyline2d({{0, 0, 0, OdDb::k2dSplineCtlVertex},
                                       {0, 0, 0, OdDb::k2dSplineFitVertex},
                                       {1, 1, 0, OdDb::k2dSplineCtlVertex},
                                       {2, 0, 0, OdDb::k2dSplineFitVertex}});
  pFit->setPolyType(OdDb::k2dCubicSplinePoly);
  pTarget.release();
  ASSERT_TRUE(ConvertToDbPolyline(pFit.get(), pTarget, false));
  EXPECT_EQ(pTarget->numVerts(), 2u);
  OdDbLinePtr pLine = OdDbLine::createObject();
  pTarget.release();
  EXPECT_FALSE(ConvertToDbPolyline(pLine.get(), pTarget, false));
  EXPECT_TRUE(pTarget.isNull());
}

TEST(WyCurvesPolylineType, LightweightIntoTwoDimensionalReusesAndErases)
{
  const OdDbPolylinePtr pSource = lightweight({{0, 0, 0.5}, {1, 0, 0}, {1, 1, 0}});
  OdDb2dPolylinePtr pNew;
  ASSERT_TRUE(ConvertPolylineTo2dPolyline(pSource.get(), pNew, false));
  EXPECT_EQ(countVertices(*pNew), 3);

  // A longer target keeps its first vertices, overwritten, and loses the rest.
  OdDb2dPolylinePtr pLonger = polyline2d({{9, 9, 0}, {8, 8, 0}, {7, 7, 0}, {6, 6, 0}, {5, 5, 0}});
  ASSERT_TRUE(ConvertPolylineTo2dPolyline(pSource.get(), pLonger, false));
  EXPECT_EQ(countVertices(*pLonger), 3);
  OdDbObjectIteratorPtr pIter = pLonger->vertexIterator();
  const OdDb2dVertexPtr pFirst = OdDb2dVertex::cast(pIter->entity());
  EXPECT_EQ(pFirst->position(), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(pFirst->bulge(), 0.5);
  OdGePoint3d last;
  ASSERT_TRUE(GetPolylineLastPoint(pLonger.get(), last));
  EXPECT_EQ(last, OdGePoint3d(1, 1, 0));

  // A shorter target is completed by new vertices.
  OdDb2dPolylinePtr pShorter = polyline2d({{9, 9, 0}});
  ASSERT_TRUE(ConvertPolylineTo2dPolyline(pSource.get(), pShorter, false));
  EXPECT_EQ(countVertices(*pShorter), 3);
}

TEST(WyCurvesPolylineType, LightweightIntoThreeDimensionalAndBack)
{
  const OdDbPolylinePtr pSource = lightweight({{0, 0, 1}, {2, 0, 0}, {2, 2, 0}}, true);
  OdSmartPtr<OdDbCurve> pTarget = OdDb3dPolyline::createObject();
  ASSERT_TRUE(ConvertFromDbPolyline(pSource.get(), pTarget, false));
  const OdDb3dPolyline* p3d = OdDb3dPolyline::cast(pTarget.get()).get();
  ASSERT_NE(p3d, nullptr);
  EXPECT_TRUE(p3d->isClosed());
  OdGePoint3d end;
  ASSERT_EQ(p3d->getPointAtParam(2.0, end), eOk);
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(2, 2, 0)));
  OdSmartPtr<OdDbCurve> pEmpty;
  EXPECT_FALSE(ConvertFromDbPolyline(pSource.get(), pEmpty, false));
  OdGePoint3d point(7, 7, 7);
  EXPECT_FALSE(GetPolylineLastPoint(lightweight({}).get(), point));
  EXPECT_EQ(point, OdGePoint3d(7, 7, 7));
}

TEST(WyCurvesDerivs, SplineDerivativesAndEndRays)
{
  // The planar cubic from (0, 0) heading +x: y = x^3 over [0, 1] as Bezier.
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  const double points[] = {0, 0, 1.0 / 3, 0, 2.0 / 3, 0, 1, 1};
  CWySislCurveAutoPtr curve(newCurve(4, 4, const_cast<double*>(knots), const_cast<double*>(points), 1, 2, 1));
  OdGeVector2d first, second;
  OdGePoint2d point;
  ASSERT_TRUE(GetFirstDeriv(curve.get(), 0.5, first, &point));
  // x = t, y = t^3 for this control polygon.
  EXPECT_NEAR(point.x, 0.5, 1e-14);
  EXPECT_NEAR(point.y, 0.125, 1e-14);
  EXPECT_NEAR(first.x, 1.0, 1e-14);
  EXPECT_NEAR(first.y, 0.75, 1e-14);
  double radius = 0.0;
  OdGeVector2d curvature;
  ASSERT_TRUE(GetSecondDeriv(curve.get(), 0.5, second, nullptr, nullptr, &curvature, &radius));
  EXPECT_NEAR(second.x, 0.0, 1e-13);
  EXPECT_NEAR(second.y, 3.0, 1e-13);
  // Curvature |x'y'' − y'x''| / |r'|^3 of the closed form.
  EXPECT_NEAR(1.0 / radius, 3.0 / std::pow(1.0 + 0.5625, 1.5), 1e-12);
  OdGeVector3d deriv3d;
  EXPECT_FALSE(GetFirstDeriv(curve.get(), 0.5, deriv3d));

  OdGeRay2d ray;
  EXPECT_TRUE(GetRayAsSplineExtend(curve.get(), ray, true));
  EXPECT_EQ(ray.pointOnLine(), OdGePoint2d(0, 0));
  EXPECT_NEAR(ray.direction().x, -1.0, 1e-14);
  EXPECT_NEAR(ray.direction().y, 0.0, 1e-14);
  OdGeRay3d ray3d;
  EXPECT_TRUE(GetRayAsSplineExtend(curve.get(), ray3d, false));
  EXPECT_EQ(ray3d.pointOnLine(), OdGePoint3d::kOrigin);
  EXPECT_TRUE(ray3d.direction().isZeroLength());
}
