#include "ge/GeNurbCurve3d.h"

#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbsPrivate.h"
#include "ge/GePlane.h"

OdGeNurbCurve3d::OdGeNurbCurve3d() = default;

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints, bool isPeriodic)
{
  set(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                                 bool isPeriodic)
{
  set(degree, knots, controlPoints, weights, isPeriodic);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeNurbCurve3d& source) = default;
OdGeNurbCurve3d& OdGeNurbCurve3d::operator=(const OdGeNurbCurve3d& source) = default;
OdGeNurbCurve3d::~OdGeNurbCurve3d() = default;

OdGeNurbCurve3d& OdGeNurbCurve3d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint3dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  m_data.set(degree, knots, controlPoints, weights, isPeriodic);
  return *this;
}

void OdGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint3dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  m_data.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol)
{
  m_data.setFitData(fitPoints, startTangent, endTangent, fitTol);
  return *this;
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                 OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
{
  return m_data.getFitData(fitPoints, fitTol, tangentsExist, startTangent, endTangent);
}

double OdGeNurbCurve3d::weightAt(int i) const
{
  return m_data.weightAt(i);
}

bool OdGeNurbCurve3d::hardTrimByParams(double newStartParam, double newEndParam)
{
  return m_data.hardTrimByParams(newStartParam, newEndParam);
}

bool OdGeNurbCurve3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve3d || OdGeCurve3d::isKindOf(entType);
}

bool OdGeNurbCurve3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  return other.type() == type() &&
         m_data.isEqualTo(static_cast<const OdGeNurbCurve3d&>(other).m_data, tol);
}

OdGeEntity3d& OdGeNurbCurve3d::transformBy(const OdGeMatrix3d& xfm)
{
  m_data.mapControlPoints([&xfm](const OdGePoint3d& p) { return xfm * p; });
  return *this;
}

void OdGeNurbCurve3d::getInterval(OdGeInterval& interval) const
{
  m_data.getInterval(interval);
}

bool OdGeNurbCurve3d::setInterval(const OdGeInterval& interval)
{
  return interval.isBounded() && hardTrimByParams(interval.lowerBound(), interval.upperBound());
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param) const
{
  OdGeVector3dArray unused;
  return m_data.evalPoint(param, 0, unused);
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const
{
  return m_data.evalPoint(param, numDeriv, derivatives);
}

double OdGeNurbCurve3d::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  return m_data.paramOf(point);
}

bool OdGeNurbCurve3d::isClosed(const OdGeTol& tol) const
{
  return m_data.isClosed(tol);
}

double OdGeNurbCurve3d::length(double fromParam, double toParam, double tol) const
{
  return m_data.length(fromParam, toParam, tol);
}

OdGeEntity3d* OdGeNurbCurve3d::project(const OdGePlane& projectionPlane,
                                       const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  if (!m_data.hasCurve() || projectDirection.isPerpendicularTo(projectionPlane.normal(), tol) ||
      projectDirection.isZeroLength(tol))
    return nullptr;
  // A parallel projection is affine, and affine maps act on the control
  // points alone, whatever the weights.
  OdGeNurbCurve3d* image = new OdGeNurbCurve3d(*this);
  image->m_data.mapControlPoints(
    [&](const OdGePoint3d& p) { return p.project(projectionPlane, projectDirection); });
  return image;
}

OdGeCurve3d& OdGeNurbCurve3d::reverseParam()
{
  m_data.reverseParam();
  return *this;
}
