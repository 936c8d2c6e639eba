#include <future>

#include "host/FakeHost.h"

TEST(WyHostAppServices, MutexIsRecursive)
{
  CWyFakeHost host;
  CWyMutex& mutex = host.hostAppServices.mutex();
  mutex.lock();
  EXPECT_TRUE(mutex.tryLock(0)); // the same thread again: no deadlock
  const bool otherThread = std::async(std::launch::async, [&mutex] {
                             const bool locked = mutex.tryLock(0);
                             if (locked)
                               mutex.unlock();
                             return locked;
                           }).get();
  EXPECT_FALSE(otherThread);
  mutex.unlock();
  mutex.unlock();
}

TEST(WyHostAppServices, ReachedThroughTheSystemServices)
{
  CWyFakeHost host;
  host.hostAppServices.m_optionFlags = 0x1000;
  CWyHostAppServices* pHost = GetWySystemServices()->GetHostAppServices();
  ASSERT_EQ(pHost, &host.hostAppServices);
  EXPECT_EQ(pHost->GetOptionFlags() & 0x1000u, 0x1000u);
  // The option word is read and written as a whole.
  pHost->SetRuntimeFlags(pHost->GetRuntimeFlags() | 0x4);
  EXPECT_EQ(host.hostAppServices.m_runtimeFlags, 0x4);
  EXPECT_TRUE(pHost->isKindOf(OdDbHostAppServices::desc()));
}
