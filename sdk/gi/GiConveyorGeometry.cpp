#include "gi/GiConveyorGeometry.h"

#include <cmath>

OdGiEmptyGeometry OdGiEmptyGeometry::kVoid;

OdGeCircArc3d odGiArcOfSweep(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                             const OdGeVector3d& startVector, double sweepAngle)
{
  const double sign = sweepAngle < 0.0 ? -1.0 : 1.0;
  return OdGeCircArc3d(center, normal * sign, startVector, radius, 0.0, std::fabs(sweepAngle));
}

OdGePoint3d odGiBulgeMidPoint(const OdGePoint3d& from, const OdGePoint3d& to, double bulge,
                              const OdGeVector3d& normal)
{
  const OdGeVector3d chord = to - from;
  return from + chord * 0.5 + chord.crossProduct(normal) * (0.5 * bulge);
}
