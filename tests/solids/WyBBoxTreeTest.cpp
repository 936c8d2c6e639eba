// The box octree: where items land, the container's union and its refusals,
// and the node count that building on demand keeps small.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "db/entities/DbLine.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyBBoxTree.h"

using namespace SolidsTest;

namespace
{
OdGeExtents3d box(double x0, double y0, double z0, double x1, double y1, double z1)
{
  return OdGeExtents3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
}

// A line along the box's diagonal: its box is the box.
OdDbEntityPtr diagonal(const OdGeExtents3d& b)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(b.minPoint());
  p->setEndPoint(b.maxPoint());
  return p;
}

std::vector<OdDbEntityPtr> diagonals(const std::vector<OdGeExtents3d>& boxes)
{
  std::vector<OdDbEntityPtr> entities;
  for (const OdGeExtents3d& b : boxes)
    entities.push_back(diagonal(b));
  return entities;
}

// Whether pNode lies below pFrom, and the octants on the way there.
bool findPath(const WyBBox::CBoxTree* pFrom, const WyBBox::CBoxTree* pNode, std::vector<int>& path)
{
  if (pFrom == pNode)
    return true;
  for (int k = 0; k < 8; ++k)
  {
    const WyBBox::CBoxTree* pChild = pFrom->child(k);
    path.push_back(k);
    if (pChild && findPath(pChild, pNode, path))
      return true;
    path.pop_back();
  }
  return false;
}

class WyBBoxTreeTest : public ModelerTest
{
};
} // namespace

TEST_F(WyBBoxTreeTest, ItemsLandInTheDeepestOctantThatHoldsThem)
{
  struct Case
  {
    int depth;
    std::vector<OdGeExtents3d> items;
    std::vector<std::vector<int>> paths; // octants from the root, per item
    const char* what;
  };
  const Case cases[] = {
    {1, {box(0, 0, 0, 1, 1, 1), box(3, 3, 3, 4, 4, 4)}, {{0}, {6}}, "two corners"},
    {0, {box(0, 0, 0, 1, 1, 1), box(3, 3, 3, 4, 4, 4)}, {{}, {}}, "depth 0: all in the root"},
    {1, {box(0, 0, 0, 1, 1, 1), box(1, 1, 1, 3, 3, 3)}, {{0}, {}}, "straddling the division stays in the root"},
    {2, {box(0, 0, 0, 0.5, 0.5, 0.5), box(3, 0, 0, 4, 1, 1), box(0, 0, 0, 4, 4, 4)}, {{0, 0}, {1}, {}},
     "two levels"},
  };
  for (const Case& c : cases)
  {
    const WyBBox::CBoxContainer container(diagonals(c.items), c.depth, 0.001);
    ASSERT_NE(container.root(), nullptr) << c.what;
    for (size_t i = 0; i < c.items.size(); ++i)
    {
      const WyBBox::CBoxTree* pNode = container.nodes()[i];
      ASSERT_NE(pNode, nullptr) << c.what;
      std::vector<int> path;
      EXPECT_TRUE(findPath(container.root(), pNode, path)) << c.what;
      EXPECT_EQ(path, c.paths[i]) << c.what << " item " << i;
      EXPECT_GE(pNode->findIndex(static_cast<int>(i)), 0) << c.what;
      EXPECT_TRUE(pNode->isContainedInBox(container.boxes()[i], 0.001)) << c.what;
    }
  }
}

TEST_F(WyBBoxTreeTest, TheUnionGrowsByTenTolerancesAndTheRootDividesOffCentre)
{
  const WyBBox::CBoxContainer container(diagonals({box(0, 0, 0, 1, 1, 1), box(3, 3, 3, 4, 4, 4)}), 1, 0.001);
  const WyBBox::CBoxTree* pRoot = container.root();
  ASSERT_NE(pRoot, nullptr);
  EXPECT_TRUE(pRoot->extents().minPoint().isEqualTo(OdGePoint3d(-0.01, -0.01, -0.01), OdGeTol(1e-12)));
  EXPECT_TRUE(pRoot->extents().maxPoint().isEqualTo(OdGePoint3d(4.01, 4.01, 4.01), OdGeTol(1e-12)));
  // The division point 2 + 10 t = 2.01: octant 0 ends at 2.009, octant 6
  // starts at 2.011.
  ASSERT_NE(pRoot->child(0), nullptr);
  ASSERT_NE(pRoot->child(6), nullptr);
  EXPECT_NEAR(pRoot->child(0)->extents().maxPoint().x, 2.009, 1e-12);
  EXPECT_NEAR(pRoot->child(6)->extents().minPoint().x, 2.011, 1e-12);
  // The root holds neither item: asked of it, both are not there.
  EXPECT_EQ(pRoot->findIndex(0), -1);
  EXPECT_EQ(pRoot->findIndex(1), -1);
  EXPECT_EQ(pRoot->child(0)->findIndex(0), 0);
  EXPECT_EQ(pRoot->child(6)->findIndex(1), 0);
  // Only the octants that hold something are made.
  EXPECT_EQ(pRoot->nodeCount(), 3u);
}

