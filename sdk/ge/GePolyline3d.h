// A polyline through points in space, kept as a record of its points.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeArrays.h"

class SDK_EXPORT OdGePolyline3d
{
public:
  OdGePolyline3d() = default;
  explicit OdGePolyline3d(const OdGePoint3dArray& points) : m_points(points) {}

  OdGe::EntityId type() const { return OdGe::kPolyline3d; }
  int numFitPoints() const { return static_cast<int>(m_points.size()); }
  OdGePoint3d fitPointAt(int i) const { return m_points[i]; }
  OdGePolyline3d& setFitPointAt(int i, const OdGePoint3d& point);
  const OdGePoint3dArray& points() const { return m_points; }

private:
  OdGePoint3dArray m_points;
};
