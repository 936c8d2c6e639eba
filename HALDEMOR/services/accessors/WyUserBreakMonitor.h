// CWyUserBreakMonitor: the application's watch for the user's request to stop
// a running computation (Escape, Ctrl+C). Reached through the system services.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyUserBreakMonitor
{
public:
  virtual ~CWyUserBreakMonitor();
  // True when the user has asked to stop; every caller passes four trues.
  virtual bool CheckUserBreak(bool flag1, bool flag2, bool flag3, bool flag4) = 0;
  // Forgets a request to stop, once the library has acted on it.
  virtual void ClearUserBreak() = 0;
};