TEST_F(WyBBoxTreeTest, ItemsWithoutABoxStayOutOfTheUnionAndTheTree)
{
  std::vector<OdDbEntityPtr> entities = diagonals({box(0, 0, 0, 1, 1, 1), box(3, 3, 3, 4, 4, 4)});
  entities.insert(entities.begin() + 1, OdDbEntityPtr());
  const WyBBox::CBoxContainer container(entities, 1, 0.001);
  ASSERT_NE(container.root(), nullptr);
  // The invalid box (1, 1, 1)-(-1, -1, -1) of the null entity would have
  // pulled the union to -1.
  EXPECT_NEAR(container.root()->extents().minPoint().x, -0.01, 1e-12);
  ASSERT_EQ(container.nodes().size(), 3u);
  EXPECT_NE(container.nodes()[0], nullptr);
  EXPECT_EQ(container.nodes()[1], nullptr);
  EXPECT_NE(container.nodes()[2], nullptr);
  // A node takes no box that is not finite, nor one outside it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  WyBBox::CBoxTree tree(box(0, 0, 0, 4, 4, 4), 2, 2, 0.001);
  EXPECT_EQ(tree.insert(0, box(nan, 0, 0, 1, 1, 1), 2, 0.001), nullptr);
  EXPECT_EQ(tree.insert(1, box(0, 0, 0, inf, 1, 1), 2, 0.001), nullptr);
  EXPECT_EQ(tree.insert(2, box(5, 5, 5, 6, 6, 6), 2, 0.001), nullptr);
  EXPECT_EQ(tree.nodeCount(), 1u);
}

TEST_F(WyBBoxTreeTest, EmptyListsAndListsWithoutBoxesHaveNoRoot)
{
  const WyBBox::CBoxContainer none(std::vector<OdDbEntityPtr>{}, 3, 0.001);
  EXPECT_EQ(none.root(), nullptr);
  EXPECT_TRUE(none.nodes().empty());
  const WyBBox::CBoxContainer nulls(std::vector<OdDbEntityPtr>{OdDbEntityPtr(), OdDbEntityPtr()}, 3, 0.001);
  EXPECT_EQ(nulls.root(), nullptr);
  EXPECT_EQ(nulls.nodes(), (std::vector<WyBBox::CBoxTree*>{nullptr, nullptr}));
  // Curves are kept as entities.
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 1, 1));
  const WyBBox::CBoxContainer curves(std::vector<OdDbCurvePtr>{OdDbCurvePtr(pLine)}, 2, 0.001);
  ASSERT_EQ(curves.entities().size(), 1u);
  EXPECT_EQ(curves.entities()[0].get(), pLine.get());
  EXPECT_NE(curves.nodes()[0], nullptr);
}

TEST_F(WyBBoxTreeTest, DeepTreesCostOneNodeAnItemAndLevelAndAreCut)
{
  // A complete tree of depth 6 has 299 593 nodes and one of depth 20 could
  // never be made; built on demand, a point item costs one node a level.
  const int cut = WyBBox::CBoxTree::kMaxDepth;
  const struct
  {
    int depth;
    size_t nodes;
  } cases[] = {{6, 13}, {20, 1 + 2 * size_t(cut)}, {1000000, 1 + 2 * size_t(cut)}, {0, 1}, {-3, 1}};
  for (const auto& c : cases)
  {
    // The large box fixes the root; the points lie in octants 0 and 6.
    const WyBBox::CBoxContainer container(
      diagonals({box(0, 0, 0, 8, 8, 8), box(2.7183, 3.1416, 1.4142, 2.7183, 3.1416, 1.4142),
                 box(6.1, 5.3, 7.3, 6.1, 5.3, 7.3)}),
      c.depth, 1e-9);
    ASSERT_NE(container.root(), nullptr);
    EXPECT_EQ(container.root()->nodeCount(), c.nodes) << c.depth;
    EXPECT_EQ(container.depth(), std::min(c.depth, cut));
  }
  // A box over every leaf of depth 6: the 8^6 leaves and their parents.
  std::vector<OdGeExtents3d> leaves;
  const double side = 64.0;
  for (int i = 0; i < 64; ++i)
    for (int j = 0; j < 64; ++j)
      for (int k = 0; k < 64; ++k)
        leaves.push_back(box(i + 0.4, j + 0.4, k + 0.4, i + 0.6, j + 0.6, k + 0.6));
  leaves.push_back(box(0, 0, 0, side, side, side));
  WyBBox::CBoxTree root(box(0, 0, 0, side, side, side), 6, 5, 1e-9);
  for (size_t i = 0; i < leaves.size(); ++i)
    ASSERT_NE(root.insert(static_cast<int>(i), leaves[i], 6, 1e-9), nullptr);
  EXPECT_EQ(root.nodeCount(), 299593u);
}
