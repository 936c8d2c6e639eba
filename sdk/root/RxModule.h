// A run-time module: a unit of code that the dynamic linker makes by name,
// keeps loaded and hands out to everybody who loads it.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class SDK_EXPORT OdRxModule : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxModule);

public:
  // Called by the linker once after it made the module, and once before it
  // lets go of it.
  virtual void initApp() = 0;
  virtual void uninitApp() = 0;
};

typedef OdSmartPtr<OdRxModule> OdRxModulePtr;
