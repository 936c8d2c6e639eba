// The SDK's "ThreadPool" module: a fixed set of std::thread workers
// taking jobs from one FIFO. A queue posts one job per atom; a job runs the
// queue's oldest pending atom, so atoms start in the order they were added.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "root/RxDynamicLinker.h"
#include "root/RxThreadPoolService.h"

namespace
{
// The threads share the job list with the pool object instead of pointing to
// it: when the last reference to the pool goes on one of its own threads, that
// thread is let go of rather than joined, and must still find the list.
class WorkerPool
{
public:
  explicit WorkerPool(int numThreads)
  {
    m_threads.reserve(static_cast<size_t>(numThreads));
    for (int i = 0; i < numThreads; ++i)
      m_threads.emplace_back([pJobs = m_pJobs] { pJobs->workerLoop(); });
  }

  ~WorkerPool()
  {
    m_pJobs->stop();
    for (std::thread& thread : m_threads)
      if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
      else
        thread.join();
  }

  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int size() const { return static_cast<int>(m_threads.size()); }

  void post(std::function<void()> job) { m_pJobs->post(std::move(job)); }

  // A pool thread that waits for a queue must not just block: with every
  // thread waiting, nobody would run the atoms. Nor can a pool without
  // threads run anything except on the waiting thread.
  bool waiterMustHelp() const { return m_threads.empty() || m_pJobs->isCurrentThreadOurs(); }

private:
  class Jobs
  {
  public:
    void post(std::function<void()> job)
    {
      {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
      }
      m_wakeUp.notify_one();
    }

    void stop()
    {
      {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
      }
      m_wakeUp.notify_all();
    }

    // Runs jobs until the pool stops; jobs still listed then are dropped.
    void workerLoop()
    {
      t_pCurrentJobs = this;
      for (;;)
      {
        std::function<void()> job;
        {
          std::unique_lock<std::mutex> lock(m_mutex);
          m_wakeUp.wait(lock, [this] { return m_bStopping || !m_jobs.empty(); });
          if (m_bStopping)
            return;
          job = std::move(m_jobs.front());
          m_jobs.pop_front();
        }
        job();
      }
    }

    bool isCurrentThreadOurs() const { return t_pCurrentJobs == this; }

  private:
    static thread_local const Jobs* t_pCurrentJobs;

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<std::function<void()>> m_jobs;
    bool m_bStopping = false;
  };

  std::shared_ptr<Jobs> m_pJobs = std::make_shared<Jobs>();
  std::vector<std::thread> m_threads;
};

thread_local const WorkerPool::Jobs* WorkerPool::Jobs::t_pCurrentJobs = nullptr;

// What a queue and the jobs it posted share; the jobs may outlive the queue
// object, finding nothing left to run.
class QueueState
{
public:
  void add(OdApcAtom* pAtom, OdRxObject* pMessage)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(Entry{OdApcAtomPtr(pAtom), OdRxObjectPtr(pMessage)});
    ++m_nUnfinished;
  }

  // Runs the oldest pending atom; false when none was pending.
  bool runNext()
  {
    Entry entry;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (m_pending.empty())
        return false;
      entry = std::move(m_pending.front());
      m_pending.pop_front();
    }
    const RunningEntry running(this);
    std::exception_ptr error;
    try
    {
      if (!entry.pAtom.isNull())
        entry.pAtom->apcEntryPoint(entry.pMessage.get());
    }
    catch (...)
    {
      error = std::current_exception();
    }
    // The references go before the count does: the waiter may destroy
    // static atoms as soon as it sees no unfinished work.
    entry = Entry();
    finish(error);
    return true;
  }

  // Waits until no more than nOwn atoms are unfinished.
  void waitForAll(bool help, int nOwn = 0)
  {
    if (help)
      while (runNext())
      {
      }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_allDone.wait(lock, [this, nOwn] { return m_nUnfinished <= nOwn; });
  }

  // How many of this queue's atoms the calling thread is inside of (running
  // them or letting go of them): an atom may drop the last reference to its
  // own queue, which must then not wait for that atom.
  int entriesOnThisThread() const
  {
    int count = 0;
    for (const RunningEntry* pEntry = RunningEntry::t_pInnermost; pEntry; pEntry = pEntry->m_pOuter)
      count += pEntry->m_pState == this ? 1 : 0;
    return count;
  }

  std::exception_ptr takeError()
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_firstError, nullptr);
  }

