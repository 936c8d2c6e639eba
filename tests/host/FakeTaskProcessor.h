// A task processor as the application has one, installed while it lives.
// Threaded, each task's Process runs on a thread of its own and the end
// (OnAborted after an abort, else OnFinished) is posted to the GUI thread;
// immediate, StartTask runs both on the calling thread before it returns.
// The calls the library makes are recorded.
#pragma once
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <QtCore/QString>

#include "services/threads/WyTaskProcessor.h"

class CWyFakeTaskProcessor : public WyThreadUtilsImpl::TaskProcessor
{
public:
  enum Mode
  {
    kThreaded,
    kImmediate
  };

  struct Progress
  {
    WyThreadUtils::Task* pTask;
    int percent;
    QString label;
  };

  explicit CWyFakeTaskProcessor(Mode mode = kThreaded);
  // Waits for the tasks still running.
  ~CWyFakeTaskProcessor() override;

  void StartTask(WyThreadUtils::Task* pTask) override;
  // Records the counts, runs DoWork(count) and answers simpleTaskResult.
  bool RunSimpleTask(WyThreadUtils::SimpleTask* pTask, int count, int count2) override;
  void AbortTask(WyThreadUtils::Task* pTask) override;
  void ReportProgress(WyThreadUtils::Task* pTask, int percent, const CWyString& label) override;
  // Blocking-queued to the GUI thread with wait, queued without; called at
  // once on the GUI thread.
  void ExecuteInMainThread(WyThreadUtils::Task* pTask, std::function<void(WyThreadUtils::Task*)> function,
                           bool wait) override;
  // The task whose Process runs on the calling thread.
  WyThreadUtils::Task* GetCurrentTask() override;
  bool IsOutsideTasks() override;
  bool IsRunInlineDirectly() override { return runInlineDirectly; }

  // Processes GUI events until every started task has ended (its OnFinished
  // or OnAborted has run), then joins the threads.
  void WaitForAll();

  std::vector<Progress> progress() const;
  std::vector<WyThreadUtils::Task*> abortedTasks() const;
  int startedCount() const { return m_nStarted; }
  int executeCount() const { return m_nExecuted; }
  // Exceptions that left a Process.
  int failedCount() const { return m_nFailed; }

  bool runInlineDirectly = false;
  // Off, a task whose Process threw gets neither OnFinished nor OnAborted.
  bool endFailedTasks = true;
  bool simpleTaskResult = true;
  std::vector<std::pair<int, int>> simpleTaskCounts;

private:
  // False when Process threw.
  bool process(WyThreadUtils::Task* pTask);
  void end(WyThreadUtils::Task* pTask);

  Mode m_mode;
  mutable std::mutex m_mutex;
  std::vector<Progress> m_progress;
  std::vector<WyThreadUtils::Task*> m_aborted;
  std::vector<std::thread> m_threads;
  std::atomic<int> m_nStarted{0};
  std::atomic<int> m_nEnded{0};
  std::atomic<int> m_nExecuted{0};
  std::atomic<int> m_nFailed{0};
};
