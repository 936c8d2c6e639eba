/*
 * Implements a line segment as a curve whose parameter is the distance from its start point, so
 * the end parameter is the length and lengths and parameters convert without scaling. Evaluation,
 * nearest point search and offsets all derive from the two stored ends. Moving the start therefore
 * shifts the parameter of each point on the line.
 */
#include "db/entities/DbLine.h"

#include <cmath>
#include <limits>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbCurveMath.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbLine, OdDbCurve, L"LINE")

OdGePoint3d OdDbLine::startPoint() const
{
  return m_start;
}

void OdDbLine::setStartPoint(const OdGePoint3d& point)
{
  odDbRequireFinite(point);
  m_start = point;
}

OdGePoint3d OdDbLine::endPoint() const
{
  return m_end;
}

void OdDbLine::setEndPoint(const OdGePoint3d& point)
{
  odDbRequireFinite(point);
  m_end = point;
}

OdGeVector3d OdDbLine::normal() const
{
  return m_normal;
}

void OdDbLine::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = normal.normal();
}

double OdDbLine::thickness() const
{
  return m_thickness;
}

void OdDbLine::setThickness(double thickness)
{
  odDbRequireFinite(thickness);
  m_thickness = thickness;
}

bool OdDbLine::isClosed() const
{
  return false;
}

OdResult OdDbLine::getGeomExtents(OdGeExtents3d& extents) const
{
  extents = OdGeExtents3d(m_start, m_start);
  extents.addPoint(m_end);
  return eOk;
}

OdResult OdDbLine::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbLine::getEndParam(double& param) const
{
  param = m_start.distanceTo(m_end);
  return eOk;
}

OdGePoint3d OdDbLine::evalPoint(double param) const
{
  const double length = m_start.distanceTo(m_end);
  // A line of no length has one point for every parameter, which also avoids dividing by zero.
  // Parameters past the ends run on along the line: 12 on a line of length 10 lies 2 beyond the
  // end.
  return length == 0.0 ? m_start : m_start + (m_end - m_start) * (param / length);
}

OdResult OdDbLine::transformBy(const OdGeMatrix3d& xform)
{
  // The extrusion is tested before anything is stored, so a matrix that flattens it leaves the
  // line unchanged. Its length is the stretch along the normal: a uniform scale of 2 turns
  // thickness 3 into 6 while the normal goes back to unit length.
  const OdGeVector3d extrusion = xform * m_normal;
  if (extrusion.isZeroLength())
    return eInvalidInput;
  m_start = xform * m_start;
  m_end = xform * m_end;
  m_thickness *= extrusion.length();
  m_normal = extrusion.normal();
  return eOk;
}

void OdDbLine::evalDerivs(double, OdGeVector3d& first, OdGeVector3d& second) const
{
  const double length = m_start.distanceTo(m_end);
  // The first derivative has unit length because the parameter is a distance; a line of no length
  // gives a zero vector.
  first = length == 0.0 ? OdGeVector3d() : (m_end - m_start) / length;
  second = OdGeVector3d();
}

double OdDbLine::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const
{
  OdGeVector3d unit, second;
  evalDerivs(0.0, unit, second);
  const double inf = std::numeric_limits<double>::infinity();
  const double length = m_start.distanceTo(m_end);
  // The allowed range is the segment itself, or the whole endless line when extending.
  return OdDbCurveMath::lineNearest(m_start, unit, point, direction, extend ? -inf : 0.0, extend ? inf : length);
}

double OdDbLine::lengthBetween(double a, double b) const
{
  return b - a;
}

double OdDbLine::paramAtLength(double dist) const
{
  return dist;
}

bool OdDbLine::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = m_start;
  normal = OdDbCurveMath::normalOfLine(m_end - m_start, m_normal);
  return true;
}

bool OdDbLine::isPlanar() const
{
  return true;
}

OdResult OdDbLine::getArea(double& area) const
{
  area = 0.0;
  return eOk;
}

OdResult OdDbLine::extend(bool extendStart, const OdGePoint3d& toPoint)
{
  if (!OdDbCurveMath::isOnLine(m_start, m_end - m_start, toPoint))
    return eInvalidInput;
  (extendStart ? m_start : m_end) = toPoint;
  return eOk;
}

OdResult OdDbLine::reverseCurve()
{
  // The normal stays as it is, so the side that a positive offset goes to changes over.
  std::swap(m_start, m_end);
  return eOk;
}

OdResult OdDbLine::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  // The right of the direction about the normal; a line along its normal
  // has no such side.
  const OdGeVector3d side = (m_end - m_start).crossProduct(m_normal);
  if (!std::isfinite(offsetDist) || side.isZeroLength())
    return eInvalidInput;
  // A line along +X with normal +Z has its side at -Y, so an offset of 2 moves it to y = -2 and an
  // offset of -2 to y = 2.
  const OdGeVector3d shift = side.normal() * offsetDist;
  // The clone carries the normal and thickness over; only the ends are replaced.
  const OdDbLinePtr pLine = OdDbLine::cast(clone().get());
  pLine->setStartPoint(m_start + shift);
  pLine->setEndPoint(m_end + shift);
  offsetCurves.append(OdRxObjectPtr(pLine));
  return eOk;
}
