/*
 * Exercises how CWyTiling turns regions and curves into box entries and joins their boxes into one
 * overall extents. Each test builds its input from squareRegion or circle, passes it to
 * createBoxes, then reads the tiling's public members directly. The returned count is the number
 * of entries made by that call, while m_extents carries over from one call to the next. The last
 * test follows a curve's reference count to show that entries hold their curves until the tiling
 * is destroyed.
 */
#include "regions/tiling/WyTiling.h"

#include <gtest/gtest.h>

#include "db/entities/DbPoint.h"
#include "db/entities/DbText.h"
#include "regions/tiling/TilingFixture.h"

using namespace TilingTest;
using CurvesTest::circle;
using CurvesTest::line;

namespace
{
class TilingObject : public WithRegionModeler
{
};

WyRegion squareRegion(double x0, double y0, double side)
{
  WyRegion r;
  r.outer.curves = {line(x0, y0, x0 + side, y0), line(x0 + side, y0, x0 + side, y0 + side),
                    line(x0 + side, y0 + side, x0, y0 + side), line(x0, y0 + side, x0, y0)};
  // The box is set by hand and must match the four sides, since the tests compare entry and tiling
  // extents with these corners.
  r.extents.set(OdGePoint3d(x0, y0, 0), OdGePoint3d(x0 + side, y0 + side, 0));
  r.tag = 9;
  return r;
}
} // namespace

TEST(TilingTolerances, TilingtolIsOneMillionth)
{
  EXPECT_EQ(WyTiling::Tilingtol(), 1e-6);
}

TEST_F(TilingObject, NewTilingIsEmptyInCurveMode)
{
  CWyTiling tiling;
  EXPECT_FALSE(tiling.m_extents.isValidExtents());
  EXPECT_TRUE(tiling.m_curves.empty());
  EXPECT_EQ(tiling.m_nMode, 1);
  EXPECT_FALSE(tiling.m_bRegionsBuiltDirectly);
  EXPECT_TRUE(tiling.m_boxEntities.empty());
  EXPECT_TRUE(tiling.m_regions.empty());
}

TEST_F(TilingObject, BoxesOfRegionsAndCurvesGrowTheExtentsOverCalls)
{
  CWyTiling tiling;
  std::vector<WyRegion> regions{squareRegion(0, 0, 2)};
  OdRxObjectPtrArray curves;
  curves.append(OdRxObjectPtr(circle(10, 0, 1)));
  curves.append(OdRxObjectPtr(OdDbText::createObject()));
  curves.append(OdRxObjectPtr(OdDbPoint::createObject()));
  // Set to true first, because a new tiling already has false and the check after the call would
  // prove nothing.
  tiling.m_bRegionsBuiltDirectly = true;
  // Four inputs give two entries: the square and the circle count, the text and the point are
  // passed over.
  ASSERT_EQ(tiling.createBoxes(regions, curves), 2);
  EXPECT_FALSE(tiling.m_bRegionsBuiltDirectly);

  const CBoxEntity& region = tiling.m_boxEntities[0];
  ASSERT_NE(region.m_pRegion, nullptr);
  EXPECT_TRUE(region.m_pEntity.isNull());
  EXPECT_EQ(region.m_pRegion->tag, 9);
  ASSERT_EQ(region.m_pRegion->outer.curves.size(), 4u);
  // A region entry holds its own copies of the boundary curves, whereas a curve entry below shares
  // the caller's object.
  EXPECT_NE(region.m_pRegion->outer.curves[0].get(), regions[0].outer.curves[0].get());
  EXPECT_EQ(region.m_extents.maxPoint(), OdGePoint3d(2, 2, 0));

  const CBoxEntity& curve = tiling.m_boxEntities[1];
  EXPECT_EQ(curve.m_pRegion, nullptr);
  EXPECT_EQ(curve.m_pEntity.get(), curves[0].get());
  EXPECT_NEAR(curve.m_extents.minPoint().x, 9.0, 1e-9);
  EXPECT_NEAR(curve.m_extents.maxPoint().y, 1.0, 1e-9);
  // The circle about (10, 0) with radius 1 sets both limits: 0 - 1 = -1 and 10 + 1 = 11.
  EXPECT_NEAR(tiling.m_extents.minPoint().y, -1.0, 1e-9);
  EXPECT_NEAR(tiling.m_extents.maxPoint().x, 11.0, 1e-9);

  // The second call holds its own entries only; the extents keep growing.
  std::vector<WyRegion> others{squareRegion(-5, -5, 1)};
  OdRxObjectPtrArray none;
  ASSERT_EQ(tiling.createBoxes(others, none), 1);
  EXPECT_EQ(tiling.m_boxEntities[0].m_pRegion->outer.curves.size(), 4u);
  EXPECT_EQ(tiling.m_extents.minPoint(), OdGePoint3d(-5, -5, 0));
  // Still the first call's circle, although its entry is gone.
  EXPECT_NEAR(tiling.m_extents.maxPoint().x, 11.0, 1e-9);
}

TEST_F(TilingObject, WithoutModelerOnlyRegionsMakeEntries)
{
  CurvesTest::NoModeler none;
  CWyTiling tiling;
  std::vector<WyRegion> regions{squareRegion(0, 0, 1), squareRegion(3, 0, 1)};
  OdRxObjectPtrArray curves;
  curves.append(OdRxObjectPtr(circle(10, 0, 1)));
  EXPECT_EQ(tiling.createBoxes(regions, curves), 2);
  // The right edge is 3 + 1 = 4, so the skipped circle adds nothing to the extents either.
  EXPECT_EQ(tiling.m_extents.maxPoint(), OdGePoint3d(4, 1, 0));
}

TEST_F(TilingObject, DestructorReleasesRegionsAndEntities)
{
  const CurvePtr c = circle(0, 0, 1);
  const long before = c->numRefs();
  {
    CWyTiling tiling;
    std::vector<WyRegion> regions;
    OdRxObjectPtrArray curves;
    curves.append(OdRxObjectPtr(c));
    tiling.createBoxes(regions, curves);
    // Drops the array's reference, so the one left above the starting count is the tiling's own.
    curves.clear();
    EXPECT_EQ(c->numRefs(), before + 1);
  }
  EXPECT_EQ(c->numRefs(), before);
}
