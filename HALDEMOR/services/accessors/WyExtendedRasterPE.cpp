/*
 * Defines the run-time class members of CWyExtendedRasterPE, with OdRxObject as parent class.
 */
#include "services/accessors/WyExtendedRasterPE.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyExtendedRasterPE, OdRxObject)
