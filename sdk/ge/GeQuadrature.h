// Arc length by adaptive Gauss-Legendre quadrature of the speed. Internal to
// the geometry library.
#pragma once
#include <cmath>

namespace OdGeQuadrature
{
// Five-point Gauss-Legendre on [a, b].
template <class Speed>
double gauss5(const Speed& speed, double a, double b)
{
  static const double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831,
                                   -0.9061798459386640, 0.9061798459386640};
  static const double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                     0.2369268850561891, 0.2369268850561891};
  const double half = 0.5 * (b - a);
  const double mid = 0.5 * (a + b);
  double sum = 0.0;
  for (int i = 0; i < 5; ++i)
    sum += kWeights[i] * speed(mid + half * kNodes[i]);
  return sum * half;
}

// Halves each piece until its two halves agree with it within tol (the
// absolute error aimed at on the piece); at most depth levels.
template <class Speed>
double adaptive(const Speed& speed, double a, double b, double whole, double tol, int depth)
{
  const double mid = 0.5 * (a + b);
  const double left = gauss5(speed, a, mid);
  const double right = gauss5(speed, mid, b);
  if (depth <= 0 || std::fabs(left + right - whole) <= tol)
    return left + right;
  return adaptive(speed, a, mid, left, 0.5 * tol, depth - 1) +
         adaptive(speed, mid, b, right, 0.5 * tol, depth - 1);
}

template <class Speed>
double integrate(const Speed& speed, double a, double b, double tol)
{
  if (a == b)
    return 0.0;
  const double sign = b < a ? -1.0 : 1.0;
  const double lo = sign < 0 ? b : a;
  const double hi = sign < 0 ? a : b;
  return sign * adaptive(speed, lo, hi, gauss5(speed, lo, hi), tol > 0 ? tol : 1e-12, 30);
}
} // namespace OdGeQuadrature
