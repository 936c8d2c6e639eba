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
