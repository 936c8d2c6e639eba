/*
 * Defines the defaulted destructor of CWyRecentFiles_private out of line, in this one place.
 */
#include "services/accessors/WyRecentFiles_private.h"

CWyRecentFiles_private::~CWyRecentFiles_private() = default;
