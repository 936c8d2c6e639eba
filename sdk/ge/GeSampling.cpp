// Sampling of the curves by chord deviation: straight curves give
// their two ends, circular and elliptical arcs equal steps whose sagitta on
// the (major) radius stays within the deviation, NURBS curves chords of a
// bounded deviation (GeSamplingNurbs.cpp), anything else a
// subdivision until every chord is close enough at three inner points.
#include <algorithm>
#include <cmath>

#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeCurve2d.h"
#include "ge/GeCurve3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GeSamplingPrivate.h"
#include "root/OdError.h"

namespace
{
using OdGeSampling::kMaxSamples;
// Bisection stops this deep even where the deviation is not reached (a
// curve with a cusp), and on parameter steps this small.
constexpr int kMaxDepth = 48;
constexpr double kMinStep = 1e-14;

template <class Curve>
struct Kinds;

template <>
struct Kinds<OdGeCurve3d>
{
  using Point = OdGePoint3d;
  using Points = OdGePoint3dArray;
  using Arc = OdGeCircArc3d;
  using Ellipse = OdGeEllipArc3d;
  using Nurbs = OdGeNurbCurve3d;
  static constexpr OdGe::EntityId kLinear = OdGe::kLinearEnt3d;
  static constexpr OdGe::EntityId kArc = OdGe::kCircArc3d;
  static constexpr OdGe::EntityId kEllipse = OdGe::kEllipArc3d;
  static constexpr OdGe::EntityId kNurbs = OdGe::kNurbCurve3d;
};

template <>
struct Kinds<OdGeCurve2d>
{
  using Point = OdGePoint2d;
  using Points = OdGePoint2dArray;
  using Arc = OdGeCircArc2d;
  using Ellipse = OdGeEllipArc2d;
  using Nurbs = OdGeNurbCurve2d;
  static constexpr OdGe::EntityId kLinear = OdGe::kLinearEnt2d;
  static constexpr OdGe::EntityId kArc = OdGe::kCircArc2d;
  static constexpr OdGe::EntityId kEllipse = OdGe::kEllipArc2d;
  static constexpr OdGe::EntityId kNurbs = OdGe::kNurbCurve2d;
};

void checkRange(double from, double to, double eps)
{
  if (!(eps > 0.0) || !std::isfinite(eps) || !std::isfinite(from) || !std::isfinite(to) || to < from)
    throw OdError(eInvalidInput);
}

void appendSteps(double from, double to, double count, OdGeDoubleArray& params)
{
  if (count > kMaxSamples)
    throw OdError(eInvalidInput);
  const int n = std::max(1, static_cast<int>(count));
  for (int i = 1; i < n; ++i)
    params.append(from + (to - from) * i / n);
  params.append(to);
}

// Equal steps of at most the angle whose sagitta r (1 - cos(step / 2)) on
// the radius is eps, written as 4 asin(sqrt(eps / 2r)) so that it stays
// exact for tiny deviations.
void appendArcSteps(double from, double to, double radius, double eps, OdGeDoubleArray& params)
{
  const double ratio = radius > 0.0 ? eps / (2.0 * radius) : 1.0;
  const double step = ratio >= 1.0 ? 2.0 * M_PI : 4.0 * std::asin(std::sqrt(ratio));
  appendSteps(from, to, std::ceil((to - from) / step * (1.0 - 1e-12)), params);
}

// The largest stretch of c + A cos t + B sin t, A and B the radii along the
// axes: the major radius when the axes are perpendicular. A circle of that
// radius sagged within eps maps onto chords within eps of the ellipse.
template <class Ellipse>
double ellipseRadius(const Ellipse& ellipse)
{
  const auto a = ellipse.majorAxis() * ellipse.majorRadius();
  const auto b = ellipse.minorAxis() * ellipse.minorRadius();
  const double aa = a.dotProduct(a), bb = b.dotProduct(b), ab = a.dotProduct(b);
  return std::sqrt(0.5 * (aa + bb) + std::hypot(0.5 * (aa - bb), ab));
}

template <class Point>
double chordDistance(const Point& p, const Point& a, const Point& b)
{
  const auto ab = b - a;
  const double len2 = ab.dotProduct(ab);
  const double f = len2 > 0.0 ? std::clamp((p - a).dotProduct(ab) / len2, 0.0, 1.0) : 0.0;
  return p.distanceTo(a + ab * f);
}

template <class Curve>
void appendSubdivision(const Curve& curve, double a, double b, const typename Kinds<Curve>::Point& pa,
                       const typename Kinds<Curve>::Point& pb, double eps, int depth, OdGeDoubleArray& params)
{
  double worst = 0.0;
  for (double f : {0.25, 0.5, 0.75})
    worst = std::max(worst, chordDistance(curve.evalPoint(a + (b - a) * f), pa, pb));
  if (worst <= eps || depth >= kMaxDepth || b - a <= kMinStep * std::max(1.0, std::fabs(a)))
  {
    if (params.length() > kMaxSamples)
      throw OdError(eInvalidInput);
    params.append(b);
    return;
  }
  const double m = 0.5 * (a + b);
  const auto pm = curve.evalPoint(m);
  appendSubdivision(curve, a, m, pa, pm, eps, depth + 1, params);
  appendSubdivision(curve, m, b, pm, pb, eps, depth + 1, params);
}

// The parameters after from, up to and with to.
template <class Curve>
void appendParams(const Curve& curve, double from, double to, double eps, OdGeDoubleArray& params)
{
  using K = Kinds<Curve>;
  if (to == from)
    return;
  if (curve.isKindOf(K::kLinear))
    params.append(to);
  else if (curve.type() == K::kArc)
    appendArcSteps(from, to, static_cast<const typename K::Arc&>(curve).radius(), eps, params);
  else if (curve.type() == K::kEllipse)
    appendArcSteps(from, to, ellipseRadius(static_cast<const typename K::Ellipse&>(curve)), eps, params);
  else
    appendSubdivision(curve, from, to, curve.evalPoint(from), curve.evalPoint(to), eps, 0, params);
}

template <class Curve>
void appendSamples(const Curve& curve, double from, double to, double eps, typename Kinds<Curve>::Points& points,
                   OdGeDoubleArray* pParams)
{
  checkRange(from, to, eps);
  OdGeDoubleArray params;
  // A NURBS curve evaluates its samples span by span, as they were chosen.
  if (curve.type() == Kinds<Curve>::kNurbs && to != from)
    OdGeSampling::appendNurbsSamples(static_cast<const typename Kinds<Curve>::Nurbs&>(curve), from, to, eps, points,
                                     params);
  else
  {
    params.append(from);
    appendParams(curve, from, to, eps, params);
    points.reserve(points.length() + params.length());
    for (double t : params)
      points.append(curve.evalPoint(t));
  }
  if (pParams)
    pParams->append(params);
}

template <class Curve>
OdGeInterval rangeOf(const Curve& curve, const OdGeInterval* range)
{
  if (range)
    return *range;
  OdGeInterval own;
  curve.getInterval(own);
  return own;
}

template <class Curve>
void sampleRange(const Curve& curve, const OdGeInterval* range, double eps, typename Kinds<Curve>::Points& points,
                 OdGeDoubleArray* pParams)
{
  const OdGeInterval interval = rangeOf(curve, range);
  checkRange(interval.lowerBound(), interval.upperBound(), eps);
  points.clear();
  if (pParams)
    pParams->clear();
  appendSamples(curve, interval.lowerBound(), interval.upperBound(), eps, points, pParams);
}

template <class Curve>
void sampleCount(const Curve& curve, int count, typename Kinds<Curve>::Points& points)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  const double from = interval.lowerBound(), to = interval.upperBound();
  if (count < 2 || !interval.isBounded())
    throw OdError(eInvalidInput);
  points.clear();
  points.reserve(count);
  for (int i = 0; i < count; ++i)
    points.append(curve.evalPoint(i + 1 == count ? to : from + (to - from) * i / (count - 1)));
}
} // namespace

