// Regions from closed planar curves, facing a given side.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"

class OdGeVector3d;

namespace WyCurves
{
// Fills regions (emptied first) with the regions of a region (itself) or of
// a closed curve of an area above 1e-10, keeping those whose normal is not
// parallel to normal or points its way; a curve whose regions point against
// normal is tried once more reversed. The caller's curve is never changed:
// the work is done on a copy. True when any region results.
HALDEMOR_EXPORT bool ConvertToRegions(OdDbObjectPtr pObject, std::vector<OdDbRegionPtr>& regions,
                                      const OdGeVector3d& normal);
} // namespace WyCurves
