// CWyString against plain Qt: copies must share the text, and the cached
// UTF-32 and 8-bit forms must cost nothing after the first call.
// The "ratio" counters print how many times slower (copy, assignment) or faster (cached
// forms) the string is than the Qt operation it replaces.
#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <QtCore/QVector>

#include "BenchUtil.h"
#include "core/WyString.h"

namespace
{
const QString& text4k()
{
  static const QString text(4096 / 2, QChar(0x00E9)); // 4 KiB of UTF-16
  return text;
}

template <class F>
double secondsPerCall(F&& f, int calls)
{
  const double total = seconds([&] {
    for (int i = 0; i < calls; ++i)
      f();
  });
  return total / calls;
}

// How many times slower than the Qt operation the string's operation runs,
// timed over the same number of calls.
template <class WyOp, class QtOp>
double ratioOf(WyOp&& wy, QtOp&& qt)
{
  const int calls = 1000000;
  return secondsPerCall(wy, calls) / secondsPerCall(qt, calls);
}

void BM_CopyWyString(benchmark::State& state)
{
  const CWyString source(text4k());
  const auto copyWy = [&] {
    CWyString copy(source);
    benchmark::DoNotOptimize(copy);
  };
  for (auto _ : state)
    copyWy();
  state.counters["ratio_vs_QString"] = ratioOf(copyWy, [] {
    QString copy(text4k());
    benchmark::DoNotOptimize(copy);
  });
}
BENCHMARK(BM_CopyWyString);

// Assignment over a string that already has a master: the copy routine
// drops the (absent) caches and shares the source's text.
void BM_AssignWyString(benchmark::State& state)
{
  const CWyString source(text4k());
  CWyString target(L"old");
  QString qtTarget;
  const auto assignWy = [&] {
    target = source;
    benchmark::DoNotOptimize(target);
  };
  for (auto _ : state)
    assignWy();
  state.counters["ratio_vs_QString"] = ratioOf(assignWy, [&] {
    qtTarget = text4k();
    benchmark::DoNotOptimize(qtTarget);
  });
}
BENCHMARK(BM_AssignWyString);

void BM_CopyQString(benchmark::State& state)
{
  for (auto _ : state)
  {
    QString copy(text4k());
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyQString);

void BM_WideStrCached(benchmark::State& state)
{
  const CWyString s(text4k());
  for (auto _ : state)
    benchmark::DoNotOptimize(s.wide_strU());
  const double fresh = secondsPerCall([] { benchmark::DoNotOptimize(text4k().toUcs4()); }, 10000);
  const double cached = secondsPerCall([&] { benchmark::DoNotOptimize(s.wide_strU()); }, 1000000);
  state.counters["speedup_vs_toUcs4"] = fresh / cached;
}
BENCHMARK(BM_WideStrCached);

void BM_AnsiStrCached(benchmark::State& state)
{
  const CWyString s(text4k());
  for (auto _ : state)
    benchmark::DoNotOptimize(s.ansi_str());
  const double fresh =
    secondsPerCall([] { benchmark::DoNotOptimize(text4k().toLocal8Bit()); }, 10000);
  const double cached = secondsPerCall([&] { benchmark::DoNotOptimize(s.ansi_str()); }, 1000000);
  state.counters["speedup_vs_toLocal8Bit"] = fresh / cached;
}
BENCHMARK(BM_AnsiStrCached);
} // namespace

BENCHMARK_MAIN();
