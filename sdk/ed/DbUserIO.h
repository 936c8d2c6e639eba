// The user input and output of interactive SDK commands. The library's user
// interface derives from OdDbUserIO; its prompts are added as callers need them.
#pragma once
#include "root/RxObject.h"

class OdEdUserIO : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdUserIO);
};

class OdDbUserIO : public OdEdUserIO
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUserIO);
};
