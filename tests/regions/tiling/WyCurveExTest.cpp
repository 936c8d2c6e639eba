/*
 * Pins down how graph nodes and the list that holds them behave. The fixture's node() appends to
 * m_list and link() joins two nodes in both directions, so the tests build small graphs, set flags
 * by hand and check what an operation leaves. Flags steer the list's box and the joining of
 * neighbours on removal, but not the search for an equal curve.
 */
#include "regions/tiling/WyCurveEx.h"

#include <gtest/gtest.h>

#include <limits>

#include "regions/tiling/TilingFixture.h"

using namespace TilingTest;
using CurvesTest::circle;
using CurvesTest::line;

namespace
{
class TilingCurveEx : public WithRegionModeler
{
};
} // namespace

TEST_F(TilingCurveEx, NewNodeAndCloneKeepTheCurveButNotTheLinks)
{
  const CurvePtr c = circle(2, 3, 1);
  CCurveEx* pNode = node(c, 4);
  EXPECT_EQ(pNode->m_pCurve.get(), c.get());
  EXPECT_EQ(pNode->m_nFlags, 0u);
  EXPECT_EQ(pNode->m_dLength, -1.0);
  // The literal is the lowest finite double, compared exactly, so a default of zero or minus
  // infinity would fail.
  EXPECT_EQ(pNode->m_dAngle, -1.7976931348623157e308);
  EXPECT_EQ(pNode->m_nIndex, -1);
  EXPECT_TRUE(pNode->m_prev.empty() && pNode->m_next.empty());
  // The box of a circle of radius 1 about (2, 3).
  ASSERT_TRUE(pNode->m_extents.isValidExtents());
  EXPECT_NEAR(pNode->m_extents.minPoint().x, 1.0, 1e-9);
  EXPECT_NEAR(pNode->m_extents.minPoint().y, 2.0, 1e-9);
  EXPECT_NEAR(pNode->m_extents.maxPoint().x, 3.0, 1e-9);
  EXPECT_NEAR(pNode->m_extents.maxPoint().y, 4.0, 1e-9);

  CCurveEx* pOther = node(line(0, 0, 1, 0), 5);
  link(pNode, pOther);
  // These values differ from the defaults, so a copied field can be told from a reset one: 6.28
  // must carry over, while index 7 must come back as -1.
  pNode->m_nIndex = 7;
  pNode->m_nFlags = CCurveEx::kWalkedForward | CCurveEx::kRemoved;
  pNode->m_dLength = 6.28;
  pNode->m_dAngle = 0.5;
  CCurveEx* pCopy = pNode->clone();
  EXPECT_EQ(pCopy->m_pCurve.get(), c.get());
  EXPECT_EQ(pCopy->m_nSourceIndex, 4);
  EXPECT_EQ(pCopy->m_nFlags, pNode->m_nFlags);
  EXPECT_EQ(pCopy->m_dLength, 6.28);
  EXPECT_EQ(pCopy->m_dAngle, 0.5);
  EXPECT_EQ(pCopy->m_nIndex, -1);
  EXPECT_TRUE(pCopy->m_prev.empty() && pCopy->m_next.empty());
  EXPECT_EQ(pCopy->m_extents.minPoint(), pNode->m_extents.minPoint());
  // The caller owns the clone, which is not in m_list, so it is freed here.
  delete pCopy;
}

TEST_F(TilingCurveEx, LiveAndWalkedStates)
{
  struct Row
  {
    OdUInt32 flags;
    bool live, walked;
  };
  // The two states are independent: 0x20 or 0x80 alone ends liveness, 0x01 alone is not fully
  // walked, and 0xA3 (0x80, 0x20 and 0x03 together) is walked but not live.
  const Row rows[] = {
    {0x00, true, false}, {0x01, true, false}, {0x03, true, true},  {0x04, true, false},
    {0x20, false, false}, {0x80, false, false}, {0xA3, false, true}, {0x40, true, false},
  };
  CCurveEx n(line(0, 0, 1, 0));
  for (const Row& row : rows)
  {
    n.m_nFlags = row.flags;
    EXPECT_EQ(n.isLive(), row.live) << row.flags;
    EXPECT_EQ(n.isFullyWalked(), row.walked) << row.flags;
  }
}

