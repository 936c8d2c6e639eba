#include "services/threads/WyWorkerThread.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

#include <QtCore/QReadWriteLock>
#include <QtCore/QSemaphore>
#include <QtCore/QWaitCondition>

#include "services/threads/WyWorkerTask.h"

namespace
{
// Logs its hooks; the main loop throws when told to. The log has a lock of
// its own, since ThreadSanitizer cannot see QThread::wait synchronise.
class LoggingWorker : public CWyWorkerThread
{
public:
  explicit LoggingWorker(bool fail) : m_bFail(fail) {}

  std::string log() const
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
  }

protected:
  void runPrologue() override { append("prologue "); }
  void runMessageLoop() override
  {
    append("loop ");
    if (m_bFail)
      throw std::runtime_error("main loop");
  }
  void runEpilogue() override { append("epilogue"); }

private:
  void append(const char* text)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_log += text;
  }

  bool m_bFail;
  mutable std::mutex m_mutex;
  std::string m_log;
};
} // namespace

TEST(WyWorkerTelemetryTest, QueriesFollowTheState)
{
  struct Case
  {
    void (CWyWorkerTelemetry::*enter)();
    bool busy;
    bool aborted;
    bool finished;
  };
  const Case cases[] = {
    {&CWyWorkerTelemetry::enterAwaitState, false, false, false},
    {&CWyWorkerTelemetry::enterBusyState, true, false, false},
    {&CWyWorkerTelemetry::enterAbortedState, true, true, false},
    {&CWyWorkerTelemetry::enterFinishedState, false, false, true},
    {&CWyWorkerTelemetry::enterBusyState, true, false, false},
  };
  CWyWorkerTask task; // one object through every state: any state may follow any other
  EXPECT_FALSE(task.isBusy() || task.isAborted() || task.hasFinished()) << "idle at construction";
  for (const Case& c : cases)
  {
    (task.*c.enter)();
    EXPECT_EQ(task.isBusy(), c.busy);
    EXPECT_EQ(task.isAborted(), c.aborted);
    EXPECT_EQ(task.hasFinished(), c.finished);
  }
  EXPECT_EQ(task.parent(), nullptr);
}

TEST(WyWorkerThreadTest, RunFramesTheMainLoop)
{
  LoggingWorker worker(false);
  EXPECT_FALSE(worker.isBusy() || worker.hasFinished());
  worker.start();
  ASSERT_TRUE(worker.wait(10000));
  EXPECT_EQ(worker.log(), "prologue loop epilogue");
}

TEST(WyWorkerThreadTest, ExceptionEndsTheThreadQuietlyWithoutEpilogue)
{
  LoggingWorker worker(true);
  worker.start();
  ASSERT_TRUE(worker.wait(10000));
  EXPECT_TRUE(worker.isFinished());
  EXPECT_EQ(worker.log(), "prologue loop ");
}

TEST(WyWorkerThreadTest, PlainWaitReturnsAtOnceWhenReady)
{
  QReadWriteLock lock;
  QWaitCondition condition;
  lock.lockForWrite();
  EXPECT_TRUE(CWyWorkerThread::waitCondition(nullptr, condition, lock, [] { return true; }));
  lock.unlock();

  QSemaphore semaphore(3);
  CWyWorkerThread::acquireSemaphore(nullptr, semaphore, 3);
  EXPECT_EQ(semaphore.available(), 0);
}

// QThread::terminate cancels the thread by unwinding it; swallowing that
// unwind makes the C library abort the whole process.
TEST(WyWorkerThreadTest, TerminatedWorkerEndsWithoutTakingTheProcessDown)
{
  class SpinningWorker : public CWyWorkerThread
  {
  public:
    // Atomic rather than a Qt primitive, so that ThreadSanitizer sees it.
    std::atomic<bool> started{false};

  protected:
    void runMessageLoop() override
    {
      started = true;
      for (;;)
      {
        QThread::yieldCurrentThread();
        pthread_testcancel();
      }
    }
  } worker;
  worker.start();
  while (!worker.started)
    QThread::yieldCurrentThread();
  worker.terminate();
  ASSERT_TRUE(worker.wait(10000));
  EXPECT_TRUE(worker.isFinished());
}
