/*
 * Checks how the triangles that may hide a segment are gathered and put in order. The first tests
 * feed a collector directly and look at the order of its list and at its answers to the calls a
 * spatial index makes. The fixture tests go one level up: a shells visitor is given a shell and
 * passes triangles to the collector, either by walking the whole shell or through the shell's
 * index. A first visit can leave an index behind on the shell, so the tests that look at its
 * creation start from newly built shells.
 */
#include "hlr/WyHLRTriangleCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLROverLineSeg.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRProcessor.h"
#include "hlr/WyHLRShell.h"

namespace
{
using WyHLR::Triangle;

// Triangles whose boxes run in z from low to high.
class DepthTriangles
{
public:
  // Each corner array has its own heap block, so the addresses given to set stay valid when
  // m_points grows. Expects low <= high; add(2, 9) gives corners at z 2, 9 and 2, hence a box from
  // 2 to 9.
  void add(double low, double high)
  {
    m_points.push_back(std::make_unique<OdGePoint3d[]>(3));
    OdGePoint3d* p = m_points.back().get();
    p[0] = OdGePoint3d(0, 0, low);
    p[1] = OdGePoint3d(1, 0, high);
    p[2] = OdGePoint3d(0, 1, low);
    // Held by pointer so that a triangle keeps its address as more are added; collectedOrder
    // identifies triangles by address.
    m_triangles.push_back(std::make_unique<Triangle>());
    m_triangles.back()->set(&p[0], &p[1], &p[2]);
  }
  Triangle* operator[](std::size_t i) const { return m_triangles[i].get(); }
  std::size_t size() const { return m_triangles.size(); }

private:
  std::vector<std::unique_ptr<OdGePoint3d[]>> m_points;
  std::vector<std::unique_ptr<Triangle>> m_triangles;
};

template <class Cmp>
std::vector<std::size_t> collectedOrder(const DepthTriangles& triangles)
{
  std::vector<const Triangle*> candidates;
  WyHLR::TriangleCollector<Cmp> collector(candidates);
  for (std::size_t i = 0; i < triangles.size(); ++i)
    collector.visit(triangles[i], false);
  // Turns the sorted pointers back into the indices of the add calls, so an expected order can be
  // written as plain numbers.
  std::vector<std::size_t> order;
  for (const Triangle* pTriangle : candidates)
    for (std::size_t i = 0; i < triangles.size(); ++i)
      if (triangles[i] == pTriangle)
        order.push_back(i);
  return order;
}

TEST(WyHLRTriangleCollector, SortsByDepthGreatestFirstLaterTiesFirst)
{
  DepthTriangles t;
  // (low, high) of each box, in the order collected.
  t.add(0, 5);  // 0
  t.add(2, 9);  // 1
  t.add(-4, 5); // 2: ties 0 on the top, collected later
  t.add(2, 3);  // 3: ties 1 on the bottom
  t.add(7, 8);  // 4
  // Tops are 5, 9, 5, 3, 8: 9 and 8 lead, then the two fives with index 2 before 0, then 3.
  const std::vector<std::size_t> byTop = {1, 4, 2, 0, 3};
  EXPECT_EQ(collectedOrder<WyHLR::TrianglePtrCmp>(t), byTop);
  // Bottoms are 0, 2, -4, 2, 7: 7 leads, then the two twos with index 3 before 1, then 0 and -4.
  const std::vector<std::size_t> byBottom = {4, 3, 1, 0, 2};
  EXPECT_EQ(collectedOrder<WyHLR::TrianglePtrCmpZInv>(t), byBottom);
}

TEST(WyHLRTriangleCollector, AnswersTheIndexHooks)
{
  DepthTriangles t;
  t.add(1, 2);
  std::vector<const Triangle*> candidates;
  WyHLR::TriangleCollector<WyHLR::TrianglePtrCmp> collector(candidates);
  EXPECT_TRUE(collector.isExtentsValid(t[0]));
  EXPECT_EQ(&collector.extents(t[0]), &t[0]->extents()) << "the triangle's own box, not a copy";
  // The literal is the most negative finite double, the same value as lowest() below;
  // numeric_limits::min() would be the smallest positive normal number instead.
  EXPECT_EQ(collector.GetFirstThreshold(nullptr, nullptr), -1.7976931348623157e308);
  EXPECT_EQ(collector.GetSecondThreshold(nullptr, nullptr), std::numeric_limits<double>::lowest());
  EXPECT_FALSE(collector.visit(nullptr, t[0], true, nullptr)) << "the query goes on";
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0], t[0]);
}

// A shell of n triangles in a row along x, at depth z, with its box.
WyHLR::Shell* rowShell(WyHLR::ParentEntity* pOwner, int n, double z)
{
  auto* pShell = new WyHLR::Shell(pOwner);
  std::vector<OdGePoint3d> points;
  // Lays out n + 1 pairs of points, so triangle i takes points 2i, 2i + 2 and 2i + 1. For i = 1
  // these are (1,0), (2,0) and (1,1), counter-clockwise in plan.
  for (int i = 0; i <= n; ++i)
  {
    points.emplace_back(i, 0, z);
    points.emplace_back(i, 1, z);
  }
  pShell->set(int(points.size()), points.data());
  OdGeExtents3d box;
  for (int i = 0; i < n; ++i)
  {
    // Corners are taken from the shell's own vertices, not from the local vector, which is gone
    // once this function returns.
    const OdGePoint3d* v = pShell->vertices() + 2 * i;
    pShell->triangles().emplace_back();
    pShell->triangles().back().set(&v[0], &v[2], &v[1]);
    box.addExt(pShell->triangles().back().extents());
  }
  pShell->setExtents(box);
  pOwner->PushShell(pShell);
  pOwner->Pop();
  return pShell;
}

