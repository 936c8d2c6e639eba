#include "ge/GeCurve3d.h"

#include "ge/GeCurvePrivate.h"
#include "ge/GePlane.h"

bool OdGeCurve3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCurve3d || OdGeEntity3d::isKindOf(entType);
}

void OdGeCurve3d::getInterval(OdGeInterval& interval, OdGePoint3d& start, OdGePoint3d& end) const
{
  getInterval(interval);
  hasStartPoint(start);
  hasEndPoint(end);
}

OdGePoint3d OdGeCurve3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return evalPoint(paramOf(point, tol));
}

OdGePoint3d OdGeCurve3d::closestPointTo(const OdGePoint3d& point, double& param,
                                        const OdGeTol& tol) const
{
  param = paramOf(point, tol);
  return evalPoint(param);
}

double OdGeCurve3d::distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return closestPointTo(point, tol).distanceTo(point);
}

bool OdGeCurve3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  double unused;
  return isOn(point, unused, tol);
}

bool OdGeCurve3d::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  return OdGeCurveShared::isOn(*this, point, param, tol);
}

bool OdGeCurve3d::isClosed(const OdGeTol& tol) const
{
  return OdGeCurveShared::isClosed(*this, tol);
}

bool OdGeCurve3d::hasStartPoint(OdGePoint3d& startPoint) const
{
  return OdGeCurveShared::endPoint(*this, true, startPoint);
}

bool OdGeCurve3d::hasEndPoint(OdGePoint3d& endPoint) const
{
  return OdGeCurveShared::endPoint(*this, false, endPoint);
}

double OdGeCurve3d::length(double fromParam, double toParam, double tol) const
{
  return OdGeCurveShared::length<OdGeVector3dArray>(*this, fromParam, toParam, tol);
}

OdGeEntity3d* OdGeCurve3d::orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol) const
{
  return project(projectionPlane, projectionPlane.normal(), tol);
}
