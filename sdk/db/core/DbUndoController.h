// The undo and redo controllers of a database record its history; the SDK
// edition's database extension hands them out (ext/WyDbExtension.h).
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class SDK_EXPORT OdDbUndoController : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUndoController);

protected:
  OdDbUndoController() = default;
};

typedef OdSmartPtr<OdDbUndoController> OdDbUndoControllerPtr;
