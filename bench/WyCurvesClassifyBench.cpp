// GetDbObjectType after warm-up, on objects of 24 classes in turn. The
// target is at most 0.2 us a call on one thread. BM_GetDbObjectTypeContended
// measures, in every iteration and side by side, a run on one thread and
// eight threads classifying at the same time; its counters are the cost of a
// call in each (each thread's own time over its own calls) and their ratio,
// whose target is at most 4. The machine is shared: a thread that waits for
// a processor counts its wait in wall time, so the same figures are also
// given in each thread's processor time (cpu_ratio), which waiting for a lock
// in the kernel would not raise but a contended cache line would, and the
// same eight threads only asking the objects for their class give the
// reference_ratio of a run that shares nothing written.
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

#include "BenchUtil.h"
#include "curves/classify/WyCurvesClassify.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbMline.h"
#include "db/entities/DbPdfReference.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSolid.h"
#include "db/entities/DbText.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbWipeout.h"
#include "db/entities/DbXline.h"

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

// The reference: the same walk over the objects asking only their class,
// which shares nothing that is written. What eight threads add to it is
// what the machine adds.
double classRun(std::size_t first)
{
  const std::vector<OdDbObjectPtr>& pool = objects();
  return seconds([&] {
    for (int i = 0; i < kCalls; ++i)
      benchmark::DoNotOptimize(pool[(first + std::size_t(i)) % pool.size()]->isA());
  });
}

// The processor seconds the calling thread has used.
double threadCpuSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

struct RunTimes
{
  double wall = 0.0;
  double cpu = 0.0;
};

RunTimes timedRun(double (*run)(std::size_t), std::size_t first)
{
  const double cpu = threadCpuSeconds();
  const double wall = run(first);
  return {wall, threadCpuSeconds() - cpu};
}

// Eight threads start together; the mean of their own times.
RunTimes contendedRun(double (*run)(std::size_t))
{
  std::atomic<int> ready{0};
  std::vector<RunTimes> times(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      run(std::size_t(t));  // this thread's warm-up
      ready.fetch_add(1);
      while (ready.load() < kThreads)
        std::this_thread::yield();
      times[std::size_t(t)] = timedRun(run, std::size_t(t) * 3u);
    });
  for (std::thread& thread : threads)
    thread.join();
  RunTimes mean;
  for (const RunTimes& time : times)
  {
    mean.wall += time.wall / kThreads;
    mean.cpu += time.cpu / kThreads;
  }
  return mean;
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
  RunTimes alone, contended, referenceAlone, referenceContended;
  const auto add = [](RunTimes& sum, const RunTimes& times) {
    sum.wall += times.wall;
    sum.cpu += times.cpu;
  };
  for (auto _ : state)
  {
    add(alone, timedRun(&classifyRun, 0));
    add(contended, contendedRun(&classifyRun));
    add(referenceAlone, timedRun(&classRun, 0));
    add(referenceContended, contendedRun(&classRun));
  }
  const double calls = double(kCalls) * double(state.iterations());
  state.counters["uncontended_ns"] = 1e9 * alone.wall / calls;
  state.counters["contended_ns"] = 1e9 * contended.wall / calls;
  state.counters["ratio"] = contended.wall / alone.wall;
  state.counters["contended_cpu_ns"] = 1e9 * contended.cpu / calls;
  state.counters["cpu_ratio"] = contended.cpu / alone.cpu;
  state.counters["reference_ratio"] = referenceContended.wall / referenceAlone.wall;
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
