#include <future>
#include <utility>

#include "core/WyMutex.h"

namespace
{
// Whether another thread can take the mutex at this moment; it lets go again
// at once.
bool lockableFromAnotherThread(QMutex& mutex)
{
  return std::async(std::launch::async, [&mutex] {
           const bool locked = mutex.tryLock(0);
           if (locked)
             mutex.unlock();
           return locked;
         })
    .get();
}
} // namespace

TEST(WyMutex, IsRecursiveForTheOwningThread)
{
  CWyMutex mutex;
  mutex.lock();
  EXPECT_TRUE(mutex.tryLock(0));
  mutex.unlock();
  EXPECT_FALSE(lockableFromAnotherThread(mutex));
  mutex.unlock();
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(WyMutex, LockScopedHoldsUntilTheLockerGoes)
{
  CWyMutex mutex;
  {
    CWyMutex::Locker locker = mutex.lockScoped();
    EXPECT_FALSE(lockableFromAnotherThread(mutex));
  }
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(WyMutex, LockerBuiltWithoutLockingHoldsNothing)
{
  CWyMutex mutex;
  {
    CWyMutex::Locker locker(mutex, false);
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
    locker.Unlock(); // not held: must not unlock somebody else's lock
  }
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(WyMutex, LockerWithoutMutexDoesNothing)
{
  CWyMutex::Locker empty;
  empty.Lock();
  EXPECT_FALSE(empty.TryLock(0));
  empty.Unlock();
  CWyMutex::Locker nullMutex(static_cast<QMutex*>(nullptr), true);
  EXPECT_FALSE(nullMutex.TryLock(0));
}

TEST(WyMutex, TryLockOnAMutexOfAnotherThreadFailsAndIsNotUnlockedLater)
{
  CWyMutex mutex;
  std::promise<void> locked;
  std::promise<void> release;
  std::future<void> holder = std::async(std::launch::async, [&] {
    mutex.lock();
    locked.set_value();
    release.get_future().wait();
    mutex.unlock();
  });
  locked.get_future().wait();
  {
    CWyMutex::Locker locker(mutex, false);
    EXPECT_FALSE(locker.TryLock(10));
  }
  // The other thread still holds it: our locker must not have unlocked it.
  EXPECT_FALSE(mutex.tryLock(0));
  release.set_value();
  holder.get();
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(WyMutex, MovedLockerUnlocksOnceWhenBothGo)
{
  CWyMutex mutex;
  {
    CWyMutex::Locker first(mutex, true);
    {
      CWyMutex::Locker second(std::move(first));
      EXPECT_FALSE(lockableFromAnotherThread(mutex));
      first.Unlock(); // left empty by the move
      EXPECT_FALSE(lockableFromAnotherThread(mutex));
    }
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
  }
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
  // A recursive mutex unlocked twice would be in a broken state; lock it
  // once more to see it behave.
  mutex.lock();
  EXPECT_FALSE(lockableFromAnotherThread(mutex));
  mutex.unlock();
}

TEST(WyMutex, CopiedLockerTakesTheLockOver)
{
  CWyMutex mutex;
  CWyMutex::Locker first(mutex, true);
  CWyMutex::Locker second(first);
  second.Unlock();
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
  first.Unlock();
  EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(WyMutex, AssignmentExchangesMutexAndState)
{
  CWyMutex held;
  CWyMutex free;
  CWyMutex::Locker a(held, true);
  CWyMutex::Locker b(free, false);
  b = a; // b now holds `held`, a has `free` without holding it
  a.Unlock();
  EXPECT_FALSE(lockableFromAnotherThread(held));
  b.Unlock();
  EXPECT_TRUE(lockableFromAnotherThread(held));
  a.Lock(); // a's mutex is `free`
  EXPECT_FALSE(lockableFromAnotherThread(free));
  a = std::move(b);
  // a (now `held`, not holding) and b (now `free`, holding) swapped again.
  b.Unlock();
  EXPECT_TRUE(lockableFromAnotherThread(free));
}
