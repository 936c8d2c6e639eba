/*
 * Builds and edits a contour kept as a vertex list and a closed flag, where each vertex carries
 * the shape and attributes of the piece that leaves it. The last vertex of an open contour starts
 * no piece, so its bulge has no effect until a vertex follows or the contour is closed; appending,
 * reversing and merging all turn on this. Area, extents, merging and the self-intersection test
 * derive pieces from neighbouring vertices on demand, with FMPieces doing the arc geometry.
 * Reversal, removal of coincident vertices and merging fill a new list and swap it in at the end.
 */
#include "fm/FMContour2D.h"

#include <algorithm>
#include <cmath>

#include "fm/FMPiecesPrivate.h"

namespace FacetModeler
{
OdGeTol FMGeGbl::gTol(1e-10, 1e-10);
double FMGeGbl::gDefDev = 1e-6;

namespace
{
bool isFinite(const OdGePoint2d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The matrix moves, turns and scales evenly, perhaps mirroring: the sign of
// its determinant then, 0 for any other matrix.
int similaritySense(const OdGeMatrix2d& m)
{
  // The columns are the images of the unit axes; a similarity leaves them equally long and
  // perpendicular. The tolerance grows with the scale, so large and small scalings are judged
  // alike.
  const OdGeVector2d x(m(0, 0), m(1, 0)), y(m(0, 1), m(1, 1));
  const double scale = x.length();
  const double tol = 1e-9 * scale;
  // Written as !(scale > 0.0) so that a NaN scale is refused along with zero.
  if (!(scale > 0.0) || std::fabs(y.length() - scale) > tol || std::fabs(x.dotProduct(y)) > tol * scale ||
      m(2, 0) != 0.0 || m(2, 1) != 0.0 || m(2, 2) != 1.0 || !std::isfinite(m(0, 2)) || !std::isfinite(m(1, 2)))
    return 0;
  return x.crossProduct(y) > 0.0 ? 1 : -1;
}
// The bulge of the piece from a to b that the pieces a-joint and joint-b
// make together when they continue one another; false where they do not.
bool mergedBulge(const OdGePoint2d& a, const OdGePoint2d& joint, const OdGePoint2d& b, double bulgeA, double bulgeB,
                 int flags, double tol, double& bulge)
{
  FMPieces::Piece first, second;
  if (!FMPieces::makePiece(a, joint, bulgeA, tol, first) || !FMPieces::makePiece(joint, b, bulgeB, tol, second) ||
      first.isArc != second.isArc)
    return false;
  if (!first.isArc)
  {
    // The joint must lie strictly between a and b and within tol of their line. From 0 through 1
    // to 3 on an axis, along is 3 of 9 and passes; from 0 through 5 back to 3 it is 15 of 9, so a
    // piece that turns back is not merged.
    bulge = 0.0;
    const OdGeVector2d chord = b - a;
    const double along = (joint - a).dotProduct(chord);
    return (flags & 1) && along > 0.0 && along < chord.lengthSqrd() &&
           std::fabs((joint - a).crossProduct(chord)) <= tol * chord.length();
  }
  // Sweeps add up but bulges do not: two quarter circles of bulge 0.4142 make a half circle of
  // bulge tan(pi / 4) = 1. The total must stay below a full turn, where the tangent has no finite
  // value. bulge is written even when the result is false, so callers must test the result first.
  const double sweep = first.sweep + second.sweep;
  bulge = std::tan(sweep / 4.0);
  return (flags & 4) && first.sweep * second.sweep > 0.0 && std::fabs(sweep) < 6.283185307179586 - 1e-9 &&
         first.center.distanceTo(second.center) <= tol && std::fabs(first.radius - second.radius) <= tol;
}
} // namespace

void Contour2D::reset()
{
  m_vertices.clear();
  m_closed = false;
}

Result Contour2D::appendVertex(const OdGePoint2d& point, double bulge, OdUInt64 metadata, OdUInt32 flags)
{
  if (!isFinite(point) || !std::isfinite(bulge))
    return erInvalidInput;
  m_vertices.push_back({point, bulge, metadata, flags});
  return erOk;
}

Result Contour2D::appendSegment(const Segment2D& segment, const OdGeTol& tol)
{
  if (!isFinite(segment.startPt()) || !isFinite(segment.endPt()) || !std::isfinite(segment.bulge()))
    return erInvalidInput;
  if (m_vertices.empty())
    m_vertices.push_back({segment.startPt(), 0.0, 0, 0});
  else if (!m_vertices.back().point.isEqualTo(segment.startPt(), tol))
    return erPointNotOnThis;
  // The piece's shape and attributes go on the vertex already there, whose stored point stays even
  // if the segment starts slightly off it. The reference must not be used after the push_back
  // below, which may reallocate the list.
  Vertex& last = m_vertices.back();
  last.bulge = segment.bulge();
  last.metadata = segment.attributes().metadata;
  last.flags = segment.attributes().flags;
  m_vertices.push_back({segment.endPt(), 0.0, 0, 0});
  return erOk;
}

Result Contour2D::appendContour(const Contour2D& other, bool bBridgeGap, double maxGap, const OdGeTol& tol)
{
  if (other.isEmpty())
    return erOk;
  if (isEmpty())
  {
    // Only the vertices are taken over; the closed flag stays as it was.
    m_vertices = other.m_vertices;
    return erOk;
  }
  const double gap = m_vertices.back().point.distanceTo(other.m_vertices.front().point);
  const bool joined = gap <= tol.equalPoint();
  if (!joined && (!bBridgeGap || gap > maxGap))
    return erPointNotOnThis;
  // When joined, the old end vertex gives way to the other contour's first one, which carries the
  // next piece's bulge. Otherwise it starts the bridge, so its bulge and attributes are cleared to
  // make that piece straight.
  if (joined)
    m_vertices.pop_back();
  else
    m_vertices.back() = {m_vertices.back().point, 0.0, 0, 0};
  m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
  return erOk;
}

void Contour2D::setClosed(bool closed)
{
  m_closed = closed;
}

Result Contour2D::closeCoincidentEnds(const OdGeTol& tol)
{
  if (m_closed || m_vertices.size() < 3 || !m_vertices.back().point.isEqualTo(m_vertices.front().point, tol))
    return erOk;
  m_vertices.pop_back();
  m_closed = true;
  return erOk;
}

OdUInt32 Contour2D::numSegments() const
{
  const OdUInt32 n = numVerts();
  // The test for 0 keeps the unsigned n - 1 from wrapping round on an empty contour.
  return m_closed || n == 0 ? n : n - 1;
}

Result Contour2D::getVertexAt(OdUInt32 index, OdGePoint2d* pPoint, double* pBulge, OdUInt64* pMetadata,
                              OdUInt32* pFlags) const
{
  if (index >= numVerts())
    return erParamBounds;
  const Vertex& v = m_vertices[index];
  if (pPoint)
    *pPoint = v.point;
  if (pBulge)
    *pBulge = v.bulge;
  if (pMetadata)
    *pMetadata = v.metadata;
  if (pFlags)
    *pFlags = v.flags;
  return erOk;
}

Result Contour2D::getBulgeAt(OdUInt32 index, double& bulge) const
{
  return getVertexAt(index, nullptr, &bulge);
}

Result Contour2D::setBulgeAt(OdUInt32 index, double bulge)
{
  if (index >= numVerts())
    return erParamBounds;
  m_vertices[index].bulge = bulge;
  return erOk;
}

Result Contour2D::getStartPoint(OdGePoint2d& point) const
{
  return getVertexAt(0, &point);
}

void Contour2D::addExtents(OdGeExtents2d& extents) const
{
  // A lone open vertex has no piece, so the loop below would miss its point.
  if (numSegments() == 0 && !isEmpty())
    extents.addPoint(m_vertices.front().point);
  for (OdUInt32 i = 0; i < numSegments(); ++i)
  {
    const Vertex& from = m_vertices[i];
    FMPieces::Piece piece;
    if (FMPieces::makePiece(from.point, m_vertices[(i + 1) % numVerts()].point, from.bulge, 0.0, piece))
      FMPieces::addPieceExtents(piece, extents);
    else
      extents.addPoint(from.point);
  }
}

void Contour2D::swap(Contour2D& other)
{
  m_vertices.swap(other.m_vertices);
  std::swap(m_closed, other.m_closed);
}

void Contour2D::reverse()
{
  const std::size_t n = m_vertices.size();
  if (n < 2)
    return;
  // Piece k of the result is piece n - 1 - k (closed) or n - 2 - k (open)
  // run backwards.
  std::vector<Vertex> reversed(n);
  for (std::size_t k = 0; k < n; ++k)
  {
    // For the last vertex of an open contour this index wraps below zero, so the two lines below
    // test for that case before using it. Closed with three vertices, the new order is vertices 0,
    // 2, 1 with pieces 2, 1, 0; open, it is vertices 2, 1, 0 with pieces 1, 0.
    const std::size_t piece = m_closed ? n - 1 - k : n - 2 - k;
    const Vertex& from = m_vertices[m_closed ? (n - k) % n : n - 1 - k];
    const Vertex& attributes = k + 1 == n && !m_closed ? m_vertices[n - 1] : m_vertices[piece];
    const double bulge = k + 1 == n && !m_closed ? 0.0 : -m_vertices[piece].bulge;
    reversed[k] = {from.point, bulge, attributes.metadata, attributes.flags};
  }
  m_vertices.swap(reversed);
}

double Contour2D::signedArea() const
{
  double twiceArea = 0.0;
  double segments = 0.0;
  const std::size_t n = m_vertices.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    const OdGePoint2d& a = m_vertices[i].point;
    const OdGePoint2d& b = m_vertices[(i + 1) % n].point;
    // The sum wraps to the first vertex even when the contour is open, which closes it with a
    // straight chord; only real pieces add an arc's segment below. The unit square sums to 2,
    // halved to 1.
    twiceArea += a.x * b.y - b.x * a.y;
    if (i + 1 < n || m_closed)
      segments += FMPieces::bulgeSegmentArea(a, b, m_vertices[i].bulge);
  }
  return 0.5 * twiceArea + segments;
}

Result Contour2D::deleteCoincident(const OdGeTol& tol)
{
  std::vector<Vertex> kept;
  kept.reserve(m_vertices.size());
  for (const Vertex& v : m_vertices)
  {
    // Each vertex is compared with the last one kept, whose point never moves, so a chain of tiny
    // steps cannot vanish as a whole: at 0, 0.6 and 1.2 times the tolerance, the second goes and
    // the third stays.
    if (!kept.empty() && kept.back().point.isEqualTo(v.point, tol))
    {
      // The short piece goes; its end takes over the piece that follows.
      const Vertex start = kept.back();
      kept.back() = v;
      kept.back().point = start.point;
      continue;
    }
    kept.push_back(v);
  }
  // Here the closing piece is the short one, so its start vertex goes and the piece before it runs
  // to the first vertex.
  if (m_closed && kept.size() > 1 && kept.back().point.isEqualTo(kept.front().point, tol))
    kept.pop_back();
  m_vertices.swap(kept);
  return erOk;
}

// On a closed contour the first vertex itself may be merged away, so the start point and vertex
// indices can change.
Result Contour2D::mergeSegments(int flags, const OdGeTol& tol)
{
  const double eps = tol.equalPoint();
  const auto sameAttributes = [](const Vertex& a, const Vertex& b) {
    return a.metadata == b.metadata && a.flags == b.flags;
  };
  // Tries the piece from last with the one from v to end; true when joined.
  const auto join = [&](Vertex& last, const Vertex& v, const OdGePoint2d& end) {
    double bulge = 0.0;
    if (!sameAttributes(last, v) || !mergedBulge(last.point, v.point, end, last.bulge, v.bulge, flags, eps, bulge))
      return false;
    last.bulge = bulge;
    return true;
  };
  std::vector<Vertex> kept;
  kept.reserve(m_vertices.size());
  const std::size_t n = m_vertices.size();
  for (std::size_t k = 0; k < n; ++k)
  {
    // The last vertex of an open contour starts no piece and is kept as the end point.
    const bool hasNext = k + 1 < n || m_closed;
    // The piece from kept.back() ends at vertex k here. A successful join stretches it to the next
    // vertex and drops k, so a long run collapses into one piece step by step.
    if (kept.empty() || !hasNext || !join(kept.back(), m_vertices[k], m_vertices[(k + 1) % n].point))
      kept.push_back(m_vertices[k]);
  }
  // Across the start: the last piece with the first one.
  while (m_closed && kept.size() > 2 && join(kept.back(), kept.front(), kept[1].point))
    kept.erase(kept.begin());
  m_vertices.swap(kept);
  return erOk;
}

Result Contour2D::transformBy(const OdGeMatrix2d& matrix, double /*deviation*/)
{
  const int sense = similaritySense(matrix);
  if (sense == 0)
    return erInvalidInput;
  for (Vertex& v : m_vertices)
  {
    // Bulge depends on the sweep alone, so moving, turning and scaling leave it as it is, and only
    // a mirror flips its sign. With only similarities accepted, the deviation has no use.
    v.point = matrix * v.point;
    v.bulge *= sense;
  }
  return erOk;
}

bool Contour2D::isSelfIntersecting(const OdGeTol& tol, bool bAllowVertexTouch) const
{
  std::vector<FMPieces::Piece> pieces;
  for (OdUInt32 i = 0; i < numSegments(); ++i)
  {
    const Vertex& from = m_vertices[i];
    const Vertex& to = m_vertices[(i + 1) % numVerts()];
    FMPieces::Piece piece;
    // Leaving out pieces too short to build makes the pieces on either side of them neighbours in
    // the list.
    if (FMPieces::makePiece(from.point, to.point, from.bulge, tol.equalPoint(), piece))
      pieces.push_back(piece);
  }
  // An open contour whose ends meet closes on itself there.
  const bool looped = m_closed || (pieces.size() > 1 && pieces.front().start.isEqualTo(pieces.back().end, tol));
  return FMPieces::anyForbiddenContact(pieces, looped, tol.equalPoint(), bAllowVertexTouch);
}
} // namespace FacetModeler
