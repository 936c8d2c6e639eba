// CWyThread: a thread facade for the application. The thread itself is the
// application's implementation object; the facade forwards to it and offers
// the one process-wide critical section of the library.
#pragma once
#include "HaldemorExport.h"

// The application's thread behind a CWyThread. Callers reach the operations
// by slot, so their order is fixed.
class HALDEMOR_EXPORT CWyThreadImpl
{
public:
  virtual ~CWyThreadImpl();
  virtual void Start() = 0;
  virtual void Terminate() = 0;
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

class HALDEMOR_EXPORT CWyThread
{
public:
  CWyThread() = default;
  CWyThread(const CWyThread&) = delete;
  CWyThread& operator=(const CWyThread&) = delete;
  // Not virtual: the application destroys its facades as CWyThread.
  ~CWyThread();

  // Forwarded to the implementation object; nothing happens without one.
  virtual void Start();
  virtual void Terminate();
  virtual void Suspend();
  virtual void Resume();
  // The process-wide mutex, the same for every CWyThread. It is not
  // recursive: locking it twice on one thread deadlocks.
  virtual void Lock();
  virtual void Unlock();
  // For derived classes; does nothing here.
  virtual void Run();

protected:
  // Installed by the facade's owner; the facade deletes it.
  CWyThreadImpl* m_pImpl = nullptr;
};
