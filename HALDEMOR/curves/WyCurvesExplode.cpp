#include "curves/WyCurvesExplode.h"

#include <cmath>

#include "curves/WyCurvesExplodePrivate.h"
#include "db/Db2dPolyline.h"
#include "db/Db3dPolyline.h"
#include "db/DbPolyline.h"
#include "documents/WyCalculationAbort.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// The vertex after index among count, the first one after the last.
unsigned int nextVertex(unsigned int index, unsigned int count)
{
  return index + 1 < count ? index + 1 : 0;
}

// The rebuild of an arc through its ends and middle fails, as
// OdGeCircArc3d::set has it, when two of the points meet or the three lie
// on a line. In closed form for a bulge b over a chord c: the middle lies
// c/2 sqrt(1 + b^2) from either end, and the chord and the line to the
// middle meet at the angle atan |b|.
bool isRebuildDegenerate(const OdGePoint2d& start, const OdGePoint2d& end, double bulge)
{
  const OdGeTol& tol = OdGeContext::gTol;
  const double chord = start.distanceTo(end);
  const double secant = std::sqrt(1.0 + bulge * bulge);
  return chord <= tol.equalPoint() || 0.5 * chord * secant <= tol.equalPoint() ||
         std::fabs(bulge) / secant <= tol.equalVector();
}

// The lines and points of either form. The piece kinds fill the geometry of
// a record made in place in the output array: a record is large enough for
// a copy of it to cost as much as the rest of the piece.
template <class RecordT, class PointT>
class StraightPieces
{
public:
  typedef RecordT Record;

  static void Line(const OdDbPolyline& polyline, unsigned int i, Record& record)
  {
    polyline.getLineSegAt(i, record.m_line);
  }

  static void Point(const OdDbPolyline& polyline, unsigned int i, Record& record)
  {
    PointT point;
    polyline.getPointAt(i, point);
    record.m_line.set(point, point);
  }
};

// The planar form: the pieces in the coordinates of the polyline's plane,
// which are the polyline's own 2D vertex coordinates (D-365).
class PlanarPieces : public StraightPieces<GePolylineSegment2d, OdGePoint2d>
{
public:
  typedef GeExplodeCtx Ctx;

  // As the arc through its ends and middle would be: angle 0 at the start
  // vertex, clockwise when the piece turns clockwise about the polyline's
  // normal; made from the bulge, which keeps the digits that three points
  // nearly on a line lose. An arc that the rebuild cannot make becomes its
  // chord; one whose sagitta is within the point tolerance, which the bulge
  // form refuses, is the polyline's own arc from the start vertex on.
  static void Arc(const OdDbPolyline& polyline, unsigned int i, Record& record)
  {
    OdGePoint2d start, end;
    polyline.getPointAt(i, start);
    polyline.getPointAt(nextVertex(i, polyline.numVerts()), end);
    if (isRebuildDegenerate(start, end, record.m_bulge))
    {
      record.m_line.set(start, end);
      return;
    }
    OdGeCircArc2d& arc = record.m_arc;
    if (!geCreateGeObject(start, end, record.m_bulge, OdGeContext::gTol, arc))
    {
      polyline.getArcSegAt(i, arc);
      arc.set(arc.center(), arc.radius(), 0.0, arc.endAng() - arc.startAng(), start - arc.center(),
              arc.isClockWise());
    }
    record.m_kind = kSegmentArc;
  }
};

// The form in space: the pieces as the polyline gives them.
class SpacePieces : public StraightPieces<GePolylineSegment3d, OdGePoint3d>
{
public:
  typedef GeExplodeCtx3d Ctx;

  static void Arc(const OdDbPolyline& polyline, unsigned int i, Record& record)
  {
    polyline.getArcSegAt(i, record.m_arc);
    record.m_kind = kSegmentArc;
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

// A new record is a line until its piece makes it an arc.
template <class Pieces>
void fill(typename Pieces::Record& record, const OdDbPolyline& polyline, PieceKind kind, unsigned int i,
          const ExplodeVertexValues& values)
{
  record.m_index = int(i);
  record.m_bulge = values.bulge;
  record.m_startWidth = values.startWidth;
  record.m_endWidth = values.endWidth;
  if (kind == kLinePiece)
    Pieces::Line(polyline, i, record);
  else if (kind == kArcPiece)
    Pieces::Arc(polyline, i, record);
  else
    Pieces::Point(polyline, i, record);
}

// A piece's ends are its vertices, as far apart in the plane as in space.
bool isPieceUsable(const OdDbPolyline& polyline, unsigned int index, unsigned int count, const OdGeTol& tol)
{
  OdGePoint2d start, end;
  polyline.getPointAt(index, start);
  polyline.getPointAt(nextVertex(index, count), end);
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
    fill<Pieces>(*segments.append(), polyline, kind, i, values);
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
