// Tolerances of geometric comparisons.
#pragma once
#include "SdkExport.h"

// The vector value comes first and the point value second, in storage and in
// the two-value constructor; callers that read the record as two doubles rely
// on that order.
class SDK_EXPORT OdGeTol
{
public:
  constexpr OdGeTol(double t = 1e-10) : m_equalVector(t), m_equalPoint(t) {}
  constexpr OdGeTol(double equalVector, double equalPoint)
    : m_equalVector(equalVector), m_equalPoint(equalPoint)
  {
  }

  double equalVector() const { return m_equalVector; }
  double equalPoint() const { return m_equalPoint; }
  void setEqualVector(double val) { m_equalVector = val; }
  void setEqualPoint(double val) { m_equalPoint = val; }

private:
  double m_equalVector;
  double m_equalPoint;
};

struct SDK_EXPORT OdGeContext
{
  // Process-wide and writable: callers change it around single calls, so
  // everything that defaults to it reads it at each use.
  static OdGeTol gTol;
};
