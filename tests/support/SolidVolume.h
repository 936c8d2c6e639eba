// The volume of a solid by its mass properties.
#pragma once
#include "db/entities/Db3dSolid.h"
#include "ge/GeExtents3d.h"

// The volume, or 0 when the solid has no mass properties.
inline double solidVolume(const OdDb3dSolid& solid)
{
  double volume = 0.0, moments[3], products[3], principal[3], radii[3];
  OdGePoint3d centroid;
  OdGeVector3d axes[3];
  OdGeExtents3d extents;
  return solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents) == eOk ? volume
                                                                                                       : 0.0;
}
