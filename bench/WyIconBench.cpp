// CWyUtils::GetIcon for a menu of all 155 pictures, as a menu that opens
// would ask for them: the first open of the process and every later one.
// The icon handler stands in for the application's SVG renderer and draws
// each picture anew at the size asked.
#include <benchmark/benchmark.h>

#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include "BenchUtil.h"
#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "host/FakeIconHandler.h"

namespace
{
const int kMenuSize = CWyUtils::kLastIcon + 1;
const int kIconSize = 24;

// Every picture of the menu; false when one is missing.
bool openMenu()
{
  bool complete = true;
  for (int id = 0; id < kMenuSize; ++id)
  {
    const QIcon icon = CWyUtils::GetIcon(CWyUtils::IconID(id), kIconSize);
    benchmark::DoNotOptimize(icon);
    complete = complete && !icon.isNull();
  }
  return complete;
}

void BM_IconMenu(benchmark::State& state)
{
  CWyFakeHost host;
  host.services.m_theme = int(state.range(0));
  CWyFakeIconHandler handler(CWyFakeIconHandler::kDrawn);
  // The first open of the process pays for what Qt sets up on first use.
  static double s_firstOpen = -1.0;
  if (s_firstOpen < 0.0)
    s_firstOpen = seconds([] { openMenu(); });
  double next = 0.0;
  for (auto _ : state)
  {
    const double one = seconds([&state] {
      if (!openMenu())
        state.SkipWithError("a picture of the menu is missing");
    });
    next += one;
    state.SetIterationTime(one);
  }
  state.counters["first_open_ms"] = s_firstOpen * 1e3;
  state.counters["next_open_ms"] = next / double(state.iterations()) * 1e3;
  state.SetItemsProcessed(state.iterations() * kMenuSize);
}
BENCHMARK(BM_IconMenu)->Arg(1)->Arg(2)->ArgName("theme")->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
