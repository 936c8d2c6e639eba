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
  explicit ScopedThreadPool(int numThreads) : m_nPreviousSize(odSdkSetThreadPoolSize(numThreads))
  {
    restart(true);
  }
  // No "ThreadPool" module at all.
  static ScopedThreadPool absent() { return ScopedThreadPool(); }

  ScopedThreadPool(const ScopedThreadPool&) = delete;
  ScopedThreadPool& operator=(const ScopedThreadPool&) = delete;

  ~ScopedThreadPool()
  {
    odSdkSetThreadPoolSize(m_nPreviousSize);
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
    const int size = odSdkSetThreadPoolSize(0);
    odSdkSetThreadPoolSize(size);
    return size;
  }

  static void restart(bool available)
  {
    odSdkSetModuleAvailable(kOdThreadPoolModuleName, false);
    if (available)
      odSdkSetModuleAvailable(kOdThreadPoolModuleName, true);
  }

  int m_nPreviousSize;
};
