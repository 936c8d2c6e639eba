// The boundary around a picked point in curve mode: the areas of the
// boundaries of small drawings against their closed forms, the search's
// answers where no boundary holds the point, and its small queries.
#include "regions/tiling/WyBoundary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BoundaryFixture.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/tiling/WyBoundaryIslands.h"

using namespace BoundaryTest;

namespace
{
class BoundarySearch : public Search
{
};

const std::vector<Segment> kBigSquare = squareSides(0, 0, 10, 10);

struct PickCase
{
  const char* name;
  std::vector<Segment> lines;
  double x, y;
  int code;      // of CWyTiling::createBoundary
  double area;   // closed form, 0 when nothing is found
  int holes;
};

// One pick in a fresh tiling of the lines.
TEST_F(BoundarySearch, OnePickInAFreshTiling)
{
  const std::vector<PickCase> cases = {
    {"square cut by a middle line, lower half", kBigSquare + std::vector<Segment>{{0, 5, 10, 5}}, 5, 2, 0, 50, 0},
    {"square cut by a middle line, upper half", kBigSquare + std::vector<Segment>{{0, 5, 10, 5}}, 5, 8, 0, 50, 0},
    {"ring between two squares", kBigSquare + squareSides(3, 3, 7, 7), 1, 1, 0, 84, 1},
    {"inside the inner square", kBigSquare + squareSides(3, 3, 7, 7), 5, 5, 0, 16, 0},
    {"dangling line inside", kBigSquare + std::vector<Segment>{{2, 2, 6, 7}}, 8, 2, 0, 100, 0},
    {"dangling line from a side", kBigSquare + std::vector<Segment>{{10, 5, 6, 5}}, 2, 2, 0, 100, 0},
    {"line poking out of a side", kBigSquare + std::vector<Segment>{{8, 5, 13, 5}}, 2, 2, 0, 100, 0},
    {"square drawn twice", kBigSquare + kBigSquare, 5, 5, 0, 100, 0},
    {"side covered by an overlapping line", kBigSquare + std::vector<Segment>{{2, 0, 12, 0}}, 5, 5, 0, 100, 0},
    {"squares touching at a corner", kBigSquare + squareSides(10, 10, 14, 14), 5, 5, 0, 100, 0},
    {"the other of the touching squares", kBigSquare + squareSides(10, 10, 14, 14), 12, 12, 0, 16, 0},
    {"between two disjoint squares", squareSides(0, 0, 4, 4) + squareSides(6, 0, 10, 4), 5, 2, 2, 0, 0},
    {"outside every curve", kBigSquare, 20, 20, 2, 0, 0},
    {"triangle of three crossing lines", {{0, 0, 10, 0}, {-1, -1, 6, 6}, {11, -1, 4, 6}}, 5, 1, 0, 25, 0},
  };
  for (const PickCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    Tiling t;
    t.fill(curvesOf(c.lines));
    ASSERT_EQ(t.pick(c.x, c.y), c.code);
    ASSERT_EQ(t.tiling.m_regions.size(), c.code == 0 ? 1u : 0u);
    if (c.code != 0)
      continue;
    EXPECT_NEAR(t.lastArea(), c.area, 1e-6);
    EXPECT_EQ(holesOf(t.tiling.m_regions.back()), c.holes);
  }
}

// Earlier results act as islands of later picks, whichever comes first.
TEST_F(BoundarySearch, EarlierResultsAreCutOutOfLaterOnes)
{
  for (const bool innerFirst : {false, true})
  {
    SCOPED_TRACE(innerFirst ? "inner first" : "ring first");
    Tiling t;
    t.fill(curvesOf(kBigSquare + squareSides(3, 3, 7, 7)));
    ASSERT_EQ(t.pick(innerFirst ? 5 : 1, innerFirst ? 5 : 1), 0);
    ASSERT_EQ(t.pick(innerFirst ? 1 : 5, innerFirst ? 1 : 5), 0);
    ASSERT_EQ(t.tiling.m_regions.size(), 2u);
    const OdDbRegionPtr ring = t.tiling.m_regions[innerFirst ? 1 : 0];
    const OdDbRegionPtr inner = t.tiling.m_regions[innerFirst ? 0 : 1];
    EXPECT_NEAR(RegionShapes::areaOf(ring), 84, 1e-6);
    EXPECT_NEAR(RegionShapes::areaOf(inner), 16, 1e-6);
    OdResult code = eOk;
    EXPECT_NEAR(RegionShapes::areaOf(WyRegions::intersectRegions(ring, inner, code)), 0, 1e-9);
  }
}

// A region already in the tiling that no curve of the graph bounds is cut
// out of a boundary that holds it.
TEST_F(BoundarySearch, ARegionAlreadyThereIsAnIsland)
{
  Tiling t;
  t.fill(curvesOf(kBigSquare));
  t.tiling.m_regions.push_back(RegionShapes::regionOf(RegionShapes::disc(5, 5, 2)));
  ASSERT_EQ(t.pick(1, 1), 0);
  ASSERT_EQ(t.tiling.m_regions.size(), 2u);
  EXPECT_NEAR(t.lastArea(), 100 - 4 * M_PI, 1e-6);
  EXPECT_EQ(holesOf(t.tiling.m_regions.back()), 1);
}

// Arcs bound the boundary with their exact areas.
TEST_F(BoundarySearch, CirclesAndLinesGiveExactAreas)
{
  struct ArcCase
  {
    const char* name;
    double x, y, area;
  };
  // A circle of radius 4 about the origin and the chord y = 2 across it: the
  // segment above the chord and the rest of the disc below it.
  const double r = 4, d = 2;
  const double segment = r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
  const std::vector<ArcCase> cases = {
    {"segment above the chord", 0, 3, segment},
    {"disc below the chord", 0, 0, M_PI * r * r - segment},
  };
  for (const ArcCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdRxObjectPtrArray curves = curvesOf({{-6, d, 6, d}});
    curves.append(OdDbCurvePtr(DbTest::circle(OdGePoint3d::kOrigin, r)));
    Tiling t;
    t.fill(curves);
    ASSERT_EQ(t.pick(c.x, c.y), 0);
    EXPECT_NEAR(t.lastArea(), c.area, 1e-6);
  }
}

// Between two disjoint squares the search itself runs out of candidates;
// the tiling answers that nothing was found.
TEST_F(BoundarySearch, BetweenDisjointSquaresNoCandidateIsLeft)
{
  Tiling t;
  t.fill(curvesOf(squareSides(0, 0, 4, 4) + squareSides(6, 0, 10, 4)));
  OdDbRegionPtr region;
  EXPECT_EQ(WyBoundary::createBoundary(t.tiling.m_curves, OdGeVector3d::kZAxis, OdGePoint3d(5, 2, 0), region,
                                       t.tiling),
            1);
  EXPECT_TRUE(region.isNull());
  EXPECT_EQ(t.pick(5, 2), 2);
  EXPECT_TRUE(t.tiling.m_regions.empty());
}

// Two closed circles, each its own loop: after one counted pass each the
// passes have run out, and no boundary means 1, so that a box search goes
// on with a larger box.
TEST_F(BoundarySearch, PassesThatRunOutFindNoBoundary)
{
  CCurveExList list;
  list.append(OdDbCurvePtr(DbTest::circle(OdGePoint3d(0, 0, 0), 1)));
  list.append(OdDbCurvePtr(DbTest::circle(OdGePoint3d(5, 0, 0), 1)));
  int index = 0;
  for (CCurveEx* entry : list)
    entry->m_nIndex = entry->m_nSourceIndex = index++;
  CWyTiling tiling;
  OdDbRegionPtr region;
  EXPECT_EQ(WyBoundary::createBoundary(list, OdGeVector3d::kZAxis, OdGePoint3d(2.5, 0, 0), region, tiling), 1);
  EXPECT_TRUE(region.isNull());
  // Inside one of them the same list gives its disc.
  EXPECT_EQ(WyBoundary::createBoundary(list, OdGeVector3d::kZAxis, OdGePoint3d(5.2, 0, 0), region, tiling), 0);
  EXPECT_NEAR(RegionShapes::areaOf(region), M_PI, 1e-6);
  list.removeAll();
}

// A pick among many separate squares tries them one by one, each pass
// excluding one square, and still finishes.
TEST_F(BoundarySearch, APickAmongManySeparateSquaresFinishes)
{
  std::vector<Segment> lines;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      const std::vector<Segment> sides = squareSides(3 * i, 3 * j, 3 * i + 2, 3 * j + 2);
      lines.insert(lines.end(), sides.begin(), sides.end());
    }
  Tiling t;
  t.fill(curvesOf(lines));
  EXPECT_EQ(t.pick(30 + 2.5, 30 + 2.5), 2);
  EXPECT_EQ(t.pick(30 + 1, 30 + 1), 0);
  EXPECT_NEAR(t.lastArea(), 4, 1e-6);
}

