// The boundary by candidate boxes: which closed input is chosen, the limits
// on the sets that are searched, and the growth of the search box.
#include "regions/tiling/WyBoundaryBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "BoundaryFixture.h"

using namespace BoundaryTest;

namespace
{
class BoxSearch : public Search
{
protected:
  void TearDown() override
  {
    for (WyRegion* copy : m_copies)
      delete copy;
    Search::TearDown();
  }
  // Entries the way createBoxes makes them: record copies first, then the
  // loose curves with their boxes.
  std::vector<CBoxEntity> entriesOf(const std::vector<WyRegion>& records, const OdRxObjectPtrArray& curves)
  {
    std::vector<CBoxEntity> entries;
    for (const WyRegion& record : records)
    {
      m_copies.push_back(record.clone());
      CBoxEntity entry;
      entry.m_extents = record.extents;
      entry.m_pRegion = m_copies.back();
      entries.push_back(entry);
    }
    for (const OdRxObjectPtr& object : curves)
    {
      CBoxEntity entry;
      const OdDbCurvePtr curve = OdDbCurve::cast(object);
      WyCurves::getBBox(curve, entry.m_extents);
      entry.m_pEntity = curve;
      entries.push_back(entry);
    }
    return entries;
  }
  static OdGeExtents3d boxOf(const std::vector<CBoxEntity>& entries)
  {
    OdGeExtents3d box;
    for (const CBoxEntity& entry : entries)
      box.addExt(entry.m_extents);
    return box;
  }
  WyBoundary::CBoundaryCalculation searchAt(std::vector<CBoxEntity>& entries, double x, double y)
  {
    return WyBoundary::CBoundaryCalculation(entries, OdGeVector3d::kZAxis, 1e-6, OdGePoint3d(x, y, 0),
                                            boxOf(entries));
  }
  int boundaryAt(std::vector<CBoxEntity>& entries, double x, double y, OdDbRegionPtr& region, CWyTiling& tiling)
  {
    return WyBoundary::createBoundary2(entries, OdGeVector3d::kZAxis, OdGePoint3d(x, y, 0), boxOf(entries), region,
                                       tiling);
  }

  std::vector<WyRegion*> m_copies;
};

WyRegion squareWithHole()
{
  WyRegion record = squareRecord(0, 0, 10, 10);
  record.holes.push_back(squareRecord(4, 4, 6, 6).outer);
  return record;
}

TEST_F(BoxSearch, SmallestClosedInputHoldingThePoint)
{
  struct SmallestCase
  {
    const char* name;
    std::vector<WyRegion> records;
    std::vector<Segment> lines;
    double x, y;
    int found;
    bool curvesFirst = false;
  };
  const std::vector<SmallestCase> cases = {
    {"one square", {squareRecord(0, 0, 10, 10)}, {}, 5, 5, 0},
    {"nested, the smaller", {squareRecord(0, 0, 10, 10), squareRecord(2, 2, 8, 8)}, {}, 5, 5, 1},
    {"nested, the point in the larger only", {squareRecord(0, 0, 10, 10), squareRecord(2, 2, 8, 8)}, {}, 1, 1, 0},
    {"equal box areas, the earlier", {squareRecord(0, 0, 10, 10), squareRecord(2, 2, 12, 12)}, {}, 5, 5, 0},
    {"in the box, outside the outline", {recordOf({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}})}, {}, 8, 8, -1},
    {"in a hole", {squareWithHole()}, {}, 5, 5, 0},
    {"outside every box", {squareRecord(0, 0, 10, 10)}, {}, 20, 5, -1},
    {"a loose curve after the records", {squareRecord(20, 0, 30, 10)}, {{0, 0, 40, 10}}, 25, 5, 0},
    {"a loose curve holding the point ends the walk", {squareRecord(20, 0, 30, 10)}, {{0, 0, 40, 10}}, 25, 5, -1,
     true},
    {"no region entry", {}, {{0, 0, 10, 10}}, 5, 5, -1},
  };
  for (const SmallestCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<CBoxEntity> entries = entriesOf(c.records, curvesOf(c.lines));
    if (c.curvesFirst)
      std::rotate(entries.begin(), entries.begin() + c.records.size(), entries.end());
    EXPECT_EQ(searchAt(entries, c.x, c.y).findSmallestClosedCurve(), c.found);
  }
}

