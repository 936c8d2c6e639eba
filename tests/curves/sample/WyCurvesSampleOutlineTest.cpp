// The outlines of faces, regions and viewports as sample points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "curves/sample/WyCurvesSample.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbViewport.h"
#include "ge/GePlane.h"
#include "support/DbCurveBuilders.h"
#include "support/DxfTestUtil.h"

using namespace WyCurvesHelper;
using DbTest::line;

namespace
{
// Builds small outlines whose points can be worked out by hand, passes them to
// CalculateSamplePoints and compares the order, the count and the closing of the result. The face
// and the plain viewport are made in memory and the region comes from four lines joined by
// square(), while the clipped viewports come from a DXF fixture. Where a list already holds a
// point and the last argument is true, that point must stay in front. Polygon outlines are checked
// both ways: each sample lies on the polygon, measured by distanceToPolygon, and each corner is
// among the samples.
OdDbRegionPtr square()
{
  const OdGePoint3d c[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  OdRxObjectPtrArray curves, regions;
  // The modulo closes the ring: for i = 3 the line runs from (0, 2) back to (0, 0).
  for (int i = 0; i < 4; ++i)
    curves.append(line(c[i], c[(i + 1) % 4]).get());
  // This has to be an EXPECT, since gtest's ASSERT macros return without a value and do not
  // compile in a function that returns one. The caller asserts the pointer instead.
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegionPtr(regions[0]);
}
} // namespace

TEST(WyCurvesSampleOutline, FaceGivesItsFourCorners)
{
  OdDbFacePtr pFace = OdDbFace::createObject();
  // The last two corners coincide, as in a triangle stored as a face. All four must come back, so
  // equal neighbours are not merged.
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
  // The plane's origin is (1, 0, 1), so the corner (3, 2, 1) becomes (3 - 1, 2 - 0) = (2, 2).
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
    // Coordinates of 0 or 2 put each point on a corner of the square, and a step of 2 rules out
    // the diagonal, which would be about 2.83, as well as a repeated point.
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
  // Centre (5, 5) with width 4 and height 2 spans x from 3 to 7 and y from 4 to 6. The comparison
  // is shifted by one because the point (9, 9, 9) keeps index 0.
  const OdGePoint3d corners[] = {{3, 4, 0}, {7, 4, 0}, {7, 6, 0}, {3, 6, 0}};
  for (unsigned i = 0; i < 4; ++i)
    EXPECT_TRUE(points[i + 1].isEqualTo(corners[i])) << i;
  OdGePoint2dArray planar;
  ASSERT_TRUE(CalculateSamplePoints(pViewport.get(), planar, 0.01, 0.0, false));
  // The rectangle is not closed: four points, without the repeated start that the region gives.
  EXPECT_EQ(planar.size(), 4u);
}

namespace
{
double distanceToPolygon(const OdGePoint3d& p, const std::vector<OdGePoint3d>& corners)
{
  double nearest = 1e300;
  for (std::size_t i = 0; i < corners.size(); ++i)
  {
    const OdGePoint3d& a = corners[i];
    const OdGeVector3d edge = corners[(i + 1) % corners.size()] - a;
    // The clamp keeps the foot point on the edge. For p = (70, 10) and the edge from (10, 10) to
    // (60, 10), t is 60 * 50 / 2500 = 1.2, which becomes 1 and gives the distance 10 to the end.
    // Neighbouring corners must differ, or the division is by zero.
    const double t = std::clamp((p - a).dotProduct(edge) / edge.lengthSqrd(), 0.0, 1.0);
    nearest = std::min(nearest, p.distanceTo(a + edge * t));
  }
  return nearest;
}
} // namespace

// The viewports of data/dxf/viewport_clips_r2000.dxf, which ezdxf clipped
// (tests/sdk/oracles/viewport_clip_oracle.py): a clip that is on gives its
// entity's outline, in space and in the viewport's plane (the world XY plane,
// as the viewport answers no plane of its own); one that is off gives the
// rectangle, although the entity stays named.
TEST(WyCurvesSampleOutline, ViewportOutlineOfEachClipKindOnAndOff)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("viewport_clips_r2000.dxf"));
  const double deviation = 0.05;
  const OdGePoint3d center(100, 50, 0);
  const double radius = 20.0;
  struct Case
  {
    OdUInt64 viewport;
    // The polygon the points lie on and must each pass, or none for the circle.
    std::vector<OdGePoint3d> corners;
  };
  const Case cases[] = {
    {0x38, {{10, 10, 0}, {60, 10, 0}, {60, 40, 0}, {10, 40, 0}}},
    {0x39, {}},
    {0x3A, {{150, 10, 0}, {200, 10, 0}, {180, 50, 0}}},
    // Off: the rectangle about (35, 80), 40 by 20, from the corner below left.
    {0x3B, {{15, 70, 0}, {55, 70, 0}, {55, 90, 0}, {15, 90, 0}}},
  };
  for (const Case& c : cases)
  {
    // The handle is printed in decimal, so 0x38 shows up in a failure as "viewport 56".
    const std::string what = "viewport " + std::to_string(c.viewport);
    const OdDbViewportPtr pViewport = OdDbViewport::cast(pDb->getOdDbObjectId(OdDbHandle(c.viewport)).openObject());
    ASSERT_FALSE(pViewport.isNull()) << what;
    OdGePoint3dArray points;
    points.append(OdGePoint3d(-1, -1, -1));
    ASSERT_TRUE(CalculateSamplePoints(pViewport.get(), points, deviation, 0.0, true)) << what;
    EXPECT_EQ(points[0], OdGePoint3d(-1, -1, -1)) << what;
    // The marker has shown that the call appends. It goes now so that the indices match those of
    // the planar list, which never had one.
    points.removeAt(0);
    OdGePoint2dArray planar;
    ASSERT_TRUE(CalculateSamplePoints(pViewport.get(), planar, deviation, 0.0, false)) << what;
    ASSERT_EQ(planar.size(), points.size()) << what;
    for (unsigned int i = 0; i < points.size(); ++i)
      EXPECT_EQ(planar[i], OdGePoint2d(points[i].x, points[i].y)) << what << " " << i;
    if (c.corners.empty())
    {
      ASSERT_GE(points.size(), 3u) << what;
      for (unsigned int i = 0; i < points.size(); ++i)
      {
        EXPECT_NEAR(points[i].distanceTo(center), radius, 1e-12) << what << " " << i;
        if (i > 0)
        {
          // The sagitta of each chord.
          const OdGePoint3d middle = points[i - 1] + (points[i] - points[i - 1]) * 0.5;
          // With radius 20 and deviation 0.05 the longest chord allowed is about 2.83. The factor
          // leaves room for rounding only.
          EXPECT_LE(radius - middle.distanceTo(center), deviation * (1 + 1e-12)) << what << " " << i;
        }
      }
      continue;
    }
    for (const OdGePoint3d& p : points)
      EXPECT_LT(distanceToPolygon(p, c.corners), 1e-12) << what;
    // Lying on the edges is not enough, since samples that cut off a corner's neighbourhood could
    // still pass. Each corner has to be hit itself.
    for (const OdGePoint3d& corner : c.corners)
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const OdGePoint3d& p) { return p == corner; }))
        << what;
    EXPECT_EQ(points[0], c.corners[0]) << what;
  }
}
