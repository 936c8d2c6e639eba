/*
 * Stores a polyline of straight segments as a list of vertex entities whose positions are used
 * directly as world coordinates. chain, firstPoint and planeOf work on the vertices left by
 * shapeVertices, which filters out spline control points, while reversing and transforming act on
 * the whole list. Being free in space, the polyline has no stored normal, so planeOf works one out
 * from the vertices each time.
 */
#include "db/entities/Db3dPolyline.h"

#include <cmath>

#include "db/entities/DbCurveMath.h"
#include "ge/GeTol.h"

ODDB_DEFINE_MEMBERS(OdDb3dPolyline, OdDbCurve, L"POLYLINE")

OdDb::Poly3dType OdDb3dPolyline::polyType() const
{
  return m_type;
}

void OdDb3dPolyline::setPolyType(OdDb::Poly3dType type)
{
  m_type = type;
}

void OdDb3dPolyline::makeClosed()
{
  m_closed = true;
}

void OdDb3dPolyline::makeOpen()
{
  m_closed = false;
}

bool OdDb3dPolyline::isClosed() const
{
  return m_closed;
}

OdDbObjectId OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* pVertex)
{
  return m_vertices.append(*this, pVertex);
}

OdDbObjectIteratorPtr OdDb3dPolyline::vertexIterator(bool atBeginning, bool skipErased) const
{
  return m_vertices.iterator(atBeginning, skipErased);
}

std::vector<OdDb3dPolylineVertex*> OdDb3dPolyline::shapeVertices() const
{
  std::vector<OdDb3dPolylineVertex*> out;
  for (OdDb3dPolylineVertex* pVertex : m_vertices.live<OdDb3dPolylineVertex>())
    if (pVertex->vertexType() != OdDb::k3dControlVertex)
      out.push_back(pVertex);
  return out;
}

OdDbPieceChain OdDb3dPolyline::chain() const
{
  const std::vector<OdDb3dPolylineVertex*> vertices = shapeVertices();
  const std::size_t n = vertices.size();
  // Three vertices give 2 segments when open and 3 when closed, the last running from vertex 2
  // back to vertex 0.
  const std::size_t segments = n < 2 ? 0 : m_closed ? n : n - 1;
  OdDbPieceChain chain;
  // The bulge is 0 throughout, so the world X and Y axes only fill the parameters that describe an
  // arc's plane.
  for (std::size_t i = 0; i < segments; ++i)
    chain.pieces.push_back(OdDbCurvePiece::of(vertices[i]->position(), vertices[(i + 1) % n]->position(), 0.0,
                                              OdGeVector3d::kXAxis, OdGeVector3d::kYAxis));
  return chain;
}

OdGePoint3d OdDb3dPolyline::firstPoint() const
{
  const std::vector<OdDb3dPolylineVertex*> vertices = shapeVertices();
  return vertices.empty() ? OdGePoint3d() : vertices.front()->position();
}

bool OdDb3dPolyline::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  // The plane of the widest corner at the first vertex, if every vertex is
  // in it; a polyline along a line lies in many.
  const std::vector<OdDb3dPolylineVertex*> vertices = shapeVertices();
  // With no vertices there is no origin to report, and neither output is written.
  if (vertices.empty())
    return false;
  origin = vertices.front()->position();
  OdGeVector3d along, widest;
  double size = 0.0;
  for (const OdDb3dPolylineVertex* pVertex : vertices)
  {
    const OdGeVector3d offset = pVertex->position() - origin;
    size = std::max(size, offset.length());
    // along becomes the first offset of non-zero length, so duplicates of the first vertex are
    // passed over.
    if (along.isZeroLength())
      along = offset;
    // The longest cross product gives the steadiest normal. For (0,0,0), (2,0,0), (2,3,0), along
    // is (2,0,0) and the last offset (2,3,0), so widest is (0,0,6) and the normal is +Z.
    if (along.crossProduct(offset).length() > widest.length())
      widest = along.crossProduct(offset);
  }
  // Cross products grow with the square of the size, so the limit does too and the test works at
  // any scale. Coincident vertices also end up here, since 0 <= 0 holds.
  if (widest.length() <= 1e-12 * size * size)
  {
    normal = OdDbCurveMath::normalOfLine(along, OdGeVector3d::kZAxis);
    return true;
  }
  normal = widest.normal();
  // The allowed distance from the plane grows with the polyline once it is longer than 1, because
  // rounding in the coordinates grows as well.
  const double tol = OdGeContext::gTol.equalPoint() * std::max(1.0, size) * 10.0;
  for (const OdDb3dPolylineVertex* pVertex : vertices)
    if (std::fabs((pVertex->position() - origin).dotProduct(normal)) > tol)
      return false;
  return true;
}

OdResult OdDb3dPolyline::reverseCurve()
{
  std::vector<std::size_t> order(m_vertices.live<OdDb3dPolylineVertex>().size());
  // Straight segments have no bulge or width to carry over, so these are default entries that only
  // satisfy odDbReverseChain; order is the part that gets used.
  std::vector<OdDbSegmentData> segments(order.size());
  odDbReverseChain(m_closed, order, segments);
  m_vertices.reorder(order);
  return eOk;
}

OdResult OdDb3dPolyline::transformBy(const OdGeMatrix3d& xform)
{
  // Any matrix will do, unequal scaling included, since straight segments stay straight. Control
  // points are moved too.
  for (OdDb3dPolylineVertex* pVertex : m_vertices.live<OdDb3dPolylineVertex>())
    pVertex->transformBy(xform);
  return eOk;
}
