#include "ge/GeNurbCurve2d.h"

#include "ge/GeCurvePrivate.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeNurbsPrivate.h"
#include "root/OdError.h"

namespace
{
constexpr int kDim = 2;
} // namespace

OdGeNurbCurve2d::OdGeNurbCurve2d() : m_degree(0), m_periodic(false) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint2dArray& controlPoints, bool isPeriodic)
  : OdGeNurbCurve2d()
{
  set(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                                 bool isPeriodic)
  : OdGeNurbCurve2d()
{
  set(degree, knots, controlPoints, weights, isPeriodic);
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeNurbCurve2d& source)
  : OdGeCurve2d(source), m_degree(source.m_degree), m_periodic(source.m_periodic),
    m_knots(source.m_knots), m_controlPoints(source.m_controlPoints), m_weights(source.m_weights),
    m_fitPoints(source.m_fitPoints), m_startTangent(source.m_startTangent),
    m_endTangent(source.m_endTangent), m_fitTol(source.m_fitTol)
{
  rebuild();
}

OdGeNurbCurve2d& OdGeNurbCurve2d::operator=(const OdGeNurbCurve2d& source)
{
  if (this != &source)
  {
    OdGeNurbCurve2d copy(source);
    std::swap(m_degree, copy.m_degree);
    std::swap(m_periodic, copy.m_periodic);
    std::swap(m_knots, copy.m_knots);
    std::swap(m_controlPoints, copy.m_controlPoints);
    std::swap(m_weights, copy.m_weights);
    std::swap(m_fitPoints, copy.m_fitPoints);
    std::swap(m_startTangent, copy.m_startTangent);
    std::swap(m_endTangent, copy.m_endTangent);
    std::swap(m_fitTol, copy.m_fitTol);
    std::swap(m_core, copy.m_core);
  }
  return *this;
}

OdGeNurbCurve2d::~OdGeNurbCurve2d() = default;

void OdGeNurbCurve2d::rebuild()
{
  m_core.reset();
  if (!m_controlPoints.isEmpty())
    m_core = std::make_unique<OdGeNurbsCore>(kDim, m_degree, m_knots,
                                             OdGeNurbs::flatten(m_controlPoints, kDim), m_weights,
                                             m_periodic);
}

OdGeNurbCurve2d& OdGeNurbCurve2d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint2dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  OdGeNurbs::validate(degree, knots, static_cast<int>(controlPoints.size()), weights);
  auto core = std::make_unique<OdGeNurbsCore>(kDim, degree, knots, OdGeNurbs::flatten(controlPoints, kDim),
                                              weights, isPeriodic);
  m_degree = degree;
  m_knots = knots;
  m_controlPoints = controlPoints;
  m_weights = weights;
  m_periodic = isPeriodic;
  m_core = std::move(core);
  return *this;
}

void OdGeNurbCurve2d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint2dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  degree = m_degree;
  rational = isRational();
  periodic = m_periodic;
  knots = m_knots;
  controlPoints = m_controlPoints;
  weights = m_weights;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(const OdGePoint2dArray& fitPoints,
                                             const OdGeVector2d& startTangent,
                                             const OdGeVector2d& endTangent, const OdGeTol& fitTol)
{
  m_fitPoints = fitPoints;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_fitTol = fitTol;
  return *this;
}

bool OdGeNurbCurve2d::getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                 OdGeVector2d& startTangent, OdGeVector2d& endTangent) const
{
  if (m_fitPoints.isEmpty())
    return false;
  fitPoints = m_fitPoints;
  fitTol = m_fitTol;
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  tangentsExist = !m_startTangent.isZeroLength() || !m_endTangent.isZeroLength();
  return true;
}

double OdGeNurbCurve2d::weightAt(int i) const
{
  return isRational() ? m_weights[i] : 1.0;
}

