// The user input and output of interactive SDK commands. The library's user
// interface derives from OdDbUserIO; its prompts are added as callers need them.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

// Text out to the user. Output an implementer does not override goes nowhere.
class SDK_EXPORT OdEdBaseIO : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdBaseIO);

public:
  virtual void putString(const OdString& string);
};

class SDK_EXPORT OdEdUserIO : public OdEdBaseIO
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdUserIO);

public:
  // True: a user answers the prompts.
  virtual bool interactive();
  // The message goes out through putString.
  virtual void putError(const OdString& errorMessage);
};

class SDK_EXPORT OdDbUserIO : public OdEdUserIO
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUserIO);
};

// The input and output of functions called from LISP; a type only.
class SDK_EXPORT OdEdFunctionIO : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdFunctionIO);
};
