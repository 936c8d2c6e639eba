#include "fm/FMPiecesPrivate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ext/GeExtPrivate.h"

namespace FacetModeler
{
namespace FMPieces
{
namespace
{
using OdGeExt::intoTurn;
using OdGeExt::kTwoPi;

// The offset of the point's direction from the arc's start, in the arc's
// sense, in [0, 2pi).
double angleOffset(const Piece& arc, const OdGePoint2d& p)
{
  const double a = std::atan2(p.y - arc.center.y, p.x - arc.center.x);
  return arc.sweep > 0.0 ? intoTurn(a - arc.startAngle) : intoTurn(arc.startAngle - a);
}

// A point of the arc's circle lies on the arc, the ends widened by tol.
bool withinSweep(const Piece& arc, const OdGePoint2d& p, double tol)
{
  const double d = angleOffset(arc, p);
  const double slack = tol / arc.radius;
  return d <= std::fabs(arc.sweep) + slack || d >= kTwoPi - slack;
}

// A point of the line's carrier lies on the segment, the ends widened by tol.
bool withinSegment(const Piece& line, const OdGePoint2d& p, double tol)
{
  const OdGeVector2d d = line.end - line.start;
  const double lengthSqrd = d.lengthSqrd();
  const double t = (p - line.start).dotProduct(d) / lengthSqrd;
  const double slack = tol / std::sqrt(lengthSqrd);
  return t >= -slack && t <= 1.0 + slack;
}

bool withinPiece(const Piece& piece, const OdGePoint2d& p, double tol)
{
  return piece.isArc ? withinSweep(piece, p, tol) : withinSegment(piece, p, tol);
}


// Keeps the candidate points that lie on both pieces.
void addCommon(const Piece& a, const Piece& b, const OdGePoint2d* points, int count, double tol, Contact& contact)
{
  for (int i = 0; i < count; ++i)
    if (withinPiece(a, points[i], tol) && withinPiece(b, points[i], tol))
      contact.points.push_back(points[i]);
}

void lineLine(const Piece& a, const Piece& b, double tol, Contact& contact)
{
  const OdGeVector2d d1 = a.end - a.start;
  const OdGeVector2d d2 = b.end - b.start;
  const OdGeVector2d w = b.start - a.start;
  const double l1 = d1.length();
  const double denom = d1.crossProduct(d2);
  if (std::fabs(denom) <= tol * std::max(l1, d2.length()))
  {
    // Parallel: they share a stretch when b runs along a's carrier.
    if (std::fabs(d1.crossProduct(w)) / l1 > tol || std::fabs(d1.crossProduct(b.end - a.start)) / l1 > tol)
      return;
    const double t0 = w.dotProduct(d1) / (l1 * l1);
    const double t1 = (b.end - a.start).dotProduct(d1) / (l1 * l1);
    const double shared = std::min(1.0, std::max(t0, t1)) - std::max(0.0, std::min(t0, t1));
    contact.overlap = shared * l1 > tol;
    return;
  }
  const OdGePoint2d p = a.start + d1 * (w.crossProduct(d2) / denom);
  addCommon(a, b, &p, 1, tol, contact);
}

void lineArc(const Piece& line, const Piece& arc, double tol, Contact& contact)
{
  const OdGeVector2d d = line.end - line.start;
  const double lengthSqrd = d.lengthSqrd();
  const OdGePoint2d foot = line.start + d * ((arc.center - line.start).dotProduct(d) / lengthSqrd);
  const double h = foot.distanceTo(arc.center);
  if (h > arc.radius + tol)
    return;
  if (h >= arc.radius - tol)
  {
    addCommon(line, arc, &foot, 1, tol, contact);
    return;
  }
  const OdGeVector2d along = d * (std::sqrt(arc.radius * arc.radius - h * h) / std::sqrt(lengthSqrd));
  const OdGePoint2d points[2] = {foot - along, foot + along};
  addCommon(line, arc, points, 2, tol, contact);
}

// The length of arc that two arcs of one circle share.
double sharedSweep(const Piece& a, const Piece& b)
{
  const double aStart = a.sweep >= 0.0 ? a.startAngle : a.startAngle + a.sweep;
  const double bStart = b.sweep >= 0.0 ? b.startAngle : b.startAngle + b.sweep;
  const double aLength = std::fabs(a.sweep);
  const double bLength = std::fabs(b.sweep);
  const double s = intoTurn(bStart - aStart);
  return std::max(0.0, std::min(aLength, s + bLength) - s) + std::max(0.0, std::min(aLength, s + bLength - kTwoPi));
}

void arcArc(const Piece& a, const Piece& b, double tol, Contact& contact)
{
  const OdGeVector2d between = b.center - a.center;
  const double distance = between.length();
  if (distance <= tol && std::fabs(a.radius - b.radius) <= tol)
  {
    contact.overlap = sharedSweep(a, b) * a.radius > tol;
    return;
  }
  if (distance <= tol || distance > a.radius + b.radius + tol || distance < std::fabs(a.radius - b.radius) - tol)
    return;
  const OdGeVector2d u = between / distance;
  const double x = (a.radius * a.radius - b.radius * b.radius + distance * distance) / (2.0 * distance);
  const double h = std::sqrt(std::max(0.0, a.radius * a.radius - x * x));
  const OdGePoint2d base = a.center + u * x;
  // Circles within tol of touching touch where the line of centres meets
  // them, as a line within tol of an arc's circle does: their crossings lie
  // apart by the square root of round-off there.
  const double gap =
    std::min(std::fabs(a.radius + b.radius - distance), std::fabs(distance - std::fabs(a.radius - b.radius)));
  if (h <= tol || gap <= tol)
  {
    addCommon(a, b, &base, 1, tol, contact);
    return;
  }
  const OdGeVector2d across = OdGeVector2d(-u.y, u.x) * h;
  const OdGePoint2d points[2] = {base - across, base + across};
  addCommon(a, b, points, 2, tol, contact);
}

// An end of one piece within tol of the other is a contact, also where the
// crossing parameters fall just outside at a shallow angle.
void addNearEnds(const Piece& a, const Piece& b, double tol, Contact& contact)
{
  for (const OdGePoint2d& p : {a.start, a.end})
    if (distanceTo(b, p) <= tol)
      contact.points.push_back(p);
  for (const OdGePoint2d& p : {b.start, b.end})
    if (distanceTo(a, p) <= tol)
      contact.points.push_back(p);
}

bool boxesMeet(const Piece& a, const Piece& b, double tol)
{
  return a.low.x <= b.high.x + tol && b.low.x <= a.high.x + tol && a.low.y <= b.high.y + tol &&
         b.low.y <= a.high.y + tol;
}

bool nearAny(const OdGePoint2d& p, const std::vector<OdGePoint2d>& points, double tol)
{
  return std::any_of(points.begin(), points.end(), [&](const OdGePoint2d& q) { return p.distanceTo(q) <= tol; });
}

// The points where the two pieces may meet: the vertex they share when one
// follows the other, and with allowVertexTouch every end of either.
std::vector<OdGePoint2d> allowedPoints(const std::vector<Piece>& pieces, size_t i, size_t j, bool looped,
                                       bool allowVertexTouch)
{
  std::vector<OdGePoint2d> allowed;
  const size_t last = pieces.size() - 1;
  if (j == i + 1)
    allowed.push_back(pieces[i].end);
  if (looped && i == 0 && j == last)
    allowed.push_back(pieces[last].end);
  if (allowVertexTouch)
    allowed.insert(allowed.end(), {pieces[i].start, pieces[i].end, pieces[j].start, pieces[j].end});
  return allowed;
}
} // namespace

double distanceTo(const Piece& piece, const OdGePoint2d& p)
{
  if (piece.isArc)
  {
    if (withinSweep(piece, p, 0.0))
      return std::fabs((p - piece.center).length() - piece.radius);
    return std::min(p.distanceTo(piece.start), p.distanceTo(piece.end));
  }
  const OdGeVector2d d = piece.end - piece.start;
  const double t = std::clamp((p - piece.start).dotProduct(d) / d.lengthSqrd(), 0.0, 1.0);
  return p.distanceTo(piece.start + d * t);
}

void addPieceExtents(const Piece& piece, OdGeExtents2d& extents)
{
  extents.addPoint(piece.start);
  extents.addPoint(piece.end);
  if (!piece.isArc)
    return;
  for (const OdGeVector2d& axis : {OdGeVector2d(1, 0), OdGeVector2d(0, 1), OdGeVector2d(-1, 0), OdGeVector2d(0, -1)})
  {
    const OdGePoint2d extreme = piece.center + axis * piece.radius;
    if (withinSweep(piece, extreme, 0.0))
      extents.addPoint(extreme);
  }
}

double bulgeSegmentArea(const OdGePoint2d& start, const OdGePoint2d& end, double bulge)
{
  // With sweep 4 atan b and chord c: r = c (1 + b^2) / (4 b), the segment
  // r^2 (sweep - sin sweep) / 2.
  const double chord = start.distanceTo(end);
  if (bulge == 0.0 || chord == 0.0)
    return 0.0;
  const double sweep = 4.0 * std::atan(bulge);
  const double radius = chord * (1.0 + bulge * bulge) / (4.0 * bulge);
  return 0.5 * radius * radius * (sweep - std::sin(sweep));
}

OdGePoint2d midPoint(const Piece& piece)
{
  if (!piece.isArc)
    return piece.start + (piece.end - piece.start) * 0.5;
  const double a = piece.startAngle + 0.5 * piece.sweep;
  return piece.center + OdGeVector2d(std::cos(a), std::sin(a)) * piece.radius;
}

bool makePiece(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, double tol, Piece& piece)
{
  const OdGeVector2d chord = end - start;
  const double length = chord.length();
  if (!(length > tol))
    return false;
  piece = Piece{start, end, false, {}, 0.0, 0.0, 0.0, {std::min(start.x, end.x), std::min(start.y, end.y)},
                {std::max(start.x, end.x), std::max(start.y, end.y)}};
  if (!std::isfinite(bulge) || std::fabs(bulge) * length * 0.5 <= tol)
    return true;
  // The centre lies (1 - b^2) / (4 b) chords to the left of the midpoint.
  const OdGePoint2d center =
    start + chord * 0.5 + OdGeVector2d(-chord.y, chord.x) * ((1.0 - bulge * bulge) / (4.0 * bulge));
  const double radius = start.distanceTo(center);
  piece.isArc = true;
  piece.center = center;
  piece.radius = radius;
  piece.startAngle = std::atan2(start.y - center.y, start.x - center.x);
  piece.sweep = 4.0 * std::atan(bulge);
  piece.low = {center.x - radius, center.y - radius};
  piece.high = {center.x + radius, center.y + radius};
  return true;
}

Contact contactOf(const Piece& a, const Piece& b, double tol)
{
  Contact contact;
  if (!a.isArc && !b.isArc)
    lineLine(a, b, tol, contact);
  else if (a.isArc && b.isArc)
    arcArc(a, b, tol, contact);
  else if (a.isArc)
    lineArc(b, a, tol, contact);
  else
    lineArc(a, b, tol, contact);
  addNearEnds(a, b, tol, contact);
  return contact;
}

bool anyForbiddenContact(const std::vector<Piece>& pieces, bool looped, double tol, bool allowVertexTouch)
{
  // Sweep along x over the boxes: only pieces whose boxes meet are tested.
  std::vector<size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pieces[a].low.x < pieces[b].low.x; });
  for (size_t k = 0; k < order.size(); ++k)
  {
    for (size_t m = k + 1; m < order.size() && pieces[order[m]].low.x <= pieces[order[k]].high.x + tol; ++m)
    {
      const size_t i = std::min(order[k], order[m]);
      const size_t j = std::max(order[k], order[m]);
      if (!boxesMeet(pieces[i], pieces[j], tol))
        continue;
      const Contact contact = contactOf(pieces[i], pieces[j], tol);
      if (contact.overlap)
        return true;
      const std::vector<OdGePoint2d> allowed = allowedPoints(pieces, i, j, looped, allowVertexTouch);
      for (const OdGePoint2d& p : contact.points)
        if (!nearAny(p, allowed, tol))
          return true;
    }
  }
  return false;
}
} // namespace FMPieces
} // namespace FacetModeler
