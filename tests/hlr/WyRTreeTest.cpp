/*
 * Tests a spatial tree of boxes and the index built on it, from the box arithmetic up to large
 * random queries. A shape decides which boxes a query meets, and a context receives the items
 * found, so the tests supply simple versions of both and compare what was visited. Two references
 * serve as the truth: a scan over all items, and a tree filled by inserting the same items one by
 * one in the same order. Trees and indexes take the address of each item, so a test completes its
 * vector before inserting from it.
 */
#include "hlr/WyRTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <thread>
#include <tuple>
#include <random>
#include <set>
#include <vector>

#include "support/AssertRecorder.h"

namespace
{
// The tree reads the box through extents(); the id exists for the tests, which compare ids rather
// than addresses.
struct Item
{
  OdGeExtents3d box;
  int id;
  const OdGeExtents3d& extents() const { return box; }
};

Item item(int id, const OdGePoint3d& min, const OdGePoint3d& max)
{
  return Item{OdGeExtents3d(min, max), id};
}

unsigned int subtreeItems(const CWyRTree<Item>* pNode)
{
  // itemCount() covers just the node's own items, so the children are added recursively; a missing
  // child counts as 0.
  return pNode ? pNode->itemCount() + subtreeItems(pNode->child(0)) + subtreeItems(pNode->child(1)) : 0;
}

// Shape: the items whose boxes meet the query box.
class BoxShape : public CWySpatialShape
{
public:
  explicit BoxShape(const OdGeExtents3d& box) : m_box(box) {}
  bool contains(const OdGeExtents3d& extents, bool, const OdGeTol&) const override
  {
    // Boxes that touch the border from inside count as contained. The tests are written as
    // rejections, so a coordinate that is NaN never rejects a box.
    for (unsigned int a = 0; a < 3; ++a)
      if (extents.minPoint()[a] < m_box.minPoint()[a] || extents.maxPoint()[a] > m_box.maxPoint()[a])
        return false;
    return true;
  }
  bool intersects(const OdGeExtents3d& extents, bool, const OdGeTol&) const override
  {
    // Anything but "no intersection" counts, so a box that holds the query box, or lies inside it,
    // is met too.
    return m_box.intersectWith(extents) != OdGeExtents3d::kIntersectNot;
  }

private:
  OdGeExtents3d m_box;
};

class Collect : public CWySpatialContext<Item>
{
public:
  bool Visit(Item* pItem, bool, bool, bool) override
  {
    ids.insert(pItem->id);
    return false;
  }
  void OnExtentsDisjoint() override { ++disjoint; }
  // A multiset, so that an item visited twice shows up as a difference.
  std::multiset<int> ids;
  int disjoint = 0;
};

TEST(WyRTree, BoxHelpers)
{
  const OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 1, 0.5));
  // The shorter sides are stretched from the minimum corner to the longest one, here 2.
  EXPECT_EQ(makeCube(box).maxPoint(), OdGePoint3d(2, 2, 2));
  EXPECT_EQ(makeCube(box).minPoint(), OdGePoint3d(0, 0, 0));
  const OdGeExtents3d cube(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 2));
  // Without an axis, x and y grow by half their size on both sides, 0 - 1 = -1 and 2 + 1 = 3,
  // while z stays as it is.
  EXPECT_EQ(makeDouble(cube).minPoint(), OdGePoint3d(-1, -1, 0));
  EXPECT_EQ(makeDouble(cube).maxPoint(), OdGePoint3d(3, 3, 2));
  // The number is the axis and the flag picks the lower half: y is cut at 1, and the low half ends
  // there while the high half starts there.
  EXPECT_EQ(makeHalf(cube, 1, true).maxPoint(), OdGePoint3d(2, 1, 2));
  EXPECT_EQ(makeHalf(cube, 1, false).minPoint(), OdGePoint3d(0, 1, 0));
  // With an axis, the box doubles on that axis alone, upwards for true (z from 2 to 4) and
  // downwards for false (x from 0 to -2).
  EXPECT_EQ(makeDouble(cube, 2, true).maxPoint(), OdGePoint3d(2, 2, 4));
  EXPECT_EQ(makeDouble(cube, 0, false).minPoint(), OdGePoint3d(-2, 0, 0));
  const OdGeExtents3d point(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1));
  EXPECT_EQ(makeCube(point).maxPoint(), OdGePoint3d(1, 1, 1)) << "a point box stays";

  const OdGeExtents2d flat(OdGePoint2d(0, 0), OdGePoint2d(2, 1));
  EXPECT_EQ(makeCube(flat).maxPoint(), OdGePoint2d(2, 2));
  // Each axis grows by half of its own size: 1 for the width of 2, and 0.5 for the height of 1.
  EXPECT_EQ(makeDouble(flat).minPoint(), OdGePoint2d(-1, -0.5));
  EXPECT_EQ(makeHalf(flat, 0, true).maxPoint(), OdGePoint2d(1, 1));
  EXPECT_EQ(makeDouble(flat, 1, true).maxPoint(), OdGePoint2d(2, 2));
  EXPECT_FALSE(CWyNoSpace().intersects(cube, false, OdGeTol()));
  EXPECT_FALSE(CWyNoSpace2d().contains(flat));
}

