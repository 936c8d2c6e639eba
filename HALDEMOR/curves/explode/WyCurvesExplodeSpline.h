// Explosion of splines into chains of circular arcs and line segments, the
// form in which polylines explode: the spline is sampled within the
// deviation and an arc is put through each run of three sample points (a
// line where no arc passes). Each arc record carries the bulge a polyline
// vertex would have for it. Never polled for a user abort.
//
// Flags: 64 drops a piece whose chord is degenerate (its number is used up
// all the same), 8 leaves the sample parameters in the context's list, and
// all bits select the context's parts. True when a record came out.
#pragma once
#include "HaldemorExport.h"
#include "curves/explode/WyCurvesExplode.h"

class CWyObjectCtx;
class OdDbSpline;

namespace WyCurvesHelper
{
// Planar records in the coordinates that the plane's normal gives (its
// origin plays no part); bulges positive counter-clockwise there.
HALDEMOR_EXPORT bool ExplodeSplineToGeCurves(const OdDbSpline* pSpline, const OdGePlane& plane, GePolylineSegment2dArray& segments,
                             const OdGeTol& tol, double deviation, double angleDeviation,
                             GeExplodeCtx* pCtx = nullptr, int flags = 0);
// Records in space; a bulge is positive for an arc that turns
// counter-clockwise seen from +Z (or about a normal across Z). The plane
// and planarity are neither read nor written.
HALDEMOR_EXPORT bool ExplodeSplineToGeCurves(const OdDbSpline* pSpline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                             double deviation, double angleDeviation, GeExplodeCtx3d* pCtx = nullptr,
                             int flags = 0, OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);

// The cached forms, made from the spline's cached sample points and kept
// in its context until a reset. The planar record keeps the plane of the
// query that made it. Plane and planarity are never written.
HALDEMOR_EXPORT bool QueryExplodeSplineToGeCurves(const OdDbSpline* pSpline, const OdGePlane& plane, CWyObjectCtx* pParent,
                                  const GePolylineSegment2dArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const GeExplodeCtx** ppCtx = nullptr,
                                  int* pFlags = nullptr);
HALDEMOR_EXPORT bool QueryExplodeSplineToGeCurves(const OdDbSpline* pSpline, CWyObjectCtx* pParent,
                                  const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const GeExplodeCtx3d** ppCtx = nullptr,
                                  int* pFlags = nullptr, const OdGePlane** ppPlane = nullptr,
                                  const OdDb::Planarity** ppPlanarity = nullptr);
} // namespace WyCurvesHelper
