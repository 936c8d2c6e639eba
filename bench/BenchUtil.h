// What the benchmark programs share: a stopwatch for the reference timings
// they report beside Google Benchmark's own, the resident memory, the growth
// exponent of timings over sizes, and a main for the programs whose code
// needs a Qt application object.
#pragma once
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QtCore/QCoreApplication>
#include <time.h>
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

// A tool's milliseconds per run on one size, and the area it found.
struct AreaTiming
{
  double ms = 0.0;
  double area = 0.0;
};

// The program's timings by tool and size.
inline std::map<std::string, std::map<int, AreaTiming>>& areaTimings()
{
  static std::map<std::string, std::map<int, AreaTiming>> s_timings;
  return s_timings;
}

// Times area() over the state's iterations; keeps the mean time and the
// area under the tool and size, and shows both as counters.
template <class F>
void timeArea(benchmark::State& state, const std::string& tool, int size, F area)
{
  double total = 0.0, value = 0.0;
  for (auto _ : state)
    total += seconds([&] { value = area(); });
  AreaTiming& t = areaTimings()[tool][size];
  t.ms = 1e3 * total / double(state.iterations());
  t.area = value;
  state.counters["ms"] = t.ms;
  state.counters["area"] = value;
}

// Prints the growth exponent of each tool's milliseconds over the sizes,
// from timings[tool][size]; msOf gives the milliseconds of an entry.
template <class Timings, class Ms>
void printGrowthExponents(const Timings& timings, Ms msOf)
{
  for (const auto& tool : timings)
  {
    std::map<double, double> ms;
    for (const auto& t : tool.second)
      ms[double(t.first)] = msOf(t.second);
    if (ms.size() > 1)
      std::printf("%-34s growth exponent %.2f\n", tool.first.c_str(), exponentOf(ms));
  }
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

// The calling thread's CPU seconds of one call of f, which the load of a
// shared machine disturbs less than the wall clock.
template <class F>
double cpuSeconds(F&& f)
{
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
  };
  const double start = now();
  f();
  return now() - start;
}
