// Fiber switches: 10^6 round trips between the converted main fiber and one
// fiber, paired in every iteration with the same ping-pong on Boost.Context's
// continuations and on glibc's swapcontext. The "ratio" counter is our time
// over Boost's; the target is at most 1. swapcontext makes a system call per
// switch and shows what that costs.
//
// BM_FiberResidentMemory: the resident memory that 100 live fibers add when
// each has touched one page of its 8 MiB stack; the target is at most 64 KiB
// per fiber.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <boost/context/continuation.hpp>
#include <ucontext.h>
#include <unistd.h>

#include "BenchUtil.h"
#include "platform/fiber.h"

namespace
{
namespace ctx = boost::context;

const int kRoundTrips = 1000000;

fiber_t* g_pMain = nullptr;
bool g_bStop = false;

void bounceBack(void*)
{
  for (;;)
    SwitchToFiber(g_pMain);
}

double ourRoundTrips()
{
  g_pMain = ConvertThreadToFiber(nullptr);
  fiber_t* fiber = CreateFiber(0, &bounceBack, nullptr);
  const double time = seconds([&] {
    for (int i = 0; i < kRoundTrips; ++i)
      SwitchToFiber(fiber);
  });
  DeleteFiber(fiber);
  DeleteFiber(g_pMain);
  return time;
}

double boostRoundTrips()
{
  g_bStop = false;
  ctx::continuation fiber = ctx::callcc([](ctx::continuation&& main) {
    while (!g_bStop)
      main = main.resume();
    return std::move(main);
  });
  const double time = seconds([&] {
    for (int i = 0; i < kRoundTrips; ++i)
      fiber = fiber.resume();
  });
  g_bStop = true;
  fiber = fiber.resume();
  return time;
}

ucontext_t g_mainContext;
ucontext_t g_fiberContext;

void swapBack()
{
  for (;;)
    swapcontext(&g_fiberContext, &g_mainContext);
}

double swapcontextRoundTrips()
{
  std::vector<char> stack(kDefaultFiberStackSize);
  getcontext(&g_fiberContext);
  g_fiberContext.uc_stack.ss_sp = stack.data();
  g_fiberContext.uc_stack.ss_size = stack.size();
  g_fiberContext.uc_link = nullptr;
  makecontext(&g_fiberContext, &swapBack, 0);
  return seconds([&] {
    for (int i = 0; i < kRoundTrips; ++i)
      swapcontext(&g_mainContext, &g_fiberContext);
  });
}

void BM_FiberSwitchRoundTrips(benchmark::State& state)
{
  double ours = 0;
  double boost = 0;
  double swapcontext = 0;
  for (auto _ : state)
  {
    ours += ourRoundTrips();
    boost += boostRoundTrips();
    swapcontext += swapcontextRoundTrips();
  }
  const double perTrip = 1e9 / (double(kRoundTrips) * state.iterations());
  state.counters["ours_ns"] = ours * perTrip;
  state.counters["boost_ns"] = boost * perTrip;
  state.counters["swapcontext_ns"] = swapcontext * perTrip;
  state.counters["ratio"] = ours / boost;
}
// The machine is shared: the median of five runs tells more than one run.
BENCHMARK(BM_FiberSwitchRoundTrips)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime()
  ->Iterations(5)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true);

const int kLiveFibers = 100;

// Touches one page of its stack and waits.
void touchOnePage(void*)
{
  volatile char page[4096];
  page[0] = page[sizeof(page) - 1] = 1;
  for (;;)
    SwitchToFiber(g_pMain);
}

void BM_FiberResidentMemory(benchmark::State& state)
{
  double added = 0;
  for (auto _ : state)
  {
    g_pMain = ConvertThreadToFiber(nullptr);
    std::vector<fiber_t*> fibers;
    const double baseline = residentBytes();
    for (int i = 0; i < kLiveFibers; ++i)
    {
      fibers.push_back(CreateFiber(0, &touchOnePage, nullptr));
      SwitchToFiber(fibers.back());
    }
    added += residentBytes() - baseline;
    for (fiber_t* fiber : fibers)
      DeleteFiber(fiber);
    DeleteFiber(g_pMain);
  }
  const double perFiber = added / state.iterations() / kLiveFibers / 1024;
  state.counters["kib_per_fiber"] = perFiber;
  state.counters["limit_kib_per_fiber"] = 64;
}
BENCHMARK(BM_FiberResidentMemory)
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
