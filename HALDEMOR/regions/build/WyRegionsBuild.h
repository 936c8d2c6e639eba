// Regions from database curves: every region the curves' loops make (the
// SDK's loop finder, retried once at a looser point tolerance), or one
// region through the solid modeler; the modeler's conversions between
// regions and their records.
#pragma once
#include <list>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbPlaneSurface.h"
#include "db/entities/DbRegion.h"
#include "regions/WyRegion.h"
#include "root/OdArray.h"

namespace WyRegions
{
typedef OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>> CurveArray;

// The emptied vector takes every region of the curves' loops, made from
// copies turned head to tail (the caller's curves never change); true when
// there is one. A failed first try is retried once with the global point
// tolerance at 1.15e-5, which is restored on every path. combine replaces
// nested loops' regions by the faces they bound.
HALDEMOR_EXPORT bool createRegionsFromCurves(CurveArray& curves, std::vector<OdSmartPtr<OdDbRegion>>& regions,
                                             double tol, bool combine);
HALDEMOR_EXPORT bool createRegionsFromCurves(std::list<OdSmartPtr<OdDbCurve>>& curves,
                                             std::vector<OdSmartPtr<OdDbRegion>>& regions, double tol,
                                             bool combine);
// Copies of the curves, each pair of neighbours (the last with the first)
// turned to run head to tail.
HALDEMOR_EXPORT void orientSegments(const CurveArray& curves, CurveArray& oriented, double tol);
// One region through the modeler; below 1000 curves the SDK's first region
// of the caller's curves when the modeler makes none. Callers read the
// region, not the answer, which is the modeler's. False for no curves, no
// modeler or an SDK error; tol is not used.
HALDEMOR_EXPORT bool createRegionFromCurves(CurveArray& curves, OdSmartPtr<OdDbRegion>& region, double tol);
HALDEMOR_EXPORT bool createRegionFromCurves(std::list<OdSmartPtr<OdDbCurve>>& curves, OdSmartPtr<OdDbRegion>& region,
                                            double tol);
// A region of the surface's outline: its first face's region, rebuilt from
// its border curves into the first region they make. False, with the
// region empty, for no surface or one whose first piece is no region; false
// with the face's region kept when its curves make none.
HALDEMOR_EXPORT bool createRegionFromPlanarSurface(OdSmartPtr<OdDbPlaneSurface> surface, OdSmartPtr<OdDbRegion>& region);
// The modeler's contour of the curves; false for no curves or no modeler.
// tol is not used.
HALDEMOR_EXPORT bool createWyContourFromCurves(const CurveArray& curves, WyContour& contour, double tol);
// The emptied vector takes one record a face of the region (outer loop,
// then holes); false for a null region, no modeler or the modeler's
// failure. tol is not used.
HALDEMOR_EXPORT bool createWyRegionsFromRegion(OdSmartPtr<OdDbRegion>& region, std::vector<WyRegion>& regions,
                                               double tol);
// The modeler's region of the record; false without a modeler. tol is not
// used.
HALDEMOR_EXPORT bool createRegionFromWyRegion(WyRegion& region, OdSmartPtr<OdDbRegion>& result, double tol);
// A region of one face rebuilt without the holes whose polyline crosses
// itself (holes of other than lines and arcs stay); true when one went.
// False, the region as it was, for a region of no face or several.
HALDEMOR_EXPORT bool repareInvalidRegion(OdSmartPtr<OdDbRegion>& region, double tol);
} // namespace WyRegions
