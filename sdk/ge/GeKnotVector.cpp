/*
 * Stores a knot sequence and refuses a decreasing one before it is taken over. Order is checked
 * exactly, while the tolerance serves only to count repeated knots and to compare vectors.
 */
#include "ge/GeKnotVector.h"

#include <algorithm>
#include <cmath>

#include "root/OdError.h"

OdGeKnotVector::OdGeKnotVector(double tol) : m_tol(tol) {}

OdGeKnotVector::OdGeKnotVector(int size, const double* knots, double tol) : m_tol(tol)
{
  set(size, knots, tol);
}

namespace
{
void checkRising(int size, const double* knots)
{
  // Equal neighbours pass: 0, 0, 1 is accepted, while 0, 2, 1 throws.
  for (int i = 1; i < size; ++i)
    if (knots[i] < knots[i - 1])
      throw OdError(eInvalidInput);
}
} // namespace

// Shares the array's buffer, as copies of the SDK's arrays do.
OdGeKnotVector::OdGeKnotVector(const OdGeDoubleArray& knots, double tol) : m_knots(knots), m_tol(tol)
{
  checkRising(static_cast<int>(knots.size()), knots.getPtr());
}

OdGeKnotVector& OdGeKnotVector::set(int size, const double* knots, double tol)
{
  checkRising(size, knots);
  OdGeDoubleArray values;
  values.resize(std::max(size, 0));
  // Filling a separate array first lets knots point into this vector's own buffer.
  std::copy(knots, knots + values.size(), values.asArrayPtr());
  m_knots = values;
  m_tol = tol;
  return *this;
}

double OdGeKnotVector::startParam() const
{
  return m_knots.isEmpty() ? 0.0 : m_knots[0];
}

double OdGeKnotVector::endParam() const
{
  return m_knots.isEmpty() ? 0.0 : m_knots[m_knots.size() - 1];
}

OdGeKnotVector& OdGeKnotVector::setTolerance(double tol)
{
  m_tol = tol;
  return *this;
}

int OdGeKnotVector::multiplicityAt(int i) const
{
  int count = 0;
  // The knot at i counts itself, so 0, 0, 0, 1 gives 3 at index 1.
  for (unsigned int j = 0; j < m_knots.size(); ++j)
    if (std::fabs(m_knots[j] - m_knots[i]) <= m_tol)
      ++count;
  return count;
}

bool OdGeKnotVector::isEqualTo(const OdGeKnotVector& other) const
{
  if (other.length() != length())
    return false;
  // Only this vector's tolerance is used, so swapping the operands can change the answer.
  for (int i = 0; i < length(); ++i)
    if (std::fabs(m_knots[i] - other.m_knots[i]) > m_tol)
      return false;
  return true;
}
