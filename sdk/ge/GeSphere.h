// A sphere, kept as a record of its centre and radius.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdGeSphere
{
public:
  // The unit sphere about the origin.
  OdGeSphere() = default;
  OdGeSphere(double radius, const OdGePoint3d& center) : m_center(center), m_radius(radius) {}

  OdGe::EntityId type() const { return OdGe::kSphere; }
  OdGeSphere& set(double radius, const OdGePoint3d& center);
  double radius() const { return m_radius; }
  const OdGePoint3d& center() const { return m_center; }
  // The box from center - radius to center + radius on every axis.
  void getGeomExtents(OdGeExtents3d& extents) const;

private:
  OdGePoint3d m_center;
  double m_radius = 1.0;
};
