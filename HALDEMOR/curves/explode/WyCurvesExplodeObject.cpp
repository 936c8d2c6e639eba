/*
 * Picks the explosion by the class of the object: the three polyline classes go to the polyline
 * functions, a spline to the spline functions, and anything else ends in false. The direct calls
 * fill arrays and contexts of the caller, while the Query calls hand out pointers into a record
 * kept with the object. Database curves take two steps, first records in space, then a line or arc
 * for each record that has one.
 */
#include "curves/explode/WyCurvesExplodeObject.h"

#include "curves/explode/WyCurvesExplodePrivate.h"
#include "curves/explode/WyCurvesExplodeQuery.h"
#include "curves/sample/WyCurvesSampleQueryPrivate.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
namespace
{
bool isPolyline(const OdDbObject* pObject)
{
  // The object must not be null, since AsKind calls isKindOf on it without a test.
  return AsKind<OdDbPolyline>(pObject) || AsKind<OdDb2dPolyline>(pObject) || AsKind<OdDb3dPolyline>(pObject);
}

constexpr int kSubObjectsStored = CWyObjectCtx::kResetSubObjects;
} // namespace

bool ExplodeObjectToGeCurves(const OdDbObject* pObject, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                             double deviation, double angleDeviation, GeExplodeCtx3d* pCtx, int flags,
                             OdGePlane* pPlane, OdDb::Planarity* pPlanarity)
{
  if (isPolyline(pObject))
    return ExplodePolylineToGeCurves(pObject, segments, tol, false, pCtx, flags, pPlane, pPlanarity) ==
           kExplodeDone;
  // The spline explosion takes no plane arguments, so pPlane and pPlanarity keep whatever the
  // caller had in them.
  if (const OdDbSpline* pSpline = AsKind<OdDbSpline>(pObject))
    return ExplodeSplineToGeCurves(pSpline, segments, tol, deviation, angleDeviation, pCtx, flags);
  return false;
}

bool QueryExplodeObjectToGeCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                  const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const GeExplodeCtx3d** ppCtx, int* pFlags,
                                  const OdGePlane** ppPlane, const OdDb::Planarity** ppPlanarity)
{
  if (isPolyline(pObject))
    return QueryExplodePolylineToGeCurves(pObject, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
  if (const OdDbSpline* pSpline = AsKind<OdDbSpline>(pObject))
    return QueryExplodeSplineToGeCurves(pSpline, pParent, ppSegments, tol, deviation, angleDeviation, ppCtx, pFlags);
  return false;
}

bool ExplodeObjectToDbCurves(const OdDbObject* pObject, DbPolylineSegmentArray& segments, const OdGeTol& tol,
                             double deviation, double angleDeviation, DbExplodeCtx* pCtx, int flags,
                             OdGePlane* pPlane, OdDb::Planarity* pPlanarity)
{
  segments.clear();
  // The caller's context holds ray entities, but the explosion works with geometric rays, so it
  // fills this local context and Assign converts it at the end.
  GeExplodeCtx3d local;
  GePolylineSegment3dArray pieces;
  GeExplodeCtx3d* pLocal = pCtx ? &local : nullptr;
  const int localFlags = pCtx ? flags : 0;
  bool exploded = false;
  if (isPolyline(pObject))
    exploded = ExplodePolylineToGeCurves(pObject, pieces, tol, false, pLocal, localFlags, pPlane, pPlanarity) ==
               kExplodeDone;
  else if (const OdDbSpline* pSpline = AsKind<OdDbSpline>(pObject))
    exploded = ExplodeSplineToGeCurves(pSpline, pieces, tol, deviation, angleDeviation, pLocal, localFlags);
  if (!exploded)
    return false;
  AppendDbCurves(pieces, segments, tol, false);
  // Only parts that both sides have get through: with flags 5 (start ray and segments) and a local
  // context that found no ray and holds 4, the parts taken are 5 & 4 = 4.
  if (pCtx)
    pCtx->Assign(local, flags);
  // Records that are neither line nor arc give no curve, so a successful explosion can still end
  // in false.
  return !segments.isEmpty();
}

bool QueryExplodeObjectToDbCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                  const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const DbExplodeCtx** ppCtx, int* pFlags,
                                  const OdGePlane** ppPlane, const OdDb::Planarity** ppPlanarity)
{
  if (isPolyline(pObject))
    return QueryExplodePolylineToDbCurves(pObject, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
  if (const OdDbSpline* pSpline = AsKind<OdDbSpline>(pObject))
    return QueryExplodeSplineToDbCurves(pSpline, pParent, ppSegments, tol, deviation, angleDeviation, ppCtx, pFlags,
                                        ppPlane, ppPlanarity);
  return false;
}

bool QueryExplodeSplineToDbCurves(const OdDbSpline* pSpline, CWyObjectCtx* pParent,
                                  const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const DbExplodeCtx** ppCtx, int*, const OdGePlane** ppPlane,
                                  const OdDb::Planarity** ppPlanarity)
{
  Privates::SplineGuard guard(pSpline, pParent);
  CWySplineCtx* pCtx = guard.GetCtx();
  if (!pCtx)
    return false;
  CWyCurveCtxCommon::ExplodedToSubObjects& record = *pCtx->GetExplodedToSubObjects();
  // This bit alone decides whether the record is built, so the tolerance and deviations count only
  // in the call that fills it; later calls get the stored curves whatever they pass.
  if (!(pCtx->GetCtxFlags() & kSubObjectsStored))
  {
    const GePolylineSegment3dArray* pPieces = nullptr;
    const GeExplodeCtx3d* pPiecesCtx = nullptr;
    if (!QueryExplodeSplineToGeCurves(pSpline, nullptr, &pPieces, tol, deviation, angleDeviation, &pPiecesCtx))
      return false;
    AppendDbCurves(*pPieces, record.m_segments, tol, false);
    record.m_ctx.Assign(*pPiecesCtx, kExplodeDefault);
    record.m_valid = true;
    // The bit is set once curves and context are complete. A failed explosion returns earlier,
    // without bit or commit, so the next query tries again.
    pCtx->SetCtxFlags(pCtx->GetCtxFlags() | kSubObjectsStored);
    guard.Commit();
  }
  *ppSegments = &record.m_segments;
  if (ppCtx)
    *ppCtx = &record.m_ctx;
  if (ppPlane)
    *ppPlane = &record.m_plane;
  if (ppPlanarity)
    *ppPlanarity = &record.m_planarity;
  // An explosion that gave no curves is stored too, and later queries answer false from the
  // record.
  return !record.m_segments.isEmpty();
}
} // namespace WyCurvesHelper
