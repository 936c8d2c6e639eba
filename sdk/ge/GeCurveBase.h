// The parametric curve in the plane and in space, written once over the
// curve class (Curve), the entity class it derives from, its point and
// vector and their arrays and its kind. Internal to the geometry library;
// each form is made in GeSampling.cpp beside its sampling.
#pragma once
#include "SdkExport.h"
#include <cmath>

#include "ge/Ge.h"
#include "ge/GeArrays.h"
#include "ge/GeInterval.h"
#include "ge/GeQuadrature.h"

namespace OdGeCurveShared
{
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

template <class Curve, class Entity, class Point, class PointArray, class VectorArray, OdGe::EntityId kKind>
class SDK_EXPORT OdGeCurveBase : public Entity
{
public:
  bool isKindOf(OdGe::EntityId entType) const override { return entType == kKind || Entity::isKindOf(entType); }

  // The parameter range; unbounded sides read -/+infinity.
  virtual void getInterval(OdGeInterval& interval) const = 0;
  void getInterval(OdGeInterval& interval, Point& start, Point& end) const
  {
    getInterval(interval);
    hasStartPoint(start);
    hasEndPoint(end);
  }
  // Trims or extends a bounded curve to the range; false where the kind
  // cannot take it (an unbounded line, a reversed range).
  virtual bool setInterval(const OdGeInterval& interval) = 0;

  virtual Point evalPoint(double param) const = 0;
  // derivatives receives the first numDeriv derivatives (at most 3).
  virtual Point evalPoint(double param, int numDeriv, VectorArray& derivatives) const = 0;

  // The parameter of the point of the curve nearest to point (within the
  // range of a bounded curve).
  virtual double paramOf(const Point& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  Point closestPointTo(const Point& point, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return evalPoint(paramOf(point, tol));
  }
  Point closestPointTo(const Point& point, double& param, const OdGeTol& tol = OdGeContext::gTol) const
  {
    param = paramOf(point, tol);
    return evalPoint(param);
  }
  double distanceTo(const Point& point, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return closestPointTo(point, tol).distanceTo(point);
  }

  // Within tol.equalPoint() of the curve.
  bool isOn(const Point& point, const OdGeTol& tol = OdGeContext::gTol) const override
  {
    double unused;
    return isOn(point, unused, tol);
  }
  // The same, and param receives paramOf(point) when it is on.
  bool isOn(const Point& point, double& param, const OdGeTol& tol = OdGeContext::gTol) const
  {
    double t;
    if (closestPointTo(point, t, tol).distanceTo(point) > tol.equalPoint())
      return false;
    param = t;
    return true;
  }

  // Bounded, with its ends within tol.equalPoint().
  virtual bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const
  {
    OdGeInterval interval;
    getInterval(interval);
    return interval.isBounded() && evalPoint(interval.lowerBound()).isEqualTo(evalPoint(interval.upperBound()), tol);
  }
  bool hasStartPoint(Point& startPoint) const { return boundPoint(true, startPoint); }
  bool hasEndPoint(Point& endPoint) const { return boundPoint(false, endPoint); }

  // Arc length between two parameters (negative when toParam < fromParam).
  virtual double length(double fromParam, double toParam, double tol = OdGeContext::gTol.equalPoint()) const
  {
    return OdGeCurveShared::length<VectorArray>(*this, fromParam, toParam, tol);
  }

  // Sampling: the parameters rise strictly from fromParam to toParam,
  // both ends included, and no chord strays more than approxEps from the
  // curve. approxEps <= 0, a bound that is not finite or toParam below
  // fromParam throw OdError(eInvalidInput).
  void getSamplePoints(double fromParam, double toParam, double approxEps, PointArray& pointArray,
                       OdGeDoubleArray& paramArray) const;
  // Over the range, or over the curve's own interval for a null range.
  void getSamplePoints(const OdGeInterval* range, double approxEps, PointArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  void getSamplePoints(const OdGeInterval& range, double approxEps, PointArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  // numSample points at equal parameter steps over the bounded interval,
  // both ends included (a closed curve repeats its first point); fewer than
  // two throw OdError(eInvalidInput).
  void getSamplePoints(int numSample, PointArray& pointArray) const;
  // As getSamplePoints, after what the arrays hold.
  void appendSamplePoints(double fromParam, double toParam, double approxEps, PointArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;

  // Runs the curve the other way over the same point set.
  virtual Curve& reverseParam() = 0;

protected:
  OdGeCurveBase() = default;

private:
  // The point at one bound when that bound is finite.
  bool boundPoint(bool atStart, Point& point) const
  {
    OdGeInterval interval;
    getInterval(interval);
    const double t = atStart ? interval.lowerBound() : interval.upperBound();
    if (!std::isfinite(t))
      return false;
    point = evalPoint(t);
    return true;
  }
};
