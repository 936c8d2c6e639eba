// Comparisons of points and vectors that print both values when they fail:
//   EXPECT_TRUE(IsNear(actual, expected, tol))      every coordinate within tol
//   EXPECT_TRUE(IsWithin(actual, expected, tol))    no farther apart than tol
// for OdGePoint2d, OdGePoint3d, OdGeVector2d and OdGeVector3d.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

namespace GeExpect
{
inline std::vector<double> coordinates(const OdGePoint2d& p) { return {p.x, p.y}; }
inline std::vector<double> coordinates(const OdGeVector2d& v) { return {v.x, v.y}; }
inline std::vector<double> coordinates(const OdGePoint3d& p) { return {p.x, p.y, p.z}; }
inline std::vector<double> coordinates(const OdGeVector3d& v) { return {v.x, v.y, v.z}; }

// "(x, y, z)" to 17 significant digits.
template <class T>
std::string text(const T& value)
{
  std::ostringstream out;
  out << std::setprecision(17) << '(';
  const std::vector<double> c = coordinates(value);
  for (std::size_t i = 0; i < c.size(); ++i)
    out << (i ? ", " : "") << c[i];
  out << ')';
  return out.str();
}

template <class T>
testing::AssertionResult verdict(bool ok, const T& actual, const T& expected, const char* how, double tol)
{
  if (ok)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << text(actual) << " vs " << text(expected) << ": " << how << " " << tol;
}
} // namespace GeExpect

// The expected value takes the actual one's type, so that it may be braced.
template <class T>
testing::AssertionResult IsNear(const T& actual, const std::common_type_t<T>& expected, double tol)
{
  const std::vector<double> a = GeExpect::coordinates(actual), e = GeExpect::coordinates(expected);
  bool ok = true;
  for (std::size_t i = 0; i < a.size(); ++i)
    ok = ok && std::fabs(a[i] - e[i]) <= tol;
  return GeExpect::verdict(ok, actual, expected, "a coordinate differs by more than", tol);
}

template <class T>
testing::AssertionResult IsWithin(const T& actual, const std::common_type_t<T>& expected, double tol)
{
  const std::vector<double> a = GeExpect::coordinates(actual), e = GeExpect::coordinates(expected);
  double squared = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i)
    squared += (a[i] - e[i]) * (a[i] - e[i]);
  return GeExpect::verdict(std::sqrt(squared) <= tol, actual, expected, "farther apart than", tol);
}
