/*
 * Projects points and arcs onto planes, finds the boxes of arcs and segments, and tests points,
 * lines and arcs against each other within a tolerance. Both arc kinds are turned by conicOf into
 * one form, a centre with two axis vectors and a parameter range, which conicExtents and
 * segmentMeetsConic work on; projectedImage does the same service for the two forms of ProjectArc.
 * Results go into reference parameters beside a bool or a number that tells the case, and nothing
 * is kept between calls. Lengths are compared with the tolerance's point value, except in
 * Normalize and IntersectExtentsPoint, which read its vector value.
 */
#include "documents/utils/WyViewPlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ge/GeLine3d.h"
#include "ge/GePlane.h"

namespace WyViewPlaneGeometry
{
namespace
{
const double kTwoPi = 6.283185307179586;

template <class Extents>
double diagonal(const Extents& extents)
{
  return extents.minPoint().distanceTo(extents.maxPoint());
}

template <class Extents>
OdGeTol scaled(const OdGeTol& tol, const Extents& extents)
{
  // Extents that hold no point have no diagonal, so the tolerance comes back unchanged.
  if (!extents.isValidExtents())
    return tol;
  // The factor never falls below 1, so a small box does not tighten the tolerance. A box of 3 by 4
  // has the diagonal 5 and makes both values five times as large.
  const double factor = std::max(1.0, diagonal(extents));
  return OdGeTol(tol.equalVector() * factor, tol.equalPoint() * factor);
}

// An arc as centre + p cos t + q sin t over [start, end].
struct ConicArc
{
  OdGePoint3d center;
  // p and q carry the semi-axis lengths and are not unit vectors. For an ellipse t is therefore
  // its parameter, not the angle seen from the centre.
  OdGeVector3d p;
  OdGeVector3d q;
  double start;
  double end;
};

ConicArc conicOf(const OdGeCircArc3d& arc)
{
  const OdGeVector3d ref = arc.refVec() * arc.radius();
  // The normal crossed with ref is ref turned a quarter counter-clockwise about the normal, with
  // the same length, so t runs the way the arc's angles do.
  return {arc.center(), ref, arc.normal().crossProduct(ref), arc.startAng(), arc.endAng()};
}

ConicArc conicOf(const OdGeEllipArc3d& arc)
{
  return {arc.center(), arc.majorAxis() * arc.majorRadius(), arc.minorAxis() * arc.minorRadius(),
          arc.startAng(), arc.endAng()};
}

// Whether the parameter lies in the sweep, widened by slack at both ends.
bool inSweep(const ConicArc& arc, double t, double slack)
{
  const double sweep = arc.end - arc.start;
  if (sweep >= kTwoPi - slack)
    return true;
  // fmod keeps the sign of its first argument, hence the added turn. For an arc from 5.5 to 7.0
  // and t = 0.5 it gives -5.0, then about 1.28, which lies within the sweep of 1.5.
  double offset = std::fmod(t - arc.start, kTwoPi);
  if (offset < 0.0)
    offset += kTwoPi;
  // The second test catches a parameter just before the start, whose offset is almost a whole
  // turn.
  return offset <= sweep + slack || offset >= kTwoPi - slack;
}

bool conicExtents(const ConicArc& arc, OdGeExtents3d& extents, bool exact)
{
  const double cosStart = std::cos(arc.start);
  const double sinStart = std::sin(arc.start);
  const double cosEnd = std::cos(arc.end);
  const double sinEnd = std::sin(arc.end);
  OdGePoint3d low = arc.center;
  OdGePoint3d high = arc.center;
  for (unsigned int i = 0; i < 3; ++i)
  {
    const double a = arc.p[i];
    const double b = arc.q[i];
    // The largest value that a cos t + b sin t can take. Without exact it bounds the whole conic,
    // so the box contains the arc but may be larger than it.
    const double reach = std::hypot(a, b);
    if (!exact)
    {
      low[i] -= reach;
      high[i] += reach;
      continue;
    }
    // The coordinate a cos t + b sin t peaks at atan2(b, a) and dips half a
    // turn later; the ends bound it in between.
    const double peak = std::atan2(b, a);
    const double atStart = a * cosStart + b * sinStart;
    const double atEnd = a * cosEnd + b * sinEnd;
    // For radius 2 about the origin from 0 to a quarter turn, x peaks at 0, inside the sweep, and
    // gives 2; its dip at half a turn is outside, so the smaller end value, 0, is taken. No slack
    // is needed, as an extreme just past an end hardly differs from that end.
    low[i] += inSweep(arc, peak + kTwoPi / 2, 0.0) ? -reach : std::min(atStart, atEnd);
    high[i] += inSweep(arc, peak, 0.0) ? reach : std::max(atStart, atEnd);
  }
  // Checked before extents is written, so a failure leaves the caller's box as it was.
  for (unsigned int i = 0; i < 3; ++i)
    if (!std::isfinite(low[i]) || !std::isfinite(high[i]))
      return false;
  extents.set(low, high);
  return true;
}

// The segment against the arc in the arc's plane: the segment goes into the
// frame in which the conic is the unit circle, where the meeting is a
// quadratic.
bool segmentMeetsConic(const OdGeLineSeg3d& segment, const ConicArc& arc, double tol)
{
  const double pp = arc.p.dotProduct(arc.p);
  const double pq = arc.p.dotProduct(arc.q);
  const double qq = arc.q.dotProduct(arc.q);
  const double det = pp * qq - pq * pq;
  // The determinant is zero when an axis vector is zero or both are parallel; the conic then spans
  // no plane and the unit frame does not exist. Written as a negation, the test also stops on NaN.
  if (!(det > 0.0))
    return false;
  // The largest semi-axis: the unit frame shrinks distances by at most it,
  // so a slack of tol over it stays within tol on the plane, however thin
  // the conic.
  const double sum = pp + qq;
  // For perpendicular axes of 3 and 1, sum is 10 and det is 9, the inner root is 8, and the result
  // is the root of 9, which is 3. The max keeps rounding from putting a negative number under the
  // inner root.
  const double largest = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4.0 * det))) / 2.0);
  // Solves d = x p + y q for x and y by dot products. A part of d that stands off the plane drops
  // out, so the segment has to lie in the arc's plane already.
  auto local = [&](const OdGePoint3d& point) {
    const OdGeVector3d d = point - arc.center;
    const double dp = d.dotProduct(arc.p);
    const double dq = d.dotProduct(arc.q);
    return OdGePoint2d((dp * qq - dq * pq) / det, (dq * pp - dp * pq) / det);
  };
  const OdGePoint2d a = local(segment.startPoint());
  const OdGeVector2d ab = local(segment.endPoint()) - a;
  const double slack = tol / largest;
  const double aa = ab.dotProduct(ab);
  // Takes a position along the segment, 0 at its start and 1 at its end. The slack is divided by
  // the segment's length to allow for a near miss at either end, and the clamp brings such a
  // position back before the sweep is tested.
  auto hitAt = [&](double lambda) {
    const double lengthSlack = aa > 0.0 ? slack / std::sqrt(aa) : 0.0;
    if (lambda < -lengthSlack || lambda > 1.0 + lengthSlack)
      return false;
    const OdGePoint2d point = a + ab * std::clamp(lambda, 0.0, 1.0);
    // In the unit frame the angle of a point is the conic's own parameter, so it can be compared
    // with the sweep directly.
    return inSweep(arc, std::atan2(point.y, point.x), slack);
  };
  // A segment without length has no direction to solve along; it meets the arc if its point lies
  // on the circle and in the sweep.
  if (!(aa > 0.0))
    return std::fabs(std::sqrt(a.x * a.x + a.y * a.y) - 1.0) <= slack &&
           inSweep(arc, std::atan2(a.y, a.x), slack);
  // The carrier's distance from the centre and the foot of it, rather than
  // the quadratic's discriminant: for a thin conic the unit frame's
  // coordinates are huge and the discriminant is all rounding.
  const double length = std::sqrt(aa);
  const double distance = std::fabs(a.x * ab.y - a.y * ab.x) / length;
  // A line that passes the circle within the slack touches it.
  if (distance - 1.0 > slack)
    return false;
  const double foot = -(a.x * ab.x + a.y * ab.y) / aa;
  // Half the chord, measured in segment lengths; a touching line has none. From (-2, 0) to (2, 0)
  // the foot is 0.5 and half is 0.25, so the hits are at 0.25 and 0.75, the points (-1, 0) and (1,
  // 0).
  const double half = distance < 1.0 ? std::sqrt((1.0 - distance) * (1.0 + distance)) / length : 0.0;
  // Both crossings are tried because one may lie outside the segment or the sweep while the other
  // counts.
  return hitAt(foot - half) || hitAt(foot + half);
}

