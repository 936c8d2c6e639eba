/*
 * Drives the split stage of the plane tiling one step at a time: records are swapped, curves cut,
 * pieces outside a box, equal pieces and open ends dropped, neighbours linked. Most tests fill the
 * fixture's list with nodes, call one stage on it and then read the flags, neighbour lists and
 * numbers it left. A node's source index puts it in a run of consecutive pieces; evaluateBoxes
 * gives each run a box and numbers the nodes, so it has to come before the intersection stage,
 * whose table is indexed by those numbers. Two tests on random input compare a stage with a
 * plainer reference written out here.
 */
#include "regions/tiling/WyTilingSplit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ge/sisl/SislAbort.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/TilingFixture.h"
#include "regions/tiling/WyBoundarySplit.h"
#include "regions/tiling/WyTiling.h"

using namespace TilingTest;
using CurvesTest::arc;
using CurvesTest::circle;
using CurvesTest::line;
using WyCurves::IntersectionPoint;

namespace
{
class TilingSplitStages : public WithRegionModeler
{
protected:
  // Takes in dead nodes as well as live ones, in list order, so positions match the order in which
  // a test added its nodes as long as no stage has taken any out.
  CCurveExVec nodes() const { return CCurveExVec(m_list.begin(), m_list.end()); }
};


// Builds a record by hand with the fixed curve numbers 0 and 1. The parameter on the second curve
// is not set, so use it only where the first curve's side is read.
IntersectionPoint meeting(const CurvePtr& a, const CurvePtr& b, const OdGePoint3d& p, double param1,
                          OdUInt32 flags = 0)
{
  IntersectionPoint r(a, 0, b, 1);
  r.m_point = p;
  r.m_dParam1 = param1;
  r.m_nFlags = flags;
  return r;
}

// A nonzero answer is the request to stop.
int stopAlways()
{
  return 1;
}

// The thread's abort hook asks to stop while it lives.
class AbortRequested
{
public:
  // The destructor clears the hook instead of putting back an earlier one, so two of these must
  // not overlap. It also runs when a test leaves early, which keeps the request from reaching the
  // tests that follow.
  AbortRequested() { initRegenAbort(&stopAlways); }
  ~AbortRequested() { initRegenAbort(nullptr); }
};
} // namespace

// Swapping exchanges the curves, indices and parameters and leaves the point alone. Of the flags,
// 0x01 and 0x02 belong to the meeting as a whole and stay, while 0x04 trades with 0x08 and 0x10
// with 0x20.
TEST_F(TilingSplitStages, SwappedRecordIsSeenFromTheSecondCurve)
{
  struct Row
  {
    OdUInt32 flags, swapped;
  };
  // Combined bits move independently: 0x14 is 0x10 with 0x04, which become 0x20 and 0x08, so 0x28.
  // With all six bits set, 0x3F gives itself back.
  const Row rows[] = {{0x01, 0x01}, {0x02, 0x02}, {0x04, 0x08}, {0x08, 0x04},
                      {0x10, 0x20}, {0x20, 0x10}, {0x14, 0x28}, {0x3F, 0x3F}};
  const CurvePtr a = line(0, 0, 1, 0), b = line(0, 1, 1, 1);
  for (const Row& row : rows)
  {
    // The two sides differ in curve, index and parameter, so a member that was not exchanged shows
    // up.
    IntersectionPoint r(a, 3, b, 8);
    r.m_point = OdGePoint3d(1, 2, 3);
    r.m_dParam1 = 0.25;
    r.m_dParam2 = 0.75;
    r.m_nFlags = row.flags;
    const IntersectionPoint s = WyTiling::swap_pair(r);
    EXPECT_EQ(s.m_nFlags, row.swapped) << row.flags;
    EXPECT_EQ(s.m_pCurve1.get(), b.get());
    EXPECT_EQ(s.m_pCurve2.get(), a.get());
    EXPECT_EQ(s.m_nIndex1, 8);
    EXPECT_EQ(s.m_nIndex2, 3);
    EXPECT_EQ(s.m_dParam1, 0.75);
    EXPECT_EQ(s.m_dParam2, 0.25);
    EXPECT_EQ(s.m_point, OdGePoint3d(1, 2, 3));
  }
  // Records are ordered by the parameter on their first curve. Equal parameters must compare false
  // both ways, since a sort needs a strict order.
  const CurvePtr c = line(0, 0, 1, 0);
  EXPECT_TRUE(WyTiling::compareFunc(meeting(c, c, {}, 0.1), meeting(c, c, {}, 0.2)));
  EXPECT_FALSE(WyTiling::compareFunc(meeting(c, c, {}, 0.2), meeting(c, c, {}, 0.2)));
}

