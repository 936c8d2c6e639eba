/*
 * Answers abort checks from three pieces of state: a sticky aborted flag, an allow count and a
 * timer. CheckRegenAbort tries them in that order and calls IsUserAbort only when none has settled
 * the answer. A yes is stored through ResetRegenAbort and stays until that method is called with
 * false or the allow count falls below zero.
 */
#include "services/threads/WyRegenAbortController.h"

#include "core/WyUtilsBase.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"
#include "services/accessors/WyUserBreakMonitor.h"

namespace
{
const OdUInt32 kNoRegenAbortFlag = 0x40;

// Processor milliseconds; the wrap at 32 bits is harmless, since intervals
// are taken in unsigned arithmetic.
unsigned int now()
{
  return static_cast<unsigned int>(wyGetTickCount());
}

bool regenAbortSwitchedOff()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && (pHost->GetOptionFlags() & kNoRegenAbortFlag) != 0;
}

void clearUserBreak()
{
  CWySystemServices* pServices = GetWySystemServices();
  if (CWyUserBreakMonitor* pMonitor = pServices ? pServices->GetUserBreakMonitor() : nullptr)
    pMonitor->ClearUserBreak();
}
} // namespace

CWyRegenAbortController::CWyRegenAbortController() : m_bDisabled(regenAbortSwitchedOff()) {}

CWyRegenAbortController::~CWyRegenAbortController() = default;

void CWyRegenAbortController::AllowRegenAbort(bool allow)
{
  if (m_bDisabled)
  {
    // Pinned at -1, so CheckRegenAbort stops at its count test however often abort is allowed.
    m_nAllowCount = -1;
    return;
  }
  // The count starts at -1, so a single allow gives 0 and enables the checks.
  m_nAllowCount += allow ? 1 : -1;
  if (m_nAllowCount < 0)
    m_bAborted = false;
}

bool CWyRegenAbortController::CheckRegenAbort() const
{
  if (m_bAborted)
    return true;
  if (m_nAllowCount < 0)
    return false;
  if (m_nInterval >= 0)
  {
    const unsigned int tick = now();
    // With interval 5 and last tick 100, tick 105 still returns the stored flag and tick 106 asks
    // the user.
    if (tick - m_nLastTick <= static_cast<unsigned int>(m_nInterval))
      return m_bAborted;
    m_nLastTick = tick;
  }
  if (IsUserAbort())
    const_cast<CWyRegenAbortController*>(this)->ResetRegenAbort(true, 0);
  if (m_nInterval < 0)
    m_nInterval = -m_nInterval;
  return m_bAborted;
}

void CWyRegenAbortController::ResetRegenAbort(bool aborted, unsigned int interval)
{
  if (interval != 0)
    m_nInterval = static_cast<int>(interval);
  // The negative sign makes the next check skip the timer test; that check then restores the sign,
  // so -5 becomes 5 again.
  if (m_nInterval > 0)
    m_nInterval = -m_nInterval;
  m_bAborted = aborted;
  if (!aborted)
  {
    clearUserBreak();
    m_nLastTick = now();
  }
}

void CWyRegenAbortController::ResetTimer()
{
  m_nLastTick = now();
}

bool CWyRegenAbortController::IsTimerSet(unsigned int ms) const
{
  const unsigned int tick = now();
  if (tick - m_nLastTick <= ms)
    return false;
  m_nLastTick = tick;
  return true;
}