template <class Arc>
bool isTooSmall(const Arc& arc, const OdGeTol& tol);

template <>
bool isTooSmall(const OdGeCircArc3d& arc, const OdGeTol& tol)
{
  return 2.0 * arc.radius() <= tol.equalPoint();
}

template <>
bool isTooSmall(const OdGeEllipArc3d& arc, const OdGeTol& tol)
{
  // One short axis is enough: such an ellipse is as thin as a line within the tolerance.
  return 2.0 * arc.majorRadius() <= tol.equalPoint() || 2.0 * arc.minorRadius() <= tol.equalPoint();
}

// The checks both arc forms make before projecting; kind is set on failure.
template <class Arc>
std::unique_ptr<OdGeEntity3d> projectedImage(const Arc& arc, const OdGePlane& plane,
                                             const OdGeVector3d& direction, const OdGeTol& tol, int& kind)
{
  // The order decides which kind is reported: an arc that is too small is refused before the plane
  // is looked at. On success kind is left for the caller to set.
  if (isTooSmall(arc, tol))
  {
    kind = kProjectedTooSmall;
    return nullptr;
  }
  OdGePoint3d center;
  // The line through the centre stands for the whole arc; it misses the plane when the direction
  // runs parallel to it.
  if (!plane.intersectWith(OdGeLine3d(arc.center(), direction), center, tol))
  {
    kind = kProjectedMissesPlane;
    return nullptr;
  }
  // The projection hands over a new entity, which the pointer deletes once the caller has copied
  // it.
  std::unique_ptr<OdGeEntity3d> pImage(arc.project(plane, direction, tol));
  if (!pImage)
    kind = kProjectedFailed;
  return pImage;
}
} // namespace