// Records of one curve are applied by ascending parameter: the second cut
// falls on the piece the first one left.
TEST_F(TilingSplitStages, CutsOfOneCurveInParameterOrder)
{
  // The other line does not pass through (7, 0) or (2, 0): the cuts come from the points and
  // parameters in the records, not from intersecting the curves again.
  const CurvePtr l = line(0, 0, 10, 0), other = line(0, -1, 0, 1);
  CCurveEx* pLine = node(l, 4);
  // The number picks the node's row in the table, here row 0 of one. The pieces inherit it
  // together with the source index 4.
  pLine->m_nIndex = 0;
  WyTiling::IntersectionTable table(1);
  // The records are given in descending order on purpose. Applied by parameter, the cut at 2
  // leaves 0 to 2 and 2 to 10, and the cut at 7 then divides the latter into 2 to 7 and 7 to 10.
  table[0] = {meeting(l, other, {7, 0, 0}, 7.0), meeting(l, other, {2, 0, 0}, 2.0)};
  // Both counters start at 9 to show that the stage sets them: adding to them would give 11.
  unsigned int splits = 9, points = 9;
  WyTiling::splitSegmentsInIntersections(table, m_list, splits, points);
  EXPECT_EQ(splits, 2u);
  EXPECT_EQ(points, 2u);
  const CCurveExVec pieces = live();
  ASSERT_EQ(pieces.size(), 3u);
  const double ends[][2] = {{0, 2}, {2, 7}, {7, 10}};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(startOf(pieces[i]), OdGePoint3d(ends[i][0], 0, 0));
    EXPECT_EQ(endOf(pieces[i]), OdGePoint3d(ends[i][1], 0, 0));
    EXPECT_EQ(pieces[i]->m_nIndex, 0);
    EXPECT_EQ(pieces[i]->m_nSourceIndex, 4);
  }
  // The whole line and the piece from 2 to 10 are replaced.
  EXPECT_EQ(m_list.size(), 5u);
  EXPECT_TRUE(pLine->isReplaced());
}

