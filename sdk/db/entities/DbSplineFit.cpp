/*
 * Finds the cubic B-spline that passes through given points with given or estimated end tangents.
 * interpolate assigns chord-length parameters from 0 to 1, fills one equation per point from
 * basisAt and one per end tangent, and lets solve turn the right-hand sides into control points.
 * The knots are written before the system is solved, so the frame is usable only when the result
 * is true.
 */
#include "db/entities/DbSplineFit.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kDegree = 3;

// The degree + 1 basis functions that may be non-zero at t, by Cox-de Boor,
// with span the index of the first; the last span is closed at its end.
int basisAt(const std::vector<double>& knots, int count, double t, double (&values)[kDegree + 1])
{
  // Stopping at count - 1 keeps t = 1 in the last real span. With knots 0 0 0 0 0.5 1 1 1 1 and
  // count 5, both t = 0.5 and t = 1 give span 4, so the first basis index is 1.
  int span = kDegree;
  while (span < count - 1 && t >= knots[span + 1])
    ++span;
  double left[kDegree + 1], right[kDegree + 1];
  values[0] = 1.0;
  for (int j = 1; j <= kDegree; ++j)
  {
    left[j] = t - knots[span + 1 - j];
    right[j] = knots[span + j] - t;
    double saved = 0.0;
    for (int r = 0; r < j; ++r)
    {
      const double denominator = right[r + 1] + left[j - r];
      // Repeated knots can make the denominator zero; such a term counts as zero.
      const double temp = denominator == 0.0 ? 0.0 : values[r] / denominator;
      values[r] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    values[j] = saved;
  }
  return span - kDegree;
}

// ezdxf's five-point tangents at the ends (Akima's weights), before scaling.
// Collinear neighbours weigh both sides alike.
OdGeVector3d fivePointTangent(const std::vector<OdGePoint3d>& p, bool atStart)
{
  const std::size_t n = p.size();
  // q(k) = p[k] - p[k - 1] for k in 1..n-1, extended by reflection.
  const auto q = [&](int k) -> OdGeVector3d {
    const auto inner = [&](int i) { return p[std::size_t(i)] - p[std::size_t(i - 1)]; };
    const int m = int(n);
    if (k >= 1 && k <= m - 1)
      return inner(k);
    // Needs at least three points, as it reads two chords. Chords of length 2 then 1 on a line
    // extend backwards to 3 and 4.
    const OdGeVector3d q0 = inner(1) * 2.0 - inner(2);
    if (k == 0)
      return q0;
    if (k == -1)
      return q0 * 2.0 - inner(1);
    const OdGeVector3d qn = inner(m - 1) * 2.0 - inner(m - 2);
    return k == m ? qn : qn * 2.0 - inner(m - 1);
  };
  const int k = atStart ? 0 : int(n) - 1;
  // v1 measures the bend before the end point and v2 the bend after it. With v1 = 3 and v2 = 1,
  // alpha is 0.75 and the tangent leans towards q(k + 1), away from the stronger bend.
  const double v1 = q(k - 1).crossProduct(q(k)).length();
  const double v2 = q(k + 1).crossProduct(q(k + 2)).length();
  const double alpha = v1 + v2 > 0.0 ? v1 / (v1 + v2) : 0.5;
  return q(k) * (1.0 - alpha) + q(k + 1) * alpha;
}

// Gaussian elimination with partial pivoting on rows x 3 right-hand sides.
bool solve(std::vector<std::vector<double>>& a, std::vector<OdGeVector3d>& b)
{
  const std::size_t n = a.size();
  for (std::size_t col = 0; col < n; ++col)
  {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
        pivot = r;
    if (a[pivot][col] == 0.0)
      return false;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (std::size_t r = col + 1; r < n; ++r)
    {
      const double f = a[r][col] / a[col][col];
      if (f == 0.0)
        continue;
      for (std::size_t j = col; j < n; ++j)
        a[r][j] -= f * a[col][j];
      b[r] -= b[col] * f;
    }
  }
  // The test decrements an unsigned index after comparing it, so n = 3 visits 2, 1, 0 and stops.
  for (std::size_t i = n; i-- > 0;)
  {
    OdGeVector3d sum = b[i];
    for (std::size_t j = i + 1; j < n; ++j)
      sum -= b[j] * a[i][j];
    b[i] = sum / a[i][i];
  }
  return true;
}
} // namespace

