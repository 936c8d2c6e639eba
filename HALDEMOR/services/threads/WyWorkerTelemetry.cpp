/*
 * Derives the busy answer from the atomic life state.
 */
#include "services/threads/WyWorkerTelemetry.h"

bool CWyWorkerTelemetry::isBusy() const
{
  // Read once: with two reads, a change from kAborted to kBusy in between would match neither
  // test.
  const int state = m_nState;
  return state == kBusy || state == kAborted;
}