// A circle touched only at its start point is not cut there but halved.
TEST_F(TilingSplitStages, CircleTouchedAtItsStartIsHalved)
{
  OdRxObjectPtrArray curves;
  // The circle starts at (5, 0), which is also where the line begins, so the only meeting lies on
  // the circle's own start.
  curves.append(OdRxObjectPtr(circle(0, 0, 5)));
  curves.append(OdRxObjectPtr(line(5, 0, 10, 0)));
  std::vector<WyRegion> regions;
  unsigned int splits = 0, points = 0;
  ASSERT_EQ(WyBoundary::intersectNSplitAll_ALL(OdGeExtents3d(), regions, curves, OdGeVector3d::kZAxis, splits,
                                               points, m_list),
            0);
  EXPECT_EQ(splits, 1u);
  EXPECT_EQ(points, 2u);
  const CCurveExVec halves = live();
  // The checks below index both halves, so the test has to end here on any other count.
  ASSERT_EQ(halves.size(), 2u);
  for (const CCurveEx* h : halves)
  {
    EXPECT_EQ(WyCurves::getType(h->m_pCurve), 3);
    // The whole circle of radius 5 is 10 pi long, each half 5 pi.
    EXPECT_NEAR(WyCurves::getLength(h->m_pCurve), 5 * M_PI, 1e-9);
    // The halves meet at both of their ends, so each one is previous and next neighbour of the
    // other.
    EXPECT_TRUE(holds(h->m_prev, halves[0] == h ? halves[1] : halves[0]));
    EXPECT_TRUE(holds(h->m_next, halves[0] == h ? halves[1] : halves[0]));
  }
  // The line's link to the whole circle moved to the half that starts at
  // (5, 0), and the fan added the half that ends there; its other end is
  // free, so it goes.
  const CCurveEx* pLine = nullptr;
  // The line is no longer live at this point, so it has to be looked up in the whole list.
  for (const CCurveEx* n : m_list)
    if (WyCurves::getType(n->m_pCurve) == 0)
      pLine = n;
  ASSERT_NE(pLine, nullptr);
  EXPECT_EQ(pLine->m_nFlags, unsigned(CCurveEx::kRemoved));
  // The half starting at the touching point is found by its geometry, because the order of the
  // halves in the list is not fixed here.
  const CCurveEx* pFirstHalf = startOf(halves[0]).isEqualTo(OdGePoint3d(5, 0, 0)) ? halves[0] : halves[1];
  const CCurveEx* pSecondHalf = pFirstHalf == halves[0] ? halves[1] : halves[0];
  // The order in the neighbour list counts too: the moved link comes first, the one the fan added
  // second.
  EXPECT_EQ(pLine->m_prev, (CCurveExVec{const_cast<CCurveEx*>(pFirstHalf), const_cast<CCurveEx*>(pSecondHalf)}));
  EXPECT_TRUE(pLine->m_next.empty());
  EXPECT_TRUE(holds(pFirstHalf->m_prev, pLine));
  EXPECT_TRUE(holds(pSecondHalf->m_next, pLine));
}

// A piece that is partly outside is judged by one point, 0.3 of the way along it. The line from x
// = 5 to 15 has it at x = 8, inside the limit of 10, and is kept; the same line run backwards has
// it at x = 12 and goes.
TEST_F(TilingSplitStages, PiecesOutsideTheBoxAreRemoved)
{
  struct Row
  {
    const char* what;
    CurvePtr curve;
    bool kept;
  };
  const Row rows[] = {
    {"inside", line(1, 1, 2, 2), true},
    {"on the border within the margin", line(0, 10 + 1e-12, 10, 10 + 1e-12), true},
    {"partly outside, 0.3 inside", line(5, 5, 15, 5), true},
    {"partly outside, 0.3 outside", line(15, 5, 5, 5), false},
    {"wholly outside", line(20, 20, 30, 30), false},
    {"an arc reaching out, 0.3 inside", arc(9, 5, 2, 0.5 * M_PI, 1.5 * M_PI), true},
  };
  // Nodes are added in the order of the rows, so that n[i] can be checked against rows[i] below.
  // The dead node comes after them, beyond the rows.
  for (const Row& row : rows)
    node(row.curve, 0);
  CCurveEx* pDead = node(line(50, 50, 60, 60), 1);
  // This piece lies outside the box but is already replaced. Its flags must stay as they are,
  // without kRemoved added.
  pDead->m_nFlags = CCurveEx::kReplaced;

  // Default extents hold no points and mean that there is no limit, so even the piece at (20, 20)
  // stays.
  WyTiling::removeSegmentsOutsideBox(OdGeExtents3d(), m_list);
  for (const CCurveEx* n : m_list)
    EXPECT_EQ(n->m_nFlags & CCurveEx::kRemoved, 0u);

  WyTiling::removeSegmentsOutsideBox(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 10, 0)), m_list);
  const CCurveExVec n = nodes();
  for (std::size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(n[i]->isLive(), rows[i].kept) << rows[i].what;
  EXPECT_EQ(pDead->m_nFlags, unsigned(CCurveEx::kReplaced));
}

