// Where segments and contours meet, on the exact line-and-arc kernel.
#include <algorithm>
#include <cmath>

#include "ext/GeExtPrivate.h"
#include "fm/FMContour2D.h"
#include "fm/FMPiecesPrivate.h"
#include "fm/FMSegment2D.h"

namespace FacetModeler
{
namespace
{
bool makePiece(const Segment2D& segment, double tol, FMPieces::Piece& piece)
{
  return FMPieces::makePiece(segment.startPt(), segment.endPt(), segment.bulge(), tol, piece);
}

// How far along the piece the point lies: the line's parameter, or the
// angle turned from the arc's start.
double alongPiece(const FMPieces::Piece& piece, const OdGePoint2d& p)
{
  if (!piece.isArc)
    return (p - piece.start).dotProduct(piece.end - piece.start);
  const double turned = std::atan2(p.y - piece.center.y, p.x - piece.center.x) - piece.startAngle;
  const double signedTurn = piece.sweep > 0.0 ? turned : -turned;
  return signedTurn - OdGeExt::kTwoPi * std::floor(signedTurn / OdGeExt::kTwoPi + 1e-12);
}

// The points of the contact, each once, in order along the piece.
std::vector<OdGePoint2d> orderedPoints(const FMPieces::Piece& piece, const FMPieces::Contact& contact, double tol)
{
  std::vector<OdGePoint2d> points;
  for (const OdGePoint2d& p : contact.points)
    if (std::none_of(points.begin(), points.end(), [&](const OdGePoint2d& q) { return q.distanceTo(p) <= tol; }))
      points.push_back(p);
  std::sort(points.begin(), points.end(), [&](const OdGePoint2d& a, const OdGePoint2d& b) {
    return alongPiece(piece, a) < alongPiece(piece, b);
  });
  return points;
}

// The records of two pieces, in order along the first.
std::vector<Intersection> meetings(const FMPieces::Piece& a, const FMPieces::Piece& b, double tol)
{
  const FMPieces::Contact contact = FMPieces::contactOf(a, b, tol);
  const std::vector<OdGePoint2d> points = orderedPoints(a, contact, tol);
  std::vector<Intersection> records;
  if (contact.overlap && points.size() >= 2)
    records.push_back({eiOverlap, points.front(), points.back()});
  else
    for (const OdGePoint2d& p : points)
      records.push_back({eiIntersect, p, OdGePoint2d()});
  return records;
}

bool near(const OdGePoint2d& a, const OdGePoint2d& b, double tol)
{
  return a.distanceTo(b) <= tol;
}

// The first and last vertex of a contour closer than this are one point.
constexpr double kEndsMeetTol = 1e-10;

// Joins overlaps that continue one another, then keeps each point once and
// none where stretches meet or end. Stretches that close a loop end where
// they start.
void tidy(std::vector<Intersection>& records, double tol)
{
  std::vector<Intersection> overlaps, points;
  for (const Intersection& r : records)
    (r.type == eiOverlap ? overlaps : points).push_back(r);
  // Where the stretches part before they are joined: no point of its own.
  std::vector<OdGePoint2d> stretchEnds;
  for (const Intersection& r : overlaps)
    stretchEnds.insert(stretchEnds.end(), {r.pt, r.ptOverlapEnd});
  for (bool joined = true; joined;)
  {
    joined = false;
    for (std::size_t i = 0; i < overlaps.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < overlaps.size() && !joined; ++j)
      {
        Intersection& a = overlaps[i];
        const Intersection& b = overlaps[j];
        joined = true;
        if (near(a.ptOverlapEnd, b.pt, tol))
          a.ptOverlapEnd = b.ptOverlapEnd;
        else if (near(a.pt, b.ptOverlapEnd, tol))
          a.pt = b.pt;
        else if (near(a.ptOverlapEnd, b.ptOverlapEnd, tol))
          a.ptOverlapEnd = b.pt;
        else if (near(a.pt, b.pt, tol))
          a.pt = b.ptOverlapEnd;
        else
          joined = false;
        if (joined)
          overlaps.erase(overlaps.begin() + std::ptrdiff_t(j));
      }
  }
  records = overlaps;
  for (const Intersection& p : points)
  {
    const bool seen =
      std::any_of(records.begin(), records.end(), [&](const Intersection& r) { return near(r.pt, p.pt, tol); }) ||
      std::any_of(stretchEnds.begin(), stretchEnds.end(), [&](const OdGePoint2d& q) { return near(q, p.pt, tol); });
    if (!seen)
      records.push_back(p);
  }
}

std::vector<FMPieces::Piece> piecesOf(const Contour2D& contour, double tol, std::vector<OdUInt32>& index)
{
  std::vector<FMPieces::Piece> pieces;
  for (OdUInt32 i = 0; i < contour.numSegments(); ++i)
  {
    Segment2D segment;
    FMPieces::Piece piece;
    if (contour.getSegmentAt(i, segment) == erOk && makePiece(segment, tol, piece))
    {
      pieces.push_back(piece);
      index.push_back(i);
    }
  }
  return pieces;
}

// Against itself a contour meets itself at its ends: an open contour whose
// ends lie apart where it starts, reported first, one whose ends coincide
// (closed or not) where they meet, reported last. Callers that look for
// crossings drop that record; other records at the point go with it.
void addOwnEnds(const Contour2D& contour, double tol, std::vector<Intersection>& records)
{
  OdGePoint2d start, end;
  if (contour.numSegments() == 0 || contour.getVertexAt(0, &start) != erOk ||
      contour.getVertexAt(contour.numVerts() - 1, &end) != erOk)
    return;
  const bool endsMeet = start.distanceTo(end) < kEndsMeetTol;
  if (!endsMeet && contour.isClosed())
    return;
  records.erase(std::remove_if(records.begin(), records.end(),
                               [&](const Intersection& r) { return r.type == eiIntersect && near(r.pt, start, tol); }),
                records.end());
  const Intersection own{eiIntersect, start, OdGePoint2d()};
  records.insert(endsMeet ? records.end() : records.begin(), own);
}

// Where pieces i < j of one contour meet at the vertex they share: the end
// of i when j follows it, the start of i when i follows j round the close
// (a closed contour of two pieces shares both).
bool atSharedVertex(const Intersection& r, const FMPieces::Piece& piece, OdUInt32 i, OdUInt32 j, OdUInt32 count,
                    bool closed, double eps)
{
  return (j == i + 1 && near(r.pt, piece.end, eps)) ||
         (closed && i == 0 && j + 1 == count && near(r.pt, piece.start, eps));
}
} // namespace

int Segment2D::intersect(const Segment2D& other, Intersection& first, Intersection& second,
                         const OdGeTol& tol) const
{
  first = second = Intersection();
  FMPieces::Piece a, b;
  if (!makePiece(*this, tol.equalPoint(), a) || !makePiece(other, tol.equalPoint(), b))
    return 0;
  const std::vector<Intersection> records = meetings(a, b, tol.equalPoint());
  if (!records.empty())
    first = records[0];
  if (records.size() > 1)
    second = records[1];
  return int(std::min<std::size_t>(records.size(), 2));
}

Result Contour2D::getSegmentAt(OdUInt32 index, Segment2D& segment) const
{
  if (index >= numSegments())
    return erParamBounds;
  const Vertex& from = m_vertices[index];
  const Vertex& to = m_vertices[(index + 1) % m_vertices.size()];
  segment = Segment2D(from.point, to.point, from.bulge, {from.metadata, from.flags});
  return erOk;
}

Result Contour2D::intersect(const Contour2D& other, std::vector<Intersection>& intersections,
                            const OdGeTol& tol) const
{
  const double eps = tol.equalPoint();
  std::vector<OdUInt32> mine, theirs;
  const std::vector<FMPieces::Piece> a = piecesOf(*this, eps, mine), b = piecesOf(other, eps, theirs);
  const bool self = &other == this;
  std::vector<Intersection> records;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = self ? i + 1 : 0; j < b.size(); ++j)
      for (const Intersection& r : meetings(a[i], b[j], eps))
        if (!self || r.type == eiOverlap ||
            !atSharedVertex(r, a[i], mine[i], theirs[j], numSegments(), isClosed(), eps))
          records.push_back(r);
  tidy(records, eps);
  if (self)
    addOwnEnds(*this, eps, records);
  intersections.insert(intersections.end(), records.begin(), records.end());
  return erOk;
}

Result Contour2D::intersect(const Segment2D& segment, std::vector<Intersection>& intersections,
                            const OdGeTol& tol) const
{
  Contour2D single;
  single.appendVertex(segment.startPt(), segment.bulge());
  single.appendVertex(segment.endPt());
  return intersect(single, intersections, tol);
}
} // namespace FacetModeler
