#include "documents/utils/WyUtilsApertureArc.h"

#include <algorithm>
#include <cmath>

namespace WyApertureArc
{
namespace
{
const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;

double cross(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return a.x * b.y - a.y * b.x;
}

// Where a crossing lies against a range: clearly in, clearly out, or too
// near a bound to say.
enum class Side
{
  kIn,
  kOut,
  kNear
};

// What every edge needs of the arc: its largest semi-axis (the fastest its
// point moves per radian), its smallest and the margin.
struct ArcMeasure
{
  const CWyPlaneArc& arc;
  double major;
  double minor;
  double margin;
};

// The parameter direction against the sweep; near when it lies within
// delta radians of an end.
Side sweepSide(const ArcMeasure& m, const OdGeVector2d& dir, double delta)
{
  if (m.arc.m_sweep >= kTwoPi)
    return Side::kIn;
  if (!(delta < 0.5))
    return Side::kNear;
  // Within delta of an end: on its side and with a sine below delta.
  const auto near = [&](const OdGeVector2d& end) {
    return end.dotProduct(dir) > 0.0 && std::fabs(cross(end, dir)) < delta;
  };
  if (near(m.arc.m_startDir) || near(m.arc.m_endDir))
    return Side::kNear;
  // Away from the ends the signs of the sines decide.
  if (m.arc.m_sweep <= kPi)
    return cross(m.arc.m_startDir, dir) >= 0.0 && cross(dir, m.arc.m_endDir) >= 0.0 ? Side::kIn : Side::kOut;
  return cross(m.arc.m_endDir, dir) > 0.0 && cross(dir, m.arc.m_startDir) > 0.0 ? Side::kOut : Side::kIn;
}

Side rangeSide(double along, double length, double band)
{
  if (along > band && along < length - band)
    return Side::kIn;
  if (along < -band || along > length + band)
    return Side::kOut;
  return Side::kNear;
}

Verdict edgeVerdict(const ArcMeasure& m, const OdGePoint2d& from, const OdGePoint2d& to)
{
  const OdGeVector2d edge = to - from;
  const double length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
  if (!(length > 0.0))
    return Verdict::kUndecided;
  const OdGeVector2d along = edge / length;
  const OdGeVector2d across(-along.y, along.x);
  const OdGeVector2d offset = m.arc.m_center - from;
  // The point at (c, s) = (cos t, sin t) lies gamma + alpha c + beta s
  // across the edge's line.
  const double gamma = across.dotProduct(offset);
  const double alpha = across.dotProduct(m.arc.m_p);
  const double beta = across.dotProduct(m.arc.m_q);
  const double squared = alpha * alpha + beta * beta;
  const double reach = std::sqrt(squared);
  const double distance = std::fabs(gamma);
  if (distance > reach + m.margin)
    return Verdict::kMisses;
  // A curve that grazes the line is a close call.
  if (!(distance < reach - m.margin))
    return Verdict::kUndecided;
  // The curve crosses the line at the two directions below, at the speed
  // transversal; a shift by the margin moves a crossing by about
  // margin / transversal radians, so the sweep's ends keep delta clear and
  // the edge's ends the way the point travels in that angle.
  const double transversal = std::sqrt((reach - distance) * (reach + distance));
  const double delta = 4.0 * m.margin / transversal + m.margin / m.minor;
  const double band = m.margin + m.major * delta;
  const double alongCenter = along.dotProduct(offset);
  const double alongP = along.dotProduct(m.arc.m_p);
  const double alongQ = along.dotProduct(m.arc.m_q);
  bool undecided = false;
  for (const double sign : {-1.0, 1.0})
  {
    const OdGeVector2d dir((-gamma * alpha - sign * transversal * beta) / squared,
                           (-gamma * beta + sign * transversal * alpha) / squared);
    const Side onEdge = rangeSide(alongCenter + alongP * dir.x + alongQ * dir.y, length, band);
    const Side onArc = sweepSide(m, dir, delta);
    if (onEdge == Side::kIn && onArc == Side::kIn)
      return Verdict::kMeets;
    if (onEdge != Side::kOut && onArc != Side::kOut)
      undecided = true;
  }
  return undecided ? Verdict::kUndecided : Verdict::kMisses;
}

// False when the box of the whole curve stays off the box of the corners by
// more than the margin.
bool boxesMeet(const CWyPlaneArc& arc, const OdGePoint2d (&corners)[4], double margin)
{
  const double reachX = std::sqrt(arc.m_p.x * arc.m_p.x + arc.m_q.x * arc.m_q.x) + margin;
  const double reachY = std::sqrt(arc.m_p.y * arc.m_p.y + arc.m_q.y * arc.m_q.y) + margin;
  const auto [lowX, highX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [lowY, highY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return arc.m_center.x - reachX <= highX && arc.m_center.x + reachX >= lowX && arc.m_center.y - reachY <= highY &&
         arc.m_center.y + reachY >= lowY;
}
} // namespace

Verdict MeetsEdges(const CWyPlaneArc& arc, const OdGePoint2d (&corners)[4], double margin)
{
  // The semi-axes of the curve are the singular values of (p q).
  const double sum = arc.m_p.dotProduct(arc.m_p) + arc.m_q.dotProduct(arc.m_q);
  const double area = std::fabs(cross(arc.m_p, arc.m_q));
  const double major = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4.0 * area * area))) / 2.0);
  const double minor = major > 0.0 ? area / major : 0.0;
  // An image about as thin as the margin (an arc nearly edge-on), which the
  // toolkit may take for a segment, and an empty sweep are left to it.
  if (!(minor > margin) || !(arc.m_sweep > 0.0))
    return Verdict::kUndecided;
  if (!boxesMeet(arc, corners, margin))
    return Verdict::kMisses;
  const ArcMeasure measure{arc, major, minor, margin};
  bool undecided = false;
  for (int i = 0; i < 4; ++i)
  {
    const Verdict verdict = edgeVerdict(measure, corners[i], corners[(i + 1) % 4]);
    if (verdict == Verdict::kMeets)
      return verdict;
    undecided = undecided || verdict == Verdict::kUndecided;
  }
  return undecided ? Verdict::kUndecided : Verdict::kMisses;
}
} // namespace WyApertureArc
