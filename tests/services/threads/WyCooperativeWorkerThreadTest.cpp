#include "services/threads/WyCooperativeWorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QReadWriteLock>
#include <QtCore/QSemaphore>
#include <QtCore/QTimer>
#include <QtCore/QWaitCondition>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace
{
using namespace std::chrono_literals;

// Counts the key presses the window system delivers to it.
class KeyWindow : public QWindow
{
public:
  int m_nKeys = 0;

protected:
  void keyPressEvent(QKeyEvent*) override { ++m_nKeys; }
};

// A key press as the platform reports it: queued until the GUI thread
// processes window-system events.
void pressKey(QWindow* pWindow)
{
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
    pWindow, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
}

// Runs a function from the GUI thread's event queue.
template <class Function>
void postToGui(Function function)
{
  QMetaObject::invokeMethod(QCoreApplication::instance(), function, Qt::QueuedConnection);
}

class CooperativeWaitTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    QCoreApplication::processEvents();
  }

  QReadWriteLock lock;
  QWaitCondition condition;
};
} // namespace

TEST_F(CooperativeWaitTest, GuiWaitRunsQueuedEventsAndHoldsBackInput)
{
  KeyWindow window;
  window.create(); // the platform delivers input only to windows it knows
  pressKey(&window);
  bool ready = false;
  QElapsedTimer sinceReady;
  QTimer::singleShot(20, [&] {
    ready = true;
    sinceReady.start();
  });

  lock.lockForWrite();
  EXPECT_TRUE(CWyCooperativeWorkerThread::waitCondition(nullptr, condition, lock, [&] { return ready; }));
  lock.unlock();

  EXPECT_TRUE(ready);
  EXPECT_LT(sinceReady.elapsed(), 100) << "the wait looks again about every 5 ms";
  EXPECT_EQ(window.m_nKeys, 0) << "user input waits until the wait is over";
  // Still queued, not lost. (Qt's GLib event loop looks at a queue that a pass
  // without user input left behind only when the platform adds to it again,
  // so the test hands the queue over itself.)
  QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
  EXPECT_EQ(window.m_nKeys, 1);
}

TEST_F(CooperativeWaitTest, GuiWaitEndsWhenAWorkerSignals)
{
  std::atomic<bool> done{false}; // guarded by the lock, atomic for ThreadSanitizer's sake
  std::thread worker([&] {
    std::this_thread::sleep_for(10ms);
    QWriteLocker locker(&lock);
    done = true;
    condition.wakeAll();
  });
  lock.lockForWrite();
  EXPECT_TRUE(CWyCooperativeWorkerThread::waitCondition(nullptr, condition, lock, [&] { return done.load(); }));
  EXPECT_TRUE(done.load());
  lock.unlock();
  worker.join();
}

TEST_F(CooperativeWaitTest, OtherThreadBlocksUntilSignalled)
{
  std::atomic<bool> returned{false};
  std::atomic<int> asked{0};
  QSemaphore waiting;
  std::thread worker([&] {
    lock.lockForWrite();
    waiting.release();
    CWyCooperativeWorkerThread::waitCondition(nullptr, condition, lock, [&] {
      ++asked;
      return false;
    });
    lock.unlock();
    returned = true;
  });
  waiting.acquire();
  std::this_thread::sleep_for(30ms);
  EXPECT_FALSE(returned);
  {
    // Taken only once the worker waits, so the signal cannot be missed.
    QWriteLocker locker(&lock);
    condition.wakeAll();
  }
  worker.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(asked, 2) << "asked twice, then it blocks";
}

TEST_F(CooperativeWaitTest, AvailableResourcesAreTakenWithoutProcessingEvents)
{
  bool eventRan = false;
  postToGui([&] { eventRan = true; });
  QSemaphore semaphore(2);
  CWyCooperativeWorkerThread::acquireSemaphore(nullptr, semaphore, 2);
  EXPECT_EQ(semaphore.available(), 0);
  EXPECT_FALSE(eventRan);
  QCoreApplication::processEvents();
  EXPECT_TRUE(eventRan);
}

TEST_F(CooperativeWaitTest, GuiSemaphoreWaitRunsQueuedEventsMeanwhile)
{
  QSemaphore semaphore(1);
  bool eventRan = false;
  postToGui([&] { eventRan = true; });
  std::thread releaser([&] {
    std::this_thread::sleep_for(20ms);
    semaphore.release(2);
  });
  CWyCooperativeWorkerThread::acquireSemaphore(nullptr, semaphore, 3);
  releaser.join();
  EXPECT_TRUE(eventRan);
  EXPECT_EQ(semaphore.available(), 0);
}
