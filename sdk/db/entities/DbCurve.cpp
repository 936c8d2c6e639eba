/*
 * Gives curve kinds their range checks, arc length, nearest point and area. Queries by parameter
 * or distance check the value against the range, clamp it and pass it to protected virtual methods
 * such as evalPoint, lengthBetween and paramAtLength. Kinds with closed forms override these; the
 * defaults integrate or minimise numerically, span by span, between the parameters that
 * searchParams lists. The numeric defaults therefore rest on evalPoint, evalDerivs and a finite
 * range.
 */
#include "db/entities/DbCurve.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "db/entities/DbCurveMath.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbCurve, OdDbEntity)

namespace
{
// Parameters a rounding error outside the range still count as inside it.
constexpr double kParamTol = 1e-10;
// Each span adds 16 samples to the first one, so two spans give 33.
constexpr int kSamplesPerSpan = 16;

// Scales with the larger finite end: 0..1000 gives 1e-7. An infinite end counts as 1, which keeps
// the tolerance finite.
double rangeTol(double start, double end)
{
  const double scale = std::max({1.0, std::isfinite(start) ? std::fabs(start) : 1.0,
                                 std::isfinite(end) ? std::fabs(end) : 1.0});
  return kParamTol * scale;
}

// Takes away the part of v along a unit direction. A zero direction leaves v whole, so one formula
// serves both the plain and the directed distance.
OdGeVector3d flattened(const OdGeVector3d& v, const OdGeVector3d& direction)
{
  return v - direction * v.dotProduct(direction);
}

// A local minimum of f in [lo, hi] no higher than f(m): golden sections
// narrow the stretch, then Newton on the slope (g and h, the first and second
// derivatives of f halved) polishes while it goes downhill. Newton alone
// stops where the curvature is negative, as at a distance maximum.
template <class F, class Slope>
double refinedMinimum(const F& f, const Slope& slope, double lo, double hi, double m)
{
  constexpr double kGolden = 0.6180339887498949;
  double a = lo, b = hi;
  double x1 = b - kGolden * (b - a), x2 = a + kGolden * (b - a);
  double f1 = f(x1), f2 = f(x2);
  // Each pass keeps 0.618 of the stretch, so about 29 passes reach a millionth of it. An empty
  // stretch skips the loop.
  while (b - a > 1e-6 * (hi - lo))
  {
    if (f1 <= f2)
    {
      // By the golden ratio the surviving inner point is also an inner point of the new stretch,
      // so a pass costs one new evaluation of f.
      b = x2, x2 = x1, f2 = f1;
      x1 = b - kGolden * (b - a), f1 = f(x1);
    }
    else
    {
      a = x1, x1 = x2, f1 = f2;
      x2 = a + kGolden * (b - a), f2 = f(x2);
    }
  }
  double t = f1 <= f2 ? x1 : x2, ft = std::min(f1, f2);
  // With several dips in the stretch the sections may settle in a worse one; going back to m keeps
  // the promise about f(m).
  if (const double fm = f(m); fm < ft)
    t = m, ft = fm;
  for (int i = 0; i < 30; ++i)
  {
    double g = 0.0, h = 0.0;
    slope(t, g, h);
    if (h <= 0.0)
      break;
    const double next = std::clamp(t - g / h, lo, hi);
    const double fn = f(next);
    // A step that climbs is dropped, and t stays at the best value found.
    if (fn > ft)
      break;
    const bool done = std::fabs(next - t) <= 1e-15 * std::max(1.0, std::fabs(t));
    t = next, ft = fn;
    if (done)
      break;
  }
  return t;
}

// Five-point Gauss-Legendre over [a, b].
double gauss5(const std::function<double(double)>& f, double a, double b)
{
  // Nodes and weights are for [-1, 1]. The weights sum to 2, and the factor half scales that to b
  // - a. The rule is exact for polynomials up to degree nine.
  static const double x[5] = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                              -0.9061798459386640};
  static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                              0.2369268850561891, 0.2369268850561891};
  const double half = 0.5 * (b - a), mid = 0.5 * (a + b);
  double sum = 0.0;
  for (int i = 0; i < 5; ++i)
    sum += w[i] * f(mid + half * x[i]);
  return sum * half;
}

