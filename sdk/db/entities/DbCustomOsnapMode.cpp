/*
 * Defines the runtime class of custom snap modes, directly under OdRxObject.
 */
#include "db/entities/DbCustomOsnapMode.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbCustomOsnapMode, OdRxObject)
