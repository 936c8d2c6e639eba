/*
 * Defines the iterator's run-time class as an abstract child of OdRxObject.
 */
#include "documents/WyDocumentIterator.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDocumentIterator, OdRxObject)
