// The islands of a boundary and the extrusion check: what is cut out, what
// stays, and that a failure while cutting never lets a boundary through.
#include "regions/tiling/WyBoundaryIslands.h"

#include <gtest/gtest.h>

#include "BoundaryFixture.h"
#include "FailingModeler.h"
#include "regions/tiling/WyBoundary.h"

using namespace BoundaryTest;

namespace
{
class Islands : public SearchWithFailures
{
};

const std::vector<Segment> kBigSquare = squareSides(0, 0, 10, 10);

TEST_F(Islands, ExtrudesOnlyAPlanarRegionAlongItsNormal)
{
  OdDbRegionPtr square = RegionShapes::regionOf(RegionShapes::box(0, 0, 10, 10));
  OdDbRegionPtr none;
  OdDbRegionPtr empty = OdDbRegion::createObject();
  EXPECT_TRUE(WyBoundary::canExtrude(square, OdGeVector3d::kZAxis));
  EXPECT_FALSE(WyBoundary::canExtrude(none, OdGeVector3d::kZAxis));
  EXPECT_FALSE(WyBoundary::canExtrude(empty, OdGeVector3d::kZAxis));
  // The plane of a zero normal raises an SDK error: the answer is false.
  EXPECT_FALSE(WyBoundary::canExtrude(square, OdGeVector3d(0, 0, 0)));
}

TEST_F(Islands, NoListAppendsNoRegion)
{
  CCurveExList list;
  CWyTiling tiling;
  WyBoundary::createBoundaries(list, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin, tiling);
  EXPECT_TRUE(tiling.m_regions.empty());
}

TEST_F(Islands, SecondNearestCurveSkipsPiecesWalkedBothWays)
{
  Tiling t;
  t.fill(curvesOf(kBigSquare));
  const OdGePoint3d point(5, 1, 0);
  const int first = WyBoundary::findNearestCurve2(t.tiling.m_curves, point, {});
  ASSERT_EQ(first, WyBoundary::findNearestCurve(t.tiling.m_curves, point, {}));
  auto it = t.tiling.m_curves.begin();
  std::advance(it, first);
  (*it)->m_nFlags |= 0x01;
  EXPECT_EQ(WyBoundary::findNearestCurve2(t.tiling.m_curves, point, {}), first);
  (*it)->m_nFlags |= 0x02;
  const int second = WyBoundary::findNearestCurve2(t.tiling.m_curves, point, {});
  EXPECT_NE(second, first);
  EXPECT_GE(second, 0);
  EXPECT_EQ(WyBoundary::findNearestCurve(t.tiling.m_curves, point, {}), first);
}

// Every closed figure of curves inside the boundary is cut out; open chains
// and the boundary's own curves are not.
TEST_F(Islands, ClosedFiguresInsideAreCutOut)
{
  struct IslandCase
  {
    const char* name;
    std::vector<Segment> lines;
    double area;
    int holes;
  };
  const std::vector<IslandCase> cases = {
    {"one square inside", kBigSquare + squareSides(3, 3, 7, 7), 84, 1},
    {"two squares inside", kBigSquare + squareSides(1, 1, 3, 3) + squareSides(6, 6, 9, 9), 100 - 4 - 9, 2},
    {"a square with a line through it", kBigSquare + squareSides(3, 3, 7, 7) + std::vector<Segment>{{2, 5, 8, 5}},
     84, 1},
    {"an open chain of two lines", kBigSquare + std::vector<Segment>{{2, 2, 6, 2}, {6, 2, 6, 6}}, 100, 0},
    {"a square inside a square inside", kBigSquare + squareSides(2, 2, 8, 8) + squareSides(4, 4, 6, 6), 64, 1},
  };
  for (const IslandCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    Tiling t;
    t.fill(curvesOf(c.lines));
    ASSERT_EQ(t.pick(0.5, 9.5), 0);
    EXPECT_NEAR(t.lastArea(), c.area, 1e-6);
    EXPECT_EQ(holesOf(t.tiling.m_regions.back()), c.holes);
  }
}

// The island search of the ring's outer square, with the modeler failing
// from its first query on.
OdDbRegionPtr cutWhileFailing(FailingModeler& failing, OdResult code)
{
  Tiling t;
  t.fill(curvesOf(kBigSquare + squareSides(3, 3, 7, 7)));
  SetWyOstrelModelerExtension(&failing);
  failing.failAfter(0, code);
  OdDbRegionPtr region = RegionShapes::regionOf(RegionShapes::box(0, 0, 10, 10));
  CCurveExList loop;
  WyBoundary::findAllIslands(t.tiling.m_curves, OdGeVector3d::kZAxis, OdGePoint3d(1, 1, 0), loop, region, t.tiling);
  return region;
}

// A failure while the islands are cut empties the boundary: it is not
// delivered unchecked.
TEST_F(Islands, AFailureWhileCuttingEmptiesTheRegion)
{
  EXPECT_TRUE(cutWhileFailing(m_failing, eInvalidInput).isNull());
}

TEST_F(Islands, AnAbortWhileCuttingGoesOnUp)
{
  try
  {
    cutWhileFailing(m_failing, eUserBreakTiling);
    ADD_FAILURE() << "no abort";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eUserBreakTiling);
  }
}

// Through the tiling: the pick's own query passes, the first query of the
// island search fails, and nothing is appended.
TEST_F(Islands, AFailureInTheIslandSearchAppendsNothing)
{
  Tiling t;
  t.fill(curvesOf(kBigSquare + squareSides(3, 3, 7, 7)));
  useFailingModeler();
  m_failing.failAfter(1, eInvalidInput);
  EXPECT_EQ(t.pick(1, 1), 2);
  EXPECT_TRUE(t.tiling.m_regions.empty());
}
} // namespace
