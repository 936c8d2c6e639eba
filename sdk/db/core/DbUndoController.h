// The undo and redo controllers of a database record its history; the SDK
// edition's database extension hands them out (ext/WyDbExtension.h).
#pragma once
#include "root/RxObject.h"

class OdDbUndoController : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUndoController);

protected:
  OdDbUndoController() = default;
};

typedef OdSmartPtr<OdDbUndoController> OdDbUndoControllerPtr;
