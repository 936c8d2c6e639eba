/*
 * Defines the runtime class members that OdDbUndoController declares in its header.
 */
#include "db/core/DbUndoController.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbUndoController, OdRxObject)
