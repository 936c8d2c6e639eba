/*
 * Defines the destructor here, out of line, as the interface's only code.
 */
#include "services/accessors/WyUserBreakMonitor.h"

CWyUserBreakMonitor::~CWyUserBreakMonitor() = default;
