// groupCurvesByConnectivity on a chain of n lines in shuffled order (each
// touches the next, so the whole chain is one group, visited depth first
// from line 0 to its end) and on n lines scattered in pairs. The target is
// at most 1 s for 10^5 curves; the counters give the time of one call in
// milliseconds (ms) and per curve in microseconds (us_per_curve), for
// n = 10^3, 10^4 and 10^5, so that the growth shows: a scan of all pairs
// would grow a hundredfold per step.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchUtil.h"
#include "curves/edit/WyCurvesGroup.h"
#include "db/entities/DbLine.h"

namespace
{
constexpr unsigned int kStride = 7919;

OdRxObjectPtr line(double x0, double y0, double x1, double y1)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(x0, y0, 0.0));
  pLine->setEndPoint(OdGePoint3d(x1, y1, 0.0));
  return pLine;
}

OdArray<OdRxObjectPtr> shuffledChain(unsigned int count)
{
  OdArray<OdRxObjectPtr> curves;
  for (unsigned int i = 0; i < count; ++i)
  {
    const double k = double((std::size_t(i) * kStride) % count);
    curves.append(line(k, 0.5 * k, k + 1.0, 0.5 * (k + 1.0)));
  }
  return curves;
}

// Pairs of lines meeting at a corner, the pairs apart on a grid.
OdArray<OdRxObjectPtr> scatteredPairs(unsigned int count)
{
  OdArray<OdRxObjectPtr> curves;
  for (unsigned int i = 0; i < count / 2; ++i)
  {
    const double x = 10.0 * (i % 1000), y = 10.0 * (i / 1000);
    curves.append(line(x, y, x + 1.0, y));
    curves.append(line(x + 1.0, y, x + 1.0, y + 1.0));
  }
  return curves;
}

void run(benchmark::State& state, const OdArray<OdRxObjectPtr>& curves, std::size_t expectedGroups)
{
  std::vector<OdArray<OdRxObjectPtr>> groups;
  double total = 0.0;
  for (auto _ : state)
  {
    total += seconds([&] { WyCurvesHelper::groupCurvesByConnectivity(curves, groups); });
    benchmark::DoNotOptimize(groups.data());
  }
  if (groups.size() != expectedGroups)
    state.SkipWithError("wrong number of groups");
  const double calls = double(state.iterations());
  state.counters["ms"] = 1e3 * total / calls;
  state.counters["us_per_curve"] = 1e6 * total / (calls * double(curves.size()));
}

void BM_GroupChain(benchmark::State& state)
{
  const OdArray<OdRxObjectPtr> curves = shuffledChain(unsigned(state.range(0)));
  run(state, curves, 1);
}

void BM_GroupPairs(benchmark::State& state)
{
  const unsigned int count = unsigned(state.range(0));
  const OdArray<OdRxObjectPtr> curves = scatteredPairs(count);
  run(state, curves, count / 2);
}
} // namespace

BENCHMARK(BM_GroupChain)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GroupPairs)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
