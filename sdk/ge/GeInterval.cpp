/*
 * Holds a parameter range with its own tolerance and answers containment and overlap, with
 * infinite bounds for open sides.
 */
#include "ge/GeInterval.h"

#include <algorithm>
#include <cmath>
#include <limits>

OdGeInterval::OdGeInterval(double tol)
  : m_lower(-std::numeric_limits<double>::infinity()),
    m_upper(std::numeric_limits<double>::infinity()), m_tol(tol)
{
}

OdGeInterval::OdGeInterval(double lower, double upper, double tol)
  : m_lower(lower), m_upper(upper), m_tol(tol)
{
}

OdGeInterval& OdGeInterval::set(double lower, double upper)
{
  m_lower = lower;
  m_upper = upper;
  return *this;
}

void OdGeInterval::getBounds(double& lower, double& upper) const
{
  lower = m_lower;
  upper = m_upper;
}

bool OdGeInterval::isBounded() const
{
  return std::isfinite(m_lower) && std::isfinite(m_upper);
}

double OdGeInterval::length() const
{
  // Negative when the bounds were given in reverse.
  return m_upper - m_lower;
}

bool OdGeInterval::contains(double val) const
{
  return m_lower - m_tol <= val && val <= m_upper + m_tol;
}

bool OdGeInterval::isDisjoint(const OdGeInterval& other) const
{
  const double tol = std::max(m_tol, other.m_tol);
  // With a tolerance of 0.1, [0, 1] and [1.05, 2] are not disjoint, because 1.1 is not below 1.05.
  return m_upper + tol < other.m_lower || other.m_upper + tol < m_lower;
}
