// The nearest point of a curve by brute force: dense samples, then a golden
// section search around the best one. Slow and simple, an oracle for the
// curves' own closest points.
#pragma once
#include <cmath>

namespace GeTest
{
template <class Curve, class Point>
double sampledClosestParam(const Curve& curve, const Point& point, double lo, double hi,
                           int samples = 20000)
{
  const auto dist = [&](double t) { return curve.evalPoint(t).distanceTo(point); };
  double best = lo, bestDist = dist(lo);
  const double step = (hi - lo) / samples;
  for (int i = 1; i <= samples; ++i)
  {
    const double t = lo + step * i;
    const double d = dist(t);
    if (d < bestDist)
      bestDist = d, best = t;
  }
  double a = std::fmax(lo, best - step), b = std::fmin(hi, best + step);
  const double g = 0.6180339887498949;
  for (int i = 0; i < 200 && b - a > 1e-15 * (1.0 + std::fabs(a)); ++i)
  {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (dist(c) < dist(d))
      b = d;
    else
      a = c;
  }
  const double t = 0.5 * (a + b);
  return dist(t) < bestDist ? t : best;
}
} // namespace GeTest
