/*
 * Defines the virtual destructor of the recent-files interface out of line.
 */
#include "services/accessors/WyRecentFiles.h"

CWyRecentFiles::~CWyRecentFiles() = default;
