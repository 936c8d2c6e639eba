// What the benchmark programs share: a stopwatch for the reference timings
// they report beside Google Benchmark's own, and a main for the programs
// whose code needs a Qt application object.
#pragma once
#include <chrono>

#include <benchmark/benchmark.h>
#include <QtCore/QCoreApplication>

// The wall-clock seconds of one call of f.
template <class F>
double seconds(F&& f)
{
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
