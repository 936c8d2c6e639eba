/*
 * Breaks database polylines into world-space line and arc pieces, and counts the vertices their
 * curves run through. Both planar kinds are first read into one chain form, which a shared routine
 * turns into pieces; 3D polylines take a shorter path that yields straight pieces only. Each piece
 * keeps the index of its starting vertex, so skipped segments leave gaps in the numbering instead
 * of shifting it. A spline-library curve over a copy of a spline's data is also built here.
 */
#include "curves/WyCurvesParamByPointPrivate.h"

#include <vector>

#include "curves/WyCurvesSisl.h"
#include "db/Db2dPolyline.h"
#include "db/Db3dPolyline.h"
#include "db/DbPolyline.h"
#include "db/DbSpline.h"
#include "db/DbVertex.h"
#include "ext/GeExtArc.h"
#include "ge/GeMatrix3d.h"

namespace WyCurvesHelper
{
namespace
{

// A vertex of a planar polyline in its own plane, with the data of the
// segment that starts there.
struct PlanarVertex
{
  OdGePoint2d point;
  // The tangent of a quarter of the arc's angle: 0 is straight, 1 a half circle. Vertices are
  // filled by position in braces, so reordering these doubles would silently mix up bulge and
  // widths.
  double bulge;
  double startWidth;
  double endWidth;
};

// The common form of both planar polyline kinds: points in the plane of the given normal, all at
// one elevation.
struct PlanarChain
{
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  double elevation = 0.0;
  bool closed = false;
  std::vector<PlanarVertex> vertices;
};

typedef OdArray<GePolylineSegment3d> Pieces;

PlanarChain chainOf(const OdDbPolyline* pPolyline)
{
  PlanarChain chain{pPolyline->normal(), pPolyline->elevation(), pPolyline->isClosed(), {}};
  chain.vertices.reserve(pPolyline->numVerts());
  for (unsigned int i = 0; i < pPolyline->numVerts(); ++i)
  {
    PlanarVertex vertex{OdGePoint2d(), pPolyline->getBulgeAt(i), 0.0, 0.0};
    pPolyline->getPointAt(i, vertex.point);
    pPolyline->getWidthsAt(i, vertex.startWidth, vertex.endWidth);
    chain.vertices.push_back(vertex);
  }
  return chain;
}

// The vertices the curve runs through: spline control vertices are only its
// frame.
PlanarChain chainOf(const OdDb2dPolyline* pPolyline)
{
  PlanarChain chain{pPolyline->normal(), pPolyline->elevation(), pPolyline->isClosed(), {}};
  for (OdDbObjectIteratorPtr pIt = pPolyline->vertexIterator(); !pIt->done(); pIt->step())
  {
    const OdDb2dVertex* pVertex = OdDb2dVertex::cast(pIt->entity()).get();
    if (!pVertex || pVertex->vertexType() == OdDb::k2dSplineCtlVertex)
      continue;
    // Only x and y are taken; the height comes from the polyline's elevation when the pieces are
    // lifted.
    const OdGePoint3d position = pVertex->position();
    chain.vertices.push_back(PlanarVertex{OdGePoint2d(position.x, position.y), pVertex->bulge(),
                                          pVertex->startWidth(), pVertex->endWidth()});
  }
  return chain;
}

std::vector<OdGePoint3d> pointsOf(const OdDb3dPolyline* pPolyline)
{
  std::vector<OdGePoint3d> points;
  for (OdDbObjectIteratorPtr pIt = pPolyline->vertexIterator(); !pIt->done(); pIt->step())
  {
    const OdDb3dPolylineVertex* pVertex = OdDb3dPolylineVertex::cast(pIt->entity()).get();
    if (pVertex && pVertex->vertexType() != OdDb::k3dControlVertex)
      points.push_back(pVertex->position());
  }
  return points;
}

// Each segment of the chain that has a length, as a line or the arc of its
// bulge, indexed by the vertex that starts it.
Pieces piecesOf(const PlanarChain& chain, const OdGeTol& tol, bool arcs)
{
  Pieces pieces;
  const std::size_t n = chain.vertices.size();
  // Four vertices give four segments when closed and three when open. Testing n < 2 first also
  // keeps n - 1 from wrapping round on an empty chain.
  const std::size_t segments = n < 2 ? 0 : (chain.closed ? n : n - 1);
  pieces.reserve(static_cast<unsigned int>(segments));
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(chain.normal);
  auto lift = [&](const OdGePoint2d& point) { return toWorld * OdGePoint3d(point.x, point.y, chain.elevation); };
  for (std::size_t i = 0; i < segments; ++i)
  {
    const PlanarVertex& a = chain.vertices[i];
    // The remainder leads the last vertex of a closed chain back to vertex 0; an open chain stops
    // before it is needed.
    const PlanarVertex& b = chain.vertices[(i + 1) % n];
    if (a.point.isEqualTo(b.point, tol))
      continue;
    // If vertices 1 and 2 of an open chain of four coincide, the pieces carry the indices 0 and 2.
    const int index = static_cast<int>(i);
    OdGePoint2d middle;
    // When arcs are not wanted or no middle point can be found, the segment becomes its chord but
    // still records the bulge.
    if (arcs && a.bulge != 0.0 && geCalculateArcMiddlePoint(a.point, b.point, a.bulge, tol, middle))
    {
      OdGeCircArc3d arc;
      // Three points in walking order fix the arc's plane and sense, so the sign of the bulge
      // needs no handling here.
      arc.set(lift(a.point), lift(middle), lift(b.point));
      pieces.append(GePolylineSegment3d(index, arc, a.bulge, a.startWidth, a.endWidth));
    }
    else
      pieces.append(GePolylineSegment3d(index, OdGeLineSeg3d(lift(a.point), lift(b.point)), a.bulge, a.startWidth,
                                        a.endWidth));
  }
  return pieces;
}

} // namespace

namespace PolylinePieces
{
Pieces Explode(const OdDbPolyline* pPolyline, const OdGeTol& tol)
{
  return piecesOf(chainOf(pPolyline), tol, true);
}

Pieces Explode(const OdDb2dPolyline* pPolyline, const OdGeTol& tol, bool arcs)
{
  return piecesOf(chainOf(pPolyline), tol, arcs);
}

Pieces Explode(const OdDb3dPolyline* pPolyline, const OdGeTol& tol)
{
  // These positions are already world points, so unlike the planar chains they need no lifting.
  const std::vector<OdGePoint3d> points = pointsOf(pPolyline);
  Pieces pieces;
  const std::size_t n = points.size();
  const std::size_t segments = n < 2 ? 0 : (pPolyline->isClosed() ? n : n - 1);
  for (std::size_t i = 0; i < segments; ++i)
    if (!points[i].isEqualTo(points[(i + 1) % n], tol))
      pieces.append(GePolylineSegment3d(static_cast<int>(i), OdGeLineSeg3d(points[i], points[(i + 1) % n]), 0.0,
                                        0.0, 0.0));
  return pieces;
}

unsigned int CountVertices(const OdDb2dPolyline* pPolyline)
{
  // Counting through the same vertex filter as Explode keeps every piece index below this count.
  return static_cast<unsigned int>(chainOf(pPolyline).vertices.size());
}

unsigned int CountVertices(const OdDb3dPolyline* pPolyline)
{
  return static_cast<unsigned int>(pointsOf(pPolyline).size());
}
} // namespace PolylinePieces

SislSplineCopy::SislSplineCopy(const OdDbSpline* pSpline)
{
  if (!pSpline)
    return;
  pSpline->getNurbsData(m_data.m_degree, m_data.m_rational, m_data.m_closed, m_data.m_periodic,
                        m_data.m_controlPoints, m_data.m_knots, m_data.m_weights, m_data.m_controlPointTol,
                        m_data.m_knotTol);
  SplineNurbsData view;
  // The view points at the member, not at a local, because the curve may go on using these arrays
  // after the constructor ends.
  view.m_pData = &m_data;
  if (!CreateSislObjectFromDbObject(view, m_curve.slot(), false, 0))
    m_curve = nullptr;
}
} // namespace WyCurvesHelper
