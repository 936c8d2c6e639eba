// The explosions of 2D and 3D polylines, which keep their vertices as
// entities of their own: the walk follows the vertices that the curve runs
// through, and counts every vertex it is given for the records' indexes.
#include "curves/explode/WyCurvesExplode.h"
#include "curves/explode/WyCurvesExplodePrivate.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// A vertex that the walk follows: its point (in the polyline's own frame at
// its elevation for a 2D polyline, in world coordinates for a 3D one) and
// the values of the piece it starts.
struct WalkVertex
{
  OdGePoint3d point;
  ExplodeVertexValues values;
};

// Simple, spline-fit and curve-fit vertices; never the control frame.
bool takeVertex(OdDbEntity* pEntity, double elevation, WalkVertex& vertex)
{
  const OdDb2dVertex* pVertex = pEntity && pEntity->isKindOf(OdDb2dVertex::desc())
                                  ? static_cast<const OdDb2dVertex*>(pEntity)
                                  : nullptr;
  if (!pVertex)
    return false;
  const int type = pVertex->vertexType();
  if (type != OdDb::k2dVertex && type != OdDb::k2dSplineFitVertex && type != OdDb::k2dCurveFitVertex)
    return false;
  const OdGePoint3d position = pVertex->position();
  vertex.point.set(position.x, position.y, elevation);
  vertex.values = {pVertex->bulge(), pVertex->startWidth(), pVertex->endWidth()};
  return true;
}

bool takeVertex(OdDbEntity* pEntity, WalkVertex& vertex)
{
  const OdDb3dPolylineVertex* pVertex = pEntity && pEntity->isKindOf(OdDb3dPolylineVertex::desc())
                                          ? static_cast<const OdDb3dPolylineVertex*>(pEntity)
                                          : nullptr;
  if (!pVertex)
    return false;
  const int type = pVertex->vertexType();
  if (type != OdDb::k3dSimpleVertex && type != OdDb::k3dFitVertex)
    return false;
  vertex.point = pVertex->position();
  vertex.values = ExplodeVertexValues();
  return true;
}

// The arc of a 2D polyline's bulge through its middle point, its points
// mapped by the matrix when one is given; false when there is none.
bool bulgeArc(const OdGePoint3d& start, const OdGePoint3d& end, double elevation, double bulge, const OdGeTol& tol,
              const OdGeMatrix3d* pMap, OdGeCircArc3d& arc)
{
  if (bulge == 0.0)
    return false;
  OdGeLcsPoint3d middle;
  if (!geCalculateArcMiddlePoint(OdGeLcsPoint3d(start), OdGeLcsPoint3d(end), elevation, bulge, tol, middle, false,
                                 nullptr))
    return false;
  if (!pMap)
    return geCreateGeObject(start, middle, end, tol, arc, false, nullptr, nullptr);
  return geCreateGeObject(*pMap * start, *pMap * middle, *pMap * end, tol, arc, false, nullptr, nullptr);
}

// The pieces of a 2D polyline in its own frame, x and y kept.
class Planar2dPieces
{
public:
  typedef GePolylineSegment2d Record;

  Planar2dPieces(const OdDb2dPolyline& polyline, const OdGeTol& tol)
    : m_elevation(polyline.elevation()), m_tol(tol)
  {
  }

  double Elevation() const { return m_elevation; }

  Record Build(int index, const WalkVertex& start, const WalkVertex& end) const
  {
    const ExplodeVertexValues& v = start.values;
    OdGeCircArc3d arc;
    OdGeCircArc2d planarArc;
    // The arc lies in the frame's XY plane: about -Z it becomes clockwise.
    if (bulgeArc(start.point, end.point, m_elevation, v.bulge, m_tol, nullptr, arc) &&
        geConvertToGeObject(arc, nullptr, planarArc))
      return Record(index, planarArc, v.bulge, v.startWidth, v.endWidth);
    return Record(index, OdGeLineSeg2d(OdGePoint2d(start.point.x, start.point.y), OdGePoint2d(end.point.x, end.point.y)),
                  v.bulge, v.startWidth, v.endWidth);
  }

private:
  double m_elevation;
  OdGeTol m_tol;
};

