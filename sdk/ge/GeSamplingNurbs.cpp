// Chords of NURBS curves by a bound, not by trial points (D-370). Where a
// curve C is once continuously differentiable on [a, b], C(t) lies within
// (t - a)(b - t) / 2 max|C''| <= (b - a)^2 / 8 max|C''| of the chord's point
// at the same fraction, so of the chord. On a knot span C'' is a convex
// combination of the span's control points of the second derivative, which
// bounds it. A rational curve is bounded through its homogeneous form
// H = (w C, w): with O any point and N = w (C - O),
//   |C - chord| <= (|N - Nl| + |chord - O| |w - wl|) / w,
// Nl and wl the chords of N and w, each bounded as above. Knots of
// multiplicity at least the degree (corners) end every chord that reaches
// them; spans between them are merged while the bound allows.
#include "ge/GeSamplingPrivate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "root/OdError.h"

namespace
{
template <int Dim>
using Vec = std::array<double, Dim>;

template <int Dim, class A, class B>
double distance2(const A& a, const B& b)
{
  double sum = 0.0;
  for (int k = 0; k < Dim; ++k)
    sum += (a[k] - b[k]) * (a[k] - b[k]);
  return sum;
}

// What bounds the curve over one knot span, clipped to the sampled range.
// A piece of the range outside the knots, where the curve stays at its end,
// has all bounds 0 and is never merged with a span of the curve.
template <int Dim>
struct Span
{
  double t0 = 0.0, t1 = 0.0;
  // The curve is once continuously differentiable across t1.
  bool joinsNext = false;
  // The span's first control point, and the distance of its farthest one
  // (kept for rational curves only, as are the weights below).
  Vec<Dim> origin{};
  double radius = 0.0;
  // The largest |R - origin Rw|, squared, and |Rw| over the homogeneous
  // control points (R, Rw) of the second derivative.
  double numerator2 = 0.0;
  double weight = 0.0;
  double minWeight = 1.0;
};

// The array of control points of each kind of NURBS curve.
template <class Curve>
struct PointsOf;

template <>
struct PointsOf<OdGeNurbCurve3d>
{
  using Type = OdGePoint3dArray;
};

template <>
struct PointsOf<OdGeNurbCurve2d>
{
  using Type = OdGePoint2dArray;
};

// The spans covering [from, to], one after the other, each made from the
// curve's definition when it is reached: a long spline is read once and
// nothing of its size is kept.
template <int Dim, class Curve>
class SpanWalk
{
public:
  SpanWalk(const Curve& curve, double from, double to) : m_from(from), m_to(to)
  {
    bool rational = false, periodic = false;
    curve.getDefinitionData(m_degree, rational, periodic, m_knotVector, m_points, m_weights);
    m_count = static_cast<int>(m_points.size());
    m_knots = m_knotVector.getPtr();
    m_numKnots = m_knotVector.length();
    m_j = m_degree - 1;
    while (m_mask < m_degree)
      m_mask = 2 * m_mask + 1;
    m_homogeneous.resize(m_mask + 1);
    m_slopes.resize(m_mask + 1);
    m_second.resize(m_mask + 1);
    m_secondNorm2.resize(m_mask + 1);
    if (from < knot(m_degree))
      m_span = outside(from, std::min(knot(m_degree), to));
    else
      next();
  }

  const Span<Dim>& span() const { return m_span; }
  bool rational() const { return !m_weights.isEmpty(); }

  // False after the last span.
  bool next()
  {
    const double end = knot(m_count);
    while (++m_j < m_count && knot(m_j) < m_to)
    {
      const double t0 = std::max(knot(m_j), m_from), t1 = std::min(knot(m_j + 1), m_to);
      if (t0 < t1)
      {
        load(m_j, t0, t1, t1 < std::min(end, m_to) && multiplicity(m_j + 1) < m_degree);
        return true;
      }
    }
    if (m_to <= end || m_span.t1 == m_to)
      return false;
    m_span = outside(std::max(end, m_from), m_to);
    return true;
  }

private:
  double knot(int i) const { return m_knots[i]; }
  double weight(int i) const { return m_weights.isEmpty() ? 1.0 : m_weights.getPtr()[i]; }

  static Span<Dim> outside(double t0, double t1)
  {
    Span<Dim> s;
    s.t0 = t0;
    s.t1 = t1;
    return s;
  }

