// Extents in a local frame: a centre and a half-size vector; the box reaches
// from centre - halfSize to centre + halfSize.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdGeLcsExtents3d
{
public:
  // Every component the largest finite double: "not known yet".
  static const OdGeLcsExtents3d kUndefinedLcsValue;
  static const OdGeExtents3d kUndefinedWcsValue;

  constexpr OdGeLcsExtents3d() = default;
  constexpr OdGeLcsExtents3d(const OdGePoint3d& center, const OdGeVector3d& halfSize)
    : m_center(center), m_halfSize(halfSize)
  {
  }

  const OdGePoint3d& center() const { return m_center; }
  const OdGeVector3d& halfSize() const { return m_halfSize; }
  void set(const OdGePoint3d& center, const OdGeVector3d& halfSize);
  OdGePoint3d minPoint() const { return m_center - m_halfSize; }
  OdGePoint3d maxPoint() const { return m_center + m_halfSize; }

  OdGePoint3d m_center;
  OdGeVector3d m_halfSize;
};
