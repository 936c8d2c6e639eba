/*
 * Runs tasks in two steps: process calls the task's Process and catches what it throws, then end
 * calls OnAborted or OnFinished. In threaded mode the second step waits in the GUI thread's event
 * queue, so it needs that thread to process events, as WaitForAll does. The mutex guards the
 * thread, abort and progress lists; the counters are atomic, and waiting ends when m_nEnded has
 * caught up with m_nStarted.
 */
#include "FakeTaskProcessor.h"

#include <algorithm>
#include <utility>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include "core/WyString.h"
#include "services/threads/WySimpleTask.h"
#include "services/threads/WyThreadUtilsTask.h"

namespace
{
// One per thread, so tasks running side by side each see themselves as current.
thread_local WyThreadUtils::Task* t_pCurrentTask = nullptr;

bool onGuiThread()
{
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

CWyFakeTaskProcessor::CWyFakeTaskProcessor(Mode mode) : m_mode(mode) {}

CWyFakeTaskProcessor::~CWyFakeTaskProcessor()
{
  // The threads and the posted endings hold this, so they must be done before the members go.
  WaitForAll();
}

bool CWyFakeTaskProcessor::process(WyThreadUtils::Task* pTask)
{
  t_pCurrentTask = pTask;
  bool done = true;
  try
  {
    pTask->Process();
  }
  catch (...)
  {
    // An exception leaving a std::thread's function would terminate the program, so it is counted
    // here instead.
    ++m_nFailed;
    done = false;
  }
  t_pCurrentTask = nullptr;
  return done;
}

void CWyFakeTaskProcessor::end(WyThreadUtils::Task* pTask)
{
  // A copy taken under the lock, so the task's callback runs with the mutex free and may call
  // AbortTask or ReportProgress.
  const std::vector<WyThreadUtils::Task*> aborted = abortedTasks();
  if (pTask->IsAborted() || std::find(aborted.begin(), aborted.end(), pTask) != aborted.end())
    pTask->OnAborted();
  else
    pTask->OnFinished();
  // Counted after the callback, so WaitForAll does not return while it is still running.
  ++m_nEnded;
}

void CWyFakeTaskProcessor::StartTask(WyThreadUtils::Task* pTask)
{
  ++m_nStarted;
  if (m_mode == kImmediate)
  {
    if (process(pTask) || endFailedTasks)
      end(pTask);
    else
      ++m_nEnded;
    return;
  }
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_threads.emplace_back([this, pTask] {
    if (process(pTask) || endFailedTasks)
      QMetaObject::invokeMethod(QCoreApplication::instance(), [this, pTask] { end(pTask); }, Qt::QueuedConnection);
    else
      ++m_nEnded;
  });
}

bool CWyFakeTaskProcessor::RunSimpleTask(WyThreadUtils::SimpleTask* pTask, int count, int count2)
{
  simpleTaskCounts.emplace_back(count, count2);
  pTask->DoWork(count);
  return simpleTaskResult;
}

void CWyFakeTaskProcessor::AbortTask(WyThreadUtils::Task* pTask)
{
  // Process is not interrupted; the entry takes effect when end looks the task up.
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_aborted.push_back(pTask);
}

void CWyFakeTaskProcessor::ReportProgress(WyThreadUtils::Task* pTask, int percent, const CWyString& label)
{
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_progress.push_back({pTask, percent, QString(label)});
}

void CWyFakeTaskProcessor::ExecuteInMainThread(WyThreadUtils::Task* pTask,
                                               std::function<void(WyThreadUtils::Task*)> function, bool wait)
{
  ++m_nExecuted;
  // A blocking queued call from the GUI thread to itself would deadlock, hence the direct call.
  if (onGuiThread())
  {
    function(pTask);
    return;
  }
  QMetaObject::invokeMethod(
    QCoreApplication::instance(), [pTask, function] { function(pTask); },
    wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

WyThreadUtils::Task* CWyFakeTaskProcessor::GetCurrentTask()
{
  return t_pCurrentTask;
}

bool CWyFakeTaskProcessor::IsOutsideTasks()
{
  return t_pCurrentTask == nullptr;
}

void CWyFakeTaskProcessor::WaitForAll()
{
  // Must run on the GUI thread, whose queue holds the endings and the ExecuteInMainThread calls.
  // Joining first would deadlock with a worker blocked on such a call.
  while (m_nEnded < m_nStarted)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  std::vector<std::thread> threads;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    threads.swap(m_threads);
  }
  for (std::thread& thread : threads)
    thread.join();
}

std::vector<CWyFakeTaskProcessor::Progress> CWyFakeTaskProcessor::progress() const
{
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_progress;
}

std::vector<WyThreadUtils::Task*> CWyFakeTaskProcessor::abortedTasks() const
{
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_aborted;
}