  // How often the knot i, the first of its value, repeats.
  int multiplicity(int i) const
  {
    int m = 1;
    while (i + m < m_numKnots && knot(i + m) == knot(i))
      ++m;
    return m;
  }

  // The span [knot j, knot j + 1), with the control points j - degree to j.
  // The second derivative's control points j - degree to j - 2 (none for
  // degree 1, straight on each span) are kept from the span before, which
  // shares all but one.
  void load(int j, double t0, double t1, bool joinsNext)
  {
    const int p = m_degree, first = j - p;
    Span<Dim>& s = m_span;
    s.t0 = t0;
    s.t1 = t1;
    s.joinsNext = joinsNext;
    s.radius = s.numerator2 = s.weight = 0.0;
    s.minWeight = 1.0;
    const auto* points = m_points.getPtr();
    const auto& origin = points[first];
    for (int k = 0; k < Dim; ++k)
      s.origin[k] = origin[k];
    for (int i = std::max(m_next, first); i <= j; ++i)
      derive(i);
    m_next = j + 1;
    if (rational())
    {
      double radius2 = 0.0;
      s.minWeight = HUGE_VAL;
      for (int i = first; i <= j; ++i)
      {
        radius2 = std::max(radius2, distance2<Dim>(points[i], origin));
        s.minWeight = std::min(s.minWeight, weight(i));
      }
      s.radius = std::sqrt(radius2);
    }
    double numerator2 = 0.0;
    for (int i = first; i + 2 <= j; ++i)
    {
      if (!rational())
      {
        numerator2 = std::max(numerator2, m_secondNorm2[i & m_mask]);
        continue;
      }
      const Vec<Dim + 1>& r = m_second[i & m_mask];
      Vec<Dim> shifted;
      for (int k = 0; k < Dim; ++k)
        shifted[k] = r[k] - origin[k] * r[Dim];
      numerator2 = std::max(numerator2, distance2<Dim>(shifted, Vec<Dim>{}));
      s.weight = std::max(s.weight, std::fabs(r[Dim]));
    }
    s.numerator2 = numerator2;
  }

  // The control point i in homogeneous form, the first derivative's i - 1
  // and the second derivative's i - 2, each from the one before it. Those
  // whose knots run together (at a corner) are 0; no span reads them.
  void derive(int i)
  {
    const int p = m_degree;
    Vec<Dim + 1>& h = m_homogeneous[i & m_mask];
    const double w = weight(i);
    for (int k = 0; k < Dim; ++k)
      h[k] = m_points.getPtr()[i][k] * w;
    h[Dim] = w;
    if (i < 1)
      return;
    const Vec<Dim + 1>& before = m_homogeneous[(i - 1) & m_mask];
    Vec<Dim + 1>& slope = m_slopes[(i - 1) & m_mask];
    const double f = safeRatio(p, knot(i + p) - knot(i));
    for (int k = 0; k <= Dim; ++k)
      slope[k] = f * (h[k] - before[k]);
    if (i < 2 || p < 2)
      return;
    const Vec<Dim + 1>& slopeBefore = m_slopes[(i - 2) & m_mask];
    Vec<Dim + 1>& second = m_second[(i - 2) & m_mask];
    const double g = safeRatio(p - 1, knot(i + p - 1) - knot(i));
    for (int k = 0; k <= Dim; ++k)
      second[k] = g * (slope[k] - slopeBefore[k]);
    m_secondNorm2[(i - 2) & m_mask] = distance2<Dim>(second, Vec<Dim>{});
  }

  static double safeRatio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

  double m_from, m_to;
  int m_degree = 0;
  OdGeKnotVector m_knotVector;
  typename PointsOf<Curve>::Type m_points;
  OdGeDoubleArray m_weights;
  int m_count = 0;
  const double* m_knots = nullptr;
  int m_numKnots = 0;
  int m_j = 0;
  Span<Dim> m_span;
  // Rings of the last degree + 1 control points and first and second
  // derivatives, by index masked with 2^k - 1 > degree; m_next is the first
  // control point not yet derived.
  std::vector<Vec<Dim + 1>> m_homogeneous;
  std::vector<Vec<Dim + 1>> m_slopes;
  std::vector<Vec<Dim + 1>> m_second;
  std::vector<double> m_secondNorm2;
  int m_mask = 1;
  int m_next = 0;
};

// The bound over the spans that one chord crosses, taken about the origin
// of its first span: the chord's ends lie within the spans' control points.
template <int Dim>
class ChordBound
{
public:
  // The terms of the weights count only for a rational curve, whose spans
  // have them.
  ChordBound(const Span<Dim>& first, bool rational)
    : m_origin(first.origin), m_rational(rational), m_minWeight(rational ? HUGE_VAL : 1.0)
  {
  }

