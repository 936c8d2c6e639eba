#include "services/threads/WyThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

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

// The application's way of giving a facade its thread.
class AppThread : public CWyThread
{
public:
  explicit AppThread(CWyThreadImpl* pImpl) { m_pImpl = pImpl; }
};
} // namespace

TEST(WyThreadTest, FacadeWithoutImplementationDoesNothing)
{
  CWyThread thread;
  thread.Start();
  thread.Suspend();
  thread.Resume();
  thread.Terminate();
  thread.Run();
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
  EXPECT_EQ(vtableSlot(&CWyThread::Lock), start + 4);
  EXPECT_EQ(vtableSlot(&CWyThread::Run), start + 6);
  // Two destructor slots come first in the implementation object.
  EXPECT_EQ(vtableSlot(&CWyThreadImpl::Start), 2);
  EXPECT_EQ(vtableSlot(&CWyThreadImpl::Resume), 5);
}
