/*
 * Defines the defaulted virtual destructor out of line, in one place.
 */
#include "documents/utils/WyUtilsDocuments.h"

CWyUtilsDocuments::~CWyUtilsDocuments() = default;
