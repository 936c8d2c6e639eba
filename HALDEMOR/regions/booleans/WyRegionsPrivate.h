// What the region toolkit's own sources share.
#pragma once
#include "ge/sisl/SislAbort.h"
#include "root/OdError.h"

namespace WyRegionsPrivate
{
// The long scans over pairs of regions stop between two queries when the
// thread's abort hook asks.
inline void stopWhenAborted()
{
  if (odRegenAborted())
    throw OdError(eUserBreakTiling);
}
} // namespace WyRegionsPrivate
