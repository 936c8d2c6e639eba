// The box octree (CBoxTree, depth 6, children made on demand) against a
// Boost.Geometry R-tree (rstar<16>) on the same 10^5 small boxes: the tree
// built by inserting every box, then each item found again (its node's
// list for the octree, an intersection query with its box for the R-tree).
// "ratio" is ours over Boost for both together (target: at most 1.0).
// BM_OctreeBytes prints, per depth, the nodes and bytes the same boxes cost
// and the nodes a complete tree of that depth would have.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "BenchUtil.h"
#include "solids/WyBBoxTree.h"

namespace
{
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 3, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, int>;

constexpr int kBoxes = 100000;
constexpr double kTol = 1e-9;

std::vector<OdGeExtents3d> boxes()
{
  std::mt19937 random(41);
  std::uniform_real_distribution<double> where(0, 1000);
  std::uniform_real_distribution<double> size(0.01, 2);
  std::vector<OdGeExtents3d> out;
  for (int i = 0; i < kBoxes; ++i)
  {
    const OdGePoint3d lo(where(random), where(random), where(random));
    out.emplace_back(lo, lo + OdGeVector3d(size(random), size(random), size(random)));
  }
  return out;
}

OdGeExtents3d rootOf(const std::vector<OdGeExtents3d>& all)
{
  OdGeExtents3d root;
  for (const OdGeExtents3d& b : all)
    root.addExt(b);
  return root;
}

// The tree over the boxes; found counts the items found again.
size_t octree(const std::vector<OdGeExtents3d>& all, int depth, size_t& found)
{
  WyBBox::CBoxTree tree(rootOf(all), depth, depth, kTol);
  std::vector<WyBBox::CBoxTree*> nodes(all.size());
  for (size_t i = 0; i < all.size(); ++i)
    nodes[i] = tree.insert(static_cast<int>(i), all[i], depth, kTol);
  found = 0;
  for (size_t i = 0; i < all.size(); ++i)
    found += nodes[i] && nodes[i]->findIndex(static_cast<int>(i)) >= 0;
  return tree.nodeCount();
}

Box toBox(const OdGeExtents3d& b)
{
  return Box(Point(b.minPoint().x, b.minPoint().y, b.minPoint().z),
             Point(b.maxPoint().x, b.maxPoint().y, b.maxPoint().z));
}

size_t rtree(const std::vector<OdGeExtents3d>& all)
{
  bgi::rtree<Value, bgi::rstar<16>> tree;
  for (size_t i = 0; i < all.size(); ++i)
    tree.insert({toBox(all[i]), static_cast<int>(i)});
  size_t hits = 0;
  for (const OdGeExtents3d& b : all)
    tree.query(bgi::intersects(toBox(b)), boost::make_function_output_iterator([&hits](const Value&) { ++hits; }));
  return hits;
}

void BM_OctreeInsertAndFind(benchmark::State& state)
{
  const std::vector<OdGeExtents3d> all = boxes();
  size_t found = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(octree(all, 6, found));
  size_t hits = 0;
  const double theirs = seconds([&] { hits = rtree(all); });
  const double ours = seconds([&] { octree(all, 6, found); });
  state.counters["found"] = static_cast<double>(found);
  state.counters["boost_hits"] = static_cast<double>(hits);
  state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_OctreeInsertAndFind)->Unit(benchmark::kMillisecond);

void BM_OctreeBytes(benchmark::State& state)
{
  const std::vector<OdGeExtents3d> all = boxes();
  const int depth = static_cast<int>(state.range(0));
  size_t nodes = 0;
  size_t found = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(nodes = octree(all, depth, found));
  double complete = 0;
  for (int d = 0, level = 1; d <= depth; ++d, level *= 8)
    complete += level;
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["bytes"] = static_cast<double>(nodes * sizeof(WyBBox::CBoxTree) + all.size() * sizeof(int));
  state.counters["complete_nodes"] = complete;
}
BENCHMARK(BM_OctreeBytes)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
