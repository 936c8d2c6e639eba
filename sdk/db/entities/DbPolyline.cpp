/*
 * Keeps a planar outline as one list of 2D vertices and maps it to world space through a frame
 * cached with the normal. A vertex carries the bulge and widths of the segment that leaves it, so
 * segment queries read their shape from the start vertex. World queries go through toWorld(), and
 * chain() turns the segments into curve pieces, which onSegAt() searches. The frame and the normal
 * change together in setFrame(), which both setNormal() and transformBy() use.
 */
#include "db/entities/DbPolyline.h"

#include <algorithm>
#include <cmath>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbCurveMath.h"
#include "db/entities/DbCurveShapePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, L"LWPOLYLINE")

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint3d& point) const
{
  point = toWorld(vertex(index).point);
}

void OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point)
{
  odDbRequireFinite(point);
  // Called for its range check alone: it throws before the write below can go out of bounds.
  vertex(index);
  m_vertices[index].point = point;
}

void OdDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
  odDbRequireFinite(bulge);
  vertex(index);
  m_vertices[index].bulge = bulge;
}

void OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
  odDbRequireFinite(startWidth, endWidth);
  vertex(index);
  m_vertices[index].startWidth = startWidth;
  m_vertices[index].endWidth = endWidth;
}

double OdDbPolyline::getConstantWidth() const
{
  for (const Vertex& v : m_vertices)
    if (v.startWidth != m_constantWidth || v.endWidth != m_constantWidth)
      return -1.0;
  return m_constantWidth;
}

// Overwrites the widths of the present vertices; the stored value also serves vertices added later
// without widths of their own.
void OdDbPolyline::setConstantWidth(double width)
{
  odDbRequireFinite(width);
  m_constantWidth = width;
  for (Vertex& v : m_vertices)
    v.startWidth = v.endWidth = width;
}

bool OdDbPolyline::hasBulges() const
{
  return std::any_of(m_vertices.begin(), m_vertices.end(), [](const Vertex& v) { return v.bulge != 0.0; });
}

bool OdDbPolyline::hasWidth() const
{
  return std::any_of(m_vertices.begin(), m_vertices.end(),
                     [](const Vertex& v) { return v.startWidth != 0.0 || v.endWidth != 0.0; });
}

// True for a polyline without segments, and a bulge between coincident points does not count as an
// arc.
bool OdDbPolyline::isOnlyLines() const
{
  for (unsigned int i = 0; i < numSegments(); ++i)
    if (segType(i) == kArc)
      return false;
  return true;
}

OdDbPolyline::SegType OdDbPolyline::segType(unsigned int index) const
{
  if (m_vertices.empty())
    return kEmpty;
  if (m_vertices.size() == 1)
    return kPoint;
  // Three vertices make segments 0 and 1 when open, so index 2 is empty; when closed, index 2 runs
  // from the last vertex to the first.
  if (index >= numSegments())
    return kEmpty;
  const Vertex& a = m_vertices[index];
  const Vertex& b = m_vertices[nextVertex(index)];
  // Tested before the bulge, so a bulged segment of no length is coincident and not an arc.
  if (a.point.isEqualTo(b.point))
    return kCoincident;
  return a.bulge != 0.0 ? kArc : kLine;
}

void OdDbPolyline::getLineSegAt(unsigned int index, OdGeLineSeg2d& line) const
{
  line.set(segmentStart(index).point, segmentEnd(index).point);
}

void OdDbPolyline::getLineSegAt(unsigned int index, OdGeLineSeg3d& line) const
{
  line.set(toWorld(segmentStart(index).point), toWorld(segmentEnd(index).point));
}

// The bulge arc as OdDbCurvePiece::of has it, in the plane: the centre to
// the left of the chord for a positive bulge below 1.
OdDbPolyline::SegmentArc OdDbPolyline::segmentArc(unsigned int index) const
{
  const Vertex& a = segmentStart(index);
  const OdGeVector2d chord = segmentEnd(index).point - a.point;
  const double bulge = a.bulge;
  // The chord's length is what isZeroLength() compares, to the bit.
  const double length = chord.length();
  // Also keeps a zero bulge from the divisions below.
  if (bulge == 0.0 || length <= OdGeContext::gTol.equalVector())
    throw OdError(eNotApplicable);
  SegmentArc arc;
  // k is the centre's distance from the chord's midpoint as a fraction of the chord. From (0,0) to
  // (2,0) with bulge 1, k is 0, the centre (1,0), the radius 2 * 2 / 4 = 1 and the sweep pi.
  const double k = (1.0 - bulge * bulge) / (4.0 * bulge);
  arc.center.set(a.point.x + 0.5 * chord.x - k * chord.y, a.point.y + 0.5 * chord.y + k * chord.x);
  arc.radius = length * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
  const double angle = std::atan2(a.point.y - arc.center.y, a.point.x - arc.center.x);
  const double sweep = 4.0 * std::atan(bulge);
  // At angle + f sweep about the normal is at -(angle + f sweep) about the
  // opposite one.
  arc.clockwise = sweep < 0.0;
  arc.start = arc.clockwise ? -angle : angle;
  arc.sweep = std::fabs(sweep);
  return arc;
}

