#include "services/threads/WyThreadUtils.h"

#include <algorithm>
#include <vector>

#include "root/RxDynamicLinker.h"

namespace
{
// Loaded afresh by each caller: the linker keeps the module, so this is a
// look-up after the first time.
OdRxThreadPoolServicePtr loadThreadPool()
{
  const OdRxModulePtr pModule = odrxDynamicLinker()->loadApp(kOdThreadPoolModuleName, true);
  return OdRxThreadPoolService::cast(pModule.get());
}

// A pool without threads still runs one worker: its queue runs atoms on the
// thread that waits for them.
int workerCount(const OdRxThreadPoolService& service)
{
  return std::max(service.numThreads(), 1);
}
} // namespace

namespace WyThreadUtils
{
int GetMaxThreadCount()
{
  const OdRxThreadPoolServicePtr pService = loadThreadPool();
  if (pService.isNull())
    return 1;
  return workerCount(*pService);
}

Apc::~Apc() = default;

void Apc::Run(int count)
{
  OdRxThreadPoolServicePtr pService = loadThreadPool();
  if (pService.isNull())
  {
    EntryPoint(0);
    return;
  }
  const int workers = std::min(workerCount(*pService), count);
  // Made before the queue, so that they outlive it: a queue that goes early
  // (an exception on the way) still waits for the wrappers it holds.
  std::vector<OdStaticRxObject<ApcNumberedWrapper>> wrappers;
  wrappers.reserve(static_cast<size_t>(std::max(workers, 0)));
  for (int worker = 0; worker < workers; ++worker)
    wrappers.emplace_back(this, worker);
  OdApcQueuePtr pQueue = pService->newMTQueue(0x1A, 0, 3);
  for (ApcNumberedWrapper& wrapper : wrappers)
    pQueue->addEntryPoint(&wrapper, nullptr);
  pQueue->wait();
}

void ApcNumberedWrapper::apcEntryPoint(OdRxObject* /*pMessage*/)
{
  if (m_pApc)
    m_pApc->EntryPoint(m_nWorker);
}
} // namespace WyThreadUtils
