// FacetModeler's Booleans: contours become simple loops for the exact areas
// of FMExactRegion.cpp; pieces are split and found again on the line-and-arc
// kernel of FMPieces, which carries their attributes.
#include "fm/FMProfile2DBool.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "ext/GeExtPrivate.h"
#include "fm/FMExactRegionPrivate.h"
#include "fm/FMPiecesPrivate.h"
#include "ge/sisl/SislAbort.h"

namespace FacetModeler
{
namespace
{
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
typedef bg::model::point<double, 2, bg::cs::cartesian> BoxPoint;
typedef bg::model::box<BoxPoint> Box;
typedef std::pair<Box, std::size_t> BoxEntry;
typedef bgi::rtree<BoxEntry, bgi::quadratic<16>> BoxTree;

// How many pieces are handled between two asks of the abort poll.
constexpr std::size_t kPollEvery = 1024;

// A piece with the attributes of the vertex that starts it.
struct SourcePiece
{
  FMPieces::Piece piece;
  double bulge;
  Attributes2D attributes;
};

bool aborted()
{
  return odRegenAborted();
}

bool isFinite(const Contour2D& contour)
{
  for (OdUInt32 i = 0; i < contour.numVerts(); ++i)
  {
    OdGePoint2d p;
    double bulge = 0.0;
    contour.getVertexAt(i, &p, &bulge);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(bulge))
      return false;
  }
  return true;
}

Box boxOf(const FMPieces::Piece& piece, double grow)
{
  OdGeExtents2d extents;
  FMPieces::addPieceExtents(piece, extents);
  return Box(BoxPoint(extents.minPoint().x - grow, extents.minPoint().y - grow),
             BoxPoint(extents.maxPoint().x + grow, extents.maxPoint().y + grow));
}

BoxTree treeOf(const std::vector<SourcePiece>& pieces, double grow)
{
  std::vector<BoxEntry> entries;
  entries.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i)
    entries.emplace_back(boxOf(pieces[i].piece, grow), i);
  return BoxTree(entries.begin(), entries.end());
}

std::vector<std::size_t> near(const BoxTree& tree, const Box& box)
{
  std::vector<BoxEntry> hits;
  tree.query(bgi::intersects(box), std::back_inserter(hits));
  std::vector<std::size_t> indices;
  for (const BoxEntry& hit : hits)
    indices.push_back(hit.second);
  return indices;
}

// The contour's pieces of some length, closed or not; arcs whose sagitta is
// within tol are lines.
std::vector<SourcePiece> piecesOf(const Contour2D& contour, bool closed, double tol)
{
  std::vector<SourcePiece> pieces;
  const OdUInt32 n = contour.numVerts();
  const OdUInt32 count = closed ? n : (n == 0 ? 0 : n - 1);
  for (OdUInt32 i = 0; i < count; ++i)
  {
    SourcePiece source;
    OdGePoint2d start, end;
    contour.getVertexAt(i, &start, &source.bulge, &source.attributes.metadata, &source.attributes.flags);
    contour.getVertexAt((i + 1) % n, &end);
    if (!FMPieces::makePiece(start, end, source.bulge, tol, source.piece))
      continue;
    if (!source.piece.isArc)
      source.bulge = 0.0;
    pieces.push_back(source);
  }
  return pieces;
}

// How far along the piece the point lies: the line's parameter, or the
// angle turned from the arc's start.
double along(const FMPieces::Piece& piece, const OdGePoint2d& p)
{
  if (!piece.isArc)
    return (p - piece.start).dotProduct(piece.end - piece.start) / (piece.end - piece.start).lengthSqrd();
  const double a = std::atan2(p.y - piece.center.y, p.x - piece.center.x);
  const double turned = OdGeExt::intoTurn(piece.sweep > 0.0 ? a - piece.startAngle : piece.startAngle - a);
  // A point just before the start is at the start.
  return turned > OdGeExt::kTwoPi - 1e-9 ? 0.0 : turned;
}

// The bulge of the part of the piece between the two positions along it.
double partBulge(const SourcePiece& source, double from, double to)
{
  if (!source.piece.isArc)
    return 0.0;
  const double sweep = (to - from) * (source.piece.sweep > 0.0 ? 1.0 : -1.0);
  return std::tan(0.25 * sweep);
}

// A part of a piece: from start to end with a bulge, the source's
// attributes.
struct Part
{
  OdGePoint2d start;
  OdGePoint2d end;
  double bulge;
  Attributes2D attributes;
};

