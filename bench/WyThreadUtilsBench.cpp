// Apc::Run on the SDK's thread pool: 8 equal CPU-bound items on 8 workers
// against the same items one after another on the calling thread. The
// "speedup" counter of BM_ApcSpeedUp is serial time / parallel time, measured
// side by side in every iteration; the target is at least 6. The
// "reference_speedup" counter does the same with 8 fresh std::threads, the
// most the machine gives at that moment: a busy machine lowers both.
#include <benchmark/benchmark.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "BenchUtil.h"
#include "services/threads/WyThreadUtils.h"

namespace
{
const int kItems = 8;

// About 25 ms of floating-point work that the compiler cannot fold away.
double cpuBoundItem(int item)
{
  double sum = 0;
  for (int i = 1; i <= 8000000; ++i)
    sum += std::sqrt(static_cast<double>(i + item)) / i;
  return sum;
}

// Worker w takes the items w, w + n, w + 2n, ... of the n workers that Run
// starts, as an Apc divides its work by the worker numbers.
class ItemsApc : public WyThreadUtils::Apc
{
public:
  void EntryPoint(int worker) override
  {
    for (int item = worker; item < kItems; item += m_nWorkers)
      m_results[item].value = cpuBoundItem(item);
  }

  void run()
  {
    m_nWorkers = std::min(WyThreadUtils::GetMaxThreadCount(), kItems);
    Run(kItems);
  }

  double total() const
  {
    double sum = 0;
    for (const Slot& slot : m_results)
      sum += slot.value;
    return sum;
  }

private:
  // One cache line per result: the workers write side by side.
  struct alignas(64) Slot
  {
    double value = 0;
  };
  int m_nWorkers = 1;
  std::array<Slot, kItems> m_results;
};

// The same items on 8 threads of their own, one item each.
double stdThreadTotal()
{
  std::array<double, kItems> results{};
  std::vector<std::thread> threads;
  for (int item = 0; item < kItems; ++item)
    threads.emplace_back([&results, item] { results[item] = cpuBoundItem(item); });
  for (std::thread& thread : threads)
    thread.join();
  double sum = 0;
  for (double result : results)
    sum += result;
  return sum;
}

double serialTotal()
{
  double sum = 0;
  for (int item = 0; item < kItems; ++item)
    sum += cpuBoundItem(item);
  return sum;
}

void BM_ApcRun8Items(benchmark::State& state)
{
  ItemsApc apc;
  for (auto _ : state)
  {
    apc.run();
    benchmark::DoNotOptimize(apc.total());
  }
  state.counters["workers"] = std::min(WyThreadUtils::GetMaxThreadCount(), kItems);
}
BENCHMARK(BM_ApcRun8Items)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Serial8Items(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(serialTotal());
}
BENCHMARK(BM_Serial8Items)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApcSpeedUp(benchmark::State& state)
{
  if (WyThreadUtils::GetMaxThreadCount() < kItems)
  {
    state.SkipWithError("the thread pool has fewer than 8 threads");
    return;
  }
  ItemsApc apc;
  double serial = 0;
  double parallel = 0;
  double reference = 0;
  for (auto _ : state)
  {
    double expected = 0;
    double referenceTotal = 0;
    serial += seconds([&] { expected = serialTotal(); });
    parallel += seconds([&] { apc.run(); });
    reference += seconds([&] { referenceTotal = stdThreadTotal(); });
    if (apc.total() != expected || referenceTotal != expected)
    {
      state.SkipWithError("the workers computed other results");
      return;
    }
  }
  state.counters["serial_ms"] = 1000 * serial / state.iterations();
  state.counters["parallel_ms"] = 1000 * parallel / state.iterations();
  state.counters["speedup"] = serial / parallel;
  state.counters["reference_speedup"] = serial / reference;
}
// The machine is shared: the median of five runs tells more than one run.
BENCHMARK(BM_ApcSpeedUp)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime()
  ->Iterations(10)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
