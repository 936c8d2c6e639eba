// What the benchmark programs share: a stopwatch for the reference timings
// they report beside Google Benchmark's own, the resident memory, the growth
// exponent of timings over sizes, and a main for the programs whose code
// needs a Qt application object.
#pragma once
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>
#include <QtCore/QCoreApplication>
#include <unistd.h>

// The wall-clock seconds of one call of f.
template <class F>
double seconds(F&& f)
{
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The resident set in bytes, as the kernel counts it.
inline double residentBytes()
{
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r"))
  {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(statm);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The least-squares slope of log y over log x: the exponent of y's growth.
inline double logLogSlope(const std::vector<double>& x, const std::vector<double>& y)
{
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double n = double(x.size());
  for (std::size_t i = 0; i < x.size(); ++i)
  {
    const double lx = std::log(x[i]), ly = std::log(y[i]);
    sx += lx;
    sy += ly;
    sxx += lx * lx;
    sxy += lx * ly;
  }
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The exponent of the growth of the times kept by size.
template <class Size>
double exponentOf(const std::map<Size, double>& times)
{
  std::vector<double> sizes, values;
  for (const auto& entry : times)
  {
    sizes.push_back(double(entry.first));
    values.push_back(entry.second);
  }
  return logLogSlope(sizes, values);
}

// Runs the benchmarks the command line asks for while a QCoreApplication
// lives.
inline int runWithQtApplication(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