TEST_F(TilingCurveEx, FindEqualInListOrderWhateverTheFlags)
{
  EXPECT_FALSE(m_list.findEqual(line(0, 0, 1, 0)));
  EXPECT_EQ(m_list.findEqualCCurveEx(line(0, 0, 1, 0)), nullptr);

  // The search has to pass an unequal node and then stop at the first of two equal ones.
  node(line(5, 5, 6, 6), 0);
  CCurveEx* pFirst = node(line(0, 0, 1, 0), 1);
  node(line(0, 0, 1, 0), 2);
  pFirst->m_nFlags = CCurveEx::kRemoved | CCurveEx::kReplaced;
  // Reversed, and within 1e-5 but not 1e-4.
  EXPECT_EQ(m_list.findEqualCCurveEx(line(1, 0, 0, 0)), pFirst);
  EXPECT_TRUE(m_list.findEqual(line(1 + 5e-6, 0, 0, 0)));
  EXPECT_FALSE(m_list.findEqual(line(1 + 1e-4, 0, 0, 0)));
  EXPECT_FALSE(m_list.findEqual(line(0, 0, 2, 0)));
}

TEST_F(TilingCurveEx, RemoveJoinsTheNeighboursAtBothEnds)
{
  CCurveEx* a = node(line(-1, 0, 0, 0), 0);
  CCurveEx* x = node(line(0, 0, 1, 0), 0);
  CCurveEx* b = node(line(1, 0, 2, 0), 0);
  CCurveEx* dead = node(line(1, 0, 1, 1), 1);
  link(a, x);
  link(x, b);
  // A dead neighbour of x at its end is not carried over.
  x->m_next.push_back(dead);
  // The flag must be set before remove() runs, or dead would count as a live neighbour to be
  // joined to a.
  dead->m_nFlags = CCurveEx::kRemoved;

  auto it = std::next(m_list.begin());
  ASSERT_EQ(*it, x);
  const auto after = m_list.remove(it);
  ASSERT_EQ(m_list.size(), 3u);
  EXPECT_EQ(*after, b);
  EXPECT_EQ(a->m_next, CCurveExVec{b});
  EXPECT_EQ(b->m_prev, CCurveExVec{a});
  EXPECT_TRUE(a->m_prev.empty());
  EXPECT_TRUE(b->m_next.empty());
}

TEST_F(TilingCurveEx, ListBoxSkipsReplacedNodesAfterTheFirst)
{
  EXPECT_FALSE(m_list.getBBox().isValidExtents());
  // The empty box is inverted, its minimum above its maximum, which is why it is not valid.
  EXPECT_EQ(m_list.getBBox().minPoint(), OdGePoint3d(1e20, 1e20, 1e20));
  EXPECT_EQ(m_list.getBBox().maxPoint(), OdGePoint3d(-1e20, -1e20, -1e20));

  CCurveEx* pFirst = node(line(0, 0, 1, 1), 0);
  pFirst->m_nFlags = CCurveEx::kReplaced;
  node(line(5, 5, 9, 9), 1)->m_nFlags = CCurveEx::kReplaced;
  EXPECT_EQ(m_list.getBBox().maxPoint(), OdGePoint3d(1, 1, 0));
  // Removed alone still counts.
  node(line(-3, 2, -2, 4), 2)->m_nFlags = CCurveEx::kRemoved;
  const OdGeExtents3d box = m_list.getBBox();
  // The box mixes two nodes: x = -3 and y = 4 come from the removed line, y = 0 and x = 1 from the
  // first.
  EXPECT_EQ(box.minPoint(), OdGePoint3d(-3, 0, 0));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(1, 4, 0));
}

TEST_F(TilingCurveEx, RemoveAllFreesEveryNode)
{
  const CurvePtr c = line(0, 0, 1, 0);
  // Counting from a baseline shows that each node holds one reference, and that removeAll()
  // destroys the nodes rather than just unlinking them.
  const long before = c->numRefs();
  node(c, 0);
  node(c, 1);
  EXPECT_EQ(c->numRefs(), before + 2);
  m_list.removeAll();
  EXPECT_TRUE(m_list.empty());
  EXPECT_EQ(c->numRefs(), before);
}
