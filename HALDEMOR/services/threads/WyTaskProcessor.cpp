/*
 * Keeps the process-wide pointer to the processor constructed last.
 */
#include "services/threads/WyTaskProcessor.h"

namespace WyThreadUtilsImpl
{
std::atomic<TaskProcessor*> g_pTaskProcessor{nullptr};

TaskProcessor::TaskProcessor()
{
  g_pTaskProcessor = this;
}

TaskProcessor::~TaskProcessor()
{
  // A local copy is needed because a failed exchange writes the pointer it found into this
  // variable.
  TaskProcessor* pSelf = this;
  g_pTaskProcessor.compare_exchange_strong(pSelf, nullptr);
}

TaskProcessor* TaskProcessor::Get()
{
  return g_pTaskProcessor;
}
} // namespace WyThreadUtilsImpl
