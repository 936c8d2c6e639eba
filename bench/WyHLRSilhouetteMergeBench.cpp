// The merge of a solid's silhouette pieces into chains and fitted curves:
// 5 000 two-point pieces (a sphere's outline and a wavy outline that only a
// spline fits), and the growth to 4x and 16x as many ("growth" is the time
// over the time of 5 000 times the size factor: 1 is linear). The linking
// is also timed against testing every pair ("pairs_ms"; "ratio" is ours
// over it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchUtil.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentSolid.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"
#include "hlr/WyHLRSilhouetteSegmentPrivate.h"

namespace
{
OdGiHlrResults::Traits s_traits;

std::vector<OdGePoint3d> outline(int count, bool wavy)
{
  std::vector<OdGePoint3d> points;
  for (int k = 0; k < count; ++k)
  {
    const double a = 6.283185307179586 * k / count;
    const double r = wavy ? 100.0 + 5.0 * std::sin(7.0 * a) : 100.0;
    points.emplace_back(r * std::cos(a), r * std::sin(a), 3.0);
  }
  points.push_back(points.front());
  return points;
}

double mergeSeconds(const std::vector<OdGePoint3d>& points)
{
  WyHLR::ParentSolid solid(nullptr, OdDbObjectId(), OdDbEntityPtr());
  WyHLR::SilhouetteParentCurve* pSilhouette = solid.PushSilhouettes(&s_traits);
  for (std::size_t k = 0; k + 1 < points.size(); ++k)
  {
    auto* pPiece = new WyHLR::Curve(&solid);
    pPiece->set(0, 2, &points[k], &s_traits);
    pSilhouette->AppendCurve(pPiece);
  }
  solid.Pop();
  return seconds([&]() { solid.MergeSilhouttesToEdges(nullptr); });
}

std::vector<WyHLR::Silhouette::Segment> segmentsOf(const std::vector<OdGePoint3d>& points)
{
  std::vector<WyHLR::Silhouette::Segment> segments(points.size() - 1);
  for (std::size_t k = 0; k + 1 < points.size(); ++k)
  {
    segments[k].start.set(points[k].x, points[k].y);
    segments[k].end.set(points[k + 1].x, points[k + 1].y);
  }
  return segments;
}

void merge(benchmark::State& state)
{
  const bool wavy = state.range(0) != 0;
  double base = 0.0, four = 0.0, sixteen = 0.0, ours = 0.0, pairs = 0.0;
  const OdGeTol tol(1e-9, 1e-9);
  for (auto _ : state)
  {
    base += mergeSeconds(outline(5000, wavy));
    four += mergeSeconds(outline(20000, wavy));
    sixteen += mergeSeconds(outline(80000, wavy));
    std::vector<WyHLR::Silhouette::Segment> grid = segmentsOf(outline(5000, wavy));
    std::vector<WyHLR::Silhouette::Segment> every = grid;
    ours += seconds([&]() { WyHLR::Silhouette::LinkSegments(grid, tol, nullptr); });
    pairs += seconds([&]() {
      for (std::size_t i = 0; i < every.size(); ++i)
        for (std::size_t j = i + 1; j < every.size(); ++j)
          WyHLR::Silhouette::LinkPair(every[i], every[j], tol);
    });
  }
  const double n = double(state.iterations());
  state.counters["merge_5000_ms"] = base * 1e3 / n;
  state.counters["merge_20000_ms"] = four * 1e3 / n;
  state.counters["merge_80000_ms"] = sixteen * 1e3 / n;
  state.counters["growth_4x"] = four / (4.0 * base);
  state.counters["growth_16x"] = sixteen / (16.0 * base);
  state.counters["link_ms"] = ours * 1e3 / n;
  state.counters["pairs_ms"] = pairs * 1e3 / n;
  state.counters["ratio"] = ours / pairs;
}
BENCHMARK(merge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
