#include "curves/WyCurvesExplode.h"

#include "curves/WyCurvesExplodePrivate.h"
#include "db/Db2dPolyline.h"
#include "db/Db3dPolyline.h"
#include "db/DbPolyline.h"
#include "documents/WyCalculationAbort.h"
#include "ext/GeExtVector.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
OdGePoint2d planar(const OdGePoint3d& point)
{
  return OdGePoint2d(point.x, point.y);
}

// The planar form: points mapped into the plane's coordinates, x and y kept.
class PlanarPieces
{
public:
  typedef GePolylineSegment2d Record;
  typedef GeExplodeCtx Ctx;

  explicit PlanarPieces(const OdGePlane& plane) : m_toPlane(OdGeMatrix3d::worldToPlane(plane.normal())) {}

  Record Line(int index, const OdGeLineSeg3d& line, const ExplodeVertexValues& v) const
  {
    return Segment(index, m_toPlane * line.startPoint(), m_toPlane * line.endPoint(), v);
  }

  Record Point(int index, const OdGePoint3d& point, const ExplodeVertexValues& v) const
  {
    const OdGePoint3d mapped = m_toPlane * point;
    return Segment(index, mapped, mapped, v);
  }

  // Rebuilt through its ends and middle in the plane's coordinates, where
  // all three share the elevation: the planar arc runs clockwise when they
  // turn clockwise, that is when the piece turns clockwise about the
  // polyline's normal. An arc that cannot be rebuilt becomes its chord.
  Record Arc(int index, const OdGeCircArc3d& arc, const ExplodeVertexValues& v) const
  {
    OdGeInterval interval(1e-12);
    arc.getInterval(interval);
    const OdGePoint3d start = m_toPlane * arc.startPoint();
    const OdGePoint3d middle = m_toPlane * arc.evalPoint((interval.lowerBound() + interval.upperBound()) * 0.5);
    const OdGePoint3d end = m_toPlane * arc.endPoint();
    OdGe::ErrorCondition status = OdGe::kOk;
    OdGeCircArc2d planarArc;
    planarArc.set(planar(start), planar(middle), planar(end), status);
    if (status == OdGe::kOk)
      return Record(index, planarArc, v.bulge, v.startWidth, v.endWidth);
    return Segment(index, start, end, v);
  }

private:
  static Record Segment(int index, const OdGePoint3d& start, const OdGePoint3d& end, const ExplodeVertexValues& v)
  {
    return Record(index, OdGeLineSeg2d(planar(start), planar(end)), v.bulge, v.startWidth, v.endWidth);
  }

  OdGeMatrix3d m_toPlane;
};

// The form in space: the pieces as the polyline gives them.
class SpacePieces
{
public:
  typedef GePolylineSegment3d Record;
  typedef GeExplodeCtx3d Ctx;

  explicit SpacePieces(const OdGePlane&) {}

  static Record Line(int index, const OdGeLineSeg3d& line, const ExplodeVertexValues& v)
  {
    return Record(index, line, v.bulge, v.startWidth, v.endWidth);
  }

  static Record Point(int index, const OdGePoint3d& point, const ExplodeVertexValues& v)
  {
    return Record(index, OdGeLineSeg3d(point, point), v.bulge, v.startWidth, v.endWidth);
  }

  static Record Arc(int index, const OdGeCircArc3d& arc, const ExplodeVertexValues& v)
  {
    return Record(index, arc, v.bulge, v.startWidth, v.endWidth);
  }
};

// The constant width, when it is above 0, stands for the vertex widths.
ExplodeVertexValues pieceValues(const OdDbPolyline& polyline, unsigned int index, double constantWidth)
{
  ExplodeVertexValues v;
  v.bulge = polyline.getBulgeAt(index);
  if (constantWidth > 0.0)
    v.startWidth = v.endWidth = constantWidth;
  else
    polyline.getWidthsAt(index, v.startWidth, v.endWidth);
  return v;
}

enum PieceKind
{
  kLinePiece,
  kArcPiece,
  kPointPiece,
  kNoPiece
};

// Coincident ends make a line of no length; a point or an empty piece
// stands at its vertex and is never usable.
PieceKind pieceKind(OdDbPolyline::SegType type)
{
  switch (type)
  {
  case OdDbPolyline::kLine:
  case OdDbPolyline::kCoincident:
    return kLinePiece;
  case OdDbPolyline::kArc:
    return kArcPiece;
  case OdDbPolyline::kPoint:
  case OdDbPolyline::kEmpty:
    return kPointPiece;
  }
  return kNoPiece;
}

