// What the classification remembers, for its tests.
#pragma once
#include "HaldemorExport.h"

namespace WyCurvesHelper
{
// Classes remembered for the mode, with a kind or without one.
HALDEMOR_EXPORT unsigned int DbObjectTypeMemoSize(bool exact);
} // namespace WyCurvesHelper
