// The life state of a worker or a work item, written by the worker and read
// by its owner without a lock. It reports, it does not synchronise.
#pragma once
#include <atomic>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyWorkerTelemetry
{
public:
  enum State
  {
    kIdle = 0,
    kAwait = 1,
    kBusy = 2,
    kAborted = 3,
    kFinished = 4
  };

  // Any state may follow any other.
  void enterAwaitState() { m_nState = kAwait; }
  void enterBusyState() { m_nState = kBusy; }
  void enterAbortedState() { m_nState = kAborted; }
  void enterFinishedState() { m_nState = kFinished; }

  // An aborted worker is still winding down, so it counts as busy.
  bool isBusy() const;
  bool isAborted() const { return m_nState == kAborted; }
  bool hasFinished() const { return m_nState == kFinished; }

private:
  std::atomic<int> m_nState{kIdle};
};