// The piece cut at the points (which lie on it), in order along it; parts
// shorter than tol are dropped.
std::vector<Part> cut(const SourcePiece& source, std::vector<OdGePoint2d> points, double tol)
{
  const FMPieces::Piece& piece = source.piece;
  std::sort(points.begin(), points.end(),
            [&](const OdGePoint2d& a, const OdGePoint2d& b) { return along(piece, a) < along(piece, b); });
  std::vector<Part> parts;
  OdGePoint2d from = piece.start;
  double at = 0.0;
  const double endAt = piece.isArc ? std::fabs(piece.sweep) : 1.0;
  for (const OdGePoint2d& p : points)
  {
    if (p.distanceTo(from) <= tol || p.distanceTo(piece.end) <= tol)
      continue;
    const double next = along(piece, p);
    parts.push_back({from, p, partBulge(source, at, next), source.attributes});
    from = p;
    at = next;
  }
  parts.push_back({from, piece.end, partBulge(source, at, endAt), source.attributes});
  return parts;
}

// The exact point of an end of either piece that p lies at, else p.
OdGePoint2d snapToEnds(const OdGePoint2d& p, const FMPieces::Piece& a, const FMPieces::Piece& b, double tol)
{
  for (const OdGePoint2d& end : {a.start, a.end, b.start, b.end})
    if (p.distanceTo(end) <= tol)
      return end;
  return p;
}

// The points where each piece meets the others: one value for both pieces,
// so that the parts join exactly.
std::vector<std::vector<OdGePoint2d>> selfContacts(const std::vector<SourcePiece>& pieces, double tol)
{
  std::vector<std::vector<OdGePoint2d>> points(pieces.size());
  const BoxTree tree = treeOf(pieces, tol);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j : near(tree, boxOf(pieces[i].piece, tol)))
    {
      if (j <= i)
        continue;
      for (const OdGePoint2d& p : FMPieces::contactOf(pieces[i].piece, pieces[j].piece, tol).points)
      {
        const OdGePoint2d snapped = snapToEnds(p, pieces[i].piece, pieces[j].piece, tol);
        points[i].push_back(snapped);
        points[j].push_back(snapped);
      }
    }
  return points;
}

double loopArea(const FMExact::Loop& loop)
{
  Contour2D contour;
  for (const FMExact::LoopVertex& v : loop)
    contour.appendVertex(v.start, v.bulge);
  contour.setClosed();
  return contour.signedArea();
}

// Keeps a loop that bounds an area.
void addLoop(FMExact::Loop loop, double tol, std::vector<FMExact::Loop>& loops)
{
  if (loop.size() < 2)
    return;
  OdGeExtents2d extents;
  for (const FMExact::LoopVertex& v : loop)
    extents.addPoint(v.start);
  if (std::fabs(loopArea(loop)) > tol * std::max(tol, (extents.maxPoint() - extents.minPoint()).length()))
    loops.push_back(std::move(loop));
}

// Where the walk along the parts comes back to a point it passed, the parts
// since then close a loop of their own.
void splitIntoLoops(const std::vector<Part>& parts, double tol, std::vector<FMExact::Loop>& loops)
{
  std::map<std::pair<double, double>, std::size_t> seen;
  FMExact::Loop walk;
  for (const Part& part : parts)
  {
    const auto key = std::make_pair(part.start.x, part.start.y);
    const auto it = seen.find(key);
    if (it != seen.end())
    {
      const std::size_t from = it->second;
      addLoop(FMExact::Loop(walk.begin() + std::ptrdiff_t(from), walk.end()), tol, loops);
      for (std::size_t k = from; k < walk.size(); ++k)
        seen.erase(std::make_pair(walk[k].start.x, walk[k].start.y));
      walk.resize(from);
    }
    seen[key] = walk.size();
    walk.push_back({part.start, part.bulge});
  }
  addLoop(walk, tol, loops);
}

// The simple loops of a closed contour: the contour itself, or the loops it
// makes where it crosses or touches itself.
void addSimpleLoops(const Contour2D& contour, double tol, std::vector<FMExact::Loop>& loops)
{
  const std::vector<SourcePiece> pieces = piecesOf(contour, true, tol);
  const std::vector<std::vector<OdGePoint2d>> contacts = selfContacts(pieces, tol);
  std::vector<Part> parts;
  for (std::size_t i = 0; i < pieces.size(); ++i)
  {
    const std::vector<Part> cutParts = cut(pieces[i], contacts[i], tol);
    parts.insert(parts.end(), cutParts.begin(), cutParts.end());
  }
  splitIntoLoops(parts, tol, loops);
}

