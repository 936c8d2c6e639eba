// WyCurvePointsHelper: the object-snap point search. The mode tables rank
// the modes: a priority per mode (lower ranks first) and a group per mode,
// which decides first among candidates inside the aperture (group 1 beats
// the nearest mode's group 2, which beats the parallel mode's group 3).
#pragma once
#include "HaldemorExport.h"
#include "snap/WyOsnapPoint.h"

namespace WyCurvePointsHelper
{
// The result slots the search reports: the fourteen built-in modes and one
// custom slot.
HALDEMOR_EXPORT int GetOsnapPointsQuantity();
// The first mode of the priority order that the mask switches on, the
// running-snaps-off bit honoured; kOsnapEmpty when none is on.
HALDEMOR_EXPORT CWyOsnapPoint::OsnapMode GetPriorityOsnap(short mask);
// 2147483647 for mode 15 and any value outside 1 to 16.
HALDEMOR_EXPORT int GetOsnapPriority(CWyOsnapPoint::OsnapMode mode);
// Sets rows to the rows {mode, group} of the modes 1 to 14 and 16, in the
// priority order but for custom before nearest; answers the number of rows,
// 15 (not the number of groups, 3), so that a walk by the count reads them
// all.
HALDEMOR_EXPORT int GetOsnapGroupPriorities(const int (*&rows)[2]);
// -1 for mode 15 and any value outside 1 to 16.
HALDEMOR_EXPORT int GetOsnapGroupPriority(CWyOsnapPoint::OsnapMode mode);
} // namespace WyCurvePointsHelper
