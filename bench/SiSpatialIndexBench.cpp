// The spatial index against a bare Boost.Geometry R-tree (rstar<16>) on the
// very same 10^5 random boxes: the build, then 10^5 box queries. "ratio" is
// ours over the bare tree for build and queries together (target: at most
// 1.05), "build_ratio" and "query_ratio" the two parts; "hits" and
// "boost_hits" count the visits. BM_SpatialIndex queries with the SDK's box
// shape, BM_SpatialIndexOwnShape with a box shape of the caller's own, whose
// tests the index calls for every box it reaches.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "BenchUtil.h"
#include "si/SiBoxShape.h"
#include "si/SiSpatialIndex.h"

namespace
{
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 3, bg::cs::cartesian>;
using Box = bg::model::box<Point>;

class BoxEntity : public OdSiEntity
{
public:
  explicit BoxEntity(const OdGeExtents3d& box) : m_box(box) {}
  bool extents(OdGeExtents3d& extents) const override
  {
    extents = m_box;
    return true;
  }

private:
  OdGeExtents3d m_box;
};

class BoxShape : public OdSiShape
{
public:
  explicit BoxShape(const OdGeExtents3d& box) : m_box(box) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return m_box.contains(e.minPoint()) && m_box.contains(e.maxPoint());
  }
  // The same comparisons as Boost's box test.
  bool intersects(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    const OdGePoint3d &lo = m_box.minPoint(), &hi = m_box.maxPoint();
    return lo.x <= e.maxPoint().x && e.minPoint().x <= hi.x && lo.y <= e.maxPoint().y && e.minPoint().y <= hi.y &&
           lo.z <= e.maxPoint().z && e.minPoint().z <= hi.z;
  }

private:
  OdGeExtents3d m_box;
};

class Counter : public OdSiVisitor
{
public:
  long long hits = 0;
  void visit(OdSiEntity*, bool) override { ++hits; }
};

std::vector<OdGeExtents3d> randomBoxes(std::size_t count, unsigned seed, double size)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> place(-100.0, 100.0), extent(0.0, size);
  std::vector<OdGeExtents3d> out;
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdGePoint3d lo(place(random), place(random), place(random));
    out.emplace_back(lo, lo + OdGeVector3d(extent(random), extent(random), extent(random)));
  }
  return out;
}

using BareTree = bgi::rtree<std::pair<Box, OdSiEntity*>, bgi::rstar<16>>;

Box boxOf(const OdGeExtents3d& e)
{
  return Box(Point(e.minPoint().x, e.minPoint().y, e.minPoint().z),
             Point(e.maxPoint().x, e.maxPoint().y, e.maxPoint().z));
}

template <class Shape>
void runAgainstBareTree(benchmark::State& state)
{
  const std::size_t n = std::size_t(state.range(0));
  const auto boxes = randomBoxes(n, 7, 3.0);
  const auto queries = randomBoxes(n, 8, 6.0);
  std::vector<BoxEntity> entities(boxes.begin(), boxes.end());
  double oursBuild = 0.0, oursQuery = 0.0, bareBuild = 0.0, bareQuery = 0.0;
  long long hits = 0, boostHits = 0;
  const auto runOurs = [&]() {
    OdSiSpatialIndexPtr index;
    oursBuild += seconds([&]() {
      index = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
      for (BoxEntity& entity : entities)
        index->insert(&entity);
    });
    oursQuery += seconds([&]() {
      Counter counter;
      for (const OdGeExtents3d& query : queries)
        index->query(Shape(query), counter);
      hits = counter.hits;
    });
    oursBuild += seconds([&]() { index.release(); });
  };
  const auto runBare = [&]() {
    BareTree tree;
    bareBuild += seconds([&]() {
      for (BoxEntity& entity : entities)
      {
        OdGeExtents3d e;
        entity.extents(e);
        tree.insert({boxOf(e), &entity});
      }
    });
    bareQuery += seconds([&]() {
      long long count = 0;
      for (const OdGeExtents3d& query : queries)
        tree.query(bgi::intersects(boxOf(query)),
                   boost::iterators::make_function_output_iterator([&](const BareTree::value_type&) { ++count; }));
      boostHits = count;
    });
    bareBuild += seconds([&]() { BareTree().swap(tree); });
  };
  // Each goes first every other round, so neither always meets the heap
  // and the caches as the other left them.
  bool oursFirst = true;
  for (auto _ : state)
  {
    if (oursFirst)
      runOurs();
    runBare();
    if (!oursFirst)
      runOurs();
    oursFirst = !oursFirst;
  }
  if (hits != boostHits)
    state.SkipWithError("the index and the bare tree found different hits");
  const double iterations = double(state.iterations());
  state.counters["ours_ms"] = (oursBuild + oursQuery) * 1e3 / iterations;
  state.counters["boost_ms"] = (bareBuild + bareQuery) * 1e3 / iterations;
  state.counters["ratio"] = (oursBuild + oursQuery) / (bareBuild + bareQuery);
  state.counters["build_ratio"] = oursBuild / bareBuild;
  state.counters["query_ratio"] = oursQuery / bareQuery;
  state.counters["query_ms"] = oursQuery * 1e3 / iterations;
  state.counters["boost_query_ms"] = bareQuery * 1e3 / iterations;
  state.counters["hits"] = double(hits);
  state.counters["boost_hits"] = double(boostHits);
}

void BM_SpatialIndex(benchmark::State& state)
{
  runAgainstBareTree<OdSiBoxShape>(state);
}

void BM_SpatialIndexOwnShape(benchmark::State& state)
{
  runAgainstBareTree<BoxShape>(state);
}
} // namespace

BENCHMARK(BM_SpatialIndex)->Arg(100000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpatialIndexOwnShape)->Arg(100000)->Iterations(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
