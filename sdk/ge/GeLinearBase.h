// Rules and classes that the 2D and 3D straight curves share. Internal to
// the geometry library.
#pragma once
#include "SdkExport.h"
#include <algorithm>
#include <cmath>
#include <limits>

#include "ge/Ge.h"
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
// within equalPoint of each other and within both ranges.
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

// The straight curves in the plane and in space, pointOnLine() + t
// direction(), written once over the linear class (Linear), the
// curve and entity classes it derives from, its unbounded line, point,
// vector, derivative array and matrix and its kind. Each form is made in its
// own source.
template <class Linear, class Curve, class Entity, class Line, class Point, class Vector, class VectorArray,
          class Matrix, OdGe::EntityId kKind>
class SDK_EXPORT OdGeLinearEntBase : public Curve
{
public:
  bool isKindOf(OdGe::EntityId entType) const override { return entType == kKind || Curve::isKindOf(entType); }
  bool isEqualTo(const Entity& other, const OdGeTol& tol = OdGeContext::gTol) const override
  {
    return OdGeLinear::isEqualTo(self(), other, tol);
  }
  Entity& transformBy(const Matrix& xfm) override;

  Point evalPoint(double param) const override { return m_point + m_direction * param; }
  Point evalPoint(double param, int numDeriv, VectorArray& derivatives) const override
  {
    OdGeLinear::derivatives(m_direction, numDeriv, derivatives);
    return evalPoint(param);
  }
  double paramOf(const Point& point, const OdGeTol& = OdGeContext::gTol) const override
  {
    return clampParam(OdGeLinear::footParam(m_point, m_direction, point));
  }
  double length(double fromParam, double toParam, double = OdGeContext::gTol.equalPoint()) const override
  {
    return m_direction.length() * (toParam - fromParam);
  }
  Curve& reverseParam() override
  {
    OdGeLinear::reverse(*this, m_point, m_direction);
    return *this;
  }

  Point pointOnLine() const { return m_point; }
  // As given for lines and rays; the end minus the start for segments.
  Vector direction() const { return m_direction; }
  // The unbounded line through this one.
  void getLine(Line& line) const;

  // The one point both carriers share, within both parameter ranges (each
  // widened by tol.equalPoint() along the curve); false when they are
  // parallel, skew by more than tol.equalPoint() or meet out of bounds.
  bool intersectWith(const Linear& line, Point& point, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return OdGeLinear::intersect(self(), line, point, tol);
  }
  bool isParallelTo(const Linear& line, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return m_direction.isParallelTo(line.m_direction, tol);
  }
  bool isPerpendicularTo(const Linear& line, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return m_direction.isPerpendicularTo(line.m_direction, tol);
  }
  // Parallel and on one carrier.
  bool isColinearTo(const Linear& line, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return OdGeLinear::isColinear(self(), line, tol);
  }

protected:
  OdGeLinearEntBase(const Point& point, const Vector& direction) : m_point(point), m_direction(direction) {}
  // The parameter clamped into the range of the kind.
  virtual double clampParam(double param) const = 0;

  Point m_point;
  Vector m_direction;

private:
  const Linear& self() const { return static_cast<const Linear&>(*this); }
};

template <class Linear, class Curve, class Entity, class Line, class Point, class Vector, class VectorArray,
          class Matrix, OdGe::EntityId kKind>
Entity& OdGeLinearEntBase<Linear, Curve, Entity, Line, Point, Vector, VectorArray, Matrix, kKind>::transformBy(
  const Matrix& xfm)
{
  OdGeLinear::transform(xfm, m_point, m_direction);
  return *this;
}

template <class Linear, class Curve, class Entity, class Line, class Point, class Vector, class VectorArray,
          class Matrix, OdGe::EntityId kKind>
void OdGeLinearEntBase<Linear, Curve, Entity, Line, Point, Vector, VectorArray, Matrix, kKind>::getLine(
  Line& line) const
{
  line.set(m_point, m_direction);
}

