// CWyUtils::GetIcon for a menu of all 155 pictures, as a menu that opens
// would ask for them: the first open of the process and every later one.
// The icon handler stands in for the application's SVG renderer and draws
// each picture anew at the size asked.
#include <benchmark/benchmark.h>

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include "BenchUtil.h"
#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "services/accessors/WyIconHandler.h"

namespace
{
const int kMenuSize = CWyUtils::kLastIcon + 1;
const int kIconSize = 24;

// A picture of a few antialiased paths, as a small SVG icon is.
class RenderingIconHandler : public CWyIconHandler
{
public:
  QIcon GetIcon(const CWyString& path, int size, const CWyString& extra) override
  {
    return QIcon(GetPixmap(path, size, extra));
  }
  QPixmap GetPixmap(const CWyString& path, int size, const CWyString&) override
  {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const uint seed = qHash(QString(path));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    outline.addEllipse(QRectF(size / 4.0, size / 4.0, size / 2.0, size / 2.0));
    painter.fillPath(outline, QColor::fromRgb(seed | 0xFF000000u));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(2, size - 3), QPointF(size - 3, 2));
    return pixmap;
  }
};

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
  RenderingIconHandler handler;
  SetWyIconHandler(&handler);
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
  SetWyIconHandler(nullptr);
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
