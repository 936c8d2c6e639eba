/*
 * Exercises a thread facade that passes its operations on to an implementation object and does
 * nothing without one. A recording implementation appends one character per call to a string that
 * outlives it, so the order of calls and the deletion can be read afterwards. Other tests cover
 * the lock shared by facades and the vtable positions of the operations.
 */
#include "services/threads/WyThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <QtCore/QDir>

#include "support/SdkTestUtil.h"

namespace
{
using namespace std::chrono_literals;

class RecordingThreadImpl : public CWyThreadImpl
{
public:
  explicit RecordingThreadImpl(std::string& log) : m_log(log) {}
  ~RecordingThreadImpl() override { m_log += "~"; }
  void Start() override { m_log += "S"; }
  void Terminate() override { m_log += "T"; }
  void Suspend() override { m_log += "P"; }
  void Resume() override { m_log += "R"; }

private:
  std::string& m_log;
};

// The threads of this process.
int threadCount()
{
  return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The application's way of giving a facade its thread.
class AppThread : public CWyThread
{
public:
  // The facade takes ownership and deletes pImpl in its destructor, so the object must come from
  // new.
  explicit AppThread(CWyThreadImpl* pImpl) { m_pImpl = pImpl; }
};
} // namespace

// Without an implementation the facade neither runs its work, nor makes an
// implementation or a thread of its own.
TEST(WyThreadTest, FacadeWithoutImplementationDoesNothing)
{
  struct Facade : CWyThread
  {
    int runs = 0;
    void Run() override { ++runs; }
    CWyThreadImpl* impl() const { return m_pImpl; }
  } thread;
  const int threadsBefore = threadCount();
  thread.Start();
  thread.Suspend();
  thread.Resume();
  thread.Terminate();
  EXPECT_EQ(thread.runs, 0);
  EXPECT_EQ(thread.impl(), nullptr);
  // Not an equality, because an unrelated thread may end in the meantime.
  EXPECT_LE(threadCount(), threadsBefore);
}

TEST(WyThreadTest, FacadeForwardsToItsImplementationAndDeletesIt)
{
  std::string log;
  {
    AppThread thread(new RecordingThreadImpl(log));
    thread.Start();
    thread.Suspend();
    thread.Resume();
    thread.Terminate();
    thread.Run();
  }
  // Run() was called too but leaves no letter, as it is not forwarded; the final ~ comes from the
  // facade deleting its implementation.
  EXPECT_EQ(log, "SPRT~");
}

TEST(WyThreadTest, LockOfOneFacadeExcludesLockOfAnother)
{
  CWyThread first;
  CWyThread second;
  std::atomic<bool> otherHasLock{false};
  first.Lock();
  std::thread other([&] {
    second.Lock();
    otherHasLock = true;
    second.Unlock();
  });
  // Gives the other thread time to reach its Lock(); with a separate lock for each facade it would
  // set the flag by now.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(otherHasLock) << "the other thread got in while the lock was held";
  first.Unlock();
  other.join();
  EXPECT_TRUE(otherHasLock);
}

TEST(WyThreadTest, OperationsKeepTheirSlots)
{
  const std::ptrdiff_t start = vtableSlot(&CWyThread::Start);
  EXPECT_EQ(start, 0) << "the destructor is not virtual";
  // With Start in slot 0, Lock must be in slot 4 and Run in slot 6, so inserting or reordering a
  // virtual function before them fails here.
  EXPECT_EQ(vtableSlot(&CWyThread::Lock), start + 4);
  EXPECT_EQ(vtableSlot(&CWyThread::Run), start + 6);
  // Two destructor slots come first in the implementation object.
  EXPECT_EQ(vtableSlot(&CWyThreadImpl::Start), 2);
  EXPECT_EQ(vtableSlot(&CWyThreadImpl::Resume), 5);
}
