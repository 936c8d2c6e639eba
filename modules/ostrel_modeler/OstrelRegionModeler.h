// The region and curve operations of the solid-modeler modules, on the SDK's
// regions (Open CASCADE) and curves. Both modules offer them; the dummy one
// keeps them when the solid operations come.
#pragma once
#include "services/modules/WyOstrelModelerExtension.h"

class CWyOstrelRegionModeler : public CWyOstrelModelerExtension
{
public:
  // The loops' regions taken by area, largest first: each is taken away
  // where it lies inside what is built so far, else added (nested loops
  // alternate between area and hole).
  bool RegionFromCurves(const OdRxObjectPtrArray& curves, OdSmartPtr<OdDbRegion>& region) override;
  bool GetEntityExtents(OdSmartPtr<OdDbEntity> entity, OdGeExtents3d& extents) override;
  bool GetCurveExtents(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents) override;
  // The points of OdDbEntity::intersectWith on both curves; the codes mark
  // points at a curve's start (1) or end (2) within gTol.equalPoint().
  bool CurveIntersections(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2,
                          std::vector<OdGePoint3d>& points, std::vector<CWyCurveIntersection>& records) override;
  bool MakeOffsetCurves(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                        std::vector<OdSmartPtr<OdDbCurve>>& curves) override;
  // On the border within tol is not inside: 0, with the record's second
  // byte set.
  int PointInRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point, CONTAINMENTDATA& data,
                    double tol) override;
};
