/*
 * Defines the runtime class members of OdDbCurvePE, derived from OdRxObject.
 */
#include "db/entities/DbCurvePE.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbCurvePE, OdRxObject)
