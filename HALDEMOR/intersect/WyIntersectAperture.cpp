/*
 * Pairs an entity's path with the list of its pieces: a polyline's cached segments are each
 * wrapped in a run-time path, while any other entity contributes the detail path it arrived with,
 * if it has one.
 */
#include "intersect/WyIntersectAperture.h"

#include "curves/classify/WyCurvesClassify.h"
#include "curves/explode/WyCurvesExplodeQuery.h"
#include "documents/utils/WyCalculationAbort.h"

namespace
{
bool isPolyline(const OdDbEntity* pEntity)
{
  switch (WyCurvesHelper::GetDbObjectType(pEntity))
  {
  case WyCurvesHelper::kDbObjectTypePolyline:
  case WyCurvesHelper::kDbObjectType2dPolyline:
  case WyCurvesHelper::kDbObjectType3dPolyline:
    return true;
  default:
    return false;
  }
}

CWySubentPaths::Value detailOf(const CWyDetailedSubentPath& path)
{
  CWySubentPaths::Value value;
  if (!path.m_pDetail.isNull())
    value.append(path.m_pDetail);
  return value;
}

// One run-time path per piece; the piece is the path's last object.
CWySubentPaths::Value piecesOf(const OdDbEntity* pEntity, const OdGeTol& tol)
{
  CWySubentPaths::Value value;
  const WyCurvesHelper::DbPolylineSegmentArray* pSegments = nullptr;
  if (!WyCurvesHelper::QueryExplodePolylineToDbCurves(pEntity, nullptr, &pSegments, tol) || !pSegments)
    return value;
  for (const WyCurvesHelper::DbPolylineSegment& segment : *pSegments)
  {
    if (segment.m_pCurve.isNull())
      continue;
    OdRxObjectPtrArray objects;
    // The path refers to the segment's own curve object, not a clone, so a change made through the
    // piece path also reaches the polyline's cached segments.
    objects.append(OdRxObjectPtr(segment.m_pCurve.get()));
    CWySubentRxPathPtr pPiece = OdRxObjectImpl<CWySubentRxPath>::createObject();
    pPiece->set(objects);
    value.append(pPiece);
  }
  return value;
}
} // namespace

int WySelectionSetHelper::FilterObjectByAperture(int level, const CWyView*, const CWyDetailedSubentPath& path, int,
                                                 CWySubentPaths& paths, const OdGePoint3d&, const OdGeTol& tol,
                                                 double, bool abortable, bool append)
{
  // Clearing comes before every early return, so without append a result of 1 or 2 leaves the
  // output empty.
  if (!append)
    paths = CWySubentPaths();
  // Decided before the abort check and without opening the entity, so a negative level gives
  // neither 2 nor 1.
  if (level < 0)
  {
    paths.insert({path.m_pPath, detailOf(path)});
    return 0;
  }
  if (abortable && Wy::IsCalculationAbortEvent())
    return 2;
  const OdDbEntityPtr pEntity = path.subentPtr(CWyDetailedSubentPath::kPiece);
  if (pEntity.isNull())
    return 1;
  // If the explode query fails, the polyline's path is still inserted, with an empty list, and the
  // result is 0.
  const CWySubentPaths::Value pieces = isPolyline(pEntity.get()) ? piecesOf(pEntity.get(), tol) : detailOf(path);
  paths.insert({path.m_pPath, pieces});
  return 0;
}
