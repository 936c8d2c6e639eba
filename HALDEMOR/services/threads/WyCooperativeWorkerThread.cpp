#include "services/threads/WyCooperativeWorkerThread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QReadWriteLock>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

namespace
{
const int kGuiPollMs = 5;

bool isGuiThread()
{
  const QCoreApplication* pApp = QCoreApplication::instance();
  return pApp && QThread::currentThread() == pApp->thread();
}

void processNonInputEvents()
{
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

bool CWyCooperativeWorkerThread::waitCondition(IWyWorkerThreads* /*pPool*/, QWaitCondition& condition,
                                               QReadWriteLock& lock, std::function<bool()> ready)
{
  if (!isGuiThread())
    return ready() || ready() || condition.wait(&lock); // a second look before blocking
  for (;;)
  {
    if (ready() || condition.wait(&lock, kGuiPollMs))
      return true;
    lock.unlock();
    processNonInputEvents();
    lock.lockForWrite();
  }
}

void CWyCooperativeWorkerThread::acquireSemaphore(IWyWorkerThreads* /*pPool*/, QSemaphore& semaphore,
                                                  int n)
{
  if (!isGuiThread())
  {
    semaphore.acquire(n);
    return;
  }
  while (!semaphore.tryAcquire(n, kGuiPollMs))
    processNonInputEvents();
}
