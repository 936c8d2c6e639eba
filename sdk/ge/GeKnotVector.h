// A non-decreasing sequence of knots with the tolerance under which two knots
// count as one.
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"

class SDK_EXPORT OdGeKnotVector
{
public:
  explicit OdGeKnotVector(double tol = 1e-9);
  OdGeKnotVector(int size, const double* knots, double tol = 1e-9);
  explicit OdGeKnotVector(const OdGeDoubleArray& knots, double tol = 1e-9);

  // Throws OdError(eInvalidInput) for decreasing knots, keeping the old.
  OdGeKnotVector& set(int size, const double* knots, double tol = 1e-9);

  int length() const { return static_cast<int>(m_knots.size()); }
  bool isEmpty() const { return m_knots.isEmpty(); }
  double operator[](int i) const { return m_knots[i]; }
  const double* getPtr() const { return m_knots.getPtr(); }
  const OdGeDoubleArray& getArray() const { return m_knots; }
  double startParam() const;
  double endParam() const;
  double tolerance() const { return m_tol; }
  OdGeKnotVector& setTolerance(double tol);
  // The number of knots within tolerance() of the knot at index i.
  int multiplicityAt(int i) const;
  bool isEqualTo(const OdGeKnotVector& other) const;

private:
  OdGeDoubleArray m_knots;
  double m_tol;
};
