#include "db/DbPolyline.h"

#include <algorithm>
#include <cmath>

#include "db/DbCurveMath.h"
#include "db/DbCurvePieces.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, L"LWPOLYLINE")

namespace
{
constexpr double kRelativeTol = 1e-10;
} // namespace

const OdDbPolyline::Vertex& OdDbPolyline::vertex(unsigned int index) const
{
  if (index >= m_vertices.size())
    throw OdError(eInvalidIndex);
  return m_vertices[index];
}

unsigned int OdDbPolyline::numVerts() const
{
  return unsigned(m_vertices.size());
}

unsigned int OdDbPolyline::numSegments() const
{
  const unsigned int n = numVerts();
  return n < 2 ? 0 : m_closed ? n : n - 1;
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint2d& point) const
{
  point = vertex(index).point;
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint3d& point) const
{
  point = toWorld(vertex(index).point);
}

void OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point)
{
  vertex(index);
  m_vertices[index].point = point;
}

double OdDbPolyline::getBulgeAt(unsigned int index) const
{
  return vertex(index).bulge;
}

void OdDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
  vertex(index);
  m_vertices[index].bulge = bulge;
}

void OdDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
  startWidth = vertex(index).startWidth;
  endWidth = vertex(index).endWidth;
}

void OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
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

void OdDbPolyline::setConstantWidth(double width)
{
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
  if (index >= numSegments())
    return kEmpty;
  const Vertex& a = m_vertices[index];
  const Vertex& b = m_vertices[(index + 1) % m_vertices.size()];
  if (a.point.isEqualTo(b.point))
    return kCoincident;
  return a.bulge != 0.0 ? kArc : kLine;
}

bool OdDbPolyline::onSegAt(unsigned int index, const OdGePoint2d& point, double& param) const
{
  if (index >= numSegments())
    return false;
  // The chain is built per call: keep it alive while its piece is used.
  const OdDbPieceChain pieces = chain();
  const OdDbCurvePiece& piece = pieces.pieces[index];
  const OdGePoint3d world = toWorld(point);
  const double f = piece.nearest(world);
  if (!OdDbCurveMath::isNear(piece.pointAt(f), world))
    return false;
  param = f;
  return true;
}

void OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge, double startWidth,
                               double endWidth)
{
  Vertex v;
  v.point = point;
  v.bulge = bulge;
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
  m_normal = normal.normal();
}

double OdDbPolyline::elevation() const
{
  return m_elevation;
}

void OdDbPolyline::setElevation(double elevation)
{
  m_elevation = elevation;
}

double OdDbPolyline::thickness() const
{
  return m_thickness;
}

void OdDbPolyline::setThickness(double thickness)
{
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

OdResult OdDbPolyline::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbPolyline::getEndParam(double& param) const
{
  param = double(numSegments());
  return eOk;
}

OdGePoint3d OdDbPolyline::toWorld(const OdGePoint2d& point) const
{
  return OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(point.x, point.y, m_elevation);
}

OdDbPieceChain OdDbPolyline::chain() const
{
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(m_normal);
  const OdGeVector3d xAxis = frame * OdGeVector3d::kXAxis, yAxis = frame * OdGeVector3d::kYAxis;
  OdDbPieceChain chain;
  for (unsigned int i = 0; i < numSegments(); ++i)
  {
    const Vertex& a = m_vertices[i];
    const Vertex& b = m_vertices[(i + 1) % m_vertices.size()];
    chain.pieces.push_back(OdDbCurvePiece::of(toWorld(a.point), toWorld(b.point), a.bulge, xAxis, yAxis));
  }
  return chain;
}

OdGePoint3d OdDbPolyline::evalPoint(double param) const
{
  if (numSegments() == 0)
    return m_vertices.empty() ? OdGePoint3d() : toWorld(m_vertices[0].point);
  return chain().pointAt(param);
}

void OdDbPolyline::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  first = second = OdGeVector3d();
  if (numSegments() != 0)
    chain().derivsAt(param, first, second);
}

double OdDbPolyline::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool) const
{
  if (numSegments() == 0)
    return 0.0;
  if (!direction.isZeroLength())
    return numericNearest(point, direction, 0.0, double(numSegments()));
  return chain().nearest(point);
}

void OdDbPolyline::searchParams(double start, double end, std::vector<double>& params) const
{
  chain().searchParams(start, end, params);
}

double OdDbPolyline::lengthBetween(double a, double b) const
{
  return numSegments() == 0 ? 0.0 : chain().lengthBetween(a, b);
}

double OdDbPolyline::paramAtLength(double dist) const
{
  return numSegments() == 0 ? 0.0 : chain().paramAtLength(dist);
}

bool OdDbPolyline::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = toWorld(OdGePoint2d());
  normal = m_normal;
  return true;
}

OdResult OdDbPolyline::reverseCurve()
{
  const std::size_t n = m_vertices.size();
  if (n < 2)
    return eOk;
  // A closed polyline keeps its first vertex. Segment s runs from vertex s
  // to s + 1; reversed, its data sit at the vertex that now starts it.
  const auto newIndex = [n, this](std::size_t k) { return m_closed ? (n - k) % n : n - 1 - k; };
  std::vector<Vertex> reversed(n);
  for (std::size_t k = 0; k < n; ++k)
    reversed[newIndex(k)].point = m_vertices[k].point;
  for (std::size_t s = 0; s < numSegments(); ++s)
  {
    const Vertex& from = m_vertices[s];
    Vertex& to = reversed[newIndex((s + 1) % n)];
    to.bulge = -from.bulge;
    to.startWidth = from.endWidth;
    to.endWidth = from.startWidth;
  }
  m_vertices.swap(reversed);
  return eOk;
}

OdResult OdDbPolyline::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(m_normal);
  const OdGeVector3d xAxis = xform * (frame * OdGeVector3d::kXAxis);
  const OdGeVector3d yAxis = xform * (frame * OdGeVector3d::kYAxis);
  const OdGeVector3d image = xAxis.crossProduct(yAxis);
  if (image.isZeroLength())
    return eInvalidInput;
  const double scale = xAxis.length();
  const bool conformal = std::fabs(scale - yAxis.length()) <= kRelativeTol * scale &&
                         std::fabs(xAxis.dotProduct(yAxis)) <= kRelativeTol * scale * scale;
  if (!conformal && (hasBulges() || hasWidth()))
    return eCannotScaleNonUniformly;
  const OdGeVector3d normal = image.normal();
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
  double elevation = m_elevation;
  for (Vertex& v : m_vertices)
  {
    const OdGePoint3d p = toPlane * (xform * toWorld(v.point));
    v.point = OdGePoint2d(p.x, p.y);
    elevation = p.z;
    v.startWidth *= scale;
    v.endWidth *= scale;
  }
  if (m_vertices.empty())
    elevation = (toPlane * (xform * toWorld(OdGePoint2d()))).z;
  m_thickness *= (xform * m_normal).dotProduct(normal);
  m_constantWidth *= scale;
  m_normal = normal;
  m_elevation = elevation;
  return eOk;
}