// Removing mode takes degenerate, empty and duplicate nodes out and joins
// their neighbours; marking mode only marks them removed.
TEST_F(TilingSplitStages, EqualAndDegenerateSegments)
{
  // Both modes get the same seven nodes. The list is built afresh each time because the stage
  // changes it.
  for (bool remove : {false, true})
  {
    m_list.removeAll();
    CCurveEx* a = node(line(0, 0, 5, 0), 0);
    // At a length of 1e-8 this piece is below the tolerance of 1e-6 and counts as degenerate. It
    // sits between a and b, so taking it out must link those two directly.
    CCurveEx* d = node(line(5, 0, 5, 1e-8), 0);
    CCurveEx* b = node(line(5, 0, 5, 5), 0);
    // The same line run the other way is a duplicate too. The earlier node is the one that
    // survives.
    CCurveEx* aAgain = node(line(5, 0, 0, 0), 1);
    CCurveEx* empty = node(CurvePtr(), 2);
    CCurveEx* c = node(arc(0, 0, 5, 0, M_PI), 3);
    CCurveEx* cAgain = node(arc(0, 0, 5, 0, M_PI), 4);
    link(a, d);
    link(d, b);
    WyTiling::removeEqualSegments(m_list, remove, 1e-6);
    if (!remove)
    {
      const OdUInt32 expected[] = {0, 0x80, 0, 0x80, 0x80, 0, 0x80};
      const CCurveExVec n = nodes();
      for (std::size_t i = 0; i < n.size(); ++i)
        EXPECT_EQ(n[i]->m_nFlags, expected[i]) << i;
      EXPECT_EQ(aAgain->m_nFlags | empty->m_nFlags | cAgain->m_nFlags, 0x80u);
      continue;
    }
    // The four dropped nodes have left the list here, so only the survivors are looked at.
    EXPECT_EQ(nodes(), (CCurveExVec{a, b, c}));
    EXPECT_EQ(a->m_next, CCurveExVec{b});
    EXPECT_EQ(b->m_prev, CCurveExVec{a});
  }
}

// Only nodes that go during this call pull their neighbours along. The first piece keeps its place
// although both of its neighbours were dead beforehand, while the last one goes because its sole
// neighbour is removed as an open end.
TEST_F(TilingSplitStages, OpenEndsAndNumbers)
{
  CCurveEx* closedRing = node(line(0, 0, 1, 0), 0);
  CCurveEx* deadNeighbour = node(line(1, 0, 1, 1), 0);
  CCurveEx* free = node(line(5, 5, 6, 6), 1);
  CCurveEx* replaced = node(line(7, 7, 8, 8), 2);
  CCurveEx* after = node(line(0, 0, 1, 0), 2);
  deadNeighbour->m_nFlags = CCurveEx::kRemoved;
  replaced->m_nFlags = CCurveEx::kReplaced;
  // Vectors holding only dead nodes count as not empty.
  closedRing->m_prev = {deadNeighbour};
  closedRing->m_next = {replaced};
  after->m_prev = {free};
  after->m_next = {free};
  free->m_next = {after};
  WyTiling::removeOpenEnds(m_list, 1e-6);
  EXPECT_TRUE(closedRing->isLive());
  EXPECT_EQ(free->m_nFlags, unsigned(CCurveEx::kRemoved));
  EXPECT_EQ(replaced->m_nFlags, unsigned(CCurveEx::kReplaced | CCurveEx::kRemoved));
  // Its only neighbour went as an open end: it leads nowhere and goes too.
  EXPECT_EQ(after->m_nFlags, unsigned(CCurveEx::kRemoved));

  // The value 40 marks numbers that were not rewritten. Only live nodes are numbered, from 0, and
  // the first piece is the only one left alive.
  for (CCurveEx* n : m_list)
    n->m_nIndex = 40;
  WyTiling::initIndices(m_list);
  EXPECT_EQ(closedRing->m_nIndex, 0);
  EXPECT_EQ(after->m_nIndex, 40);
  EXPECT_EQ(free->m_nIndex, 40);

  // Clearing drops the marks of a walk but must keep kRemoved, or dead pieces would come back to
  // life.
  closedRing->m_nFlags = CCurveEx::kWalkedBoth | CCurveEx::kLoopMember;
  WyTiling::initFlagCurvelist(m_list);
  EXPECT_EQ(closedRing->m_nFlags, 0u);
  EXPECT_EQ(free->m_nFlags, unsigned(CCurveEx::kRemoved));

  // The old entry 7 is discarded. Each run of equal source index gives the number of its first
  // node, dead or not: the sources 0, 0, 1, 2, 2 make three runs, whose first nodes carry 0, 40
  // and 40.
  std::vector<int> starts{7};
  WyTiling::evaluateStartindices(m_list, starts);
  EXPECT_EQ(starts, (std::vector<int>{0, 40, 40}));
}

