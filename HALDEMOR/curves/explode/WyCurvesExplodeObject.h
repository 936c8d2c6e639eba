// One call that explodes whatever curve it is given, a polyline of any of
// the three kinds or a spline, into records in space or into new database
// lines and arcs, freshly or from the object's cache; and the cached
// explosion of a spline into database curves. Any other class is refused
// (false, nothing written, no cache context made). The two doubles count
// for splines only.
#pragma once
#include "HaldemorExport.h"
#include "curves/explode/WyCurvesExplodeSpline.h"

namespace WyCurvesHelper
{
HALDEMOR_EXPORT bool ExplodeObjectToGeCurves(const OdDbObject* pObject, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                             double deviation, double angleDeviation, GeExplodeCtx3d* pCtx = nullptr, int flags = 0,
                             OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodeObjectToGeCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                  const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const GeExplodeCtx3d** ppCtx = nullptr,
                                  int* pFlags = nullptr, const OdGePlane** ppPlane = nullptr,
                                  const OdDb::Planarity** ppPlanarity = nullptr);
// Without a context the geometry explosion gets no flags, so degenerate
// pieces are always kept; the new curves belong to the caller's array.
HALDEMOR_EXPORT bool ExplodeObjectToDbCurves(const OdDbObject* pObject, DbPolylineSegmentArray& segments, const OdGeTol& tol,
                             double deviation, double angleDeviation, DbExplodeCtx* pCtx = nullptr, int flags = 0,
                             OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodeObjectToDbCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                  const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const DbExplodeCtx** ppCtx = nullptr, int* pFlags = nullptr,
                                  const OdGePlane** ppPlane = nullptr,
                                  const OdDb::Planarity** ppPlanarity = nullptr);
// Made from the spline's cached explosion in space (default flags), which
// stays stored too; the flags argument is neither read nor written. The
// record reports no plane: its planarity stays kNonPlanar.
HALDEMOR_EXPORT bool QueryExplodeSplineToDbCurves(const OdDbSpline* pSpline, CWyObjectCtx* pParent,
                                  const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const DbExplodeCtx** ppCtx = nullptr, int* pFlags = nullptr,
                                  const OdGePlane** ppPlane = nullptr,
                                  const OdDb::Planarity** ppPlanarity = nullptr);
} // namespace WyCurvesHelper
