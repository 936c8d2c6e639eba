#include "regions/tiling/WyBoundarySplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/TilingFixture.h"
#include "regions/tiling/WyTiling.h"
#include "regions/tiling/WyTilingSplit.h"
#include "db/entities/DbLine.h"
#include "support/DbCurveBuilders.h"

using namespace TilingTest;
using CurvesTest::circle;
using CurvesTest::line;

namespace
{
class TilingSplitDriver : public WithRegionModeler
{
protected:
  int run(const std::vector<CurvePtr>& input, std::vector<WyRegion> regions = {})
  {
    OdRxObjectPtrArray curves;
    for (const CurvePtr& c : input)
      curves.append(OdRxObjectPtr(c));
    return WyBoundary::intersectNSplitAll_ALL(m_box, regions, curves, OdGeVector3d::kZAxis, m_splits, m_points,
                                              m_list);
  }

  OdGeExtents3d m_box;
  unsigned int m_splits = 99, m_points = 99;
};

const OdGeTol kTol(1e-9, 1e-9);
} // namespace

// Two lines crossing as an X: each is cut once, each meeting counted from
// both sides, and every piece has a free end.
TEST_F(TilingSplitDriver, CrossingLinesLeaveOnlyOpenEnds)
{
  ASSERT_EQ(run({line(-1, -1, 1, 1), line(-1, 1, 1, -1)}), 0);
  EXPECT_EQ(m_splits, 2u);
  EXPECT_EQ(m_points, 2u);
  int pieces = 0;
  for (const CCurveEx* n : m_list)
  {
    if (n->isReplaced())
      continue;
    ++pieces;
    EXPECT_EQ(n->m_nFlags & CCurveEx::kRemoved, CCurveEx::kRemoved);
    EXPECT_TRUE(startOf(n).isEqualTo(OdGePoint3d(0, 0, 0), kTol) || endOf(n).isEqualTo(OdGePoint3d(0, 0, 0), kTol));
  }
  EXPECT_EQ(pieces, 4);
  EXPECT_TRUE(live().empty());
}

// A circle of radius 5 and its diameter line: two arcs and the middle piece
// stay, meeting in fans at (5, 0) and (-5, 0).
TEST_F(TilingSplitDriver, CircleWithItsDiameterMakesTwoFans)
{
  ASSERT_EQ(run({circle(0, 0, 5), line(-10, 0, 10, 0)}), 0);
  const CCurveExVec nodes = live();
  ASSERT_EQ(nodes.size(), 3u);
  int arcs = 0, lines = 0;
  for (const CCurveEx* n : nodes)
  {
    const OdGePoint3d s = startOf(n), e = endOf(n);
    const bool fromRight = s.isEqualTo(OdGePoint3d(5, 0, 0), kTol) && e.isEqualTo(OdGePoint3d(-5, 0, 0), kTol);
    const bool fromLeft = s.isEqualTo(OdGePoint3d(-5, 0, 0), kTol) && e.isEqualTo(OdGePoint3d(5, 0, 0), kTol);
    EXPECT_TRUE(fromLeft || fromRight);
    (WyCurves::getType(n->m_pCurve) == 3 ? arcs : lines) += 1;
    EXPECT_NEAR(n->m_dLength, WyCurves::getType(n->m_pCurve) == 3 ? 5 * M_PI : 10.0, 1e-9);
    // Each end knows both other pieces.
    for (const CCurveEx* other : nodes)
      if (other != n)
      {
        EXPECT_TRUE(holds(n->m_prev, other));
        EXPECT_TRUE(holds(n->m_next, other));
      }
  }
  EXPECT_EQ(arcs, 2);
  EXPECT_EQ(lines, 1);
  // The outer line pieces are removed as open ends.
  int outer = 0;
  for (const CCurveEx* n : m_list)
    if (n->m_nFlags == CCurveEx::kRemoved)
    {
      ++outer;
      EXPECT_NEAR(n->m_dLength, 5.0, 1e-9);
    }
  EXPECT_EQ(outer, 2);
  // Live pieces are numbered 0, 1, 2 in list order.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    EXPECT_EQ(nodes[i]->m_nIndex, int(i));
}

