/*
 * Projects along the plane's own normal, leaving the work to each curve's project.
 */
#include "ge/GeCurve3d.h"

#include "ge/GePlane.h"

OdGeEntity3d* OdGeCurve3d::orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol) const
{
  return project(projectionPlane, projectionPlane.normal(), tol);
}
