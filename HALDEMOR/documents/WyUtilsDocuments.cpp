/*
 * Defines the destructor out of line, in this one unit.
 */
#include "documents/WyUtilsDocuments.h"

CWyUtilsDocuments::~CWyUtilsDocuments() = default;
