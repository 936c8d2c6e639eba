/*
 * Defines the virtual destructor of the usage-data service out of line.
 */
#include "services/diagnostics/WyCIPService.h"

CWyCIPService::~CWyCIPService() = default;
