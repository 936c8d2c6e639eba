// The exact areas of FacetModeler's Booleans: loops become general polygons
// of line segments and circular arcs with rational end points (an arc's
// circle has a rational centre on its chord's bisector), and CGAL's general
// polygon sets join them.
#include "fm/FMExactRegionPrivate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <CGAL/Arr_trapezoid_ric_point_location.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/General_polygon_set_2.h>
#include <CGAL/Gps_circle_segment_traits_2.h>

#include "ext/GeExtPrivate.h"
#include "fm/FMPiecesPrivate.h"

namespace FacetModeler
{
namespace FMExact
{
namespace
{
typedef CGAL::Exact_predicates_exact_constructions_kernel Kernel;
typedef CGAL::Gps_circle_segment_traits_2<Kernel> Traits;
typedef CGAL::General_polygon_set_2<Traits> PolygonSet;
typedef Traits::Polygon_2 Polygon;
typedef Traits::Polygon_with_holes_2 PolygonWithHoles;
typedef Traits::Curve_2 Curve;
typedef Traits::X_monotone_curve_2 XCurve;
typedef Traits::Point_2 Point;
typedef PolygonSet::Arrangement_2 Arrangement;
typedef CGAL::Arr_trapezoid_ric_point_location<Arrangement> PointLocation;

// Loops joined in one sweep; the sets are then merged pairwise, the poll
// asked between steps.
constexpr std::size_t kBatch = 512;

Kernel::Point_2 kernelPoint(const OdGePoint2d& p)
{
  return Kernel::Point_2(p.x, p.y);
}

double signedArea(const Loop& loop)
{
  double area = 0.0;
  for (std::size_t i = 0; i < loop.size(); ++i)
  {
    const OdGePoint2d& a = loop[i].start;
    const OdGePoint2d& b = loop[(i + 1) % loop.size()].start;
    area += 0.5 * (a.x * b.y - b.x * a.y) + FMPieces::bulgeSegmentArea(a, b, loop[i].bulge);
  }
  return area;
}

// The direction of the piece from a to b of that bulge where it leaves a,
// or where it reaches b.
OdGeVector2d tangentOf(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, bool atEnd)
{
  const double halfSweep = 2.0 * std::atan(bulge);
  return (b - a).normal().rotateBy(atEnd ? halfSweep : -halfSweep);
}

// True when the border turns straight back where the piece before ends and
// the one after begins, as where two arcs meet tangentially back to back.
bool turnsBack(const OdGePoint2d& before, const OdGePoint2d& at, const OdGePoint2d& after, double bulgeIn,
               double bulgeOut)
{
  constexpr double kCuspSine = 1e-6;
  const OdGeVector2d in = tangentOf(before, at, bulgeIn, true);
  const OdGeVector2d out = tangentOf(at, after, bulgeOut, false);
  return in.dotProduct(out) < 0.0 && std::fabs(in.crossProduct(out)) < kCuspSine;
}

// True when the loop turns straight back at a vertex. CGAL's sweep that
// joins a range of polygons loses such a polygon; the one-polygon
// operations keep it.
bool hasCusp(const Loop& loop)
{
  const std::size_t n = loop.size();
  for (std::size_t k = 0; k < n; ++k)
  {
    const LoopVertex& before = loop[(k + n - 1) % n];
    if (turnsBack(before.start, loop[k].start, loop[(k + 1) % n].start, before.bulge, loop[k].bulge))
      return true;
  }
  return false;
}

// A piece in exact numbers, run counter-clockwise about the loop's area.
// An arc's centre lies exactly on the bisector of its chord, so both ends
// lie exactly on its circle.
struct ExactPiece
{
  OdGePoint2d a, b;
  double bulge;
  Kernel::Point_2 start, end;
  Kernel::Point_2 center;
};

Kernel::Vector_2 leftOf(const Kernel::Vector_2& v)
{
  return Kernel::Vector_2(-v.y(), v.x());
}

// The centre of the arc of that bulge: r = c (1 + b^2) / 4b from the chord
// c, the centre (1 - b^2) / 4b chords left of the chord's middle.
ExactPiece exactPieceOf(const OdGePoint2d& a, const OdGePoint2d& b, double bulge)
{
  ExactPiece piece{a, b, bulge, kernelPoint(a), kernelPoint(b), Kernel::Point_2()};
  if (bulge != 0.0)
    piece.center = CGAL::midpoint(piece.start, piece.end) +
                   leftOf(piece.end - piece.start) * Kernel::FT((1.0 - bulge * bulge) / (4.0 * bulge));
  return piece;
}

// The loop's pieces, run counter-clockwise.
std::vector<ExactPiece> exactPiecesOf(const Loop& loop)
{
  const bool ccw = signedArea(loop) > 0.0;
  const std::size_t n = loop.size();
  std::vector<ExactPiece> pieces;
  for (std::size_t k = 0; k < n; ++k)
  {
    if (ccw)
      pieces.push_back(exactPieceOf(loop[k].start, loop[(k + 1) % n].start, loop[k].bulge));
    else
    {
      const std::size_t i = n - 1 - k;
      pieces.push_back(exactPieceOf(loop[(i + 1) % n].start, loop[i].start, -loop[i].bulge));
    }
  }
  return pieces;
}

// The direction across the piece where it passes its end or start v.
Kernel::Vector_2 normalAt(const ExactPiece& piece, const Kernel::Point_2& v)
{
  return piece.bulge == 0.0 ? leftOf(piece.end - piece.start) : piece.center - v;
}

// Moves the arc's centre along its bisector onto the line through v across
// the neighbour, which makes the two exactly tangent at v. False, leaving
// the arc alone, when that moves the centre more than round-off would.
bool makeTangent(const ExactPiece& neighbour, const Kernel::Point_2& v, ExactPiece& arc)
{
  constexpr double kMove = 1e-9;
  const Kernel::Vector_2 across = normalAt(neighbour, v);
  const Kernel::Vector_2 along = leftOf(arc.end - arc.start);
  const Kernel::FT turn = along.x() * across.y() - along.y() * across.x();
  if (CGAL::is_zero(turn))
    return false;
  const Kernel::Point_2 middle = CGAL::midpoint(arc.start, arc.end);
  const Kernel::Vector_2 toV = v - middle;
  const Kernel::Point_2 center = middle + along * ((toV.x() * across.y() - toV.y() * across.x()) / turn);
  const double move = std::sqrt(CGAL::to_double(CGAL::squared_distance(center, arc.center)));
  const double radius = std::sqrt(CGAL::to_double(CGAL::squared_distance(arc.start, arc.center)));
  if (!(move <= kMove * radius))
    return false;
  arc.center = center;
  return true;
}

// Where the border turns straight back at a vertex, the two pieces there
// must touch only at it; circles through rounded points cross instead, and
// the overlay then misjudges the faces about the vertex. Each such vertex
// makes the arc after it (or else the one before it) tangent to the other
// piece; an arc moved or used as the reference for a move stays put, so a
// ring of such vertices all around keeps its last one as it was.
void tangentAtCusps(std::vector<ExactPiece>& pieces)
{
  const std::size_t n = pieces.size();
  std::vector<bool> cusp(n);
  for (std::size_t k = 0; k < n; ++k)
  {
    const ExactPiece& before = pieces[(k + n - 1) % n];
    cusp[k] = turnsBack(before.a, pieces[k].a, pieces[k].b, before.bulge, pieces[k].bulge);
  }
  // Start after a vertex that does not turn back, where no move is owed.
  const std::size_t first = static_cast<std::size_t>(std::find(cusp.begin(), cusp.end(), false) - cusp.begin()) % n;
  std::vector<bool> settled(n, false);
  for (std::size_t i = 0; i < n; ++i)
  {
    const std::size_t k = (first + i) % n;
    if (!cusp[k])
      continue;
    ExactPiece& before = pieces[(k + n - 1) % n];
    ExactPiece& after = pieces[k];
    const bool moved = (after.bulge != 0.0 && !settled[k] && makeTangent(before, after.start, after)) ||
                       (before.bulge != 0.0 && !settled[(k + n - 1) % n] && makeTangent(after, after.start, before));
    if (moved)
      settled[k] = settled[(k + n - 1) % n] = true;
  }
}

Point exactPoint(const Kernel::Point_2& p)
{
  return Point(Traits::Point_2::CoordNT(p.x()), Traits::Point_2::CoordNT(p.y()));
}

void appendPiece(const ExactPiece& piece, Polygon& polygon)
{
  if (piece.bulge == 0.0)
  {
    polygon.push_back(XCurve(piece.start, piece.end));
    return;
  }
  const Kernel::Circle_2 circle(piece.center, CGAL::squared_distance(piece.center, piece.start),
                                piece.bulge > 0.0 ? CGAL::COUNTERCLOCKWISE : CGAL::CLOCKWISE);
  const Curve arc(circle, exactPoint(piece.start), exactPoint(piece.end));
  std::vector<CGAL::Object> parts;
  Traits().make_x_monotone_2_object()(arc, std::back_inserter(parts));
  for (const CGAL::Object& part : parts)
    if (const XCurve* pCurve = CGAL::object_cast<XCurve>(&part))
      polygon.push_back(*pCurve);
}

// The loop's polygon, run counter-clockwise.
Polygon polygonOf(const Loop& loop)
{
  std::vector<ExactPiece> pieces = exactPiecesOf(loop);
  tangentAtCusps(pieces);
  Polygon polygon;
  for (const ExactPiece& piece : pieces)
    appendPiece(piece, polygon);
  return polygon;
}

OdGePoint2d pointOf(const Point& p)
{
  return OdGePoint2d(CGAL::to_double(p.x()), CGAL::to_double(p.y()));
}

BoundaryPiece pieceOf(const XCurve& curve, const XCurve* pBefore)
{
  BoundaryPiece piece{pointOf(curve.source()), pointOf(curve.target()), 0.0, false};
  if (curve.is_linear())
    return piece;
  const Kernel::Circle_2 circle = curve.supporting_circle();
  const OdGePoint2d center(CGAL::to_double(circle.center().x()), CGAL::to_double(circle.center().y()));
  const double a0 = std::atan2(piece.start.y - center.y, piece.start.x - center.x);
  const double a1 = std::atan2(piece.end.y - center.y, piece.end.x - center.x);
  const double sweep = curve.orientation() == CGAL::COUNTERCLOCKWISE ? OdGeExt::intoTurn(a1 - a0)
                                                                    : -OdGeExt::intoTurn(a0 - a1);
  piece.bulge = std::tan(0.25 * sweep);
  piece.sameCircle = pBefore && pBefore->is_circular() && pBefore->supporting_circle() == circle;
  return piece;
}

template <class CurveIterator>
BoundaryLoop loopOf(CurveIterator begin, CurveIterator end)
{
  BoundaryLoop loop;
  if (begin == end)
    return loop;
  const XCurve* pBefore = &*std::prev(end);
  for (CurveIterator it = begin; it != end; pBefore = &*it, ++it)
    loop.push_back(pieceOf(*it, pBefore));
  return loop;
}

// Sets are kept by pointer: the arrangement of a set refers to the set's
// traits, which a move of the set leaves behind.
typedef std::unique_ptr<PolygonSet> SetPtr;

template <class Combine>
bool combine(const std::vector<Loop>& loops, const AbortPoll& aborted, Combine combineRange, SetPtr& result)
{
  std::vector<SetPtr> sets;
  for (std::size_t first = 0; first < loops.size(); first += kBatch)
  {
    if (aborted())
      return false;
    std::vector<Polygon> polygons;
    std::vector<Polygon> cusped;
    for (std::size_t i = first; i < std::min(loops.size(), first + kBatch); ++i)
      if (loops[i].size() > 1)
        (hasCusp(loops[i]) ? cusped : polygons).push_back(polygonOf(loops[i]));
    sets.emplace_back(new PolygonSet);
    combineRange(*sets.back(), polygons);
    for (const Polygon& polygon : cusped)
      combineRange(*sets.back(), polygon);
  }
  while (sets.size() > 1)
  {
    if (aborted())
      return false;
    std::vector<SetPtr> merged;
    for (std::size_t i = 0; i + 1 < sets.size(); i += 2)
    {
      merged.push_back(std::move(sets[i]));
      combineRange(*merged.back(), *sets[i + 1]);
    }
    if (sets.size() % 2)
      merged.push_back(std::move(sets.back()));
    sets.swap(merged);
  }
  result = sets.empty() ? SetPtr(new PolygonSet) : std::move(sets.front());
  return true;
}
} // namespace

struct Area::Impl
{
  SetPtr pSet{new PolygonSet};
  std::unique_ptr<PointLocation> pLocation;
};

Area::Area() : m_pImpl(new Impl) {}
Area::~Area() = default;
Area::Area(Area&&) noexcept = default;
Area& Area::operator=(Area&&) noexcept = default;

bool Area::unionOf(const std::vector<Loop>& loops, const AbortPoll& aborted, Area& area)
{
  struct Join
  {
    void operator()(PolygonSet& set, const std::vector<Polygon>& polygons) const
    {
      set.join(polygons.begin(), polygons.end());
    }
    void operator()(PolygonSet& set, const Polygon& polygon) const { set.join(polygon); }
    void operator()(PolygonSet& set, const PolygonSet& other) const { set.join(other); }
  };
  return combine(loops, aborted, Join(), area.m_pImpl->pSet);
}

bool Area::evenOddOf(const std::vector<Loop>& loops, const AbortPoll& aborted, Area& area)
{
  struct Xor
  {
    void operator()(PolygonSet& set, const std::vector<Polygon>& polygons) const
    {
      set.symmetric_difference(polygons.begin(), polygons.end());
    }
    void operator()(PolygonSet& set, const Polygon& polygon) const { set.symmetric_difference(polygon); }
    void operator()(PolygonSet& set, const PolygonSet& other) const { set.symmetric_difference(other); }
  };
  return combine(loops, aborted, Xor(), area.m_pImpl->pSet);
}

std::vector<BoundaryLoop> Area::boundary() const
{
  std::vector<PolygonWithHoles> faces;
  m_pImpl->pSet->polygons_with_holes(std::back_inserter(faces));
  std::vector<BoundaryLoop> loops;
  for (const PolygonWithHoles& face : faces)
  {
    if (face.is_unbounded())
      continue;
    loops.push_back(loopOf(face.outer_boundary().curves_begin(), face.outer_boundary().curves_end()));
    for (auto hole = face.holes_begin(); hole != face.holes_end(); ++hole)
      loops.push_back(loopOf(hole->curves_begin(), hole->curves_end()));
  }
  return loops;
}

void Area::locateReady()
{
  m_pImpl->pLocation.reset(new PointLocation(m_pImpl->pSet->arrangement()));
}

bool Area::inside(const OdGePoint2d& p) const
{
  const Point q{Traits::Point_2::CoordNT(Kernel::FT(p.x)), Traits::Point_2::CoordNT(Kernel::FT(p.y))};
  const auto location = m_pImpl->pLocation->locate(q);
  const Arrangement::Face_const_handle* pFace = boost::get<Arrangement::Face_const_handle>(&location);
  return pFace && (*pFace)->contained();
}
} // namespace FMExact
} // namespace FacetModeler