template <class Curve, class Entity, class Point, class PointArray, class VectorArray, OdGe::EntityId kKind>
void OdGeCurveBase<Curve, Entity, Point, PointArray, VectorArray, kKind>::getSamplePoints(
  double fromParam, double toParam, double approxEps, PointArray& pointArray, OdGeDoubleArray& paramArray) const
{
  const OdGeInterval range(fromParam, toParam);
  sampleRange(static_cast<const Curve&>(*this), &range, approxEps, pointArray, &paramArray);
}

template <class Curve, class Entity, class Point, class PointArray, class VectorArray, OdGe::EntityId kKind>
void OdGeCurveBase<Curve, Entity, Point, PointArray, VectorArray, kKind>::getSamplePoints(
  const OdGeInterval* range, double approxEps, PointArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  sampleRange(static_cast<const Curve&>(*this), range, approxEps, pointArray, pParamArray);
}

template <class Curve, class Entity, class Point, class PointArray, class VectorArray, OdGe::EntityId kKind>
void OdGeCurveBase<Curve, Entity, Point, PointArray, VectorArray, kKind>::getSamplePoints(
  const OdGeInterval& range, double approxEps, PointArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  sampleRange(static_cast<const Curve&>(*this), &range, approxEps, pointArray, pParamArray);
}

template <class Curve, class Entity, class Point, class PointArray, class VectorArray, OdGe::EntityId kKind>
void OdGeCurveBase<Curve, Entity, Point, PointArray, VectorArray, kKind>::getSamplePoints(
  int numSample, PointArray& pointArray) const
{
  sampleCount(static_cast<const Curve&>(*this), numSample, pointArray);
}

template <class Curve, class Entity, class Point, class PointArray, class VectorArray, OdGe::EntityId kKind>
void OdGeCurveBase<Curve, Entity, Point, PointArray, VectorArray, kKind>::appendSamplePoints(
  double fromParam, double toParam, double approxEps, PointArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  appendSamples(static_cast<const Curve&>(*this), fromParam, toParam, approxEps, pointArray, pParamArray);
}

// The curve classes are made here, beside the sampling that only this file
// can define.
template class OdGeCurveBase<OdGeCurve2d, OdGeEntity2d, OdGePoint2d, OdGePoint2dArray, OdGeVector2dArray,
                             OdGe::kCurve2d>;
template class OdGeCurveBase<OdGeCurve3d, OdGeEntity3d, OdGePoint3d, OdGePoint3dArray, OdGeVector3dArray,
                             OdGe::kCurve3d>;
