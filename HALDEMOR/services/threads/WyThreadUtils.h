// Parallel work on the SDK's thread pool ("ThreadPool" module), fork-join.
#pragma once
#include "HaldemorExport.h"
#include "root/RxThreadPoolService.h"

namespace WyThreadUtils
{
// How many workers the pool offers: its thread count, and 1 when the module
// is missing or reports no threads.
HALDEMOR_EXPORT int GetMaxThreadCount();

// One work function run by several numbered workers at once. The derived
// class divides the work among the worker numbers and guards its own shared
// data.
class HALDEMOR_EXPORT Apc
{
public:
  virtual ~Apc();

  // Runs EntryPoint on min(GetMaxThreadCount(), count) workers numbered from
  // 0 and returns when all have returned. Without the pool, EntryPoint(0)
  // runs once on the calling thread, whatever the count.
  void Run(int count);

  // The work of one worker.
  virtual void EntryPoint(int worker) = 0;
};

// The pool's work item for one worker of an Apc.
class HALDEMOR_EXPORT ApcNumberedWrapper : public OdApcAtom
{
public:
  ApcNumberedWrapper(Apc* pApc, int worker) : m_pApc(pApc), m_nWorker(worker) {}

  // Ignores the message; nothing happens without an Apc.
  void apcEntryPoint(OdRxObject* pMessage) override;

private:
  Apc* m_pApc;
  int m_nWorker;
};
} // namespace WyThreadUtils
