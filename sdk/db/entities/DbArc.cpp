#include "db/entities/DbArc.h"

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbCurveMath.h"
#include "db/entities/DbEllipse.h"

ODDB_DEFINE_MEMBERS(OdDbArc, OdDbCurve, L"ARC")

OdGePoint3d OdDbArc::center() const
{
  return m_geometry.center();
}

void OdDbArc::setCenter(const OdGePoint3d& center)
{
  odDbRequireFinite(center);
  m_geometry.setCenter(center);
}

double OdDbArc::radius() const
{
  return m_geometry.radius();
}

void OdDbArc::setRadius(double radius)
{
  odDbRequireFinite(radius);
  m_geometry.setRadius(radius);
}

OdGeVector3d OdDbArc::normal() const
{
  return m_geometry.normal();
}

void OdDbArc::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_geometry.setNormal(normal);
}

double OdDbArc::startAngle() const
{
  return m_startAngle;
}

void OdDbArc::setStartAngle(double angle)
{
  odDbRequireFinite(angle);
  m_startAngle = OdDbAngle::wrap(angle);
}

double OdDbArc::endAngle() const
{
  return m_endAngle;
}

void OdDbArc::setEndAngle(double angle)
{
  odDbRequireFinite(angle);
  m_endAngle = OdDbAngle::wrap(angle);
}

bool OdDbArc::isClosed() const
{
  return false;
}

OdResult OdDbArc::getStartParam(double& param) const
{
  param = m_startAngle;
  return eOk;
}

OdResult OdDbArc::getEndParam(double& param) const
{
  param = OdDbAngle::endAfter(m_startAngle, m_endAngle);
  return eOk;
}

OdGePoint3d OdDbArc::evalPoint(double param) const
{
  return m_geometry.frame().pointAt(param);
}

OdResult OdDbArc::transformBy(const OdGeMatrix3d& xform)
{
  double angleShift = 0.0;
  const OdResult res = m_geometry.transformBy(xform, angleShift);
  if (res == eOk)
  {
    setStartAngle(m_startAngle + angleShift);
    setEndAngle(m_endAngle + angleShift);
  }
  return res;
}

OdResult OdDbArc::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  if (m_geometry.staysCircular(xform))
    return OdDbEntity::getTransformedCopy(xform, pCopy);
  OdDbEllipsePtr pEllipse;
  double paramShift = 0.0;
  const OdResult res = m_geometry.ellipseCopy(*this, xform, pEllipse, paramShift);
  if (res == eOk)
  {
    double endParam = 0.0;
    getEndParam(endParam);
    pEllipse->setStartParam(m_startAngle - paramShift);
    pEllipse->setEndParam(endParam - paramShift);
  }
  pCopy = pEllipse;
  return res;
}

void OdDbArc::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  m_geometry.frame().derivsAt(param, first, second);
}

double OdDbArc::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const
{
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  if (extend)
    end = start + OdDbAngle::kTwoPi;
  if (!direction.isZeroLength())
    return numericNearest(point, direction, start, end);
  return OdDbCurveMath::angleInSweep(m_geometry.frame(), point, start, end);
}

void OdDbArc::searchParams(double start, double end, std::vector<double>& params) const
{
  OdDbCurveMath::quarterTurns(start, end, params);
}

double OdDbArc::lengthBetween(double a, double b) const
{
  return radius() * (b - a);
}

double OdDbArc::paramAtLength(double dist) const
{
  return m_startAngle + (radius() > 0.0 ? dist / radius() : 0.0);
}

bool OdDbArc::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = center();
  normal = this->normal();
  return true;
}

OdResult OdDbArc::getArea(double& area) const
{
  double end = 0.0;
  getEndParam(end);
  area = m_geometry.frame().segmentArea(m_startAngle, end);
  return eOk;
}

OdResult OdDbArc::extend(bool extendStart, const OdGePoint3d& toPoint)
{
  const OdDbConicFrame frame = m_geometry.frame();
  const double angle = frame.angleOf(toPoint);
  if (!OdDbCurveMath::isNear(frame.pointAt(angle), toPoint))
    return eInvalidInput;
  extendStart ? setStartAngle(angle) : setEndAngle(angle);
  return eOk;
}

OdResult OdDbArc::reverseCurve()
{
  OdGePoint3d start, end;
  getStartPoint(start);
  getEndPoint(end);
  m_geometry.setNormal(-normal());
  const OdDbConicFrame frame = m_geometry.frame();
  setStartAngle(frame.angleOf(end));
  setEndAngle(frame.angleOf(start));
  return eOk;
}

OdResult OdDbArc::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  return circularOffset(*this, offsetDist, offsetCurves);
}
