// Execution contexts: a Suspend/Resume pair of a waiting context, paired in
// every iteration with a round trip on Boost.Context's continuations, 10^6 of
// each in alternating chunks. The target is a pair under 1 µs and a "ratio"
// (ours over Boost's) of at most 2.
//
// BM_ExecutionContextResidentMemory: the resident memory that 1,000 waiting
// contexts add, each having touched one page of its stack; the target is at
// most 64 KiB per context.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <boost/context/continuation.hpp>

#include "BenchUtil.h"
#include "commands/WyExecutionContext.h"
#include "services/resources/WyResourcesImpl.h"

namespace
{
namespace ctx = boost::context;

const int kChunks = 100;
const int kChunkTrips = 10000;
const int kLiveContexts = 1000;

class FibersOn : public CWyResourcesImpl
{
public:
  bool fibersEnabled() const override { return true; }
};

// Waits until told to stop, optionally after touching one page of its stack.
class WaitingContext : public CWyExecutionContext
{
public:
  explicit WaitingContext(bool bTouchPage) : CWyExecutionContext(eScript), m_bTouchPage(bTouchPage) {}

  void Cancel() override { m_bStop = true; }
  OdResBufPtr Evaluate(CWyExpressionParser*) override
  {
    if (m_bTouchPage)
    {
      volatile char page[4096];
      page[0] = page[sizeof(page) - 1] = 1;
    }
    while (!m_bStop)
      Suspend();
    return OdResBufPtr();
  }
  Type GetType() const override { return eScript; }
  OdString GetDescription() const override { return OdString(); }

private:
  bool m_bTouchPage;
  bool m_bStop = false;
};

class Root : public WaitingContext
{
public:
  Root() : WaitingContext(false) {}
};

// The context that holds the main fiber, made once with fibers on; it must
// come before any other context.
CWyExecutionContext& root()
{
  static FibersOn s_config;
  SetWyResources(&s_config);
  static Root s_root;
  return s_root;
}

void finish(WaitingContext& context)
{
  context.Cancel();
  context.Resume();
}

// The machine is shared: the two sides run in alternating chunks, and each
// side's fastest chunk counts, so that a chunk that lost the processor to
// another program decides nothing.
struct Fastest
{
  double ours = 1e30;
  double boost = 1e30;
};

template <class F>
void keepFaster(double& best, F&& chunk)
{
  best = std::min(best, seconds(chunk));
}

Fastest fastestChunks()
{
  CWyExecutionContext& parent = root();
  WaitingContext context(false);
  context.Start(&parent, nullptr);
  bool bStop = false;
  ctx::continuation fiber = ctx::callcc([&bStop](ctx::continuation&& main) {
    while (!bStop)
      main = main.resume();
    return std::move(main);
  });
  Fastest fastest;
  for (int chunk = 0; chunk < kChunks; ++chunk)
  {
    keepFaster(fastest.ours, [&] {
      for (int i = 0; i < kChunkTrips; ++i)
        context.Resume();
    });
    keepFaster(fastest.boost, [&] {
      for (int i = 0; i < kChunkTrips; ++i)
        fiber = fiber.resume();
    });
  }
  bStop = true;
  fiber = fiber.resume();
  finish(context);
  return fastest;
}

void BM_ExecutionContextSuspendResume(benchmark::State& state)
{
  Fastest fastest;
  for (auto _ : state)
  {
    const Fastest run = fastestChunks();
    fastest.ours = std::min(fastest.ours, run.ours);
    fastest.boost = std::min(fastest.boost, run.boost);
  }
  state.counters["ours_ns"] = fastest.ours * 1e9 / kChunkTrips;
  state.counters["boost_ns"] = fastest.boost * 1e9 / kChunkTrips;
  state.counters["ratio"] = fastest.ours / fastest.boost;
}
BENCHMARK(BM_ExecutionContextSuspendResume)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime()
  ->Iterations(3)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true);

void BM_ExecutionContextResidentMemory(benchmark::State& state)
{
  double added = 0;
  for (auto _ : state)
  {
    CWyExecutionContext& parent = root();
    std::vector<std::unique_ptr<WaitingContext>> contexts;
    contexts.reserve(kLiveContexts);
    for (int i = 0; i < kLiveContexts; ++i)
      contexts.push_back(std::make_unique<WaitingContext>(true));
    const double baseline = residentBytes();
    for (auto& pContext : contexts)
      pContext->Start(&parent, nullptr);
    added += residentBytes() - baseline;
    for (auto& pContext : contexts)
      finish(*pContext);
  }
  const double perContext = added / state.iterations() / kLiveContexts / 1024;
  state.counters["kib_per_context"] = perContext;
  state.counters["limit_kib_per_context"] = 64;
}
BENCHMARK(BM_ExecutionContextResidentMemory)
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
