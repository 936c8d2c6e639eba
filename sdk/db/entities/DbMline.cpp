/*
 * Stores a multiline as vertices that each carry a miter direction and per-element parameters, and
 * explodes it into plain lines. For each segment, explode finds an element's two end points by its
 * miter offsets, and appendDashes cuts the line between them into the pieces that appendPieces
 * reads from the start vertex. This relies on appendVertex giving all vertices the same number of
 * elements.
 */
#include "db/entities/DbMline.h"

#include <algorithm>
#include <utility>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbLine.h"
#include "root/OdError.h"

ODDB_DEFINE_MEMBERS(OdDbMline, OdDbEntity, L"MLINE")

namespace
{
// Where an element lies at a vertex: offset along the miter.
OdGePoint3d elementPoint(const OdGePoint3d& vertex, const OdGeVector3d& miter, const OdMLSegment& element)
{
  // The first parameter is the offset; an element without parameters runs through the vertex
  // itself.
  return element.m_segParams.isEmpty() ? vertex : vertex + miter * element.m_segParams[0];
}

// The drawn pieces of an element along a segment, as distances from its
// point at the segment's start; a piece without an end runs to the end.
void appendPieces(const OdMLSegment& element, double length, OdArray<std::pair<double, double>>& pieces)
{
  const OdMLParameterArray& params = element.m_segParams;
  // With at most a start distance after the offset, the element is one unbroken piece to the
  // segment's end.
  if (params.size() <= 2)
  {
    pieces.append({params.size() == 2 ? params[1] : 0.0, length});
    return;
  }
  // After the offset, starts and ends alternate: 0.5, 0, 4, 6 on a length of 10 gives the pieces 0
  // to 4 and 6 to 10.
  for (unsigned int i = 1; i < params.size(); i += 2)
    pieces.append({params[i], i + 1 < params.size() ? params[i + 1] : length});
}

// The lines of an element along one segment, from start to end, its dashes
// cut to the segment.
void appendDashes(const OdDbEntity& owner, const OdGePoint3d& start, const OdGePoint3d& end,
                  const OdMLSegment& element, OdRxObjectPtrArray& entitySet)
{
  const OdGeVector3d along = end - start;
  const double length = along.length();
  if (length == 0.0)
    return;
  OdArray<std::pair<double, double>> pieces;
  appendPieces(element, length, pieces);
  for (const std::pair<double, double>& piece : pieces)
  {
    // On a length of 10, a piece from -1 to 12 is cut to 0 to 10, and one starting at 11 is
    // dropped by the next test.
    const double first = std::max(piece.first, 0.0), last = std::min(piece.second, length);
    if (!(last > first))
      continue;
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setPropertiesFrom(&owner);
    // Whole ends are taken as they are, not recomputed, so rounding opens no gap between
    // neighbouring segments.
    pLine->setStartPoint(first == 0.0 ? start : start + along * (first / length));
    pLine->setEndPoint(last == length ? end : start + along * (last / length));
    entitySet.append(pLine);
  }
}
} // namespace

void OdDbMline::setScale(double scale)
{
  odDbRequireFinite(scale);
  m_scale = scale;
}

void OdDbMline::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  if (normal.isZeroLength())
    throw OdError(eInvalidInput);
  m_normal = normal.normal();
}

void OdDbMline::setClosedMline(bool closed)
{
  m_flags = OdUInt16(closed ? m_flags | kClosed : m_flags & ~kClosed);
}

const OdDbMline::Vertex& OdDbMline::vertex(int index) const
{
  if (index < 0 || index >= numVertices())
    throw OdError(eInvalidIndex);
  return m_vertices[unsigned(index)];
}

OdGePoint3d OdDbMline::vertexAt(int index) const
{
  return vertex(index).point;
}

OdGeVector3d OdDbMline::axisAt(int index) const
{
  return vertex(index).axis;
}

OdGeVector3d OdDbMline::miterAt(int index) const
{
  return vertex(index).miter;
}

void OdDbMline::getParametersAt(int index, OdMLSegmentArray& params) const
{
  params = vertex(index).params;
}

void OdDbMline::appendVertex(const OdGePoint3d& point, const OdGeVector3d& axis, const OdGeVector3d& miter,
                             const OdMLSegmentArray& params)
{
  odDbRequireFinite(point, axis, miter);
  for (const OdMLSegment& element : params)
    odDbRequireFinite(element.m_segParams, element.m_areaFillParams);
  // All checks come before the first change, so a refused vertex leaves the multiline as it was.
  // The count must match because explode indexes the next vertex's elements by this one's.
  if (!m_vertices.isEmpty() && int(params.size()) != m_elementCount)
    throw OdError(eInvalidInput);
  m_elementCount = int(params.size());
  m_vertices.append({point, axis, miter, params});
  m_flags |= kHasVertices;
}

OdResult OdDbMline::explode(OdRxObjectPtrArray& entitySet) const
{
  const unsigned int count = m_vertices.size();
  // Four vertices make 3 segments when open and 4 when closed; fewer than two make none.
  const unsigned int segments = count < 2 ? 0 : closedMline() ? count : count - 1;
  for (unsigned int i = 0; i < segments; ++i)
  {
    const Vertex& from = m_vertices[i];
    // The remainder leads the closing segment back to vertex 0.
    const Vertex& to = m_vertices[(i + 1) % count];
    for (unsigned int e = 0; e < from.params.size(); ++e)
      appendDashes(*this, elementPoint(from.point, from.miter, from.params[e]),
                   elementPoint(to.point, to.miter, to.params[e]), from.params[e], entitySet);
  }
  return eOk;
}
