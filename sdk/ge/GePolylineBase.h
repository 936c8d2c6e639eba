// The polyline through points in the plane or in space, kept as a record of
// its points, written once over the polyline class, its point and array and
// its kind. Internal to the geometry library.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"

template <class Polyline, class Point, class PointArray, OdGe::EntityId kKind>
class SDK_EXPORT OdGePolylineBase
{
public:
  OdGePolylineBase() = default;
  explicit OdGePolylineBase(const PointArray& points) : m_points(points) {}

  OdGe::EntityId type() const { return kKind; }
  int numFitPoints() const { return static_cast<int>(m_points.size()); }
  Point fitPointAt(int i) const { return m_points[i]; }
  Polyline& setFitPointAt(int i, const Point& point)
  {
    m_points[i] = point;
    return static_cast<Polyline&>(*this);
  }
  const PointArray& points() const { return m_points; }

private:
  PointArray m_points;
};
