// A polyline through points in the plane, kept as a record of its points.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeArrays.h"

class SDK_EXPORT OdGePolyline2d
{
public:
  OdGePolyline2d() = default;
  explicit OdGePolyline2d(const OdGePoint2dArray& points) : m_points(points) {}

  OdGe::EntityId type() const { return OdGe::kPolyline2d; }
  int numFitPoints() const { return static_cast<int>(m_points.size()); }
  OdGePoint2d fitPointAt(int i) const { return m_points[i]; }
  OdGePolyline2d& setFitPointAt(int i, const OdGePoint2d& point);
  const OdGePoint2dArray& points() const { return m_points; }

private:
  OdGePoint2dArray m_points;
};