// whole is the one-piece estimate over [a, b]. If the two halves do not add up to it, each is
// refined in turn, with its own estimate passed down so that it is not computed twice.
double adaptive(const std::function<double(double)>& f, double a, double b, double whole, int depth)
{
  const double mid = 0.5 * (a + b);
  const double left = gauss5(f, a, mid), right = gauss5(f, mid, b);
  // The tolerance is absolute for sums below 1 and relative above. Depth 0 accepts the sum as it
  // stands, which bounds the recursion.
  if (depth == 0 || std::fabs(left + right - whole) <= 1e-14 * std::max(1.0, std::fabs(left + right)))
    return left + right;
  return adaptive(f, a, mid, left, depth - 1) + adaptive(f, mid, b, right, depth - 1);
}

double integrate(const std::function<double(double)>& f, double a, double b)
{
  return adaptive(f, a, b, gauss5(f, a, b), 24);
}
} // namespace

bool OdDbCurve::isPeriodic() const
{
  return false;
}

bool OdDbCurve::isPlanar() const
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  return planeOf(origin, normal);
}

OdResult OdDbCurve::getStartPoint(OdGePoint3d& point) const
{
  double param = 0.0;
  const OdResult res = getStartParam(param);
  return res == eOk ? getPointAtParam(param, point) : res;
}

OdResult OdDbCurve::getEndPoint(OdGePoint3d& point) const
{
  double param = 0.0;
  const OdResult res = getEndParam(param);
  return res == eOk ? getPointAtParam(param, point) : res;
}

OdResult OdDbCurve::getPointAtParam(double param, OdGePoint3d& point) const
{
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  const double tol = rangeTol(start, end);
  // NaN fails both comparisons and would count as inside, and infinity would pass at the open end
  // of a ray, so finiteness is tested as well.
  if (!std::isfinite(param) || param < start - tol || param > end + tol)
    return eInvalidInput;
  // A value within the tolerance is moved onto the end: for 0..1, 1 + 5e-11 is evaluated at 1.
  point = evalPoint(std::clamp(param, start, end));
  return eOk;
}

OdResult OdDbCurve::getParamAtPoint(const OdGePoint3d& point, double& param) const
{
  const double t = nearestParam(point, OdGeVector3d(), false);
  if (!std::isfinite(t) || !OdDbCurveMath::isNear(evalPoint(t), point))
    return eInvalidInput;
  param = t;
  return eOk;
}

OdResult OdDbCurve::getDistAtParam(double param, double& dist) const
{
  OdGePoint3d point;
  // Called for its range check; the point itself is not used.
  if (getPointAtParam(param, point) != eOk)
    return eInvalidInput;
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  // A curve without a start measures from parameter 0.
  const double from = std::isfinite(start) ? start : 0.0;
  param = std::clamp(param, start, end);
  // lengthBetween needs a <= b, so before parameter 0 the length is taken the other way and
  // negated: -3 on an xline gives -3.
  dist = param >= from ? lengthBetween(from, param) : -lengthBetween(param, from);
  return eOk;
}

OdResult OdDbCurve::getParamAtDist(double dist, double& param) const
{
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  const double length = lengthBetween(std::isfinite(start) ? start : 0.0, end);
  // Without a start, distances are signed and measured from parameter 0, so the lower limit
  // mirrors the upper one.
  const double least = std::isfinite(start) ? 0.0 : -length;
  // An infinite length would make the tolerance infinite too, so the distance asked for sets the
  // scale instead.
  const double tol = kParamTol * std::max(1.0, std::isfinite(length) ? length : std::fabs(dist));
  if (!std::isfinite(dist) || dist < least - tol || dist > length + tol)
    return eInvalidInput;
  param = paramAtLength(std::clamp(dist, least, length));
  return eOk;
}

