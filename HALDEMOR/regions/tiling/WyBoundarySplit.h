// The split driver: turns a tiling's input (region records and loose
// curves) into its curve list, cut at every meeting and cleaned, with the
// linking of consecutive pieces and the group boxes it uses.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GeVector3d.h"
#include "regions/WyRegion.h"
#include "regions/tiling/WyCurveEx.h"
#include "root/OdArray.h"

namespace WyBoundary
{
// Builds the list from the regions and the curves: each input item's
// pieces share a source index (a curve that crosses itself gives each
// piece its own), consecutive pieces are linked, and the split stages run
// in their fixed order. Every run starts the walk's step tilingeps afresh
// from 0.01. Curves with coordinates that are not finite are refused. 2
// when both inputs are empty, else 0; splits and points count the cuts
// and the meeting records. The normal is not used.
HALDEMOR_EXPORT int intersectNSplitAll_ALL(const OdGeExtents3d& box, std::vector<WyRegion>& regions,
                                           OdRxObjectPtrArray& curves, const OdGeVector3d& normal,
                                           unsigned int& splits, unsigned int& points, CCurveExList& list);
// Links the consecutive entries from first to last (both in the list,
// first not after last) through their prev and next lists where their
// ends meet; closed links the last of the list back to the first.
HALDEMOR_EXPORT void setNextPrev(CCurveExList& list, CCurveEx* first, CCurveEx* last, bool closed);
// Numbers the entries by position and makes one box per run of
// consecutive entries with equal source index.
HALDEMOR_EXPORT void evaluateBoxes(CCurveExList& list, std::vector<OdGeExtents3d>& boxes);
} // namespace WyBoundary
