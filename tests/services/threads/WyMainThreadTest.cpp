// DispatchToMainThread: direct calls on the GUI thread, blocking dispatch
// from workers, exceptions carried back, and many dispatchers at once.
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include "services/threads/WyMainThread.h"
#include "support/GuiPump.h"

namespace
{
// Runs the body on a worker while the GUI thread processes events.
bool runOnWorker(const std::function<void()>& body)
{
  std::atomic<bool> done{false};
  std::thread worker([&] {
    body();
    done = true;
  });
  const bool finished = pumpUntil([&] { return done.load(); });
  worker.join();
  return finished;
}

TEST(WyMainThreadTest, OnTheGuiThreadTheFunctionRunsBeforeReturning)
{
  bool ran = false;
  DispatchToMainThread([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_THROW(DispatchToMainThread(std::function<void()>()), std::bad_function_call);
}

TEST(WyMainThreadTest, FromAWorkerItReturnsOnlyAfterTheGuiThreadRanIt)
{
  std::atomic<bool> ran{false};
  std::atomic<bool> returned{false};
  std::atomic<bool> returnedBeforeRun{false};
  QThread* pRanOn = nullptr;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    DispatchToMainThread([&] {
      pRanOn = QThread::currentThread();
      returnedBeforeRun = returned.load();
      ran = true;
    });
    returned = true;
    done = true;
  });
  // The GUI thread is busy elsewhere: the worker must wait for it.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(returned);
  const bool finished = pumpUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(returnedBeforeRun);
  EXPECT_EQ(pRanOn, QCoreApplication::instance()->thread());
}

TEST(WyMainThreadTest, AnExceptionOfTheFunctionReachesTheCaller)
{
  std::string caught;
  bool badCall = false;
  ASSERT_TRUE(runOnWorker([&] {
    try
    {
      DispatchToMainThread([] { throw std::runtime_error("gui side failed"); });
    }
    catch (const std::runtime_error& error)
    {
      caught = error.what();
    }
    try
    {
      DispatchToMainThread(std::function<void()>());
    }
    catch (const std::bad_function_call&)
    {
      badCall = true;
    }
  }));
  EXPECT_EQ(caught, "gui side failed");
  EXPECT_TRUE(badCall);
  // The event loop survived: a later dispatch still runs.
  bool ran = false;
  ASSERT_TRUE(runOnWorker([&] { DispatchToMainThread([&] { ran = true; }); }));
  EXPECT_TRUE(ran);
}

TEST(WyMainThreadTest, ManyWorkersDispatchingAtOnceAllComplete)
{
  constexpr int kWorkers = 6;
  constexpr int kCalls = 25;
  int counter = 0; // touched only on the GUI thread
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i)
    workers.emplace_back([&] {
      for (int call = 0; call < kCalls; ++call)
        DispatchToMainThread([&] { ++counter; });
      ++finished;
    });
  const bool done = pumpUntil([&] { return finished == kWorkers; });
  for (std::thread& worker : workers)
    worker.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(counter, kWorkers * kCalls);
}

TEST(WyMainThreadTest, NestedDispatchFromTheGuiThreadRunsDirectly)
{
  int depth = 0;
  ASSERT_TRUE(runOnWorker([&] {
    DispatchToMainThread([&] {
      ++depth;
      DispatchToMainThread([&] { ++depth; });
    });
  }));
  EXPECT_EQ(depth, 2);
}
} // namespace
