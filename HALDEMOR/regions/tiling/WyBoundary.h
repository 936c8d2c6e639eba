// The boundary around a picked point in a tiling's curve graph: the loop of
// the nearest curve that holds the point, with its islands cut out, and the
// small queries the search uses.
#pragma once
#include <list>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "regions/tiling/WyCurveEx.h"
#include "regions/tiling/WyTiling.h"

namespace WyBoundary
{
// The position of the live entry nearest to the point, not excluded; the
// lowest position among equal distances; -1 for none.
HALDEMOR_EXPORT int findNearestCurve(const CCurveExList& list, const OdGePoint3d& point,
                                     const std::list<int>& excluded);
// Whether the entry's curve lies inside one of the tiling's regions.
HALDEMOR_EXPORT bool insideTiling(CCurveEx* entry, CWyTiling& tiling);
// Whether two entries of the loop that are not neighbours on the ring end at
// the same point.
HALDEMOR_EXPORT bool isTouchingItself(CCurveExList& loop, double tol);
// The boundary around the point in region (empty when none). 0 for an empty
// list or a boundary found, 1 when no candidate curve is left or the passes
// ran out without one.
HALDEMOR_EXPORT int createBoundary(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point,
                                   OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling);
} // namespace WyBoundary
