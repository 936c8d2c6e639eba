// Device coordinates of the graphics system: pixels, origin at the top-left
// corner.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint2d.h"
#include "root/OdTypes.h"

struct SDK_EXPORT OdGsDCPoint
{
  OdGsDCPoint() = default;
  OdGsDCPoint(long xx, long yy) : x(xx), y(yy) {}
  bool operator==(const OdGsDCPoint& other) const { return x == other.x && y == other.y; }

  long x = 0;
  long y = 0;
};

// A device rectangle with fractional corners.
struct SDK_EXPORT OdGsDCRectDouble
{
  OdGsDCRectDouble() = default;
  OdGsDCRectDouble(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
    : m_min(minPoint), m_max(maxPoint)
  {
  }

  OdGePoint2d m_min;
  OdGePoint2d m_max;
};
