#include "ge/GeConicPrivate.h"

#include <algorithm>
#include <cmath>

#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane.h"

namespace OdGeConic
{
namespace
{
// The root of an increasing f with f(lo) < 0 < f(hi) (the ends need not be
// finite to evaluate): Newton steps on df, halving the bracket whenever a
// step leaves it.
template <class F, class DF>
double bracketedNewton(const F& f, const DF& df, double lo, double hi)
{
  double x = 0.5 * (lo + hi);
  for (int i = 0; i < 200; ++i)
  {
    const double fx = f(x);
    if (fx == 0.0)
      return x;
    (fx < 0.0 ? lo : hi) = x;
    const double slope = df(x);
    double next = slope > 0.0 ? x - fx / slope : 0.5 * (lo + hi);
    if (!(next > lo && next < hi))
      next = 0.5 * (lo + hi);
    if (next == x || next <= lo || next >= hi)
      return x;
    x = next;
  }
  return x;
}

// Eberly's distance from a point to an ellipse, on the curve
// r0 n0 / (s + r0) = X / a etc. with r0 = (a/b)^2, z = (x/a, y/b) for
// x, y > 0. Every stationary point has one root s of
// g(s) = (n0 / (s + r0))^2 + (z1 / (s + 1))^2 - 1, n0 = r0 z0: one in
// (-1, inf) (the nearest point), none or two in (-r0, -1) where g is convex,
// one below -r0 (the farthest point).
struct Secular
{
  double r0, n0, z1;
  double g(double s) const
  {
    const double u = n0 / (s + r0);
    const double v = z1 / (s + 1.0);
    return u * u + v * v - 1.0;
  }
  double slope(double s) const
  {
    const double u = n0 / (s + r0);
    const double v = z1 / (s + 1.0);
    return -2.0 * (u * u / (s + r0) + v * v / (s + 1.0));
  }
  double curvature(double s) const
  {
    const double u = n0 / (s + r0);
    const double v = z1 / (s + 1.0);
    return 6.0 * (u * u / ((s + r0) * (s + r0)) + v * v / ((s + 1.0) * (s + 1.0)));
  }
};

// From the left of the root g is positive, decreasing and convex there, so
// Newton steps rise to the root without passing it.
double nearestRoot(const Secular& q)
{
  double s = q.z1 - 1.0;
  for (int i = 0; i < 100; ++i)
  {
    const double g = q.g(s);
    const double slope = q.slope(s);
    if (!(g > 0.0) || !(slope < 0.0))
      break;
    const double next = s - g / slope;
    if (!(next > s))
      break;
    s = next;
  }
  return s;
}

// The roots of the local minima: the nearest point, and inside the evolute
// the second minimum, the root in (bottom, -1) of g's convex branch on
// (-r0, -1) (its other root is a maximum). The farthest point (below -r0) is
// no candidate for a nearest one.
int quadrantRoots(const Secular& q, bool insideEvolute, double roots[2])
{
  int count = 0;
  roots[count++] = q.g(0.0) == 0.0 ? 0.0 : nearestRoot(q);
  if (insideEvolute && q.r0 > 1.0)
  {
    const auto g = [&q](double s) { return q.g(s); };
    const auto slope = [&q](double s) { return q.slope(s); };
    const double bottom = bracketedNewton(slope, [&q](double s) { return q.curvature(s); }, -q.r0, -1.0);
    if (q.g(bottom) < 0.0)
      roots[count++] = bracketedNewton(g, slope, bottom, -1.0);
  }
  return count;
}

// Newton steps on the derivative of the squared distance, kept while they
// bring it nearer to zero.
double polish(double a, double b, double x, double y, double t)
{
  const double c = a * a - b * b;
  double sn = std::sin(t), cs = std::cos(t);
  double g = c * sn * cs - a * x * sn + b * y * cs;
  for (int i = 0; i < 2 && g != 0.0; ++i)
  {
    const double slope = c * (cs * cs - sn * sn) - a * x * cs - b * y * sn;
    if (slope == 0.0)
      break;
    const double next = t - g / slope;
    const double sNext = std::sin(next), cNext = std::cos(next);
    const double gNext = c * sNext * cNext - a * x * sNext + b * y * cNext;
    if (!(std::fabs(gNext) < std::fabs(g)))
      break;
    t = next, sn = sNext, cs = cNext, g = gNext;
  }
  return t;
}

// Points on an axis line: the vertices and the feet off the axis, solved in
// closed form.
int axisParams(double a, double b, double x, double y, double params[4])
{
  const double c = a * a - b * b;
  int count = 0;
  if (y == 0.0)
  {
    params[count++] = 0.0;
    params[count++] = kPi;
    if (c > 0.0 && std::fabs(a * x) < c)
    {
      const double t = std::acos(a * x / c);
      params[count++] = t;
      params[count++] = -t;
    }
  }
  else
  {
    params[count++] = 0.5 * kPi;
    params[count++] = -0.5 * kPi;
    if (c > 0.0 && std::fabs(b * y) < c)
    {
      const double t = std::asin(-b * y / c);
      params[count++] = t;
      params[count++] = kPi - t;
    }
  }
  return count;
}
} // namespace

Principal principal(const OdGeVector3d& a, const OdGeVector3d& b)
{
  const double shift = 0.5 * std::atan2(2.0 * a.dotProduct(b), a.lengthSqrd() - b.lengthSqrd());
  const double c = std::cos(shift), s = std::sin(shift);
  const OdGeVector3d a1 = a * c + b * s;
  const OdGeVector3d b1 = b * c - a * s;
  if (a1.lengthSqrd() >= b1.lengthSqrd())
    return {a1, b1, shift};
  // The longer axis comes a quarter turn later: t - shift = w + pi/2.
  return {b1, -a1, shift + 0.5 * kPi};
}

int stationaryParams(double a, double b, double x, double y, double params[4])
{
  if (x == 0.0 || y == 0.0)
    return axisParams(a, b, x, y, params);
  const double z0 = std::fabs(x) / a, z1 = std::fabs(y) / b;
  const double r0 = (a / b) * (a / b);
  const Secular q{r0, r0 * z0, z1};
  // Inside the evolute, (a x)^2/3 + (b y)^2/3 < (a^2 - b^2)^2/3, a point has
  // a second local minimum (the margin lets the root search decide at the
  // border); the evolute lies within a |x| < a^2 - b^2, b |y| < a^2 - b^2.
  const double ax = a * std::fabs(x), by = b * std::fabs(y), c = a * a - b * b;
  const bool inside = ax < c && by < c &&
                      std::cbrt(ax * ax) + std::cbrt(by * by) <= std::cbrt(c * c) * (1.0 + 1e-7);
  double roots[2];
  const int count = quadrantRoots(q, inside, roots);
  for (int i = 0; i < count; ++i)
  {
    const double s = roots[i];
    double cx = r0 * z0 / (s + r0); // X / a
    double sy = z1 / (s + 1.0);     // Y / b
    // Next to a pole the root has lost the digits that the ratio over it
    // needs; the point lies on the ellipse, so take that ratio from the other.
    if (std::fabs(s + 1.0) < 1e-6)
      sy = std::copysign(std::sqrt(std::fmax(0.0, 1.0 - cx * cx)), s + 1.0);
    else if (std::fabs(s + r0) < 1e-6)
      cx = std::copysign(std::sqrt(std::fmax(0.0, 1.0 - sy * sy)), s + r0);
    params[i] = polish(a, b, x, y, std::atan2(std::copysign(1.0, y) * sy, std::copysign(1.0, x) * cx));
  }
  return count;
}

double intoTurn(double param, double start)
{
  double t = start + std::fmod(param - start, kTwoPi);
  if (t < start)
    t += kTwoPi;
  return t;
}

OdGePoint3d evalPoint(const Frame& frame, double t)
{
  return frame.center + frame.a * std::cos(t) + frame.b * std::sin(t);
}

OdGePoint3d evalPoint(const Frame& frame, double t, int numDeriv, OdGeVector3dArray& derivatives)
{
  const double c = std::cos(t), s = std::sin(t);
  const OdGeVector3d d[3] = {frame.b * c - frame.a * s, -(frame.a * c + frame.b * s),
                             frame.a * s - frame.b * c};
  derivatives.clear();
  for (int i = 0; i < numDeriv; ++i)
    derivatives.append(i < 3 ? d[i] : OdGeVector3d());
  return frame.center + frame.a * c + frame.b * s;
}

double closestParam(const Frame& frame, double start, double end, const OdGePoint3d& point)
{
  const Principal p = principal(frame.a, frame.b);
  const double a = p.major.length(), b = p.minor.length();
  const OdGeVector3d w = point - frame.center;
  double params[4];
  int count;
  if (b <= 0.0)
    count = 0;
  else if (a - b <= 1e-15 * a)
  {
    params[0] = std::atan2(w.dotProduct(p.minor) / b, w.dotProduct(p.major) / a);
    params[1] = params[0] + kPi;
    count = 2;
  }
  else
    count = stationaryParams(a, b, w.dotProduct(p.major) / a, w.dotProduct(p.minor) / b, params);
  const bool full = end - start >= kTwoPi;
  double best = start;
  double bestDist = full ? HUGE_VAL : evalPoint(frame, start).distanceTo(point);
  const auto consider = [&](double t) {
    const double d = evalPoint(frame, t).distanceTo(point);
    if (d < bestDist)
    {
      bestDist = d;
      best = t;
    }
  };
  if (!full)
    consider(end);
  for (int i = 0; i < count; ++i)
  {
    const double t = intoTurn(params[i] + p.shift, start);
    if (t <= end)
      consider(t);
  }
  return best;
}

namespace
{
// The range of cos over [lo, hi] (hi - lo below a turn).
void cosRange(double lo, double hi, double& low, double& high)
{
  low = std::min(std::cos(lo), std::cos(hi));
  high = std::max(std::cos(lo), std::cos(hi));
  if (intoTurn(0.0, lo) <= hi)
    high = 1.0;
  if (intoTurn(kPi, lo) <= hi)
    low = -1.0;
}
} // namespace

OdGeCurve3d* image(const Frame& frame, double start, double end, const OdGeTol& tol)
{
  const Principal p = principal(frame.a, frame.b);
  const double a = p.major.length(), b = p.minor.length();
  if (a <= tol.equalPoint())
    return nullptr;
  const double s = start - p.shift, e = end - p.shift;
  if (b <= tol.equalPoint())
  {
    double low, high;
    if (e - s >= kTwoPi)
      low = -1.0, high = 1.0;
    else
      cosRange(s, e, low, high);
    return new OdGeLineSeg3d(frame.center + p.major * low, frame.center + p.major * high);
  }
  if (a - b <= tol.equalPoint())
    return new OdGeCircArc3d(frame.center, p.major.crossProduct(p.minor), p.major, a, s, e);
  return new OdGeEllipArc3d(frame.center, p.major, p.minor, a, b, s, e);
}

OdGeEntity3d* project(const Frame& frame, double start, double end, const OdGePlane& plane,
                      const OdGeVector3d& direction, const OdGeTol& tol)
{
  if (direction.isPerpendicularTo(plane.normal(), tol) || direction.isZeroLength(tol))
    return nullptr;
  // A parallel projection is affine: the image of c + A cos t + B sin t is
  // c' + A' cos t + B' sin t with the same parameters.
  const OdGePoint3d c = frame.center.project(plane, direction);
  const Frame moved{c, (frame.center + frame.a).project(plane, direction) - c,
                    (frame.center + frame.b).project(plane, direction) - c};
  return image(moved, start, end, tol);
}
} // namespace OdGeConic
