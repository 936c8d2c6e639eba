// CheckRegenAbort between two real questions: what is left is one reading of
// the process's processor clock (a system call on Linux, no vDSO).
#include <benchmark/benchmark.h>

#include "host/FakeRegenAbortController.h"

namespace
{
void BM_CheckRegenAbortBetweenQuestions(benchmark::State& state)
{
  // Its user never asks to stop.
  CWyFakeRegenAbortController controller;
  controller.AllowRegenAbort(true);
  // An interval longer than the run, so that no check asks the question.
  controller.ResetRegenAbort(false, 1000000);
  controller.CheckRegenAbort();
  for (auto _ : state)
    benchmark::DoNotOptimize(controller.CheckRegenAbort());
}
BENCHMARK(BM_CheckRegenAbortBetweenQuestions);
} // namespace

BENCHMARK_MAIN();
