/*
 * Adds projection onto a plane and intersection with a plane to the shared straight-curve code.
 * Both work on the stored point and direction, so one body serves each kind: copy() preserves the
 * kind and getInterval() supplies its range.
 */
#include "ge/GeLinearEnt3d.h"

#include <cmath>

#include "ge/GeLine3d.h"
#include "ge/GeLinearBase.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

template class OdGeLinearEntBase<OdGeLinearEnt3d, OdGeCurve3d, OdGeEntity3d, OdGeLine3d, OdGePoint3d, OdGeVector3d,
                                 OdGeVector3dArray, OdGeMatrix3d, OdGe::kLinearEnt3d>;

OdGeEntity3d* OdGeLinearEnt3d::project(const OdGePlane& projectionPlane,
                                       const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  if (projectDirection.isPerpendicularTo(projectionPlane.normal(), tol) ||
      projectDirection.isZeroLength(tol))
    return nullptr;
  const OdGePoint3d start = m_point.project(projectionPlane, projectDirection);
  const OdGeVector3d direction = (m_point + m_direction).project(projectionPlane, projectDirection) - start;
  // A curve running along projectDirection collapses to a point and would leave no usable
  // direction.
  if (direction.length() <= tol.equalPoint())
    return nullptr;
  // Copying first keeps the concrete kind, so a segment's image is again a segment; only its point
  // and direction are then replaced.
  OdGeLinearEnt3d* image = static_cast<OdGeLinearEnt3d*>(copy());
  image->m_point = start;
  image->m_direction = direction;
  return image;
}

bool OdGeLinearEnt3d::intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& point,
                                    const OdGeTol& tol) const
{
  // Only an exactly parallel line misses, whatever the tolerance.
  const double along = plane.normal().dotProduct(m_direction);
  if (std::fabs(along) < 1e-300)
    return false;
  // For the plane z = 0, a start at z = 4 and a direction with z = -2, t is -4 / -2 = 2: a hit for
  // a line or ray, but beyond a segment's [0, 1]. On a miss, point is left unchanged.
  const double t = plane.normal().dotProduct(plane.pointOnPlane() - m_point) / along;
  if (!OdGeLinear::withinRange(*this, t, tol))
    return false;
  point = evalPoint(t);
  return true;
}

bool OdGeLinearEnt3d::isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const
{
  return plane.isParallelTo(*this, tol);
}

const OdGeLine3d OdGeLine3d::kXAxis(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
const OdGeLine3d OdGeLine3d::kYAxis(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis);
const OdGeLine3d OdGeLine3d::kZAxis(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);
