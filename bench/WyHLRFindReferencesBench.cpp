// The duplicate search of the hidden-line parent curves on 5·10^4 curves of
// a drawing (arcs and segments, one in ten drawn twice): the same search on
// a pool of one thread and on a pool of eight. "speedup" is the one-thread
// time over the eight-thread time (target: at least 6); "is_equal_calls"
// counts the comparisons of one search, "links" the pairs found. The
// processor time of the process during a search is printed for one thread and,
// divided by 8, per thread of eight: on a loaded machine the wall-clock
// speed-up stays below what the processor times allow.
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "hlr/WyHLRParentCurve.h"
#include "support/ThreadPoolTestUtil.h"

namespace
{
std::atomic<long long> s_isEqualCalls{0};
OdGiHlrResults::Traits s_traits;

class CountingCurve : public WyHLR::ParentCurve
{
public:
  using ParentCurve::ParentCurve;
  bool IsEqualTo(const ParentCurve* pOther, const OdGeTol& tol) const override
  {
    s_isEqualCalls.fetch_add(1, std::memory_order_relaxed);
    return ParentCurve::IsEqualTo(pOther, tol);
  }
};

std::vector<std::unique_ptr<WyHLR::ParentCurve>> drawing(std::size_t count)
{
  std::mt19937 random(15131);
  std::uniform_real_distribution<double> place(0.0, 1000.0), size(0.5, 4.0), angle(0.0, 6.0);
  std::vector<std::unique_ptr<WyHLR::ParentCurve>> out;
  for (std::size_t placeNumber = 0; out.size() < count; ++placeNumber)
  {
    const OdGePoint3d p(place(random), place(random), 0.0);
    const double r = size(random), a = angle(random);
    const bool arc = placeNumber % 2 == 0;
    for (int copy = 0; copy < (placeNumber % 10 == 0 ? 2 : 1); ++copy)
    {
      if (arc)
      {
        const OdGeCircArc3d circle(p, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, r, a, a + 2.0);
        out.emplace_back(new CountingCurve(&s_traits, &circle));
      }
      else
      {
        const OdGeLineSeg3d segment(p, p + OdGeVector3d(r, a, 0.0));
        out.emplace_back(new CountingCurve(&s_traits, &segment));
      }
    }
  }
  return out;
}

// The processor time of all threads of the process so far.
double processCpuSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The wall-clock seconds of one search; cpu receives the processor seconds.
double searchSeconds(int threads, std::size_t count, long long& calls, long long& links, double& cpu)
{
  const ScopedThreadPool pool(threads);
  const auto curves = drawing(count);
  std::vector<WyHLR::ParentCurve*> list;
  for (const auto& p : curves)
  {
    list.push_back(p.get());
    p->GetDbCurve();
  }
  s_isEqualCalls = 0;
  const double cpuBefore = processCpuSeconds();
  const double t = seconds([&]() { WyHLR::ParentCurve::FindReferences(list, OdGeTol(1e-9, 1e-9)); });
  cpu += processCpuSeconds() - cpuBefore;
  calls = s_isEqualCalls.load();
  links = 0;
  for (const auto& p : curves)
    links += p->GetReferences().size();
  links /= 2;
  return t;
}

void BM_FindReferences(benchmark::State& state)
{
  const std::size_t count = std::size_t(state.range(0));
  double one = 0.0, eight = 0.0, oneCpu = 0.0, eightCpu = 0.0;
  long long calls = 0, links = 0;
  for (auto _ : state)
  {
    one += searchSeconds(1, count, calls, links, oneCpu);
    eight += searchSeconds(8, count, calls, links, eightCpu);
  }
  const double n = double(state.iterations());
  state.counters["one_thread_ms"] = one * 1e3 / n;
  state.counters["eight_threads_ms"] = eight * 1e3 / n;
  state.counters["one_thread_cpu_ms"] = oneCpu * 1e3 / n;
  state.counters["eight_threads_cpu_ms_per_thread"] = eightCpu * 1e3 / n / 8;
  state.counters["speedup"] = one / eight;
  state.counters["is_equal_calls"] = double(calls);
  state.counters["links"] = double(links);
}
BENCHMARK(BM_FindReferences)->Arg(50000)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
