/*
 * Evaluates one NURBS curve through SISL, finds the parameter nearest to a point and cuts out
 * pieces. Evaluation ends in evalIn: eval first looks up the knot span, while the nearest-point
 * search passes its own. closestParam visits the boxes from spans nearest first and polishes its
 * samples with refine. A SISL error becomes OdError(eInvalidInput). The free functions check,
 * reverse, split and compare definitions without a SISL curve.
 */
#include "ge/GeNurbsPrivate.h"

#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "root/OdError.h"

namespace
{
// Samples per knot span in the search for the nearest point.
constexpr int kSamples = 8;
} // namespace

OdGeNurbsCore::OdGeNurbsCore(int dim, int degree, const OdGeKnotVector& knots, const double* points, int numPoints,
                             const OdGeDoubleArray& weights, bool periodic)
  : m_dim(dim), m_curve(nullptr)
{
  const int n = numPoints;
  const bool rational = !weights.isEmpty();
  // Rational SISL coefficients are (w P, w); those of another curve are its
  // points. SISL copies them as it copies the knots (newCurve writes
  // neither).
  std::vector<double> coef;
  if (rational)
  {
    coef.reserve(std::size_t(n) * (dim + 1));
    for (int i = 0; i < n; ++i)
    {
      const double w = weights.getPtr()[i];
      for (int k = 0; k < dim; ++k)
        coef.push_back(points[i * dim + k] * w);
      coef.push_back(w);
    }
  }
  double* et = const_cast<double*>(knots.getPtr());
  double* own = rational ? coef.data() : const_cast<double*>(points);
  // Kind 2 is a rational B-spline, 1 a polynomial one; the last 1 asks for copies, so coef may go
  // with the constructor.
  m_curve = newCurve(n, degree + 1, et, own, rational ? 2 : 1, dim, 1);
  if (!m_curve)
    throw OdError(eInvalidInput);
  m_curve->cuopen = periodic ? -1 : 1;
  // The range runs from knot ik - 1 to knot in: a cubic on four points with knots 0 0 0 0 1 1 1 1
  // goes from et[3] = 0 to et[4] = 1.
  m_start = m_curve->et[m_curve->ik - 1];
  m_end = m_curve->et[m_curve->in];
}

