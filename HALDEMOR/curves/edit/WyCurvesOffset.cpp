// Offset splines of ellipses and splines, and the plane and ratio helpers.
#include "curves/edit/WyCurvesOffset.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "curves/classify/WyCurvesConvert.h"
#include "curves/sample/WyCurvesSampleQueryPrivate.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtArc.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kHalfPi = 1.5707963267948966;

// The moved samples and the test of how close a point comes to the curve.
class OffsetRuns
{
public:
  // The arrays are held by reference and must outlive this object. The reach is the distance
  // without its sign, less twice the sampling deviation as slack: distance -5 with deviation 0.1
  // gives 4.8.
  OffsetRuns(const OdGePoint3dArray& points, const OdGeDoubleArray& params, double distance, double deviation)
      : m_points(points), m_params(params), m_reach(std::fabs(distance) - 2.0 * deviation)
  {
  }

  // No sample of the curve lies closer to the point than the distance.
  bool Passes(const OdGePoint3d& X) const
  {
    // Squared lengths spare a root per sample; with no samples the infinity stays and the point
    // passes.
    double nearest = std::numeric_limits<double>::infinity();
    for (const OdGePoint3d& P : m_points)
      nearest = std::min(nearest, (X - P).lengthSqrd());
    // The sign must be tested before squaring, since a reach of -0.2 would otherwise act like 0.2.
    // When the slack uses up the distance, every point passes.
    return m_reach <= 0.0 || nearest >= m_reach * m_reach;
  }

  // Between adjacent samples f (failing) and p (passing): the last point on
  // the chord of their offset points, by parameter, that still passes.
  OdGePoint3d Boundary(const OdGePoint3dArray& Q, unsigned int f, unsigned int p) const
  {
    // The point tolerance serves here as the smallest parameter step of the bisection.
    const double g = OdGeContext::gTol.equalPoint();
    // Ratios are taken from the lower to the higher index, whichever of the two samples fails, so
    // one function serves both ends of a run.
    const unsigned int lo = std::min(f, p), hi = std::max(f, p);
    auto at = [&](double u) {
      return GetPointByRatio(Q[lo], Q[hi], GetRatio(m_params[lo], m_params[hi], u));
    };
    double uf = m_params[f], up = m_params[p];
    // This exit also keeps the ratio helper away from a degenerate interval, where it would answer
    // 0 and so give the lower sample even if that is the failing one.
    if (std::fabs(up - uf) <= g)
      return Q[p];
    // Throughout, uf is on the failing side and up on the passing side. With the failing sample at
    // 2 and the passing one at 3, a pass at 2.5 moves up there and 2.25 is tried next.
    while (std::fabs(up - uf) > g)
    {
      const double u = (uf + up) * 0.5;
      // Halving stops once the midpoint is one of the ends.
      if (u == uf || u == up)
        break;
      (Passes(at(u)) ? up : uf) = u;
    }
    // Taking the passing side means the result is either the passing sample's own offset point or
    // a midpoint that was tested.
    return at(up);
  }

private:
  const OdGePoint3dArray& m_points;
  const OdGeDoubleArray& m_params;
  double m_reach;
};

void appendSpline(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                  const OdGeVector3d& endTangent, OdRxObjectPtrArray& output)
{
  // A stretch of a single point has no spline through it.
  bool distinct = false;
  // Equality is within tolerance, and an empty list also leaves the flag false.
  for (const OdGePoint3d& p : fitPoints)
    distinct = distinct || !p.isEqualTo(fitPoints.first());
  if (!distinct)
    return;
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  // A cubic is fitted through the points, with the given tangents at its two ends.
  pSpline->setFitData(fitPoints, 3, OdGeContext::gTol.equalPoint(), startTangent, endTangent);
  output.append(OdRxObjectPtr(pSpline.get()));
}

} // namespace

