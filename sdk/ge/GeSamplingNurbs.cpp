// Chords of NURBS curves by a bound, not by trial points. Where a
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
#include "ge/GeNurbsPrivate.h"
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

// The spans covering [from, to], one after the other. The control points
// of the second derivative that those spans read are made first, in one
// pass over the curve's definition, which keeps that arithmetic free of the
// walk's branches.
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
    m_rational = !m_weights.isEmpty();
    // The first span that reaches past from; its control points start at
    // j - degree.
    m_j = std::max(m_degree, static_cast<int>(std::upper_bound(m_knots + m_degree, m_knots + m_count, from) -
                                              m_knots) - 1) - 1;
    m_base = m_j + 1 - m_degree;
    deriveFrom(m_base);
    if (from < knot(m_degree))
      m_span = outside(from, std::min(knot(m_degree), to));
    else
      next();
  }

  const Span<Dim>& span() const { return m_span; }
  bool rational() const { return m_rational; }
  // The index of the current span's last control point (degree below the
  // first); the span runs from the knot of that index to the next.
  int spanIndex() const { return m_j; }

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
    m_j = m_count - 1;
    if (m_to <= end || m_span.t1 == m_to)
      return false;
    m_span = outside(std::max(end, m_from), m_to);
    return true;
  }

private:
  double knot(int i) const { return m_knots[i]; }
  double weight(int i) const { return m_rational ? m_weights.getPtr()[i] : 1.0; }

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

  // The control point i in homogeneous form (w P, w), or P alone for a
  // curve that is not rational (Lanes == Dim).
  template <int Lanes>
  Vec<Lanes> homogeneous(int i) const
  {
    const auto& point = m_points.getPtr()[i];
    const double w = Lanes > Dim ? m_weights.getPtr()[i] : 1.0;
    Vec<Lanes> h;
    for (int k = 0; k < Dim; ++k)
      h[k] = Lanes > Dim ? point[k] * w : point[k];
    if (Lanes > Dim)
      h[Lanes - 1] = w;
    return h;
  }

  // The control points i - 2 of the second derivative (none for degree 1,
  // straight on each span), each from two of the first derivative's,
  // p (H(i) - H(i - 1)) / (u(i + p) - u(i)), for the control points from
  // first on. Those whose knots run together (at a corner) are 0; no span
  // reads them.
  void deriveFrom(int first)
  {
    if (m_degree < 2 || m_count - first < 3)
      return;
    m_secondNorm2.resize(m_count - first - 2);
    if (m_rational)
    {
      m_second.resize(m_secondNorm2.size());
      deriveLanes<Dim + 1>(first);
    }
    else
      deriveLanes<Dim>(first);
  }

  template <int Lanes>
  void deriveLanes(int first)
  {
    Vec<Lanes> last = homogeneous<Lanes>(first);
    Vec<Lanes> slopeBefore = slopeTo<Lanes>(first + 1, last);
    for (int i = first + 2; i < m_count; ++i)
    {
      const Vec<Lanes> slope = slopeTo<Lanes>(i, last);
      const double g = safeRatio(m_degree - 1, knot(i + m_degree - 1) - knot(i));
      Vec<Lanes> second;
      for (int k = 0; k < Lanes; ++k)
        second[k] = g * (slope[k] - slopeBefore[k]);
      m_secondNorm2[i - 2 - first] = distance2<Dim>(second, Vec<Dim>{});
      if constexpr (Lanes > Dim)
        m_second[i - 2 - first] = second;
      slopeBefore = slope;
    }
  }

  // The first derivative's control point i - 1, from last, H(i - 1), which
  // becomes H(i).
  template <int Lanes>
  Vec<Lanes> slopeTo(int i, Vec<Lanes>& last) const
  {
    const Vec<Lanes> h = homogeneous<Lanes>(i);
    const double f = safeRatio(m_degree, knot(i + m_degree) - knot(i));
    Vec<Lanes> slope;
    for (int k = 0; k < Lanes; ++k)
      slope[k] = f * (h[k] - last[k]);
    last = h;
    return slope;
  }

  // The span [knot j, knot j + 1), with the control points j - degree to j
  // and the second derivative's j - degree to j - 2.
  void load(int j, double t0, double t1, bool joinsNext)
  {
    const int p = m_degree, first = j - p;
    Span<Dim>& s = m_span;
    s.t0 = t0;
    s.t1 = t1;
    s.joinsNext = joinsNext;
    const auto* points = m_points.getPtr();
    const auto& origin = points[first];
    for (int k = 0; k < Dim; ++k)
      s.origin[k] = origin[k];
    const int from = first - m_base, to = j - 2 - m_base;
    if (!m_rational)
    {
      double numerator2 = 0.0;
      for (int i = from; i <= to; ++i)
        numerator2 = std::max(numerator2, m_secondNorm2[i]);
      s.numerator2 = numerator2;
      return;
    }
    double radius2 = 0.0;
    s.minWeight = HUGE_VAL;
    for (int i = first; i <= j; ++i)
    {
      radius2 = std::max(radius2, distance2<Dim>(points[i], origin));
      s.minWeight = std::min(s.minWeight, weight(i));
    }
    s.radius = std::sqrt(radius2);
    double numerator2 = 0.0;
    s.weight = 0.0;
    for (int i = from; i <= to; ++i)
    {
      const Vec<Dim + 1>& r = m_second[i];
      Vec<Dim> shifted;
      for (int k = 0; k < Dim; ++k)
        shifted[k] = r[k] - origin[k] * r[Dim];
      numerator2 = std::max(numerator2, distance2<Dim>(shifted, Vec<Dim>{}));
      s.weight = std::max(s.weight, std::fabs(r[Dim]));
    }
    s.numerator2 = numerator2;
  }

  static double safeRatio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

  double m_from, m_to;
  int m_degree = 0;
  OdGeKnotVector m_knotVector;
  typename PointsOf<Curve>::Type m_points;
  OdGeDoubleArray m_weights;
  bool m_rational = false;
  int m_count = 0;
  const double* m_knots = nullptr;
  int m_numKnots = 0;
  int m_j = 0;
  Span<Dim> m_span;
  // The second derivative's control points from m_base on, homogeneous
  // (for a rational curve only), and the squared lengths of their first Dim
  // coordinates.
  int m_base = 0;
  std::vector<Vec<Dim + 1>> m_second;
  std::vector<double> m_secondNorm2;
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