// Both arcs take the plane's X axis as reference.
void OdDbPolyline::getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const
{
  const SegmentArc a = segmentArc(index);
  arc.set(a.center, a.radius, a.start, a.start + a.sweep, OdGeVector2d::kXAxis, a.clockwise);
}

void OdDbPolyline::getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const
{
  const SegmentArc a = segmentArc(index);
  // The angles of a clockwise arc were negated in segmentArc(), so they fit only the opposite
  // normal; the X axis is the same for both senses.
  arc.set(toWorld(a.center), a.clockwise ? -m_normal : m_normal, m_toWorld * OdGeVector3d::kXAxis, a.radius, a.start,
          a.start + a.sweep);
}

bool OdDbPolyline::onSegAt(unsigned int index, const OdGePoint2d& point, double& param) const
{
  // Unlike the line and arc queries, an index that is no segment gives false here and does not
  // throw.
  if (index >= numSegments())
    return false;
  const OdDbPieceChain segments = chain();
  const OdDbCurvePiece& piece = segments.pieces[index];
  const OdGePoint3d world = toWorld(point);
  // The nearest fraction exists for points off the segment too, so the distance test decides;
  // param is written only on a hit.
  const double f = piece.nearest(world);
  if (!OdDbCurveMath::isNear(piece.pointAt(f), world))
    return false;
  param = f;
  return true;
}

void OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge, double startWidth,
                               double endWidth)
{
  odDbRequireFinite(point, bulge, startWidth, endWidth);
  Vertex v;
  v.point = point;
  v.bulge = bulge;
  // Any negative width, not just -1, takes the constant width as it is now.
  v.startWidth = startWidth < 0.0 ? m_constantWidth : startWidth;
  v.endWidth = endWidth < 0.0 ? m_constantWidth : endWidth;
  m_vertices.insert(m_vertices.begin() + std::min<std::size_t>(index, m_vertices.size()), v);
}

void OdDbPolyline::removeVertexAt(unsigned int index)
{
  vertex(index);
  m_vertices.erase(m_vertices.begin() + index);
}

void OdDbPolyline::reset(bool reuse, unsigned int count)
{
  // Never grows the list: a count of 5 on 3 vertices keeps 3.
  m_vertices.resize(reuse ? std::min<std::size_t>(count, m_vertices.size()) : 0);
}

void OdDbPolyline::setClosed(bool closed)
{
  m_closed = closed;
}

OdGeVector3d OdDbPolyline::normal() const
{
  return m_normal;
}

void OdDbPolyline::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  setFrame(normal.normal());
}

// Takes the normal as given, so callers pass it at unit length. The vertices keep their plane
// coordinates, and a new normal therefore swings the outline in space.
void OdDbPolyline::setFrame(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = normal;
  m_toWorld = OdGeMatrix3d::planeToWorld(normal);
}

double OdDbPolyline::elevation() const
{
  return m_elevation;
}

void OdDbPolyline::setElevation(double elevation)
{
  odDbRequireFinite(elevation);
  m_elevation = elevation;
}

double OdDbPolyline::thickness() const
{
  return m_thickness;
}

void OdDbPolyline::setThickness(double thickness)
{
  odDbRequireFinite(thickness);
  m_thickness = thickness;
}

bool OdDbPolyline::hasPlinegen() const
{
  return m_plinegen;
}

void OdDbPolyline::setPlinegen(bool plinegen)
{
  m_plinegen = plinegen;
}

bool OdDbPolyline::isClosed() const
{
  return m_closed;
}

OdGePoint3d OdDbPolyline::toWorld(const OdGePoint2d& point) const
{
  return m_toWorld * OdGePoint3d(point.x, point.y, m_elevation);
}

