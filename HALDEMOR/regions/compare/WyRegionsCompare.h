// Region comparisons of the region toolkit: removing candidates that overlap
// with area, and whether a region's border runs near another's.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"
#include "ge/GePoint3d.h"

namespace WyRegions
{
// Erases the earlier region of each pair that shares more than 1e-5 of area
// until no two overlap; the point takes no part in the choice. Does nothing
// without the ACIS feature or a solid modeler.
HALDEMOR_EXPORT void treatIntersectingRegions(const OdGePoint3d& point, std::vector<OdSmartPtr<OdDbRegion>>& regions,
                                              double tol);
// Whether b's border runs within 100 tol of a's: b lies inside a grown by
// 100 tol and holds a shrunk by 100 tol. False for a null region, without a
// solid modeler, or when a cannot be shrunk so far.
HALDEMOR_EXPORT bool areAlmostEqual(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, double tol);
} // namespace WyRegions
