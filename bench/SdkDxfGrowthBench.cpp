// How the SDK's DXF reader and writer grow with the size of what they
// read and write: a table of n layers with a line on each read, an
// LWPOLYLINE of n vertices without subclass markers written, and n empty
// sections of unknown names written, for n from 10^3 to 10^5. After the runs
// the program prints each case's exponent, the slope of log time over log n
// by least squares, and fails when one is above 1.2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchUtil.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfMappers.h"

namespace
{
constexpr double kMostExponent = 1.2;

std::string header()
{
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";
}

std::string layersAndLines(int n)
{
  std::string text = header() + "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n5\n2\n100\nAcDbSymbolTable\n70\n" +
                     std::to_string(n) + "\n";
  for (int i = 0; i < n; ++i)
    text += "0\nLAYER\n5\n" + odDbDxfHandle(OdUInt64(0x100 + i)) +
            "\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\nL" + std::to_string(i) +
            "\n70\n0\n62\n7\n6\nCONTINUOUS\n";
  text += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < n; ++i)
    text += "0\nLINE\n5\n" + odDbDxfHandle(OdUInt64(0x100 + n + i)) + "\n100\nAcDbEntity\n8\nL" +
            std::to_string(i) + "\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
  return text + "0\nENDSEC\n0\nEOF\n";
}

std::string polylineWithoutMarkers(int n)
{
  std::string text = header() + "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n5\n2A\n8\n0\n90\n" + std::to_string(n) +
                     "\n70\n0\n";
  for (int i = 0; i < n; ++i)
    text += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i % 7) + "\n";
  return text + "0\nENDSEC\n0\nEOF\n";
}

std::string emptySections(int n)
{
  std::string text = header();
  for (int i = 0; i < n; ++i)
    text += "0\nSECTION\n2\nUNKNOWN" + std::to_string(i) + "\n0\nENDSEC\n";
  return text + "0\nEOF\n";
}

// The mean seconds of each case at each n, for the fit after the runs.
std::map<std::string, std::map<int, double>>& timings()
{
  static std::map<std::string, std::map<int, double>> s_timings;
  return s_timings;
}

// The mean seconds of run(made) over the iterations, made = make(n) once.
template <class Make, class Run>
void measure(benchmark::State& state, const char* name, Make make, Run run)
{
  const int n = int(state.range(0));
  const auto made = make(n);
  double total = 0.0;
  for (auto _ : state)
    total += seconds([&] { run(made); });
  timings()[name][n] = total / double(state.iterations());
}

OdDbDatabasePtr read(const std::string& text)
{
  return odDbReadDxf(text.data(), text.size());
}

void save(const OdDbDatabasePtr& pDb)
{
  benchmark::DoNotOptimize(odDbWriteDxf(*pDb, OdDb::vAC15));
}

void BM_ReadLayers(benchmark::State& state)
{
  measure(state, "read n layers", layersAndLines,
          [](const std::string& text) { benchmark::DoNotOptimize(read(text)); });
}

void BM_WritePolylineWithoutMarkers(benchmark::State& state)
{
  measure(state, "write an LWPOLYLINE of n vertices", [](int n) { return read(polylineWithoutMarkers(n)); }, save);
}

void BM_WriteEmptySections(benchmark::State& state)
{
  measure(state, "write n empty sections", [](int n) { return read(emptySections(n)); }, save);
}

void sizes(benchmark::internal::Benchmark* pBenchmark)
{
  for (const int n : {1000, 3162, 10000, 31623, 100000})
    pBenchmark->Arg(n);
  pBenchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadLayers)->Apply(sizes);
BENCHMARK(BM_WritePolylineWithoutMarkers)->Apply(sizes);
BENCHMARK(BM_WriteEmptySections)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bool grows = false;
  for (const auto& [name, times] : timings())
  {
    if (times.size() < 2)
      continue;
    const double exponent = exponentOf(times);
    grows = grows || exponent > kMostExponent;
    std::printf("%-40s exponent %.3f%s\n", name.c_str(), exponent, exponent > kMostExponent ? "  (above 1.2)" : "");
  }
  return grows ? 1 : 0;
}
