// CheckRegenAbort between two real questions: what is left is one reading of
// the process's processor clock (a system call on Linux, no vDSO).
#include <benchmark/benchmark.h>

#include "services/threads/WyRegenAbortController.h"

namespace
{
class NeverAbort : public CWyRegenAbortController
{
protected:
  bool IsUserAbort() const override { return false; }
};

void BM_CheckRegenAbortBetweenQuestions(benchmark::State& state)
{
  NeverAbort controller;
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
