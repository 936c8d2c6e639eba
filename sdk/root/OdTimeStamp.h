// A point in time as a Julian date: the day number plus the fraction of the
// day since midnight.
#pragma once
#include "SdkExport.h"

class SDK_EXPORT OdTimeStamp
{
public:
  // The Julian date 0.0.
  OdTimeStamp() = default;

  // The value given to setJulianFraction, unrounded.
  double julianFraction() const { return m_julianDate; }
  void setJulianFraction(double julianDate) { m_julianDate = julianDate; }

private:
  double m_julianDate = 0.0;
};
