// Comparisons of computed geometry against independent values, in units in
// the last place.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ge/GeMatrix2d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "support/GeConstants.h"

namespace GeTest
{
// Bit for bit, where the computation must not round.
inline void expectExact(const OdGeVector3d& v, double x, double y, double z)
{
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
}

inline void expectExact(const OdGePoint3d& p, double x, double y, double z)
{
  expectExact(p.asVector(), x, y, z);
}

inline std::vector<double> values(double d) { return {d}; }
inline std::vector<double> values(const OdGePoint3d& p) { return {p.x, p.y, p.z}; }
inline std::vector<double> values(const OdGeVector3d& v) { return {v.x, v.y, v.z}; }
inline std::vector<double> values(const OdGePoint2d& p) { return {p.x, p.y}; }
inline std::vector<double> values(const OdGeVector2d& v) { return {v.x, v.y}; }
inline std::vector<double> values(const OdGeMatrix3d& m) { return {&m.entry[0][0], &m.entry[0][0] + 16}; }
inline std::vector<double> values(const OdGeMatrix2d& m) { return {&m.entry[0][0], &m.entry[0][0] + 9}; }

inline OdGePoint3d point(const double (&c)[3]) { return {c[0], c[1], c[2]}; }
inline OdGeVector3d vector(const double (&c)[3]) { return {c[0], c[1], c[2]}; }
inline OdGePoint2d point(const double (&c)[2]) { return {c[0], c[1]}; }
inline OdGeVector2d vector(const double (&c)[2]) { return {c[0], c[1]}; }
template <std::size_t N, class M>
M matrix(const double (&e)[N])
{
  M m;
  std::copy(e, e + N, &m.entry[0][0]);
  return m;
}

inline double ulpOf(double v)
{
  v = std::fabs(v);
  return std::nextafter(v, INFINITY) - v;
}

// Every entry within maxUlps units in the last place of the largest expected
// magnitude (or of minScale when that is larger): the entries of one result
// are computed at that scale, so a near-zero entry cannot be held to its own
// ulp.
template <class T, std::size_t N>
testing::AssertionResult ulpsClose(const T& actual, const double (&expected)[N], int maxUlps = 4,
                                   double minScale = DBL_MIN)
{
  const std::vector<double> got = values(actual);
  if (got.size() != N)
    return testing::AssertionFailure() << "size " << got.size() << " vs " << N;
  double scale = minScale;
  for (double e : expected)
    scale = std::max(scale, std::fabs(e));
  const double unit = ulpOf(scale);
  for (std::size_t i = 0; i < N; ++i)
  {
    const double diff = std::fabs(got[i] - expected[i]);
    if (!(diff <= maxUlps * unit))
      return testing::AssertionFailure()
             << "entry " << i << ": " << testing::PrintToString(got[i]) << " vs "
             << testing::PrintToString(expected[i]) << ", " << diff / unit << " ulps of " << scale;
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult ulpsClose(double actual, double expected, int maxUlps = 4)
{
  const double e[1] = {expected};
  return ulpsClose(actual, e, maxUlps);
}

// Angles are computed on the scale of a radian, so a small angle is held to
// the ulps of 1, not to its own.
inline testing::AssertionResult angleClose(double actual, double expected, int maxUlps = 4)
{
  const double e[1] = {expected};
  return ulpsClose(actual, e, maxUlps, 1.0);
}

// Restores OdGeContext::gTol when a test that changes it ends.
class GlobalTolGuard
{
public:
  GlobalTolGuard() : m_saved(OdGeContext::gTol) {}
  ~GlobalTolGuard() { OdGeContext::gTol = m_saved; }

private:
  OdGeTol m_saved;
};
} // namespace GeTest
