// Extents in a local frame of the plane: a centre and a half-size vector.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

class SDK_EXPORT OdGeLcsExtents2d
{
public:
  // Every component the largest finite double: "not known yet".
  static const OdGeLcsExtents2d kUndefinedLcsValue;
  static const OdGeExtents2d kUndefinedWcsValue;

  constexpr OdGeLcsExtents2d() = default;
  constexpr OdGeLcsExtents2d(const OdGePoint2d& center, const OdGeVector2d& halfSize)
    : m_center(center), m_halfSize(halfSize)
  {
  }

  const OdGePoint2d& center() const { return m_center; }
  const OdGeVector2d& halfSize() const { return m_halfSize; }
  void set(const OdGePoint2d& center, const OdGeVector2d& halfSize);
  OdGePoint2d minPoint() const { return m_center - m_halfSize; }
  OdGePoint2d maxPoint() const { return m_center + m_halfSize; }

  OdGePoint2d m_center;
  OdGeVector2d m_halfSize;
};
