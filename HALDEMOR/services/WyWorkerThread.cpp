#include "services/WyWorkerThread.h"

#include <utility>

#include <QtCore/QReadWriteLock>
#include <QtCore/QSemaphore>
#include <QtCore/QWaitCondition>

CWyWorkerThread::CWyWorkerThread() : QThread(nullptr) {}

CWyWorkerThread::~CWyWorkerThread() = default;

bool CWyWorkerThread::waitCondition(IWyWorkerThreads* /*pPool*/, QWaitCondition& condition,
                                    QReadWriteLock& lock, std::function<bool()> ready)
{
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
    runEpilogue();
  }
  catch (...)
  {
  }
}

void CWyWorkerThread::runPrologue() {}

void CWyWorkerThread::runMessagePrologue() {}

void CWyWorkerThread::runMessageEpilogue() {}

void CWyWorkerThread::runMessageErrorEpilogue() {}

void CWyWorkerThread::runEpilogue() {}