class ShellsVisitorTest : public ::testing::Test
{
protected:
  // Visits the shell for a segment over the first triangle only.
  std::vector<const Triangle*> visit(WyHLR::Shell& shell, WyHLR::Curve& curve, bool skipOwn = true)
  {
    // Local to the call, so threads running visit at the same time each fill their own candidate
    // list.
    WyHLR::Buffers buffers;
    WyHLR::OverLineSeg shape;
    // Both ends lie inside the first triangle's plan (0.3 + 0.5 < 1), and z = -10 puts the segment
    // behind shells at depth 0, so depth does not rule them out.
    shape.m_start = OdGePoint3d(0.2, 0.5, -10);
    shape.m_end = OdGePoint3d(0.3, 0.5, -10);
    WyHLR::TriangleCollector<WyHLR::TrianglePtrCmp> collector(buffers.m_candidates);
    WyHLR::ShellsVisitor visitor(&m_processor, &curve, 0, &buffers, &shape, &collector, skipOwn);
    visitor.visit(&shell, false);
    return buffers.m_candidates;
  }

  std::vector<WyHLR::ParentEntity*> m_entities;
  int m_options = 0;
  // Built from the two members above, which therefore have to stay declared before it.
  WyHLR::Processor m_processor{m_entities, nullptr, m_options};
  WyHLR::ParentEntity m_owner{nullptr, OdDbObjectId(), OdDbEntityPtr()};
  WyHLR::ParentEntity m_other{nullptr, OdDbObjectId(), OdDbEntityPtr()};
};

TEST_F(ShellsVisitorTest, ShellsOfTenAreScannedWholeElevenAreIndexed)
{
  WyHLR::Curve curve(nullptr);
  WyHLR::Shell& ten = *rowShell(&m_owner, 10, 0);
  WyHLR::Shell& eleven = *rowShell(&m_owner, 11, 0);
  EXPECT_EQ(visit(ten, curve).size(), 10u) << "every triangle, no box test";
  EXPECT_TRUE(ten.index().isNull());
  EXPECT_TRUE(eleven.index().isNull()) << "built on first use only";
  const std::vector<const Triangle*> found = visit(eleven, curve);
  ASSERT_FALSE(eleven.index().isNull());
  EXPECT_EQ(eleven.index()->objectCount(), 11u);
  // The index passes over triangles whose boxes lie apart from the segment.
  ASSERT_FALSE(found.empty());
  EXPECT_LT(found.size(), 11u);
  // All boxes share the same depth, so the order rests on ties alone: triangle 0 leads only if it
  // was the last one collected.
  EXPECT_EQ(found[0], &eleven.triangles()[0]);
}

TEST_F(ShellsVisitorTest, AShellIsIndexedOnceUnderEightWorkers)
{
  WyHLR::Curve curve(nullptr);
  for (int round = 0; round < 20; ++round)
  {
    // A new shell each round, because only the first visit can race to build the index. The rows
    // have 11 to 30 triangles, all above the ten that are scanned without one.
    WyHLR::Shell& shell = *rowShell(&m_owner, 11 + round, 0);
    // Sized up front so that each worker writes only its own element and needs no lock.
    std::vector<const OdSiSpatialIndex*> seen(8);
    std::vector<std::size_t> counts(8);
    std::vector<std::thread> workers;
    // The worker number is captured by value, since the loop changes w while earlier threads may
    // still be running.
    for (std::size_t w = 0; w < 8; ++w)
      workers.emplace_back([&, w] {
        counts[w] = visit(shell, curve).size();
        seen[w] = shell.index().get();
      });
    for (std::thread& worker : workers)
      worker.join();
    ASSERT_FALSE(shell.index().isNull());
    EXPECT_EQ(std::set<const OdSiSpatialIndex*>(seen.begin(), seen.end()).size(), 1u) << "one index";
    // Two workers filling the same index would push the count above the number of triangles.
    EXPECT_EQ(shell.index()->objectCount(), shell.triangles().size()) << "each triangle inserted once";
    EXPECT_EQ(std::set<std::size_t>(counts.begin(), counts.end()).size(), 1u) << "every worker found the same";
  }
}

TEST_F(ShellsVisitorTest, TheCurvesOwnShellsArePassedOver)
{
  WyHLR::Shell& own = *rowShell(&m_owner, 3, 0);
  WyHLR::Shell& other = *rowShell(&m_other, 3, 0);
  WyHLR::Curve skipping(&m_owner);
  WyHLR::Curve plain(nullptr);
  // Nothing is found only when the shell's owner is the entity the curve was built with and
  // skipOwn is set; each later row changes one of these conditions. Shells of three are scanned
  // whole, so the count is 0 or 3.
  const struct
  {
    const char* label;
    WyHLR::Shell* pShell;
    WyHLR::Curve* pCurve;
    bool skipOwn;
    std::size_t found;
  } cases[] = {
    {"own shell, skipping", &own, &skipping, true, 0},
    {"own shell, skipping switched off", &own, &skipping, false, 3},
    {"another entity's shell", &other, &skipping, true, 3},
    {"a curve without self skip", &own, &plain, true, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(visit(*c.pShell, *c.pCurve, c.skipOwn).size(), c.found) << c.label;
}
} // namespace
