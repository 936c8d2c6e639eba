// The parent class of DXF filers: a run-time class to derive from, with no
// filing operations of its own yet.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class SDK_EXPORT OdDbDxfFiler : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDxfFiler);

protected:
  OdDbDxfFiler() = default;
};

typedef OdSmartPtr<OdDbDxfFiler> OdDbDxfFilerPtr;
