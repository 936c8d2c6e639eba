/*
 * Prepares a planar contour for offsetting by turning it into segment records, each with a
 * parallel piece on both sides and room for connectors at its end. initTolerances must run first,
 * because the distance and tolerance it sets steer the later steps. initSegments then cleans the
 * contour and fills the records, buildSides makes the parallels of a record, and connectSides
 * closes the corner between two successive records. Flags on each side carry the state from one
 * step to the next.
 */
#include "regions/offset/WyOffsetBuilder.h"

#include <algorithm>
#include <cmath>

#include "ge/GeMatrix2d.h"
#include "regions/offset/WyOffsetGaps.h"

namespace WyOffset
{
namespace
{
constexpr double kKindTol = 1e-14;
constexpr double kPi = 3.141592653589793;

bool endsApart(const FacetModeler::IBulgeSeg2D& piece)
{
  return std::fabs(piece.endPt().x - piece.startPt().x) > kKindTol ||
         std::fabs(piece.endPt().y - piece.startPt().y) > kKindTol;
}

BulgeSeg pieceOf(const FacetModeler::Segment2D& segment)
{
  return BulgeSeg(segment.startPt(), segment.endPt(), segment.bulge(), segment.attributes());
}

// The tangent of the piece, or its chord when the piece gives none.
OdGeVector2d tangentOf(const FacetModeler::IBulgeSeg2D& piece, double t)
{
  const OdGeVector2d tangent = piece.getTangent(t);
  if (!tangent.isZeroLength())
    return tangent;
  const OdGeVector2d chord = piece.endPt() - piece.startPt();
  return chord.isZeroLength() ? chord : chord.normal();
}
} // namespace

FacetModeler::IBulgeSeg2D::SegmentType BulgeSeg::type() const
{
  // The ends are tested first, so a piece with equal ends is coincident whatever its bulge.
  if (!endsApart(*this))
    return kCoincident;
  return std::fabs(bulge()) > kKindTol ? kArc : kLinear;
}

void OffsetBuilder::Segment::init(const FacetModeler::IBulgeSeg2D& piece)
{
  seg = BulgeSeg(piece.startPt(), piece.endPt(), piece.bulge(), piece.attributes());
  for (int s = 0; s < 2; ++s)
  {
    sides[s] = BulgeSeg();
    connectors[s] = BulgeSeg();
    flags[s] = 0;
  }
}

// Side 0 lies at d and side 1 at -d. This clears all flags of the record, joins included, so it
// has to come before connectSides. If both sides fail, the code of side 1 is returned.
unsigned int OffsetBuilder::Segment::buildSides(double d, const OdGeTol& tolerance)
{
  flags[0] = flags[1] = 0;
  const bool properArc = endsApart(seg) && std::fabs(seg.bulge()) > kKindTol;
  unsigned int failed[2] = {0, 0};
  for (int s = 0; s < 2; ++s)
  {
    const unsigned int rc = seg.getParallelSegment(s == 0 ? d : -d, sides[s]);
    if (rc >= FacetModeler::erWarningsEnd)
    {
      failed[s] = rc;
      continue;
    }
    flags[s] |= kSidePresent;
    sides[s].attributes() = seg.attributes();
    // Only arcs can collapse; the parallel of a line keeps its length and direction.
    if (!properArc)
      continue;
    // An arc of radius 5 offset by 5 towards its centre shrinks to a point and is kept as a
    // straight piece without bulge. Offset by more, it comes out beyond the centre running
    // backwards, which the direction test catches. Collapsed sides remain present but need other
    // treatment at corners.
    if (sides[s].length() <= tolerance.equalPoint())
    {
      flags[s] |= kSideCollapsed;
      sides[s].set(sides[s].startPt(), sides[s].endPt(), 0.0);
    }
    else if (sides[s].getDir().dotProduct(seg.getDir()) < 0.0)
      flags[s] |= kSideCollapsed;
  }
  return failed[1] ? failed[1] : failed[0];
}

unsigned int OffsetBuilder::initTolerances(const OdGeExtents2d& box, double d, const OdGeTol& tolerance)
{
  // The limit stays at the largest double if the input is refused below.
  limit = std::numeric_limits<double>::max();
  const bool finiteBox = std::isfinite(box.minPoint().x) && std::isfinite(box.minPoint().y) &&
                         std::isfinite(box.maxPoint().x) && std::isfinite(box.maxPoint().y);
  if (!std::isfinite(d) || !finiteBox || !std::isfinite(tolerance.equalPoint()))
    return kInvalidOffsetInput;
  distance = std::fabs(d);
  side = d < 0.0 ? 1 : 0;
  const bool empty = box.maxPoint().x < box.minPoint().x || box.maxPoint().y < box.minPoint().y;
  // Size is the box diagonal plus the distance, with 1 standing in for the diagonal of an empty
  // box. A box of 300 by 400 with distance 10 gives 510, hence a relative tolerance of 5.1e-10,
  // used only if it exceeds the caller's, and a limit of 510000.
  const double size = (empty ? 1.0 : (box.maxPoint() - box.minPoint()).length()) + std::fabs(d);
  const double e = std::max(std::fabs(size) * 1e-12, tolerance.equalPoint());
  tol = OdGeTol(e, e);
  limit = 1000.0 * size;
  return e >= size ? kTooSmall : kOffsetOk;
}

unsigned int OffsetBuilder::initSegments(const FacetModeler::Contour2D& contour, std::vector<Segment>& segments,
                                         const OdGeVector2d* pOrigin) const
{
  if (contour.isEmpty())
    return kNoContour;
  FacetModeler::Contour2D copy = contour;
  if (pOrigin)
    copy.transformBy(OdGeMatrix2d::translation(-*pOrigin));
  copy.deleteCoincident(tol);
  const OdUInt32 count = copy.numSegments();
  if (count == 0)
    return kTooSmall;
  // Records are appended, so one vector can take several contours; first marks where this one
  // begins.
  const std::size_t first = segments.size();
  segments.reserve(first + count);
  // With eps 1e-6 and distance 50, tiny is the larger of 1e-5 and 5e-5, so 5e-5.
  const double tiny = std::max(10.0 * eps(), distance * eps());
  bool firstAbsorbed = false;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    FacetModeler::Segment2D read;
    copy.getSegmentAt(i, read);
    BulgeSeg piece = pieceOf(read);
    const bool hasSuccessor = i + 1 < count || copy.isClosed();
    if (hasSuccessor)
    {
      const OdUInt32 next = (i + 1) % count;
      copy.getSegmentAt(next, read);
      const BulgeSeg successor = pieceOf(read);
      const double length = successor.length();
      // A tiny successor is merged when following the current direction instead would move its end
      // sideways by less than about eps: at length 2e-5 and eps 1e-6 the angle may reach 0.05. The
      // index check keeps a closed contour of one segment from absorbing itself.
      if (length < tiny && next != i &&
          std::fabs(angle(tangentOf(piece, 1.0), tangentOf(successor, 0.5))) < eps() / length)
      {
        piece.set(piece.startPt(), successor.endPt(), piece.bulge());
        firstAbsorbed = next == 0;
        ++i;
      }
    }
    // A bulge is the tangent of a quarter of the sweep, so twice its arctangent is half the sweep.
    // The arc becomes a line only when it is flat itself and this angle times the distance is also
    // within eps; otherwise the offset would show the difference.
    if (piece.bulge() != 0.0 && std::fabs(piece.deviation()) <= eps() &&
        std::fabs(std::atan(piece.bulge()) * 2.0 * distance) <= eps())
      piece.set(piece.startPt(), piece.endPt(), 0.0);
    segments.emplace_back();
    segments.back().init(piece);
  }
  // The last piece of a closed contour took over the first: the first record
  // goes, so that every record still starts where the one before ends.
  if (firstAbsorbed && segments.size() > first + 1)
    segments.erase(segments.begin() + std::ptrdiff_t(first));
  return kOffsetOk;
}

