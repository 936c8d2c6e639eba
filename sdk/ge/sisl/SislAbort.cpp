/*
 * Holds one abort callback per thread and asks it on demand.
 */
#include "ge/sisl/SislAbort.h"

namespace
{
thread_local int (*t_pfnAbort)() = nullptr;
} // namespace

void initRegenAbort(int (*pfnAbort)())
{
  t_pfnAbort = pfnAbort;
}

bool odRegenAborted()
{
  return t_pfnAbort && t_pfnAbort() != 0;
}
