// Scaling a 4000 x 3000 ARGB32 picture down to 400 x 300 with scaleQImage,
// colour and alpha each on its own, against Qt's own smooth scaling in the
// same run, on like work. Qt's smooth scaler works on premultiplied pixels
// and converts any other picture first:
// - "ratio": ours on the ARGB32 picture against Qt on the same picture
//   premultiplied before the timing, so that neither side converts;
// - "converting_ratio": both sides start from the other's format and pay
//   the whole-picture conversion: ours from the premultiplied picture (it
//   un-premultiplies first), Qt from the ARGB32 one (it premultiplies first).
// Target: at most 1.5 for each.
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

// The seconds of one scaleQImage call and of one Qt smooth scaling.
double ownSeconds(const QImage& source, QSize target)
{
  QImage result;
  const double time = seconds([&] { CWyUtils::scaleQImage(source, target, result, 100); });
  benchmark::DoNotOptimize(result.constBits());
  return time;
}

double qtSeconds(const QImage& source, QSize target)
{
  QImage result;
  const double time = seconds([&] { result = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
  benchmark::DoNotOptimize(result.constBits());
  return time;
}

void BM_ScaleQImageArgb32(benchmark::State& state)
{
  const QImage& source = photo();
  const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QSize target(400, 300);
  double ownTotal = 0, qtTotal = 0;
  double ownConverting = 0, qtConverting = 0;
  for (auto _ : state)
  {
    ownTotal += ownSeconds(source, target);
    state.PauseTiming();
    qtTotal += qtSeconds(premultiplied, target);
    ownConverting += ownSeconds(premultiplied, target);
    qtConverting += qtSeconds(source, target);
    state.ResumeTiming();
  }
  const double iterations = double(state.iterations());
  state.counters["ratio"] = ownTotal / qtTotal;
  state.counters["qt_ms"] = 1000 * qtTotal / iterations;
  state.counters["converting_ratio"] = ownConverting / qtConverting;
  state.counters["converting_ms"] = 1000 * ownConverting / iterations;
  state.counters["qt_converting_ms"] = 1000 * qtConverting / iterations;
}
BENCHMARK(BM_ScaleQImageArgb32)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
