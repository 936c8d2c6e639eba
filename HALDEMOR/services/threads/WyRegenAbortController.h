// CWyRegenAbortController: lets a regeneration ask cheaply and often whether
// the user wants it stopped. The real question (the derived class's) is asked
// at most once per interval of processor time, 5 ms unless reset otherwise.
// Abort is allowed while the allow count is 0 or more; a host option (bit
// 0x40) switches it off for good. The controller belongs to the thread that
// regenerates and takes no lock.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyRegenAbortController
{
public:
  CWyRegenAbortController();
  virtual ~CWyRegenAbortController();

  // Counts up (true) or down (false); below 0 a pending abort is forgotten.
  virtual void AllowRegenAbort(bool allow);
  virtual bool CheckRegenAbort() const;
  // Sets the aborted flag, and the interval unless 0 is given. The next check
  // asks at once. Clearing the flag also clears the application's user break
  // and restarts the timer.
  virtual void ResetRegenAbort(bool aborted, unsigned int interval);

  // Restarts the timer.
  void ResetTimer();
  // True, with the timer restarted, when more than ms have passed.
  bool IsTimerSet(unsigned int ms) const;

protected:
  // The user's answer: true when the regeneration should stop.
  virtual bool IsUserAbort() const = 0;

private:
  // All of them change inside the const CheckRegenAbort.
  mutable bool m_bAborted = false;
  mutable int m_nAllowCount = -1;
  // Negated after a reset, so that the next check asks at once.
  mutable int m_nInterval = 5;
  bool m_bDisabled = false;
  mutable unsigned int m_nLastTick = 0;
};