namespace Privates
{
// Each sample is moved sideways by the distance, points that come too close to the source curve
// are dropped, and each unbroken run of the rest becomes one spline. Points and params must run in
// parallel, as one index reads both.
void _OffsetSamples(const OdGeCurve3d& geometry, const OdGePoint3dArray& points, const OdGeDoubleArray& params,
                    const OdGeVector3d& normal, double distance, double deviation, OdRxObjectPtrArray& output)
{
  const unsigned int n = params.size();
  // The sign of the distance is used up here and only its size scales the side vector. With normal
  // +z and a tangent along +x, a positive distance moves the point towards +y, a negative one
  // towards -y.
  const double angle = distance > 0.0 ? kHalfPi : -kHalfPi;
  OdGeVector3dArray tangents, derivatives;
  OdGePoint3dArray Q;
  tangents.resize(n);
  Q.resize(n);
  for (unsigned int i = 0; i < n; ++i)
  {
    geometry.evalPoint(params[i], 1, derivatives);
    // The tangent is kept before the side vector is normalized and turned, for use as an end
    // condition of the fit.
    tangents[i] = derivatives[0];
    OdGeVector3d side = derivatives[0];
    side.normalize(OdGeContext::gTol);
    side *= std::fabs(distance);
    side.rotateBy(angle, normal);
    Q[i] = points[i] + side;
  }
  // The test measures against the unmoved samples, not against the offset points.
  const OffsetRuns runs(points, params, distance, deviation);
  std::vector<bool> passes(n);
  for (unsigned int i = 0; i < n; ++i)
    passes[i] = runs.Passes(Q[i]);
  for (unsigned int i = 0; i < n;)
  {
    if (!passes[i])
    {
      ++i;
      continue;
    }
    // The run is the half-open range from s to e. If samples 1 to 3 of five pass, s is 1 and e is
    // 4, and the fit gets those three points plus a boundary point at each end.
    const unsigned int s = i;
    while (i < n && passes[i])
      ++i;
    const unsigned int e = i;
    OdGePoint3dArray fitPoints;
    fitPoints.reserve(e - s + 2);
    if (s > 0)
      fitPoints.append(runs.Boundary(Q, s - 1, s));
    for (unsigned int j = s; j < e; ++j)
      fitPoints.append(Q[j]);
    if (e < n)
      fitPoints.append(runs.Boundary(Q, e, e - 1));
    // The end tangents come from the first and last passing samples, even where a boundary point
    // extends the run.
    appendSpline(fitPoints, tangents[s], tangents[e - 1], output);
  }
}
} // namespace Privates

bool QueryCurveOffsetSplines(const OdDbCurve* pCurve, const OdGeVector3d* pNormal, double distance,
                             OdRxObjectPtrArray& output, const OdGeTol& tol, double deviation, double angleDeviation)
{
  // A spline without data has no samples, and no geometry form either.
  const OdDbSpline* pSpline = OdDbSpline::cast(pCurve).get();
  if (pSpline && pSpline->numControlPoints() == 0)
    return false;
  const OdGePoint3dArray* pPoints = nullptr;
  const OdGeDoubleArray* pParams = nullptr;
  // The sizes must agree because the offset step indexes both arrays with one counter.
  if (!Privates::_QuerySamplePoints(pCurve, pPoints, &pParams, tol, deviation, angleDeviation, nullptr) ||
      pPoints->size() != pParams->size())
    return false;
  if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(pCurve).get())
  {
    OdGeEllipArc3d arc;
    if (!geConvertToGeObject(pEllipse, arc, true))
      return false;
    Privates::_OffsetSamples(arc, *pPoints, *pParams, *pNormal, distance, deviation, output);
  }
  else
  {
    OdGeNurbCurve3d nurbs;
    ConvertToGeObject(pSpline, nurbs);
    Privates::_OffsetSamples(nurbs, *pPoints, *pParams, *pNormal, distance, deviation, output);
  }
  return !output.isEmpty();
}

bool DoOffset(const OdDbEllipse* pEllipse, double distance, OdRxObjectPtrArray& output, const OdGeTol& tol,
              double deviation, double angleDeviation)
{
  const OdGeVector3d normal = pEllipse->normal();
  return QueryCurveOffsetSplines(pEllipse, &normal, distance, output, tol, deviation, angleDeviation);
}

bool DoOffset(const OdDbSpline* pSpline, double distance, OdRxObjectPtrArray& output, const OdGeTol& tol,
              double deviation, double angleDeviation)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  // The plane's normal sets the side to offset to, so a spline that yields no plane is refused.
  if (pSpline->getPlane(plane, planarity) != eOk)
    return false;
  const OdGeVector3d normal = plane.normal();
  try
  {
    return QueryCurveOffsetSplines(pSpline, &normal, distance, output, tol, deviation, angleDeviation);
  }
  catch (const OdError&)
  {
    return false;
  }
}

// The signed height of the plane along its own normal: through (0, 0, 5) it is 5 with normal +z
// and -5 with normal -z.
double GetPlaneElevation(const OdGePlane& plane)
{
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  return origin.asVector().dotProduct(plane.normal());
}

// The absolute value makes the result independent of which way the normal faces.
double DistanceTo(const OdGePoint3d& point, const OdGePlane& plane)
{
  return std::fabs(point.asVector().dotProduct(plane.normal()) - GetPlaneElevation(plane));
}

// The ratio is not clamped: for the interval 2 to 4, 3 gives 0.5 and 5 gives 1.5.
double GetRatio(double a, double b, double c)
{
  // A degenerate interval has its one point at ratio 0, never a ratio made
  // of a parameter value.
  if (std::fabs(b - a) < OdGeContext::gTol.equalPoint())
    return 0.0;
  return (c - a) / (b - a);
}

// Ratio 0 gives p0 and 1 gives p1; values outside that range extrapolate along the line.
OdGePoint3d GetPointByRatio(const OdGePoint3d& p0, const OdGePoint3d& p1, double r)
{
  return OdGePoint3d(r * p1.x + (1.0 - r) * p0.x, r * p1.y + (1.0 - r) * p0.y, r * p1.z + (1.0 - r) * p0.z);
}
} // namespace WyCurvesHelper
