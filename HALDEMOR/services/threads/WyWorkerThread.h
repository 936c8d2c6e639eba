// CWyWorkerThread: a worker thread of the application's pools. Its run is
// framed by overridable hooks, and its static helpers wait for conditions and
// semaphores on behalf of the pool.
#pragma once
#include <functional>

#include <QtCore/QThread>

#include "HaldemorExport.h"
#include "services/threads/WyWorkerTelemetry.h"

class IWyWorkerThreads;
class QReadWriteLock;
class QSemaphore;
class QWaitCondition;

class HALDEMOR_EXPORT CWyWorkerThread : public QThread, public CWyWorkerTelemetry
{
public:
  CWyWorkerThread();
  ~CWyWorkerThread() override;

  // The pool argument is for the derived pools; these helpers do not read it.
  // Returns at once when ready() holds; otherwise waits on the condition with
  // the lock (held by the caller) without time limit and returns the wait's
  // result.
  static bool waitCondition(IWyWorkerThreads* pPool, QWaitCondition& condition, QReadWriteLock& lock,
                            std::function<bool()> ready);
  static void acquireSemaphore(IWyWorkerThreads* pPool, QSemaphore& semaphore, int n);

protected:
  // The prologue, the main loop and the epilogue, in that order. An exception
  // ends the thread quietly (the epilogue is then skipped): none may leave a
  // thread.
  void run() override;
  virtual void runPrologue();
  // For the derived main loop; run() does not call them.
  virtual void runMessagePrologue();
  virtual void runMessageLoop() = 0;
  virtual void runMessageEpilogue();
  virtual void runMessageErrorEpilogue();
  virtual void runEpilogue();
  // Slots of operations that only the application's workers use.
  virtual void Reserved1() {}
  virtual void Reserved2() {}
  virtual void Reserved3() {}
};
