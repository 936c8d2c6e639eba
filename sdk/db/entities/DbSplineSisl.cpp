/*
 * Hands a spline's degree, points, knots and weights to SISL as one curve and answers numeric
 * questions about it. Positions and derivatives go through evaluate, which reads the member curve.
 * nearest and extents pair a SISL global search with a local one of their own, Newton steps for
 * the first and sampling with bisection for the second, and give SISL a temporary copy. Apart from
 * copying, destruction and extents, the methods expect a curve to be there.
 */
#include "db/entities/DbSplineSisl.h"

#include <sisl.h>

#include <algorithm>
#include <cmath>

namespace
{
// SISL's tolerances for the global nearest-point search: parameters and
// space, the latter relative to the size of the control polygon.
constexpr double kParamEps = 1e-15;
constexpr double kSpaceEps = 1e-12;

// The largest absolute coordinate, measured from the origin, so a small curve far out gets the
// coarser tolerance too. The floor of 1 keeps the tolerance from vanishing near the origin. A
// polygon reaching 2500 gives a space tolerance of 2500 * 1e-12 = 2.5e-9.
double polygonSize(const SISLCurve& curve)
{
  double size = 1.0;
  for (int i = 0; i < curve.in * curve.idim; ++i)
    size = std::max(size, std::fabs(curve.ecoef[i]));
  return size;
}
// Samples per knot span in the search for turning coordinates, per degree.
constexpr int kTurnSamplesPerDegree = 8;
// Bisection steps on a sign change of a derivative: far below a double's
// resolution of a span.
constexpr int kBisectionSteps = 80;
} // namespace

OdDbSplineSisl::OdDbSplineSisl(int degree, const std::vector<OdGePoint3d>& points,
                               const std::vector<double>& knots, const std::vector<double>& weights)
{
  const bool rational = !weights.empty();
  const int stride = rational ? 4 : 3;
  std::vector<double> coef(points.size() * stride);
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    // Rational coefficients are homogeneous: w P, w.
    const double w = rational ? weights[i] : 1.0;
    // The point (2, 4, 6) with weight 0.5 is stored as 1, 2, 3, 0.5.
    coef[i * stride] = points[i].x * w;
    coef[i * stride + 1] = points[i].y * w;
    coef[i * stride + 2] = points[i].z * w;
    if (rational)
      coef[i * stride + 3] = w;
  }
  // SISL takes the order, not the degree: a cubic on 5 points has order 4 and needs 9 knots.
  // newCurve wants non-const arrays, hence the copy of the knots. Its last argument, 1, makes it
  // copy both arrays, so the local vectors may go when the constructor ends.
  std::vector<double> et(knots);
  m_pCurve = newCurve(int(points.size()), degree + 1, et.data(), coef.data(), rational ? 2 : 1, 3, 1);
}

OdDbSplineSisl::OdDbSplineSisl(const OdDbSplineSisl& other)
  : m_pCurve(other.m_pCurve ? copyCurve(other.m_pCurve) : nullptr)
{
}

OdDbSplineSisl& OdDbSplineSisl::operator=(const OdDbSplineSisl& other)
{
  if (this != &other)
  {
    // The copy is made before the old curve is given up. After the swap the temporary holds the
    // old curve and its destructor frees it.
    OdDbSplineSisl copy(other);
    std::swap(m_pCurve, copy.m_pCurve);
  }
  return *this;
}

OdDbSplineSisl::~OdDbSplineSisl()
{
  if (m_pCurve)
    freeCurve(m_pCurve);
}

void OdDbSplineSisl::range(double& start, double& end) const
{
  int status = 0;
  s1363(m_pCurve, &start, &end, &status);
}

