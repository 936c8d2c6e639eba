#include "services/WyUserBreakMonitor.h"

CWyUserBreakMonitor::~CWyUserBreakMonitor() = default;
