// A device of the graphics system, drawing its views into a window or an
// image. The host implements it.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class OdGiContext;

class SDK_EXPORT OdGsDevice : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGsDevice);

public:
  // The context the device gives its drawables; may be null.
  virtual OdGiContext* userGiContext() const = 0;

protected:
  OdGsDevice() = default;
};

typedef OdSmartPtr<OdGsDevice> OdGsDevicePtr;
