// Notifications of the SDK's LISP engine around each evaluation; every one
// has an empty default.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class SDK_EXPORT OdEdLispEngineReactor : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdLispEngineReactor);

public:
  virtual void lispWillStart(const OdString& firstLine);
  virtual void lispEnded();
  virtual void lispCancelled();
};
