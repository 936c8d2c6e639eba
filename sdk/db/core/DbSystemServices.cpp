#include "db/core/DbSystemServices.h"

#include <atomic>

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSystemServices, OdRxSystemServices)

namespace
{
OdDbSystemServices* standinServices()
{
  static OdStaticRxObject<OdDbSystemServices> s_services;
  return &s_services;
}

// Read from any thread that opens a file.
std::atomic<OdDbSystemServices*>& installedServices()
{
  static std::atomic<OdDbSystemServices*> s_pServices{standinServices()};
  return s_pServices;
}
} // namespace

OdDbSystemServices* odSystemServices()
{
  return installedServices().load(std::memory_order_acquire);
}

OdDbSystemServices* odStandinSetSystemServices(OdDbSystemServices* pServices)
{
  return installedServices().exchange(pServices ? pServices : standinServices(), std::memory_order_acq_rel);
}
