#include "curves/constructions/WyConstructionsSplinePrivate.h"

#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace WyCurvesHelper
{
namespace SplineSnap
{
namespace
{
// A polynomial on [0, 1] by its Bernstein coefficients, per coordinate.
typedef std::vector<double> Bernstein;

// The binomial coefficients of degree n.
Bernstein binomials(int n)
{
  Bernstein row(std::size_t(n + 1), 1.0);
  for (int k = 1; k < n; ++k)
    row[std::size_t(k)] = row[std::size_t(k - 1)] * double(n - k + 1) / double(k);
  return row;
}

Bernstein product(const Bernstein& a, const Bernstein& b)
{
  const int m = int(a.size()) - 1, n = int(b.size()) - 1;
  const Bernstein bm = binomials(m), bn = binomials(n), bmn = binomials(m + n);
  Bernstein c(std::size_t(m + n + 1), 0.0);
  for (int i = 0; i <= m; ++i)
  {
    const double ai = bm[std::size_t(i)] * a[std::size_t(i)];
    for (int j = 0; j <= n; ++j)
      c[std::size_t(i + j)] += ai * bn[std::size_t(j)] * b[std::size_t(j)];
  }
  for (int k = 0; k <= m + n; ++k)
    c[std::size_t(k)] /= bmn[std::size_t(k)];
  return c;
}

// The derivative up to the positive factor of the degree.
Bernstein derivative(const Bernstein& a)
{
  Bernstein d;
  for (std::size_t i = 1; i < a.size(); ++i)
    d.push_back(a[i] - a[i - 1]);
  return d;
}

Bernstein combine(const Bernstein& a, double s, const Bernstein& b, double r)
{
  Bernstein c(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    c[i] = s * a[i] + r * b[i];
  return c;
}

Bernstein add(const Bernstein& a, const Bernstein& b)
{
  return combine(a, 1.0, b, 1.0);
}

// With the curve N / w (w = 1 when polynomial), the sign of
// (N'w - N w') . (Q w - N), which is w^3 times the tangent's product with
// the pick's offset.
Bernstein perpendicularFunction(const std::vector<Bernstein>& n, const Bernstein& w, bool rational,
                                const OdGePoint3d& pick)
{
  const double q[3] = {pick.x, pick.y, pick.z};
  const Bernstein dw = derivative(w);
  Bernstein h;
  for (int k = 0; k < 3; ++k)
  {
    const Bernstein tangent =
      rational ? combine(product(derivative(n[k]), w), 1.0, product(n[k], dw), -1.0) : derivative(n[k]);
    const Bernstein term = product(tangent, combine(w, q[k], n[k], -1.0));
    h = h.empty() ? term : add(h, term);
  }
  return h;
}

double noiseOf(const Bernstein& c)
{
  double scale = 0.0;
  for (double v : c)
    scale = std::max(scale, std::fabs(v));
  return scale * 1e-13;
}

// Sign changes of the coefficients, those within noise of zero left out;
// they bound the roots in (0, 1) and share their parity.
int signChanges(const Bernstein& c)
{
  const double noise = noiseOf(c);
  int changes = 0, last = 0;
  for (double v : c)
  {
    const int sign = v > noise ? 1 : (v < -noise ? -1 : 0);
    if (sign != 0 && last != 0 && sign != last)
      ++changes;
    if (sign != 0)
      last = sign;
  }
  return changes;
}

void halve(const Bernstein& c, Bernstein& left, Bernstein& right)
{
  Bernstein work = c;
  const std::size_t n = c.size();
  left.resize(n);
  right.resize(n);
  for (std::size_t level = 0; level < n; ++level)
  {
    left[level] = work[0];
    right[n - 1 - level] = work[n - 1 - level];
    for (std::size_t i = 0; i + 1 < n - level; ++i)
      work[i] = 0.5 * (work[i] + work[i + 1]);
  }
}

// The halving stops at this depth: a double root (a pick on the curve's
// evolute) keeps two changes to the end.
constexpr int kIsolationDepth = 40;

void isolate(const Bernstein& c, double a, double b, int depth, OdArray<SplineParamRange>& ranges)
{
  const int changes = signChanges(c);
  if (changes == 0)
    return;
  // A root at an end (an end that is a foot) hides the sign there: the
  // range is halved until the change inside is apart from it.
  const double noise = noiseOf(c);
  const bool endsSigned = std::fabs(c.front()) > noise && std::fabs(c.back()) > noise;
  if ((changes == 1 && endsSigned) || depth >= kIsolationDepth)
  {
    ranges.append(SplineParamRange(a, b));
    return;
  }
  Bernstein left, right;
  halve(c, left, right);
  const double m = a + (b - a) * 0.5;
  isolate(left, a, m, depth + 1, ranges);
  isolate(right, m, b, depth + 1, ranges);
}
} // namespace

bool IsolatePerpendicularPoints(SISLCurve* pPiece, const OdGePoint3d& pick, OdArray<SplineParamRange>& ranges)
{
  ranges.clear();
  if (!pPiece || pPiece->idim != 3 || pPiece->ik < 2)
    return false;
  // A clamped piece of one span is its own Bezier form.
  const int ik = pPiece->ik;
  const double* et = pPiece->et;
  const bool bezier = pPiece->in == ik && et[0] == et[ik - 1] && et[ik] == et[2 * ik - 1];
  CWySislCurveAutoPtr converted;
  int status = 0;
  if (!bezier)
  {
    s1730(pPiece, &converted.slot(), &status);
    if (status != 0 || !converted.get())
      return false;
  }
  SISLCurve* pBezier = converted.get() ? converted.get() : pPiece;
  const SISLCurve& b = *pBezier;
  const bool rational = b.ikind == 2 || b.ikind == 4;
  const int width = rational ? 4 : 3, order = b.ik;
  std::vector<double> records(std::size_t(order * width));
  std::vector<Bernstein> n(3, Bernstein(std::size_t(order)));
  Bernstein w(std::size_t(order), 1.0);
  for (int s = 0; s < b.in / order; ++s)
  {
    double start = 0.0, end = 0.0;
    s1732(pBezier, s, &start, &end, records.data(), &status);
    if (status != 0)
      return false;
    if (end <= start)
      continue;
    for (int i = 0; i < order; ++i)
    {
      for (int k = 0; k < 3; ++k)
        n[std::size_t(k)][std::size_t(i)] = records[std::size_t(i * width + k)];
      if (rational)
        w[std::size_t(i)] = records[std::size_t(i * width + 3)];
    }
    isolate(perpendicularFunction(n, w, rational, pick), start, end, 0, ranges);
  }
  return true;
}
} // namespace SplineSnap
} // namespace WyCurvesHelper
