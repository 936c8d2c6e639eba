// The tiling's entry: the filling in curve mode, the result codes of a
// search in both modes, and what a failed or aborted search leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "BoundaryFixture.h"
#include "FailingModeler.h"

using namespace BoundaryTest;

namespace
{
class TilingEntry : public SearchWithFailures
{
};

// The outer square has area 100 and the inner one 16, so a pick at (5, 5) finds 16 and a pick at
// (1, 1) finds the ring of 84 between them.
const std::vector<Segment> kRing = squareSides(0, 0, 10, 10) + squareSides(3, 3, 7, 7);

// Installed through initRegenAbort, a nonzero answer stops the search.
int alwaysAbort()
{
  return 1;
}

TEST_F(TilingEntry, OnlyCurveAndBoxModesSearch)
{
  for (const int mode : {0, 3, -1})
  {
    SCOPED_TRACE(mode);
    Tiling t;
    t.fill(curvesOf(kRing));
    // A region put in by hand shows that a refused pick neither appends to the list nor clears it.
    t.tiling.m_regions.push_back(RegionShapes::regionOf(RegionShapes::box(20, 20, 21, 21)));
    // The mode is changed only after filling. In curve mode (1, 1) would find the ring, so the
    // answer 2 comes from the mode alone.
    t.tiling.m_nMode = mode;
    EXPECT_EQ(t.pick(1, 1), 2);
    EXPECT_EQ(t.tiling.m_regions.size(), 1u);
  }
}

TEST_F(TilingEntry, SuccessfulPicksAccumulateInCallOrder)
{
  Tiling t;
  t.fill(curvesOf(kRing));
  // The inner square is picked first; the areas 16 and 84 differ, so they also prove the order of
  // the results.
  ASSERT_EQ(t.pick(5, 5), 0);
  ASSERT_EQ(t.pick(1, 1), 0);
  ASSERT_EQ(t.tiling.m_regions.size(), 2u);
  EXPECT_NEAR(RegionShapes::areaOf(t.tiling.m_regions[0]), 16, 1e-6);
  EXPECT_NEAR(RegionShapes::areaOf(t.tiling.m_regions[1]), 84, 1e-6);
}

TEST_F(TilingEntry, InputThatTouchesNowhereGivesItsRegionsDirectly)
{
  OdRxObjectPtrArray circles;
  circles.append(OdDbCurvePtr(DbTest::circle(OdGePoint3d(0, 0, 0), 1)));
  circles.append(OdDbCurvePtr(DbTest::circle(OdGePoint3d(5, 0, 0), 2)));
  Tiling apart;
  EXPECT_EQ(apart.fill(circles), 2);
  EXPECT_TRUE(apart.tiling.m_bRegionsBuiltDirectly);
  // The loose curves make one region, a face for each circle.
  ASSERT_EQ(apart.tiling.m_regions.size(), 1u);
  EXPECT_EQ(RegionShapes::loopsOf(apart.tiling.m_regions[0]).faces, 2);
  // The areas are pi for radius 1 and 4 pi for radius 2.
  EXPECT_NEAR(apart.lastArea(), 5 * M_PI, 1e-6);

  Tiling crossing;
  // Eight sides and one line are nine curves. The line crosses sides at x = 0, 3, 7 and 10, and
  // the cuts raise the count above nine.
  EXPECT_GT(crossing.fill(curvesOf(kRing + std::vector<Segment>{{-1, 5, 11, 5}})), 9);
  EXPECT_FALSE(crossing.tiling.m_bRegionsBuiltDirectly);
  EXPECT_TRUE(crossing.tiling.m_regions.empty());

  Tiling empty;
  EXPECT_EQ(empty.fill(OdRxObjectPtrArray()), 0);
  // The flag is set for empty input too, so it does not promise that there are regions.
  EXPECT_TRUE(empty.tiling.m_bRegionsBuiltDirectly);
  EXPECT_TRUE(empty.tiling.m_regions.empty());
}

TEST_F(TilingEntry, PointsAndNormalsThatCannotBeSearchedGiveNoBoundary)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct BadCase
  {
    const char* name;
    OdGePoint3d point;
    OdGeVector3d normal;
  };
  // The finite coordinates stay at 1, inside both the ring and the square record, so only the bad
  // value can make the search fail.
  const std::vector<BadCase> cases = {
    {"NaN x", {nan, 1, 0}, OdGeVector3d::kZAxis},
    {"infinite y", {1, inf, 0}, OdGeVector3d::kZAxis},
    {"infinite z", {1, 1, -inf}, OdGeVector3d::kZAxis},
    {"zero normal", {1, 1, 0}, {0, 0, 0}},
    {"NaN normal", {1, 1, 0}, {0, nan, 1}},
  };
  for (const int mode : {1, 2})
    for (const BadCase& c : cases)
    {
      SCOPED_TRACE(c.name);
      Tiling t;
      std::vector<WyRegion> records = {squareRecord(0, 0, 10, 10)};
      if (mode == 1)
        t.fill(curvesOf(kRing));
      else
        t.fillBoxes(records, OdRxObjectPtrArray());
      // Called directly because pick() takes just x and y, while these cases also need their own z
      // and normal.
      EXPECT_EQ(t.tiling.createBoundary(c.point, c.normal), 2);
      EXPECT_TRUE(t.tiling.m_regions.empty());
    }
}

