// Sorting layer names in natural order against sorting them with Qt's plain
// comparison, on the same 10 000 names in the same run. The "ratio" counter
// is how many times slower the natural order sorts (target: at most 3).
#include <algorithm>
#include <random>
#include <vector>

#include <QtCore/QString>

#include "BenchUtil.h"
#include "snap/WyUtils.h"

namespace
{
const int kNames = 10000;

// Names as drawings carry them: discipline prefixes, numbers of any length,
// suffixes, mixed case.
const std::vector<QString>& layerNames()
{
  static const std::vector<QString> names = [] {
    const char* const prefixes[] = {"A-WALL-", "a-wall-", "E-LITE_", "Layer", "LAYER", "Level ", "M-HVAC-", "S-GRID "};
    const char* const suffixes[] = {"", "-NEW", " old", "_x", "b"};
    std::mt19937 random(20260127);
    std::vector<QString> made;
    for (int i = 0; i < kNames; ++i)
      made.push_back(QString::fromLatin1(prefixes[random() % 8]) + QString::number(random() % 2000) +
                     QString::fromLatin1(suffixes[random() % 5]));
    return made;
  }();
  return names;
}

template <class Less>
double sortSeconds(Less&& less)
{
  std::vector<QString> names = layerNames();
  return seconds([&] { std::sort(names.begin(), names.end(), less); });
}

void naturalAgainstPlain(benchmark::State& state, Qt::CaseSensitivity sensitivity)
{
  const auto natural = [sensitivity](const QString& a, const QString& b) {
    return CWyUtils::LogicalStringCompare(a, b, sensitivity) < 0;
  };
  const auto plain = [sensitivity](const QString& a, const QString& b) { return QString::compare(a, b, sensitivity) < 0; };
  double naturalTotal = 0;
  double plainTotal = 0;
  for (auto _ : state)
  {
    naturalTotal += sortSeconds(natural);
    state.PauseTiming();
    plainTotal += sortSeconds(plain);
    state.ResumeTiming();
  }
  state.counters["ratio"] = naturalTotal / plainTotal;
  state.counters["plain_ms"] = 1000 * plainTotal / double(state.iterations());
}

void BM_SortLayerNamesCaseSensitive(benchmark::State& state)
{
  naturalAgainstPlain(state, Qt::CaseSensitive);
}
BENCHMARK(BM_SortLayerNamesCaseSensitive)->Unit(benchmark::kMillisecond);

void BM_SortLayerNamesCaseInsensitive(benchmark::State& state)
{
  naturalAgainstPlain(state, Qt::CaseInsensitive);
}
BENCHMARK(BM_SortLayerNamesCaseInsensitive)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