// values must have room for count vectors. SISL writes them flat, three numbers each: with count
// 3, derivs[0..2] is the point, [3..5] the first and [6..8] the second derivative. s1221 takes the
// highest order wanted, hence count - 1.
void OdDbSplineSisl::evaluate(double param, int count, OdGeVector3d* values) const
{
  std::vector<double> derivs(std::size_t(3 * count));
  int left = 0, status = 0;
  s1221(m_pCurve, count - 1, param, &left, derivs.data(), &status);
  for (int i = 0; i < count; ++i)
    values[i] = OdGeVector3d(derivs[3 * i], derivs[3 * i + 1], derivs[3 * i + 2]);
}

OdGePoint3d OdDbSplineSisl::pointAt(double param) const
{
  OdGeVector3d value;
  evaluate(param, 1, &value);
  return OdGePoint3d::kOrigin + value;
}

double OdDbSplineSisl::polish(const OdGePoint3d& point, double param, double start, double end) const
{
  // Newton on the derivative of the squared distance, kept in the range.
  for (int i = 0; i < 20; ++i)
  {
    OdGeVector3d d[3];
    evaluate(param, 3, d);
    const OdGeVector3d offset = d[0] - point.asVector();
    // g and h are the first and second derivatives of half the squared distance, so the Newton
    // step is -g / h.
    const double g = offset.dotProduct(d[1]), h = d[1].lengthSqrd() + offset.dotProduct(d[2]);
    // Without positive curvature the step would head for a farthest point or divide by zero, so
    // the search stays where it is.
    if (h <= 0.0)
      break;
    // The clamp lets an end of the curve be the answer: from 0.9 with a step of 0.3 and end 1,
    // next is 1. If the following step still points outward, it is clamped to 1 again and the loop
    // stops.
    const double next = std::clamp(param - g / h, start, end);
    const bool done = std::fabs(next - param) <= 1e-15 * std::max(1.0, std::fabs(param));
    param = next;
    if (done)
      break;
  }
  return param;
}

bool OdDbSplineSisl::nearest(const OdGePoint3d& point, double& param) const
{
  // The searches cache boxes in the curve: they run on a copy, so that
  // readers of one spline may share it.
  SISLCurve* pCurve = copyCurve(m_pCurve);
  double where[3] = {point.x, point.y, point.z};
  const double eps = kSpaceEps * polygonSize(*pCurve);
  int count = 0, curves = 0, status = 0;
  double* pParams = nullptr;
  SISLIntcurve** ppCurves = nullptr;
  s1953(pCurve, where, 3, kParamEps, eps, &count, &pParams, &curves, &ppCurves, &status);
  double start = 0.0, end = 0.0;
  range(start, end);
  // Seeds beside SISL's answers: the knots and the middles of the spans.
  std::vector<double> candidates{start, end};
  // The spans of the range run from et[ik - 1] to et[in]: with order 4 and 5 points, i is 3 and 4.
  // Repeated knots only add the same candidate again.
  for (int i = pCurve->ik - 1; i < pCurve->in; ++i)
    candidates.insert(candidates.end(), {pCurve->et[i], 0.5 * (pCurve->et[i] + pCurve->et[i + 1])});
  if (status >= 0)
  {
    candidates.insert(candidates.end(), pParams, pParams + count);
    // A stretch of equally near points, as on an arc seen from its centre, is represented by its
    // first parameter.
    for (int i = 0; i < curves; ++i)
      candidates.push_back(ppCurves[i]->epar1[0]);
  }
  // A negative status is an error, a positive one a warning. param is set even on failure, from
  // the knots and the middles alone.
  const bool found = status >= 0;
  // SISL allocates the results with malloc, so the caller releases them.
  free(pParams);
  if (ppCurves)
    freeIntcrvlist(ppCurves, curves);
  double best = start, bestDist = point.distanceTo(pointAt(start));
  for (const double t : candidates)
  {
    const double polished = polish(point, t, start, end);
    // A Newton run may end farther away than it began, so the seed competes beside its result. The
    // strict comparison below keeps the earlier candidate on a tie.
    for (const double u : {t, polished})
    {
      const double d = point.distanceTo(pointAt(u));
      if (d < bestDist)
        best = u, bestDist = d;
    }
  }
  freeCurve(pCurve);
  param = best;
  return found;
}

