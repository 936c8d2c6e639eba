/*
 * Supplies the built-in class members of OdGsDevice, based on OdRxObject.
 */
#include "gs/GsDevice.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGsDevice, OdRxObject)