TEST(WyRTree, StraddlersStayAndAFullLeafSplits)
{
  CWyRTree<Item> root(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(8, 8, 8)));
  std::vector<Item> items;
  // The root is cut at x = 4, and this box runs from 3 to 5, so neither half can hold it.
  items.push_back(item(0, OdGePoint3d(3, 0, 0), OdGePoint3d(5, 1, 1)));
  for (int i = 1; i <= 21; ++i)
    items.push_back(item(i, OdGePoint3d(1, 1, 1), OdGePoint3d(1.5, 1.5, 1.5)));
  for (Item& i : items)
    root.insert(&i, 0, 0);
  ASSERT_NE(root.child(0), nullptr) << "the 22nd item split the leaf";
  EXPECT_EQ(root.itemCount(), 1u) << "the straddler stays in the root";
  // The whole subtree is counted, because the low child may have passed its items further down.
  EXPECT_EQ(subtreeItems(root.child(0)), 21u) << "the small ones went down the low side";
  EXPECT_EQ(subtreeItems(root.child(1)), 0u);
  EXPECT_EQ(root.child(0)->extents().maxPoint().x, 4.0);

  const AssertRecorder recorder;
  CWyRTree<Item> node(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)));
  // The first call finds no children and must stay silent; the second finds them and raises the
  // single assertion expected below.
  node.createSubTree(0);
  node.createSubTree(0);
  ASSERT_EQ(recorder.texts().size(), 1u);
  EXPECT_EQ(recorder.texts()[0], "_children[0] == 0 && _children[1] == 0");
}