// The step of the walk: lowered by short pieces within a run; every run of
// the driver starts again from 0.01, while the measuring stage alone only
// ever lowers it.
TEST_F(TilingSplitDriver, SamplingStepFollowsTheShortestPieceOfEachRun)
{
  struct Row
  {
    const char* what;
    std::vector<CurvePtr> input;
    double before, after;
  };
  const Row rows[] = {
    {"a piece of 0.004", {line(0, 0, 10, 0), line(5, -0.004, 5, 10)}, 0.01, 0.002},
    {"a later run with long pieces", {line(0, 0, 10, 0), line(5, -5, 5, 5)}, 0.002, 0.01},
    {"a first run with long pieces", {line(0, 0, 10, 0), line(5, -5, 5, 5)}, 1e-6, 0.01},
  };
  for (const Row& row : rows)
  {
    WyTiling::tilingeps = row.before;
    run(row.input);
    EXPECT_DOUBLE_EQ(WyTiling::tilingeps, row.after) << row.what;
  }

  struct Direct
  {
    const char* what;
    double length, before, after;
  };
  const Direct direct[] = {
    {"0.004", 0.004, 0.01, 0.002},
    {"1e-7 stops at 1e-6", 1e-7, 0.01, 1e-6},
    {"long pieces keep it lowered", 7.0, 0.002, 0.002},
    {"exactly the step", 0.002, 0.002, 0.002},
  };
  for (const Direct& row : direct)
  {
    m_list.removeAll();
    node(line(0, 0, row.length, 0), 0);
    node(line(0, 1, 9, 1), 1);
    WyTiling::tilingeps = row.before;
    WyTiling::computeCurvelistLen(m_list);
    EXPECT_DOUBLE_EQ(WyTiling::tilingeps, row.after) << row.what;
    EXPECT_DOUBLE_EQ(m_list.front()->m_dLength, row.length);
  }
  WyTiling::tilingeps = 0.01;
}

TEST_F(TilingSplitDriver, NoInputGivesTwoAndAnEmptyList)
{
  node(line(0, 0, 1, 0), 0);
  EXPECT_EQ(run({}), 2);
  EXPECT_TRUE(m_list.empty());
}

// A single circle meets nothing: no clean-up, one entry numbered 0.
TEST_F(TilingSplitDriver, LoneCircleStaysAsItCame)
{
  const CurvePtr c = circle(0, 0, 1);
  EXPECT_EQ(run({c}), 0);
  EXPECT_EQ(m_splits, 0u);
  EXPECT_EQ(m_points, 0u);
  ASSERT_EQ(m_list.size(), 1u);
  EXPECT_EQ(m_list.front()->m_pCurve.get(), c.get());
  EXPECT_EQ(m_list.front()->m_nIndex, 0);
  EXPECT_EQ(m_list.front()->m_nFlags, 0u);
  EXPECT_EQ(m_list.front()->m_dLength, -1.0);
}