// The pieces of a 2D polyline in world coordinates.
class Space2dPieces
{
public:
  typedef GePolylineSegment3d Record;

  Space2dPieces(const OdDb2dPolyline& polyline, const OdGeTol& tol)
    : m_toWorld(OdGeMatrix3d::planeToWorld(polyline.normal())), m_elevation(polyline.elevation()), m_tol(tol)
  {
  }

  double Elevation() const { return m_elevation; }

  Record Build(int index, const WalkVertex& start, const WalkVertex& end) const
  {
    const ExplodeVertexValues& v = start.values;
    OdGeCircArc3d arc;
    if (bulgeArc(start.point, end.point, m_elevation, v.bulge, m_tol, &m_toWorld, arc))
      return Record(index, arc, v.bulge, v.startWidth, v.endWidth);
    return Record(index, OdGeLineSeg3d(m_toWorld * start.point, m_toWorld * end.point), v.bulge, v.startWidth,
                  v.endWidth);
  }

private:
  OdGeMatrix3d m_toWorld;
  double m_elevation;
  OdGeTol m_tol;
};

// The straight pieces of a 3D polyline.
class Space3dPieces
{
public:
  typedef GePolylineSegment3d Record;

  Space3dPieces(const OdDb3dPolyline&, const OdGeTol&) {}

  static Record Build(int index, const WalkVertex& start, const WalkVertex& end)
  {
    return Record(index, OdGeLineSeg3d(start.point, end.point), 0.0, 0.0, 0.0);
  }
};

bool take(const Planar2dPieces& pieces, OdDbEntity* pEntity, WalkVertex& vertex)
{
  return takeVertex(pEntity, pieces.Elevation(), vertex);
}

bool take(const Space2dPieces& pieces, OdDbEntity* pEntity, WalkVertex& vertex)
{
  return takeVertex(pEntity, pieces.Elevation(), vertex);
}

bool take(const Space3dPieces&, OdDbEntity* pEntity, WalkVertex& vertex)
{
  return takeVertex(pEntity, vertex);
}

bool isKnownType(const OdDb2dPolyline& polyline)
{
  const int type = polyline.polyType();
  return type >= 0 && type < 4;
}

bool isKnownType(const OdDb3dPolyline& polyline)
{
  const int type = polyline.polyType();
  return type >= 0 && type <= 2;
}

template <class Pieces, class Polyline>
int walk(const Polyline& polyline, OdArray<typename Pieces::Record>& segments, const OdGeTol& tol, bool pollAbort,
         int flags, ExplodeVertexWalk& result)
{
  segments.clear();
  result = ExplodeVertexWalk();
  if (!isKnownType(polyline))
    return kExplodeFailed;
  OdDbObjectIteratorPtr pIterator = polyline.vertexIterator();
  if (pIterator.isNull())
    return kExplodeFailed;
  const Pieces pieces(polyline, tol);
  // Every vertex the iterator gives moves the counter, taken or not.
  int counter = 0;
  WalkVertex first;
  for (; !pIterator->done(); pIterator->step(), ++counter)
  {
    if (IsExplodeAborted(pollAbort))
      return kExplodeAborted;
    if (take(pieces, pIterator->entity().get(), first))
      break;
  }
  if (pIterator->done())
    return kExplodeFailed;
  pIterator->step();
  ++counter;
  if (pIterator->done())
    return kExplodeFailed;
  const bool closed = polyline.isClosed();
  const bool dropDegenerate = (flags & kExplodeDropDegenerate) != 0;
  WalkVertex start = first;
  for (;;)
  {
    if (IsExplodeAborted(pollAbort))
      return kExplodeAborted;
    // After the last vertex a closed polyline runs back to its first one;
    // the closing piece counts like the others.
    const bool closing = pIterator->done();
    WalkVertex end = first;
    if (closing || take(pieces, pIterator->entity().get(), end))
    {
      ++result.pieces;
      const bool usable = geIsNormalizable(start.point, end.point, tol);
      // A dropped piece leaves its start vertex, bulge and widths to the next.
      if (usable || !dropDegenerate)
      {
        segments.append(pieces.Build(counter - 1, start, end));
        result.usable.Add(int(segments.size()) - 1, usable);
        result.next = end.values;
        start = end;
      }
    }
    if (closing)
      break;
    pIterator->step();
    ++counter;
    if (pIterator->done() && !closed)
      break;
  }
  return segments.isEmpty() ? kExplodeFailed : kExplodeDone;
}

