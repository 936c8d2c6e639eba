/*
 * Holds a control frame (degree, points, knots, weights) with optional fit data, and answers curve
 * queries through m_curve, the SISL curve built from that frame. Data enters through setNurbsData,
 * or through setFitData, which interpolates a cubic and hands it to setFrame. Both check their
 * input before they change a member. Whatever changes the frame has to end in rebuild(), as
 * reverseCurve and transformBy do too, or the queries would go on answering for the old curve.
 */
#include "db/entities/DbSpline.h"

#include <algorithm>
#include <cmath>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbCurveMath.h"
#include "db/entities/DbSplineFit.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeTol.h"

ODDB_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, L"SPLINE")

namespace
{
template <class T, class A>
std::vector<T> toVector(const OdArray<T, A>& array)
{
  return std::vector<T>(array.begin(), array.end());
}

// At once, not value by value: a long spline's data would grow the array
// a few dozen times.
template <class T, class A>
void toArray(const std::vector<T>& values, OdArray<T, A>& array)
{
  array.clear();
  array.resize(static_cast<unsigned>(values.size()));
  std::copy(values.begin(), values.end(), array.asArrayPtr());
}

// Tells whether the data forms a B-spline that the rest of the class can index without further
// checks. The knot count is points + degree + 1: a cubic with 4 points needs 8 knots. Degree is
// tested first, so that a negative one is never cast to an unsigned size.
bool isBSpline(int degree, std::size_t points, const std::vector<double>& knots,
               const std::vector<double>& weights)
{
  if (degree < 1 || points < std::size_t(degree) + 1 || knots.size() != points + degree + 1)
    return false;
  // Equal neighbours pass, since repeated knots are normal at clamped ends; a falling knot does
  // not.
  for (std::size_t i = 0; i < knots.size(); ++i)
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
      return false;
  // The curve's range runs from knots[degree] to knots[points] and must not be empty. For a cubic
  // with 4 points that means knots[3] < knots[4].
  if (!(knots[std::size_t(degree)] < knots[points]))
    return false;
  // No weights at all means a polynomial spline; otherwise each point needs its own positive
  // weight.
  return weights.empty() ||
         (weights.size() == points &&
          std::all_of(weights.begin(), weights.end(), [](double w) { return std::isfinite(w) && w > 0.0; }));
}

// Shared by the control and fit point getters. On a bad index the output point keeps its value.
OdResult pointAt(const std::vector<OdGePoint3d>& points, int index, OdGePoint3d& point)
{
  if (index < 0 || std::size_t(index) >= points.size())
    return eInvalidIndex;
  point = points[std::size_t(index)];
  return eOk;
}
} // namespace

int OdDbSpline::degree() const
{
  return m_degree;
}

bool OdDbSpline::isRational() const
{
  return !m_weights.empty();
}

int OdDbSpline::numControlPoints() const
{
  return int(m_controlPoints.size());
}

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const
{
  return pointAt(m_controlPoints, index, point);
}

// Throws for a bad index, as there is no status to return, unlike the point getters.
double OdDbSpline::weightAt(int index) const
{
  if (index < 0 || index >= numControlPoints())
    throw OdError(eInvalidIndex);
  return m_weights.empty() ? 1.0 : m_weights[std::size_t(index)];
}

int OdDbSpline::numFitPoints() const
{
  return int(m_fitPoints.size());
}

OdResult OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const
{
  return pointAt(m_fitPoints, index, point);
}

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots, OdGeDoubleArray& weights,
                              double& controlPtTol, double& knotTol) const
{
  degree = m_degree;
  rational = isRational();
  closed = m_closed;
  periodic = m_periodic;
  toArray(m_controlPoints, controlPoints);
  toArray(m_knots, knots);
  toArray(m_weights, weights);
  controlPtTol = m_controlPtTol;
  knotTol = m_knotTol;
}

// Fetches the knots as plain values first, then packs them with the tolerance into the knot
// vector.
void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              OdGePoint3dArray& controlPoints, OdGeKnotVector& knots, OdGeDoubleArray& weights,
                              double& controlPtTol) const
{
  OdGeDoubleArray values;
  double knotTol = 0.0;
  getNurbsData(degree, rational, closed, periodic, controlPoints, values, weights, controlPtTol, knotTol);
  knots = OdGeKnotVector(values, knotTol);
}

void OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                              const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                              const OdGeDoubleArray& weights, double controlPtTol, double knotTol)
{
  odDbRequireFinite(controlPoints, knots, weights, controlPtTol, knotTol);
  // Weights passed with rational false are dropped, though they must still be finite to get past
  // the check above.
  std::vector<double> w = rational ? toVector(weights) : std::vector<double>();
  std::vector<double> k = toVector(knots);
  // Rational without weights is refused here because isBSpline takes an empty list for a
  // polynomial spline. Up to this point only locals were filled, so a throw leaves the spline as
  // it was.
  if ((rational && w.empty()) || !isBSpline(degree, controlPoints.size(), k, w))
    throw OdError(eInvalidInput);
  m_degree = degree;
  m_closed = closed;
  m_periodic = periodic;
  m_controlPoints = toVector(controlPoints);
  m_knots.swap(k);
  m_weights.swap(w);
  m_controlPtTol = controlPtTol;
  m_knotTol = knotTol;
  // The old fit points do not describe the new frame, so they and their tangents go.
  m_frameFromFit = false;
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  rebuild();
}

bool OdDbSpline::hasFitData() const
{
  return !m_fitPoints.empty();
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                bool& tangentsExist, OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
{
  KnotParameterization knotParam = kChord;
  return getFitData(fitPoints, degree, fitTolerance, tangentsExist, startTangent, endTangent, knotParam);
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                bool& tangentsExist, OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                                KnotParameterization& knotParam) const
{
  if (!hasFitData())
    return eNotApplicable;
  toArray(m_fitPoints, fitPoints);
  // This is the degree of the control frame, which is 3 after setFitData whatever degree was
  // passed there.
  degree = m_degree;
  fitTolerance = m_fitTol;
  // True when at least one end has a tangent; the other may still come back as a zero vector.
  tangentsExist = !m_startTangent.isZeroLength() || !m_endTangent.isZeroLength();
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  knotParam = m_knotParam;
  return eOk;
}

// The degree goes unnamed because the interpolation is always cubic. The knot parameterization is
// stored but does not affect the frame.
void OdDbSpline::setFitData(const OdGePoint3dArray& fitPoints, int, double fitTolerance,
                            const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                            KnotParameterization knotParam)
{
  odDbRequireFinite(fitPoints, fitTolerance, startTangent, endTangent);
  const std::vector<OdGePoint3d> points = toVector(fitPoints);
  // Interpolating into a local frame keeps the present spline intact if the points are refused.
  OdDbSplineFit::Frame frame;
  if (!OdDbSplineFit::interpolate(points, startTangent, endTangent, frame))
    throw OdError(eInvalidInput);
  m_fitPoints = points;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_fitTol = fitTolerance;
  m_knotParam = knotParam;
  setFrame(frame);
}

// Swaps the arrays out of the caller's frame, which afterwards holds the previous points and
// knots. The weights are cleared because the interpolated cubic is polynomial.
void OdDbSpline::setFrame(OdDbSplineFit::Frame& frame)
{
  m_degree = 3;
  m_controlPoints.swap(frame.controlPoints);
  m_knots.swap(frame.knots);
  m_weights.clear();
  m_frameFromFit = true;
  rebuild();
}

void OdDbSpline::purgeFitData()
{
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  m_frameFromFit = false;
}

void OdDbSpline::rebuild()
{
  m_curve = m_controlPoints.empty() ? OdDbSplineSisl()
                                    : OdDbSplineSisl(m_degree, m_controlPoints, m_knots, m_weights);
}

// The stored flags decide first; without them the curve counts as closed when its two end points
// nearly meet.
bool OdDbSpline::isClosed() const
{
  if (m_closed || m_periodic)
    return true;
  OdGePoint3d start, end;
  return !m_curve.isNull() && getStartPoint(start) == eOk && getEndPoint(end) == eOk &&
         OdDbCurveMath::isNear(start, end);
}

bool OdDbSpline::isPeriodic() const
{
  return m_periodic;
}

OdResult OdDbSpline::getStartParam(double& param) const
{
  if (m_curve.isNull())
    return eNotApplicable;
  double end = 0.0;
  m_curve.range(param, end);
  return eOk;
}

OdResult OdDbSpline::getEndParam(double& param) const
{
  if (m_curve.isNull())
    return eNotApplicable;
  double start = 0.0;
  m_curve.range(start, param);
  return eOk;
}

OdGePoint3d OdDbSpline::evalPoint(double param) const
{
  return m_curve.isNull() ? OdGePoint3d() : m_curve.pointAt(param);
}

void OdDbSpline::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  OdGeVector3d values[3];
  if (!m_curve.isNull())
    m_curve.evaluate(param, 3, values);
  // Entry 0 is passed over: the outputs are entries 1 and 2.
  first = values[1];
  second = values[2];
}

double OdDbSpline::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const
{
  double param = 0.0;
  if (m_curve.isNull())
    return param;
  // The direct search knows no direction, so a projected query goes to the general search of the
  // base class, as does one where the direct search fails.
  if (!direction.isZeroLength() || !m_curve.nearest(point, param))
    return OdDbCurve::nearestParam(point, direction, extend);
  return param;
}

