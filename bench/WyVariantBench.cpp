// Save + Load of a 10,000-item collection variant (a multi-selection property
// list) against a plain QDataStream round trip of the same values: every
// item's integer tag and text value, without nesting. The "ratio" counter
// prints how many times slower the variant stream is (target: at most 3).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QString>

#include "BenchUtil.h"
#include "core/WyVariant.h"

namespace
{
const int kItems = 10000;

QString itemText(int i)
{
  return QString("Item %1").arg(i);
}

CWyVariant const& collection()
{
  static CWyVariant const s_collection = [] {
    CWyVariantCollection items;
    for (int i = 0; i < kItems; ++i)
      items.m_Items.emplace_back(CWyVariant(i), CWyVariant(CWyString(itemText(i))));
    items.m_nActiveIndex = 0;
    return CWyVariant(items);
  }();
  return s_collection;
}

std::vector<std::pair<int, QString>> const& plainValues()
{
  static std::vector<std::pair<int, QString>> const s_values = [] {
    std::vector<std::pair<int, QString>> values;
    for (int i = 0; i < kItems; ++i)
      values.emplace_back(i, itemText(i));
    return values;
  }();
  return s_values;
}

void variantRoundTrip()
{
  QByteArray data = collection().Save();
  CWyVariant back;
  back.Load(data, nullptr);
  benchmark::DoNotOptimize(back);
}

void plainRoundTrip()
{
  QByteArray data;
  {
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint32(plainValues().size());
    for (auto const& [tag, text] : plainValues())
      out << qint32(tag) << text;
  }
  QDataStream in(data);
  qint32 count = 0;
  in >> count;
  std::vector<std::pair<int, QString>> back(size_t(count > 0 ? count : 0));
  for (auto& [tag, text] : back)
  {
    qint32 value = 0;
    in >> value >> text;
    tag = value;
  }
  benchmark::DoNotOptimize(back);
}

void BM_VariantSaveLoad10k(benchmark::State& state)
{
  double variant = 0.0;
  double plain = 0.0;
  for (auto _ : state)
  {
    variant += seconds(variantRoundTrip);
    plain += seconds(plainRoundTrip);
  }
  state.counters["variant_ms"] = benchmark::Counter(variant * 1e3 / state.iterations());
  state.counters["plain_ms"] = benchmark::Counter(plain * 1e3 / state.iterations());
  state.counters["ratio"] = variant / plain;
}
BENCHMARK(BM_VariantSaveLoad10k)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