TEST_F(BoxSearch, NearestEntryAndDistances)
{
  std::vector<CBoxEntity> entries =
    entriesOf({squareRecord(0, 0, 10, 10), squareWithHole()}, curvesOf({{20, 0, 20, 10}, {13, 0, 13, 10}}));
  WyBoundary::CBoundaryCalculation search = searchAt(entries, 15, 5);
  EXPECT_EQ(search.findNearestCurve({}), 3);
  // Both squares and the far line lie 5 away: the earliest of them.
  EXPECT_EQ(search.findNearestCurve({3}), 0);
  EXPECT_EQ(search.findNearestCurve({0, 3}), 1);
  EXPECT_EQ(search.findNearestCurve({0, 1, 3}), 2);
  EXPECT_EQ(search.findNearestCurve({0, 1, 2, 3}), -1);
  EXPECT_DOUBLE_EQ(search.distancePointWyRegion(entries[0].m_pRegion), 5.0);
  EXPECT_EQ(search.distancePointWyRegion(nullptr), DBL_MAX);
  WyRegion none;
  EXPECT_EQ(search.distancePointWyRegion(&none), DBL_MAX);
}

TEST_F(BoxSearch, EntriesMeetingABoxAlwaysHoldSelf)
{
  std::vector<CBoxEntity> entries =
    entriesOf({squareRecord(0, 0, 10, 10)}, curvesOf({{10 + 5e-7, 0, 12, 0}, {10.1, 0, 12, 0}, {-3, -3, -2, -2}}));
  WyBoundary::CBoundaryCalculation search = searchAt(entries, 5, 5);
  std::vector<int> set = {7};
  search.getIntersectingBoxindices(entries[0].m_extents, 0, set);
  EXPECT_EQ(set, (std::vector<int>{0, 1}));
  search.getIntersectingBoxindices(entries[0].m_extents, 3, set);
  EXPECT_EQ(set, (std::vector<int>{0, 1, 3}));
}

// The limits: 100 entries meeting the chosen closed input's box are
// searched, 101 are not; 51 meeting a nearest entry's first box end the
// search at once.
TEST_F(BoxSearch, SetsBeyondTheirLimitsAreNotSearched)
{
  struct LimitCase
  {
    const char* name;
    bool closed; // a square record holds the point, else its four lines
    int extra;   // short lines hanging from the top side
    int result;
    double area;
  };
  const std::vector<LimitCase> cases = {
    {"closed input and 99 others", true, 99, 0, 100},
    {"closed input and 100 others", true, 100, -1, 0},
    {"nearest side, 49 then 50 entries", false, 46, 0, 100},
    {"nearest side, 51 entries", false, 48, -1, 0},
  };
  for (const LimitCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<WyRegion> records;
    std::vector<Segment> lines;
    if (c.closed)
      records.push_back(squareRecord(0, 0, 10, 10));
    else
      lines = squareSides(0, 0, 10, 10);
    // At least 1 away from the pick, which lies 0.1 below the top side.
    for (int k = 0; k < c.extra; ++k)
    {
      const double x = k < 50 ? 0.2 + 0.04 * k : 6 + 0.04 * (k - 50);
      lines.push_back({x, 9.5, x, 10});
    }
    std::vector<CBoxEntity> entries = entriesOf(records, curvesOf(lines));
    CWyTiling tiling;
    OdDbRegionPtr region;
    EXPECT_EQ(boundaryAt(entries, 5, 9.9, region, tiling), c.result);
    EXPECT_NEAR(RegionShapes::areaOf(region), c.area, 1e-6);
  }
}

