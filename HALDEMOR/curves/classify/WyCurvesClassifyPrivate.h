// What the classification remembers, for its tests.
#pragma once

namespace WyCurvesHelper
{
// Classes remembered for the mode, with a kind or without one.
unsigned int DbObjectTypeMemoSize(bool exact);
} // namespace WyCurvesHelper
