// Execution contexts: a Suspend/Resume pair of a waiting context, paired in
// every iteration with a round trip on Boost.Context's continuations. The
// target is a pair under 1 µs and a "ratio" (ours over Boost's) of at most 2.
//
// BM_ExecutionContextResidentMemory: the resident memory that 1,000 waiting
// contexts add, each having touched one page of its stack; the target is at
// most 64 KiB per context.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <boost/context/continuation.hpp>

#include "BenchUtil.h"
#include "commands/WyExecutionContext.h"
#include "services/resources/WyResourcesImpl.h"

namespace
{
namespace ctx = boost::context;

const int kRoundTrips = 1000000;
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

double ourRoundTrips()
{
  CWyExecutionContext& parent = root();
  WaitingContext context(false);
  context.Start(&parent, nullptr);
  const double time = seconds([&] {
    for (int i = 0; i < kRoundTrips; ++i)
      context.Resume();
  });
  finish(context);
  return time;
}

double boostRoundTrips()
{
  bool bStop = false;
  ctx::continuation fiber = ctx::callcc([&bStop](ctx::continuation&& main) {
    while (!bStop)
      main = main.resume();
    return std::move(main);
  });
  const double time = seconds([&] {
    for (int i = 0; i < kRoundTrips; ++i)
      fiber = fiber.resume();
  });
  bStop = true;
  fiber = fiber.resume();
  return time;
}

void BM_ExecutionContextSuspendResume(benchmark::State& state)
{
  double ours = 0;
  double boost = 0;
  for (auto _ : state)
  {
    ours += ourRoundTrips();
    boost += boostRoundTrips();
  }
  const double perTrip = 1e9 / (double(kRoundTrips) * state.iterations());
  state.counters["ours_ns"] = ours * perTrip;
  state.counters["boost_ns"] = boost * perTrip;
  state.counters["ratio"] = ours / boost;
}
// The machine is shared: the median of five runs tells more than one run.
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