template <class Pieces, class Polyline, class Ctx>
int explodeVertices(const Polyline& polyline, OdArray<typename Pieces::Record>& segments, const OdGeTol& tol,
                    bool pollAbort, Ctx* pCtx, int flags)
{
  ExplodeVertexWalk result;
  const int status = walk<Pieces>(polyline, segments, tol, pollAbort, flags, result);
  if (status == kExplodeDone && pCtx && flags != 0)
    InitExplodeContext(*pCtx, flags, segments, result, tol);
  return status;
}

// The 2D polyline's plane goes out only with a result.
template <class Pieces, class Ctx>
int explode2d(const OdDb2dPolyline& polyline, OdArray<typename Pieces::Record>& segments, const OdGeTol& tol,
              bool pollAbort, Ctx* pCtx, int flags, OdGePlane* pPlane, OdDb::Planarity* pPlanarity)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  polyline.getPlane(plane, planarity);
  const int status = explodeVertices<Pieces>(polyline, segments, tol, pollAbort, pCtx, flags);
  if (status != kExplodeDone)
    return status;
  if (pPlane)
    *pPlane = plane;
  if (pPlanarity)
    *pPlanarity = planarity;
  return status;
}
} // namespace

int WalkPolylineVertices(const OdDb2dPolyline& polyline, GePolylineSegment2dArray& segments, const OdGeTol& tol,
                         bool pollAbort, int flags, ExplodeVertexWalk& result)
{
  return walk<Planar2dPieces>(polyline, segments, tol, pollAbort, flags, result);
}

int WalkPolylineVertices(const OdDb2dPolyline& polyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                         bool pollAbort, int flags, ExplodeVertexWalk& result)
{
  return walk<Space2dPieces>(polyline, segments, tol, pollAbort, flags, result);
}

int WalkPolylineVertices(const OdDb3dPolyline& polyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                         bool pollAbort, int flags, ExplodeVertexWalk& result)
{
  return walk<Space3dPieces>(polyline, segments, tol, pollAbort, flags, result);
}

int ExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, GePolylineSegment2dArray& segments,
                              const OdGeTol& tol, bool pollAbort, GeExplodeCtx* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return explode2d<Planar2dPieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
}

int ExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, GePolylineSegment3dArray& segments,
                              const OdGeTol& tol, bool pollAbort, GeExplodeCtx3d* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return explode2d<Space2dPieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
}

// A caller that asks for the planarity alone gets it too, rather than a
// value the explosion never wrote.
int ExplodePolylineToGeCurves(const OdDb3dPolyline* pPolyline, GePolylineSegment3dArray& segments,
                              const OdGeTol& tol, bool pollAbort, GeExplodeCtx3d* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  if (pPlane || pPlanarity)
  {
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    pPolyline->getPlane(plane, planarity);
    if (pPlane)
      *pPlane = plane;
    if (pPlanarity)
      *pPlanarity = planarity;
  }
  return explodeVertices<Space3dPieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags);
}
} // namespace WyCurvesHelper
