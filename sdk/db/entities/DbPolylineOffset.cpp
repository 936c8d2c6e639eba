// The offset of a lightweight polyline in its own plane: each segment moved
// analytically (a line shifted, an arc about the same centre with the
// radius changed), neighbours joined where their supporting lines and
// circles meet, or by an arc about the shared vertex where they do not.
#include <cmath>
#include <vector>

#include "db/entities/DbPolyline.h"

namespace
{
struct Piece
{
  OdGePoint2d start, end;
  OdGePoint2d center;   // arcs only
  double radius = 0.0;  // 0 for a line
  double sweep = 0.0;   // signed, counter-clockwise positive
  double startWidth = 0.0, endWidth = 0.0;
  bool isArc() const { return radius > 0.0; }
};

double cross(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return a.x * b.y - a.y * b.x;
}

// The angle from a to b in (-pi, pi].
double turn(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return std::atan2(cross(a, b), a.x * b.x + a.y * b.y);
}

// Segment p-q of the bulge moved by d to its right; false when an arc
// shrinks to nothing.
bool offsetPiece(const OdGePoint2d& p, const OdGePoint2d& q, double bulge, double d, Piece& piece)
{
  const OdGeVector2d chord = q - p;
  if (bulge == 0.0)
  {
    const OdGeVector2d right = OdGeVector2d(chord.y, -chord.x) / chord.length() * d;
    piece.start = p + right;
    piece.end = q + right;
    return true;
  }
  const double k = (1.0 - bulge * bulge) / (4.0 * bulge);
  const OdGePoint2d center(p.x + 0.5 * chord.x - k * chord.y, p.y + 0.5 * chord.y + k * chord.x);
  const double radius = chord.length() * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
  // A counter-clockwise arc has its outside to the right.
  const double moved = radius + (bulge > 0.0 ? d : -d);
  if (!(moved > OdGeContext::gTol.equalPoint()))
    return false;
  piece.center = center;
  piece.radius = moved;
  piece.sweep = 4.0 * std::atan(bulge);
  piece.start = center + (p - center) * (moved / radius);
  piece.end = center + (q - center) * (moved / radius);
  return true;
}

void lineLine(const Piece& a, const Piece& b, std::vector<OdGePoint2d>& points)
{
  const OdGeVector2d u = a.end - a.start, v = b.end - b.start;
  const double det = cross(u, v);
  if (std::fabs(det) <= 1e-12 * u.length() * v.length())
    return;
  points.push_back(a.start + u * (cross(b.start - a.start, v) / det));
}

void lineCircle(const Piece& line, const Piece& circle, std::vector<OdGePoint2d>& points)
{
  const OdGeVector2d u = (line.end - line.start).normal();
  const OdGeVector2d w = line.start - circle.center;
  const double along = -(w.x * u.x + w.y * u.y);
  const double h2 = circle.radius * circle.radius - (w.lengthSqrd() - along * along);
  if (h2 < 0.0)
    return;
  const double h = std::sqrt(h2);
  points.push_back(line.start + u * (along - h));
  points.push_back(line.start + u * (along + h));
}

void circleCircle(const Piece& a, const Piece& b, std::vector<OdGePoint2d>& points)
{
  const OdGeVector2d w = b.center - a.center;
  const double dist = w.length();
  if (dist <= OdGeContext::gTol.equalPoint())
    return;
  const double x = (dist * dist + a.radius * a.radius - b.radius * b.radius) / (2.0 * dist);
  const double h2 = a.radius * a.radius - x * x;
  if (h2 < 0.0)
    return;
  const OdGeVector2d e = w / dist, n(-e.y, e.x);
  const double h = std::sqrt(h2);
  points.push_back(a.center + e * x + n * h);
  points.push_back(a.center + e * x - n * h);
}

// Where the supports of a and b meet, the point nearest the gap; false
// when they do not meet.
bool meeting(const Piece& a, const Piece& b, OdGePoint2d& point)
{
  std::vector<OdGePoint2d> points;
  if (!a.isArc() && !b.isArc())
    lineLine(a, b, points);
  else if (a.isArc() && b.isArc())
    circleCircle(a, b, points);
  else
    lineCircle(a.isArc() ? b : a, a.isArc() ? a : b, points);
  const OdGePoint2d gap = a.end + (b.start - a.end) * 0.5;
  double best = HUGE_VAL;
  for (const OdGePoint2d& candidate : points)
  {
    if (candidate.distanceTo(gap) < best)
    {
      best = candidate.distanceTo(gap);
      point = candidate;
    }
  }
  return !points.empty();
}

// Moves an arc's end point (or start) along its circle to the point.
void moveArcEnd(Piece& piece, const OdGePoint2d& point, bool atEnd)
{
  OdGePoint2d& end = atEnd ? piece.end : piece.start;
  const double delta = turn(end - piece.center, point - piece.center);
  piece.sweep += atEnd ? delta : -delta;
  end = point;
}

void moveEnd(Piece& piece, const OdGePoint2d& point, bool atEnd)
{
  if (piece.isArc())
    moveArcEnd(piece, point, atEnd);
  else
    (atEnd ? piece.end : piece.start) = point;
}

// The arc about the vertex from a's end to b's start, round the side the
// distance names where the path turns back on itself.
Piece roundJoin(const Piece& a, const Piece& b, const OdGePoint2d& vertex, double d)
{
  Piece join;
  join.start = a.end;
  join.end = b.start;
  join.center = vertex;
  join.radius = std::fabs(d);
  join.sweep = turn(a.end - vertex, b.start - vertex);
  if (std::fabs(std::fabs(join.sweep) - M_PI) < 1e-9)
    join.sweep = d > 0.0 ? M_PI : -M_PI;
  join.startWidth = join.endWidth = a.endWidth;
  return join;
}

// Joins piece a to b at the source vertex; a round join comes back as an
// extra piece.
bool joinPieces(Piece& a, Piece& b, const OdGePoint2d& vertex, double d, Piece& join)
{
  if (a.end.distanceTo(b.start) <= OdGeContext::gTol.equalPoint())
  {
    b.start = a.end;
    return false;
  }
  OdGePoint2d point;
  if (meeting(a, b, point))
  {
    moveEnd(a, point, true);
    moveEnd(b, point, false);
    return false;
  }
  join = roundJoin(a, b, vertex, d);
  return true;
}
}  // namespace

