// Gives a scope its own "ThreadPool" module: a fresh pool of a chosen size, or
// none at all. A fresh pool of the previous size follows at the end of the
// scope.
#pragma once
#include "root/RxDynamicLinker.h"
#include "root/RxThreadPoolService.h"

class ScopedThreadPool
{
public:
  // A pool of numThreads threads.
  explicit ScopedThreadPool(int numThreads) : m_nPreviousSize(odStandinSetThreadPoolSize(numThreads))
  {
    restart(true);
  }
  // No "ThreadPool" module at all.
  static ScopedThreadPool absent() { return ScopedThreadPool(); }

  ScopedThreadPool(const ScopedThreadPool&) = delete;
  ScopedThreadPool& operator=(const ScopedThreadPool&) = delete;

  ~ScopedThreadPool()
  {
    odStandinSetThreadPoolSize(m_nPreviousSize);
    restart(true);
  }

  static OdRxThreadPoolServicePtr load()
  {
    return OdRxThreadPoolService::cast(odrxDynamicLinker()->loadApp(kOdThreadPoolModuleName, true).get());
  }

private:
  ScopedThreadPool() : m_nPreviousSize(currentSize()) { restart(false); }

  static int currentSize()
  {
    const int size = odStandinSetThreadPoolSize(0);
    odStandinSetThreadPoolSize(size);
    return size;
  }

  static void restart(bool available)
  {
    odStandinSetModuleAvailable(kOdThreadPoolModuleName, false);
    if (available)
      odStandinSetModuleAvailable(kOdThreadPoolModuleName, true);
  }

  int m_nPreviousSize;
};
