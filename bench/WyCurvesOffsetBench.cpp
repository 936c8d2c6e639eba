// The offset of an ellipse from n sample points, inwards by more than its
// smallest radius of curvature so that the bisection at the breaks runs as
// well. The distance test is a minimum over all samples, so the cost grows
// with n^2: the target is at most 0.5 s for n = 5 000. BM_OffsetSamples
// gives the time of one offset (ms) for n = 1 000, 2 500, 5 000 and 10 000;
// BM_OffsetOneSecond grows n by a quarter until one offset takes a second
// and reports that n (n_at_1s).
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchUtil.h"
#include "curves/edit/WyCurvesOffset.h"
#include "ge/GeEllipArc3d.h"
#include "root/RxObject.h"
#include "support/GeConstants.h"

namespace
{
struct Samples
{
  OdGeEllipArc3d ellipse{OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 4.0, 1.0};
  OdGePoint3dArray points;
  OdGeDoubleArray params;

  explicit Samples(unsigned int n)
  {
    for (unsigned int i = 0; i < n; ++i)
    {
      const double t = kTwoPi * i / (n - 1);
      params.append(t);
      points.append(ellipse.evalPoint(t));
    }
  }

  double Offset() const
  {
    OdRxObjectPtrArray output;
    const double s = seconds([&] {
      WyCurvesHelper::Privates::_OffsetSamples(ellipse, points, params, OdGeVector3d::kZAxis, 0.5, 1e-4, output);
    });
    benchmark::DoNotOptimize(output.size());
    return s;
  }
};

void BM_OffsetSamples(benchmark::State& state)
{
  const Samples samples(unsigned(state.range(0)));
  double total = 0.0;
  for (auto _ : state)
    total += samples.Offset();
  state.counters["ms"] = 1e3 * total / double(state.iterations());
}

void BM_OffsetOneSecond(benchmark::State& state)
{
  unsigned int n = 5000;
  for (auto _ : state)
  {
    n = 5000;
    while (Samples(n).Offset() < 1.0)
      n += n / 4;
  }
  state.counters["n_at_1s"] = n;
}
} // namespace

BENCHMARK(BM_OffsetSamples)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OffsetOneSecond)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
