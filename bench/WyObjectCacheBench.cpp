// The object cache against the computations it saves. BM_SplineSamples
// times, in each iteration, a sample-point query on a spline whose cache was
// just reset (context made, points computed and stored) and the same query
// again on the unchanged spline (the cached-context lookup); the target
// ratio of the two is at least 100. BM_PolylineParamsByPoint does the same
// for the parameters of a point on a 10 000-vertex polyline: the first call
// explodes it into its cache context, the second only walks the pieces,
// whose target is at most 1 ms.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "BenchUtil.h"
#include "curves/closest/WyCurvesParamByPoint.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "host/ObjectManagerHost.h"
#include "support/CachedCurveSamples.h"

namespace
{
constexpr int kSamplePoints = 256;
constexpr unsigned int kVertices = 10000;

OdDbSplinePtr makeSpline()
{
  OdGePoint3dArray fitPoints;
  for (int i = 0; i < 40; ++i)
    fitPoints.append(OdGePoint3d(i, (i * 7 % 5) - 2.0, (i * 3 % 4) * 0.5));
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setFitData(fitPoints, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  return pSpline;
}

OdDbPolylinePtr makePolyline()
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (unsigned int i = 0; i < kVertices; ++i)
    pPolyline->addVertexAt(i, OdGePoint2d(i, (i % 3) * 0.5), i % 4 == 1 ? 0.4 : 0.0);
  return pPolyline;
}

// Reports the first and the second of two timed runs per iteration; the
// second is timed over that many calls, as one call of it can be shorter
// than the clock's own cost.
template <class First, class Second>
void timePair(benchmark::State& state, First&& first, Second&& second, int secondCalls)
{
  double firstTotal = 0.0;
  double secondTotal = 0.0;
  for (auto _ : state)
  {
    firstTotal += seconds(first);
    secondTotal += seconds([&] {
                     for (int i = 0; i < secondCalls; ++i)
                       second();
                   }) /
                   secondCalls;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_us"] = firstTotal / n * 1e6;
  state.counters["second_us"] = secondTotal / n * 1e6;
  state.counters["ratio"] = secondTotal > 0.0 ? firstTotal / secondTotal : 0.0;
}

void BM_SplineSamples(benchmark::State& state)
{
  CWyObjectManagerHost host;
  const OdDbSplinePtr pSpline = makeSpline();
  timePair(
      state,
      [&] {
        CWyObjectCache::Reset(pSpline);
        benchmark::DoNotOptimize(CachedCurveSamples::query(pSpline, kSamplePoints));
      },
      [&] { benchmark::DoNotOptimize(CachedCurveSamples::query(pSpline, kSamplePoints)); }, 1000);
}
BENCHMARK(BM_SplineSamples)->Unit(benchmark::kMicrosecond);

void BM_PolylineParamsByPoint(benchmark::State& state)
{
  CWyObjectManagerHost host;
  const OdDbPolylinePtr pPolyline = makePolyline();
  const OdGePoint3d point(kVertices / 2 + 0.5, 0.5, 0.0);
  OdGeDoubleArray params;
  auto query = [&] {
    if (!WyCurvesHelper::GetDbObjectParamsByPoint(pPolyline.get(), point, params, OdGeTol(1e-9, 1e-9)))
      throw std::runtime_error("the point is on the polyline");
  };
  timePair(
      state,
      [&] {
        CWyObjectCache::Reset(pPolyline);
        query();
      },
      query, 1);
}
BENCHMARK(BM_PolylineParamsByPoint)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
