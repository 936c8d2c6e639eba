// The cost of one configuration getter in the three states of the package:
// none anywhere, one that is refused (its signer is not trusted), and one
// that was read. Until a package has been read every getter looks for it
// again, so the first two show what a getter costs before that.
#include <benchmark/benchmark.h>

#include "BenchUtil.h"
#include "services/resources/WyResourceData.h"
#include "services/resources/WyResourcesImpl.h"
#include "support/FileBesideTheProgram.h"
#include "support/ResourcePackageBuilder.h"

using namespace ResourcePackages;

namespace
{
// The getters look for it in the application's folder; it lies there only
// while a benchmark runs.
const QString kPackageName = QStringLiteral("wyResources.vqr");

void runGetter(benchmark::State& state)
{
  const CWyResourcesImpl resources;
  for (auto _ : state)
    benchmark::DoNotOptimize(resources.featureAcis());
}

void BM_GetterWithoutPackage(benchmark::State& state)
{
  qunsetenv("WY_NORTANE_RESOURCES");
  runGetter(state);
}
BENCHMARK(BM_GetterWithoutPackage);

void BM_GetterWithRefusedPackage(benchmark::State& state)
{
  // No root is trusted, so the signature check runs to its end and refuses.
  const FileBesideTheProgram file(kPackageName, package(minimalEntries()));
  if (!file.written())
  {
    state.SkipWithError("cannot place the package beside the program");
    return;
  }
  runGetter(state);
}
BENCHMARK(BM_GetterWithRefusedPackage)->Unit(benchmark::kMicrosecond);

// Registered last: once read, the package stays read for the process.
void BM_GetterWithPackage(benchmark::State& state)
{
  TrustedRoots roots;
  const FileBesideTheProgram file(kPackageName, package(minimalEntries()));
  if (!file.written() || !CWyResourceData::getResources().init(CWyString()))
  {
    state.SkipWithError("the package was not read");
    return;
  }
  runGetter(state);
}
BENCHMARK(BM_GetterWithPackage);
} // namespace

// The getters look in the application's folder.
int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
