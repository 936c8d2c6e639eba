// The hidden-line engine's parallel work on the SDK's thread pool: a work
// item run by several numbered jobs at once, a work item that hands out the
// elements of a vector one at a time, and the progress and abort relay.
// Without the thread-pool service every job runs inline as job 0.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "HaldemorExport.h"
#include "root/RxThreadPoolService.h"

namespace WyHLR
{
class HLRApc
{
public:
  // job runs from 0 to the number of jobs − 1.
  virtual void EntryPoint(int job) = 0;

protected:
  ~HLRApc() = default;
};

// Hands out the caller's vector (which must stay alive and unchanged until
// the jobs have finished) one item at a time, in order; the item function
// gets the item, the job and the percentage of items claimed so far (100 for
// the one that completes the list). The lock is held only while claiming.
template <class T>
class ContainerMTProcess : public HLRApc
{
public:
  ContainerMTProcess(std::vector<T>& items, std::function<bool(T, int, int)> function)
    : m_cursor(items.begin()), m_end(items.end()), m_total(items.size()), m_function(std::move(function))
  {
  }

  void EntryPoint(int job) override
  {
    for (;;)
    {
      std::unique_lock<std::recursive_mutex> lock(m_mutex);
      if (m_cursor == m_end)
        return;
      T item = *m_cursor++;
      const std::uint64_t claimed = ++m_claimed;
      lock.unlock();
      m_function(item, job, int(claimed * 100 / m_total));
    }
  }

private:
  typename std::vector<T>::iterator m_cursor;
  typename std::vector<T>::iterator m_end;
  std::uint64_t m_claimed = 0;
  std::uint64_t m_total;
  std::function<bool(T, int, int)> m_function;
  std::recursive_mutex m_mutex;
};

// The SDK atom that runs a work item as one numbered job.
class HALDEMOR_EXPORT HLRApcAtomNumbered : public OdApcAtom
{
public:
  HLRApcAtomNumbered(HLRApc* pWork, int job) : m_pWork(pWork), m_job(job) {}
  void apcEntryPoint(OdRxObject* pMessage) override;
  void addRef() override {}
  void release() override {}

private:
  HLRApc* m_pWork;
  int m_job;
};

// The number of threads of the thread-pool service; 1 without it.
HALDEMOR_EXPORT int ThreadPoolThreadCount();
// Runs min(pool threads, count) jobs of the work item at once (at least one
// when count is positive, also on a pool that reports no threads) and returns
// when all have returned.
HALDEMOR_EXPORT void GoMTProcess(HLRApc& work, int count);
// The same for an SDK atom: its entry point runs that many times with the
// same message.
HALDEMOR_EXPORT void GoMTProcess(OdApcAtom& atom, int count, OdRxObject* pMessage);

// Maps the percentages of a stage into the stage's range of the overall
// progress, which only grows, and hands each growth to the thread-pool
// service, which reports it through the application's callbacks. Those run
// under one process-wide lock, one at a time, on whichever pool thread made
// the progress grow; without the service they are never called.
class HALDEMOR_EXPORT ProgressCallback
{
public:
  ProgressCallback(std::function<bool()> abort, std::function<void(int)> progress);
  virtual ~ProgressCallback();

  void Init(int base, int nextBase);
  int GetBaseProgress() const { return m_base; }
  int GetNextBaseProgress() const { return m_nextBase; }
  // Always true.
  bool SetProgress(int percent);
  // Reports the current progress (clamped to 0…100) and asks whether to abort.
  void Update();
  static void Update(void* pCallback);
  bool IsAborted() const { return m_aborted; }

private:
  std::function<bool()> m_abort;
  std::function<void(int)> m_report;
  int m_progress = 0;
  bool m_aborted = false;
  int m_base = 0;
  int m_nextBase = 100;
};
} // namespace WyHLR
