// Polyline pieces as database curves: each record of the explosion in space
// becomes a new line or arc of no database.
#include "curves/explode/WyCurvesExplode.h"
#include "curves/explode/WyCurvesExplodePrivate.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"

namespace WyCurvesHelper
{
namespace
{
// Lines get the normal Z whatever the polyline's plane.
OdSmartPtr<OdDbCurve> newLine(const OdGePoint3d& start, const OdGePoint3d& end)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  pLine->setNormal(OdGeVector3d::kZAxis);
  return OdSmartPtr<OdDbCurve>(pLine.get());
}
} // namespace

// An arc closed under the tolerance would be a circle: its chord stands in.
OdSmartPtr<OdDbCurve> NewDbCurve(const GePolylineSegment3d& segment, const OdGeTol& tol)
{
  if (segment.m_kind == kSegmentLine)
    return newLine(segment.m_line.startPoint(), segment.m_line.endPoint());
  if (segment.m_kind != kSegmentArc)
    return OdSmartPtr<OdDbCurve>();
  OdSmartPtr<OdDbArc> pArc;
  OdSmartPtr<OdDbCircle> pCircle;
  if (ConvertToDbObject(segment.m_arc, pArc, pCircle, tol) == 1)
    return OdSmartPtr<OdDbCurve>(pArc.get());
  return newLine(segment.m_arc.startPoint(), segment.m_arc.endPoint());
}

bool AppendDbCurves(const GePolylineSegment3dArray& pieces, DbPolylineSegmentArray& segments, const OdGeTol& tol,
                    bool pollAbort)
{
  segments.reserve(segments.size() + pieces.size());
  for (const GePolylineSegment3d& piece : pieces)
  {
    if (IsExplodeAborted(pollAbort))
      return false;
    OdSmartPtr<OdDbCurve> pCurve = NewDbCurve(piece, tol);
    if (!pCurve.isNull())
      segments.append(DbPolylineSegment(piece.m_index, pCurve.get(), piece.m_bulge, piece.m_startWidth,
                                        piece.m_endWidth));
  }
  return true;
}

int ExplodePolylineToDbCurves(const OdDbObject* pObject, DbPolylineSegmentArray& segments, const OdGeTol& tol,
                              bool pollAbort, DbExplodeCtx* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  segments.clear();
  GeExplodeCtx3d explodeCtx;
  GePolylineSegment3dArray pieces;
  // Without a context the flags are not used, so no piece is dropped.
  const int status = ExplodePolylineToGeCurves(pObject, pieces, tol, pollAbort, pCtx ? &explodeCtx : nullptr,
                                               pCtx ? flags : 0, pPlane, pPlanarity);
  if (status != kExplodeDone)
    return status;
  if (!AppendDbCurves(pieces, segments, tol, pollAbort))
    return kExplodeAborted;
  if (pCtx)
    pCtx->Assign(explodeCtx, flags);
  return segments.isEmpty() ? kExplodeFailed : kExplodeDone;
}
} // namespace WyCurvesHelper
