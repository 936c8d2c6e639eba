// Filling the TrueType font database, which sits on the first text drawn,
// against the bare fontconfig listing it is made from, over the fixed font
// set of the tests and over the machine's fonts. "ratio_vs_FcFontList" is how
// many times longer initialize takes than FcFontList alone (target: at most
// 2). A missing font is searched for once; its repeated lookup answers from
// the lookup cache (target: at most 1 µs).
#include <benchmark/benchmark.h>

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
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
