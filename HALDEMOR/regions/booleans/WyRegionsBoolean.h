// Booleans of two regions on copies, and whether two regions' borders meet.
// The operands are never changed.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"
#include "ge/GeExtents3d.h"

namespace WyRegions
{
// A new region: a minus b, the common part, or the union. eNotApplicable (5)
// and null for an empty operand; otherwise the copy of a that the SDK's
// Boolean left, with the Boolean's code, also when it failed. An error
// thrown by the Boolean is kept as the code with the copy unchanged; an
// abort (eUserBreakTiling) passes to the caller.
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> subtractRegions(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b,
                                                       OdResult& code);
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> intersectRegions(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b,
                                                        OdResult& code);
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> uniteRegions(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b,
                                                    OdResult& code);

// Whether the SDK finds a point where the regions meet; the boxes (the
// modeler's with the ACIS feature, else the SDK's) must overlap first. The
// tolerance is not used.
HALDEMOR_EXPORT bool intersect(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, double tol);
// Whether a border curve of a crosses or touches one of b, after the given
// boxes overlap; false without a modeler.
HALDEMOR_EXPORT bool doIntersect(OdSmartPtr<OdDbRegion> a, const OdGeExtents3d& boxA, OdSmartPtr<OdDbRegion> b,
                                 const OdGeExtents3d& boxB, double tol);

// Whether the boxes overlap on every axis within the global point
// tolerance.
HALDEMOR_EXPORT bool boxesOverlap(const OdGeExtents3d& a, const OdGeExtents3d& b);
} // namespace WyRegions