// What the lines, rays and segments of one dimension share: their making
// from a point and a direction or two points, the X axis from the origin by
// default, and their kind.
template <class Kind, class Linear, class Entity, class Point, class Vector, OdGe::EntityId kKind>
class SDK_EXPORT OdGeLinearKind : public Linear
{
public:
  OdGeLinearKind() : Linear(Point::kOrigin, Vector::kXAxis) {}
  OdGeLinearKind(const Point& point, const Vector& direction) : Linear(point, direction) {}
  OdGeLinearKind(const Point& point1, const Point& point2) : Linear(point1, point2 - point1) {}

  Kind& set(const Point& point, const Vector& direction)
  {
    this->m_point = point;
    this->m_direction = direction;
    return static_cast<Kind&>(*this);
  }
  Kind& set(const Point& point1, const Point& point2) { return set(point1, point2 - point1); }

  OdGe::EntityId type() const override { return kKind; }
  bool isKindOf(OdGe::EntityId entType) const override { return entType == kKind || Linear::isKindOf(entType); }
  Entity* copy() const override { return new Kind(static_cast<const Kind&>(*this)); }
};

// The unbounded line.
template <class Line, class Linear, class Entity, class Point, class Vector, OdGe::EntityId kKind>
class SDK_EXPORT OdGeLineBase : public OdGeLinearKind<Line, Linear, Entity, Point, Vector, kKind>
{
  typedef OdGeLinearKind<Line, Linear, Entity, Point, Vector, kKind> Base;

public:
  using Base::Base;

  void getInterval(OdGeInterval& interval) const override { interval = OdGeInterval(OdGeLinear::kIntervalTol); }
  bool setInterval(const OdGeInterval&) override { return false; }

protected:
  double clampParam(double param) const override { return param; }
};

// The ray: t >= 0 along the direction as given (not made unit).
template <class Ray, class Linear, class Curve, class Entity, class Point, class Vector, OdGe::EntityId kKind>
class SDK_EXPORT OdGeRayBase : public OdGeLinearKind<Ray, Linear, Entity, Point, Vector, kKind>
{
  typedef OdGeLinearKind<Ray, Linear, Entity, Point, Vector, kKind> Base;

public:
  using Base::Base;

  void getInterval(OdGeInterval& interval) const override
  {
    interval = OdGeInterval(0.0, std::numeric_limits<double>::infinity(), OdGeLinear::kIntervalTol);
  }
  bool setInterval(const OdGeInterval& interval) override
  {
    if (!OdGeLinear::isRayInterval(interval))
      return false;
    this->m_point = this->evalPoint(interval.lowerBound());
    return true;
  }
  Curve& reverseParam() override { return *this; }

protected:
  double clampParam(double param) const override { return param < 0.0 ? 0.0 : param; }
};

// The segment over [0, 1] from startPoint() to endPoint().
template <class Segment, class Linear, class Entity, class Point, class Vector, OdGe::EntityId kKind>
class SDK_EXPORT OdGeLineSegBase : public OdGeLinearKind<Segment, Linear, Entity, Point, Vector, kKind>
{
  typedef OdGeLinearKind<Segment, Linear, Entity, Point, Vector, kKind> Base;

public:
  using Base::Base;

  void getInterval(OdGeInterval& interval) const override
  {
    interval = OdGeInterval(0.0, 1.0, OdGeLinear::kIntervalTol);
  }
  // Keeps the carrier and the [0, 1] range: the new ends are the points at
  // the interval's bounds.
  bool setInterval(const OdGeInterval& interval) override
  {
    if (!OdGeLinear::isSegmentInterval(interval))
      return false;
    return this->set(this->evalPoint(interval.lowerBound()), this->evalPoint(interval.upperBound())), true;
  }
  bool isClosed(const OdGeTol& = OdGeContext::gTol) const override { return false; }

  Point startPoint() const { return this->m_point; }
  Point endPoint() const { return this->m_point + this->m_direction; }
  Point midPoint() const { return this->m_point + this->m_direction * 0.5; }
  double length() const { return this->m_direction.length(); }
  using Linear::length;

protected:
  double clampParam(double param) const override { return OdGeLinear::clampToSegment(param); }
};