bool OdGeNurbCurve2d::hardTrimByParams(double newStartParam, double newEndParam)
{
  if (!m_core || !(newStartParam < newEndParam) || newStartParam < m_core->startParam() ||
      newEndParam > m_core->endParam())
    return false;
  int degree;
  OdGeDoubleArray knots, weights;
  std::vector<double> points;
  m_core->piece(newStartParam, newEndParam, degree, knots, points, weights);
  set(degree, OdGeKnotVector(knots, m_knots.tolerance()),
      OdGeNurbs::unflatten<OdGePoint2dArray>(points, kDim), weights, false);
  return true;
}

bool OdGeNurbCurve2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve2d || OdGeCurve2d::isKindOf(entType);
}

bool OdGeNurbCurve2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const
{
  if (other.type() != type())
    return false;
  const OdGeNurbCurve2d& o = static_cast<const OdGeNurbCurve2d&>(other);
  return m_degree == o.m_degree && m_periodic == o.m_periodic &&
         OdGeNurbs::sameKnots(m_knots, o.m_knots, tol.equalPoint()) &&
         OdGeNurbs::samePoints(m_controlPoints, o.m_controlPoints, tol) &&
         OdGeNurbs::sameWeights(m_weights, o.m_weights, tol.equalPoint());
}

OdGeEntity2d& OdGeNurbCurve2d::transformBy(const OdGeMatrix2d& xfm)
{
  for (unsigned int i = 0; i < m_controlPoints.size(); ++i)
    m_controlPoints[i] = xfm * m_controlPoints[i];
  rebuild();
  return *this;
}

void OdGeNurbCurve2d::getInterval(OdGeInterval& interval) const
{
  interval = m_core ? OdGeInterval(m_core->startParam(), m_core->endParam(), m_knots.tolerance())
                    : OdGeInterval(0.0, 0.0, m_knots.tolerance());
}

bool OdGeNurbCurve2d::setInterval(const OdGeInterval& interval)
{
  return interval.isBounded() && hardTrimByParams(interval.lowerBound(), interval.upperBound());
}

OdGePoint2d OdGeNurbCurve2d::evalPoint(double param) const
{
  OdGeVector2dArray unused;
  return evalPoint(param, 0, unused);
}

OdGePoint2d OdGeNurbCurve2d::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const
{
  if (!m_core)
    throw OdError(eNotApplicable);
  const int evaluated = numDeriv < 3 ? numDeriv : 3;
  double out[4 * kDim];
  m_core->eval(param, evaluated, out);
  derivatives.clear();
  for (int i = 1; i <= numDeriv; ++i)
    derivatives.append(i <= evaluated ? OdGeVector2d(out[i * kDim], out[i * kDim + 1])
                                      : OdGeVector2d());
  return {out[0], out[1]};
}

double OdGeNurbCurve2d::paramOf(const OdGePoint2d& point, const OdGeTol&) const
{
  if (!m_core)
    throw OdError(eNotApplicable);
  const double p[kDim] = {point.x, point.y};
  return m_core->closestParam(p);
}

bool OdGeNurbCurve2d::isClosed(const OdGeTol& tol) const
{
  return m_core && evalPoint(m_core->startParam()).isEqualTo(evalPoint(m_core->endParam()), tol);
}

double OdGeNurbCurve2d::length(double fromParam, double toParam, double tol) const
{
  // Span by span: the speed is smooth inside each.
  const bool backwards = toParam < fromParam;
  const std::vector<double> breaks =
    OdGeNurbs::spanBreaks(m_knots, backwards ? toParam : fromParam, backwards ? fromParam : toParam);
  double sum = 0.0;
  for (std::size_t i = 1; i < breaks.size(); ++i)
    sum += OdGeCurveShared::length<OdGeVector2dArray>(*this, breaks[i - 1], breaks[i], tol);
  return backwards ? -sum : sum;
}

OdGeCurve2d& OdGeNurbCurve2d::reverseParam()
{
  OdGePoint2dArray points;
  OdGeDoubleArray weights;
  for (unsigned int i = m_controlPoints.size(); i-- > 0;)
    points.append(m_controlPoints[i]);
  for (unsigned int i = m_weights.size(); i-- > 0;)
    weights.append(m_weights[i]);
  return set(m_degree, OdGeNurbs::reversed(m_knots), points, weights, m_periodic);
}