OdResult OdDbCurve::derivsAt(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  OdGePoint3d point;
  if (getPointAtParam(param, point) != eOk)
    return eInvalidInput;
  evalDerivs(param, first, second);
  return eOk;
}

OdResult OdDbCurve::derivsAt(const OdGePoint3d& point, OdGeVector3d& first, OdGeVector3d& second) const
{
  double param = 0.0;
  const OdResult res = getParamAtPoint(point, param);
  return res == eOk ? derivsAt(param, first, second) : res;
}

OdResult OdDbCurve::getFirstDeriv(double param, OdGeVector3d& deriv) const
{
  OdGeVector3d second;
  return derivsAt(param, deriv, second);
}

OdResult OdDbCurve::getFirstDeriv(const OdGePoint3d& point, OdGeVector3d& deriv) const
{
  OdGeVector3d second;
  return derivsAt(point, deriv, second);
}

OdResult OdDbCurve::getSecondDeriv(double param, OdGeVector3d& deriv) const
{
  OdGeVector3d first;
  return derivsAt(param, first, deriv);
}

OdResult OdDbCurve::getSecondDeriv(const OdGePoint3d& point, OdGeVector3d& deriv) const
{
  OdGeVector3d first;
  return derivsAt(point, first, deriv);
}

OdResult OdDbCurve::getClosestPointTo(const OdGePoint3d& point, OdGePoint3d& closest, bool extend) const
{
  // With extend the parameter may lie outside the range, which getPointAtParam would refuse, so
  // evalPoint is called directly.
  closest = evalPoint(nearestParam(point, OdGeVector3d(), extend));
  return eOk;
}

OdResult OdDbCurve::getClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& direction,
                                      OdGePoint3d& closest, bool extend) const
{
  if (direction.isZeroLength())
    return eInvalidInput;
  // The projection needs a unit vector: a direction of length 2 would subtract four times the
  // component along it.
  closest = evalPoint(nearestParam(point, direction.normal(), extend));
  return eOk;
}

OdResult OdDbCurve::getArea(double& area) const
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  if (!planeOf(origin, normal))
    return eInvalidInput;
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  // Sweeping from the start point makes the closing chord add nothing, as it passes through that
  // point. The absolute value makes the result independent of the curve's direction.
  area = 0.5 * std::fabs(sweptArea2(start, end, evalPoint(start), normal));
  return eOk;
}

OdResult OdDbCurve::extend(bool, const OdGePoint3d&)
{
  return eNotApplicable;
}

OdResult OdDbCurve::reverseCurve()
{
  return eNotApplicable;
}

OdResult OdDbCurve::getOffsetCurves(double, OdRxObjectPtrArray&) const
{
  return eNotApplicable;
}

// The extend flag is ignored here. Samples are spread evenly from start to end, so both must be
// finite.
double OdDbCurve::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool) const
{
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  return numericNearest(point, direction, start, end);
}

// The whole range is one span. Length and area are integrated over the same spans, so a kind with
// corners does best to list them here.
void OdDbCurve::searchParams(double start, double end, std::vector<double>& params) const
{
  params = {start, end};
}

double OdDbCurve::lengthBetween(double a, double b) const
{
  std::vector<double> spans;
  searchParams(a, b, spans);
  const auto speed = [this](double t) {
    OdGeVector3d first, second;
    evalDerivs(t, first, second);
    return first.length();
  };
  double length = 0.0;
  for (std::size_t i = 1; i < spans.size(); ++i)
    length += integrate(speed, spans[i - 1], spans[i]);
  return length;
}

