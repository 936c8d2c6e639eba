/*
 * Keeps the process's current services object in one atomic pointer, which starts at the SDK's own
 * static object and can be swapped at run time.
 */
#include "db/core/DbSystemServices.h"

#include <atomic>

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSystemServices, OdRxSystemServices)

namespace
{
OdDbSystemServices* sdkServices()
{
  static OdStaticRxObject<OdDbSystemServices> s_services;
  return &s_services;
}

// Read from any thread that opens a file.
std::atomic<OdDbSystemServices*>& installedServices()
{
  static std::atomic<OdDbSystemServices*> s_pServices{sdkServices()};
  return s_pServices;
}
} // namespace

OdDbSystemServices* odSystemServices()
{
  return installedServices().load(std::memory_order_acquire);
}

OdDbSystemServices* odSdkSetSystemServices(OdDbSystemServices* pServices)
{
  // Null is replaced before the swap, so the stored pointer never becomes null. The exchange
  // stores and fetches in one step, so concurrent installers each get the object they really
  // replaced.
  return installedServices().exchange(pServices ? pServices : sdkServices(), std::memory_order_acq_rel);
}
