#include "ge/GeLinearEnt3d.h"

#include <cmath>
#include <limits>

#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeLinearPrivate.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"

bool OdGeLinearEnt3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLinearEnt3d || OdGeCurve3d::isKindOf(entType);
}

bool OdGeLinearEnt3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  return OdGeLinear::isEqualTo(*this, other, tol);
}

OdGeEntity3d& OdGeLinearEnt3d::transformBy(const OdGeMatrix3d& xfm)
{
  OdGeLinear::transform(xfm, m_point, m_direction);
  return *this;
}

OdGePoint3d OdGeLinearEnt3d::evalPoint(double param) const
{
  return m_point + m_direction * param;
}

OdGePoint3d OdGeLinearEnt3d::evalPoint(double param, int numDeriv,
                                       OdGeVector3dArray& derivatives) const
{
  OdGeLinear::derivatives(m_direction, numDeriv, derivatives);
  return evalPoint(param);
}

double OdGeLinearEnt3d::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  return clampParam(OdGeLinear::footParam(m_point, m_direction, point));
}

double OdGeLinearEnt3d::length(double fromParam, double toParam, double) const
{
  return m_direction.length() * (toParam - fromParam);
}

OdGeEntity3d* OdGeLinearEnt3d::project(const OdGePlane& projectionPlane,
                                       const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  if (projectDirection.isPerpendicularTo(projectionPlane.normal(), tol) ||
      projectDirection.isZeroLength(tol))
    return nullptr;
  const OdGePoint3d start = m_point.project(projectionPlane, projectDirection);
  const OdGeVector3d direction = (m_point + m_direction).project(projectionPlane, projectDirection) - start;
  if (direction.length() <= tol.equalPoint())
    return nullptr;
  OdGeLinearEnt3d* image = static_cast<OdGeLinearEnt3d*>(copy());
  image->m_point = start;
  image->m_direction = direction;
  return image;
}

OdGeCurve3d& OdGeLinearEnt3d::reverseParam()
{
  OdGeLinear::reverse(*this, m_point, m_direction);
  return *this;
}

void OdGeLinearEnt3d::getLine(OdGeLine3d& line) const
{
  line.set(m_point, m_direction);
}

bool OdGeLinearEnt3d::intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& point,
                                    const OdGeTol& tol) const
{
  return OdGeLinear::intersect(*this, line, point, tol);
}

bool OdGeLinearEnt3d::intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& point,
                                    const OdGeTol& tol) const
{
  // D-152: only an exactly parallel line misses, whatever the tolerance.
  const double along = plane.normal().dotProduct(m_direction);
  if (std::fabs(along) < 1e-300)
    return false;
  const double t = plane.normal().dotProduct(plane.pointOnPlane() - m_point) / along;
  if (!OdGeLinear::withinRange(*this, t, tol))
    return false;
  point = evalPoint(t);
  return true;
}

bool OdGeLinearEnt3d::isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return m_direction.isParallelTo(line.m_direction, tol);
}

bool OdGeLinearEnt3d::isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const
{
  return plane.isParallelTo(*this, tol);
}

bool OdGeLinearEnt3d::isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return m_direction.isPerpendicularTo(line.m_direction, tol);
}

bool OdGeLinearEnt3d::isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return OdGeLinear::isColinear(*this, line, tol);
}

// Lines --------------------------------------------------------------------

const OdGeLine3d OdGeLine3d::kXAxis(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
const OdGeLine3d OdGeLine3d::kYAxis(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis);
const OdGeLine3d OdGeLine3d::kZAxis(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);

OdGeLine3d::OdGeLine3d() : OdGeLinearEnt3d(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis) {}
OdGeLine3d::OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& direction)
  : OdGeLinearEnt3d(point, direction)
{
}
OdGeLine3d::OdGeLine3d(const OdGePoint3d& point1, const OdGePoint3d& point2)
  : OdGeLinearEnt3d(point1, point2 - point1)
{
}

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point, const OdGeVector3d& direction)
{
  m_point = point;
  m_direction = direction;
  return *this;
}

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  return set(point1, point2 - point1);
}

bool OdGeLine3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLine3d || OdGeLinearEnt3d::isKindOf(entType);
}

void OdGeLine3d::getInterval(OdGeInterval& interval) const
{
  interval = OdGeInterval(OdGeLinear::kIntervalTol);
}

bool OdGeLine3d::setInterval(const OdGeInterval&)
{
  return false;
}

// Rays ---------------------------------------------------------------------

OdGeRay3d::OdGeRay3d() : OdGeLinearEnt3d(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis) {}
OdGeRay3d::OdGeRay3d(const OdGePoint3d& point, const OdGeVector3d& direction)
  : OdGeLinearEnt3d(point, direction)
{
}
OdGeRay3d::OdGeRay3d(const OdGePoint3d& point1, const OdGePoint3d& point2)
  : OdGeLinearEnt3d(point1, point2 - point1)
{
}

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& point, const OdGeVector3d& direction)
{
  m_point = point;
  m_direction = direction;
  return *this;
}

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  return set(point1, point2 - point1);
}

bool OdGeRay3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kRay3d || OdGeLinearEnt3d::isKindOf(entType);
}

void OdGeRay3d::getInterval(OdGeInterval& interval) const
{
  interval = OdGeInterval(0.0, std::numeric_limits<double>::infinity(), OdGeLinear::kIntervalTol);
}

bool OdGeRay3d::setInterval(const OdGeInterval& interval)
{
  if (!OdGeLinear::isRayInterval(interval))
    return false;
  m_point = evalPoint(interval.lowerBound());
  return true;
}

OdGeCurve3d& OdGeRay3d::reverseParam()
{
  return *this;
}

// Segments -----------------------------------------------------------------

OdGeLineSeg3d::OdGeLineSeg3d(const OdGePoint3d& point, const OdGeVector3d& direction)
  : OdGeLinearEnt3d(point, direction)
{
}

bool OdGeLineSeg3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLineSeg3d || OdGeLinearEnt3d::isKindOf(entType);
}

void OdGeLineSeg3d::getInterval(OdGeInterval& interval) const
{
  interval = OdGeInterval(0.0, 1.0, OdGeLinear::kIntervalTol);
}

bool OdGeLineSeg3d::setInterval(const OdGeInterval& interval)
{
  if (!OdGeLinear::isSegmentInterval(interval))
    return false;
  return set(evalPoint(interval.lowerBound()), evalPoint(interval.upperBound())), true;
}

bool OdGeLineSeg3d::isClosed(const OdGeTol&) const
{
  return false;
}

double OdGeLineSeg3d::clampParam(double param) const
{
  return OdGeLinear::clampToSegment(param);
}