bool Normalize(const OdGeVector3d& vector, OdGeVector3d& unit, const OdGeTol& tol)
{
  const double length = vector.length();
  // The negated comparison refuses a NaN length as well as a short one, and unit keeps its old
  // value.
  if (!(length > tol.equalVector()))
    return false;
  unit = vector / length;
  return true;
}

OdGeTol ScaleTolerance(const OdGeTol& tol, const OdGeExtents2d& extents)
{
  return scaled(tol, extents);
}

OdGeTol ScaleTolerance(const OdGeTol& tol, const OdGeExtents3d& extents)
{
  return scaled(tol, extents);
}

// A focus takes precedence over a direction, and without either the plane's normal is used.
bool ProjectPoint(const OdGePoint3d& point, const OdGePlane& plane, const OdGeVector3d* pDirection,
                  const OdGePoint3d* pFocus, OdGePoint3d& projected, const OdGeTol& tol)
{
  OdGeVector3d direction;
  if (pFocus)
  {
    // A point at the focus fixes no ray through the two, so it cannot be projected.
    if (point.isEqualTo(*pFocus, tol))
      return false;
    direction = point - *pFocus;
  }
  else if (pDirection)
    direction = *pDirection;
  else
    direction = plane.normal();
  // The line has no ends, so the plane may lie on either side of the point. A line parallel to the
  // plane gives false.
  return plane.intersectWith(OdGeLine3d(point, direction), projected, tol);
}

// Returns 0 on failure, 1 for an open circular arc, 2 for a closed circle, 3 for an ellipse and 4
// for a segment. Only the output of that case is written; kind is set in each case and gives the
// reason for a 0.
int ProjectArc(const OdGeCircArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
               OdGeCircArc3d& circle, OdGeEllipArc3d& ellipse, OdGeLineSeg3d& segment, const OdGeTol& tol,
               int& kind)
{
  const std::unique_ptr<OdGeEntity3d> pImage = projectedImage(arc, plane, direction, tol, kind);
  if (!pImage)
    return 0;
  switch (pImage->type())
  {
  case OdGe::kCircArc3d:
    circle = static_cast<const OdGeCircArc3d&>(*pImage);
    kind = kProjectedCircular;
    return circle.isClosed(tol) ? 2 : 1;
  case OdGe::kEllipArc3d:
    ellipse = static_cast<const OdGeEllipArc3d&>(*pImage);
    kind = kProjectedElliptical;
    return 3;
  case OdGe::kLineSeg3d:
    segment = static_cast<const OdGeLineSeg3d&>(*pImage);
    kind = kProjectedSegment;
    return 4;
  default:
    kind = kProjectedFailed;
    return 0;
  }
}

