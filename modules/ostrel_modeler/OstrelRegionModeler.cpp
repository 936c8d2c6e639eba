/*
 * Answers region and curve queries by way of region booleans, the boundary representation and the
 * closed-form curve meetings. Operations on a numbered face or edge first obtain the
 * representation through piecesOf, which accepts regions alone, and then find the piece by its
 * number. Conversions between regions and WyRegion records go through loops of curves:
 * recordOfFace reads a face into contours, and regionOfLoop turns a contour back into a region.
 * Results are mostly gathered in locals and handed over at the end, so a failure halfway leaves
 * the caller's output as it was.
 */
#include "ostrel_modeler/OstrelRegionModeler.h"

#include <algorithm>
#include <cmath>

#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/DbCurveGe.h"
#include "db/entities/DbRegionOffset.h"
#include "ostrel_modeler/OstrelCurveMeetings.h"
#include "ostrel_modeler/OstrelSubentNumbers.h"
#include "regions/WyRegion.h"
#include "regions/build/WyRegionsBuild.h"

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
  // The intersection replaces the region it is called on, so both operands are copies and the
  // caller's regions keep their shape.
  const OdDbRegionPtr common = copyOf(other);
  if (common->booleanOper(OdDb::kBoolIntersect, copyOf(region).get()) != eOk)
    return false;
  const double area = areaOf(region);
  // The tolerance is relative for areas above 1 and absolute below: an area of 1000 may differ by
  // 1e-6, an area of 0.5 by 1e-9.
  return std::fabs(areaOf(*common) - area) <= 1e-9 * std::max(1.0, area);
}

// 1 at the curve's start, 2 at its end, else 0.
OdInt32 endCode(const OdDbCurve& curve, const OdGePoint3d& point)
{
  OdGePoint3d start, end;
  // The start is tested first, so a closed curve whose start and end coincide answers 1 there,
  // never 2.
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
  // detach gives up the smart pointer's reference without releasing it, so the caller must release
  // each curve. The static cast needs an array that holds nothing but curves, as both callers
  // build it.
  for (OdRxObjectPtr& pCurve : made)
    curves.push_back(static_cast<OdDbCurve*>(pCurve.detach()));
}

// The curves of the entity's explosion, regions exploded in their turn.
bool appendExploded(const OdDbEntity& entity, std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  // On failure the curves found so far stay in the output, so GetBorderCurves passes a local list.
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
// How far apart the ends of neighbouring pieces of one loop may lie.
constexpr double kJoinTol = 1e-6;

void addBoxes(WyContour& contour)
{
  for (const OdDbCurvePtr& pCurve : contour.curves)
  {
    OdGeExtents3d box;
    // A curve that cannot give its extents adds nothing to the box, and the contour is still made.
    if (pCurve->getGeomExtents(box) == eOk)
      contour.extents.addExt(box);
  }
}

// Copies of the curves turned to run head to tail; the lone closed curve of
// a one-piece loop is copied as it runs.
WyRegions::CurveArray headToTail(const OdRxObjectPtrArray& curves)
{
  WyRegions::CurveArray oriented;
  if (curves.size() == 1)
    oriented.append(curves[0]->clone());
  else
    WyRegions::orientSegments(curves, oriented, kJoinTol);
  return oriented;
}

// The contour of the curves, which run head to tail.
void fillContour(const WyRegions::CurveArray& oriented, const OdGeVector3d& normal, WyContour& contour)
{
  contour.curves.clear();
  for (const OdRxObjectPtr& pCurve : oriented)
    contour.curves.push_back(OdDbCurve::cast(pCurve.get()));
  contour.normal = normal;
  // addBoxes only enlarges the box, so a reused contour must start from an empty one.
  contour.extents = OdGeExtents3d();
  addBoxes(contour);
}

// New curves over the loop's edges in its order; false at an edge without one.
bool loopCurves(const OdBrLoop& loop, const OdGeVector3d& normal, OdRxObjectPtrArray& curves)
{
  OdBrLoopEdgeTraverser edges;
  if (edges.setLoop(loop) != odbrOK)
    return false;
  for (; !edges.done(); edges.next())
  {
    const OdDbCurvePtr pCurve = odDbCurveOfEdge(edges.getEdge(), normal);
    if (pCurve.isNull())
      return false;
    curves.append(OdRxObjectPtr(pCurve));
  }
  // A loop without edges counts as a failure too, so fillContour is not given an empty loop from
  // here.
  return !curves.isEmpty();
}

// The record of a planar face: its outer loop, then its holes, each on the
// face's normal; false, the record untouched, for any other face.
bool recordOfFace(const OdBrFace& face, WyRegion& record)
{
  OdGePoint3d point;
  OdGeVector3d normal;
  OdBrFaceLoopTraverser loops;
  if (odBrFaceKind(face) != 1 || !odBrFacePointAndNormal(face, point, normal) || loops.setFace(face) != odbrOK)
    return false;
  WyRegion made;
  // The first loop the traverser gives is taken as the outer one and each later loop as a hole;
  // the order of traversal is the only thing that tells them apart.
  for (bool outer = true; !loops.done(); loops.next(), outer = false)
  {
    OdRxObjectPtrArray curves;
    if (!loopCurves(loops.getLoop(), normal, curves))
      return false;
    WyContour& contour = outer ? made.outer : made.holes.emplace_back();
    fillContour(headToTail(curves), normal, contour);
  }
  made.normal = normal;
  // Holes lie within the outer loop, so its box serves for the whole record.
  made.extents = made.outer.extents;
  record = made;
  return true;
}

// The one region the curves make; null when they make none or several.
OdDbRegionPtr regionOfLoop(const std::vector<OdDbCurvePtr>& curves)
{
  OdRxObjectPtrArray array, regions;
  for (const OdDbCurvePtr& pCurve : curves)
    array.append(OdRxObjectPtr(pCurve));
  // Curves that close into two separate loops give two regions and are refused here, since a
  // contour stands for a single loop.
  if (OdDbRegion::createFromCurves(array, regions) != eOk || regions.size() != 1)
    return OdDbRegionPtr();
  return OdDbRegion::cast(regions[0].get());
}
} // namespace

