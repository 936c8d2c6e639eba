/*
 * Passes the task to the installed processor with the same number for both count arguments, or
 * works it off directly.
 */
#include "services/threads/WySimpleTask.h"

#include "services/threads/WyTaskProcessor.h"

namespace WyThreadUtils
{
SimpleTask::~SimpleTask() = default;

bool SimpleTask::Run(int count)
{
  if (WyThreadUtilsImpl::TaskProcessor* pProcessor = WyThreadUtilsImpl::TaskProcessor::Get())
    return pProcessor->RunSimpleTask(this, count, count);
  DoWork(count);
  return true;
}
} // namespace WyThreadUtils