// An abort ends the search with 1; nothing is appended and the regions of
// earlier picks stay.
TEST_F(TilingEntry, AnAbortKeepsEarlierRegions)
{
  Tiling t;
  t.fill(curvesOf(kRing));
  ASSERT_EQ(t.pick(5, 5), 0);
  initRegenAbort(&alwaysAbort);
  EXPECT_EQ(t.pick(1, 1), 1);
  // Taken out before the ASSERT below, which leaves the test on failure and would otherwise leave
  // the hook installed for later tests.
  initRegenAbort(nullptr);
  ASSERT_EQ(t.tiling.m_regions.size(), 1u);
  EXPECT_NEAR(t.lastArea(), 16, 1e-6);
}

TEST_F(TilingEntry, ErrorsOfTheSearchAreAnswered)
{
  struct ErrorCase
  {
    const char* name;
    bool standard;
    OdResult code;
    int result;
  };
  // A user break gives 1, as the abort hook does; other errors share the 2 of a point without a
  // boundary. The code in the last row is not used, since that case throws a standard exception.
  const std::vector<ErrorCase> cases = {
    {"abort", false, eUserBreakTiling, 1},
    {"other SDK error", false, eInvalidInput, 2},
    {"standard exception", true, eOk, 2},
  };
  for (const ErrorCase& c : cases)
    for (const int passing : {0, 1})
    {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(passing);
      Tiling t;
      t.fill(curvesOf(kRing));
      ASSERT_EQ(t.pick(5, 5), 0);
      // Swapped in after the first pick, so that pick succeeds and leaves one region, which the
      // failing pick must keep.
      useFailingModeler();
      if (c.standard)
        m_failing.failStandardAfter(passing);
      else
        m_failing.failAfter(passing, c.code);
      EXPECT_EQ(t.pick(1, 1), c.result);
      EXPECT_EQ(t.tiling.m_regions.size(), 1u);
      // Disarmed while t still exists, so neither its destruction nor the next round's filling
      // meets an armed failure.
      m_failing.disarm();
    }
}

TEST_F(TilingEntry, BoxModeFindsTheClosedInputOrTheLinesAroundThePoint)
{
  std::vector<WyRegion> records = {squareRecord(0, 0, 10, 10), squareRecord(20, 0, 30, 10)};
  Tiling t;
  // Two records and eight lines make the count of 10.
  EXPECT_EQ(t.fillBoxes(records, curvesOf(squareSides(40, 0, 50, 10) + squareSides(43, 3, 47, 7))), 10);
  ASSERT_EQ(t.pick(5, 5), 0);
  EXPECT_NEAR(t.lastArea(), 100, 1e-6);
  // This point lies in no record, but between the two squares drawn as lines, so the area is 100 -
  // 16 = 84.
  ASSERT_EQ(t.pick(41, 1), 0);
  EXPECT_NEAR(t.lastArea(), 84, 1e-6);
  // Between the records, at x from 10 to 20, nothing encloses the point, and the two earlier
  // regions stay.
  EXPECT_EQ(t.pick(15, 5), 2);
  EXPECT_EQ(t.tiling.m_regions.size(), 2u);
}

// A grid of 25 000 separate squares, 100 000 lines: one pick finishes.
TEST_F(TilingEntry, AHundredThousandCurvesFinish)
{
  std::vector<Segment> lines;
  for (int i = 0; i < 125; ++i)
    for (int j = 0; j < 200; ++j)
    {
      // Squares 2 wide at a pitch of 3 leave gaps of 1, so no two of them touch.
      const std::vector<Segment> sides = squareSides(3 * i, 3 * j, 3 * i + 2, 3 * j + 2);
      lines.insert(lines.end(), sides.begin(), sides.end());
    }
  // The clock starts before filling, so the limit covers both the filling and the pick.
  const auto start = std::chrono::steady_clock::now();
  Tiling t;
  t.fill(curvesOf(lines));
  // This is (181, 301), the centre of the square from (180, 300) to (182, 302), hence the area 4.
  EXPECT_EQ(t.pick(3 * 60 + 1, 3 * 100 + 1), 0);
  EXPECT_NEAR(t.lastArea(), 4, 1e-6);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 20.0);
}
} // namespace
