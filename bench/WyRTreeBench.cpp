// The hidden-line spatial index (CWySpatialIndex, built in bulk) against a
// Boost.Geometry R-tree bulk-loaded from the same boxes (its packing
// constructor, rstar<16>): the build, then one query per box with that box,
// as the duplicate search of curves asks. Boxes are those of curves in a
// drawing: small, in a thin slab. "ratio" is ours over Boost for build and
// queries together (target: at most 1.0); "hits" and "boost_hits" count the
// visits, which must agree; "build_ratio" and "query_ratio" split the ratio.
#include <benchmark/benchmark.h>

#include <memory>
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
class BoxShape final : public CWySpatialShape
{
public:
  explicit BoxShape(const OdGeExtents3d& box) : m_box(box) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return m_box.minPoint().x <= e.minPoint().x && e.maxPoint().x <= m_box.maxPoint().x &&
           m_box.minPoint().y <= e.minPoint().y && e.maxPoint().y <= m_box.maxPoint().y &&
           m_box.minPoint().z <= e.minPoint().z && e.maxPoint().z <= m_box.maxPoint().z;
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

// Seconds of the build and of the queries, added up over the iterations.
struct Split
{
  double build = 0.0;
  double queries = 0.0;
  double total() const { return build + queries; }
};

long long ours(const std::vector<Item>& items, Split& time)
{
  CWySpatialIndex<Item> index;
  time.build += seconds([&]() {
    for (const Item& item : items)
      index.insert(const_cast<Item*>(&item));
    index.buildTree();
  });
  Counter counter;
  time.queries += seconds([&]() {
    for (const Item& item : items)
      index.query(BoxShape(item.box), &counter);
  });
  return counter.hits;
}

long long boost(const std::vector<Item>& items, Split& time)
{
  using Value = std::pair<Box, const Item*>;
  std::unique_ptr<bgi::rtree<Value, bgi::rstar<16>>> tree;
  time.build += seconds([&]() {
    std::vector<Value> values;
    values.reserve(items.size());
    for (const Item& item : items)
      values.emplace_back(boxOf(item.box), &item);
    tree = std::make_unique<bgi::rtree<Value, bgi::rstar<16>>>(values.begin(), values.end());
  });
  long long count = 0;
  time.queries += seconds([&]() {
    for (const Item& item : items)
      tree->query(bgi::intersects(boxOf(item.box)),
                  boost::iterators::make_function_output_iterator([&](const auto&) { ++count; }));
  });
  return count;
}

void BM_RTree(benchmark::State& state)
{
  const std::vector<Item> items = curveBoxes(std::size_t(state.range(0)));
  Split our, bare;
  long long hits = 0, boostHits = 0;
  for (auto _ : state)
  {
    hits = ours(items, our);
    boostHits = boost(items, bare);
  }
  const double n = double(state.iterations());
  state.counters["ours_ms"] = our.total() * 1e3 / n;
  state.counters["boost_ms"] = bare.total() * 1e3 / n;
  state.counters["ratio"] = our.total() / bare.total();
  state.counters["ours_build_ms"] = our.build * 1e3 / n;
  state.counters["boost_build_ms"] = bare.build * 1e3 / n;
  state.counters["build_ratio"] = our.build / bare.build;
  state.counters["query_ratio"] = our.queries / bare.queries;
  state.counters["hits"] = double(hits);
  state.counters["boost_hits"] = double(boostHits);
}
BENCHMARK(BM_RTree)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
