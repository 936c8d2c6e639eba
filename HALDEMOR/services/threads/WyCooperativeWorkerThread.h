// CWyCooperativeWorkerThread: a worker whose waiting helpers keep the GUI
// alive when the GUI thread itself waits. Workers may need the GUI thread
// (queued signals, repaints, functions run on the main thread), so the GUI
// thread lets such events run every 5 ms while user input stays queued:
// nobody can start new work during the wait. On other threads the helpers
// wait as CWyWorkerThread's do.
#pragma once
#include "HaldemorExport.h"
#include "services/threads/WyWorkerThread.h"

class HALDEMOR_EXPORT CWyCooperativeWorkerThread : public CWyWorkerThread
{
public:
  // The caller holds the lock for writing: the GUI thread unlocks it while it
  // lets events run and locks it for writing again. A signal ends the wait
  // without asking ready() again.
  static bool waitCondition(IWyWorkerThreads* pPool, QWaitCondition& condition, QReadWriteLock& lock,
                            std::function<bool()> ready);
  static void acquireSemaphore(IWyWorkerThreads* pPool, QSemaphore& semaphore, int n);
};