// The numbers differ from those of the circular form: 1 is an image in ellipse, circular ones
// included, and 2 a segment. Only kind tells a circular image from an elliptical one.
int ProjectArc(const OdGeEllipArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
               OdGeEllipArc3d& ellipse, OdGeLineSeg3d& segment, const OdGeTol& tol, int& kind)
{
  const std::unique_ptr<OdGeEntity3d> pImage = projectedImage(arc, plane, direction, tol, kind);
  if (!pImage)
    return 0;
  switch (pImage->type())
  {
  case OdGe::kCircArc3d:
    // A circular image is the elliptical arc of equal radii.
    ellipse.set(static_cast<const OdGeCircArc3d&>(*pImage));
    kind = kProjectedCircular;
    return 1;
  case OdGe::kEllipArc3d:
    ellipse = static_cast<const OdGeEllipArc3d&>(*pImage);
    kind = kProjectedElliptical;
    return 1;
  case OdGe::kLineSeg3d:
    segment = static_cast<const OdGeLineSeg3d&>(*pImage);
    kind = kProjectedSegment;
    return 2;
  default:
    kind = kProjectedFailed;
    return 0;
  }
}

bool GetExtents(const OdGeCircArc3d& arc, OdGeExtents3d& extents, bool exact)
{
  return conicExtents(conicOf(arc), extents, exact);
}

bool GetExtents(const OdGeEllipArc3d& arc, OdGeExtents3d& extents, bool exact)
{
  return conicExtents(conicOf(arc), extents, exact);
}

bool GetExtents(const OdGeLineSeg3d& segment, OdGeExtents3d& extents)
{
  // Built apart from extents, so that the caller's box is replaced only by a valid one and never
  // merged with it.
  OdGeExtents3d box;
  box.addPoint(segment.startPoint());
  box.addPoint(segment.endPoint());
  if (!box.isValidExtents())
    return false;
  extents = box;
  return true;
}

bool CalculatePointOnLine(const OdGePoint2d& a, const OdGePoint2d& b, OdGePoint2d& point, int n,
                          unsigned int d)
{
  if (d == 0)
    return false;
  // Both numbers are converted before the division, or 1 of 4 would be 0. From (0, 0) to (8, 4)
  // that share gives (2, 1); a negative n, or one above d, gives a point beyond the ends.
  const double share = double(n) / double(d);
  point.set(a.x * (1.0 - share) + b.x * share, a.y * (1.0 - share) + b.y * share);
  return true;
}

int IntersectExtentsPoint(const OdGeExtents2d& box, const OdGePoint2d& point, const OdGeTol& tol)
{
  const double grow = tol.equalVector();
  auto within = [&](double margin) {
    return point.x >= box.minPoint().x - margin && point.x <= box.maxPoint().x + margin &&
           point.y >= box.minPoint().y - margin && point.y <= box.maxPoint().y + margin;
  };
  if (!within(grow))
    return 0;
  // 2 means inside by more than the tolerance, 1 on the border within it. With a side from 0 to 10
  // and a tolerance of 0.01, 10.005 is on the border and 9.98 inside. A box narrower than twice
  // the tolerance never gives 2.
  return within(-grow) ? 2 : 1;
}

