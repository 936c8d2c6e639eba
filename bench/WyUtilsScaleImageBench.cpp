// Scaling a 4000 x 3000 ARGB32 picture down to 400 x 300 with scaleQImage,
// colour and alpha each on its own, against Qt's own smooth scaling of the
// same picture in the same run. The "ratio" counter is how many times slower
// scaleQImage is (target: at most 1.5).
#include <random>

#include <QtGui/QImage>

#include "BenchUtil.h"
#include "snap/WyUtils.h"

namespace
{
const QImage& photo()
{
  static const QImage image = [] {
    QImage made(4000, 3000, QImage::Format_ARGB32);
    std::mt19937 random(20261227);
    for (int y = 0; y < made.height(); ++y)
    {
      QRgb* line = reinterpret_cast<QRgb*>(made.scanLine(y));
      for (int x = 0; x < made.width(); ++x)
        line[x] = QRgb(random());
    }
    return made;
  }();
  return image;
}

void BM_ScaleQImageArgb32(benchmark::State& state)
{
  const QImage& source = photo();
  const QSize target(400, 300);
  double ownTotal = 0;
  double qtTotal = 0;
  for (auto _ : state)
  {
    QImage result;
    ownTotal += seconds([&] { CWyUtils::scaleQImage(source, target, result, 100); });
    benchmark::DoNotOptimize(result.constBits());
    state.PauseTiming();
    QImage peer;
    qtTotal += seconds([&] { peer = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
    benchmark::DoNotOptimize(peer.constBits());
    state.ResumeTiming();
  }
  state.counters["ratio"] = ownTotal / qtTotal;
  state.counters["qt_ms"] = 1000 * qtTotal / double(state.iterations());
}
BENCHMARK(BM_ScaleQImageArgb32)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