// One closed input that meets nothing: the tile that holds the point.
TEST_F(BoxSearch, ASetWithoutCrossingsGivesTheTileOfThePoint)
{
  std::vector<CBoxEntity> entries = entriesOf({squareWithHole()}, {});
  WyBoundary::CBoundaryCalculation search = searchAt(entries, 1, 1);
  std::vector<int> set = {0};
  CCurveExList list;
  std::vector<WyRegion> records;
  OdRxObjectPtrArray curves;
  EXPECT_EQ(search.createSegments(set, list, records, curves), 1);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(records.size(), 1u);
  OdDbRegionPtr region;
  CWyTiling tiling;
  EXPECT_EQ(search.createBoundaryCC(set, region, tiling), 0);
  EXPECT_NEAR(RegionShapes::areaOf(region), 96, 1e-6);
  OdDbRegionPtr hole;
  EXPECT_EQ(searchAt(entries, 5, 5).createBoundaryCC(set, hole, tiling), 0);
  EXPECT_NEAR(RegionShapes::areaOf(hole), 4, 1e-6);
  OdDbRegionPtr outside;
  EXPECT_EQ(searchAt(entries, 20, 5).createBoundaryCC(set, outside, tiling), 1);
  EXPECT_TRUE(outside.isNull());
}

// The region of a record's outline, built again from the curves in the
// other order when it does not face the normal; that one stands.
TEST_F(BoxSearch, RecordRegionOfTheOuterOutline)
{
  WyRegion clockwise = recordOf({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  clockwise.holes.push_back(squareRecord(4, 4, 6, 6).outer);
  for (const OdGeVector3d& normal : {OdGeVector3d::kZAxis, -OdGeVector3d::kZAxis})
  {
    OdDbRegionPtr region;
    WyBoundary::createRegionToCurve(&clockwise, region, normal, 1e-6);
    EXPECT_NEAR(RegionShapes::areaOf(region), 100, 1e-6);
  }
  OdDbRegionPtr facingUp;
  WyBoundary::createRegionToCurve(&clockwise, facingUp, OdGeVector3d::kZAxis, 1e-6);
  OdGeVector3d facing;
  ASSERT_EQ(facingUp->getNormal(facing), eOk);
  EXPECT_TRUE(facing.isEqualTo(OdGeVector3d::kZAxis));
  OdDbRegionPtr none;
  WyBoundary::createRegionToCurve(nullptr, none, OdGeVector3d::kZAxis, 1e-6);
  EXPECT_TRUE(none.isNull());
}

// Pick near the bottom of a room 1000 units wide with other things within
// a few rooms' widths: the first box holds three sides only, and the next
// boxes must reach the fourth before they reach the other things.
TEST_F(BoxSearch, TheBoxGrowsWithTheDrawingsUnits)
{
  for (const double unit : {1.0, 1000.0})
  {
    SCOPED_TRACE(unit);
    std::vector<Segment> lines = squareSides(0, 0, unit, unit);
    for (int k = 0; k < 60; ++k)
    {
      const double x = unit * (5 + (k % 10)), y = unit * (5 + k / 10);
      lines.push_back({x, y, x + 0.2 * unit, y});
    }
    std::vector<CBoxEntity> entries = entriesOf({}, curvesOf(lines));
    CWyTiling tiling;
    OdDbRegionPtr region;
    EXPECT_EQ(boundaryAt(entries, 0.5 * unit, 0.1 * unit, region, tiling), 0);
    EXPECT_NEAR(RegionShapes::areaOf(region), unit * unit, 1e-6 * unit * unit);
  }
}

// An entry without a box meets no box: a set holds it only as self.
TEST_F(BoxSearch, AnEntryWithoutABoxIsInItsOwnSetOnly)
{
  std::vector<CBoxEntity> entries = entriesOf({}, curvesOf(squareSides(0, 0, 10, 10)));
  entries[3].m_extents = OdGeExtents3d();
  WyBoundary::CBoundaryCalculation search = searchAt(entries, 0, 5);
  std::vector<int> set;
  const OdGeExtents3d all(OdGePoint3d(-1, -1, -1), OdGePoint3d(11, 11, 1));
  search.getIntersectingBoxindices(all, 0, set);
  EXPECT_EQ(set, (std::vector<int>{0, 1, 2}));
  search.getIntersectingBoxindices(OdGeExtents3d(OdGePoint3d(0, 5, 0), OdGePoint3d(0, 5, 0)), 3, set);
  EXPECT_EQ(set, (std::vector<int>{3}));
}
} // namespace
