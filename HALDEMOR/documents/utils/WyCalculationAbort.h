// The abort poll of long computations: the user's request to stop, as the
// active document's input-point manager answers it. It keeps no state, so
// callers poll it between units of their own work.
#pragma once
#include "HaldemorExport.h"

namespace Wy
{
// False without an active document or without its input-point manager.
HALDEMOR_EXPORT bool IsCalculationAbortEvent();
// The same poll as 0 or 1, in the form the spline library's abort hook takes.
HALDEMOR_EXPORT int IsCalculationAbortEventWrapper();
} // namespace Wy