private:
  struct Entry
  {
    OdApcAtomPtr pAtom;
    OdRxObjectPtr pMessage;
  };

  // The atoms a thread is inside of, innermost first (a waiting thread runs
  // atoms of the queue it waits for).
  class RunningEntry
  {
  public:
    explicit RunningEntry(const QueueState* pState) : m_pState(pState), m_pOuter(t_pInnermost)
    {
      t_pInnermost = this;
    }
    ~RunningEntry() { t_pInnermost = m_pOuter; }
    RunningEntry(const RunningEntry&) = delete;
    RunningEntry& operator=(const RunningEntry&) = delete;

    static thread_local const RunningEntry* t_pInnermost;
    const QueueState* const m_pState;
    const RunningEntry* const m_pOuter;
  };

  void finish(const std::exception_ptr& error)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (error && !m_firstError)
      m_firstError = error;
    --m_nUnfinished;
    // Not only at zero: a queue released inside its own atom waits for one.
    m_allDone.notify_all();
  }

  std::mutex m_mutex;
  std::condition_variable m_allDone;
  std::deque<Entry> m_pending;
  int m_nUnfinished = 0;
  std::exception_ptr m_firstError;
};

thread_local const QueueState::RunningEntry* QueueState::RunningEntry::t_pInnermost = nullptr;

class ApcQueueImpl : public OdApcQueue
{
public:
  ApcQueueImpl(OdRxThreadPoolServicePtr pService, std::shared_ptr<WorkerPool> pPool)
    : m_pService(std::move(pService)), m_pPool(std::move(pPool))
  {
  }

  ~ApcQueueImpl() override
  {
    m_pState->waitForAll(m_pPool->waiterMustHelp(), m_pState->entriesOnThisThread());
  }

  void addEntryPoint(OdApcAtom* pAtom, OdRxObject* pMessage) override
  {
    m_pState->add(pAtom, pMessage);
    m_pPool->post([pState = m_pState] { pState->runNext(); });
  }

  void wait() override
  {
    m_pState->waitForAll(m_pPool->waiterMustHelp());
    if (const std::exception_ptr error = m_pState->takeError())
      std::rethrow_exception(error);
  }

private:
  // Keeps the module, and with it the pool, alive while the queue lives.
  OdRxThreadPoolServicePtr m_pService;
  std::shared_ptr<WorkerPool> m_pPool;
  std::shared_ptr<QueueState> m_pState = std::make_shared<QueueState>();
};

int defaultPoolSize()
{
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::atomic<int> g_nNextPoolSize{defaultPoolSize()};

class ThreadPoolModule : public OdRxThreadPoolService
{
public:
  ThreadPoolModule() : m_pPool(std::make_shared<WorkerPool>(g_nNextPoolSize.load())) {}

  void initApp() override {}
  void uninitApp() override {}

  int numThreads() const override { return m_pPool->size(); }

  OdApcQueuePtr newMTQueue(unsigned /*attributes*/, int /*numThreads*/, unsigned /*flags*/) override
  {
    return OdApcQueuePtr(new OdRxObjectImpl<ApcQueueImpl>(OdRxThreadPoolServicePtr(this), m_pPool),
                         kOdRxObjAttach);
  }

  void runFunction(void (*pFunction)(void*), void* pData) override { pFunction(pData); }

private:
  std::shared_ptr<WorkerPool> m_pPool;
};

OdRxModulePtr createThreadPoolModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<ThreadPoolModule>(), kOdRxObjAttach);
}

const bool g_bThreadPoolRegistered =
  (odrxRegisterModuleFactory(kOdThreadPoolModuleName, &createThreadPoolModule), true);
} // namespace

int odSdkSetThreadPoolSize(int numThreads)
{
  return g_nNextPoolSize.exchange(std::max(0, numThreads));
}
