// Axis-by-axis box operations shared by the 2D and 3D extents. Internal to
// the geometry library; P is a point type with operator[] and N axes.
#pragma once
#include <algorithm>

namespace OdGeExtentsOps
{
template <unsigned N, class P>
bool isValid(const P& lo, const P& hi)
{
  for (unsigned i = 0; i < N; ++i)
    if (!(lo[i] <= hi[i]))
      return false;
  return true;
}

// Grows [lo, hi] by the box [a, b]; an invalid [lo, hi] is replaced.
template <unsigned N, class P>
void add(P& lo, P& hi, const P& a, const P& b)
{
  if (!isValid<N>(lo, hi))
  {
    lo = a;
    hi = b;
    return;
  }
  for (unsigned i = 0; i < N; ++i)
  {
    lo[i] = std::min(lo[i], a[i]);
    hi[i] = std::max(hi[i], b[i]);
  }
}

template <unsigned N, class P>
bool contains(const P& lo, const P& hi, const P& p, double tol)
{
  if (!isValid<N>(lo, hi))
    return false;
  for (unsigned i = 0; i < N; ++i)
    if (p[i] < lo[i] - tol || p[i] > hi[i] + tol)
      return false;
  return true;
}

// Whether every axis of [a0, a1] lies within [b0, b1].
template <unsigned N, class P>
bool inside(const P& a0, const P& a1, const P& b0, const P& b1)
{
  for (unsigned i = 0; i < N; ++i)
    if (a0[i] < b0[i] || a1[i] > b1[i])
      return false;
  return true;
}

// 0 apart (or either invalid), 2 [a0, a1] inside [b0, b1] (equal boxes
// included), 3 [b0, b1] inside [a0, a1], 1 otherwise; boxes that only touch
// overlap. [r0, r1] receives the common box unless the result is 0.
template <unsigned N, class P>
int intersect(const P& a0, const P& a1, const P& b0, const P& b1, P& r0, P& r1)
{
  if (!isValid<N>(a0, a1) || !isValid<N>(b0, b1))
    return 0;
  P lo = a0;
  P hi = a1;
  for (unsigned i = 0; i < N; ++i)
  {
    lo[i] = std::max(a0[i], b0[i]);
    hi[i] = std::min(a1[i], b1[i]);
  }
  if (!isValid<N>(lo, hi))
    return 0;
  r0 = lo;
  r1 = hi;
  if (inside<N>(a0, a1, b0, b1))
    return 2;
  return inside<N>(b0, b1, a0, a1) ? 3 : 1;
}
} // namespace OdGeExtentsOps
