/*
 * Defines the run-time class members of CWyMarkupPE, with OdRxObject as parent class.
 */
#include "services/accessors/WyMarkupPE.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyMarkupPE, OdRxObject)
