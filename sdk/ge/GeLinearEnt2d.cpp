#include "ge/GeLinearEnt2d.h"

#include <limits>

#include "ge/GeLine2d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLinearPrivate.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeRay2d.h"

bool OdGeLinearEnt2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLinearEnt2d || OdGeCurve2d::isKindOf(entType);
}

bool OdGeLinearEnt2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const
{
  return OdGeLinear::isEqualTo(*this, other, tol);
}

OdGeEntity2d& OdGeLinearEnt2d::transformBy(const OdGeMatrix2d& xfm)
{
  OdGeLinear::transform(xfm, m_point, m_direction);
  return *this;
}

OdGePoint2d OdGeLinearEnt2d::evalPoint(double param) const
{
  return m_point + m_direction * param;
}

OdGePoint2d OdGeLinearEnt2d::evalPoint(double param, int numDeriv,
                                       OdGeVector2dArray& derivatives) const
{
  OdGeLinear::derivatives(m_direction, numDeriv, derivatives);
  return evalPoint(param);
}

double OdGeLinearEnt2d::paramOf(const OdGePoint2d& point, const OdGeTol&) const
{
  return clampParam(OdGeLinear::footParam(m_point, m_direction, point));
}

double OdGeLinearEnt2d::length(double fromParam, double toParam, double) const
{
  return m_direction.length() * (toParam - fromParam);
}

OdGeCurve2d& OdGeLinearEnt2d::reverseParam()
{
  OdGeLinear::reverse(*this, m_point, m_direction);
  return *this;
}

void OdGeLinearEnt2d::getLine(OdGeLine2d& line) const
{
  line.set(m_point, m_direction);
}

bool OdGeLinearEnt2d::intersectWith(const OdGeLinearEnt2d& line, OdGePoint2d& point,
                                    const OdGeTol& tol) const
{
  return OdGeLinear::intersect(*this, line, point, tol);
}

bool OdGeLinearEnt2d::isParallelTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const
{
  return m_direction.isParallelTo(line.m_direction, tol);
}

bool OdGeLinearEnt2d::isPerpendicularTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const
{
  return m_direction.isPerpendicularTo(line.m_direction, tol);
}

bool OdGeLinearEnt2d::isColinearTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const
{
  return OdGeLinear::isColinear(*this, line, tol);
}

// Lines --------------------------------------------------------------------

const OdGeLine2d OdGeLine2d::kXAxis(OdGePoint2d::kOrigin, OdGeVector2d::kXAxis);
const OdGeLine2d OdGeLine2d::kYAxis(OdGePoint2d::kOrigin, OdGeVector2d::kYAxis);

OdGeLine2d::OdGeLine2d() : OdGeLinearEnt2d(OdGePoint2d::kOrigin, OdGeVector2d::kXAxis) {}
OdGeLine2d::OdGeLine2d(const OdGePoint2d& point, const OdGeVector2d& direction)
  : OdGeLinearEnt2d(point, direction)
{
}
OdGeLine2d::OdGeLine2d(const OdGePoint2d& point1, const OdGePoint2d& point2)
  : OdGeLinearEnt2d(point1, point2 - point1)
{
}

OdGeLine2d& OdGeLine2d::set(const OdGePoint2d& point, const OdGeVector2d& direction)
{
  m_point = point;
  m_direction = direction;
  return *this;
}

OdGeLine2d& OdGeLine2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  return set(point1, point2 - point1);
}

bool OdGeLine2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLine2d || OdGeLinearEnt2d::isKindOf(entType);
}

void OdGeLine2d::getInterval(OdGeInterval& interval) const
{
  interval = OdGeInterval(OdGeLinear::kIntervalTol);
}

bool OdGeLine2d::setInterval(const OdGeInterval&)
{
  return false;
}

// Rays ---------------------------------------------------------------------

OdGeRay2d::OdGeRay2d() : OdGeLinearEnt2d(OdGePoint2d::kOrigin, OdGeVector2d::kXAxis) {}
OdGeRay2d::OdGeRay2d(const OdGePoint2d& point, const OdGeVector2d& direction)
  : OdGeLinearEnt2d(point, direction)
{
}
OdGeRay2d::OdGeRay2d(const OdGePoint2d& point1, const OdGePoint2d& point2)
  : OdGeLinearEnt2d(point1, point2 - point1)
{
}

OdGeRay2d& OdGeRay2d::set(const OdGePoint2d& point, const OdGeVector2d& direction)
{
  m_point = point;
  m_direction = direction;
  return *this;
}

OdGeRay2d& OdGeRay2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  return set(point1, point2 - point1);
}

bool OdGeRay2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kRay2d || OdGeLinearEnt2d::isKindOf(entType);
}

void OdGeRay2d::getInterval(OdGeInterval& interval) const
{
  interval = OdGeInterval(0.0, std::numeric_limits<double>::infinity(), OdGeLinear::kIntervalTol);
}

bool OdGeRay2d::setInterval(const OdGeInterval& interval)
{
  if (!OdGeLinear::isRayInterval(interval))
    return false;
  m_point = evalPoint(interval.lowerBound());
  return true;
}

OdGeCurve2d& OdGeRay2d::reverseParam()
{
  return *this;
}

// Segments -----------------------------------------------------------------

OdGeLineSeg2d::OdGeLineSeg2d(const OdGePoint2d& point, const OdGeVector2d& direction)
  : OdGeLinearEnt2d(point, direction)
{
}

bool OdGeLineSeg2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLineSeg2d || OdGeLinearEnt2d::isKindOf(entType);
}

void OdGeLineSeg2d::getInterval(OdGeInterval& interval) const
{
  interval = OdGeInterval(0.0, 1.0, OdGeLinear::kIntervalTol);
}

bool OdGeLineSeg2d::setInterval(const OdGeInterval& interval)
{
  if (!OdGeLinear::isSegmentInterval(interval))
    return false;
  return set(evalPoint(interval.lowerBound()), evalPoint(interval.upperBound())), true;
}

bool OdGeLineSeg2d::isClosed(const OdGeTol&) const
{
  return false;
}

double OdGeLineSeg2d::clampParam(double param) const
{
  return OdGeLinear::clampToSegment(param);
}
