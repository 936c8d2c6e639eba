// Built into the suites only with HALDEMOR_SANITIZE=thread. Qt is not built
// with ThreadSanitizer, so the hand-over inside its mutexes, read-write
// locks, semaphores, condition waits and queued calls is invisible to it:
// every lock that our code takes looks like no lock at all, and the sanitizer
// reports races on everything the lock guards. These definitions take the
// place of Qt's entry points (the dynamic linker finds the program's own
// first), tell the sanitizer what each one orders, and call Qt's. Calls
// inside Qt still go to Qt directly; what Qt orders there for itself is left
// to tsan.supp.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <QtCore/QMetaObject>
#include <QtCore/QMutex>
#include <QtCore/QReadWriteLock>
#include <QtCore/QSemaphore>
#include <QtCore/QWaitCondition>

namespace
{
// Qt's own definition of a function that this file replaces.
template <class Function>
Function* qtOwn(const char* symbol)
{
  void* found = dlsym(RTLD_NEXT, symbol);
  if (!found)
  {
    std::fprintf(stderr, "TsanQtSynchronisation: %s not found after the program\n", symbol);
    std::abort();
  }
  return reinterpret_cast<Function*>(found);
}

void acquired(const void* object)
{
  __tsan_acquire(const_cast<void*>(object));
}

void releasing(const void* object)
{
  __tsan_release(const_cast<void*>(object));
}

// The result of a try: ordered after the last release only when it took the object.
bool acquiredIf(bool taken, const void* object)
{
  if (taken)
    acquired(object);
  return taken;
}
} // namespace

// The slow paths of QBasicMutex's inline lock and unlock.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
  static auto* const own = qtOwn<void(QBasicMutex*)>("_ZN11QBasicMutex12lockInternalEv");
  own(this);
  acquired(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
  static auto* const own = qtOwn<bool(QBasicMutex*, int)>("_ZN11QBasicMutex12lockInternalEi");
  return acquiredIf(own(this, timeout), this);
}

void QBasicMutex::unlockInternal() noexcept
{
  static auto* const own = qtOwn<void(QBasicMutex*)>("_ZN11QBasicMutex14unlockInternalEv");
  releasing(this);
  own(this);
}

// QMutexLocker, QRecursiveMutex and our CWyMutex come through these.
void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
  static auto* const own = qtOwn<void(QMutex*)>("_ZN6QMutex4lockEv");
  own(this);
  acquired(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
  static auto* const own = qtOwn<bool(QMutex*, int)>("_ZN6QMutex7tryLockEi");
  return acquiredIf(own(this, timeout), this);
}

void QMutex::unlock() noexcept
{
  static auto* const own = qtOwn<void(QMutex*)>("_ZN6QMutex6unlockEv");
  releasing(this);
  own(this);
}

