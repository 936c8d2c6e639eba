#include "ge/GeNurbCurve2d.h"

#include "ge/GeInterval.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeNurbsPrivate.h"

OdGeNurbCurve2d::OdGeNurbCurve2d() = default;

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint2dArray& controlPoints, bool isPeriodic)
{
  set(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                                 bool isPeriodic)
{
  set(degree, knots, controlPoints, weights, isPeriodic);
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeNurbCurve2d& source) = default;
OdGeNurbCurve2d& OdGeNurbCurve2d::operator=(const OdGeNurbCurve2d& source) = default;
OdGeNurbCurve2d::~OdGeNurbCurve2d() = default;

OdGeNurbCurve2d& OdGeNurbCurve2d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint2dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  m_data.set(degree, knots, controlPoints, weights, isPeriodic);
  return *this;
}

void OdGeNurbCurve2d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint2dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  m_data.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(const OdGePoint2dArray& fitPoints,
                                             const OdGeVector2d& startTangent,
                                             const OdGeVector2d& endTangent, const OdGeTol& fitTol)
{
  m_data.setFitData(fitPoints, startTangent, endTangent, fitTol);
  return *this;
}

bool OdGeNurbCurve2d::getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                 OdGeVector2d& startTangent, OdGeVector2d& endTangent) const
{
  return m_data.getFitData(fitPoints, fitTol, tangentsExist, startTangent, endTangent);
}

double OdGeNurbCurve2d::weightAt(int i) const
{
  return m_data.weightAt(i);
}

bool OdGeNurbCurve2d::hardTrimByParams(double newStartParam, double newEndParam)
{
  return m_data.hardTrimByParams(newStartParam, newEndParam);
}

bool OdGeNurbCurve2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve2d || OdGeCurve2d::isKindOf(entType);
}

bool OdGeNurbCurve2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const
{
  return other.type() == type() &&
         m_data.isEqualTo(static_cast<const OdGeNurbCurve2d&>(other).m_data, tol);
}

OdGeEntity2d& OdGeNurbCurve2d::transformBy(const OdGeMatrix2d& xfm)
{
  m_data.mapControlPoints([&xfm](const OdGePoint2d& p) { return xfm * p; });
  return *this;
}

void OdGeNurbCurve2d::getInterval(OdGeInterval& interval) const
{
  m_data.getInterval(interval);
}

bool OdGeNurbCurve2d::setInterval(const OdGeInterval& interval)
{
  return interval.isBounded() && hardTrimByParams(interval.lowerBound(), interval.upperBound());
}

OdGePoint2d OdGeNurbCurve2d::evalPoint(double param) const
{
  OdGeVector2dArray unused;
  return m_data.evalPoint(param, 0, unused);
}

OdGePoint2d OdGeNurbCurve2d::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const
{
  return m_data.evalPoint(param, numDeriv, derivatives);
}

double OdGeNurbCurve2d::paramOf(const OdGePoint2d& point, const OdGeTol&) const
{
  return m_data.paramOf(point);
}

bool OdGeNurbCurve2d::isClosed(const OdGeTol& tol) const
{
  return m_data.isClosed(tol);
}

double OdGeNurbCurve2d::length(double fromParam, double toParam, double tol) const
{
  return m_data.length(fromParam, toParam, tol);
}

OdGeCurve2d& OdGeNurbCurve2d::reverseParam()
{
  m_data.reverseParam();
  return *this;
}