namespace
{
void keepConnector(OffsetBuilder::Segment& a, int s, const BulgeSeg& connector, OdUInt32 joined)
{
  a.connectors[s] = connector;
  // A connector without length is stored but not flagged, and the joined flag is then not set here
  // either.
  if (connector.length() > 0.0)
    a.flags[s] |= OffsetBuilder::kConnectorPresent | joined;
}
} // namespace

unsigned int OffsetBuilder::connectSides(Segment& a, Segment& b) const
{
  if (&a == &b)
    return kInvalidOffsetInput;
  if (a.seg.endPt().distanceTo(b.seg.startPt()) > 5.0 * eps())
    return kUnjoined;
  // Leaving here for tiny distances also keeps the divisions by distance below away from zero.
  if (distance <= 2.0 * eps())
    return kNothingToDo;
  const OdGeVector2d ta = a.seg.getTangent(1.0);
  const OdGeVector2d tb = b.seg.getTangent(0.0);
  const double angTol = std::min(2.0 * eps() / distance, kPi / 4.0);
  const double theta = cornerTurn(ta, tb);
  const double A = std::fabs(theta);
  const double maxGap = A == 0.0 ? std::numeric_limits<double>::infinity() : eps() / A * 0.5;

  // The gap at the corner is about distance times turn. With eps 1e-6 and a turn of 0.001, maxGap
  // is 0.0005: at distance 0.4 the gap of 0.0004 is closed by moving the ends, at distance 10 a
  // connector is needed.
  if (A <= angTol || (A < kPi / 4.0 && distance * A < maxGap))
  {
    for (int s = 0; s < 2; ++s)
      if (a.isUsable(s) && b.isUsable(s))
      {
        connectEnds(a.sides[s], b.sides[s], tol, maxGap);
        a.flags[s] |= kSideJoined;
      }
    return kOffsetOk;
  }
  BulgeSeg connector;
  // At a full reversal the sign of the turn is unreliable, so the shape of the two pieces decides
  // which side gets the arc; a tie leaves the corner unjoined.
  if (A >= kPi - angTol)
  {
    const int k = classifySharpTangentCorner(a.seg, b.seg, tol);
    const int s = k > 0 ? 0 : 1;
    if (k == 0 || !a.isPresent(s) || !b.isPresent(s))
      return kUnjoined;
    const unsigned int rc = filletArc(a.sides[s].endPt(), b.sides[s].startPt(), ta, tb, connector, tol);
    if (rc >= FacetModeler::erWarningsEnd)
      return rc;
    keepConnector(a, s, connector, kSideJoined);
    return rc;
  }
  // Side s is where the turn opens a gap to fill; on side t the parallels run into each other and
  // are trimmed.
  const int s = theta > 0.0 ? 0 : 1;
  const int t = 1 - s;
  unsigned int rc;
  if (a.isUsable(s) && b.isUsable(s))
  {
    rc = filletGap(a.sides[s], b.sides[s], connector, gapType, tol);
    // Extending can fail where a rounding arc still fits, so that is tried next.
    if (rc >= FacetModeler::erWarningsEnd && gapType == OdGe::kExtend)
      rc = filletGap(a.sides[s], b.sides[s], connector, OdGe::kFillet, tol);
  }
  else
  {
    if (!a.isPresent(s) || !b.isPresent(s))
      return kUnjoined;
    const bool bCollapsed = (b.flags[s] & kSideCollapsed) != 0;
    // Only one tangent is passed: that of a when the side of b collapsed, otherwise that of b.
    rc = filletArc(a.sides[s].endPt(), b.sides[s].startPt(), bCollapsed ? ta : OdGeVector2d(),
                   bCollapsed ? OdGeVector2d() : tb, connector, tol);
  }
  // Without a usable connector the ends are drawn together directly, and the corner is reported as
  // done.
  if (rc >= FacetModeler::erWarningsEnd)
  {
    for (int q = 0; q < 2; ++q)
      if (a.isPresent(q) && b.isPresent(q))
        connectEnds(a.sides[q], b.sides[q], tol, maxGap);
    a.flags[0] |= kSideJoined;
    a.flags[1] |= kSideJoined;
    return kOffsetOk;
  }
  keepConnector(a, s, connector, 0);
  a.flags[s] |= kSideJoined;
  // Only slight turns are trimmed here: with eps 1e-6 and distance 10 the limit is 0.001. At
  // sharper corners side t stays without the joined flag.
  const double trimLimit = std::min(std::sqrt(10.0 * eps() / distance), kPi / 4.0);
  if (A < trimLimit && a.isUsable(t) && b.isUsable(t) &&
      trimGap(a.sides[t], b.sides[t], tol) < FacetModeler::erWarningsEnd)
    a.flags[t] |= kSideJoined;
  return rc;
}