// The open-end removal on random graphs, links one-sided, repeated and to
// dead nodes included, against the rule applied in full passes until
// nothing changes: open ends go, then every live node whose links at one
// end all lead to gone nodes.
TEST_F(TilingSplitStages, DanglingTreesGoAsRepeatedPassesGive)
{
  // The fixed seed repeats the same graphs on a given standard library. They grow from 5 to 122
  // nodes.
  std::mt19937 rng(8301);
  for (int round = 0; round < 40; ++round)
  {
    m_list.removeAll();
    const int count = 5 + round * 3;
    std::vector<CCurveEx*> n;
    // The lines are parallel and never touch, so any link between nodes is one made below.
    for (int i = 0; i < count; ++i)
      n.push_back(node(line(i, 0, i, 1), 0));
    std::uniform_int_distribution<int> pick(0, count - 1), links(0, 3), kind(0, 19);
    for (CCurveEx* a : n)
    {
      // About one node in twenty starts out replaced and one in twenty removed. Picks may repeat
      // or hit the node itself, and a side that draws 0 links stays empty, which makes an open
      // end.
      const int k = kind(rng);
      a->m_nFlags = k == 0 ? OdUInt32(CCurveEx::kReplaced) : k == 1 ? OdUInt32(CCurveEx::kRemoved) : 0u;
      for (CCurveExVec* side : {&a->m_prev, &a->m_next})
        for (int l = links(rng) - (k == 2); l > 0; --l)
          side->push_back(n[std::size_t(pick(rng))]);
    }
    std::vector<OdUInt32> expected(n.size());
    std::vector<char> gone(n.size(), 0);
    // Every link points to a node in n, so the search always finds one and the result is a valid
    // index.
    const auto index = [&n](const CCurveEx* p) { return std::size_t(std::find(n.begin(), n.end(), p) - n.begin()); };
    for (std::size_t i = 0; i < n.size(); ++i)
    {
      expected[i] = n[i]->m_nFlags;
      if (!n[i]->isReplaced() && !n[i]->m_prev.empty() && !n[i]->m_next.empty())
        continue;
      // A node that was dead before the call is not counted as gone, even when it gains kRemoved
      // here, so links to it still hold their neighbour in place.
      gone[i] = n[i]->isLive();
      expected[i] |= CCurveEx::kRemoved;
    }
    // An empty side would count as all gone, but live nodes with one were already marked in the
    // step above and are skipped below by their dead flag.
    const auto allGone = [&](const CCurveExVec& side) {
      return std::all_of(side.begin(), side.end(), [&](const CCurveEx* p) { return gone[index(p)] != 0; });
    };
    // Nodes only ever go, so the order of visits within a pass does not change the final set, and
    // the passes end after at most one per node and a last one without change.
    for (bool changed = true; changed;)
    {
      changed = false;
      for (std::size_t i = 0; i < n.size(); ++i)
        if (!(expected[i] & CCurveEx::kDead) && (allGone(n[i]->m_prev) || allGone(n[i]->m_next)))
        {
          expected[i] |= CCurveEx::kRemoved;
          gone[i] = 1;
          changed = true;
        }
    }
    WyTiling::removeOpenEnds(m_list, 1e-6);
    for (std::size_t i = 0; i < n.size(); ++i)
      EXPECT_EQ(n[i]->m_nFlags, expected[i]) << "round " << round << " node " << i;
  }
}

