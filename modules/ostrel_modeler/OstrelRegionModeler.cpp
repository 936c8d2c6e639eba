#include "ostrel_modeler/OstrelRegionModeler.h"

#include <algorithm>
#include <cmath>

#include "br/BrBrep.h"

namespace
{
double areaOf(const OdDbRegion& region)
{
  double area = 0.0;
  region.getArea(area);
  return area;
}

OdDbRegionPtr copyOf(const OdDbRegion& region)
{
  return OdDbRegion::cast(region.clone().get());
}

// The region lies inside the other one: their common part is all of it.
bool liesInside(const OdDbRegion& region, const OdDbRegion& other)
{
  const OdDbRegionPtr common = copyOf(other);
  if (common->booleanOper(OdDb::kBoolIntersect, copyOf(region).get()) != eOk)
    return false;
  const double area = areaOf(region);
  return std::fabs(areaOf(*common) - area) <= 1e-9 * std::max(1.0, area);
}

// 1 at the curve's start, 2 at its end, else 0.
OdInt32 endCode(const OdDbCurve& curve, const OdGePoint3d& point)
{
  OdGePoint3d start, end;
  if (curve.getStartPoint(start) == eOk && start.isEqualTo(point))
    return 1;
  if (curve.getEndPoint(end) == eOk && end.isEqualTo(point))
    return 2;
  return 0;
}

double paramOf(const OdDbCurve& curve, const OdGePoint3d& point)
{
  double param = 0.0;
  curve.getParamAtPoint(point, param);
  return param;
}
} // namespace

bool CWyOstrelRegionModeler::RegionFromCurves(const OdRxObjectPtrArray& curves, OdSmartPtr<OdDbRegion>& region)
{
  OdRxObjectPtrArray loops;
  if (OdDbRegion::createFromCurves(curves, loops) != eOk || loops.isEmpty())
    return false;
  std::vector<OdDbRegionPtr> byArea;
  for (const OdRxObjectPtr& loop : loops)
    byArea.push_back(OdDbRegion::cast(loop.get()));
  std::stable_sort(byArea.begin(), byArea.end(),
                   [](const OdDbRegionPtr& a, const OdDbRegionPtr& b) { return areaOf(*a) > areaOf(*b); });
  const OdDbRegionPtr result = byArea.front();
  for (std::size_t i = 1; i < byArea.size(); ++i)
  {
    const OdDb::BoolOperType operation = liesInside(*byArea[i], *result) ? OdDb::kBoolSubtract : OdDb::kBoolUnite;
    if (result->booleanOper(operation, byArea[i].get()) != eOk)
      return false;
  }
  region = result;
  return true;
}

bool CWyOstrelRegionModeler::GetEntityExtents(OdSmartPtr<OdDbEntity> entity, OdGeExtents3d& extents)
{
  OdGeExtents3d box;
  if (entity.isNull() || entity->getGeomExtents(box) != eOk)
    return false;
  extents.addExt(box);
  return true;
}

bool CWyOstrelRegionModeler::GetCurveExtents(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents)
{
  return GetEntityExtents(OdSmartPtr<OdDbEntity>(curve), extents);
}

bool CWyOstrelRegionModeler::CurveIntersections(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2,
                                                std::vector<OdGePoint3d>& points,
                                                std::vector<CWyCurveIntersection>& records)
{
  OdGePoint3dArray found;
  if (curve1.isNull() || curve2.isNull() || curve1->intersectWith(curve2.get(), OdDb::kOnBothOperands, found) != eOk)
    return false;
  for (const OdGePoint3d& point : found)
  {
    CWyCurveIntersection record;
    record.param1 = paramOf(*curve1, point);
    record.param2 = paramOf(*curve2, point);
    record.code1 = endCode(*curve1, point);
    record.code2 = endCode(*curve2, point);
    points.push_back(point);
    records.push_back(record);
  }
  return true;
}

bool CWyOstrelRegionModeler::MakeOffsetCurves(OdSmartPtr<OdDbCurve> curve, double distance, int /*side*/,
                                              std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  OdRxObjectPtrArray offsets;
  if (curve.isNull() || curve->getOffsetCurves(distance, offsets) != eOk)
    return false;
  for (const OdRxObjectPtr& offset : offsets)
    curves.push_back(OdDbCurve::cast(offset.get()));
  return true;
}

int CWyOstrelRegionModeler::PointInRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point,
                                          CONTAINMENTDATA& data, double tol)
{
  OdBrBrep brep;
  BrPointContainment containment = kOutside;
  if (region.isNull() || region->brep(brep) != eOk || brep.getPointContainment(point, tol, containment) != odbrOK)
    return 0;
  data.inside = containment == kInside ? 1 : 0;
  data.boundary = containment == kOnBoundary ? 1 : 0;
  return data.inside;
}
