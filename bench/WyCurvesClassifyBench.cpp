// GetDbObjectType after warm-up, on objects of 24 classes in turn. The
// target is at most 0.2 us a call on one thread. BM_GetDbObjectTypeContended
// measures, in every iteration and side by side, a run on one thread and
// eight threads classifying at the same time; its counters are the cost of a
// call in each (each thread's own time over its own calls) and their ratio,
// whose target is at most 4.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "BenchUtil.h"
#include "curves/WyCurvesClassify.h"
#include "db/DbAlignedDimension.h"
#include "db/DbArc.h"
#include "db/DbBlockReference.h"
#include "db/DbCircle.h"
#include "db/DbDictionary.h"
#include "db/DbDxfProxy.h"
#include "db/DbEllipse.h"
#include "db/DbFace.h"
#include "db/DbHatch.h"
#include "db/DbLeader.h"
#include "db/DbLine.h"
#include "db/DbMLeader.h"
#include "db/DbMText.h"
#include "db/DbMline.h"
#include "db/DbPdfReference.h"
#include "db/DbPolyline.h"
#include "db/DbRay.h"
#include "db/DbRegion.h"
#include "db/DbRotatedDimension.h"
#include "db/DbSolid.h"
#include "db/DbText.h"
#include "db/DbViewport.h"
#include "db/DbWipeout.h"
#include "db/DbXline.h"

namespace
{
constexpr int kCalls = 100000;
constexpr int kThreads = 8;

std::vector<OdDbObjectPtr> makeObjects()
{
  return {OdDbLine::createObject(),         OdDbXline::createObject(),     OdDbRay::createObject(),
          OdDbArc::createObject(),          OdDbCircle::createObject(),    OdDbEllipse::createObject(),
          OdDbPolyline::createObject(),     OdDbLeader::createObject(),    OdDbMLeader::createObject(),
          OdDbSolid::createObject(),        OdDbFace::createObject(),      OdDbMline::createObject(),
          OdDbRotatedDimension::createObject(), OdDbAlignedDimension::createObject(),
          OdDbRegion::createObject(),       OdDbWipeout::createObject(),   OdDbHatch::createObject(),
          OdDbViewport::createObject(),     OdDbBlockReference::createObject(), OdDbText::createObject(),
          OdDbMText::createObject(),        OdDbPdfReference::createObject(), OdDbDxfProxyEntity::createObject(),
          OdDbDictionary::createObject()};
}

const std::vector<OdDbObjectPtr>& objects()
{
  static const std::vector<OdDbObjectPtr> s_objects = makeObjects();
  return s_objects;
}

// The seconds of kCalls classifications, the objects in turn from `first`.
double classifyRun(std::size_t first)
{
  const std::vector<OdDbObjectPtr>& pool = objects();
  return seconds([&] {
    for (int i = 0; i < kCalls; ++i)
      benchmark::DoNotOptimize(WyCurvesHelper::GetDbObjectType(pool[(first + std::size_t(i)) % pool.size()].get()));
  });
}

// Eight threads start together; the mean of their own times.
double contendedRun()
{
  std::atomic<int> ready{0};
  std::vector<double> times(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      classifyRun(std::size_t(t));  // this thread's warm-up
      ready.fetch_add(1);
      while (ready.load() < kThreads)
        std::this_thread::yield();
      times[std::size_t(t)] = classifyRun(std::size_t(t) * 3u);
    });
  for (std::thread& thread : threads)
    thread.join();
  double total = 0.0;
  for (const double time : times)
    total += time;
  return total / kThreads;
}

void BM_GetDbObjectType(benchmark::State& state)
{
  classifyRun(0);
  const std::vector<OdDbObjectPtr>& pool = objects();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(WyCurvesHelper::GetDbObjectType(pool[i++ % pool.size()].get()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetDbObjectType)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetDbObjectTypeContended(benchmark::State& state)
{
  classifyRun(0);
  double alone = 0.0, contended = 0.0;
  for (auto _ : state)
  {
    alone += classifyRun(0);
    contended += contendedRun();
  }
  const double calls = double(kCalls) * double(state.iterations());
  state.counters["uncontended_ns"] = 1e9 * alone / calls;
  state.counters["contended_ns"] = 1e9 * contended / calls;
  state.counters["ratio"] = contended / alone;
}
// The machine is shared: the median of five runs tells more than one run.
BENCHMARK(BM_GetDbObjectTypeContended)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime()
  ->Iterations(20)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
