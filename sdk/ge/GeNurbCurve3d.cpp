#include "ge/GeNurbCurve3d.h"

#include "ge/GeCurvePrivate.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbsPrivate.h"
#include "ge/GePlane.h"
#include "root/OdError.h"

namespace
{
constexpr int kDim = 3;
} // namespace

OdGeNurbCurve3d::OdGeNurbCurve3d() : m_degree(0), m_periodic(false) {}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints, bool isPeriodic)
  : OdGeNurbCurve3d()
{
  set(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                                 bool isPeriodic)
  : OdGeNurbCurve3d()
{
  set(degree, knots, controlPoints, weights, isPeriodic);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeNurbCurve3d& source)
  : OdGeCurve3d(source), m_degree(source.m_degree), m_periodic(source.m_periodic),
    m_knots(source.m_knots), m_controlPoints(source.m_controlPoints), m_weights(source.m_weights),
    m_fitPoints(source.m_fitPoints), m_startTangent(source.m_startTangent),
    m_endTangent(source.m_endTangent), m_fitTol(source.m_fitTol)
{
  rebuild();
}

OdGeNurbCurve3d& OdGeNurbCurve3d::operator=(const OdGeNurbCurve3d& source)
{
  if (this != &source)
  {
    OdGeNurbCurve3d copy(source);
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

OdGeNurbCurve3d::~OdGeNurbCurve3d() = default;

void OdGeNurbCurve3d::rebuild()
{
  m_core.reset();
  if (!m_controlPoints.isEmpty())
    m_core = std::make_unique<OdGeNurbsCore>(kDim, m_degree, m_knots,
                                             OdGeNurbs::flatten(m_controlPoints, kDim), m_weights,
                                             m_periodic);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint3dArray& controlPoints,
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

void OdGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint3dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  degree = m_degree;
  rational = isRational();
  periodic = m_periodic;
  knots = m_knots;
  controlPoints = m_controlPoints;
  weights = m_weights;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol)
{
  m_fitPoints = fitPoints;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_fitTol = fitTol;
  return *this;
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                 OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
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

double OdGeNurbCurve3d::weightAt(int i) const
{
  return isRational() ? m_weights[i] : 1.0;
}

bool OdGeNurbCurve3d::hardTrimByParams(double newStartParam, double newEndParam)
{
  if (!m_core || !(newStartParam < newEndParam) || newStartParam < m_core->startParam() ||
      newEndParam > m_core->endParam())
    return false;
  int degree;
  OdGeDoubleArray knots, weights;
  std::vector<double> points;
  m_core->piece(newStartParam, newEndParam, degree, knots, points, weights);
  set(degree, OdGeKnotVector(knots, m_knots.tolerance()),
      OdGeNurbs::unflatten<OdGePoint3dArray>(points, kDim), weights, false);
  return true;
}

bool OdGeNurbCurve3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve3d || OdGeCurve3d::isKindOf(entType);
}

bool OdGeNurbCurve3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  if (other.type() != type())
    return false;
  const OdGeNurbCurve3d& o = static_cast<const OdGeNurbCurve3d&>(other);
  return m_degree == o.m_degree && m_periodic == o.m_periodic &&
         OdGeNurbs::sameKnots(m_knots, o.m_knots, tol.equalPoint()) &&
         OdGeNurbs::samePoints(m_controlPoints, o.m_controlPoints, tol) &&
         OdGeNurbs::sameWeights(m_weights, o.m_weights, tol.equalPoint());
}

OdGeEntity3d& OdGeNurbCurve3d::transformBy(const OdGeMatrix3d& xfm)
{
  for (unsigned int i = 0; i < m_controlPoints.size(); ++i)
    m_controlPoints[i] = xfm * m_controlPoints[i];
  rebuild();
  return *this;
}

void OdGeNurbCurve3d::getInterval(OdGeInterval& interval) const
{
  interval = m_core ? OdGeInterval(m_core->startParam(), m_core->endParam(), m_knots.tolerance())
                    : OdGeInterval(0.0, 0.0, m_knots.tolerance());
}

bool OdGeNurbCurve3d::setInterval(const OdGeInterval& interval)
{
  return interval.isBounded() && hardTrimByParams(interval.lowerBound(), interval.upperBound());
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param) const
{
  OdGeVector3dArray unused;
  return evalPoint(param, 0, unused);
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const
{
  if (!m_core)
    throw OdError(eNotApplicable);
  const int evaluated = numDeriv < 3 ? numDeriv : 3;
  double out[4 * kDim];
  m_core->eval(param, evaluated, out);
  derivatives.clear();
  for (int i = 1; i <= numDeriv; ++i)
    derivatives.append(i <= evaluated ? OdGeVector3d(out[i * kDim], out[i * kDim + 1], out[i * kDim + 2])
                                      : OdGeVector3d());
  return {out[0], out[1], out[2]};
}

double OdGeNurbCurve3d::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  if (!m_core)
    throw OdError(eNotApplicable);
  const double p[kDim] = {point.x, point.y, point.z};
  return m_core->closestParam(p);
}

bool OdGeNurbCurve3d::isClosed(const OdGeTol& tol) const
{
  return m_core && evalPoint(m_core->startParam()).isEqualTo(evalPoint(m_core->endParam()), tol);
}

double OdGeNurbCurve3d::length(double fromParam, double toParam, double tol) const
{
  // Span by span: the speed is smooth inside each.
  const bool backwards = toParam < fromParam;
  const std::vector<double> breaks =
    OdGeNurbs::spanBreaks(m_knots, backwards ? toParam : fromParam, backwards ? fromParam : toParam);
  double sum = 0.0;
  for (std::size_t i = 1; i < breaks.size(); ++i)
    sum += OdGeCurveShared::length<OdGeVector3dArray>(*this, breaks[i - 1], breaks[i], tol);
  return backwards ? -sum : sum;
}

OdGeEntity3d* OdGeNurbCurve3d::project(const OdGePlane& projectionPlane,
                                       const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  if (!m_core || projectDirection.isPerpendicularTo(projectionPlane.normal(), tol) ||
      projectDirection.isZeroLength(tol))
    return nullptr;
  // A parallel projection is affine, and affine maps act on the control
  // points alone, whatever the weights.
  OdGeNurbCurve3d* image = new OdGeNurbCurve3d(*this);
  for (unsigned int i = 0; i < image->m_controlPoints.size(); ++i)
    image->m_controlPoints[i] = m_controlPoints[i].project(projectionPlane, projectDirection);
  image->rebuild();
  return image;
}

OdGeCurve3d& OdGeNurbCurve3d::reverseParam()
{
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  for (unsigned int i = m_controlPoints.size(); i-- > 0;)
    points.append(m_controlPoints[i]);
  for (unsigned int i = m_weights.size(); i-- > 0;)
    weights.append(m_weights[i]);
  return set(m_degree, OdGeNurbs::reversed(m_knots), points, weights, m_periodic);
}