// Readers are ordered with each other too: unlock does not say which lock
// it ends.
void QReadWriteLock::lockForRead()
{
  static auto* const own = qtOwn<void(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
  own(this);
  acquired(this);
}

void QReadWriteLock::lockForWrite()
{
  static auto* const own = qtOwn<void(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
  own(this);
  acquired(this);
}

bool QReadWriteLock::tryLockForRead()
{
  static auto* const own = qtOwn<bool(QReadWriteLock*)>("_ZN14QReadWriteLock14tryLockForReadEv");
  return acquiredIf(own(this), this);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
  static auto* const own =
    qtOwn<bool(QReadWriteLock*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
  return acquiredIf(own(this, timeout), this);
}

bool QReadWriteLock::tryLockForWrite()
{
  static auto* const own = qtOwn<bool(QReadWriteLock*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
  return acquiredIf(own(this), this);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
  static auto* const own =
    qtOwn<bool(QReadWriteLock*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
  return acquiredIf(own(this, timeout), this);
}

void QReadWriteLock::unlock()
{
  static auto* const own = qtOwn<void(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
  releasing(this);
  own(this);
}

void QSemaphore::acquire(int n)
{
  static auto* const own = qtOwn<void(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
  own(this, n);
  acquired(this);
}

bool QSemaphore::tryAcquire(int n)
{
  static auto* const own = qtOwn<bool(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
  return acquiredIf(own(this, n), this);
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
  static auto* const own = qtOwn<bool(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
  return acquiredIf(own(this, n, timeout), this);
}

void QSemaphore::release(int n)
{
  static auto* const own = qtOwn<void(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
  releasing(this);
  own(this, n);
}

// A wait gives up the lock and takes it again, inside Qt; a wake orders what
// the waker did before it.
namespace
{
template <class Lock, class Deadline>
bool waitOrdered(bool (*own)(QWaitCondition*, Lock*, Deadline), QWaitCondition* condition,
                 Lock* lock, Deadline deadline)
{
  releasing(lock);
  const bool woken = own(condition, lock, deadline);
  acquired(condition);
  acquired(lock);
  return woken;
}
} // namespace

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
  static auto* const own = qtOwn<bool(QWaitCondition*, QMutex*, QDeadlineTimer)>(
    "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
  return waitOrdered(own, this, lockedMutex, deadline);
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
  static auto* const own = qtOwn<bool(QWaitCondition*, QMutex*, unsigned long)>(
    "_ZN14QWaitCondition4waitEP6QMutexm");
  return waitOrdered(own, this, lockedMutex, time);
}

bool QWaitCondition::wait(QReadWriteLock* lockedReadWriteLock, QDeadlineTimer deadline)
{
  static auto* const own = qtOwn<bool(QWaitCondition*, QReadWriteLock*, QDeadlineTimer)>(
    "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
  return waitOrdered(own, this, lockedReadWriteLock, deadline);
}

bool QWaitCondition::wait(QReadWriteLock* lockedReadWriteLock, unsigned long time)
{
  static auto* const own = qtOwn<bool(QWaitCondition*, QReadWriteLock*, unsigned long)>(
    "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
  return waitOrdered(own, this, lockedReadWriteLock, time);
}

void QWaitCondition::wakeOne()
{
  static auto* const own = qtOwn<void(QWaitCondition*)>("_ZN14QWaitCondition7wakeOneEv");
  releasing(this);
  own(this);
}

void QWaitCondition::wakeAll()
{
  static auto* const own = qtOwn<void(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
  releasing(this);
  own(this);
}

// A queued call runs its functor on the receiving thread. It is wrapped, so
// that what the sender did before posting is ordered before the call, and
// the call before what a blocking sender does once it returns.
namespace
{
class OrderedSlot final : public QtPrivate::QSlotObjectBase
{
public:
  OrderedSlot(QtPrivate::QSlotObjectBase* slot, const void* done)
    : QSlotObjectBase(&operate), m_slot(slot), m_done(done)
  {
  }

private:
  static void operate(int which, QSlotObjectBase* self, QObject* receiver, void** args, bool* ret)
  {
    auto* ordered = static_cast<OrderedSlot*>(self);
    acquired(ordered);
    switch (which)
    {
      case Destroy:
        ordered->m_slot->destroyIfLastRef();
        delete ordered;
        break;
      case Call:
        ordered->m_slot->call(receiver, args);
        releasing(ordered); // for its destruction on the sender's thread
        if (ordered->m_done)
          releasing(ordered->m_done);
        break;
      case Compare: *ret = ordered->m_slot->compare(args); break;
      default: break;
    }
  }

  QtPrivate::QSlotObjectBase* m_slot;
  const void* m_done; // a blocking sender's, in its frame while the call runs
};
} // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret)
{
  static auto* const own =
    qtOwn<bool(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
      "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBase"
      "EN2Qt14ConnectionTypeEPv");
  const char done = 0;
  const bool blocking = type == Qt::BlockingQueuedConnection;
  auto* ordered = new OrderedSlot(slot, blocking ? &done : nullptr);
  releasing(ordered);
  const bool invoked = own(object, ordered, type, ret);
  if (blocking)
    acquired(&done);
  return invoked;
}
