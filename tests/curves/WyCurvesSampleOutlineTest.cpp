// The outlines of faces, regions and viewports as sample points.
#include <gtest/gtest.h>

#include "curves/WyCurvesSample.h"
#include "db/DbCircle.h"
#include "db/DbFace.h"
#include "db/DbLine.h"
#include "db/DbRegion.h"
#include "db/DbViewport.h"
#include "ge/GePlane.h"

using namespace WyCurvesHelper;

namespace
{
OdDbLinePtr line(const OdGePoint3d& a, const OdGePoint3d& b)
{
  OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return p;
}

OdDbRegionPtr square()
{
  const OdGePoint3d c[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  OdRxObjectPtrArray curves, regions;
  for (int i = 0; i < 4; ++i)
    curves.append(line(c[i], c[(i + 1) % 4]).get());
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegionPtr(regions[0]);
}
} // namespace

TEST(WyCurvesSampleOutline, FaceGivesItsFourCorners)
{
  OdDbFacePtr pFace = OdDbFace::createObject();
  const OdGePoint3d c[] = {{0, 0, 1}, {3, 0, 1}, {3, 2, 1}, {3, 2, 1}};
  for (OdUInt16 i = 0; i < 4; ++i)
    pFace->setVertexAt(i, c[i]);
  OdGePoint3dArray points;
  ASSERT_TRUE(CalculateSamplePoints(pFace.get(), points, false));
  ASSERT_EQ(points.size(), 4u);
  for (unsigned i = 0; i < 4; ++i)
    EXPECT_EQ(points[i], c[i]);
  OdGePoint2dArray planar;
  ASSERT_TRUE(CalculateSamplePoints(pFace.get(), planar, OdGePlane(OdGePoint3d(1, 0, 1), OdGeVector3d::kXAxis,
                                                                   OdGeVector3d::kYAxis),
                                    false));
  EXPECT_EQ(planar[2], OdGePoint2d(2, 2));
}

TEST(WyCurvesSampleOutline, RegionEdgesAreChainedIntoOneLoop)
{
  const OdDbRegionPtr pRegion = square();
  ASSERT_FALSE(pRegion.isNull());
  OdGePoint3dArray points;
  ASSERT_TRUE(CalculateSamplePoints(pRegion.get(), points, 0.01, 0.0, false));
  // Four corners, each once, and the start again at the end.
  ASSERT_EQ(points.size(), 5u);
  EXPECT_TRUE(points[0].isEqualTo(points[4]));
  for (unsigned i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(points[i].distanceTo(points[i + 1]), 2.0, 1e-9) << i;
    EXPECT_TRUE(points[i].x == 0.0 || points[i].x == 2.0);
    EXPECT_TRUE(points[i].y == 0.0 || points[i].y == 2.0);
  }
}

TEST(WyCurvesSampleOutline, ViewportRectangleOrClip)
{
  OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setCenterPoint(OdGePoint3d(5, 5, 0));
  pViewport->setWidth(4.0);
  pViewport->setHeight(2.0);
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  ASSERT_TRUE(CalculateSamplePoints(pViewport.get(), points, 0.01, 0.0, true));
  ASSERT_EQ(points.size(), 5u);
  const OdGePoint3d corners[] = {{3, 4, 0}, {7, 4, 0}, {7, 6, 0}, {3, 6, 0}};
  for (unsigned i = 0; i < 4; ++i)
    EXPECT_TRUE(points[i + 1].isEqualTo(corners[i])) << i;
  OdGePoint2dArray planar;
  ASSERT_TRUE(CalculateSamplePoints(pViewport.get(), planar, 0.01, 0.0, false));
  EXPECT_EQ(planar.size(), 4u);
}