// Makes one region of all the loops, working from the largest to the smallest, so that an
// enclosing loop is in place before those within it. Each loop is compared with the result so far,
// not with the other loops. With nested areas 100, 20 and 4, the 20 lies inside and is subtracted,
// leaving 80; the 4 then lies in the hole, shares no area with the result and is united, giving
// 84.
bool CWyOstrelRegionModeler::RegionFromCurves(const OdRxObjectPtrArray& curves, OdSmartPtr<OdDbRegion>& region)
{
  OdRxObjectPtrArray loops;
  if (OdDbRegion::createFromCurves(curves, loops) != eOk || loops.isEmpty())
    return false;
  std::vector<OdDbRegionPtr> byArea;
  for (const OdRxObjectPtr& loop : loops)
    byArea.push_back(OdDbRegion::cast(loop.get()));
  // The sort is stable, so loops of equal area keep the order in which createFromCurves gave them.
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
  // The box is added to what the caller already has, so one extents object can gather several
  // entities.
  extents.addExt(box);
  return true;
}

bool CWyOstrelRegionModeler::GetFaceExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                                            OdGeExtents3d& extents)
{
  OdBrBrep brep;
  // piecesOf must come first, because it fills the representation in which the face is then looked
  // up.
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
  if (curve1.isNull() || curve2.isNull())
    return false;
  // True settles the pair even when no point was appended: the curves are of a kind handled in
  // closed form and do not meet. Only false, which appends nothing, leads on to the general
  // intersection.
  if (ostrelMeetPlanarCurves(*curve1, *curve2, points, records))
    return true;
  OdGePoint3dArray found;
  if (curve1->intersectWith(curve2.get(), OdDb::kOnBothOperands, found) != eOk)
    return false;
  for (const OdGePoint3d& point : found)
  {
    // Points and records grow together, so the record at an index describes the point at the same
    // index, provided both lists came in with equal length.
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

// The mode and the flag have no effect; the distance alone determines the offset.
bool CWyOstrelRegionModeler::MakeOffsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int /*mode*/,
                                              bool /*flag*/, OdSmartPtr<OdDbRegion>& result)
{
  return !region.isNull() && odDbOffsetRegion(*region, distance, result) == eOk;
}

// The side argument is ignored, so the direction of the offset rests on the sign of the distance.
// New curves are appended after those already in the list.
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

bool CWyOstrelRegionModeler::RegionFromWyRegion(const WyRegion& record, OdSmartPtr<OdDbRegion>& region)
{
  const OdDbRegionPtr result = regionOfLoop(record.outer.curves);
  if (result.isNull())
    return false;
  // Holes are cut one after another from the outer region. One that does not make exactly one
  // region, or cannot be subtracted, fails the whole conversion, and the caller's region is not
  // assigned.
  for (const WyContour& hole : record.holes)
  {
    const OdDbRegionPtr pHole = regionOfLoop(hole.curves);
    if (pHole.isNull() || result->booleanOper(OdDb::kBoolSubtract, pHole.get()) != eOk)
      return false;
  }
  region = result;
  return true;
}

// Fills the contour with turned copies of the curves. A region is made from them only as a test
// and for its normal: it proves that they close into exactly one loop, and is then dropped.
bool CWyOstrelRegionModeler::WyContourFromCurves(const OdRxObjectPtrArray& curves, WyContour& contour)
{
  // Every object must be a curve before headToTail runs, as fillContour later casts the copies and
  // stores them unchecked.
  for (const OdRxObjectPtr& pCurve : curves)
    if (OdDbCurve::cast(pCurve.get()).isNull())
      return false;
  const WyRegions::CurveArray oriented = headToTail(curves);
  OdRxObjectPtrArray regions;
  OdGeVector3d normal;
  if (curves.isEmpty() || OdDbRegion::createFromCurves(oriented, regions) != eOk || regions.size() != 1 ||
      OdDbRegion::cast(regions[0].get())->getNormal(normal) != eOk)
    return false;
  fillContour(oriented, normal, contour);
  return true;
}

OdResult CWyOstrelRegionModeler::ExtractEdges(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbCurve*>& curves)
{
  OdBrBrep brep;
  OdBrBrepEdgeTraverser edges;
  if (!piecesOf(entity, brep) || edges.setBrep(brep) != odbrOK)
    return eNotApplicable;
  // The array holds the references until every edge has its curve; an early return releases them,
  // and the caller gets nothing.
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

// An entity without a usable representation gives eNotApplicable, while a face number that finds
// no face gives eInvalidInput. The normal is an input that is read and not written; null stands
// for the Z axis.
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
  // Failure returns 0 and leaves data untouched, so a caller who must tell it from a point outside
  // has to set data beforehand.
  if (region.isNull() || region->brep(brep) != eOk || brep.getPointContainment(point, tol, containment) != odbrOK)
    return 0;
  // A point on the boundary is not inside: it sets boundary to 1 and inside to 0, and the method
  // returns 0.
  data.inside = containment == kInside ? 1 : 0;
  data.boundary = containment == kOnBoundary ? 1 : 0;
  return data.inside;
}

int CWyOstrelRegionModeler::RegionToWyRegions(OdSmartPtr<OdDbRegion> region, std::vector<WyRegion>& records)
{
  OdBrBrep brep;
  OdBrBrepFaceTraverser faces;
  if (region.isNull() || region->brep(brep) != eOk || faces.setBrep(brep) != odbrOK)
    return 0;
  std::vector<WyRegion> made;
  // One face that is not planar or lacks an edge curve rejects the whole region, so records never
  // receives part of it. A region without faces returns 1 and adds nothing.
  for (; !faces.done(); faces.next())
    if (!recordOfFace(faces.getFace(), made.emplace_back()))
      return 0;
  records.insert(records.end(), made.begin(), made.end());
  return 1;
}

bool CWyOstrelRegionModeler::FaceToRegion(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, WyRegion& record)
{
  OdBrBrep brep;
  return piecesOf(entity, brep) && recordOfFace(odBrFaceAt(brep, ostrelNumberOf(face, OdDb::kFaceSubentType)), record);
}

// Gate for the operations that take any entity: one that is not a region ends here with false, and
// brep may be used only after true.
bool CWyOstrelRegionModeler::piecesOf(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep) const
{
  const OdDbRegionPtr pRegion = OdDbRegion::cast(entity.get());
  return !pRegion.isNull() && pRegion->brep(brep) == eOk;
}
