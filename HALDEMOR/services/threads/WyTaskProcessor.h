// WyThreadUtilsImpl::TaskProcessor: the application's scheduler of tasks.
// The application makes one; constructing it installs it for the process.
// Without one, tasks, simple tasks and inline tasks run on the calling
// thread.
//
// The application is built against this order of operations.
#pragma once
#include <atomic>
#include <functional>

#include "HaldemorExport.h"

class CWyString;

namespace WyThreadUtils
{
class SimpleTask;
class Task;
} // namespace WyThreadUtils

namespace WyThreadUtilsImpl
{
class HALDEMOR_EXPORT TaskProcessor
{
public:
  TaskProcessor();
  // Uninstalls the processor if it is still the installed one.
  virtual ~TaskProcessor();
  TaskProcessor(const TaskProcessor&) = delete;
  TaskProcessor& operator=(const TaskProcessor&) = delete;

  // Returns at once; Process runs on a worker thread, then OnFinished or
  // OnAborted run on the GUI thread.
  virtual void StartTask(WyThreadUtils::Task* pTask) = 0;
  virtual bool RunSimpleTask(WyThreadUtils::SimpleTask* pTask, int count, int count2) = 0;
  virtual void AbortTask(WyThreadUtils::Task* pTask) = 0;
  // The percent is the progress truncated, -1 when none can be given.
  virtual void ReportProgress(WyThreadUtils::Task* pTask, int percent, const CWyString& label) = 0;
  // Runs the function with the task on the GUI thread; with wait, returns
  // after it has run.
  virtual void ExecuteInMainThread(WyThreadUtils::Task* pTask, std::function<void(WyThreadUtils::Task*)> function,
                                   bool wait) = 0;
  // The task whose body runs on the calling thread, or null.
  virtual WyThreadUtils::Task* GetCurrentTask() = 0;
  // True when the calling thread runs no task.
  virtual bool IsOutsideTasks() = 0;
  // True when inline tasks must call their body directly.
  virtual bool IsRunInlineDirectly() = 0;

  // The installed processor or null.
  static TaskProcessor* Get();
};

HALDEMOR_EXPORT extern std::atomic<TaskProcessor*> g_pTaskProcessor;
} // namespace WyThreadUtilsImpl
