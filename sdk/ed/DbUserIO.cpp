#include "ed/DbUserIO.h"

#include "root/RxClass.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdBaseIO, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdUserIO, OdEdBaseIO)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbUserIO, OdEdUserIO)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdFunctionIO, OdRxObject)

void OdEdBaseIO::putString(const OdString&) {}

bool OdEdUserIO::interactive()
{
  return true;
}

void OdEdUserIO::putError(const OdString& errorMessage)
{
  putString(errorMessage);
}
