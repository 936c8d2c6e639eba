// Where block references and underlays put their own coordinates in the
// world: scaled, turned about the normal and moved to the position in the
// arbitrary-axis frame of the normal.
#pragma once
#include <cmath>

#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeScale3d.h"
#include "ge/GeVector3d.h"

inline OdGeMatrix3d odDbPlacement(const OdGePoint3d& position, const OdGeVector3d& normal, double rotation,
                                  const OdGeScale3d& scale)
{
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(normal);
  const double c = std::cos(rotation), s = std::sin(rotation);
  OdGeMatrix3d placed;
  placed.setCoordSystem(position, frame * OdGeVector3d(c * scale.sx, s * scale.sx, 0.0),
                        frame * OdGeVector3d(-s * scale.sy, c * scale.sy, 0.0),
                        frame * OdGeVector3d(0.0, 0.0, scale.sz));
  return placed;
}
