/*
 * Answers queries on a plane curve through a few virtual functions: nearest-point and distance
 * calls run paramOf and then evalPoint, while on-curve, closure, end-point and length calls hand
 * the curve to OdGeCurveShared.
 */
#include "ge/GeCurve2d.h"

#include "ge/GeCurvePrivate.h"

bool OdGeCurve2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCurve2d || OdGeEntity2d::isKindOf(entType);
}

void OdGeCurve2d::getInterval(OdGeInterval& interval, OdGePoint2d& start, OdGePoint2d& end) const
{
  getInterval(interval);
  // Both results are dropped, so the caller can tell only from interval whether a side is bounded.
  hasStartPoint(start);
  hasEndPoint(end);
}

OdGePoint2d OdGeCurve2d::closestPointTo(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return evalPoint(paramOf(point, tol));
}

OdGePoint2d OdGeCurve2d::closestPointTo(const OdGePoint2d& point, double& param,
                                        const OdGeTol& tol) const
{
  param = paramOf(point, tol);
  return evalPoint(param);
}

double OdGeCurve2d::distanceTo(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return closestPointTo(point, tol).distanceTo(point);
}

bool OdGeCurve2d::isOn(const OdGePoint2d& point, const OdGeTol& tol) const
{
  double unused;
  return isOn(point, unused, tol);
}

bool OdGeCurve2d::isOn(const OdGePoint2d& point, double& param, const OdGeTol& tol) const
{
  return OdGeCurveShared::isOn(*this, point, param, tol);
}

bool OdGeCurve2d::isClosed(const OdGeTol& tol) const
{
  return OdGeCurveShared::isClosed(*this, tol);
}

bool OdGeCurve2d::hasStartPoint(OdGePoint2d& startPoint) const
{
  return OdGeCurveShared::endPoint(*this, true, startPoint);
}

bool OdGeCurve2d::hasEndPoint(OdGePoint2d& endPoint) const
{
  return OdGeCurveShared::endPoint(*this, false, endPoint);
}

double OdGeCurve2d::length(double fromParam, double toParam, double tol) const
{
  // Integrates the length of the first derivative numerically, with tol passed to the quadrature;
  // a circle of radius 2 by angle has speed 2, so 0 to pi gives about 6.283.
  return OdGeCurveShared::length<OdGeVector2dArray>(*this, fromParam, toParam, tol);
}