std::vector<FMExact::Loop> loopsOf(const std::vector<const Contour2D*>& contours, double tol)
{
  std::vector<FMExact::Loop> loops;
  for (const Contour2D* pContour : contours)
    addSimpleLoops(*pContour, tol, loops);
  return loops;
}

// The attributes of the source piece the part lies on.
Attributes2D attributesAt(const OdGePoint2d& p, const std::vector<SourcePiece>& sources, const BoxTree& tree,
                          double tol)
{
  Attributes2D attributes;
  double best = 1e300;
  for (std::size_t i : near(tree, Box(BoxPoint(p.x - tol, p.y - tol), BoxPoint(p.x + tol, p.y + tol))))
  {
    const double d = FMPieces::distanceTo(sources[i].piece, p);
    if (d < best)
    {
      best = d;
      attributes = sources[i].attributes;
    }
  }
  return attributes;
}

bool sameAttributes(const Attributes2D& a, const Attributes2D& b)
{
  return a.metadata == b.metadata && a.flags == b.flags;
}

// The boundary loop as a contour: the parts of one source arc that CGAL
// split where they turn in x are joined again.
Contour2D contourOf(const FMExact::BoundaryLoop& loop, const std::vector<SourcePiece>& sources, const BoxTree& tree,
                    double tol)
{
  const std::size_t n = loop.size();
  std::vector<Attributes2D> attributes;
  for (const FMExact::BoundaryPiece& piece : loop)
  {
    FMPieces::Piece geometry;
    const OdGePoint2d mid =
      FMPieces::makePiece(piece.start, piece.end, piece.bulge, 0.0, geometry) ? FMPieces::midPoint(geometry)
                                                                                 : piece.start;
    attributes.push_back(attributesAt(mid, sources, tree, tol));
  }
  auto joinsBefore = [&](std::size_t i) {
    return loop[i].sameCircle && sameAttributes(attributes[i], attributes[(i + n - 1) % n]);
  };
  std::size_t first = 0;
  while (first < n && joinsBefore(first))
    ++first;
  first %= n;
  Contour2D contour;
  double sweep = 0.0;
  for (std::size_t k = 0; k < n; ++k)
  {
    const std::size_t i = (first + k) % n;
    const double pieceSweep = 4.0 * std::atan(loop[i].bulge);
    if (k > 0 && joinsBefore(i) && std::fabs(sweep + pieceSweep) < OdGeExt::kTwoPi - 1e-9)
    {
      sweep += pieceSweep;
      contour.setBulgeAt(contour.numVerts() - 1, std::tan(0.25 * sweep));
      continue;
    }
    sweep = pieceSweep;
    contour.appendVertex(loop[i].start, loop[i].bulge, attributes[i].metadata, attributes[i].flags);
  }
  contour.setClosed();
  return contour;
}

std::vector<SourcePiece> allPieces(const std::vector<const Contour2D*>& contours, double tol)
{
  std::vector<SourcePiece> pieces;
  for (const Contour2D* pContour : contours)
  {
    const std::vector<SourcePiece> own = piecesOf(*pContour, true, tol);
    pieces.insert(pieces.end(), own.begin(), own.end());
  }
  return pieces;
}

// The parts of the lines, in their order, each marked kept or not.
class LineClipper
{
public:
  LineClipper(const std::vector<SourcePiece>& border, const FMExact::Area& area, bool bKeepBorder, double tol)
      : m_border(border), m_tree(treeOf(border, tol)), m_area(area), m_keepBorder(bKeepBorder), m_tol(tol)
  {
  }

  std::vector<Part> keptParts(const SourcePiece& source) const
  {
    std::vector<OdGePoint2d> points;
    const std::vector<std::size_t> candidates = near(m_tree, boxOf(source.piece, m_tol));
    for (std::size_t i : candidates)
      for (const OdGePoint2d& p : FMPieces::contactOf(source.piece, m_border[i].piece, m_tol).points)
        points.push_back(snapToEnds(p, source.piece, source.piece, m_tol));
    std::vector<Part> kept;
    for (const Part& part : cut(source, points, m_tol))
      if (keeps(part, candidates))
        kept.push_back(part);
    return kept;
  }

private:
  bool keeps(const Part& part, const std::vector<std::size_t>& candidates) const
  {
    FMPieces::Piece geometry;
    if (!FMPieces::makePiece(part.start, part.end, part.bulge, 0.0, geometry))
      return false;
    const OdGePoint2d mid = FMPieces::midPoint(geometry);
    for (std::size_t i : candidates)
      if (FMPieces::distanceTo(m_border[i].piece, mid) <= m_tol)
        return m_keepBorder;
    return !m_area.inside(mid);
  }