// The parameters chosen, each with the span it was chosen on, at or before
// its own, from which its evaluation walks the knots.
struct Chosen
{
  OdGeDoubleArray& params;
  std::vector<int> spans;

  void add(double t, int span)
  {
    if (params.length() > OdGeSampling::kMaxSamples)
      throw OdError(eInvalidInput);
    params.append(t);
    spans.push_back(span);
  }
};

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
void appendChords(SpanWalk<Dim, Curve>& walk, double eps, Chosen& chosen)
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
        checkRoom(s, walk.rational(), b, eps, chosen.params);
        chosen.add(b, walk.spanIndex());
        a = b;
        break;
      }
      const bool joins = s.joinsNext;
      const double end = s.t1;
      const int span = walk.spanIndex();
      more = walk.next();
      if (!joins || !more)
      {
        chosen.add(end, span);
        a = end;
        break;
      }
    }
  }
}

template <int Dim, class Curve>
void appendSamples(const Curve& curve, double from, double to, double eps, typename PointsOf<Curve>::Type& points,
                   OdGeDoubleArray& params)
{
  const OdGeNurbsCore* core = OdGeNurbsAccess::core(curve);
  if (!core)
    throw OdError(eNotApplicable);
  SpanWalk<Dim, Curve> walk(curve, from, to);
  const unsigned first = params.length();
  Chosen chosen{params, {walk.spanIndex()}};
  params.append(from);
  appendChords(walk, eps, chosen);
  points.reserve(points.length() + params.length() - first);
  double out[Dim];
  typename PointsOf<Curve>::Type::value_type p;
  for (unsigned i = first; i < params.length(); ++i)
  {
    core->evalFrom(params.getPtr()[i], chosen.spans[i - first], 0, out);
    for (int k = 0; k < Dim; ++k)
      p[k] = out[k];
    points.append(p);
  }
}
} // namespace

namespace OdGeSampling
{
void appendNurbsSamples(const OdGeNurbCurve3d& curve, double from, double to, double eps, OdGePoint3dArray& points,
                        OdGeDoubleArray& params)
{
  appendSamples<3>(curve, from, to, eps, points, params);
}

void appendNurbsSamples(const OdGeNurbCurve2d& curve, double from, double to, double eps, OdGePoint2dArray& points,
                        OdGeDoubleArray& params)
{
  appendSamples<2>(curve, from, to, eps, points, params);
}
} // namespace OdGeSampling