TEST_F(TilingSplitStages, GroupBoxesAndLinksOfConsecutivePieces)
{
  // The sources 3, 3, 1, 3 make three runs, not two: a source that returns after another opens a
  // new box. The first box joins (0, 0) to (1, 0) with (1, 0) to (1, 2) and so reaches from (0, 0)
  // to (1, 2).
  node(line(0, 0, 1, 0), 3);
  node(line(1, 0, 1, 2), 3);
  node(line(5, 5, 6, 6), 1);
  node(line(-1, -1, 0, 0), 3);
  // The entry already in the vector must be gone afterwards, or there would be four boxes.
  std::vector<OdGeExtents3d> boxes{OdGeExtents3d()};
  WyBoundary::evaluateBoxes(m_list, boxes);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].minPoint(), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(boxes[0].maxPoint(), OdGePoint3d(1, 2, 0));
  EXPECT_EQ(boxes[1].maxPoint(), OdGePoint3d(6, 6, 0));
  EXPECT_EQ(boxes[2].minPoint(), OdGePoint3d(-1, -1, 0));
  const CCurveExVec n = nodes();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(n[i]->m_nIndex, i);

  // The range from the second to the last, closed: 1-2 do not meet, 2-3 do
  // not, and the last wraps to the second, whose start it does not reach.
  WyBoundary::setNextPrev(m_list, n[0], n[1], false);
  // The first piece ends at (1, 0), where the second starts: an end on a start goes into the next
  // list of one and the previous list of the other.
  EXPECT_EQ(n[0]->m_next, CCurveExVec{n[1]});
  EXPECT_EQ(n[1]->m_prev, CCurveExVec{n[0]});
  // The range's last entry links to the entry after it when it is not the
  // list's last: n[1] ends at (1, 2), n[2] starts at (5, 5): nothing.
  EXPECT_TRUE(n[1]->m_next.empty());
  WyBoundary::setNextPrev(m_list, n[3], n[3], true);
  // A piece alone, closed, is its own partner: its start meets its own
  // start, so it enters its own prev list from both sides.
  EXPECT_EQ(n[3]->m_prev, (CCurveExVec{n[3], n[3]}));
  EXPECT_TRUE(n[3]->m_next.empty());
  // A range whose first comes right after its last is empty.
  WyBoundary::setNextPrev(m_list, n[3], n[2], true);
  // The two entries are those of the call before; the empty range adds nothing.
  EXPECT_EQ(n[3]->m_prev.size(), 2u);
  EXPECT_TRUE(n[2]->m_prev.empty() && n[2]->m_next.empty());
  // Start on start: both prev lists.
  m_list.removeAll();
  CCurveEx* p = node(line(0, 0, 1, 0), 0);
  CCurveEx* q = node(line(0, 0, 0, 1), 0);
  WyBoundary::setNextPrev(m_list, p, q, false);
  EXPECT_EQ(p->m_prev, CCurveExVec{q});
  EXPECT_EQ(q->m_prev, CCurveExVec{p});
}