TEST(WyRTree, TheRootGrowsOneLevelAtATimeTowardsTheItem)
{
  CWySpatialIndex<Item> index;
  Item first = item(0, OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  index.insert(&first);
  // Building first gives the index a root of fixed size, so that the next insertion has to enlarge
  // it.
  index.buildTree();
  // Taken as a copy, because the root's extents are about to change.
  const OdGeExtents3d built = index.root()->extents();
  Item far = item(1, OdGePoint3d(50, 50, 50), OdGePoint3d(60, 60, 60));
  index.insert(&far);
  EXPECT_EQ(index.count(), 2);
  const OdGeExtents3d& grown = index.root()->extents();
  // The first root is a cube of side 2 from (-0.5, -0.5, 0), as makeCube(makeDouble()) gives. Five
  // doublings on each axis make the side 64, which reaches 63.5 in x and y and 64 in z, past the
  // item's 60.
  EXPECT_TRUE(grown.contains(far.box.maxPoint()));
  EXPECT_EQ(grown.minPoint(), built.minPoint()) << "all growth went upwards";
  // Growth runs z, y, x, z, …: the sizes along the three axes differ by at
  // most one doubling, z first.
  const OdGeVector3d size = grown.maxPoint() - grown.minPoint();
  EXPECT_GE(size.z, size.y);
  EXPECT_GE(size.y, size.x);
  EXPECT_LE(size.z, 2 * size.x);

  Item below = item(2, OdGePoint3d(-100, 0, 0), OdGePoint3d(-99, 1, 1));
  index.insert(&below);
  EXPECT_LE(index.root()->extents().minPoint().x, -100.0) << "downwards when the item lies below";
  Collect all;
  BoxShape everything(OdGeExtents3d(OdGePoint3d(-1e9, -1e9, -1e9), OdGePoint3d(1e9, 1e9, 1e9)));
  index.query(everything, &all);
  EXPECT_EQ(all.ids, (std::multiset<int>{0, 1, 2}));
}

TEST(WyRTree, NotFiniteBoxesGoIntoTheRoot)
{
  CWySpatialIndex<Item> index(false);
  Item finite = item(0, OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  // A root that doubled until it held this box would have no finite size to stop at, so such a box
  // must not drive the growth.
  Item infinite = item(1, OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, std::numeric_limits<double>::infinity()));
  index.insert(&finite);
  index.insert(&infinite);
  EXPECT_EQ(index.count(), 2);
}

// Random boxes against a brute-force scan, with small, flat and straddling
// boxes and many identical ones.
TEST(WyRTree, QueriesFindWhatABruteForceScanFinds)
{
  // A fixed seed repeats the same boxes from run to run, so a failing query can be reproduced.
  std::mt19937 random(20261229);
  std::uniform_real_distribution<double> position(-100, 100);
  std::uniform_real_distribution<double> size(0, 8);
  std::vector<Item> items;
  for (int i = 0; i < 3000; ++i)
  {
    const OdGePoint3d min(position(random), position(random), position(random) / 10);
    items.push_back(item(i, min, min + OdGeVector3d(size(random), size(random), i % 7 == 0 ? 0.0 : size(random))));
  }
  // Halving a node can never separate identical boxes, so these check that splitting comes to an
  // end.
  for (int i = 0; i < 200; ++i)
    items.push_back(item(3000 + i, OdGePoint3d(5, 5, 5), OdGePoint3d(5, 5, 5)));
  CWySpatialIndex<Item> index;
  for (Item& i : items)
    index.insert(&i);
  // buildTree() is not called here, so queries must also work on an index that has only been
  // filled.
  for (int q = 0; q < 200; ++q)
  {
    const OdGePoint3d min(position(random), position(random), position(random) / 10);
    const OdGeExtents3d box(min, min + OdGeVector3d(size(random) * 3, size(random) * 3, size(random)));
    const BoxShape shape(box);
    Collect found;
    index.query(shape, &found);
    std::multiset<int> expected;
    // The scan uses the same intersects() as the query, so a difference points to the walk through
    // the tree and not to the box test.
    for (const Item& i : items)
      if (shape.intersects(i.box, false, OdGeTol()))
        expected.insert(i.id);
    ASSERT_EQ(found.ids, expected) << "query " << q;
  }
  EXPECT_EQ(index.count(), 3200);
}

// Random boxes: small, flat, long ones across the middle planes, many
// identical ones and one that is no number.
std::vector<Item> crowd(unsigned seed, int count)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> position(-100, 100), size(0, 8), longSize(0, 150);
  std::vector<Item> items;
  for (int i = 0; i < count; ++i)
  {
    const OdGePoint3d min(position(random), position(random), position(random) / 10);
    // Every eleventh box may be up to 150 long in x, enough to cross the cutting planes near the
    // root and stay high in the tree.
    const bool along = i % 11 == 0;
    const OdGeVector3d extent(along ? longSize(random) : size(random), size(random), i % 7 == 0 ? 0.0 : size(random));
    items.push_back(item(i, min, min + extent));
  }
  for (int i = 0; i < 60; ++i)
    items.push_back(item(count + i, OdGePoint3d(5, 5, 5), OdGePoint3d(5, 5, 5)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // This goes last, with the id count + 60, so the crowd holds count + 61 items.
  items.push_back(item(count + 60, OdGePoint3d(nan, 0, 0), OdGePoint3d(1, 1, 1)));
  return items;
}

void expectSameTree(const CWyRTree<Item>* pBuilt, const CWyRTree<Item>* pInserted, const std::string& path)
{
  // Both nodes must be missing or both present; after this, testing one pointer for null is
  // enough. The path names the place, so "r01" is the high child of the root's low child.
  ASSERT_EQ(pBuilt == nullptr, pInserted == nullptr) << path;
  if (!pBuilt)
    return;
  ASSERT_EQ(pBuilt->extents().minPoint(), pInserted->extents().minPoint()) << path;
  ASSERT_EQ(pBuilt->extents().maxPoint(), pInserted->extents().maxPoint()) << path;
  // Only the number of items is compared here; which items they are, and in what order, is checked
  // through itemsInOrder().
  ASSERT_EQ(pBuilt->itemCount(), pInserted->itemCount()) << path;
  expectSameTree(pBuilt->child(0), pInserted->child(0), path + "0");
  expectSameTree(pBuilt->child(1), pInserted->child(1), path + "1");
}

// The ids a tree holds, depth first, each node's items in its order.
void itemsInOrder(const CWyRTree<Item>* pNode, std::vector<int>& ids)
{
  if (!pNode)
    return;
  class Every : public CWySpatialContext<Item>
  {
  public:
    explicit Every(std::vector<int>& ids) : m_ids(ids) {}
    bool Visit(Item* pItem, bool, bool, bool) override
    {
      // Appends to the caller's vector, which is not cleared first.
      m_ids.push_back(pItem->id);
      return false;
    }
    std::vector<int>& m_ids;
  } every(ids);
  pNode->traverse(&every);
}

// Every visit with its flags, answering true for every fifth item, with
// size thresholds that end queries early.
class Record : public CWySpatialContext<Item>
{
public:
  Record(double first, double second)
  {
    // The thresholds belong to the base class, where the query finds them; the tests use zeros for
    // a query that runs to its end.
    m_firstThreshold = first;
    m_secondThreshold = second;
  }
  bool Visit(Item* pItem, bool inside, bool belowFirst, bool belowSecond) override
  {
    visits.emplace_back(pItem->id, inside, belowFirst, belowSecond);
    // A true answer does not stop the search: with zero thresholds the test still expects every
    // intersecting item. The answers matter for the query's return value, which is compared as
    // well.
    return pItem->id % 5 == 0;
  }
  void OnExtentsDisjoint() override { ++disjoint; }
  std::vector<std::tuple<int, bool, bool, bool>> visits;
  int disjoint = 0;
};

// Runs the parts on threads of its own, the last part first.
void runOnThreads(std::size_t count, const std::function<void(std::size_t)>& work)
{
  std::vector<std::thread> threads;
  // Counts down without going below zero: for 3 parts it starts 2, 1, 0, and for none it starts
  // nothing. Starting in reverse helps to show up a build that relies on the order of its parts.
  for (std::size_t k = count; k-- > 0;)
    threads.emplace_back(work, k);
  // All parts must be finished on return, since the caller goes on to use the subtrees; destroying
  // a thread that was not joined would also end the program.
  for (std::thread& thread : threads)
    thread.join();
}

// The bulk build, on one thread and with its lower subtrees on several,
// makes the tree that inserting the items one by one makes.
TEST(WyRTree, TheBulkBuildMakesTheTreeOfInsertionInOrder)
{
  for (const auto& run : {std::make_pair(1u, 2500), std::make_pair(2u, 2500), std::make_pair(3u, 9000)})
    for (const bool threads : {false, true})
    {
      SCOPED_TRACE(testing::Message() << "seed " << run.first << (threads ? " on threads" : ""));
      std::vector<Item> items = crowd(run.first, run.second);
      const AssertRecorder recorder; // the box that is no number
      CWySpatialIndex<Item> index;
      OdGeExtents3d all;
      for (Item& i : items)
      {
        index.insert(&i);
        all.addExt(i.box);
      }
      if (threads)
        index.buildTree(runOnThreads);
      else
        index.buildTree();
      // The reference must start from the same root box as the bulk build, or no node below it
      // could match.
      CWyRTree<Item> inserted(makeCube(makeDouble(all)));
      // The order has to be that of the index, because the order of items within a node is
      // compared too.
      for (Item& i : items)
        inserted.insert(&i, 0, 0);
      expectSameTree(index.root(), &inserted, "r");
      std::vector<int> built, expected;
      itemsInOrder(index.root(), built);
      itemsInOrder(&inserted, expected);
      EXPECT_EQ(built, expected);
      EXPECT_EQ(built.size(), items.size());

      // The packed copy that queries walk holds the same: a query that holds
      // everything visits every item in the tree's order.
      Record everything(0.0, 0.0);
      index.query(BoxShape(OdGeExtents3d(OdGePoint3d(-1e9, -1e9, -1e9), OdGePoint3d(1e9, 1e9, 1e9))), &everything);
      std::vector<int> visited;
      for (const auto& visit : everything.visits)
        visited.push_back(std::get<0>(visit));
      EXPECT_EQ(visited, expected);
    }
}

// The index's queries visit what the tree's own query visits, in the same
// order, with the same flags, answers and disjoint nodes, for queries that
// hold whole nodes, touch a few and miss everything, with and without
// thresholds; and the set agrees with a brute-force scan.
TEST(WyRTree, QueriesVisitAsTheTreeOfNodesInItsOrder)
{
  std::vector<Item> items = crowd(7, 3000);
  const AssertRecorder recorder;
  CWySpatialIndex<Item> index;
  for (Item& i : items)
    index.insert(&i);
  index.buildTree(runOnThreads);
  const CWyRTree<Item>* pRoot = index.root();
  std::mt19937 random(15124);
  // The positions reach beyond the crowd's -100 to 100, so that some queries miss everything.
  std::uniform_real_distribution<double> position(-120, 120), size(0, 60);
  for (int q = 0; q < 300; ++q)
  {
    const OdGePoint3d min(position(random), position(random), position(random) / 4);
    // The three scales give boxes of up to 240, 60 and 3 along an axis: they hold whole nodes,
    // touch some, or meet very little.
    const double scale = q % 3 == 0 ? 4.0 : q % 3 == 1 ? 1.0 : 0.05;
    const BoxShape shape(
      OdGeExtents3d(min, min + OdGeVector3d(size(random), size(random), size(random)) * scale));
    // The same shape seen through its base class. Odd queries pass the concrete type and even ones
    // the base, so both ways of calling query() are compared with the tree.
    const CWySpatialShape& anyShape = shape;
    for (const auto& thresholds : {std::make_pair(0.0, 0.0), std::make_pair(10.0, 40.0), std::make_pair(0.0, 25.0)})
    {
      Record packed(thresholds.first, thresholds.second), nodes(thresholds.first, thresholds.second);
      const bool packedEnded = q % 2 ? index.query(shape, &packed) : index.query(anyShape, &packed);
      const bool nodesEnded = pRoot->query(shape, 0, &nodes);
      ASSERT_EQ(packed.visits, nodes.visits) << "query " << q << " thresholds " << thresholds.second;
      ASSERT_EQ(packedEnded, nodesEnded) << "query " << q;
      ASSERT_EQ(packed.disjoint, nodes.disjoint) << "query " << q;
      // Thresholds may end a query early, so only the pair of zeros can be compared with the full
      // scan.
      if (thresholds.second != 0.0)
        continue;
      std::multiset<int> found, expected;
      for (const auto& visit : packed.visits)
        found.insert(std::get<0>(visit));
      for (const Item& i : items)
        if (shape.intersects(i.box, false, OdGeTol()))
          expected.insert(i.id);
      ASSERT_EQ(found, expected) << "query " << q;
    }
  }
}

TEST(WyRTree, EmptyIndexesFindNothing)
{
  // Nothing is inserted or built, so the query has to cope without any items and answer false.
  CWySpatialIndex<Item> index;
  Collect none;
  EXPECT_FALSE(index.query(BoxShape(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1))), &none));
  EXPECT_TRUE(none.ids.empty());
}
} // namespace
