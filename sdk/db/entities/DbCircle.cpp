/*
 * Puts a full circle on top of m_geometry, which holds the centre, radius and normal. Points and
 * derivatives come from a conic frame built anew from that state, so a setter takes effect at the
 * next call. Length, area and the plain nearest point use closed forms; a search along a direction
 * falls back on the numeric one of OdDbCurve. transformBy refuses a matrix that makes the circle
 * an ellipse, while getTransformedCopy accepts it.
 */
#include "db/entities/DbCircle.h"

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbCurveMath.h"
#include "db/entities/DbEllipse.h"

ODDB_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, L"CIRCLE")

OdGePoint3d OdDbCircle::center() const
{
  return m_geometry.center();
}

void OdDbCircle::setCenter(const OdGePoint3d& center)
{
  odDbRequireFinite(center);
  m_geometry.setCenter(center);
}

double OdDbCircle::radius() const
{
  return m_geometry.radius();
}

void OdDbCircle::setRadius(double radius)
{
  odDbRequireFinite(radius);
  m_geometry.setRadius(radius);
}

OdGeVector3d OdDbCircle::normal() const
{
  return m_geometry.normal();
}

void OdDbCircle::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_geometry.setNormal(normal);
}

bool OdDbCircle::isClosed() const
{
  return true;
}

OdResult OdDbCircle::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbCircle::getEndParam(double& param) const
{
  param = OdDbAngle::kTwoPi;
  return eOk;
}

OdGePoint3d OdDbCircle::evalPoint(double param) const
{
  return m_geometry.frame().pointAt(param);
}

OdResult OdDbCircle::transformBy(const OdGeMatrix3d& xform)
{
  // The shift is dropped, since a full circle has no end angles to correct.
  double angleShift = 0.0;
  return m_geometry.transformBy(xform, angleShift);
}

OdResult OdDbCircle::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  if (m_geometry.staysCircular(xform))
    return OdDbEntity::getTransformedCopy(xform, pCopy);
  OdDbEllipsePtr pEllipse;
  double paramShift = 0.0;
  // A flat image comes this way too; the result is then eInvalidInput and pCopy ends up empty.
  const OdResult res = m_geometry.ellipseCopy(*this, xform, pEllipse, paramShift);
  pCopy = pEllipse;
  return res;
}

bool OdDbCircle::isPeriodic() const
{
  return true;
}

void OdDbCircle::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  m_geometry.frame().derivsAt(param, first, second);
}

double OdDbCircle::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool) const
{
  // Seen along a direction the circle is in general an ellipse, so the point's angle no longer
  // gives the nearest parameter.
  if (!direction.isZeroLength())
    return numericNearest(point, direction, 0.0, OdDbAngle::kTwoPi);
  return OdDbCurveMath::angleInSweep(m_geometry.frame(), point, 0.0, OdDbAngle::kTwoPi);
}

void OdDbCircle::searchParams(double start, double end, std::vector<double>& params) const
{
  OdDbCurveMath::quarterTurns(start, end, params);
}

double OdDbCircle::lengthBetween(double a, double b) const
{
  // The parameter is in radians, so radius 2 from 0 to pi gives 2pi.
  return radius() * (b - a);
}

double OdDbCircle::paramAtLength(double dist) const
{
  // A zero radius would make this 0 / 0.
  return radius() > 0.0 ? dist / radius() : 0.0;
}

bool OdDbCircle::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = center();
  normal = this->normal();
  return true;
}

OdResult OdDbCircle::getArea(double& area) const
{
  area = 3.14159265358979323846 * radius() * radius();
  return eOk;
}

OdResult OdDbCircle::reverseCurve()
{
  // The start point can move: turning +Z into -Z takes the frame's X axis from +X to -X, so
  // parameter 0 lands on the opposite side.
  m_geometry.setNormal(-normal());
  return eOk;
}

OdResult OdDbCircle::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  return circularOffset(*this, offsetDist, offsetCurves);
}
