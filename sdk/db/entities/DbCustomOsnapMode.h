// A snap mode an application adds to the built-in ones. The SDK knows
// it as a type only: grip input-point callbacks receive arrays of them.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class SDK_EXPORT OdDbCustomOsnapMode : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbCustomOsnapMode);

protected:
  OdDbCustomOsnapMode() = default;
};

typedef OdSmartPtr<OdDbCustomOsnapMode> OdDbCustomOsnapModePtr;
