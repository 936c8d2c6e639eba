/*
 * Evaluates an endless line as base point plus parameter times unit direction. The setter and
 * transformBy keep the direction at unit length, and the length methods rely on that to treat
 * parameters as distances.
 */
#include "db/DbXline.h"

#include <limits>

#include "db/DbCurveMath.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbXline, OdDbCurve, L"XLINE")

namespace
{
constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

OdGePoint3d OdDbXline::basePoint() const
{
  return m_base;
}

void OdDbXline::setBasePoint(const OdGePoint3d& point)
{
  m_base = point;
}

OdGeVector3d OdDbXline::unitDir() const
{
  return m_dir;
}

void OdDbXline::setUnitDir(const OdGeVector3d& direction)
{
  // The zero vector throws inside normal(), before the assignment, so the old direction stays.
  m_dir = direction.normal();
}

bool OdDbXline::isClosed() const
{
  return false;
}

bool OdDbXline::isPlanar() const
{
  return true;
}

OdResult OdDbXline::getStartParam(double& param) const
{
  param = -kInfinity;
  return eOk;
}

OdResult OdDbXline::getEndParam(double& param) const
{
  param = kInfinity;
  return eOk;
}

OdResult OdDbXline::getArea(double& area) const
{
  area = 0.0;
  return eOk;
}

OdResult OdDbXline::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeVector3d direction = xform * m_dir;
  // Tested before either member changes, so a transform that flattens the direction leaves the
  // line as it was.
  if (direction.isZeroLength())
    return eInvalidInput;
  m_base = xform * m_base;
  // Scaling is dropped from the direction, so parameters shift: under a scale by 2 about the base
  // point, the point at 3 is afterwards at 6.
  m_dir = direction.normal();
  return eOk;
}

OdGePoint3d OdDbXline::evalPoint(double param) const
{
  return m_base + m_dir * param;
}

void OdDbXline::evalDerivs(double, OdGeVector3d& first, OdGeVector3d& second) const
{
  first = m_dir;
  // The direction is constant, so the second derivative is zero at any parameter.
  second = OdGeVector3d();
}

double OdDbXline::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool ) const
{
  // The extend flag is ignored because the range is already unbounded both ways.
  return OdDbCurveMath::lineNearest(m_base, m_dir, point, direction, -kInfinity, kInfinity);
}

double OdDbXline::lengthBetween(double a, double b) const
{
  // Signed: from -2 to 3 gives 5, from 3 to -2 gives -5.
  return b - a;
}

double OdDbXline::paramAtLength(double dist) const
{
  // Measured from the base point, since the start lies at minus infinity.
  return dist;
}

bool OdDbXline::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = m_base;
  normal = OdDbCurveMath::normalOfLine(m_dir, OdGeVector3d::kZAxis);
  return true;
}
