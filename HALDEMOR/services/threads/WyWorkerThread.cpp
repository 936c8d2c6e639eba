/*
 * Runs a worker thread as prologue, message loop and epilogue, and stops ordinary exceptions at
 * the thread function. The hooks defined here are empty, and the two blocking helpers wait in
 * place without using the pool.
 */
#include "services/threads/WyWorkerThread.h"

#include <utility>

#if defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

#include <QtCore/QReadWriteLock>
#include <QtCore/QSemaphore>
#include <QtCore/QWaitCondition>

CWyWorkerThread::CWyWorkerThread() : QThread(nullptr) {}

CWyWorkerThread::~CWyWorkerThread() = default;

bool CWyWorkerThread::waitCondition(IWyWorkerThreads* /*pPool*/, QWaitCondition& condition,
                                    QReadWriteLock& lock, std::function<bool()> ready)
{
  // The caller must hold the lock, which the wait releases while sleeping and takes again before
  // returning. When ready is already true there is no wait, so a wake-up sent earlier is not
  // missed.
  return ready() || condition.wait(&lock);
}

void CWyWorkerThread::acquireSemaphore(IWyWorkerThreads* /*pPool*/, QSemaphore& semaphore, int n)
{
  semaphore.acquire(n);
}

void CWyWorkerThread::run()
{
  try
  {
    runPrologue();
    runMessageLoop();
    // Skipped when the prologue or the loop throws.
    runEpilogue();
  }
#if defined(__GLIBCXX__)
  // QThread::terminate unwinds the thread with this; it must go on, or the
  // C library aborts the process.
  catch (const abi::__forced_unwind&)
  {
    throw;
  }
#endif
  catch (...)
  {
  }
}

void CWyWorkerThread::runPrologue() {}

void CWyWorkerThread::runMessagePrologue() {}

void CWyWorkerThread::runMessageEpilogue() {}

void CWyWorkerThread::runMessageErrorEpilogue() {}

void CWyWorkerThread::runEpilogue() {}
