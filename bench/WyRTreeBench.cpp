// The hidden-line spatial index (CWySpatialIndex, built in bulk) against a
// Boost.Geometry R-tree bulk-loaded from the same boxes (its packing
// constructor, rstar<16>): the build, then one query per box with that box,
// as the duplicate search of curves asks. Boxes are those of curves in a
// drawing: small, in a thin slab. "ratio" is ours over Boost for build and
// queries together (target: at most 1.0); "hits" and "boost_hits" count the
// visits, which must agree.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "BenchUtil.h"
#include "hlr/WyRTree.h"

namespace
{
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 3, bg::cs::cartesian>;
using Box = bg::model::box<Point>;

struct Item
{
  OdGeExtents3d box;
  const OdGeExtents3d& extents() const { return box; }
};

bool meet(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
  return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x && a.minPoint().y <= b.maxPoint().y &&
         b.minPoint().y <= a.maxPoint().y && a.minPoint().z <= b.maxPoint().z && b.minPoint().z <= a.maxPoint().z;
}

// The same comparisons as Boost's box test.
class BoxShape : public CWySpatialShape
{
public:
  explicit BoxShape(const OdGeExtents3d& box) : m_box(box) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return m_box.contains(e.minPoint()) && m_box.contains(e.maxPoint());
  }
  bool intersects(const OdGeExtents3d& e, bool, const OdGeTol&) const override { return meet(m_box, e); }

private:
  OdGeExtents3d m_box;
};

class Counter : public CWySpatialContext<Item>
{
public:
  bool Visit(Item*, bool, bool, bool) override
  {
    ++hits;
    return false;
  }
  long long hits = 0;
};

std::vector<Item> curveBoxes(std::size_t count)
{
  std::mt19937 random(15124);
  std::uniform_real_distribution<double> place(0.0, 1000.0), depth(-5.0, 5.0), extent(0.0, 4.0);
  std::vector<Item> out;
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdGePoint3d lo(place(random), place(random), depth(random));
    out.push_back({OdGeExtents3d(lo, lo + OdGeVector3d(extent(random), extent(random), extent(random) / 4))});
  }
  return out;
}

Box boxOf(const OdGeExtents3d& e)
{
  return Box(Point(e.minPoint().x, e.minPoint().y, e.minPoint().z),
             Point(e.maxPoint().x, e.maxPoint().y, e.maxPoint().z));
}

void BM_RTree(benchmark::State& state)
{
  std::vector<Item> items = curveBoxes(std::size_t(state.range(0)));
  double ours = 0.0, bare = 0.0;
  long long hits = 0, boostHits = 0;
  for (auto _ : state)
  {
    ours += seconds([&]() {
      CWySpatialIndex<Item> index;
      for (Item& item : items)
        index.insert(&item);
      index.buildTree();
      Counter counter;
      for (const Item& item : items)
        index.query(BoxShape(item.box), &counter);
      hits = counter.hits;
    });
    bare += seconds([&]() {
      std::vector<std::pair<Box, const Item*>> values;
      values.reserve(items.size());
      for (const Item& item : items)
        values.emplace_back(boxOf(item.box), &item);
      const bgi::rtree<std::pair<Box, const Item*>, bgi::rstar<16>> tree(values.begin(), values.end());
      long long count = 0;
      for (const Item& item : items)
        tree.query(bgi::intersects(boxOf(item.box)),
                   boost::iterators::make_function_output_iterator([&](const auto&) { ++count; }));
      boostHits = count;
    });
  }
  state.counters["ours_ms"] = ours * 1e3 / double(state.iterations());
  state.counters["boost_ms"] = bare * 1e3 / double(state.iterations());
  state.counters["ratio"] = ours / bare;
  state.counters["hits"] = double(hits);
  state.counters["boost_hits"] = double(boostHits);
}
BENCHMARK(BM_RTree)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
