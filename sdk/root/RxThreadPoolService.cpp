/*
 * Defines the service classes' runtime members and a constant-initialized module name, readable
 * during static registration.
 */
#include "root/RxThreadPoolService.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdApcAtom, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdApcQueue, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxThreadPoolService, OdRxModule)

const OdChar* const kOdThreadPoolModuleName = L"ThreadPool";