bool OdDbSplineFit::interpolate(const std::vector<OdGePoint3d>& fitPoints, const OdGeVector3d& startTangent,
                                const OdGeVector3d& endTangent, Frame& frame)
{
  const std::size_t n = fitPoints.size();
  if (n < 2)
    return false;
  // Chords of length 3 and 1 give the parameters 0, 0.75, 1.
  std::vector<double> t(n, 0.0);
  for (std::size_t i = 1; i < n; ++i)
    t[i] = t[i - 1] + fitPoints[i].distanceTo(fitPoints[i - 1]);
  const double total = t.back();
  if (total == 0.0)
    return false;
  for (double& value : t)
    value /= total;
  t.back() = 1.0;
  // Two points have no five-point estimate: the chord stands for both ends.
  const OdGeVector3d chord = fitPoints[n - 1] - fitPoints[0];
  OdGeVector3d start = startTangent, end = endTangent;
  if (start.isZeroLength())
    start = n > 2 ? fivePointTangent(fitPoints, true) : chord;
  if (end.isZeroLength())
    end = n > 2 ? fivePointTangent(fitPoints, false) : chord;
  if (start.isZeroLength() || end.isZeroLength())
    return false;
  // Only the direction of a tangent counts. Its length becomes the total chord length, the average
  // speed over a parameter range of 1.
  start = start.normal() * total;
  end = end.normal() * total;

  // One control point for each equation: n points and two end tangents.
  const std::size_t count = n + 2;
  std::vector<double>& knots = frame.knots;
  // Parameters 0, 0.75, 1 give 0 0 0 0 0.75 1 1 1 1; two points give no inner knot.
  knots.assign(kDegree + 1, 0.0);
  knots.insert(knots.end(), t.begin() + 1, t.end() - 1);
  knots.insert(knots.end(), kDegree + 1, 1.0);

  std::vector<std::vector<double>> rows;
  std::vector<OdGeVector3d> rhs;
  for (std::size_t i = 0; i < n; ++i)
  {
    std::vector<double> row(count, 0.0);
    double values[kDegree + 1];
    const int first = basisAt(knots, int(count), t[i], values);
    for (int j = 0; j <= kDegree; ++j)
      row[std::size_t(first + j)] = values[j];
    rows.push_back(std::move(row));
    rhs.push_back(fitPoints[i].asVector());
  }
  // The end derivatives: P1 - P0 = D0 u(p+1) / p, Pn+1 - Pn = Dn (1 - u(n+1)) / p.
  std::vector<double> first(count, 0.0), last(count, 0.0);
  first[0] = -1.0, first[1] = 1.0;
  last[count - 2] = -1.0, last[count - 1] = 1.0;
  // Each tangent row and its right-hand side must go in at the same position. With the inner knot
  // 0.75 the factors are 0.25 at the start and 0.25 / 3 at the end.
  rows.insert(rows.begin() + 1, first);
  rhs.insert(rhs.begin() + 1, start * (knots[kDegree + 1] / kDegree));
  rows.insert(rows.end() - 1, last);
  rhs.insert(rhs.end() - 1, end * ((1.0 - knots[knots.size() - kDegree - 2]) / kDegree));
  if (!solve(rows, rhs))
    return false;
  frame.controlPoints.clear();
  for (const OdGeVector3d& v : rhs)
    frame.controlPoints.push_back(OdGePoint3d::kOrigin + v);
  return true;
}
