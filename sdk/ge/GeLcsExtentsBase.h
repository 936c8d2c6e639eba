// Extents in a local frame of the plane or of space, written once over the
// point and vector: a centre and a half-size vector, the box reaching from
// centre - halfSize to centre + halfSize. Internal to the geometry library.
#pragma once
#include "SdkExport.h"

template <class Point, class Vector>
class SDK_EXPORT OdGeLcsExtentsBase
{
public:
  constexpr OdGeLcsExtentsBase() = default;
  constexpr OdGeLcsExtentsBase(const Point& center, const Vector& halfSize) : m_center(center), m_halfSize(halfSize)
  {
  }

  const Point& center() const { return m_center; }
  const Vector& halfSize() const { return m_halfSize; }
  void set(const Point& center, const Vector& halfSize)
  {
    m_center = center;
    m_halfSize = halfSize;
  }
  Point minPoint() const { return m_center - m_halfSize; }
  Point maxPoint() const { return m_center + m_halfSize; }

  Point m_center;
  Vector m_halfSize;
};