  void add(const Span<Dim>& s)
  {
    if (!m_rational)
    {
      m_numerator2 = std::max(m_numerator2, s.numerator2);
      return;
    }
    const double shift = std::sqrt(distance2<Dim>(s.origin, m_origin));
    m_numerator = std::max(m_numerator, std::sqrt(s.numerator2) + shift * s.weight);
    m_reach = std::max(m_reach, shift + s.radius);
    m_weight = std::max(m_weight, s.weight);
    m_minWeight = std::min(m_minWeight, s.minWeight);
  }

  // Whether a chord of parameter length h stays within eps; without a root
  // for a curve that is not rational, as this is asked on every span. A
  // square too small for a double answers no, and step decides.
  bool fits(double h, double eps) const
  {
    const double e = 8.0 * eps, h2 = h * h;
    if (m_rational)
      return bound() * h2 <= e;
    return e * e > 0.0 && m_numerator2 * h2 * h2 <= e * e;
  }

  // The longest parameter step whose chord stays within eps.
  double step(double eps) const
  {
    const double k = bound();
    return k > 0.0 ? std::sqrt(8.0 * eps / k) : HUGE_VAL;
  }

private:
  Vec<Dim> m_origin;
  bool m_rational;
  // The bound of the second derivative: (numerator + reach weight) / minWeight
  // for a rational curve, the root of numerator2 for another.
  double bound() const
  {
    return m_rational ? (m_numerator + m_reach * m_weight) / m_minWeight : std::sqrt(m_numerator2);
  }

  double m_numerator2 = 0.0, m_numerator = 0.0, m_reach = 0.0, m_weight = 0.0;
  double m_minWeight;
};

void appendParam(double t, OdGeDoubleArray& params)
{
  if (params.length() > OdGeSampling::kMaxSamples)
    throw OdError(eInvalidInput);
  params.append(t);
}

// Every chord that starts on the span takes at most the span's own step: a
// rest of the span that needs too many of them is refused at once.
template <int Dim>
void checkRoom(const Span<Dim>& s, bool rational, double from, double eps, const OdGeDoubleArray& params)
{
  ChordBound<Dim> own(s, rational);
  own.add(s);
  if ((s.t1 - from) / own.step(eps) > OdGeSampling::kMaxSamples - params.length())
    throw OdError(eInvalidInput);
}

// Each chord runs on from its start as far as the bound of the spans it has
// crossed allows, but never past a corner.
template <int Dim, class Curve>
void appendChords(SpanWalk<Dim, Curve>& walk, double eps, OdGeDoubleArray& params)
{
  double a = walk.span().t0;
  for (bool more = true; more;)
  {
    ChordBound<Dim> bound(walk.span(), walk.rational());
    for (;;)
    {
      const Span<Dim>& s = walk.span();
      bound.add(s);
      const double b = bound.fits(s.t1 - a, eps) ? s.t1 : std::max(a + bound.step(eps), s.t0);
      if (b < s.t1)
      {
        if (!(b > a))
          throw OdError(eInvalidInput);
        checkRoom(s, walk.rational(), b, eps, params);
        appendParam(b, params);
        a = b;
        break;
      }
      const bool joins = s.joinsNext;
      const double end = s.t1;
      more = walk.next();
      if (!joins || !more)
      {
        appendParam(end, params);
        a = end;
        break;
      }
    }
  }
}

template <int Dim, class Curve>
void appendParams(const Curve& curve, double from, double to, double eps, OdGeDoubleArray& params)
{
  if (curve.numControlPoints() == 0)
    throw OdError(eNotApplicable);
  SpanWalk<Dim, Curve> walk(curve, from, to);
  appendChords(walk, eps, params);
}
} // namespace

namespace OdGeSampling
{
void appendNurbsParams(const OdGeNurbCurve3d& curve, double from, double to, double eps, OdGeDoubleArray& params)
{
  appendParams<3>(curve, from, to, eps, params);
}

void appendNurbsParams(const OdGeNurbCurve2d& curve, double from, double to, double eps, OdGeDoubleArray& params)
{
  appendParams<2>(curve, from, to, eps, params);
}
} // namespace OdGeSampling
