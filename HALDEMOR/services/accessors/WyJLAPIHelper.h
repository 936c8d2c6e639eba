// CWyJLAPIHelper: the application's helper for the add-in programming
// interface. The library uses one operation of it; the others, and their
// order after it, are the application's.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyJLAPIHelper
{
public:
  // Told true when the helper is installed.
  virtual void SetInstalled(const bool& installed) = 0;

protected:
  virtual ~CWyJLAPIHelper();
};

HALDEMOR_EXPORT CWyJLAPIHelper* GetJLAPIHelper();
// Stores the helper and tells a non-null one that it is installed.
HALDEMOR_EXPORT void SetJLAPIHelper(CWyJLAPIHelper* pHelper);
