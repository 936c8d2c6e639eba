#include "ostrel_modeler/OstrelRegionModeler.h"

#include <algorithm>
#include <cmath>

#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/DbCurveGe.h"
#include "db/entities/DbRegionOffset.h"
#include "ostrel_modeler/OstrelSubentNumbers.h"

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

// The curves handed to the caller with one reference each.
void handOut(OdRxObjectPtrArray& made, std::vector<OdDbCurve*>& curves)
{
  for (OdRxObjectPtr& pCurve : made)
    curves.push_back(static_cast<OdDbCurve*>(pCurve.detach()));
}

// The curves of the entity's explosion, regions exploded in their turn.
bool appendExploded(const OdDbEntity& entity, std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  OdRxObjectPtrArray pieces;
  if (entity.explode(pieces) != eOk)
    return false;
  for (const OdRxObjectPtr& pPiece : pieces)
  {
    const OdDbCurvePtr pCurve = OdDbCurve::cast(pPiece.get());
    if (!pCurve.isNull())
      curves.push_back(pCurve);
    else if (!appendExploded(*OdDbEntity::cast(pPiece.get()), curves))
      return false;
  }
  return true;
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

bool CWyOstrelRegionModeler::GetFaceExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                                            OdGeExtents3d& extents)
{
  OdBrBrep brep;
  return piecesOf(entity, brep) &&
         odBrAddExtents(odBrFaceAt(brep, ostrelNumberOf(face, OdDb::kFaceSubentType)), extents);
}

bool CWyOstrelRegionModeler::GetEdgeExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge,
                                            OdGeExtents3d& extents)
{
  OdBrBrep brep;
  return piecesOf(entity, brep) &&
         odBrAddExtents(odBrEdgeAt(brep, ostrelNumberOf(edge, OdDb::kEdgeSubentType)), extents);
}

bool CWyOstrelRegionModeler::GetCurveExtents(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents)
{
  return GetEntityExtents(OdSmartPtr<OdDbEntity>(curve), extents);
}

bool CWyOstrelRegionModeler::GetBorderCurves(OdSmartPtr<OdDbEntity> entity,
                                             std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  std::vector<OdSmartPtr<OdDbCurve>> found;
  if (OdDbRegion::cast(entity.get()).isNull() || !appendExploded(*entity, found))
    return false;
  curves.insert(curves.end(), found.begin(), found.end());
  return true;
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

bool CWyOstrelRegionModeler::MakeOffsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int /*mode*/,
                                              bool /*flag*/, OdSmartPtr<OdDbRegion>& result)
{
  return !region.isNull() && odDbOffsetRegion(*region, distance, result) == eOk;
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

OdResult CWyOstrelRegionModeler::ExtractEdges(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbCurve*>& curves)
{
  OdBrBrep brep;
  OdBrBrepEdgeTraverser edges;
  if (!piecesOf(entity, brep) || edges.setBrep(brep) != odbrOK)
    return eNotApplicable;
  OdRxObjectPtrArray made;
  for (; !edges.done(); edges.next())
  {
    const OdDbCurvePtr pCurve = odDbCurveOfEdge(edges.getEdge(), OdGeVector3d::kZAxis);
    if (pCurve.isNull())
      return eNotApplicable;
    made.append(OdRxObjectPtr(pCurve));
  }
  handOut(made, curves);
  return eOk;
}

OdResult CWyOstrelRegionModeler::ExtractFaceEdges(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                                                  std::vector<OdDbCurve*>& curves, OdGeVector3d* pNormal)
{
  OdBrBrep brep;
  if (!piecesOf(entity, brep))
    return eNotApplicable;
  const OdBrFace piece = odBrFaceAt(brep, ostrelNumberOf(face, OdDb::kFaceSubentType));
  if (piece.isNull())
    return eInvalidInput;
  OdRxObjectPtrArray made;
  if (!odDbFaceEdgeCurves(piece, pNormal ? *pNormal : OdGeVector3d::kZAxis, made))
    return eNotApplicable;
  handOut(made, curves);
  return eOk;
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

bool CWyOstrelRegionModeler::piecesOf(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep) const
{
  const OdDbRegionPtr pRegion = OdDbRegion::cast(entity.get());
  return !pRegion.isNull() && pRegion->brep(brep) == eOk;
}
