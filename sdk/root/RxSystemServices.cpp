#include "root/RxSystemServices.h"

#include "root/RxClass.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxSystemServices, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSystemServices, OdRxSystemServices)

OdRxSystemServices::~OdRxSystemServices() = default;

OdDbSystemServices::~OdDbSystemServices() = default;