// Returns -1 if the two points are too close to give a direction, 0 for a miss and 1 for a hit;
// clipped is written only for a hit.
int IntersectExtentsLine(const OdGeExtents2d& box, const OdGePoint2d& start, const OdGePoint2d& end,
                         LinearKind kind, OdGePoint2d clipped[2], const OdGeTol& tol)
{
  const OdGeVector2d direction = end - start;
  if (!(direction.length() > tol.equalPoint()))
    return -1;
  // Liang and Barsky: narrow the element's parameter range by each side of
  // the grown box.
  const double infinity = std::numeric_limits<double>::infinity();
  // Positions count in steps from start to end: a line is open both ways, a segment runs from 0 to
  // 1, and the remaining kind starts at 0 without an end.
  double low = kind == LinearKind::kLine ? -infinity : 0.0;
  double high = kind == LinearKind::kSegment ? 1.0 : infinity;
  const double grow = tol.equalPoint();
  for (int axis = 0; axis < 2; ++axis)
  {
    const double from = start[axis];
    const double step = direction[axis];
    const double lower = box.minPoint()[axis] - grow;
    const double upper = box.maxPoint()[axis] + grow;
    // An element parallel to this pair of sides never crosses them, and dividing by the step would
    // fail; its start alone decides.
    if (step == 0.0)
    {
      if (from < lower || from > upper)
        return 0;
      continue;
    }
    double enter = (lower - from) / step;
    double leave = (upper - from) / step;
    // A negative step meets the upper side first, so the two positions change places.
    if (enter > leave)
      std::swap(enter, leave);
    low = std::max(low, enter);
    high = std::min(high, leave);
    if (low > high)
      return 0;
  }
  // Both limits are finite here, since a direction with length has a step on at least one axis.
  // With no growth, (-5, 5) to (15, 5) against a box from 0 to 10 gives 0.25 and 0.75, so (0, 5)
  // and (10, 5). The clipped points lie on the grown box and may be outside the real one by the
  // tolerance.
  clipped[0] = start + direction * low;
  clipped[1] = start + direction * high;
  return 1;
}

bool IntersectLineArc(const OdGeLineSeg3d& segment, const OdGeCircArc3d& arc, const OdGeTol& tol)
{
  int count = 0;
  OdGePoint3d first;
  OdGePoint3d second;
  // Only the fact of a meeting is wanted, so the points are dropped; the count is tested beside
  // the result.
  return arc.intersectWith(segment, count, first, second, tol) && count > 0;
}

bool IntersectLineArc(const OdGeLineSeg3d& segment, const OdGeEllipArc3d& arc, const OdGeTol& tol)
{
  return segmentMeetsConic(segment, conicOf(arc), tol.equalPoint());
}

bool IntersectLineLine(const OdGeLineSeg3d& first, const OdGeLineSeg3d& second, const OdGeTol& tol)
{
  // The closest points of two segments (Ericson, Real-Time Collision
  // Detection, 5.1.9), parallel ones included.
  const OdGePoint3d p1 = first.startPoint();
  const OdGePoint3d p2 = second.startPoint();
  const OdGeVector3d d1 = first.endPoint() - p1;
  const OdGeVector3d d2 = second.endPoint() - p2;
  const OdGeVector3d r = p1 - p2;
  const double a = d1.dotProduct(d1);
  const double e = d2.dotProduct(d2);
  const double f = d2.dotProduct(r);
  double s = 0.0;
  double t = 0.0;
  // Compared with exactly zero, as these tests only keep a and e from being divisors; very short
  // segments go the normal way.
  if (a == 0.0 && e == 0.0)
    return p1.distanceTo(p2) <= tol.equalPoint();
  if (a == 0.0)
    t = std::clamp(f / e, 0.0, 1.0);
  else
  {
    const double c = d1.dotProduct(r);
    if (e == 0.0)
      s = std::clamp(-c / a, 0.0, 1.0);
    else
    {
      const double b = d1.dotProduct(d2);
      const double denominator = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and is corrected below if
      // t leaves its range.
      s = denominator > 0.0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
      // The best t for this s. If it has to be cut to an end of the second segment, s is no longer
      // the best and is worked out again for that end.
      t = (b * s + f) / e;
      if (t < 0.0)
      {
        t = 0.0;
        s = std::clamp(-c / a, 0.0, 1.0);
      }
      else if (t > 1.0)
      {
        t = 1.0;
        s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  // For (0, 0) to (4, 0) and (2, -1) to (2, 3), s is 0.5 and t is 0.25; both give (2, 0), so the
  // distance is 0 and the segments meet.
  return (p1 + d1 * s).distanceTo(p2 + d2 * t) <= tol.equalPoint();
}
} // namespace WyViewPlaneGeometry
