/*
 * Starts jobs on a thread-pool queue and blocks the caller until they have finished, and passes
 * progress on to callbacks through the same pool. The pool is looked up on each call, so its
 * absence is handled at each entry: work then runs once on the calling thread, while progress is
 * stored but not reported.
 */
#include "hlr/WyHLRMTProcess.h"

#include <algorithm>
#include <deque>

#include "root/RxDynamicLinker.h"

namespace WyHLR
{
namespace
{
// The one lock of all progress relays: held while the progress grows and
// while the application's callbacks run.
std::recursive_mutex s_ProgressCallbackMutex;

// Loaded afresh each time, without messages; null without the module.
OdRxThreadPoolServicePtr threadPool()
{
  const OdRxModulePtr pModule = odrxDynamicLinker()->loadApp(kOdThreadPoolModuleName, true);
  return OdRxThreadPoolService::cast(pModule.get());
}

// The jobs to start: no more than threads nor than asked, and one for any
// work on a pool that reports no threads.
int jobCount(const OdRxThreadPoolService& service, int count)
{
  // Four threads and a count of 10 give 4 jobs, a count of 2 gives 2, and no threads with a count
  // of 5 gives 1.
  return count > 0 ? std::max(1, std::min(service.numThreads(), count)) : 0;
}
} // namespace

void HLRApcAtomNumbered::apcEntryPoint(OdRxObject*)
{
  if (m_pWork)
    m_pWork->EntryPoint(m_job);
}

int ThreadPoolThreadCount()
{
  const OdRxThreadPoolServicePtr pService = threadPool();
  return pService.isNull() ? 1 : std::max(1, pService->numThreads());
}

void GoMTProcess(HLRApc& work, int count)
{
  const OdRxThreadPoolServicePtr pService = threadPool();
  // The inline run does not look at count, so the work is entered once even for a count of 0.
  if (pService.isNull())
    return work.EntryPoint(0);
  const int jobs = jobCount(*pService, count);
  const OdApcQueuePtr pQueue = pService->newMTQueue(16, 0, 3);
  // A deque does not move its elements when it grows at the end, so the addresses already handed
  // to the queue stay valid. The atoms ignore reference counting and live only in this container,
  // which is why the wait must come before the return.
  std::deque<HLRApcAtomNumbered> atoms;
  for (int job = 0; job < jobs; ++job)
  {
    atoms.emplace_back(&work, job);
    pQueue->addEntryPoint(&atoms.back(), nullptr);
  }
  pQueue->wait();
}

void GoMTProcess(OdApcAtom& atom, int count, OdRxObject* pMessage)
{
  const OdRxThreadPoolServicePtr pService = threadPool();
  if (pService.isNull())
    return atom.apcEntryPoint(pMessage);
  const int jobs = jobCount(*pService, count);
  const OdApcQueuePtr pQueue = pService->newMTQueue(16, 0, 3);
  // One atom serves all the jobs, possibly at the same time, so its entry point has to cope with
  // running concurrently with itself.
  for (int job = 0; job < jobs; ++job)
    pQueue->addEntryPoint(&atom, pMessage);
  pQueue->wait();
}

ProgressCallback::ProgressCallback(std::function<bool()> abort, std::function<void(int)> progress)
  : m_abort(std::move(abort)), m_report(std::move(progress))
{
}

ProgressCallback::~ProgressCallback() = default;

void ProgressCallback::Init(int base, int nextBase)
{
  // The progress reached so far is kept, so a new stage reports nothing until it passes that
  // value.
  m_base = base;
  m_nextBase = nextBase;
}

bool ProgressCallback::SetProgress(int percent)
{
  // A stage from 20 to 60 at 50 percent gives 20 + 40 * 50 / 100 = 40.
  const int value = m_base + ((m_nextBase - m_base) * percent) / 100;
  {
    const std::lock_guard<std::recursive_mutex> lock(s_ProgressCallbackMutex);
    if (m_progress >= value)
      return true;
    m_progress = value;
  }
  // The pool gets a bare pointer to this object, which must therefore outlive the queued update.
  if (const OdRxThreadPoolServicePtr pService = threadPool(); !pService.isNull())
    pService->runFunction(&ProgressCallback::Update, this);
  return true;
}

void ProgressCallback::Update()
{
  const std::lock_guard<std::recursive_mutex> lock(s_ProgressCallbackMutex);
  // Reads the value at the time of running, not of queueing, so two queued updates may report the
  // same number.
  m_progress = std::min(100, std::max(0, m_progress));
  if (m_report)
    m_report(m_progress);
  if (m_abort && m_abort())
    m_aborted = true;
}

void ProgressCallback::Update(void* pCallback)
{
  static_cast<ProgressCallback*>(pCallback)->Update();
}
} // namespace WyHLR
