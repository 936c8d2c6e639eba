// The intersection-snap search (GetClosestOsnapIntersections, intersection
// mode only) over 100, 300 and 1000 random lines in a 100-unit square, all
// pairs (499 500 at 1000), against a bare loop of WyIntersect::intersectWith
// over the same pairs of the same entities, opened once. Reported per size:
// both times after one untimed run of each, their ratio (target: at most
// 1.2) and, with the abort switch on, the time from the user's break to the
// search's return (target: under 50 ms), the break set by another thread
// 20 ms into the search (-1 when the search was done before). The ratio is
// also given in the thread's CPU time, which the load of a shared machine
// disturbs less.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "BenchUtil.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeView.h"
#include "intersect/WyIntersectEntity.h"
#include "snap/WyCurvePointsHelper.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "views/WyView.h"

namespace
{
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
using Clock = std::chrono::steady_clock;
const OdGeTol kTol(1e-9);

// A break another thread can set.
class BreakManager : public CWyFakeInputPointManager
{
public:
  bool IsCalculationAbortEvent() override { return broken.load(std::memory_order_relaxed); }
  std::atomic<bool> broken{false};
};

struct Lines
{
  explicit Lines(int count)
  {
    std::mt19937 rng(64);
    std::uniform_real_distribution<double> at(0.0, 100.0);
    for (int i = 0; i < count; ++i)
    {
      OdDbEntityPtr pLine = DbTest::line({at(rng), at(rng), 0}, {at(rng), at(rng), 0});
      const OdDbObjectId id = DbTest::appendToModelSpace(m_pDb.get(), pLine);
      entities.push_back(pLine);
      CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
      pPath->set(OdDbFullSubentPath(id, OdDbSubentId()));
      subents.insert({pPath, CWySubentPaths::Value()});
    }
  }

  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  std::vector<OdDbEntityPtr> entities;
  CWySubentPaths subents;
};

size_t bareLoop(const Lines& lines)
{
  size_t found = 0;
  OdGePoint3dArray points;
  for (size_t i = 0; i < lines.entities.size(); ++i)
    for (size_t j = i + 1; j < lines.entities.size(); ++j)
    {
      points.clear();
      int status = 0;
      if (WyIntersect::intersectWith(lines.entities[i].get(), lines.entities[j].get(), 0, OdDb::kOnBothOperands, points,
                                     kTol, false, false, &status) == 0)
        found += points.size();
    }
  return found;
}

void BM_IntersectionSearch(benchmark::State& state)
{
  CWyFakeHost host;
  CWyFakeView view;
  view.m_position.set(50, 50, 10);
  view.m_target.set(50, 50, 0);
  view.m_dFieldWidth = view.m_dFieldHeight = 100.0;
  view.m_dPixelWidth = view.m_dPixelHeight = 1000.0;
  const Lines lines(static_cast<int>(state.range(0)));
  const OdGePoint3d pick(50, 50, 0);
  const auto searchOnce = [&] {
    Ctx slot;
    WyCurvePointsHelper::GetClosestOsnapIntersections(&view, 0, lines.subents, pick, &slot, nullptr, nullptr,
                                                      OdDb::kOnBothOperands, kTol, 5.0, false);
  };
  // Each side once untimed, so that neither pays alone for the first calls
  // into the libraries and the first growth of the heap.
  searchOnce();
  size_t crossings = bareLoop(lines);
  double search = 0, bare = 0, searchCpu = 0, bareCpu = 0;
  for (auto _ : state)
  {
    search = seconds([&] { searchCpu = cpuSeconds(searchOnce); });
    bare = seconds([&] { bareCpu = cpuSeconds([&] { crossings = bareLoop(lines); }); });
  }
  BreakManager manager;
  CWyFakeDocument document;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  document.m_pInputPointManager = &manager;
  Clock::time_point brokenAt;
  std::thread breaker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    brokenAt = Clock::now();
    manager.broken = true;
  });
  Ctx slot;
  WyCurvePointsHelper::GetClosestOsnapIntersections(&view, 0, lines.subents, pick, &slot, nullptr, nullptr,
                                                    OdDb::kOnBothOperands, kTol, 5.0, true);
  const Clock::time_point returned = Clock::now();
  breaker.join();
  state.counters["search_ms"] = 1e3 * search;
  state.counters["bare_ms"] = 1e3 * bare;
  state.counters["over_bare"] = search / bare;
  state.counters["over_bare_cpu"] = searchCpu / bareCpu;
  state.counters["crossings"] = static_cast<double>(crossings);
  // -1: the search was done before the break came.
  state.counters["break_ms"] =
    returned > brokenAt ? std::chrono::duration<double, std::milli>(returned - brokenAt).count() : -1.0;
}
} // namespace

BENCHMARK(BM_IntersectionSearch)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The run-time classes of the views and the sub-entity paths, which the
// application registers at start.
int main(int argc, char** argv)
{
  CWyView::rxInit();
  CWySubentPath::rxInit();
  CWySubentRxPath::rxInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
