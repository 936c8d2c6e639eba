// Explosion of polylines into their pieces: one line or circular arc record
// per piece, carrying the piece's bulge and widths, as planar records in the
// coordinates of the polyline's plane or as records in world coordinates;
// and the same pieces as new database lines and arcs. Each explosion can
// fill an explode context (curves/explode/WyCurvesExplodeCtx.h) and report the
// polyline's plane and planarity.
//
// Results: 0 done with at least one record, 1 aborted by the user (only when
// abort polling was asked for), -1 failed or nothing produced. The output is
// emptied first; a context is filled only when one is given.
#pragma once
#include <functional>

#include "HaldemorExport.h"
#include "core/WyCurvesCore.h"
#include "curves/explode/WyCurvesExplodeCtx.h"
#include "db/core/OdDb.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbObject;
class OdDbPolyline;
class OdGePlane;

namespace WyCurvesHelper
{
typedef OdArray<GePolylineSegment2d> GePolylineSegment2dArray;
typedef OdArray<GePolylineSegment3d> GePolylineSegment3dArray;
typedef OdArray<DbPolylineSegment> DbPolylineSegmentArray;

enum ExplodeResult : int
{
  kExplodeDone = 0,
  kExplodeAborted = 1,
  kExplodeFailed = -1
};

// A lightweight polyline: one record per piece, the closing piece of a
// closed polyline included; a record's index is its start vertex. The piece
// count of the context is the number of pieces, and bit 4 is added to the
// flags once a usable piece is found. The plane and planarity are written
// as soon as the polyline has two vertices.
HALDEMOR_EXPORT int ExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment2dArray& segments, const OdGeTol& tol,
                              bool pollAbort = false, GeExplodeCtx* pCtx = nullptr, int flags = 0,
                              OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);
HALDEMOR_EXPORT int ExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                              bool pollAbort = false, GeExplodeCtx3d* pCtx = nullptr, int flags = 0,
                              OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);

// The same in space, but each piece is first asked of keep with its ends in
// space and its bulge, and only the pieces it keeps are built; leftOut
// counts the others. Done also when every piece was left out.
typedef std::function<bool(const OdGePoint3d& start, const OdGePoint3d& end, double bulge)> PieceFilter;
HALDEMOR_EXPORT int ExplodePolylinePiecesToGeCurves(const OdDbPolyline* pPolyline,
                                                    GePolylineSegment3dArray& segments, const OdGeTol& tol,
                                                    bool pollAbort, const PieceFilter& keep, unsigned int& leftOut);

// 2D and 3D polylines follow their simple and fit vertices, never their
// spline control frame. A record's index is the position of its end vertex
// among all vertices, minus one; the closing record's is the number of
// vertices minus one. The piece count counts the closing piece of a closed
// polyline, as the lightweight explosion does. The 2D polyline's plane and
// planarity are written on success only; the 3D polyline's whenever either
// is asked for.
HALDEMOR_EXPORT int ExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, GePolylineSegment2dArray& segments,
                              const OdGeTol& tol, bool pollAbort = false, GeExplodeCtx* pCtx = nullptr,
                              int flags = 0, OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);
HALDEMOR_EXPORT int ExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, GePolylineSegment3dArray& segments,
                              const OdGeTol& tol, bool pollAbort = false, GeExplodeCtx3d* pCtx = nullptr,
                              int flags = 0, OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);
// Lines only, with bulge and widths 0.
HALDEMOR_EXPORT int ExplodePolylineToGeCurves(const OdDb3dPolyline* pPolyline, GePolylineSegment3dArray& segments,
                              const OdGeTol& tol, bool pollAbort = false, GeExplodeCtx3d* pCtx = nullptr,
                              int flags = 0, OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);
// Any of the three polyline classes, into records in space; -1 for another
// class, with the array and the out-parameters untouched.
HALDEMOR_EXPORT int ExplodePolylineToGeCurves(const OdDbObject* pObject, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                              bool pollAbort = false, GeExplodeCtx3d* pCtx = nullptr, int flags = 0,
                              OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);

// The pieces of the explosion in space as new lines (normal Z) and arcs of
// no database, with nothing of the source's properties. The flags apply only
// with a context: without one, degenerate pieces are converted too. The
// context's rays become ray entities. Abort polling covers the explosion and
// each conversion; an abort while converting keeps the pieces made so far.
HALDEMOR_EXPORT int ExplodePolylineToDbCurves(const OdDbObject* pObject, DbPolylineSegmentArray& segments, const OdGeTol& tol,
                              bool pollAbort = false, DbExplodeCtx* pCtx = nullptr, int flags = 0,
                              OdGePlane* pPlane = nullptr, OdDb::Planarity* pPlanarity = nullptr);

// The new line (normal Z) or arc of no database that ExplodePolylineToDbCurves
// makes of one record; null for a record of another kind.
HALDEMOR_EXPORT OdSmartPtr<OdDbCurve> NewDbCurve(const GePolylineSegment3d& segment, const OdGeTol& tol);
} // namespace WyCurvesHelper