// Each group end is the index of the group's last entry, so {1, 4} means entries 0 to 1 and 2 to
// 4. An entry is dropped when it equals one of an earlier group or is degenerate, and the first
// group is left whole.
TEST_F(TilingSplitStages, EqualCurvesAcrossGroupsOfAnArray)
{
  const CurvePtr a = line(0, 0, 1, 0), b = circle(5, 5, 1), d = line(3, 3, 3, 3);
  struct Row
  {
    const char* what;
    std::vector<CurvePtr> curves;
    std::vector<int> groupEnds;
    std::vector<CurvePtr> left;
  };
  // These are separate objects with equal geometry, so comparing addresses below tells which of
  // two equal curves was kept.
  const CurvePtr aBack = line(1, 0, 0, 0), bAgain = circle(5, 5, 1);
  const Row rows[] = {
    {"later groups lose equal and degenerate entries", {a, b, aBack, d, bAgain}, {1, 4}, {a, b}},
    {"equal entries within one group stay", {a, aBack}, {1}, {a, aBack}},
    {"a degenerate entry of the first group stays", {d, a}, {0, 1}, {d, a}},
    {"without groups every later entry counts", {a, aBack, b}, {}, {a, b}},
  };
  for (const Row& row : rows)
  {
    OdRxObjectPtrArray array;
    for (const CurvePtr& c : row.curves)
      array.append(OdRxObjectPtr(c));
    WyTiling::removeEqualCurves(array, row.groupEnds, 1e-6);
    ASSERT_EQ(array.size(), row.left.size()) << row.what;
    for (unsigned int i = 0; i < array.size(); ++i)
      EXPECT_EQ(array[i].get(), row.left[i].get()) << row.what;
  }
  // The group end 0 points at no entry of an empty array, and the call must cope with that.
  OdRxObjectPtrArray empty;
  WyTiling::removeEqualCurves(empty, {0}, 1e-6);
  EXPECT_TRUE(empty.isEmpty());
}

// A computation asked to stop ends with the SDK's error 144.
TEST_F(TilingSplitStages, AbortEndsTheStagesWith144)
{
  node(line(0, 0, 2, 2), 0)->m_nIndex = 0;
  // The two diagonals cross at (1, 1) and come from different sources, which gives the
  // intersection stage a pair to work on.
  node(line(0, 2, 2, 0), 1)->m_nIndex = 1;
  std::vector<OdGeExtents3d> boxes;
  // Preparation is finished before the hook is set, so the error can only come from the step being
  // tried.
  WyBoundary::evaluateBoxes(m_list, boxes);
  OdRxObjectPtrArray curves;
  curves.append(OdRxObjectPtr(line(0, 0, 1, 1)));
  std::vector<WyRegion> regions;
  unsigned int splits = 0, points = 0;
  CCurveExList other;
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
    {"driver",
     [&] {
       WyBoundary::intersectNSplitAll_ALL(OdGeExtents3d(), regions, curves, OdGeVector3d::kZAxis, splits, points,
                                          other);
     }},
    {"intersections",
     [&] {
       WyTiling::IntersectionTable table;
       WyTiling::intersectAll_All(m_list, boxes, table);
     }},
    {"equal pieces", [&] { WyTiling::removeEqualSegments(m_list, false, 1e-6); }},
  };
  AbortRequested abort;
  for (const auto& step : steps)
  {
    try
    {
      // The step must leave by throwing. Returning normally reaches the failure on the next line,
      // and an exception of another type is not caught here and fails the test as well.
      step.second();
      ADD_FAILURE() << step.first << " went on";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), 144) << step.first;
    }
  }
  other.removeAll();
}