  const std::vector<SourcePiece>& m_border;
  BoxTree m_tree;
  const FMExact::Area& m_area;
  bool m_keepBorder;
  double m_tol;
};

bool samePoint(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return a.x == b.x && a.y == b.y;
}

// Chains the parts of one line into contours where each starts at the end
// of the one before. On a closed line the run through its start is one
// contour, and a line kept whole stays closed.
void chain(std::vector<Part> parts, bool closedLine, Profile2D& out)
{
  if (parts.empty())
    return;
  std::size_t breakAt = 0;
  for (std::size_t k = 1; k < parts.size() && breakAt == 0; ++k)
    if (!samePoint(parts[k].start, parts[k - 1].end))
      breakAt = k;
  const bool wraps = closedLine && samePoint(parts.back().end, parts.front().start);
  if (wraps)
    std::rotate(parts.begin(), parts.begin() + std::ptrdiff_t(breakAt), parts.end());
  Contour2D current;
  OdGePoint2d end;
  auto flush = [&]() {
    current.appendVertex(end);
    out.push_back(current);
    current.reset();
  };
  for (const Part& part : parts)
  {
    if (!current.isEmpty() && !samePoint(part.start, end))
      flush();
    current.appendVertex(part.start, part.bulge, part.attributes.metadata, part.attributes.flags);
    end = part.end;
  }
  if (wraps && breakAt == 0)
  {
    current.setClosed();
    out.push_back(current);
  }
  else
    flush();
}
} // namespace

Result Profile2DBool::pushRegion(const Contour2D& contour, bool bCopy)
{
  if (!isFinite(contour))
    return erInvalidInput;
  if (bCopy)
  {
    m_copies.push_back(contour);
    m_regions.push_back(&m_copies.back());
  }
  else
    m_regions.push_back(&contour);
  return erOk;
}

void Profile2DBool::clearRegions()
{
  m_regions.clear();
  m_copies.clear();
}

Result Profile2DBool::evalPushedRegions(int operation, Profile2D& result) const
{
  if (operation != eoUnion)
    return erInvalidInput;
  const double tol = m_tol.equalPoint();
  FMExact::Area area;
  if (!FMExact::Area::unionOf(loopsOf(m_regions, tol), aborted, area))
    return erUserBreak;
  const std::vector<SourcePiece> sources = allPieces(m_regions, tol);
  const BoxTree tree = treeOf(sources, tol);
  Profile2D unionProfile;
  for (const FMExact::BoundaryLoop& loop : area.boundary())
    unionProfile.push_back(contourOf(loop, sources, tree, tol));
  result = std::move(unionProfile);
  return erOk;
}

Result Profile2DBool::evalLinesRegion(int operation, const Profile2D& lines, const Profile2D& region,
                                      Profile2D& result, bool bKeepBorder) const
{
  if (operation != eoLinesOutside)
    return erInvalidInput;
  for (const Profile2D* pProfile : {&lines, &region})
    for (const Contour2D& contour : *pProfile)
      if (!isFinite(contour))
        return erInvalidInput;
  const double tol = m_tol.equalPoint();
  std::vector<const Contour2D*> regionContours;
  for (const Contour2D& contour : region)
    regionContours.push_back(&contour);
  FMExact::Area area;
  if (!FMExact::Area::evenOddOf(loopsOf(regionContours, tol), aborted, area))
    return erUserBreak;
  area.locateReady();
  const std::vector<SourcePiece> border = allPieces(regionContours, tol);
  const LineClipper clipper(border, area, bKeepBorder, tol);
  Profile2D outside;
  std::size_t handled = 0;
  for (const Contour2D& line : lines)
  {
    std::vector<Part> kept;
    for (const SourcePiece& source : piecesOf(line, line.isClosed(), tol))
    {
      if (++handled % kPollEvery == 0 && aborted())
        return erUserBreak;
      const std::vector<Part> parts = clipper.keptParts(source);
      kept.insert(kept.end(), parts.begin(), parts.end());
    }
    chain(std::move(kept), line.isClosed(), outside);
  }
  result = std::move(outside);
  return erOk;
}
} // namespace FacetModeler
