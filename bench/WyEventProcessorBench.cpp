// The event processor's Process() in a long loop that never pumps: 10^7
// calls, paired in every iteration with a bare loop that reads the same
// clock 10^7 times. The targets are under 1 s for the calls and a "ratio"
// (ours over the bare loop) of at most 1.5. The processor's clock is elapsed
// time; the same loop over the processor-time clock is reported beside it
// ("cpu_clock_s"), since that clock costs a system call per read.
#include <benchmark/benchmark.h>

#include "BenchUtil.h"
#include "commands/WyEventProcessorPrivate.h"
#include "core/WyUtilsBase.h"

namespace
{
const int kCalls = 10000000;

template <class Clock>
OdInt64 readClock(Clock clock)
{
  OdInt64 sum = 0;
  for (int i = 0; i < kCalls; ++i)
    sum += clock();
  return sum;
}

void BM_EventProcessorProcess(benchmark::State& state)
{
  CWyEventProcessor::Init();
  CWyEventProcessor* pProcessor = CWyEventProcessor::Get();
  double ours = 0.0;
  double bare = 0.0;
  double cpuClock = 0.0;
  for (auto _ : state)
  {
    ours += seconds([&] {
      for (int i = 0; i < kCalls; ++i)
      {
        // The loop would pump after 50 ms; the ping keeps it from doing
        // so, as input does between steps of long work.
        if ((i & 0xFFFFF) == 0)
          pProcessor->Ping();
        pProcessor->Process();
      }
    });
    bare += seconds([] { benchmark::DoNotOptimize(readClock(&CWyEventProcessorImpl::MonotonicMilliseconds)); });
    cpuClock += seconds([] { benchmark::DoNotOptimize(readClock(&wyGetTickCount)); });
  }
  CWyEventProcessor::Uninit();
  const double runs = double(state.iterations());
  state.counters["ours_s"] = ours / runs;
  state.counters["bare_clock_s"] = bare / runs;
  state.counters["cpu_clock_s"] = cpuClock / runs;
  state.counters["ratio"] = ours / bare;
}
} // namespace

BENCHMARK(BM_EventProcessorProcess)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
