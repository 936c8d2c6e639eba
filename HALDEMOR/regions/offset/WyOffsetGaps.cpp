/*
 * Joins two neighbouring parallels of an offset at their corner, across a gap or back to a
 * crossing. filletGap closes gaps: ends that already meet are averaged by connectEnds, otherwise
 * filletExtend lengthens the pieces or filletArc spans them, and a chamfer uses both, the arc
 * giving the line to which the pieces are extended. trimGap shortens both pieces instead. Attempts
 * that can fail midway run on copies, written back through take once they succeed, so a refused
 * extension leaves the caller's pieces as they were. No state is kept between calls.
 */
#include "regions/offset/WyOffsetGaps.h"

#include <cmath>
#include <limits>

#include "ge/GeCircArc2d.h"
#include "ge/GeRay2d.h"
#include "regions/offset/WyOffsetBuilder.h"

namespace WyOffset
{
namespace
{
constexpr double kPi = 3.141592653589793;
// In radians, compared with the size of cornerTurn. Below it the two curves run so nearly in one
// direction that their crossing is ill-defined, and filletExtend finds the meeting point by
// projection.
constexpr double kTangentCorner = 1e-6;

// Codes below the warning limit pass, so filletArc's kNothingToDo with its straight piece counts
// as success.
bool failed(unsigned int rc)
{
  return rc >= FacetModeler::erWarningsEnd;
}

BulgeSeg copyOf(const IBulgeSeg2D& seg)
{
  return BulgeSeg(seg.startPt(), seg.endPt(), seg.bulge(), seg.attributes());
}

// The piece takes the other's geometry and keeps its own attributes.
void take(IBulgeSeg2D& seg, const IBulgeSeg2D& shape)
{
  seg.set(shape.startPt(), shape.endPt(), shape.bulge());
}

unsigned int straight(IBulgeSeg2D& seg, const OdGePoint2d& from, const OdGePoint2d& to)
{
  return seg.set(from, to, 0.0);
}

double cross(const OdGeVector2d& u, const OdGeVector2d& v)
{
  return u.x * v.y - u.y * v.x;
}


OdGePoint2d middle(const OdGePoint2d& p, const OdGePoint2d& q)
{
  return p + (q - p) / 2.0;
}

double eps(const OdGeTol& tol)
{
  return tol.equalPoint();
}

// The rest of the piece's circle beyond its ends.
unsigned int complementOf(const IBulgeSeg2D& seg, OdGeCircArc2d& arc)
{
  const unsigned int rc = seg.getArcSeg(arc);
  if (!failed(rc))
    arc.setToComplement();
  return rc;
}

// The ray starts at the piece's end, so a hit lies beyond the piece: an extension, not a cut.
OdGeRay2d forwardRay(const IBulgeSeg2D& seg)
{
  return OdGeRay2d(seg.endPt(), seg.endPt() - seg.startPt());
}

OdGeRay2d backwardRay(const IBulgeSeg2D& seg)
{
  return OdGeRay2d(seg.startPt(), seg.startPt() - seg.endPt());
}

// Both pieces moved to meet at p, each keeping its bulge.
void meetAt(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGePoint2d& p)
{
  a.set(a.startPt(), p, a.bulge());
  b.set(p, b.endPt(), b.bulge());
}

// Where a and b can be extended to meet, beyond their ends.
unsigned int extensionPoints(const IBulgeSeg2D& a, const IBulgeSeg2D& b, int& count, OdGePoint2d& p1,
                             OdGePoint2d& p2, const OdGeTol& tol)
{
  // Arcs stand in as their complements and lines as rays, to look for hits off the pieces
  // themselves. Two lines would end in kUnhandledKind; filletExtend settles them before calling
  // this.
  count = 0;
  OdGeCircArc2d circle;
  bool met = false;
  if (a.type() == IBulgeSeg2D::kArc && (b.type() == IBulgeSeg2D::kLinear || b.type() == IBulgeSeg2D::kArc))
  {
    if (const unsigned int rc = complementOf(a, circle); failed(rc))
      return rc;
    if (b.type() == IBulgeSeg2D::kLinear)
      met = circle.intersectWith(backwardRay(b), count, p1, p2, tol);
    else
    {
      OdGeCircArc2d other;
      if (const unsigned int rc = complementOf(b, other); failed(rc))
        return rc;
      met = circle.intersectWith(other, count, p1, p2, tol);
    }
  }
  else if (a.type() == IBulgeSeg2D::kLinear && b.type() == IBulgeSeg2D::kArc)
  {
    if (const unsigned int rc = complementOf(b, circle); failed(rc))
      return rc;
    met = circle.intersectWith(forwardRay(a), count, p1, p2, tol);
  }
  else
    return kUnhandledKind;
  return met && count > 0 ? kOffsetOk : kNoIntersection;
}

// The gap's midpoint is projected onto a's ray if a is straight, else onto b's ray, else onto the
// rest of b's circle.
unsigned int alongTangents(const IBulgeSeg2D& a, const IBulgeSeg2D& b, const OdGeTol& tol, OdGePoint2d& p)
{
  const OdGePoint2d mid = middle(a.endPt(), b.startPt());
  if (a.type() == IBulgeSeg2D::kLinear)
  {
    p = forwardRay(a).closestPointTo(mid, tol);
    return kOffsetOk;
  }
  if (b.type() == IBulgeSeg2D::kLinear)
  {
    p = backwardRay(b).closestPointTo(mid, tol);
    return kOffsetOk;
  }
  OdGeCircArc2d circle;
  if (const unsigned int rc = complementOf(b, circle); failed(rc))
    return rc;
  p = circle.closestPointTo(mid, tol);
  return kOffsetOk;
}
} // namespace

// The opposite sense to angle(). From ta = (1, 0) to tb = (0, −1), a right turn, y = 1 and x = 0
// give +π/2.
double cornerTurn(const OdGeVector2d& ta, const OdGeVector2d& tb)
{
  const double y = ta.y * tb.x - ta.x * tb.y;
  const double x = ta.dotProduct(tb);
  return y == 0.0 && x == 0.0 ? 0.0 : std::atan2(y, x);
}

unsigned int filletArc(const OdGePoint2d& p0, const OdGePoint2d& p1, const OdGeVector2d& t0, const OdGeVector2d& t1,
                       IBulgeSeg2D& out, const OdGeTol& tol)
{
  const OdGeVector2d c = p1 - p0;
  if (c.length() <= eps(tol))
  {
    straight(out, p0, p1);
    return kNothingToDo;
  }
  const bool free0 = t0.isZeroLength(tol);
  const bool free1 = t1.isZeroLength(tol);
  if (free0 && free1)
    return kInvalidOffsetInput;
  // An arc's tangent makes half the sweep with the chord at each end, so one known tangent counts
  // double and two are added. From (0, 0) to (1, 1) with t0 = (1, 0) and t1 = (0, 1) both angles
  // are π/4, the sweep is π/2 and the bulge tan(π/8) = 0.414.
  double sweep;
  if (free1)
    sweep = 2.0 * angle(t0, c);
  else if (free0)
    sweep = 2.0 * angle(c, t1);
  else
    sweep = angle(t0, c) + angle(c, t1);
  unsigned int rc = out.set(p0, p1, std::tan(sweep / 4.0));
  if (std::fabs(out.deviation()) <= eps(tol))
    rc = straight(out, p0, p1);
  return rc;
}

unsigned int extendEnd(IBulgeSeg2D& seg, const OdGePoint2d& point, const OdGeTol& tol)
{
  BulgeSeg candidate;
  switch (seg.type())
  {
  case IBulgeSeg2D::kLinear:
    straight(candidate, seg.startPt(), point);
    break;
  case IBulgeSeg2D::kArc:
  {
    // With the end on the start the angle is 0, and an empty arc could not be told from a full
    // turn.
    if (seg.startPt().isEqualTo(point, tol))
      return kOntoOwnStart;
    OdGePoint2d center;
    seg.arcCenter(center);
    const OdGeVector2d r0 = seg.startPt() - center;
    const OdGeVector2d r1 = point - center;
    if (std::fabs(r1.length() - r0.length()) > eps(tol))
      return kNotAnExtension;
    // angle() stops at ±π, so the sweep is brought into the bulge's direction of travel. A half
    // circle of bulge 1 from (1, 0) to (−1, 0), taken on to (0, −1), first gives −π/2, then 3π/2
    // and bulge 2.414.
    double phi = angle(r0, r1);
    if (seg.bulge() >= 0.0 && phi < 0.0)
      phi += 2.0 * kPi;
    else if (seg.bulge() < 0.0 && phi > 0.0)
      phi -= 2.0 * kPi;
    candidate.set(seg.startPt(), point, std::tan(phi / 4.0));
    break;
  }
  // A piece without length has no direction to keep, so it becomes a straight piece to whatever
  // point is given.
  case IBulgeSeg2D::kCoincident:
    straight(seg, seg.startPt(), point);
    return kOffsetOk;
  default:
    return kUnhandledKind;
  }
  // The old end must lie on the new piece, or it was shortened or sent the other way. The half
  // circle above moved to (0, 1) would become a quarter that misses (−1, 0).
  if (!candidate.isOn(seg.endPt(), tol))
    return kNotAnExtension;
  take(seg, candidate);
  return kOffsetOk;
}

// Reversing turns the start into an end, so extendEnd's rules hold here too; seg is written only
// on success.
unsigned int extendStart(IBulgeSeg2D& seg, const OdGePoint2d& point, const OdGeTol& tol)
{
  BulgeSeg reversed = copyOf(seg);
  reversed.reverse();
  const unsigned int rc = extendEnd(reversed, point, tol);
  if (!failed(rc))
  {
    reversed.reverse();
    take(seg, reversed);
  }
  return rc;
}

unsigned int filletExtend(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGeTol& tol)
{
  if (a.type() == IBulgeSeg2D::kLinear && b.type() == IBulgeSeg2D::kLinear)
  {
    OdGePoint2d p;
    if (!forwardRay(a).intersectWith(backwardRay(b), p, tol))
      return kNoIntersection;
    straight(a, a.startPt(), p);
    straight(b, p, b.endPt());
    return kOffsetOk;
  }
  if (std::fabs(cornerTurn(a.getTangent(1.0), b.getTangent(0.0))) <= kTangentCorner)
  {
    OdGePoint2d p;
    if (const unsigned int rc = alongTangents(a, b, tol, p); failed(rc))
      return rc;
    meetAt(a, b, p);
    return kOffsetOk;
  }
  int count = 0;
  OdGePoint2d points[2];
  if (const unsigned int rc = extensionPoints(a, b, count, points[0], points[1], tol); rc != kOffsetOk)
    return rc;
  bool found = false;
  double best = std::numeric_limits<double>::max();
  BulgeSeg bestA, bestB;
  for (int i = 0; i < count && i < 2; ++i)
  {
    BulgeSeg copyA = copyOf(a);
    BulgeSeg copyB = copyOf(b);
    if (failed(extendEnd(copyA, points[i], tol)) || failed(extendStart(copyB, points[i], tol)))
      continue;
    // Two circles, or a circle and a line, may offer two meeting points. The one with the shortest
    // total length wins, which avoids running the long way round an arc.
    const double score = copyA.length() + copyB.length();
    if (!found || score < best)
    {
      found = true;
      best = score;
      bestA = copyA;
      bestB = copyB;
    }
  }
  if (!found)
    return kNoIntersection;
  take(a, bestA);
  take(b, bestB);
  return kOffsetOk;
}

unsigned int connectEnds(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGeTol& tol, const double& maxGap)
{
  const OdGePoint2d pa = a.endPt();
  const OdGePoint2d pb = b.startPt();
  const double gap = pa.distanceTo(pb);
  if (gap > maxGap)
  {
    BulgeSeg copyA = copyOf(a);
    BulgeSeg copyB = copyOf(b);
    if (!failed(filletExtend(copyA, copyB, tol)) && copyA.endPt().distanceTo(pa) <= gap &&
        copyB.startPt().distanceTo(pb) <= gap)
    {
      take(a, copyA);
      take(b, copyB);
      return kOffsetOk;
    }
  }
  // The longer piece moves less: with lengths 9 and 1 the meeting point is a tenth of the gap from
  // a's end. Two pieces of no length would divide by zero and take the midpoint.
  const double la = a.length();
  const double lb = b.length();
  const OdGePoint2d mean =
    la + lb > 0.0 ? OdGePoint2d((la * pa.x + lb * pb.x) / (la + lb), (la * pa.y + lb * pb.y) / (la + lb))
                  : middle(pa, pb);
  meetAt(a, b, mean);
  return kOffsetOk;
}

unsigned int trimGap(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGeTol& tol)
{
  OdGePoint2d p1, p2;
  const OdUInt32 count = a.intersect(b, p1, p2, tol);
  if (count == 0)
    return kNoIntersection;
  const OdGePoint2d corner = middle(a.endPt(), b.startPt());
  OdGePoint2d p = p1;
  if (count >= 3 && a.type() == IBulgeSeg2D::kLinear && b.type() == IBulgeSeg2D::kLinear)
    p = middle(p1, p2);
  else if (count >= 2 && p2.distanceTo(corner) < p1.distanceTo(corner))
    p = p2;
  // Both bulges are worked out before either piece changes, so a failure leaves a and b whole. A
  // shortened arc needs a smaller bulge to stay on its circle: a half circle of bulge 1 cut at its
  // middle has 0.414.
  double bulgeA = 0.0;
  double bulgeB = 0.0;
  BulgeSeg sub;
  if (a.type() == IBulgeSeg2D::kArc)
  {
    if (const unsigned int rc = a.getSubSegment(0.0, a.nearestParam(p), sub); failed(rc))
      return rc;
    bulgeA = sub.bulge();
  }
  if (b.type() == IBulgeSeg2D::kArc)
  {
    if (const unsigned int rc = b.getSubSegment(b.nearestParam(p), 1.0, sub); failed(rc))
      return rc;
    bulgeB = sub.bulge();
  }
  a.set(a.startPt(), p, bulgeA);
  b.set(p, b.endPt(), bulgeB);
  return kOffsetOk;
}

int classifySharpTangentCorner(const IBulgeSeg2D& a, const IBulgeSeg2D& b, const OdGeTol& tol)
{
  const OdGePoint2d pa = a.endPt();
  const OdGePoint2d pb = b.startPt();
  const double gap = pa.distanceTo(pb);
  if (gap > 2.0 * eps(tol))
    return 0;
  const OdGeVector2d ta = a.getTangent(1.0);
  const double theta = cornerTurn(ta, b.getTangent(0.0));
  // Short of a near reversal the sign of the turn decides. Close to ±π that sign can flip on
  // rounding, so the pieces themselves are probed below.
  if (std::fabs(theta) < 3.14)
    return theta > 0.0 ? 1 : -1;
  const double lim = gap + 4.0 * eps(tol);
  double h = 0.618 * std::min(a.dirLength(), b.dirLength());
  if (h <= lim)
    return 0;
  const OdGePoint2d m = middle(pa, pb);
  OdGePoint2d q[2];
  // A crossing away from the corner would swap the order of the pieces, so the probe's radius
  // drops to half the distance to it: with h = 1 a crossing 1 away gives 0.5.
  const OdUInt32 crossings = a.intersect(b, q[0], q[1], tol);
  for (OdUInt32 i = 0; i < crossings && i < 2; ++i)
  {
    const double delta = q[i].distanceTo(m) / 2.0;
    if (lim < delta && delta < h)
      h = delta;
  }
  // The probe is a half circle round the corner on the side a comes from, which b also runs back
  // into. Unless each piece crosses it exactly once, the answer is 0. The sign matches cornerTurn:
  // with ta = (1, 0) and b returning just above a, a left turn, the result is −1.
  const OdGeVector2d w(-ta.y, ta.x);
  const BulgeSeg probe(m + w * h, m - w * h, 1.0);
  OdGePoint2d r1, r2, unused;
  if (probe.intersect(a, r1, unused, tol) != 1 || probe.intersect(b, r2, unused, tol) != 1 ||
      r1.isEqualTo(r2, tol))
    return 0;
  const OdGeVector2d u1 = r1 - m;
  const OdGeVector2d u2 = r2 - m;
  if (u1.dotProduct(u2) == 0.0 && cross(u1, u2) == 0.0)
    return -1;
  return angle(u1, u2) > 0.0 ? 1 : -1;
}

unsigned int filletGap(IBulgeSeg2D& a, IBulgeSeg2D& b, IBulgeSeg2D& connector, OdGe::OffsetCrvExtType gapType,
                       const OdGeTol& tol)
{
  if (a.endPt().isEqualTo(b.startPt(), tol))
  {
    // The ends are within eps, below the limit passed, so this averages them and the connector has
    // no length.
    connectEnds(a, b, tol, 2.0 * eps(tol));
    straight(connector, a.endPt(), b.startPt());
    return kOffsetOk;
  }
  if (gapType == OdGe::kExtend)
  {
    if (failed(filletExtend(a, b, tol)))
      return kNoIntersection;
    straight(connector, a.endPt(), b.startPt());
    return kOffsetOk;
  }
  if (const unsigned int rc = filletArc(a.endPt(), b.startPt(), a.getTangent(1.0), b.getTangent(0.0), connector, tol);
      failed(rc))
    return rc;
  if (gapType == OdGe::kFillet)
    return kOffsetOk;
  if (gapType != OdGe::kChamfer)
    return kInvalidOffsetInput;
  // The chamfer lies on the tangent at the arc's middle. With a ending at (0, 1) heading (1, 0)
  // and b starting at (1, 0) heading (0, −1), the line is x + y = 1.414 and the connector runs
  // from (0.414, 1) to (1, 0.414).
  const OdGePoint2d m = connector.getPoint(0.5);
  const OdGeVector2d tm = connector.getTangent(0.5);
  BulgeSeg copyA = copyOf(a);
  BulgeSeg copyB = copyOf(b);
  // Two pieces on that tangent, one leaving m and one arriving there, let filletExtend lengthen
  // each backwards or forwards to its neighbour.
  BulgeSeg first(m, m + tm);
  BulgeSeg second(m - tm, m);
  if (const unsigned int rc = filletExtend(copyA, first, tol); failed(rc))
    return rc;
  if (const unsigned int rc = filletExtend(second, copyB, tol); failed(rc))
    return rc;
  take(a, copyA);
  take(b, copyB);
  straight(connector, first.startPt(), second.endPt());
  return kOffsetOk;
}
} // namespace WyOffset
