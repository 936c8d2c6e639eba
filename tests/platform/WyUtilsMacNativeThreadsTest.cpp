#include "platform/WyUtilsMacNativeThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A thread's scheduling state and user time as the kernel reports them in
// /proc/<pid>/task/<tid>/stat: the outside view of whether it runs.
struct TaskStat
{
  char state = '?';
  unsigned long long utime = 0;
};

TaskStat readTaskStat(pid_t tid)
{
  std::ifstream file("/proc/" + std::to_string(getpid()) + "/task/" + std::to_string(tid) +
                     "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold anything: count fields after it.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  TaskStat stat;
  rest >> stat.state;
  std::string skipped;
  for (int field = 4; field < 14; ++field)
    rest >> skipped;
  rest >> stat.utime;
  return stat;
}

template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit)
{
  const auto end = Clock::now() + limit;
  while (!condition())
  {
    if (Clock::now() > end)
      return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A thread that counts as fast as it can until told to stop. It may hold the
// suspend signal back until it is told to take it.
class Worker
{
public:
  explicit Worker(bool blockSignal = false) : m_bBlock(blockSignal)
  {
    m_thread = std::thread([this] { run(); });
    while (!m_tid.load())
      std::this_thread::yield();
  }
  ~Worker()
  {
    m_bStop = true;
    m_bUnblock = true;
    m_thread.join();
  }

  pthread_t handle() { return m_thread.native_handle(); }
  pid_t tid() const { return m_tid.load(); }
  unsigned long long count() const { return m_count.load(); }
  bool tookSignal() const { return m_bTookSignal.load(); }
  void unblock() { m_bUnblock = true; }

private:
  void run()
  {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, CWyUtilsMacNativeThreads::SuspendSignal());
    if (m_bBlock)
      pthread_sigmask(SIG_BLOCK, &set, nullptr);
    m_tid = static_cast<pid_t>(syscall(SYS_gettid));
    if (m_bBlock)
    {
      while (!m_bUnblock)
        std::this_thread::yield();
      // A pending signal is taken before pthread_sigmask returns.
      pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
      m_bTookSignal = true;
    }
    while (!m_bStop)
      m_count.fetch_add(1, std::memory_order_relaxed);
  }

  const bool m_bBlock;
  std::atomic<pid_t> m_tid{0};
  std::atomic<unsigned long long> m_count{0};
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bUnblock{false};
  std::atomic<bool> m_bTookSignal{false};
  std::thread m_thread;
};

TEST(WyUtilsMacNativeThreadsTest, HandlerIsInstalledForARealTimeSignal)
{
  EXPECT_EQ(CWyUtilsMacNativeThreads::SuspendSignal(), SIGRTMIN + 4);
  EXPECT_NE(CWyUtilsMacNativeThreads::SuspendSignal(), SIGPWR);
  struct sigaction action = {};
  ASSERT_EQ(sigaction(CWyUtilsMacNativeThreads::SuspendSignal(), nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, &CWyUtilsMacNativeThreads::thread_suspend_handler);
  // The C library adds its own restorer flag (0x04000000) to what we asked.
  EXPECT_EQ(action.sa_flags & ~0x04000000, 0);
  for (int signal : {SIGINT, SIGTERM, SIGUSR1, SIGSEGV})
    EXPECT_EQ(sigismember(&action.sa_mask, signal), 1) << signal;
}

// The kernel sees the suspended thread asleep with its user time standing
// still, and its counter stops within 50 ms; after the resume it counts on.
TEST(WyUtilsMacNativeThreadsTest, SuspendedThreadReallyStopsAndGoesOnAfterResume)
{
  Worker worker;
  ASSERT_TRUE(waitUntil([&] { return worker.count() > 0; }, 1000ms));

  const auto sent = Clock::now();
  CWyUtilsMacNativeThreads::SuspendThread(worker.handle());
  ASSERT_TRUE(waitUntil([&] { return readTaskStat(worker.tid()).state == 'S'; }, 1000ms));
  unsigned long long stopped = worker.count();
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(worker.count(), stopped);
  EXPECT_LT(Clock::now() - sent, 50ms + 5ms);

  const TaskStat before = readTaskStat(worker.tid());
  std::this_thread::sleep_for(200ms);
  const TaskStat after = readTaskStat(worker.tid());
  EXPECT_EQ(after.state, 'S');
  EXPECT_EQ(after.utime, before.utime);
  EXPECT_EQ(worker.count(), stopped);

  CWyUtilsMacNativeThreads::ResumeThread(worker.handle());
  EXPECT_TRUE(waitUntil([&] { return worker.count() > stopped; }, 1000ms));
  EXPECT_TRUE(waitUntil([&] { return readTaskStat(worker.tid()).utime > after.utime; }, 2000ms));
}

// The resume comes before the thread takes the signal: the handler finds
// its name in the slot and lets it through, and the slot is free again.
TEST(WyUtilsMacNativeThreadsTest, ResumeBeforeTheHandlerRunsLetsTheThreadPass)
{
  Worker worker(true);
  CWyUtilsMacNativeThreads::SuspendThread(worker.handle());
  CWyUtilsMacNativeThreads::ResumeThread(worker.handle());
  worker.unblock();
  ASSERT_TRUE(waitUntil([&] { return worker.tookSignal() && worker.count() > 0; }, 2000ms));

  // A second round works as the first: the slot was cleared.
  CWyUtilsMacNativeThreads::SuspendThread(worker.handle());
  ASSERT_TRUE(waitUntil([&] { return readTaskStat(worker.tid()).state == 'S'; }, 1000ms));
  const unsigned long long stopped = worker.count();
  CWyUtilsMacNativeThreads::ResumeThread(worker.handle());
  EXPECT_TRUE(waitUntil([&] { return worker.count() > stopped; }, 1000ms));
}

// Only one resume may be pending: the second waits until the first named
// thread has taken its turn.
TEST(WyUtilsMacNativeThreadsTest, SecondResumeWaitsForTheFirstToBeTaken)
{
  Worker first(true);
  Worker second(true);
  CWyUtilsMacNativeThreads::SuspendThread(first.handle());
  CWyUtilsMacNativeThreads::SuspendThread(second.handle());
  CWyUtilsMacNativeThreads::ResumeThread(first.handle());

  std::atomic<bool> secondResumed{false};
  std::thread resumer([&] {
    CWyUtilsMacNativeThreads::ResumeThread(second.handle());
    secondResumed = true;
  });
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(secondResumed.load());

  first.unblock();
  EXPECT_TRUE(waitUntil([&] { return secondResumed.load(); }, 2000ms));
  EXPECT_TRUE(waitUntil([&] { return first.count() > 0; }, 1000ms));
  second.unblock();
  EXPECT_TRUE(waitUntil([&] { return second.tookSignal() && second.count() > 0; }, 2000ms));
  resumer.join();
}

// The handler keeps errno of the interrupted code.
TEST(WyUtilsMacNativeThreadsTest, HandlerKeepsErrno)
{
  CWyUtilsMacNativeThreads::ResumeThread(pthread_self());
  errno = ERANGE;
  CWyUtilsMacNativeThreads::thread_suspend_handler(CWyUtilsMacNativeThreads::SuspendSignal());
  EXPECT_EQ(errno, ERANGE);
}
} // namespace
