/*
 * Stores a planar polyline as a list of vertex entities plus shared plane data, and turns it into
 * curve pieces on demand. Vertex x and y are coordinates in the frame planeToWorld builds from
 * m_normal, and m_elevation supplies the height for all of them. chain and firstPoint work from
 * shapeVertices, which drops spline control points, whereas reverseCurve and transformBy edit the
 * whole vertex list so that control points stay in step with the curve. The setters for real
 * values reject non-finite input before they store anything.
 */
#include "db/entities/Db2dPolyline.h"

#include <algorithm>

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve, L"POLYLINE")

OdDb::Poly2dType OdDb2dPolyline::polyType() const
{
  return m_type;
}

// Only the tag changes: no vertices are added, removed or refitted, and the geometry methods here
// look at each vertex's own type instead.
void OdDb2dPolyline::setPolyType(OdDb::Poly2dType type)
{
  m_type = type;
}

OdGeVector3d OdDb2dPolyline::normal() const
{
  return m_normal;
}

void OdDb2dPolyline::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  // Kept at unit length. Vertex coordinates are not recomputed, so a new normal swings the whole
  // polyline into another plane.
  m_normal = normal.normal();
}

double OdDb2dPolyline::elevation() const
{
  return m_elevation;
}

void OdDb2dPolyline::setElevation(double elevation)
{
  odDbRequireFinite(elevation);
  m_elevation = elevation;
}

double OdDb2dPolyline::thickness() const
{
  return m_thickness;
}

void OdDb2dPolyline::setThickness(double thickness)
{
  odDbRequireFinite(thickness);
  m_thickness = thickness;
}

double OdDb2dPolyline::defaultStartWidth() const
{
  return m_defaultStartWidth;
}

void OdDb2dPolyline::setDefaultStartWidth(double width)
{
  odDbRequireFinite(width);
  m_defaultStartWidth = width;
}

double OdDb2dPolyline::defaultEndWidth() const
{
  return m_defaultEndWidth;
}

void OdDb2dPolyline::setDefaultEndWidth(double width)
{
  odDbRequireFinite(width);
  m_defaultEndWidth = width;
}

bool OdDb2dPolyline::isLinetypeGenerationOn() const
{
  return m_plinegen;
}

void OdDb2dPolyline::setLinetypeGenerationOn()
{
  m_plinegen = true;
}

void OdDb2dPolyline::setLinetypeGenerationOff()
{
  m_plinegen = false;
}

void OdDb2dPolyline::makeClosed()
{
  m_closed = true;
}

void OdDb2dPolyline::makeOpen()
{
  m_closed = false;
}

bool OdDb2dPolyline::isClosed() const
{
  return m_closed;
}

OdDbObjectId OdDb2dPolyline::appendVertex(OdDb2dVertex* pVertex)
{
  return m_vertices.append(*this, pVertex);
}

OdDbObjectIteratorPtr OdDb2dPolyline::vertexIterator(bool atBeginning, bool skipErased) const
{
  return m_vertices.iterator(atBeginning, skipErased);
}

// The vertex's own z is ignored and m_elevation takes its place, so the vertices cannot leave the
// common plane.
OdGePoint3d OdDb2dPolyline::vertexPosition(const OdDb2dVertex& vertex) const
{
  const OdGePoint3d p = vertex.position();
  return OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(p.x, p.y, m_elevation);
}

std::vector<OdDb2dVertex*> OdDb2dPolyline::shapeVertices() const
{
  std::vector<OdDb2dVertex*> out;
  for (OdDb2dVertex* pVertex : m_vertices.live<OdDb2dVertex>())
    if (pVertex->vertexType() != OdDb::k2dSplineCtlVertex)
      out.push_back(pVertex);
  return out;
}