namespace
{
// The segment indices 0 to n - 1, walked as a range.
struct SegmentIndices
{
  struct Iterator
  {
    unsigned int index;
    unsigned int operator*() const { return index; }
    Iterator& operator++()
    {
      ++index;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index == other.index; }
    bool operator!=(const Iterator& other) const { return index != other.index; }
  };
  Iterator begin() const { return {0}; }
  Iterator end() const { return {count}; }
  unsigned int count;
};
} // namespace

// The segments' ends as the chain makes them, from the vertices.
bool OdDbPolyline::isStraight() const
{
  // Settles outlines with arcs from the 2D data, before any vertex is mapped to world space.
  if (!isOnlyLines())
    return false;
  const auto lineEnds = [this](unsigned int i, OdGePoint3d& start, OdGePoint3d& end) {
    const Vertex& a = m_vertices[i];
    start = toWorld(a.point);
    end = toWorld(m_vertices[nextVertex(i)].point);
    // True for a segment that is a line or has no length, whatever its bulge.
    return a.bulge == 0.0 || (end - start).isZeroLength();
  };
  return piecesOnOneLine(SegmentIndices{numSegments()}, lineEnds);
}

OdDbPieceChain OdDbPolyline::chain() const
{
  // The frame's axes are the same for all segments, so they are mapped once, outside the loop.
  const OdGeVector3d xAxis = m_toWorld * OdGeVector3d::kXAxis, yAxis = m_toWorld * OdGeVector3d::kYAxis;
  OdDbPieceChain chain;
  chain.pieces.reserve(numSegments());
  for (unsigned int i = 0; i < numSegments(); ++i)
  {
    const Vertex& a = m_vertices[i];
    const Vertex& b = m_vertices[nextVertex(i)];
    chain.pieces.push_back(OdDbCurvePiece::of(toWorld(a.point), toWorld(b.point), a.bulge, xAxis, yAxis));
  }
  return chain;
}

OdGePoint3d OdDbPolyline::firstPoint() const
{
  // Without vertices this is the default point, and the elevation plays no part.
  return m_vertices.empty() ? OdGePoint3d() : toWorld(m_vertices[0].point);
}

bool OdDbPolyline::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  // The plane's origin lies at the elevation, not at the world origin.
  origin = toWorld(OdGePoint2d());
  normal = m_normal;
  return true;
}

// Bulges and widths belong to segments, not points, so they travel in a list of their own. After
// the reversal, order says which old vertex supplies each point, while the segment data is already
// in its new place.
OdResult OdDbPolyline::reverseCurve()
{
  std::vector<std::size_t> order(m_vertices.size());
  std::vector<OdDbSegmentData> segments;
  for (const Vertex& v : m_vertices)
    segments.push_back({v.bulge, v.startWidth, v.endWidth});
  odDbReverseChain(m_closed, order, segments);
  std::vector<Vertex> reversed(m_vertices.size());
  for (std::size_t k = 0; k < reversed.size(); ++k)
    reversed[k] = {m_vertices[order[k]].point, segments[k].bulge, segments[k].startWidth, segments[k].endWidth};
  m_vertices.swap(reversed);
  return eOk;
}

OdResult OdDbPolyline::transformBy(const OdGeMatrix3d& xform)
{
  OdDbOcsTransform transform;
  // Both refusals come before the first change, so a failed transform leaves the polyline
  // untouched.
  if (transform.set(xform, m_normal) != eOk)
    return eInvalidInput;
  // An uneven scale would turn bulge arcs into ellipses and give a width a different factor in
  // each direction; plain lines without width can still go through.
  if (!transform.conformal && (hasBulges() || hasWidth()))
    return eCannotScaleNonUniformly;
  // Taken from the plane's own origin, so that a polyline without vertices gets its new elevation
  // too.
  double elevation = transform.apply(OdGePoint3d(0.0, 0.0, m_elevation)).z;
  for (Vertex& v : m_vertices)
  {
    // Reads the old elevation for each vertex. Were the member updated inside the loop, an
    // elevation of 1 under a scale of 2 would enter the second vertex as 2 and come out as 4.
    const OdGePoint3d p = transform.apply(OdGePoint3d(v.point.x, v.point.y, m_elevation));
    v.point = OdGePoint2d(p.x, p.y);
    elevation = p.z;
    v.startWidth *= transform.scale;
    v.endWidth *= transform.scale;
  }
  m_thickness *= transform.thicknessFactor;
  // Scaled with the vertex widths, or getConstantWidth() would no longer find them equal.
  m_constantWidth *= transform.scale;
  setFrame(transform.normal);
  m_elevation = elevation;
  return eOk;
}