OdResult OdDbPolyline::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  if (!std::isfinite(offsetDist))
    return eInvalidInput;
  // Segments of no length drop out; each piece keeps its source vertex.
  std::vector<Piece> pieces;
  std::vector<OdGePoint2d> vertices;
  for (unsigned int i = 0; i < numSegments(); ++i)
  {
    const Vertex& a = segmentStart(i);
    const Vertex& b = segmentEnd(i);
    if (a.point.distanceTo(b.point) <= OdGeContext::gTol.equalPoint())
      continue;
    Piece piece;
    if (!offsetPiece(a.point, b.point, a.bulge, offsetDist, piece))
      return eInvalidInput;
    piece.startWidth = a.startWidth;
    piece.endWidth = a.endWidth;
    pieces.push_back(piece);
    vertices.push_back(a.point);
  }
  if (pieces.empty())
    return eInvalidInput;
  const std::size_t n = pieces.size();
  const std::size_t first = m_closed ? 0 : 1;
  // A closed polyline's first piece meets its last at the first vertex.
  std::vector<Piece> joins(n);
  std::vector<bool> hasJoin(n, false);
  for (std::size_t k = first; k < n; ++k)
  {
    Piece& previous = pieces[k == 0 ? n - 1 : k - 1];
    hasJoin[k] = joinPieces(previous, pieces[k], vertices[k], offsetDist, joins[k]);
  }
  std::vector<Piece> joined;
  for (std::size_t k = 0; k < n; ++k)
  {
    if (hasJoin[k])
      joined.push_back(joins[k]);
    joined.push_back(pieces[k]);
  }
  const OdDbPolylinePtr pOffset = OdDbPolyline::cast(clone().get());
  pOffset->m_vertices.clear();
  for (const Piece& piece : joined)
    pOffset->m_vertices.push_back({piece.start, std::tan(piece.sweep / 4.0), piece.startWidth, piece.endWidth});
  if (!m_closed)
    pOffset->m_vertices.push_back({joined.back().end, 0.0, m_vertices.back().startWidth, m_vertices.back().endWidth});
  offsetCurves.append(OdRxObjectPtr(pOffset));
  return eOk;
}
