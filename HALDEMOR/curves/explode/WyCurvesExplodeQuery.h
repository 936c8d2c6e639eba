// The cached explosions of polylines: the first query on a polyline
// explodes it into its cache context (curves/cache/WyObjectCtxCurves.h), and every
// later query hands out the same record until the context is reset. The
// pointers lent out belong to the context.
//
// Arguments: the polyline; the parent context (counts only when the context
// is made); the segments; the tolerance and, through pFlags, the explode
// flags the explosion is made with (55 without pFlags) — both count only
// when the query computes; pFlags then receives the flags the stored record
// was made with; the context, plane and planarity of the record. False, with
// nothing written, without an object manager or a context, and when the
// explosion fails; a context the query made is then removed again.
#pragma once
#include "HaldemorExport.h"
#include "curves/explode/WyCurvesExplode.h"

class CWyObjectCtx;

namespace WyCurvesHelper
{
HALDEMOR_EXPORT bool QueryExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx = nullptr, int* pFlags = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment2dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx** ppCtx = nullptr, int* pFlags = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx = nullptr, int* pFlags = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment2dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx** ppCtx = nullptr, int* pFlags = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
// The plane and planarity of a 3D polyline are found the first time a query
// asks for either, so that they are always the polyline's own.
HALDEMOR_EXPORT bool QueryExplodePolylineToGeCurves(const OdDb3dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx = nullptr, int* pFlags = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
// Any of the three classes, in space; false for another class, which gets
// no context.
HALDEMOR_EXPORT bool QueryExplodePolylineToGeCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx = nullptr, int* pFlags = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);

// The pieces as database lines and arcs, kept as the context's sub-objects;
// they are made from the cached explosion in space (default flags), which
// stays stored too. The int argument is neither read nor written.
HALDEMOR_EXPORT bool QueryExplodePolylineToDbCurves(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx = nullptr, int* pUnused = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodePolylineToDbCurves(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx = nullptr, int* pUnused = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodePolylineToDbCurves(const OdDb3dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx = nullptr, int* pUnused = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
HALDEMOR_EXPORT bool QueryExplodePolylineToDbCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx = nullptr, int* pUnused = nullptr,
                                    const OdGePlane** ppPlane = nullptr,
                                    const OdDb::Planarity** ppPlanarity = nullptr);
} // namespace WyCurvesHelper
