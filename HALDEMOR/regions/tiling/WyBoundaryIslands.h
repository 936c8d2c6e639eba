// The islands of a boundary: earlier results and the closed figures of the
// remaining curves inside it are cut out, and what is left must extrude.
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
// Cuts the islands out of region, which is emptied when what is left does
// not extrude or a step of the cutting fails. An abort goes on up.
HALDEMOR_EXPORT void findAllIslands(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point,
                                    CCurveExList& loop, OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling);
// Whether the region extrudes by 1 along the normal into a solid with faces;
// false for an empty region and when the extrusion fails or throws.
HALDEMOR_EXPORT bool canExtrude(OdSmartPtr<OdDbRegion>& region, const OdGeVector3d& normal);
// Appends the loop regions of the list's curves to the tiling's, nearest
// curve first.
HALDEMOR_EXPORT void createBoundaries(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point,
                                      CWyTiling& tiling);
// As findNearestCurve, skipping entries walked in both directions too.
HALDEMOR_EXPORT int findNearestCurve2(const CCurveExList& list, const OdGePoint3d& point,
                                      const std::list<int>& excluded);
} // namespace WyBoundary
