/*
 * Wraps a recursive mutex and a locker that carries the mutex pointer and a flag saying whether
 * this locker holds the lock. lockScoped hands out a locked one, and the destructor unlocks by the
 * flag.
 */
#include "core/WyMutex.h"

#include <utility>

CWyMutex::CWyMutex() : QMutex(QMutex::Recursive) {}

CWyMutex::Locker CWyMutex::lockScoped()
{
  return Locker(this, true);
}

CWyMutex::Locker::Locker(QMutex* pMutex, bool lock) : m_pMutex(pMutex)
{
  if (lock)
    Lock();
}

CWyMutex::Locker::Locker(QMutex& mutex, bool lock) : Locker(&mutex, lock) {}

// The source is taken by non-const reference because TakeOver empties it.
CWyMutex::Locker::Locker(Locker& other)
{
  TakeOver(other);
}

CWyMutex::Locker::Locker(Locker&& other)
{
  TakeOver(other);
}

CWyMutex::Locker::~Locker()
{
  Unlock();
}

CWyMutex::Locker& CWyMutex::Locker::operator=(Locker& other)
{
  // After the exchange the other locker holds this one's former mutex and unlocks it when it ends.
  Exchange(other);
  return *this;
}

CWyMutex::Locker& CWyMutex::Locker::operator=(Locker&& other)
{
  Exchange(other);
  return *this;
}

void CWyMutex::Locker::Lock()
{
  if (!m_pMutex)
    return;
  m_pMutex->lock();
  m_bLocked = true;
}

bool CWyMutex::Locker::TryLock(int timeout)
{
  if (!m_pMutex)
    return false;
  const bool locked = m_pMutex->tryLock(timeout);
  if (locked)
    m_bLocked = true;
  return locked;
}

void CWyMutex::Locker::Unlock()
{
  if (!m_bLocked)
    return;
  m_pMutex->unlock();
  m_bLocked = false;
}

void CWyMutex::Locker::TakeOver(Locker& other)
{
  m_pMutex = std::exchange(other.m_pMutex, nullptr);
  m_bLocked = std::exchange(other.m_bLocked, false);
}

void CWyMutex::Locker::Exchange(Locker& other)
{
  std::swap(m_pMutex, other.m_pMutex);
  std::swap(m_bLocked, other.m_bLocked);
}