// Source indices of exploded polylines: one for all the pieces of a simple
// one, linked head to tail (the closed one's last piece to its first); one
// for each piece of a figure eight, whose pieces meet each other.
TEST_F(TilingSplitDriver, PolylinePiecesShareOneIndexUnlessTheyCross)
{
  const OdDbPolylinePtr open = DbTest::lightweight({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  const OdDbPolylinePtr closed = DbTest::lightweight({{10, 0, 0}, {14, 0, 0}, {14, 4, 0}}, true);
  ASSERT_EQ(run({CurvePtr(open), CurvePtr(closed)}), 0);
  ASSERT_EQ(m_list.size(), 5u);
  const CCurveExVec n(m_list.begin(), m_list.end());
  const int expectedSource[] = {0, 0, 1, 1, 1};
  for (std::size_t i = 0; i < n.size(); ++i)
  {
    EXPECT_EQ(n[i]->m_nSourceIndex, expectedSource[i]) << i;
    EXPECT_EQ(n[i]->m_nIndex, int(i));
  }
  EXPECT_EQ(n[0]->m_next, CCurveExVec{n[1]});
  EXPECT_EQ(n[1]->m_prev, CCurveExVec{n[0]});
  EXPECT_TRUE(n[0]->m_prev.empty());
  EXPECT_TRUE(n[1]->m_next.empty());
  EXPECT_EQ(n[4]->m_next, CCurveExVec{n[2]});
  EXPECT_EQ(n[2]->m_prev, CCurveExVec{n[4]});
  EXPECT_EQ(n[2]->m_next, CCurveExVec{n[3]});

  // The figure eight (0,0) (2,2) (2,0) (0,2) closed: its first and third
  // pieces cross at (1, 1), and consecutive pieces meet at their corners.
  const OdDbPolylinePtr eight = DbTest::lightweight({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true);
  ASSERT_EQ(run({CurvePtr(eight), line(20, 0, 21, 0)}), 0);
  std::vector<int> sources;
  for (const CCurveEx* p : m_list)
    if (!p->isReplaced())
      sources.push_back(p->m_nSourceIndex);
  EXPECT_EQ(m_splits, 2u);
  // The crossing and the four corners, each seen from both pieces.
  EXPECT_EQ(m_points, 10u);
  // Four pieces of their own (0 to 3), two of them cut; the line gets 4.
  EXPECT_EQ(std::count(sources.begin(), sources.end(), 4), 1);
  for (int s = 0; s < 4; ++s)
    EXPECT_GE(std::count(sources.begin(), sources.end(), s), 1) << s;
}

// The region input: a region whose outer curves are all in the list already
// is cleared and its holes are not used.
TEST_F(TilingSplitDriver, RegionWithNothingNewIsCleared)
{
  WyRegion first, second;
  first.outer.curves = {line(0, 0, 4, 0), line(4, 0, 4, 4), line(4, 4, 0, 4), line(0, 4, 0, 0)};
  second.outer.curves = {line(4, 0, 0, 0), line(4, 4, 4, 0), line(0, 4, 4, 4), line(0, 0, 0, 4)};
  WyContour hole;
  hole.curves = {circle(2, 2, 1)};
  second.holes.push_back(hole);
  std::vector<WyRegion> regions{first, second};
  OdRxObjectPtrArray none;
  ASSERT_EQ(WyBoundary::intersectNSplitAll_ALL(m_box, regions, none, OdGeVector3d::kZAxis, m_splits, m_points,
                                               m_list),
            0);
  EXPECT_EQ(m_list.size(), 4u);
  EXPECT_TRUE(regions[1].outer.curves.empty());
  EXPECT_TRUE(regions[1].holes.empty());
  EXPECT_EQ(regions[0].outer.curves.size(), 4u);
  // The outer contour is linked as a closed chain.
  const CCurveExVec n(m_list.begin(), m_list.end());
  for (std::size_t i = 0; i < 4; ++i)
  {
    EXPECT_EQ(n[i]->m_nSourceIndex, 0);
    EXPECT_TRUE(holds(n[i]->m_next, n[(i + 1) % 4]));
    EXPECT_TRUE(holds(n[i]->m_prev, n[(i + 3) % 4]));
  }
}

// A curve of the application whose geometry evaluates to no finite point
// (the SDK's own setters refuse such coordinates).
class NotFiniteLine : public OdDbLine
{
protected:
  OdGePoint3d evalPoint(double param) const override
  {
    return param > 0.5 ? OdGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0) : OdGePoint3d(0, 0, 0);
  }
};

// Coordinates that are not finite never enter the graph; the rest of the
// input is used as if they were not there. Coordinates near the largest
// double give finite pieces.
TEST_F(TilingSplitDriver, CurvesThatAreNotFiniteAreRefused)
{
  const OdSmartPtr<NotFiniteLine> pBad(new NotFiniteLine, kOdRxObjAttach);
  pBad->setEndPoint(OdGePoint3d(1, 0, 0));
  const CurvePtr bad(pBad);
  OdGePoint3d end;
  ASSERT_EQ(bad->getEndPoint(end), eOk);
  ASSERT_TRUE(std::isnan(end.x));
  EXPECT_EQ(run({bad}), 0);
  EXPECT_TRUE(m_list.empty());

  ASSERT_EQ(run({bad, circle(0, 0, 1), line(-2, 0, 2, 0)}), 0);
  EXPECT_EQ(live().size(), 3u);
  for (const CCurveEx* n : m_list)
    EXPECT_NE(n->m_pCurve.get(), bad.get());

  ASSERT_EQ(run({line(-1e308, 0, 1e308, 0), line(0, -1e308, 0, 1e308), line(-1e308, 1, 1e308, 1)}), 0);
  for (const CCurveEx* n : m_list)
  {
    EXPECT_TRUE(std::isfinite(startOf(n).x) && std::isfinite(startOf(n).y));
    EXPECT_TRUE(std::isfinite(endOf(n).x) && std::isfinite(endOf(n).y));
  }
}

// Equal input curves: the second is taken out before any meeting is
// sought, also when it runs the other way.
TEST_F(TilingSplitDriver, EqualInputCurvesCountOnce)
{
  const CurvePtr a = line(0, 0, 10, 0);
  ASSERT_EQ(run({a, line(10, 0, 0, 0), line(0, 0, 10, 0)}), 0);
  ASSERT_EQ(m_list.size(), 1u);
  EXPECT_EQ(m_list.front()->m_pCurve.get(), a.get());
  EXPECT_EQ(m_points, 0u);
}

namespace
{
// What every split graph keeps: links name nodes of the list, a live
// node's live neighbours touch it at the end they are filed under, and the
// live nodes are numbered 0, 1, ... in list order.
void expectDefinedGraph(const CCurveExList& list)
{
  const std::set<const CCurveEx*> members(list.begin(), list.end());
  const OdGeTol tol(1e-6, 1e-6);
  int index = 0;
  for (const CCurveEx* n : list)
  {
    for (const CCurveExVec* links : {&n->m_prev, &n->m_next})
      for (const CCurveEx* other : *links)
        ASSERT_TRUE(members.count(other));
    if (!n->isLive())
      continue;
    EXPECT_EQ(n->m_nIndex, index++);
    for (const CCurveEx* other : n->m_prev)
    {
      EXPECT_TRUE(!other->isLive() || (WyCurves::curvesAreConnected(n->m_pCurve, other->m_pCurve, tol) & 3));
    }
    for (const CCurveEx* other : n->m_next)
    {
      EXPECT_TRUE(!other->isLive() || (WyCurves::curvesAreConnected(n->m_pCurve, other->m_pCurve, tol) & 12));
    }
  }
}
} // namespace

TEST_F(TilingSplitDriver, AwkwardInputGivesDefinedGraphs)
{
  struct Row
  {
    const char* what;
    std::vector<CurvePtr> input;
    int live;
  };
  const Row rows[] = {
    {"overlapping collinear lines", {line(0, 0, 10, 0), line(5, 0, 15, 0), line(7, -1, 7, 1)}, -1},
    {"circles touching from outside", {circle(0, 0, 1), circle(2, 0, 1)}, -1},
    {"an arc touching a line at its middle", {CurvesTest::arc(0, 1, 1, M_PI, 2 * M_PI), line(-2, 0, 2, 0)}, -1},
    {"a triangle of lines meeting end to end", {line(0, 0, 4, 0), line(4, 0, 0, 3), line(0, 3, 0, 0)}, 3},
    {"a closed figure eight",
     {CurvePtr(DbTest::lightweight({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true))},
     6},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.what);
    ASSERT_EQ(run(row.input), 0);
    expectDefinedGraph(m_list);
    if (row.live >= 0)
    {
      EXPECT_EQ(int(live().size()), row.live);
    }
  }
}

// 10^5 short lines on a coarse grid of crossings: every one crossed once
// near its middle by a partner, so the graph has 2 pieces a line, all open.
TEST_F(TilingSplitDriver, HundredThousandPieces)
{
  std::vector<CurvePtr> input;
  const int side = 224;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side && int(input.size()) < 100000; ++j)
    {
      const double x = 3.0 * i, y = 3.0 * j;
      input.push_back(line(x - 1, y, x + 1, y));
      input.push_back(line(x, y - 1, x, y + 1));
    }
  ASSERT_EQ(input.size(), 100000u);
  ASSERT_EQ(run(input), 0);
  EXPECT_EQ(m_splits, 100000u);
  EXPECT_EQ(m_points, 100000u);
  EXPECT_EQ(m_list.size(), 300000u);
  EXPECT_TRUE(live().empty());
}

// A closed curve that meets nothing, in a drawing where other curves cross:
// it stays live as its own loop, linked to itself at both ends, while an
// open arc that meets nothing is an open end.
TEST_F(TilingSplitDriver, LooseClosedCurvesThatMeetNothingStay)
{
  struct Row
  {
    const char* what;
    CurvePtr curve;
    bool stays;
  };
  const Row rows[] = {
    {"a circle", circle(20, 0, 2), true},
    {"a closed ellipse", CurvesTest::ellipse(20, 0, 3, 1), true},
    {"a closed spline", CurvePtr(DbTest::unitCircleSpline()), true},
    {"an open arc", CurvesTest::arc(20, 0, 2, 0, M_PI), false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.what);
    m_list.removeAll();
    ASSERT_EQ(run({line(-5, -5, -1, -1), line(-5, -1, -1, -5), row.curve}), 0);
    EXPECT_EQ(m_splits, 2u);
    CCurveEx* pLone = nullptr;
    for (CCurveEx* n : m_list)
      if (n->m_pCurve.get() == row.curve.get())
        pLone = n;
    ASSERT_NE(pLone, nullptr);
    EXPECT_EQ(pLone->isLive(), row.stays);
    EXPECT_EQ(int(live().size()), row.stays ? 1 : 0);
    if (row.stays)
    {
      EXPECT_EQ(pLone->m_prev, CCurveExVec{pLone});
      EXPECT_EQ(pLone->m_next, CCurveExVec{pLone});
      EXPECT_EQ(pLone->m_nIndex, 0);
    }
  }
}

// A circle of radius r about the origin, a line tangent at its start point
// (r, 0) and the diagonal y = x: the circle is halved at (-r, 0) and each
// half is cut where the diagonal crosses it, at +-(r, r) / sqrt 2. The
// quarter arc from (r, 0) to the first crossing has length r pi / 4.
TEST_F(TilingSplitDriver, HalvedCircleIsCutOnBothHalves)
{
  struct Row
  {
    const char* what;
    CurvePtr curve;
    double r;
  };
  const Row rows[] = {
    {"a circle", circle(0, 0, 3), 3},
    {"a closed spline", CurvePtr(DbTest::unitCircleSpline()), 1},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.what);
    m_list.removeAll();
    const double r = row.r, d = r / std::sqrt(2.0);
    ASSERT_EQ(run({row.curve, line(r, -2 * r, r, 2 * r), line(-2 * r, -2 * r, 2 * r, 2 * r)}), 0);
    std::multiset<std::pair<long, long>> ends;
    double length = 0, quarter = 0;
    int pieces = 0;
    for (const CCurveEx* n : live())
      if (n->m_nSourceIndex == 0)
      {
        ++pieces;
        length += n->m_dLength;
        for (const OdGePoint3d& p : {startOf(n), endOf(n)})
          ends.insert({std::lround(p.x / d * 1000), std::lround(p.y / d * 1000)});
        if (startOf(n).isEqualTo(OdGePoint3d(r, 0, 0), kTol) && endOf(n).isEqualTo(OdGePoint3d(d, d, 0), OdGeTol(1e-6)))
          quarter = n->m_dLength;
      }
    EXPECT_EQ(pieces, 4);
    EXPECT_NEAR(length, 2 * M_PI * r, 1e-6);
    EXPECT_NEAR(quarter, M_PI * r / 4, 1e-6);
    const long one = 1000, side = std::lround(r / d * 1000);
    const std::multiset<std::pair<long, long>> expected{{side, 0}, {side, 0}, {-side, 0}, {-side, 0},
                                                        {one, one}, {one, one}, {-one, -one}, {-one, -one}};
    EXPECT_EQ(ends, expected);
  }
}
