// CWyMutex: a recursive QMutex, and a scoped locker that can be handed on.
#pragma once
#include <QtCore/QMutex>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyMutex : public QMutex
{
public:
  // Locks a mutex for a scope and unlocks it at the end, if it still holds
  // it. Copying or moving a locker hands the mutex and the lock on: the
  // source is left without either, so the mutex is unlocked exactly once.
  class Locker
  {
  public:
    Locker() = default;
    Locker(QMutex* pMutex, bool lock);
    Locker(QMutex& mutex, bool lock);
    Locker(Locker& other);
    Locker(Locker&& other);
    ~Locker();

    // Assignment exchanges mutex and state with the other locker.
    Locker& operator=(Locker& other);
    Locker& operator=(Locker&& other);

    void Lock();
    // Holds the mutex afterwards only when this returns true.
    [[nodiscard]] bool TryLock(int timeout);
    void Unlock();

  private:
    void TakeOver(Locker& other);
    void Exchange(Locker& other);

    QMutex* m_pMutex = nullptr;
    bool m_bLocked = false;
  };

  CWyMutex();

  Locker lockScoped();
};