template <class Pieces>
typename Pieces::Record record(const Pieces& pieces, const OdDbPolyline& polyline, PieceKind kind, unsigned int i,
                               const ExplodeVertexValues& values)
{
  if (kind == kLinePiece)
  {
    OdGeLineSeg3d line;
    polyline.getLineSegAt(i, line);
    return pieces.Line(int(i), line, values);
  }
  if (kind == kArcPiece)
  {
    OdGeCircArc3d arc;
    polyline.getArcSegAt(i, arc);
    return pieces.Arc(int(i), arc, values);
  }
  OdGePoint3d point;
  polyline.getPointAt(i, point);
  return pieces.Point(int(i), point, values);
}

// A piece's ends are its vertices, as far apart in the plane as in space.
bool isPieceUsable(const OdDbPolyline& polyline, unsigned int index, unsigned int count, const OdGeTol& tol)
{
  OdGePoint2d start, end;
  polyline.getPointAt(index, start);
  polyline.getPointAt((index + 1) % count, end);
  return geIsNormalizable(start, end, tol);
}

template <class Pieces>
int explodeLightweight(const OdDbPolyline& polyline, OdArray<typename Pieces::Record>& segments, const OdGeTol& tol,
                       bool pollAbort, typename Pieces::Ctx* pCtx, int flags, OdGePlane* pPlane,
                       OdDb::Planarity* pPlanarity)
{
  segments.clear();
  const unsigned int count = polyline.numVerts();
  if (count < 2)
    return kExplodeFailed;
  const bool closed = polyline.isClosed();
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  polyline.getPlane(plane, planarity);
  if (pPlane)
    *pPlane = plane;
  if (pPlanarity)
    *pPlanarity = planarity;
  const Pieces pieces(plane);
  const double constantWidth = polyline.getConstantWidth();
  const unsigned int pieceCount = closed ? count : count - 1;
  segments.reserve(pieceCount);
  const bool dropDegenerate = (flags & kExplodeDropDegenerate) != 0;
  ExplodeUsableRange usable;
  int lastEmitted = -1;
  for (unsigned int i = 0; i < pieceCount; ++i)
  {
    if (IsExplodeAborted(pollAbort))
      return kExplodeAborted;
    const ExplodeVertexValues values = pieceValues(polyline, i, constantWidth);
    const PieceKind kind = pieceKind(polyline.segType(i));
    if (kind == kNoPiece)
      continue;
    const bool isUsable = kind != kPointPiece && isPieceUsable(polyline, i, count, tol);
    if (dropDegenerate && !isUsable)
      continue;
    segments.append(record(pieces, polyline, kind, i, values));
    usable.Add(int(segments.size()) - 1, isUsable);
    lastEmitted = int(i);
  }
  if (segments.isEmpty())
    return kExplodeFailed;
  const int parts = flags | (usable.first != -1 ? kExplodeSegments : 0);
  if (pCtx && parts != 0)
  {
    // The vertex values come from the vertex itself, whatever the constant
    // width says.
    const unsigned int next = closed ? 0 : unsigned(lastEmitted + 1);
    double startWidth = 0.0, endWidth = 0.0;
    polyline.getWidthsAt(next, startWidth, endWidth);
    _InitExplodeContext(*pCtx, parts, segments.getPtr(), usable.first, usable.last, pieceCount,
                        polyline.getBulgeAt(next), startWidth, endWidth, tol, 0.0, 0.0);
  }
  return kExplodeDone;
}
} // namespace

bool IsExplodeAborted(bool pollAbort)
{
  return pollAbort && Wy::IsCalculationAbortEvent();
}

int ExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment2dArray& segments, const OdGeTol& tol,
                              bool pollAbort, GeExplodeCtx* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return explodeLightweight<PlanarPieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
}

int ExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                              bool pollAbort, GeExplodeCtx3d* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return explodeLightweight<SpacePieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
}

int ExplodePolylineToGeCurves(const OdDbObject* pObject, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                              bool pollAbort, GeExplodeCtx3d* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  if (const OdDbPolyline* p = AsKind<OdDbPolyline>(pObject))
    return ExplodePolylineToGeCurves(p, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
  if (const OdDb2dPolyline* p = AsKind<OdDb2dPolyline>(pObject))
    return ExplodePolylineToGeCurves(p, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
  if (const OdDb3dPolyline* p = AsKind<OdDb3dPolyline>(pObject))
    return ExplodePolylineToGeCurves(p, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
  return kExplodeFailed;
}
} // namespace WyCurvesHelper