double OdDbCurve::paramAtLength(double dist) const
{
  double lo = 0.0, hi = 0.0;
  getStartParam(lo);
  getEndParam(hi);
  const double start = lo;
  // The first guess assumes constant speed: length 10 over 0..1 and dist 4 give 0.4. The tiny
  // floor keeps a curve of no length from dividing by zero.
  double t = lo + (hi - lo) * dist / std::max(lengthBetween(lo, hi), 1e-300);
  // Newton on the length, kept inside a shrinking bracket.
  for (int i = 0; i < 60; ++i)
  {
    const double error = lengthBetween(start, t) - dist;
    if (std::fabs(error) <= 1e-13 * std::max(1.0, dist))
      break;
    (error > 0.0 ? hi : lo) = t;
    OdGeVector3d first, second;
    evalDerivs(t, first, second);
    const double speed = first.length();
    // Speed is the derivative of length, so error / speed is Newton's step; at zero speed the
    // bracket is halved instead.
    double next = speed > 0.0 ? t - error / speed : 0.5 * (lo + hi);
    // Written as a negation so that a NaN step also falls back to the middle of the bracket.
    if (!(next > lo && next < hi))
      next = 0.5 * (lo + hi);
    t = next;
  }
  return t;
}

bool OdDbCurve::planeOf(OdGePoint3d&, OdGeVector3d&) const
{
  return false;
}

double OdDbCurve::numericNearest(const OdGePoint3d& point, const OdGeVector3d& direction, double start,
                                 double end) const
{
  const auto distance2 = [&](double t) { return flattened(evalPoint(t) - point, direction).lengthSqrd(); };
  const auto slope = [&](double t, double& g, double& h) {
    OdGeVector3d first, second;
    evalDerivs(t, first, second);
    const OdGeVector3d offset = flattened(evalPoint(t) - point, direction);
    const OdGeVector3d d1 = flattened(first, direction), d2 = flattened(second, direction);
    // These are the derivatives of half the squared distance. The missing factor 2 cancels in g /
    // h.
    g = offset.dotProduct(d1);
    h = d1.lengthSqrd() + offset.dotProduct(d2);
  };
  std::vector<double> spans;
  searchParams(start, end, spans);
  // Only the very first parameter is put in by hand; each span then adds its own end, so a
  // boundary shared by two spans is sampled once.
  std::vector<double> samples(1, spans.front());
  for (std::size_t span = 1; span < spans.size(); ++span)
    for (int i = 1; i <= kSamplesPerSpan; ++i)
      samples.push_back(spans[span - 1] + (spans[span] - spans[span - 1]) * i / kSamplesPerSpan);
  std::vector<double> dists(samples.size());
  std::transform(samples.begin(), samples.end(), dists.begin(), distance2);
  // The global minimum lies between the neighbours of a sample that is no
  // farther than they are; every such sample is refined there, since the
  // nearest sample need not be next to the nearest point.
  double best = samples.front(), bestDist = dists.front();
  const std::size_t n = samples.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    // Only a strictly nearer neighbour rules a sample out, so equal samples on a flat bottom are
    // all kept. The first and last samples have one neighbour to beat.
    if ((i > 0 && dists[i - 1] < dists[i]) || (i + 1 < n && dists[i + 1] < dists[i]))
      continue;
    const double t = refinedMinimum(distance2, slope, samples[i > 0 ? i - 1 : i], samples[i + 1 < n ? i + 1 : i],
                                    samples[i]);
    const double d = distance2(t);
    // Strict, so among equal distances the lowest parameter found stays.
    if (d < bestDist)
      best = t, bestDist = d;
  }
  return best;
}

double OdDbCurve::sweptArea2(double a, double b, const OdGePoint3d& origin, const OdGeVector3d& normal) const
{
  std::vector<double> spans;
  searchParams(a, b, spans);
  const auto rate = [&](double t) {
    OdGeVector3d first, second;
    evalDerivs(t, first, second);
    // This is twice the area swept per unit of parameter, positive when counter-clockwise about
    // the unit normal. For a circle of radius 2 about origin it is 4, and 0..2pi sums to 8pi,
    // twice the area 4pi.
    return normal.dotProduct((evalPoint(t) - origin).crossProduct(first));
  };
  double sum = 0.0;
  for (std::size_t i = 1; i < spans.size(); ++i)
    sum += integrate(rate, spans[i - 1], spans[i]);
  return sum;
}
