/*
 * Defines the run-time class members of CWyDoubleClickEdit, with OdRxObject as parent class.
 */
#include "services/accessors/WyDoubleClickEdit.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDoubleClickEdit, OdRxObject)
