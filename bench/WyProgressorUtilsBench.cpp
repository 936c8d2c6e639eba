// Progressor::Meter from 8 threads at once: 10^6 calls per iteration on one
// progressor, every one of which must count.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "services/threads/WyProgressorUtils.h"

namespace
{
const int kThreads = 8;
const int kCalls = 1000000;

void BM_MeterFromEightThreads(benchmark::State& state)
{
  for (auto _ : state)
  {
    WyProgressorUtils::Progressor progressor;
    int reports = 0;
    progressor.SetMeterCallback([&](double) { ++reports; }, false);
    // One item more than metered, so that no call is the level's last.
    progressor.BeginNestedObject(kCalls + 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&] {
        for (int i = 0; i < kCalls / kThreads; ++i)
          progressor.Meter();
      });
    for (std::thread& thread : threads)
      thread.join();
    if (progressor.GetProgress() != kCalls * (100.0 / (kCalls + 1)) || reports != 100)
    {
      state.SkipWithError("a Meter call was lost");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_MeterFromEightThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