TEST_F(BoundarySearch, AnEmptyListLeavesTheRegion)
{
  CCurveExList list;
  CWyTiling tiling;
  const OdDbRegionPtr before = RegionShapes::regionOf(RegionShapes::box(0, 0, 1, 1));
  OdDbRegionPtr region = before;
  EXPECT_EQ(WyBoundary::createBoundary(list, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin, region, tiling), 0);
  EXPECT_EQ(region.get(), before.get());
}

// A hand-made list of lines, freed at the end.
class LineList
{
public:
  explicit LineList(const std::vector<Segment>& lines)
  {
    for (const Segment& s : lines)
      list.append(lineOf(s));
  }
  ~LineList() { list.removeAll(); }
  CCurveEx* at(int position)
  {
    auto it = list.begin();
    std::advance(it, position);
    return *it;
  }

  CCurveExList list;
};

TEST_F(BoundarySearch, NearestCurveTakesTheLowestPositionOfEqualDistances)
{
  // Two lines at distance 1 from the origin, one at 2 before them.
  LineList lines({{-5, 2, 5, 2}, {-5, 1, 5, 1}, {-5, -1, 5, -1}});
  const OdGePoint3d origin = OdGePoint3d::kOrigin;
  EXPECT_EQ(WyBoundary::findNearestCurve(lines.list, origin, {}), 1);
  EXPECT_EQ(WyBoundary::findNearestCurve(lines.list, origin, {1}), 2);
  EXPECT_EQ(WyBoundary::findNearestCurve(lines.list, origin, {1, 2}), 0);
  EXPECT_EQ(WyBoundary::findNearestCurve(lines.list, origin, {0, 1, 2}), -1);
  lines.at(1)->m_nFlags |= 0x80;
  EXPECT_EQ(WyBoundary::findNearestCurve(lines.list, origin, {}), 2);
  lines.at(2)->m_nFlags |= 0x20;
  EXPECT_EQ(WyBoundary::findNearestCurve(lines.list, origin, {}), 0);
  CCurveExList empty;
  EXPECT_EQ(WyBoundary::findNearestCurve(empty, origin, {}), -1);
}

