// The user input and output of interactive SDK commands. The library's user
// interface derives from OdDbUserIO; its prompts are added as callers need them.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class SDK_EXPORT OdEdUserIO : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdUserIO);
};

class SDK_EXPORT OdDbUserIO : public OdEdUserIO
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUserIO);
};