// Picks, for each axis, the box edge nearest zero, but only if the box lies more than 1 away from
// it. A box from 500 to 600 in x and -20 to 30 in y gives (500, 0).
OdGePoint2d getNormalizedOrigin(const OdGeExtents2d& box)
{
  const bool empty = box.maxPoint().x < box.minPoint().x || box.maxPoint().y < box.minPoint().y;
  if (empty || box.contains(OdGePoint2d(0.0, 0.0), OdGeTol(0.0, 0.0)))
    return OdGePoint2d(0.0, 0.0);
  OdGePoint2d origin;
  for (unsigned int a = 0; a < 2; ++a)
  {
    const double lo = box.minPoint()[a];
    const double hi = box.maxPoint()[a];
    origin[a] = lo > 1.0 ? lo : (hi < -1.0 ? hi : 0.0);
  }
  return origin;
}

double angle(const OdGeVector2d& a, const OdGeVector2d& b)
{
  const double cross = a.x * b.y - a.y * b.x;
  const double dot = a.x * b.x + a.y * b.y;
  // A zero vector gives 0 explicitly, because atan2 would return pi for a zero cross product and a
  // negative zero dot product.
  return cross == 0.0 && dot == 0.0 ? 0.0 : std::atan2(cross, dot);
}

// Maps the signed angle to a full turn: from (1, 0) to (0, -1) it is -pi/2, returned as 3pi/2.
double angleCCW(const OdGeVector2d& a, const OdGeVector2d& b)
{
  const double value = angle(a, b);
  return value < 0.0 ? value + 2.0 * kPi : value;
}
} // namespace WyOffset
