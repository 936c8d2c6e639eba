/*
 * Defines the run-time class members of an abstract class under OdRxObject.
 */
#include "services/cloud/WyCommentingContextPE.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyCommentingContextPE, OdRxObject)
