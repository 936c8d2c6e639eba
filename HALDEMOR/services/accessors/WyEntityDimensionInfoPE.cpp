/*
 * Defines the run-time class members of CWyEntityDimensionInfoPE, with OdRxObject as parent class.
 */
#include "services/accessors/WyEntityDimensionInfoPE.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyEntityDimensionInfoPE, OdRxObject)