OdDbPieceChain OdDb2dPolyline::chain() const
{
  const std::vector<OdDb2dVertex*> vertices = shapeVertices();
  const std::size_t n = vertices.size();
  // With 4 vertices an open polyline has 3 segments and a closed one 4; fewer than two vertices
  // give an empty chain.
  const std::size_t segments = n < 2 ? 0 : m_closed ? n : n - 1;
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(m_normal);
  // The frame's axes in world space go to each piece along with the bulge, since the end points
  // alone do not tell in which plane an arc bends.
  const OdGeVector3d xAxis = frame * OdGeVector3d::kXAxis, yAxis = frame * OdGeVector3d::kYAxis;
  OdDbPieceChain chain;
  for (std::size_t i = 0; i < segments; ++i)
  {
    const OdDb2dVertex& a = *vertices[i];
    // The modulo joins the last vertex to the first when closed: for n = 4 and i = 3 the end is
    // vertex 0. The bulge belongs to the vertex that starts the segment.
    chain.pieces.push_back(OdDbCurvePiece::of(vertexPosition(a), vertexPosition(*vertices[(i + 1) % n]), a.bulge(),
                                              xAxis, yAxis));
  }
  return chain;
}

OdGePoint3d OdDb2dPolyline::firstPoint() const
{
  const std::vector<OdDb2dVertex*> vertices = shapeVertices();
  // Without shape vertices a default-constructed vertex stands in, so the result still lies at
  // this polyline's elevation.
  return vertices.empty() ? vertexPosition(OdDb2dVertex()) : vertexPosition(*vertices.front());
}

bool OdDb2dPolyline::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(0.0, 0.0, m_elevation);
  normal = m_normal;
  return true;
}

OdResult OdDb2dPolyline::reverseCurve()
{
  // Every vertex moves, control points too; the segment data follow the
  // vertices the curve runs through.
  const std::vector<OdDb2dVertex*> all = m_vertices.live<OdDb2dVertex>();
  std::vector<std::size_t> order(all.size());
  std::vector<OdDbSegmentData> segments;
  for (const OdDb2dVertex* pVertex : all)
    segments.push_back({pVertex->bulge(), pVertex->startWidth(), pVertex->endWidth()});
  // Fills order with the old index for each new place and rearranges segments to match, so
  // segments[k] belongs to vertex order[k].
  odDbReverseChain(m_closed, order, segments);
  for (std::size_t k = 0; k < all.size(); ++k)
  {
    OdDb2dVertex& vertex = *all[order[k]];
    vertex.setBulge(segments[k].bulge);
    vertex.setStartWidth(segments[k].startWidth);
    vertex.setEndWidth(segments[k].endWidth);
  }
  // Must follow the loop above, because order holds indices into the list as it was when all was
  // taken.
  m_vertices.reorder(order);
  std::swap(m_defaultStartWidth, m_defaultEndWidth);
  return eOk;
}

// Both checks come before the first write, so a refused transform leaves the polyline as it was.
OdResult OdDb2dPolyline::transformBy(const OdGeMatrix3d& xform)
{
  OdDbOcsTransform transform;
  if (transform.set(xform, m_normal) != eOk)
    return eInvalidInput;
  const std::vector<OdDb2dVertex*> vertices = m_vertices.live<OdDb2dVertex>();
  // Bulges are circular arcs and widths are single numbers, neither of which survives unequal
  // scaling; a straight polyline without widths can still take it.
  const bool curved = m_defaultStartWidth != 0.0 || m_defaultEndWidth != 0.0 ||
                      std::any_of(vertices.begin(), vertices.end(), [](const OdDb2dVertex* v) {
                        return v->bulge() != 0.0 || v->startWidth() != 0.0 || v->endWidth() != 0.0;
                      });
  if (!transform.conformal && curved)
    return eCannotScaleNonUniformly;
  // One point is enough, as the whole plane maps to a single height in the new frame. m_elevation
  // itself stays old until the loop is done, because each vertex is still mapped from it.
  const double elevation = transform.apply(OdGePoint3d(0.0, 0.0, m_elevation)).z;
  for (OdDb2dVertex* pVertex : vertices)
  {
    const OdGePoint3d p = pVertex->position();
    const OdGePoint3d q = transform.apply(OdGePoint3d(p.x, p.y, m_elevation));
    // The vertex keeps its own z, which plays no part in its position; the new height goes to
    // m_elevation.
    pVertex->setPosition(OdGePoint3d(q.x, q.y, p.z));
    pVertex->setStartWidth(pVertex->startWidth() * transform.scale);
    pVertex->setEndWidth(pVertex->endWidth() * transform.scale);
  }
  m_defaultStartWidth *= transform.scale;
  m_defaultEndWidth *= transform.scale;
  m_thickness *= transform.thicknessFactor;
  m_normal = transform.normal;
  m_elevation = elevation;
  return eOk;
}
