// The members that OdGeCurve2d and OdGeCurve3d share, written once over the
// curve class. Internal to the geometry library.
#pragma once
#include <cmath>

#include "ge/GeInterval.h"
#include "ge/GeQuadraturePrivate.h"

namespace OdGeCurveShared
{
template <class Curve, class Point>
bool isOn(const Curve& curve, const Point& point, double& param, const OdGeTol& tol)
{
  double t;
  if (curve.closestPointTo(point, t, tol).distanceTo(point) > tol.equalPoint())
    return false;
  param = t;
  return true;
}

template <class Curve>
bool isClosed(const Curve& curve, const OdGeTol& tol)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  return interval.isBounded() &&
         curve.evalPoint(interval.lowerBound()).isEqualTo(curve.evalPoint(interval.upperBound()), tol);
}

// The point at one bound when that bound is finite.
template <class Curve, class Point>
bool endPoint(const Curve& curve, bool atStart, Point& point)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  const double t = atStart ? interval.lowerBound() : interval.upperBound();
  if (!std::isfinite(t))
    return false;
  point = curve.evalPoint(t);
  return true;
}

template <class Array, class Curve>
double length(const Curve& curve, double fromParam, double toParam, double tol)
{
  const auto speed = [&curve](double t) {
    Array d;
    curve.evalPoint(t, 1, d);
    return d[0].length();
  };
  return OdGeQuadrature::integrate(speed, fromParam, toParam, tol);
}
} // namespace OdGeCurveShared
