/*
 * Holds the installed add-in helper in one global pointer; setting null just clears it.
 */
#include "services/accessors/WyJLAPIHelper.h"

namespace
{
CWyJLAPIHelper* g_pJLAPIHelper = nullptr;
}

CWyJLAPIHelper::~CWyJLAPIHelper() = default;

CWyJLAPIHelper* GetJLAPIHelper()
{
  return g_pJLAPIHelper;
}

void SetJLAPIHelper(CWyJLAPIHelper* pHelper)
{
  g_pJLAPIHelper = pHelper;
  // The pointer is already stored, so GetJLAPIHelper returns this helper while SetInstalled runs.
  if (pHelper)
    pHelper->SetInstalled(true);
}
