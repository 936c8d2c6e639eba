// Region comparisons of the region toolkit: removing candidates that overlap
// with area, whether two regions or records have equal contours, and whether
// a region's border runs near another's.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"
#include "ge/GePoint3d.h"
#include "regions/WyRegion.h"

namespace WyRegions
{
// Erases the earlier region of each pair that shares more than 1e-5 of area
// until no two overlap; the point takes no part in the choice. Does nothing
// without the ACIS feature or a solid modeler.
HALDEMOR_EXPORT void treatIntersectingRegions(const OdGePoint3d& point, std::vector<OdSmartPtr<OdDbRegion>>& regions,
                                              double tol);
// Whether the outer contours are equal and each hole of a equals one of b's
// (a hole of b may answer for several), of as many curves and holes. The
// contour comparison may merge pieces of both records.
HALDEMOR_EXPORT bool areEqual(WyRegion& a, WyRegion& b, bool oriented, double tol);
// Whether the regions have equal boxes within tol and their face records
// pair off: each record of a equals one of b's, of as many records. False
// for a null region or without a solid modeler.
HALDEMOR_EXPORT bool areEqual(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, bool oriented, double tol);
// Whether b's border runs within 100 tol of a's: b lies inside a grown by
// 100 tol and holds a shrunk by 100 tol. False for a null region, without a
// solid modeler, or when a cannot be shrunk so far.
HALDEMOR_EXPORT bool areAlmostEqual(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, double tol);
} // namespace WyRegions
