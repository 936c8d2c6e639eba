// Rules that the 2D and 3D straight curves share. Internal to the geometry
// library.
#pragma once
#include <algorithm>
#include <cmath>

#include "ge/GeInterval.h"
#include "ge/GeTol.h"

namespace OdGeLinear
{
constexpr double kIntervalTol = 1e-12;

// The parameter of the foot of the perpendicular from point on
// base + t direction; 0 for a zero direction.
template <class Point, class Vector>
double footParam(const Point& base, const Vector& direction, const Point& point)
{
  const double lengthSqrd = direction.lengthSqrd();
  return lengthSqrd > 0.0 ? (point - base).dotProduct(direction) / lengthSqrd : 0.0;
}

template <class Point, class Vector>
double distanceToCarrier(const Point& base, const Vector& direction, const Point& point)
{
  return point.distanceTo(base + direction * footParam(base, direction, point));
}

inline double clampToSegment(double param)
{
  return std::min(1.0, std::max(0.0, param));
}

// Within the curve's range widened by tol.equalPoint() along the curve.
template <class Linear>
bool withinRange(const Linear& line, double param, const OdGeTol& tol)
{
  OdGeInterval interval;
  line.getInterval(interval);
  const double slack = tol.equalPoint() / line.direction().length();
  return param >= interval.lowerBound() - slack && param <= interval.upperBound() + slack;
}

inline bool isRayInterval(const OdGeInterval& interval)
{
  return std::isfinite(interval.lowerBound()) && std::isinf(interval.upperBound()) &&
         interval.upperBound() > 0.0;
}

inline bool isSegmentInterval(const OdGeInterval& interval)
{
  return interval.isBounded() && interval.lowerBound() < interval.upperBound();
}

template <class Vector, class Array>
void derivatives(const Vector& direction, int numDeriv, Array& out)
{
  out.clear();
  for (int i = 0; i < numDeriv; ++i)
    out.append(i == 0 ? direction : Vector());
}

// The one point both carriers share: their closest points, when they lie
// within equalPoint of each other and within both ranges (D-150).
template <class Linear, class Point>
bool intersect(const Linear& first, const Linear& second, Point& point, const OdGeTol& tol)
{
  const auto u = first.direction();
  const auto v = second.direction();
  if (u.isZeroLength(tol) || v.isZeroLength(tol) || first.isParallelTo(second, tol))
    return false;
  const auto w = first.pointOnLine() - second.pointOnLine();
  const double a = u.lengthSqrd(), b = u.dotProduct(v), c = v.lengthSqrd(), d = u.dotProduct(w),
               e = v.dotProduct(w);
  const double den = a * c - b * b;
  const double s = (b * e - c * d) / den;
  const double t = (a * e - b * d) / den;
  const Point here = first.evalPoint(s);
  if (here.distanceTo(second.evalPoint(t)) > tol.equalPoint() || !withinRange(first, s, tol) ||
      !withinRange(second, t, tol))
    return false;
  point = here;
  return true;
}

template <class Linear>
bool isColinear(const Linear& first, const Linear& second, const OdGeTol& tol)
{
  return first.isParallelTo(second, tol) &&
         distanceToCarrier(first.pointOnLine(), first.direction(), second.pointOnLine()) <=
           tol.equalPoint();
}

// The carrier's point and direction mapped by xfm, the direction as the
// image of the point one step along it.
template <class Matrix, class Point, class Vector>
void transform(const Matrix& xfm, Point& point, Vector& direction)
{
  const Point image = xfm * point;
  direction = xfm * (point + direction) - image;
  point = image;
}

// The carrier of line run backwards from its end (kept for an unbounded one).
template <class Linear, class Point, class Vector>
void reverse(const Linear& line, Point& point, Vector& direction)
{
  OdGeInterval interval;
  line.getInterval(interval);
  if (std::isfinite(interval.upperBound()))
    point = line.evalPoint(interval.upperBound());
  direction = -direction;
}

template <class Linear, class Entity>
bool isEqualTo(const Linear& line, const Entity& other, const OdGeTol& tol)
{
  if (other.type() != line.type())
    return false;
  const Linear& o = static_cast<const Linear&>(other);
  return line.pointOnLine().isEqualTo(o.pointOnLine(), tol) &&
         line.direction().isEqualTo(o.direction(), tol);
}
} // namespace OdGeLinear
