// Curves split into groups that touch end to end.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

namespace WyCurvesHelper
{
// Two curves are connected when an end point of one meets an end point of
// the other within the larger of their size-scaled tolerances; a group is a
// connected component. Groups come in the order of their smallest index and
// hold their elements in depth-first preorder from it, neighbours in
// increasing index; elements that are no curves are groups of their own.
// The groups are cleared first; always true.
HALDEMOR_EXPORT bool groupCurvesByConnectivity(const OdArray<OdRxObjectPtr>& curves, std::vector<OdArray<OdRxObjectPtr>>& groups);
} // namespace WyCurvesHelper
