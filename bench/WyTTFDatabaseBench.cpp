// Filling the TrueType font database, which sits on the first text drawn,
// against the bare fontconfig listing it is made from, over the fixed font
// set of the tests and over the machine's fonts. "ratio_vs_FcFontList" is how
// many times longer initialize takes than FcFontList alone (target: at most
// 2). A missing font is searched for once; its repeated lookup answers from
// the lookup cache (target: at most 1 µs). A full font name of n words is
// split in time linear in n: "exponent" is the slope of log time over log n
// from 10^3 to 10^5 words (target: at most 1.2), "cache_entries" what the
// largest name left in the lookup cache.
#include <benchmark/benchmark.h>

#include <vector>

#include <fontconfig/fontconfig.h>

#include "BenchUtil.h"
#include "platform/WyTTFDatabase.h"
#include "support/TestFontSet.h"

namespace
{
// The listing of every face with what the database reads of each.
void listFonts()
{
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects =
      FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_SLANT, FC_WEIGHT, FC_WIDTH, FC_SPACING, FC_FILE,
                       FC_INDEX, FC_FULLNAME, FC_POSTSCRIPT_NAME, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, all, objects);
  benchmark::DoNotOptimize(fonts);
  FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
}

void measureInitialize(benchmark::State& state)
{
  CWyTTFDatabase database;
  database.initialize(); // fontconfig loads its configuration and cache here
  double initialize = 0;
  for (auto _ : state)
    initialize += seconds([&] { database.initialize(); });
  double bare = 0;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
    bare += seconds(listFonts);
  state.counters["families"] = double(database.getFamilyNames().size());
  state.counters["ratio_vs_FcFontList"] = initialize / bare;
}

void BM_InitializeTestFontSet(benchmark::State& state)
{
  const TestFontSet fonts;
  if (!fonts.isComplete())
    state.SkipWithError("the font set needs fonts-dejavu-core and fonts-wqy-zenhei");
  else
    measureInitialize(state);
}
BENCHMARK(BM_InitializeTestFontSet)->Unit(benchmark::kMicrosecond);

void BM_InitializeMachineFonts(benchmark::State& state)
{
  measureInitialize(state);
}
BENCHMARK(BM_InitializeMachineFonts)->Unit(benchmark::kMillisecond);

void BM_FcFontListMachineFonts(benchmark::State& state)
{
  listFonts();
  for (auto _ : state)
    listFonts();
}
BENCHMARK(BM_FcFontListMachineFonts)->Unit(benchmark::kMillisecond);

void BM_RepeatedMissingFontLookup(benchmark::State& state)
{
  CWyTTFDatabase& database = *CWyTTFDatabase::instance();
  const CWyString missing(L"No Such Family Anywhere");
  database.getFamily(missing);
  for (auto _ : state)
    benchmark::DoNotOptimize(database.getFamily(missing));
  state.counters["families"] = double(database.getFamilyNames().size());
}
BENCHMARK(BM_RepeatedMissingFontLookup)->Unit(benchmark::kNanosecond);

// A name no family has, of the words, new to the lookup cache each call.
CWyString manyWordName(int words, int call)
{
  QString name = QStringLiteral("DejaVu Sans x%1").arg(call);
  for (int i = 0; i < words; ++i)
    name += QStringLiteral(" w%1").arg(i);
  return CWyString(name);
}

void BM_FullFontNameGrowth(benchmark::State& state)
{
  CWyTTFDatabase& database = *CWyTTFDatabase::instance();
  const std::vector<double> sizes = {1e3, 1e4, 1e5};
  std::vector<double> times(sizes.size(), 0.0);
  int call = 0;
  std::size_t entries = 0;
  for (auto _ : state)
    for (std::size_t i = 0; i < sizes.size(); ++i)
    {
      const CWyString name = manyWordName(int(sizes[i]), call++);
      const std::size_t before = database.lookupCache().size();
      times[i] += seconds([&] { benchmark::DoNotOptimize(database.findByFullFontName(name, true)); });
      entries = database.lookupCache().size() - before;
    }
  state.counters["exponent"] = logLogSlope(sizes, times);
  state.counters["cache_entries"] = double(entries);
  state.counters["us_at_1e5"] = 1e6 * times.back() / double(state.iterations());
}
BENCHMARK(BM_FullFontNameGrowth)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
