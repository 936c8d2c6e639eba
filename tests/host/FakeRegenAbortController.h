// A regeneration's abort controller as the application derives it: the
// user's answer is the test's to set, and the questions are counted.
#pragma once
#include "services/threads/WyRegenAbortController.h"

class CWyFakeRegenAbortController : public CWyRegenAbortController
{
public:
  bool m_bAnswer = false;
  mutable int m_nAsked = 0;

protected:
  bool IsUserAbort() const override
  {
    ++m_nAsked;
    return m_bAnswer;
  }
};
