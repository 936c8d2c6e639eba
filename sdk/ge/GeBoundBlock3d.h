// A bounding block in space, kept here as an axis-aligned box.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdGeBoundBlock3d
{
public:
  // A box of no extent at the origin.
  OdGeBoundBlock3d() = default;
  // The box spanned by the two points, in any order.
  OdGeBoundBlock3d(const OdGePoint3d& point1, const OdGePoint3d& point2) { set(point1, point2); }

  OdGeBoundBlock3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
  void getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const;
  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  bool isBox() const { return true; }

  bool operator==(const OdGeBoundBlock3d& other) const
  {
    return m_min == other.m_min && m_max == other.m_max;
  }

private:
  OdGePoint3d m_min;
  OdGePoint3d m_max;
};
