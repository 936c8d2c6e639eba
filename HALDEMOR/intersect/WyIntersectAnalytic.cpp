#include "intersect/WyIntersectFormsPrivate.h"


#include <algorithm>
#include <cmath>
#include <limits>

namespace WyIntersect
{
namespace Analytic
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Plane coordinates of the arc's frame: the planar solvers run in them, and
// their answers are mapped back, so 2D and 3D share one solver.
struct Vec
{
  double x;
  double y;
};

struct Line2
{
  Vec base;
  Vec dir;
  double lo;
  double hi;
};

struct Circle2
{
  double radius;
  double start;
  double end;
};

template <class Point, class Vector, class Frame>
Vec toFrame(const Point& p, const Frame& frame)
{
  const Vector w = p - frame.center;
  return {w.dotProduct(frame.x), w.dotProduct(frame.y)};
}

template <class Vector, class Frame>
Vec dirToFrame(const Vector& v, const Frame& frame)
{
  return {v.dotProduct(frame.x), v.dotProduct(frame.y)};
}

template <class Point, class Frame>
Point fromFrame(const Vec& v, const Frame& frame)
{
  return frame.center + frame.x * v.x + frame.y * v.y;
}

// Within the range widened by tol along the curve: ends meet within tol.
bool inRange(double t, double lo, double hi, double slack)
{
  return t >= lo - slack && t <= hi + slack;
}

double sweepOf(double start, double end)
{
  return end - start;
}

bool isFullTurn(const Circle2& c)
{
  return sweepOf(c.start, c.end) >= kTwoPi - 1e-12;
}

// The angle moved by whole turns into [start, start + 2pi).
double intoTurn(double angle, double start)
{
  double w = std::fmod(angle - start, kTwoPi);
  if (w < 0.0)
    w += kTwoPi;
  return w;
}

// On the arc: its angle within the sweep widened by tol along the circle.
bool onArc(const Vec& p, const Circle2& c, double tol)
{
  if (isFullTurn(c))
    return true;
  const double w = intoTurn(std::atan2(p.y, p.x), c.start);
  const double slack = c.radius > 0.0 ? tol / c.radius : 0.0;
  return w <= sweepOf(c.start, c.end) + slack || w >= kTwoPi - slack;
}

double lengthOf(const Vec& v)
{
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// Parallel, within the angular tolerance.
template <class Vector>
bool parallel(const Vector& a, const Vector& b, double tolVector)
{
  const double aa = a.dotProduct(a), bb = b.dotProduct(b), ab = a.dotProduct(b);
  return aa * bb - ab * ab <= tolVector * tolVector * aa * bb;
}

// The range of b's parameters carried onto a's carrier, ordered.
template <class L>
void carriedRange(const L& a, const L& b, double& lo, double& hi)
{
  const double dd = a.dir.dotProduct(a.dir);
  const double p0 = (b.base - a.base).dotProduct(a.dir) / dd;
  const double k = b.dir.dotProduct(a.dir) / dd;
  const double u = b.lo == -kInf ? -kInf * k : p0 + b.lo * k;
  const double v = b.hi == kInf ? kInf * k : p0 + b.hi * k;
  lo = std::min(u, v);
  hi = std::max(u, v);
}

template <class Point, class L>
Leaf::Meeting<Point> straight(const L& a, const L& b, const OdGeTol& tol)
{
  Leaf::Meeting<Point> meeting;
  const double la = std::sqrt(a.dir.dotProduct(a.dir)), lb = std::sqrt(b.dir.dotProduct(b.dir));
  if (la <= tol.equalVector() || lb <= tol.equalVector())
    return meeting;
  const double slackA = tol.equalPoint() / la, slackB = tol.equalPoint() / lb;
  if (parallel(a.dir, b.dir, tol.equalVector()))
  {
    // Collinear pieces meet where their ranges touch: a common stretch no
    // longer than tol is one point, reported once at its middle; a longer
    // stretch has no single meeting point and reports none.
    const double t = (b.base - a.base).dotProduct(a.dir) / (la * la);
    if ((a.base + a.dir * t).distanceTo(b.base) > tol.equalPoint())
      return meeting;
    double lo = 0.0, hi = 0.0;
    carriedRange(a, b, lo, hi);
    lo = std::max(lo, a.lo);
    hi = std::min(hi, a.hi);
    if (hi < lo - slackA || (hi - lo) * la > tol.equalPoint())
      return meeting;
    meeting.add(a.base + a.dir * (0.5 * (lo + hi)));
    return meeting;
  }
  const auto w = a.base - b.base;
  const double aa = la * la, ab = a.dir.dotProduct(b.dir), bb = lb * lb;
  const double d = a.dir.dotProduct(w), e = b.dir.dotProduct(w);
  const double den = aa * bb - ab * ab;
  const double s = (ab * e - bb * d) / den, t = (aa * e - ab * d) / den;
  const Point p = a.base + a.dir * s;
  // Skew lines in space meet only when they pass within tol.
  if (p.distanceTo(b.base + b.dir * t) > tol.equalPoint())
    return meeting;
  if (inRange(s, a.lo, a.hi, slackA) && inRange(t, b.lo, b.hi, slackB))
    meeting.add(p);
  return meeting;
}

// A line against a circle in the circle's plane. A line whose distance from
// the centre is within tol of the radius is a tangent: one point, on the
// perpendicular from the centre halfway between line and circle, so that it
// lies within tol / 2 of both.
int lineCircle(const Line2& line, const Circle2& circle, double tol, Vec out[2])
{
  const double dd = line.dir.x * line.dir.x + line.dir.y * line.dir.y;
  if (dd <= 0.0)
    return 0;
  const double len = std::sqrt(dd);
  const double t0 = -(line.base.x * line.dir.x + line.base.y * line.dir.y) / dd;
  const Vec foot{line.base.x + line.dir.x * t0, line.base.y + line.dir.y * t0};
  const double h = lengthOf(foot);
  const double r = circle.radius;
  if (h > r + tol)
    return 0;
  double params[2];
  int n = 0;
  if (std::fabs(h - r) <= tol)
  {
    params[n++] = t0;
    if (h > 0.0)
    {
      const double k = 0.5 * (h + r) / h;
      const Vec p{foot.x * k, foot.y * k};
      if (inRange(t0, line.lo, line.hi, tol / len) && onArc(p, circle, tol))
      {
        out[0] = p;
        return 1;
      }
      return 0;
    }
  }
  else
  {
    const double half = std::sqrt((r - h) * (r + h)) / len;
    params[n++] = t0 - half;
    params[n++] = t0 + half;
  }
  int kept = 0;
  const double slack = tol / len;
  for (int i = 0; i < n; ++i)
  {
    const Vec p{line.base.x + line.dir.x * params[i], line.base.y + line.dir.y * params[i]};
    if (inRange(params[i], line.lo, line.hi, slack) && onArc(p, circle, tol))
      out[kept++] = p;
  }
  return kept;
}

Vec atAngle(double radius, double angle)
{
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Two arcs of one circle meet where their sweeps touch: a common stretch no
// longer than tol is one point at its middle, a longer one gives none.
int sameCircle(const Circle2& a, const Vec& bStart, double sweepB, bool sameSense, double tol, Vec out[2])
{
  const double sweepA = sweepOf(a.start, a.end);
  const double slack = a.radius > 0.0 ? tol / a.radius : 0.0;
  // b's sweep in a's angles, starting at a's start.
  double lo = intoTurn(std::atan2(bStart.y, bStart.x), a.start);
  if (!sameSense)
    lo -= sweepB;
  // A full circle holds all of the other arc, which is then the common
  // stretch; its ends seen again a turn later are no touching points.
  const bool fullA = isFullTurn(a), fullB = sweepB >= kTwoPi - 1e-12;
  if (fullA || fullB)
  {
    const double common = fullA ? sweepB : sweepA;
    if ((fullA && fullB) || common * a.radius > tol)
      return 0;
    out[0] = atAngle(a.radius, a.start + (fullA ? lo : 0.0) + 0.5 * common);
    return 1;
  }
  int n = 0;
  for (int k = -2; k <= 1; ++k)
  {
    const double from = std::max(0.0, lo + k * kTwoPi), to = std::min(sweepA, lo + k * kTwoPi + sweepB);
    if (to < from - slack || (to - from) * a.radius > tol)
      continue;
    const Vec p = atAngle(a.radius, a.start + 0.5 * (from + to));
    if (n == 0 || lengthOf({p.x - out[0].x, p.y - out[0].y}) > tol)
      out[n++] = p;
    if (n == 2)
      break;
  }
  return n;
}

// The second circle in the first one's frame: its centre and axes there.
struct Other
{
  Vec center;
  Vec x;
  Vec y;
  Circle2 circle;
};

Vec inOther(const Vec& p, const Other& b)
{
  const Vec q{p.x - b.center.x, p.y - b.center.y};
  return {q.x * b.x.x + q.y * b.x.y, q.x * b.y.x + q.y * b.y.y};
}

// Where touching circles meet on the line of centres, measured from the
// first centre: halfway between the nearest points of the two circles there,
// so that the point lies within tol / 2 of both.
double touchingOffset(double d, double r1, double r2)
{
  double best = 0.0, gap = std::numeric_limits<double>::max();
  for (double a : {r1, -r1})
    for (double b : {d + r2, d - r2})
      if (std::fabs(a - b) < gap)
      {
        gap = std::fabs(a - b);
        best = 0.5 * (a + b);
      }
  return best;
}

// Two coplanar circles. Circles whose distance of centres is within tol of
// the sum or the difference of the radii touch: one point on the line of
// centres.
int circleCircle(const Circle2& a, const Other& b, double tol, Vec out[2])
{
  const Vec& c = b.center;
  const double d = lengthOf(c), r1 = a.radius, r2 = b.circle.radius;
  const bool sameSense = b.x.x * b.y.y - b.x.y * b.y.x > 0.0;
  if (d <= tol)
  {
    if (std::fabs(r1 - r2) > tol)
      return 0;
    const double s = b.circle.start;
    const Vec bStart{r2 * (std::cos(s) * b.x.x + std::sin(s) * b.y.x), r2 * (std::cos(s) * b.x.y + std::sin(s) * b.y.y)};
    return sameCircle(a, bStart, sweepOf(b.circle.start, b.circle.end), sameSense, tol, out);
  }
  if (d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol)
    return 0;
  const Vec u{c.x / d, c.y / d}, v{-u.y, u.x};
  const bool touching = std::fabs(d - (r1 + r2)) <= tol || std::fabs(d - std::fabs(r1 - r2)) <= tol;
  double x = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  if (touching)
    x = touchingOffset(d, r1, r2);
  const double h2 = r1 * r1 - x * x;
  const double h = touching || h2 <= 0.0 ? 0.0 : std::sqrt(h2);
  const Vec pts[2] = {{u.x * x + v.x * h, u.y * x + v.y * h}, {u.x * x - v.x * h, u.y * x - v.y * h}};
  // Two points closer than tol are the one touching point.
  const int n = 2.0 * h <= tol ? 1 : 2;
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (onArc(pts[i], a, tol) && onArc(inOther(pts[i], b), b.circle, tol))
      out[kept++] = pts[i];
  return kept;
}

template <class Frame>
Circle2 circleOf(const Frame& frame)
{
  return {frame.radius, frame.start, frame.end};
}

template <class Point, class Vector, class L, class Frame>
Line2 lineInFrame(const L& line, const Frame& frame)
{
  return {toFrame<Point, Vector>(line.base, frame), dirToFrame(line.dir, frame), line.lo, line.hi};
}

template <class Point, class Frame>
Leaf::Meeting<Point> mapped(const Vec* pts, int n, const Frame& frame)
{
  Leaf::Meeting<Point> meeting;
  for (int i = 0; i < n; ++i)
    meeting.add(fromFrame<Point>(pts[i], frame));
  return meeting;
}

template <class Point, class Vector, class Frame>
int planarArcs(const Frame& a, const Frame& b, double tol, Vec out[2])
{
  const Other other{toFrame<Point, Vector>(b.center, a), dirToFrame(b.x, a), dirToFrame(b.y, a), circleOf(b)};
  return circleCircle(circleOf(a), other, tol, out);
}
} // namespace


Leaf::Meeting<OdGePoint2d> lineLine(const Linear2d& a, const Linear2d& b, const OdGeTol& tol)
{
  return straight<OdGePoint2d>(a, b, tol);
}

Leaf::Meeting<OdGePoint3d> lineLine(const Linear3d& a, const Linear3d& b, const OdGeTol& tol)
{
  return straight<OdGePoint3d>(a, b, tol);
}

Leaf::Meeting<OdGePoint2d> lineArc(const Linear2d& line, const Arc2d& arc, const OdGeTol& tol)
{
  Vec pts[2];
  const int n = lineCircle(lineInFrame<OdGePoint2d, OdGeVector2d>(line, arc), circleOf(arc), tol.equalPoint(), pts);
  return mapped<OdGePoint2d>(pts, n, arc);
}

Leaf::Meeting<OdGePoint3d> lineArc(const Linear3d& line, const Arc3d& arc, const OdGeTol& tol)
{
  const OdGeVector3d normal = arc.x.crossProduct(arc.y);
  const double len = line.dir.length();
  const double along = normal.dotProduct(line.dir);
  const double height = normal.dotProduct(line.base - arc.center);
  if (std::fabs(along) <= tol.equalVector() * len)
  {
    // In the plane within tol, or apart from it.
    if (std::fabs(height) > tol.equalPoint())
      return {};
    Vec pts[2];
    const int n =
      lineCircle(lineInFrame<OdGePoint3d, OdGeVector3d>(line, arc), circleOf(arc), tol.equalPoint(), pts);
    return mapped<OdGePoint3d>(pts, n, arc);
  }
  // Crossing the plane: at most the point where it crosses.
  const double t = -height / along;
  Leaf::Meeting<OdGePoint3d> meeting;
  const OdGePoint3d p = line.base + line.dir * t;
  const Vec q = toFrame<OdGePoint3d, OdGeVector3d>(p, arc);
  if (inRange(t, line.lo, line.hi, tol.equalPoint() / len) &&
      std::fabs(lengthOf(q) - arc.radius) <= tol.equalPoint() && onArc(q, circleOf(arc), tol.equalPoint()))
    meeting.add(p);
  return meeting;
}

Leaf::Meeting<OdGePoint2d> arcArc(const Arc2d& a, const Arc2d& b, const OdGeTol& tol)
{
  Vec pts[2];
  const int n = planarArcs<OdGePoint2d, OdGeVector2d>(a, b, tol.equalPoint(), pts);
  return mapped<OdGePoint2d>(pts, n, a);
}

Leaf::Meeting<OdGePoint3d> arcArc(const Arc3d& a, const Arc3d& b, const OdGeCircArc3d& curveA,
                                  const OdGeCircArc3d& curveB, const OdGeTol& tol)
{
  const OdGeVector3d na = a.x.crossProduct(a.y), nb = b.x.crossProduct(b.y);
  if (parallel(na, nb, tol.equalVector()))
  {
    if (std::fabs(na.dotProduct(b.center - a.center)) > tol.equalPoint())
      return {};
    Vec pts[2];
    const int n = planarArcs<OdGePoint3d, OdGeVector3d>(a, b, tol.equalPoint(), pts);
    return mapped<OdGePoint3d>(pts, n, a);
  }
  Leaf::Meeting<OdGePoint3d> meeting;
  OdGePoint3d p1, p2;
  int n = 0;
  if (curveA.intersectWith(curveB, n, p1, p2, tol))
  {
    meeting.add(p1);
    if (n > 1)
      meeting.add(p2);
  }
  return meeting;
}
} // namespace Analytic
} // namespace WyIntersect
