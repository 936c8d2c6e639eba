#include "services/threads/WyThreadUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/ThreadPoolTestUtil.h"

namespace
{
using namespace std::chrono_literals;

// Records the worker numbers and threads it ran with. With a meeting size,
// every worker waits (up to a time-out) until that many run at once.
class RecordingApc : public WyThreadUtils::Apc
{
public:
  explicit RecordingApc(int meetingSize = 0) : m_nMissing(meetingSize) {}

  void EntryPoint(int worker) override
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_workers.push_back(worker);
    m_threads.insert(std::this_thread::get_id());
    if (m_nMissing > 0 && --m_nMissing == 0)
      m_allHere.notify_all();
    if (!m_allHere.wait_for(lock, 10s, [this] { return m_nMissing <= 0; }))
      m_bAllMet = false;
    lock.unlock();
    std::this_thread::sleep_for(2ms);
    ++m_nReturned;
  }

  std::multiset<int> workers() const { return {m_workers.begin(), m_workers.end()}; }

  std::mutex m_mutex;
  std::condition_variable m_allHere;
  int m_nMissing;
  bool m_bAllMet = true;
  std::vector<int> m_workers;
  std::set<std::thread::id> m_threads;
  std::atomic<int> m_nReturned{0};
};

// Run gives the work of count items to one worker, worker 0, on the calling
// thread.
void expectOneWorkerOnTheCaller(int count)
{
  RecordingApc apc;
  apc.Run(count);
  EXPECT_EQ(apc.workers(), std::multiset<int>{0}) << "count " << count;
  EXPECT_EQ(apc.m_threads, std::set<std::thread::id>{std::this_thread::get_id()});
}
} // namespace

TEST(WyThreadUtilsTest, WithoutThreadPoolOneWorkerRunsOnTheCaller)
{
  const ScopedThreadPool pool = ScopedThreadPool::absent();
  EXPECT_EQ(WyThreadUtils::GetMaxThreadCount(), 1);
  for (int count : {8, 0})
    expectOneWorkerOnTheCaller(count);
}

TEST(WyThreadUtilsTest, PoolOfFourRunsTheSmallerNumberOfWorkersAtOnce)
{
  ScopedThreadPool pool(4);
  EXPECT_EQ(WyThreadUtils::GetMaxThreadCount(), 4);
  struct Case
  {
    int count;
    std::multiset<int> workers;
  };
  for (const Case& c : {Case{2, {0, 1}}, Case{10, {0, 1, 2, 3}}, Case{4, {0, 1, 2, 3}}, Case{1, {0}}})
  {
    RecordingApc apc(c.count < 4 ? c.count : 4);
    apc.Run(c.count);
    EXPECT_EQ(apc.workers(), c.workers) << "count " << c.count;
    EXPECT_TRUE(apc.m_bAllMet) << "the workers of count " << c.count << " must run concurrently";
    EXPECT_EQ(apc.m_nReturned, static_cast<int>(c.workers.size())) << "Run returns after all";
    EXPECT_EQ(apc.m_threads.count(std::this_thread::get_id()), 0u);
  }
}

// A pool reporting no threads counts as one worker, and that worker runs:
// the work must not be skipped while Run reports it done.
TEST(WyThreadUtilsTest, PoolWithoutThreadsRunsOneWorkerOnTheCaller)
{
  ScopedThreadPool pool(0);
  EXPECT_EQ(WyThreadUtils::GetMaxThreadCount(), 1);
  for (int count : {8, 1})
    expectOneWorkerOnTheCaller(count);
  RecordingApc none;
  none.Run(0);
  EXPECT_TRUE(none.workers().empty());
}

TEST(WyThreadUtilsTest, CountZeroRunsNothingOnThePool)
{
  ScopedThreadPool pool(2);
  RecordingApc apc;
  apc.Run(0);
  EXPECT_TRUE(apc.workers().empty());
}

// The pool hands an atom's exception to the waiter.
TEST(WyThreadUtilsTest, WorkerErrorReachesTheCallerAfterAllWorkersReturned)
{
  ScopedThreadPool pool(3);
  class FailingApc : public WyThreadUtils::Apc
  {
  public:
    void EntryPoint(int worker) override
    {
      std::this_thread::sleep_for(3ms);
      ++m_nReturned;
      if (worker == 1)
        throw std::runtime_error("worker 1");
    }
    std::atomic<int> m_nReturned{0};
  } apc;
  EXPECT_THROW(apc.Run(3), std::runtime_error);
  EXPECT_EQ(apc.m_nReturned, 3);
}

TEST(WyThreadUtilsTest, WrapperCallsItsApcWithItsNumber)
{
  RecordingApc apc;
  OdStaticRxObject<WyThreadUtils::ApcNumberedWrapper>(&apc, 5).apcEntryPoint(nullptr);
  OdStaticRxObject<WyThreadUtils::ApcNumberedWrapper>(nullptr, 6).apcEntryPoint(nullptr);
  EXPECT_EQ(apc.workers(), std::multiset<int>{5});
}
