// WyCurvePointsHelper::GetClosestOsnapPoint with every mode but the
// intersection ones on, over 200 and 10 000 sub-entities (lines, circles and
// closed rectangles in rows), at random picks, one last point given. In the
// same run a brute-force scan over the same entities: every running mode
// asked of every entity through CWyGripPointsPE::getOsnapPoints, the points
// measured in the view and the winner taken by FindClosestOsnapPointCtx.
// Reported per size: the mean and the 99th percentile of a search (targets:
// 200 under 5 ms, 10 000 well inside 16 ms), the ratio of the search over
// the scan (target: at most 1 from 1 000 sub-entities on) and the picks whose
// winners differ (target: 0). The mean and the ratio are also given in the
// thread's CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "db/entities/DbCircle.h"
#include "host/FakeHost.h"
#include "host/FakeView.h"
#include "host/FakeViewUcs.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyGripPointsPE.h"
#include "snap/WyUtils.h"
#include "views/WyView.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/SnapScan.h"

namespace
{
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
const OdGeTol kTol(1e-9);
constexpr double kAperture = 5.0;
constexpr int kPicks = 200;
// Rows of a line, a circle and a rectangle, 12 units apart.
struct Drawing
{
  explicit Drawing(int count)
  {
    std::mt19937 rng(2026);
    for (int i = 0; i < count; ++i)
    {
      const double x = 12.0 * (i % 100), y = 12.0 * (i / 100);
      OdDbEntityPtr pEntity;
      if (i % 3 == 0)
        pEntity = DbTest::line({x, y, 0}, {x + 10, y + 2, 0});
      else if (i % 3 == 1)
      {
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setCenter(OdGePoint3d(x + 5, y + 5, 0));
        pCircle->setRadius(4.0);
        pEntity = pCircle;
      }
      else
        pEntity = DbTest::lightweight({{x, y, 0}, {x + 8, y, 0}, {x + 8, y + 6, 0}, {x, y + 6, 0}}, true);
      const OdDbObjectId id = DbTest::appendToModelSpace(m_pDb.get(), pEntity);
      ids.push_back(id);
      CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
      pPath->set(OdDbFullSubentPath(id, OdDbSubentId()));
      subents.insert({pPath, CWySubentPaths::Value()});
    }
    std::uniform_real_distribution<double> px(0.0, 12.0 * std::min(count, 100)), py(0.0, 12.0 * (count / 100 + 1));
    for (int i = 0; i < kPicks; ++i)
      picks.emplace_back(px(rng), py(rng), 0.0);
  }

  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  std::vector<OdDbObjectId> ids;
  CWySubentPaths subents;
  std::vector<OdGePoint3d> picks;
};

double percentile99(std::vector<double> times)
{
  std::sort(times.begin(), times.end());
  return times[static_cast<size_t>(0.99 * (times.size() - 1))];
}

void BM_ClosestOsnapPoint(benchmark::State& state)
{
  CWyFakeHost host;
  CWyFakeView view;
  CWyFakeViewUcs ucs;
  view.m_position.set(600, 600, 10);
  view.m_target.set(600, 600, 0);
  view.m_dFieldWidth = 1200.0;
  view.m_dFieldHeight = 1200.0;
  view.m_dPixelWidth = 1200.0;
  view.m_dPixelHeight = 1200.0;
  const Drawing drawing(static_cast<int>(state.range(0)));
  const short mask = SnapTest::maskOf(SnapTest::pointModes());
  const OdGePoint3d last(-5, -5, 0);
  std::vector<double> searchTimes, scanTimes;
  double searchCpu = 0, scanCpu = 0;
  int differ = 0;
  for (auto _ : state)
  {
    searchTimes.clear();
    scanTimes.clear();
    searchCpu = scanCpu = 0;
    differ = 0;
    for (const OdGePoint3d& pick : drawing.picks)
    {
      CWyOsnapPointNode result;
      int found = 1;
      searchTimes.push_back(seconds([&] {
        searchCpu += cpuSeconds([&] {
          found = WyCurvePointsHelper::GetClosestOsnapPoint(&view, mask, drawing.subents, result, nullptr, nullptr,
                                                            pick, &last, OdDb::kOnBothOperands, kAperture, kTol, false);
        });
      }));
      CWyOsnapPointNode scanned;
      int index = -1;
      scanTimes.push_back(seconds([&] {
        scanCpu += cpuSeconds([&] {
          index = SnapTest::scanEveryPoint(view, drawing.ids, SnapTest::pointModes(), pick, last, kAperture, scanned);
        });
      }));
      if ((found == 0) != (index >= 0) || (found == 0 && !result.m_point.isEqualTo(scanned.m_point)))
        ++differ;
    }
  }
  double search = 0, scan = 0;
  for (double t : searchTimes)
    search += t;
  for (double t : scanTimes)
    scan += t;
  state.counters["mean_ms"] = 1e3 * search / searchTimes.size();
  state.counters["p99_ms"] = 1e3 * percentile99(searchTimes);
  state.counters["over_scan"] = search / scan;
  state.counters["mean_cpu_ms"] = 1e3 * searchCpu / searchTimes.size();
  state.counters["over_scan_cpu"] = searchCpu / scanCpu;
  state.counters["differ"] = differ;
}
} // namespace

BENCHMARK(BM_ClosestOsnapPoint)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
