// Lengths as property panels and dimension texts format them: 10^6 decimal
// lengths through formatL against snprintf("%.*f") on the same values in the
// same run (the "ratio" counter is formatL's time over snprintf's; the aim is
// below 3), and 10^6 architectural lengths.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchUtil.h"
#include "core/WyUnitsFormatter.h"

namespace
{
const int kCount = 1000000;
const int kPrecision = 4;

const std::vector<double>& lengths()
{
  static const std::vector<double> values = [] {
    std::vector<double> v(kCount);
    for (int i = 0; i < kCount; ++i)
      v[size_t(i)] = double(i % 100000) * 0.731 + double(i) * 1e-6;
    return v;
  }();
  return values;
}

void formatAll(int lunits)
{
  for (double v : lengths())
  {
    CWyString text = CWyUnitsFormatter::formatL(v, lunits, kPrecision, 0, 0, 0, 0);
    benchmark::DoNotOptimize(text);
  }
}

void printAll()
{
  char buffer[64];
  for (double v : lengths())
  {
    std::snprintf(buffer, sizeof buffer, "%.*f", kPrecision, v);
    benchmark::DoNotOptimize(buffer);
  }
}

void BM_FormatLDecimalVsSnprintf(benchmark::State& state)
{
  double ours = 0.0, reference = 0.0;
  for (auto _ : state)
  {
    ours += seconds([] { formatAll(OdUnitsFormatter::kDecimal); });
    reference += seconds(printAll);
  }
  state.counters["ratio"] = ours / reference;
  state.counters["ns_per_length"] = ours / double(state.iterations()) / kCount * 1e9;
}
BENCHMARK(BM_FormatLDecimalVsSnprintf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FormatLArchitectural(benchmark::State& state)
{
  for (auto _ : state)
    formatAll(OdUnitsFormatter::kArchitectural);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatLArchitectural)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