double OdDbSplineSisl::derivative(double param, unsigned int axis) const
{
  OdGeVector3d values[2];
  evaluate(param, 2, values);
  return values[1][axis];
}

// Needs derivatives of different sign at low and high. Each step keeps low on its original side of
// the change: between 0 and 1 with a change at 0.3, the interval becomes 0 to 0.5, then 0.25 to
// 0.5.
double OdDbSplineSisl::turningParam(double low, double high, unsigned int axis) const
{
  const bool lowNegative = derivative(low, axis) < 0.0;
  for (int step = 0; step < kBisectionSteps && low < high; ++step)
  {
    const double middle = 0.5 * (low + high);
    if ((derivative(middle, axis) < 0.0) == lowNegative)
      low = middle;
    else
      high = middle;
  }
  return 0.5 * (low + high);
}

void OdDbSplineSisl::addExtremes(SISLCurve* pCurve, OdGeExtents3d& box) const
{
  const double eps = kSpaceEps * polygonSize(*pCurve);
  // s1920 finds the farthest points along a direction, so each axis is searched both ways to get
  // its maximum and its minimum. A failed search adds nothing and the others go on.
  for (unsigned int axis = 0; axis < 3; ++axis)
    for (const double sign : {1.0, -1.0})
    {
      double direction[3] = {0.0, 0.0, 0.0};
      direction[axis] = sign;
      int count = 0, curves = 0, status = 0;
      double* pParams = nullptr;
      SISLIntcurve** ppCurves = nullptr;
      s1920(pCurve, direction, 3, kParamEps, eps, &count, &pParams, &curves, &ppCurves, &status);
      if (status >= 0)
      {
        for (int i = 0; i < count; ++i)
          box.addPoint(pointAt(pParams[i]));
        for (int i = 0; i < curves; ++i)
          box.addPoint(pointAt(ppCurves[i]->epar1[0]));
      }
      free(pParams);
      if (ppCurves)
        freeIntcrvlist(ppCurves, curves);
    }
}

void OdDbSplineSisl::addTurningPoints(OdGeExtents3d& box) const
{
  const int samples = kTurnSamplesPerDegree * (m_pCurve->ik - 1);
  for (int span = m_pCurve->ik - 1; span < m_pCurve->in; ++span)
  {
    const double a = m_pCurve->et[span], b = m_pCurve->et[span + 1];
    // Repeated knots make spans of no length, which have nothing to sample.
    if (!(b > a))
      continue;
    for (unsigned int axis = 0; axis < 3; ++axis)
    {
      double previous = a, previousSlope = derivative(a, axis);
      for (int k = 1; k <= samples; ++k)
      {
        // The last sample is b itself, so rounding cannot carry it past the knot. A cubic has 8 *
        // 3 = 24 steps per span.
        const double t = k == samples ? b : a + (b - a) * k / samples;
        const double slope = derivative(t, axis);
        if (slope == 0.0)
          box.addPoint(pointAt(t));
        else if ((previousSlope < 0.0) != (slope < 0.0) && previousSlope != 0.0)
          box.addPoint(pointAt(turningParam(previous, t, axis)));
        previous = t;
        previousSlope = slope;
      }
    }
  }
}

OdGeExtents3d OdDbSplineSisl::extents() const
{
  OdGeExtents3d box;
  if (!m_pCurve)
    return box;
  double start = 0.0, end = 0.0;
  range(start, end);
  // A coordinate that never turns has its extremes at the ends, which neither search has to
  // report. Each later step adds only points on the curve, so the two searches can overlap without
  // making the box too large.
  box.addPoint(pointAt(start));
  box.addPoint(pointAt(end));
  // The search caches boxes in the curve: it runs on a copy, as nearest does.
  SISLCurve* pCurve = copyCurve(m_pCurve);
  addExtremes(pCurve, box);
  freeCurve(pCurve);
  addTurningPoints(box);
  return box;
}
