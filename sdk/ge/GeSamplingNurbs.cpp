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

template <int Dim>
double distance(const Vec<Dim>& a, const Vec<Dim>& b)
{
  double sum = 0.0;
  for (int k = 0; k < Dim; ++k)
    sum += (a[k] - b[k]) * (a[k] - b[k]);
  return std::sqrt(sum);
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
  // The span's first control point, and the distance of its farthest one.
  Vec<Dim> origin{};
  double radius = 0.0;
  // The largest |R - origin Rw| and |Rw| over the homogeneous control points
  // (R, Rw) of the second derivative.
  double numerator = 0.0;
  double weight = 0.0;
  double minWeight = 1.0;
};

// The definition of a curve in homogeneous form, and the control points of
// the first derivative.
template <int Dim, class Curve>
class Definition
{
public:
  explicit Definition(const Curve& curve)
    : m_curve(curve), m_degree(curve.degree()), m_count(curve.numControlPoints())
  {
    m_points.resize(m_count);
    for (int i = 0; i < m_count; ++i)
    {
      const auto p = curve.controlPointAt(i);
      const double w = curve.weightAt(i);
      for (int k = 0; k < Dim; ++k)
        m_points[i][k] = p[k] * w;
      m_points[i][Dim] = w;
    }
    m_slopes.resize(std::max(0, m_count - 1));
    for (int i = 0; i + 1 < m_count; ++i)
    {
      const double dt = knot(i + m_degree + 1) - knot(i + 1);
      for (int k = 0; k <= Dim; ++k)
        m_slopes[i][k] = dt > 0.0 ? m_degree * (m_points[i + 1][k] - m_points[i][k]) / dt : 0.0;
    }
  }

  double knot(int i) const { return m_curve.knotAt(i); }

  // The spans covering [from, to], in order.
  std::vector<Span<Dim>> spans(double from, double to) const
  {
    std::vector<Span<Dim>> out;
    const double start = knot(m_degree), end = knot(m_count);
    if (from < start)
      out.push_back(outside(from, std::min(start, to)));
    for (int j = m_degree; j < m_count; ++j)
    {
      const double t0 = std::max(knot(j), from), t1 = std::min(knot(j + 1), to);
      if (t0 < t1)
        out.push_back(span(j, t0, t1, t1 < std::min(end, to) && multiplicity(j + 1) < m_degree));
    }
    if (to > end)
      out.push_back(outside(std::max(end, from), to));
    return out;
  }

private:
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
    while (i + m < m_curve.numKnots() && knot(i + m) == knot(i))
      ++m;
    return m;
  }

  Vec<Dim> cartesian(int i) const
  {
    Vec<Dim> p;
    for (int k = 0; k < Dim; ++k)
      p[k] = m_points[i][k] / m_points[i][Dim];
    return p;
  }

  // The span [knot j, knot j + 1), with the control points j - degree to j.
  Span<Dim> span(int j, double t0, double t1, bool joinsNext) const
  {
    Span<Dim> s = outside(t0, t1);
    s.joinsNext = joinsNext;
    s.origin = cartesian(j - m_degree);
    for (int i = j - m_degree; i <= j; ++i)
    {
      s.radius = std::max(s.radius, distance<Dim>(cartesian(i), s.origin));
      s.minWeight = std::min(s.minWeight, m_points[i][Dim]);
    }
    // The second derivative's control points j - degree to j - 2; none for
    // a curve of degree 1, which is straight on each span.
    for (int i = j - m_degree; i <= j - 2; ++i)
    {
      const double f = (m_degree - 1) / (knot(i + m_degree + 1) - knot(i + 2));
      Vec<Dim> r;
      const double rw = f * (m_slopes[i + 1][Dim] - m_slopes[i][Dim]);
      for (int k = 0; k < Dim; ++k)
        r[k] = f * (m_slopes[i + 1][k] - m_slopes[i][k]) - s.origin[k] * rw;
      s.numerator = std::max(s.numerator, distance<Dim>(r, Vec<Dim>{}));
      s.weight = std::max(s.weight, std::fabs(rw));
    }
    return s;
  }

  const Curve& m_curve;
  int m_degree;
  int m_count;
  std::vector<Vec<Dim + 1>> m_points;
  std::vector<Vec<Dim + 1>> m_slopes;
};

// The bound over the spans that one chord crosses, taken about the origin
// of its first span: the chord's ends lie within the spans' control points.
template <int Dim>
class ChordBound
{
public:
  explicit ChordBound(const Span<Dim>& first) : m_origin(first.origin) {}

  void add(const Span<Dim>& s)
  {
    const double shift = distance<Dim>(s.origin, m_origin);
    m_numerator = std::max(m_numerator, s.numerator + shift * s.weight);
    m_reach = std::max(m_reach, shift + s.radius);
    m_weight = std::max(m_weight, s.weight);
    m_minWeight = std::min(m_minWeight, s.minWeight);
  }

  // The longest parameter step whose chord stays within eps.
  double step(double eps) const
  {
    const double k = (m_numerator + m_reach * m_weight) / m_minWeight;
    return k > 0.0 ? std::sqrt(8.0 * eps / k) : HUGE_VAL;
  }

private:
  Vec<Dim> m_origin;
  double m_numerator = 0.0, m_reach = 0.0, m_weight = 0.0, m_minWeight = HUGE_VAL;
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
void checkRoom(const Span<Dim>& s, double from, double eps, const OdGeDoubleArray& params)
{
  ChordBound<Dim> own(s);
  own.add(s);
  if ((s.t1 - from) / own.step(eps) > OdGeSampling::kMaxSamples - params.length())
    throw OdError(eInvalidInput);
}

// Each chord runs on from its start as far as the bound of the spans it has
// crossed allows, but never past a corner.
template <int Dim>
void appendChords(const std::vector<Span<Dim>>& spans, double eps, OdGeDoubleArray& params)
{
  std::size_t i = 0;
  double a = spans.front().t0;
  while (i < spans.size())
  {
    ChordBound<Dim> bound(spans[i]);
    for (std::size_t j = i;; ++j)
    {
      bound.add(spans[j]);
      const double b = std::max(a + bound.step(eps), spans[j].t0);
      if (b < spans[j].t1)
      {
        if (!(b > a))
          throw OdError(eInvalidInput);
        checkRoom(spans[j], b, eps, params);
        appendParam(b, params);
        a = b;
        i = j;
        break;
      }
      if (!spans[j].joinsNext || j + 1 == spans.size())
      {
        a = spans[j].t1;
        appendParam(a, params);
        i = j + 1;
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
  const Definition<Dim, Curve> definition(curve);
  appendChords<Dim>(definition.spans(from, to), eps, params);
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