TEST_F(BoundarySearch, EveryPositionExcludedLeavesNoCandidate)
{
  Tiling t;
  t.fill(curvesOf(kBigSquare));
  // Every live piece dead: the search finds no curve to start from.
  for (CCurveEx* entry : t.tiling.m_curves)
    entry->m_nFlags |= 0x80;
  OdDbRegionPtr region;
  EXPECT_EQ(WyBoundary::createBoundary(t.tiling.m_curves, OdGeVector3d::kZAxis, OdGePoint3d(5, 5, 0), region,
                                       t.tiling),
            1);
  EXPECT_TRUE(region.isNull());
}

TEST_F(BoundarySearch, TouchingItselfComparesEndsOfPiecesThatAreNotNeighbours)
{
  struct TouchCase
  {
    const char* name;
    std::vector<Segment> loop;
    bool touching;
  };
  const std::vector<TouchCase> cases = {
    {"plain ring", squareSides(0, 0, 1, 1), false},
    {"figure eight through (1, 1)", squareSides(0, 0, 1, 1) + squareSides(1, 1, 2, 2), true},
    {"ring of three", {{0, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 0}}, false},
    {"crossing inside pieces only", {{0, 0, 2, 2}, {2, 2, 2, 0}, {2, 0, 0, 2}, {0, 2, 0, 0}}, false},
  };
  for (const TouchCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    LineList loop(c.loop);
    EXPECT_EQ(WyBoundary::isTouchingItself(loop.list, 1e-6), c.touching);
  }
}

TEST_F(BoundarySearch, InsideTilingAsksEachRegion)
{
  LineList lines({{1, 1, 2, 2}, {1, 1, 12, 2}});
  CWyTiling tiling;
  EXPECT_FALSE(WyBoundary::insideTiling(lines.at(0), tiling));
  tiling.m_regions.push_back(RegionShapes::regionOf(RegionShapes::box(20, 20, 30, 30)));
  tiling.m_regions.push_back(RegionShapes::regionOf(RegionShapes::box(0, 0, 10, 10)));
  EXPECT_TRUE(WyBoundary::insideTiling(lines.at(0), tiling));
  EXPECT_FALSE(WyBoundary::insideTiling(lines.at(1), tiling));
  EXPECT_FALSE(WyBoundary::insideTiling(nullptr, tiling));
}
} // namespace
