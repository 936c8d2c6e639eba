// The tiling's split driver, WyBoundary::intersectNSplitAll_ALL, paired in
// the same run with GEOS on the same lines: GEOSNode of all of them (the
// lines cut at every crossing) followed by GEOSPolygonize of the noded
// lines (the faces), which together do what the split graph prepares.
//
// BM_RandomLines/n: n random segments of length up to 2 in a square of side
// 2 sqrt(n), so each meets a few others whatever n. BM_Grid: 40 horizontal
// and 40 vertical lines, 1 600 crossings.
// "ratio" is our time over GEOS's (target: at most 1); "pieces" and
// "geos_pieces" are the pieces that are not replaced and GEOS's noded lines
// (equal on this input); "exponent" and "geos_exponent", printed after the
// runs, are the growth of the times over n (n log n + k is the target).
#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "BenchUtil.h"
#include "PlaneSegments.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "regions/tiling/WyBoundarySplit.h"
#include "regions/tiling/WyTiling.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace
{
using Segment = PlaneSegment;

std::vector<Segment> randomSegments(int n)
{
  std::mt19937 rng(8300 + n);
  const double side = 2.0 * std::sqrt(double(n));
  std::uniform_real_distribution<double> u(0.0, side), d(-1.0, 1.0);
  std::vector<Segment> out;
  for (int i = 0; i < n; ++i)
  {
    const double x = u(rng), y = u(rng);
    out.push_back({x, y, x + d(rng), y + d(rng)});
  }
  return out;
}

std::vector<Segment> grid(int n)
{
  std::vector<Segment> out;
  for (int i = 0; i < n; ++i)
  {
    out.push_back({-1.0, double(i), double(n), double(i)});
    out.push_back({double(i), -1.0, double(i), double(n)});
  }
  return out;
}

// Our split: the pieces that are not replaced.
int splitOurs(const std::vector<Segment>& segments)
{
  OdRxObjectPtrArray curves = dbLinesOf(segments);
  std::vector<WyRegion> regions;
  CCurveExList list;
  unsigned int splits = 0, points = 0;
  WyBoundary::intersectNSplitAll_ALL(OdGeExtents3d(), regions, curves, OdGeVector3d::kZAxis, splits, points, list);
  int pieces = 0;
  for (const CCurveEx* n : list)
    pieces += !n->isReplaced();
  list.removeAll();
  return pieces;
}

// GEOS: the lines read, noded and polygonized; the noded lines' count.
int splitGeos(GEOSContextHandle_t context, const std::vector<Segment>& segments)
{
  GEOSGeometry* all = geosLinesOf(context, segments);
  GEOSGeometry* noded = GEOSNode_r(context, all);
  const GEOSGeometry* pNoded = noded;
  GEOSGeometry* faces = GEOSPolygonize_r(context, &pNoded, 1);
  const int pieces = GEOSGetNumGeometries_r(context, noded);
  benchmark::DoNotOptimize(GEOSGetNumGeometries_r(context, faces));
  GEOSGeom_destroy_r(context, faces);
  GEOSGeom_destroy_r(context, noded);
  GEOSGeom_destroy_r(context, all);
  return pieces;
}

std::map<int, double> g_ours, g_geos;

void run(benchmark::State& state, const std::vector<Segment>& segments, int key)
{
  CWyOstrelRegionModeler modeler;
  SetWyOstrelModelerExtension(&modeler);
  GEOSContextHandle_t context = GEOS_init_r();
  double ours = 0, geos = 0;
  int pieces = 0, geosPieces = 0;
  for (auto _ : state)
  {
    ours += seconds([&] { pieces = splitOurs(segments); });
    geos += seconds([&] { geosPieces = splitGeos(context, segments); });
  }
  GEOS_finish_r(context);
  SetWyOstrelModelerExtension(nullptr);
  const double iterations = double(state.iterations());
  state.counters["ours_ms"] = ours * 1e3 / iterations;
  state.counters["geos_ms"] = geos * 1e3 / iterations;
  state.counters["ratio"] = ours / geos;
  state.counters["pieces"] = pieces;
  state.counters["geos_pieces"] = geosPieces;
  if (key > 0)
  {
    g_ours[key] = ours / iterations;
    g_geos[key] = geos / iterations;
  }
}

void BM_RandomLines(benchmark::State& state)
{
  const int n = int(state.range(0));
  run(state, randomSegments(n), n);
}
BENCHMARK(BM_RandomLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Grid(benchmark::State& state)
{
  run(state, grid(40), 0);
}
BENCHMARK(BM_Grid)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
  const int result = runWithQtApplication(argc, argv);
  if (g_ours.size() > 1)
    std::printf("exponent %.3f geos_exponent %.3f\n", exponentOf(g_ours), exponentOf(g_geos));
  return result;
}
