// The application's watch for the user's stop request: never stopped, and
// counting the requests the library forgets.
#pragma once
#include "services/accessors/WyUserBreakMonitor.h"

class CWyFakeUserBreakMonitor : public CWyUserBreakMonitor
{
public:
  bool CheckUserBreak(bool, bool, bool, bool) override { return false; }
  void ClearUserBreak() override { ++m_nCleared; }

  int m_nCleared = 0;
};
