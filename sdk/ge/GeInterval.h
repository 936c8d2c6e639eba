// A parameter interval with a tolerance.
#pragma once
#include "SdkExport.h"

class SDK_EXPORT OdGeInterval
{
public:
  // Unbounded on both sides: the bounds read -infinity and +infinity.
  explicit OdGeInterval(double tol = 1e-12);
  // The bounds are kept as given, not ordered.
  OdGeInterval(double lower, double upper, double tol = 1e-12);

  OdGeInterval& set(double lower, double upper);

  double lowerBound() const { return m_lower; }
  double upperBound() const { return m_upper; }
  void getBounds(double& lower, double& upper) const;
  bool isBounded() const;
  // upperBound() - lowerBound(); +infinity when unbounded.
  double length() const;

  // Within the bounds widened by the tolerance.
  bool contains(double val) const;
  // Apart by more than the larger of the two tolerances; touching intervals
  // are not disjoint.
  bool isDisjoint(const OdGeInterval& other) const;

private:
  double m_lower;
  double m_upper;
  double m_tol;
};