// Only the search for the nearest point reads the boxes: a curve that is
// only evaluated or sampled never pays for them.
const std::vector<OdGeNurbsCore::Span>& OdGeNurbsCore::spans() const
{
  // Built once even when several threads ask together, and left unchanged afterwards, since
  // closestParam keeps pointers into the list.
  std::call_once(m_spansMade, [this] {
    const int order = m_curve->ik, n = m_curve->in;
    const double* et = m_curve->et;
    // ecoef holds the points already divided by their weights, so the boxes of a rational curve
    // bound real positions too.
    const double* points = m_curve->ecoef;
    m_spans.reserve(std::max(0, n - order + 1));
    for (int left = order - 1; left < n; ++left)
    {
      // A repeated knot makes an empty span: order 4 with knots 0 0 0 0 1 1 2 2 2 2 keeps left = 3
      // and 5 and skips 4.
      if (!(et[left] < et[left + 1]))
        continue;
      Span span{et[left], et[left + 1], left, {HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
      for (int i = left - order + 1; i <= left; ++i)
        for (int k = 0; k < m_dim; ++k)
        {
          span.lo[k] = std::min(span.lo[k], points[i * m_dim + k]);
          span.hi[k] = std::max(span.hi[k], points[i * m_dim + k]);
        }
      m_spans.push_back(span);
    }
  });
  return m_spans;
}

OdGeNurbsCore::~OdGeNurbsCore()
{
  freeCurve(m_curve);
}

void OdGeNurbsCore::eval(double t, int numDeriv, double* out) const
{
  // SISL walks the knots one by one from the span it is given: start it at
  // the right one, found by halving, so that a long spline costs no walk.
  const double u = std::min(m_end, std::max(m_start, t));
  const double* first = m_curve->et + m_curve->ik - 1;
  const double* last = m_curve->et + m_curve->in;
  // The search stops short of knot in, so the end parameter falls in the last span, in - 1, and
  // not past it.
  evalFrom(u, static_cast<int>(std::upper_bound(first, last, u) - m_curve->et) - 1, numDeriv, out);
}

void OdGeNurbsCore::evalFrom(double t, int left, int numDeriv, double* out) const
{
  const double u = std::min(m_end, std::max(m_start, t));
  evalIn(u, std::min(std::max(left, m_curve->ik - 1), m_curve->in - 1), numDeriv, out);
}

void OdGeNurbsCore::evalIn(double t, int left, int numDeriv, double* out) const
{
  int status = 0;
  // s1221 takes left as a first guess and may move it, here only the local copy. out needs
  // (numDeriv + 1) * dim doubles.
  s1221(m_curve, numDeriv, t, &left, out, &status);
  if (status < 0)
    throw OdError(eInvalidInput);
}

double OdGeNurbsCore::distanceAt(double t, int left, const double* point) const
{
  double p[3];
  evalIn(t, left, 0, p);
  double sum = 0.0;
  for (int k = 0; k < m_dim; ++k)
    sum += (p[k] - point[k]) * (p[k] - point[k]);
  return std::sqrt(sum);
}

double OdGeNurbsCore::boxDistance(const Span& span, const double* point) const
{
  double sum = 0.0;
  for (int k = 0; k < m_dim; ++k)
  {
    // Zero while the point lies between the sides: for a box from 0 to 2, point 5 gives 3 and
    // point 1 gives 0.
    const double d = std::max(0.0, std::max(span.lo[k] - point[k], point[k] - span.hi[k]));
    sum += d * d;
  }
  return std::sqrt(sum);
}

// Newton steps on (C - P) . C' = 0 inside the span, from t.
double OdGeNurbsCore::refine(const Span& span, double t, const double* point) const
{
  double d[9];
  for (int i = 0; i < 30; ++i)
  {
    evalIn(t, span.left, 2, d);
    double f = 0.0, slope = 0.0;
    for (int k = 0; k < m_dim; ++k)
    {
      const double w = d[k] - point[k];
      f += w * d[m_dim + k];
      slope += d[m_dim + k] * d[m_dim + k] + w * d[2 * m_dim + k];
    }
    // Without a positive slope the step could head for a farthest point, so the search stops; a
    // NaN stops it too.
    if (!(slope > 0.0))
      break;
    // Held inside the span; a step that no longer moves t, at a root or against an end, finishes
    // the loop.
    const double next = std::min(span.t1, std::max(span.t0, t - f / slope));
    if (next == t)
      break;
    t = next;
  }
  return t;
}

double OdGeNurbsCore::closestParam(const double* point) const
{
  double best = m_start;
  double bestDist = distanceAt(m_start, 0, point);
  const auto consider = [&](double t, int left) {
    const double dist = distanceAt(t, left, point);
    if (dist < bestDist)
    {
      bestDist = dist;
      best = t;
    }
  };
  // Both ends are measured first to give the pruning a bound; on a tie the start stays, as only a
  // smaller distance wins.
  consider(m_end, 0);
  std::vector<std::pair<double, const Span*>> order;
  const std::vector<Span>& all = spans();
  order.reserve(all.size());
  for (const Span& span : all)
    order.emplace_back(boxDistance(span, point), &span);
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [bound, span] : order)
  {
    // No point of a span is nearer than its box, and the bounds rise, so the remaining spans
    // cannot win either.
    if (bound >= bestDist)
      break;
    double t[kSamples + 1], dist[kSamples + 1];
    for (int i = 0; i <= kSamples; ++i)
    {
      t[i] = i == kSamples ? span->t1 : span->t0 + (span->t1 - span->t0) * i / kSamples;
      dist[i] = distanceAt(t[i], span->left, point);
    }
    // Each sample no farther than its neighbours starts a refinement, so a span with several dips
    // is not judged by one.
    for (int i = 0; i <= kSamples; ++i)
      if ((i == 0 || dist[i] <= dist[i - 1]) && (i == kSamples || dist[i] <= dist[i + 1]))
        consider(refine(*span, t[i], point), span->left);
  }
  return best;
}

void OdGeNurbsCore::piece(double t0, double t1, int& degree, OdGeDoubleArray& knots,
                          std::vector<double>& points, OdGeDoubleArray& weights) const
{
  SISLCurve* part = nullptr;
  int status = 0;
  s1712(m_curve, t0, t1, &part, &status);
  if (status < 0 || !part)
    throw OdError(eInvalidInput);
  degree = part->ik - 1;
  knots.clear();
  for (int i = 0; i < part->in + part->ik; ++i)
    knots.append(part->et[i]);
  points.clear();
  weights.clear();
  const bool rational = part->ikind == 2 || part->ikind == 4;
  for (int i = 0; i < part->in; ++i)
  {
    // rcoef stores w P and then w, so (2, 4, 2) in the plane goes back to point (1, 2) with weight
    // 2.
    const double w = rational ? part->rcoef[i * (m_dim + 1) + m_dim] : 1.0;
    for (int k = 0; k < m_dim; ++k)
      points.push_back(rational ? part->rcoef[i * (m_dim + 1) + k] / w : part->ecoef[i * m_dim + k]);
    if (rational)
      weights.append(w);
  }
  freeCurve(part);
}

namespace OdGeNurbs
{
void validate(int degree, const OdGeKnotVector& knots, int numPoints, const OdGeDoubleArray& weights)
{
  const bool weightsFit = weights.isEmpty() || static_cast<int>(weights.size()) == numPoints;
  bool positive = true;
  for (unsigned int i = 0; i < weights.size(); ++i)
    positive = positive && weights[i] > 0.0;
  if (degree < 1 || numPoints < degree + 1 || knots.length() != numPoints + degree + 1 ||
      !weightsFit || !positive)
    throw OdError(eInvalidInput);
}

OdGeKnotVector reversed(const OdGeKnotVector& knots)
{
  const int n = knots.length();
  std::vector<double> r(n);
  // Mirrors the knots within the same range: 0 0 1 3 3 becomes 0 0 2 3 3.
  for (int i = 0; i < n; ++i)
    r[i] = knots[0] + knots[n - 1] - knots[n - 1 - i];
  return OdGeKnotVector(n, r.data(), knots.tolerance());
}

// Expects from <= to. Strict comparisons drop repeated knots: 0 0 1 1 2 2 from 0.5 to 2 gives 0.5,
// 1, 2.
std::vector<double> spanBreaks(const OdGeKnotVector& knots, double from, double to)
{
  std::vector<double> breaks{from};
  for (int i = 0; i < knots.length(); ++i)
    if (knots[i] > breaks.back() && knots[i] < to)
      breaks.push_back(knots[i]);
  breaks.push_back(to);
  return breaks;
}

bool sameKnots(const OdGeKnotVector& a, const OdGeKnotVector& b, double tol)
{
  if (a.length() != b.length())
    return false;
  for (int i = 0; i < a.length(); ++i)
    if (std::fabs(a[i] - b[i]) > tol)
      return false;
  return true;
}

bool sameWeights(const OdGeDoubleArray& a, const OdGeDoubleArray& b, double tol)
{
  if (a.size() != b.size())
    return false;
  for (unsigned int i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > tol)
      return false;
  return true;
}
} // namespace OdGeNurbs