// Builds a rising list from start to end out of the knots and the middles between them. Knots 0 0
// 0 0 1 1 1 1 over the range 0 to 1 give 0, 0.5, 1.
void OdDbSpline::searchParams(double start, double end, std::vector<double>& params) const
{
  params.assign(1, start);
  const auto add = [&](double t) {
    // Drops repeated knots, whose middle is the knot itself, and values outside the range. The
    // tolerance grows with the parameter once that exceeds 1.
    if (t > params.back() + 1e-12 * std::max(1.0, std::fabs(t)) && t < end)
      params.push_back(t);
  };
  for (std::size_t i = 1; i < m_knots.size(); ++i)
  {
    add(0.5 * (m_knots[i - 1] + m_knots[i]));
    add(m_knots[i]);
  }
  params.push_back(end);
}

// Works on the control points alone: with positive weights the curve lies within their convex
// hull, so if they are planar, so is the curve.
bool OdDbSpline::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  if (m_controlPoints.empty())
    return false;
  origin = m_controlPoints.front();
  // The widest triangle from the first point spans the plane.
  OdGeVector3d along, widest;
  double size = 0.0;
  for (const OdGePoint3d& p : m_controlPoints)
    size = std::max(size, origin.distanceTo(p));
  for (const OdGePoint3d& p : m_controlPoints)
    if (along.isZeroLength() && origin.distanceTo(p) > 1e-10 * size)
      along = p - origin;
  for (const OdGePoint3d& p : m_controlPoints)
  {
    const OdGeVector3d cross = along.crossProduct(p - origin);
    if (cross.length() > widest.length())
      widest = cross;
  }
  // Cross products grow with the square of the size, hence the squared limit: for size 100 it is
  // 1e-6. At or below it the points count as lying on a line, which fits many planes, so the
  // stored normal or Z guides the choice.
  if (widest.length() <= 1e-10 * size * size)
  {
    normal = OdDbCurveMath::normalOfLine(along, m_normal.isZeroLength() ? OdGeVector3d::kZAxis : m_normal.normal());
    return true;
  }
  normal = widest.normal();
  const double tol = OdGeContext::gTol.equalPoint() * std::max(1.0, size) * 10.0;
  return std::all_of(m_controlPoints.begin(), m_controlPoints.end(),
                     [&](const OdGePoint3d& p) { return std::fabs((p - origin).dotProduct(normal)) <= tol; });
}

OdResult OdDbSpline::reverseCurve()
{
  // Without points there may be no knots either, and the sum below would read past the end.
  if (m_controlPoints.empty())
    return eOk;
  std::reverse(m_controlPoints.begin(), m_controlPoints.end());
  std::reverse(m_weights.begin(), m_weights.end());
  // Mirrored so the range stays where it was.
  const double sum = m_knots[std::size_t(m_degree)] + m_knots[m_controlPoints.size()];
  // Reversing alone would leave the knots falling; subtracting from the sum makes them rise again.
  // For a cubic, 0 0 0 0 1 3 3 3 3 has sum 3 and becomes 0 0 0 0 2 3 3 3 3.
  std::reverse(m_knots.begin(), m_knots.end());
  for (double& k : m_knots)
    k = sum - k;
  std::reverse(m_fitPoints.begin(), m_fitPoints.end());
  // Tangents point along the direction of travel, so they change ends and also sign.
  std::swap(m_startTangent, m_endTangent);
  m_startTangent = -m_startTangent;
  m_endTangent = -m_endTangent;
  rebuild();
  return eOk;
}

OdResult OdDbSpline::getGeomExtents(OdGeExtents3d& extents) const
{
  if (m_curve.isNull())
    return eInvalidExtents;
  extents = m_curve.extents();
  return eOk;
}

OdResult OdDbSpline::transformBy(const OdGeMatrix3d& xform)
{
  for (OdGePoint3d& p : m_controlPoints)
    p = xform * p;
  for (OdGePoint3d& p : m_fitPoints)
    p = xform * p;
  m_startTangent = xform * m_startTangent;
  m_endTangent = xform * m_endTangent;
  if (!m_normal.isZeroLength())
  {
    // A normal is the cross product of two vectors in the plane.
    const OdGeVector3d u = m_normal.perpVector(), v = m_normal.crossProduct(u);
    // Mapping the normal directly would tilt it off the plane under uneven scaling. If z is
    // doubled, a normal along (0, 1, 1) has to become (0, 2, 1), not (0, 1, 2).
    const OdGeVector3d image = (xform * u).crossProduct(xform * v);
    // A plane flattened by the matrix has no normal left; zero stands for none.
    m_normal = image.isZeroLength() ? OdGeVector3d() : image.normal();
  }
  rebuild();
  return eOk;
}