namespace
{
// The intersection table as every run against every later run gives it,
// written out pair by pair.
WyTiling::IntersectionTable allPairs(const CCurveExList& list, const std::vector<OdGeExtents3d>& boxes)
{
  const double m = 1e-6;
  // Boxes up to the margin apart still count as meeting: 0 to 1 and 1.0000005 to 2 overlap,
  // because the gap of 5e-7 is below 1e-6.
  const auto overlap = [m](const OdGeExtents3d& a, const OdGeExtents3d& b) {
    for (int i = 0; i < 3; ++i)
      if (!(a.minPoint()[i] <= b.maxPoint()[i] + m && b.minPoint()[i] <= a.maxPoint()[i] + m))
        return false;
    return true;
  };
  const CCurveExVec n(list.begin(), list.end());
  // Holds the index of each run's first node. Runs are divided by the same rule as the boxes, so
  // starts[g] belongs to boxes[g]; boxes made from another list would break the pairing.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < n.size(); ++i)
    if (i == 0 || n[i]->m_nSourceIndex != n[i - 1]->m_nSourceIndex)
      starts.push_back(i);
  WyTiling::IntersectionTable table(n.size());
  for (std::size_t g = 0; g < boxes.size(); ++g)
    for (std::size_t a = starts[g]; a < n.size() && n[a]->m_nSourceIndex == n[starts[g]]->m_nSourceIndex; ++a)
    {
      std::vector<IntersectionPoint> acc;
      // Only later runs are tried, so each pair of runs comes up once and pieces of one source are
      // never intersected with each other.
      for (std::size_t h = g + 1; h < boxes.size(); ++h)
      {
        if (!overlap(boxes[g], boxes[h]) || !overlap(n[a]->m_extents, boxes[h]))
          continue;
        for (std::size_t b = starts[h]; b < n.size() && n[b]->m_nSourceIndex == n[starts[h]]->m_nSourceIndex; ++b)
          if (int(b) > n[a]->m_nIndex && overlap(n[b]->m_extents, n[a]->m_extents))
            WyCurves::intersectCurves(n[a]->m_pCurve, n[b]->m_pCurve, acc, true, 1e-6, n[a]->m_nIndex, int(b));
      }
      // Each record is filed twice, swapped under the second curve and as found under the first.
      // Since runs are visited in order, a row holds the swapped records from earlier runs first
      // and its own after them, and the sweep has to reproduce that order.
      for (IntersectionPoint& r : acc)
        table[r.m_nIndex2].push_back(WyTiling::swap_pair(r));
      table[n[a]->m_nIndex].insert(table[n[a]->m_nIndex].end(), acc.begin(), acc.end());
    }
  return table;
}
} // namespace

// The sweep over the boxes finds the records, in the order, that testing
// every pair of runs finds.
TEST_F(TilingSplitStages, SweepGivesTheRecordsOfAllPairs)
{
  std::mt19937 rng(83);
  std::uniform_real_distribution<double> u(0.0, 20.0), r(0.3, 3.0), a(0.0, 2 * M_PI);
  // Dividing by 3 gives 40 runs of three pieces, while the kind changes every piece, so runs mix
  // lines, circles and arcs.
  for (int i = 0; i < 120; ++i)
  {
    const double x = u(rng), y = u(rng);
    switch (i % 4)
    {
    case 0:
      // C++ leaves the order in which arguments are evaluated open, so the drawing may differ
      // between compilers. That does no harm, as both tables come from the same list.
      node(line(x, y, x + r(rng) * 2, y + r(rng) - 1.5), i / 3);
      break;
    case 1:
      node(circle(x, y, r(rng)), i / 3);
      break;
    case 2:
      node(arc(x, y, r(rng), a(rng), a(rng)), i / 3);
      break;
    default:
      // Vertical lines share their box's x with others.
      node(line(std::floor(x), y, std::floor(x), y + r(rng)), i / 3);
    }
  }
  std::vector<OdGeExtents3d> boxes;
  // Besides the boxes this sets the node numbers, which both ways use as rows of their tables.
  WyBoundary::evaluateBoxes(m_list, boxes);
  WyTiling::IntersectionTable fast;
  WyTiling::intersectAll_All(m_list, boxes, fast);
  const WyTiling::IntersectionTable slow = allPairs(m_list, boxes);
  ASSERT_EQ(fast.size(), slow.size());
  std::size_t records = 0;
  for (std::size_t i = 0; i < fast.size(); ++i)
  {
    ASSERT_EQ(fast[i].size(), slow[i].size()) << i;
    records += fast[i].size();
    for (std::size_t k = 0; k < fast[i].size(); ++k)
    {
      EXPECT_EQ(fast[i][k].m_nIndex1, slow[i][k].m_nIndex1);
      EXPECT_EQ(fast[i][k].m_nIndex2, slow[i][k].m_nIndex2);
      EXPECT_EQ(fast[i][k].m_pCurve1.get(), slow[i][k].m_pCurve1.get());
      EXPECT_EQ(fast[i][k].m_point, slow[i][k].m_point);
      EXPECT_EQ(fast[i][k].m_nFlags, slow[i][k].m_nFlags);
    }
  }
  // Two empty tables would agree as well, so the drawing must yield enough meetings. Each one
  // counts twice here, once in the row of either curve.
  EXPECT_GT(records, 50u);
}
