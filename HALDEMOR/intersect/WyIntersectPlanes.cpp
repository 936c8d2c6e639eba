/*
 * Gets spline and plane crossings from SISL, the meeting line of two planes from cross products,
 * and the position of two spheres from the circles they project to. Both dimensions of the spline
 * case share splinePlane, which gathers parameters and points first and hands them to a PlaneCall
 * in one go. The sphere code leaves the tolerance decisions on touching and crossing to the point
 * and arc intersections of the engine, then tells the remaining cases apart by comparing the
 * centre distance with the radii.
 */
#include "intersect/WyIntersectPlanes.h"

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "ge/GeCircArc3d.h"
#include "intersect/WyIntersectCountPrivate.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectPoint.h"

namespace WyIntersect
{
namespace
{
// Leaves the third places alone; the caller has set them to zero, and with dimension 2 the library
// does not read them.
void coordinates(const OdGePoint2d& point, const OdGeVector2d& normal, double (&p)[3], double (&n)[3])
{
  p[0] = point.x;
  p[1] = point.y;
  n[0] = normal.x;
  n[1] = normal.y;
}

void coordinates(const OdGePoint3d& point, const OdGeVector3d& normal, double (&p)[3], double (&n)[3])
{
  p[0] = point.x;
  p[1] = point.y;
  p[2] = point.z;
  n[0] = normal.x;
  n[1] = normal.y;
  n[2] = normal.z;
}

// The outputs of one curve-plane call: without append they end empty
// unless the call succeeds, and the count is written back on every way out,
// exceptions included.
template <class Points>
class PlaneCall
{
public:
  // Made as a temporary in the call to splinePlane, so it lives until that call has returned or
  // thrown, and its destructor settles the outputs.
  PlaneCall(int* pCount, Points* pPoints, OdGeDoubleArray* pParams, bool append)
    : m_count(pCount, append), m_pPoints(pPoints), m_pParams(pParams), m_append(append)
  {
  }
  ~PlaneCall()
  {
    if (!m_done)
      clearUnlessAppending(m_append, m_pPoints, m_pParams);
  }
  // A copy would clear the outputs and write the count back a second time.
  PlaneCall(const PlaneCall&) = delete;
  PlaneCall& operator=(const PlaneCall&) = delete;

  bool wantsPoints() const { return m_pPoints != nullptr; }

  // Clears before it appends, so a fresh call holds just the new entries, while an appending call
  // with 2 entries and 3 found ends with 5. The flag is set last: if an append throws in a fresh
  // call, the destructor still empties the arrays.
  void succeed(const Points& points, const double* params, int found)
  {
    clearUnlessAppending(m_append, m_pPoints, m_pParams);
    if (m_pPoints)
      m_pPoints->append(points);
    if (m_pParams)
      for (int i = 0; i < found; ++i)
        m_pParams->append(params[i]);
    m_count.n += found;
    m_done = true;
  }

private:
  RunningCount m_count;
  Points* m_pPoints;
  OdGeDoubleArray* m_pParams;
  bool m_append;
  bool m_done = false;
};

// The points are evaluated before anything is appended, so that a failure
// leaves the caller's arrays as they were and in step with the count. The
// library gets the point tolerance as its geometric resolution too: that is
// the distance it measures with.
template <int Dim, class Plane, class Points>
bool splinePlane(SISLCurve* curve, const Plane& plane, PlaneCall<Points>&& call, const OdGeTol& tol)
{
  // The point and normal below are passed with Dim coordinates, so a curve of another dimension
  // must not reach the library.
  if (!curve || curve->idim != Dim)
    return false;
  double p[3] = {0.0, 0.0, 0.0}, normal[3] = {0.0, 0.0, 0.0};
  coordinates(plane.m_origin, plane.m_normal, p, normal);
  int found = 0, status = 0;
  CWySislParamsAutoPtr params;
  // Taken only because the library allocates them and they have to be released. A curve that
  // merely lies in the plane leaves found at 0 and so yields false.
  CWySislIntcurveAutoPtr stretches;
  s1850(curve, p, normal, Dim, tol.equalPoint(), tol.equalPoint(), &found, &params.slot(), &stretches.countSlot(),
        &stretches.arraySlot(), &status);
  // A positive status is a warning in SISL, and it ends the call just as an error does.
  if (status != 0 || found == 0)
    return false;
  Points at;
  if (call.wantsPoints())
  {
    at.resize(found);
    // One parameter that cannot be evaluated fails the whole call, before succeed has touched the
    // caller's arrays.
    for (int i = 0; i < found; ++i)
      if (!WyCurvesHelper::GetPointByParam(curve, params.get()[i], at[i]))
        return false;
  }
  call.succeed(at, params.get(), found);
  return true;
}

// A normalisation under the vector tolerance alone: its error reaches the
// caller's condition when that is given and still clear, or when it fails.
bool unit(const OdGeVector3d& v, OdGeNormal3d& out, double tolVector, OdGe::ErrorCondition* pError)
{
  OdGe::ErrorCondition error = OdGe::kOk;
  const bool ok = WyCurvesHelper::IsNormalizable(v, OdGeTol(tolVector, tolVector), &out, nullptr, &error);
  // An error the caller already holds survives a success here, but a failure overwrites it.
  if (pError && (!ok || (*pError == OdGe::kOk && error != OdGe::kOk)))
    *pError = error;
  return ok;
}

// Where the line through base along u within a plane meets the other plane.
OdGePoint3d across(const OdGePoint3d& base, const OdGeVector3d& u, const OdGePlane3d& other)
{
  // Solves (base + s * u - origin) . normal = 0 for s. From (0,0,0) along (-1,0,0) to the plane x
  // = 4 with normal (1,0,0), s is 4 / -1 = -4 and the point is (4,0,0). The direction u must not
  // be parallel to the other plane, or the divisor is zero.
  return base + u * ((other.m_origin - base).dotProduct(other.m_normal) / u.dotProduct(other.m_normal));
}

// One sphere of zero radius: is its projected centre on the other's outline?
int pointAndCircle(const OdGePoint3d& point, const OdGeCircArc3d& circle, double d, double r, int inside,
                   const OdGeTol& tol)
{
  int count = 0;
  OdGePoint3dArray points;
  const bool on =
    intersectPointArc(point, circle, kExtendNone, &count, &points, nullptr, nullptr, tol, false, true, true) &&
    count > 0;
  // With r = 5, a point on the outline gives 3 at d = 4.9999 and 2 at d = 5; off the outline, d =
  // 3 gives the caller's inside code and d = 7 gives 0.
  if (on)
    return d < r ? 3 : 2;
  return d < r ? inside : 0;
}
} // namespace

bool intersectSplinePlane(SISLCurve* curve, const OdGePlane2d& plane, ExtendPoint /*e*/, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool /*abortable*/,
                          bool append)
{
  return splinePlane<2>(curve, plane, PlaneCall<OdGePoint2dArray>(count, points, params, append), tol);
}

bool intersectSplinePlane(SISLCurve* curve, const OdGePlane3d& plane, ExtendPoint /*e*/, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool /*abortable*/,
                          bool append)
{
  return splinePlane<3>(curve, plane, PlaneCall<OdGePoint3dArray>(count, points, params, append), tol);
}

bool intersectPlaneSpline(const OdGePlane2d& plane, SISLCurve* curve, ExtendPoint e, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool /*abortable*/,
                          bool append)
{
  // Parameters exist for the curve alone, so only the operands change places.
  return intersectSplinePlane(curve, plane, e, count, points, params, tol, false, append);
}

bool intersectPlaneSpline(const OdGePlane3d& plane, SISLCurve* curve, ExtendPoint e, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool /*abortable*/,
                          bool append)
{
  return intersectSplinePlane(curve, plane, e, count, points, params, tol, false, append);
}

bool intersectPlanePlane(const OdGePlane3d& first, const OdGePlane3d& second, OdGePoint3d& point,
                         OdGePoint3d* pSecondPoint, OdGeNormal3d* pFirstNormal, OdGeNormal3d* pSecondNormal,
                         OdGeNormal3d& direction, const OdGeTol& tol, OdGe::ErrorCondition* pError)
{
  const double tv = tol.equalVector();
  // This test comes first because it rejects parallel planes, for which the division in across
  // would have no meaning.
  if (!unit(first.m_normal.crossProduct(second.m_normal), direction, tv, pError))
    return false;
  OdGeNormal3d u;
  if (!unit(first.m_normal.crossProduct(direction), u, tv, pError))
    return false;
  if (pFirstNormal)
    *pFirstNormal = u;
  // u lies in the first plane at right angles to the meeting line, so it leads from the first
  // origin straight to that line.
  point = across(first.m_origin, u, second);
  if (!pSecondPoint && !pSecondNormal)
    return true;
  OdGeNormal3d w;
  // By now direction, point and the first normal are written, so after a failure here the caller
  // must go by the result and not by the outputs.
  if (!unit(direction.crossProduct(second.m_normal), w, tv, pError))
    return false;
  if (pSecondNormal)
    *pSecondNormal = w;
  if (pSecondPoint)
    *pSecondPoint = across(second.m_origin, w, first);
  return true;
}

int intersectSphereSphere(const OdGePoint3d& c1, double r1, const OdGePoint3d& c2, double r2, const OdGePlane& plane,
                          const OdGeTol& tol)
{
  const OdGeVector3d n = plane.normal();
  // Both centres are brought into the plane along its normal, so any offset along the normal drops
  // out: spheres one behind the other count as one inside the other.
  const OdGePoint3d p1 = c1.project(plane, -n), p2 = c2.project(plane, -n);
  const double d = p1.distanceTo(p2);
  if (r1 == 0.0 && r2 == 0.0)
    return p1.isEqualTo(p2, tol) ? 1 : 0;
  // A zero radius makes no circle to intersect, so it is tested as a point. The code passed in
  // names which sphere is inside: 4 for the second, 5 for the first.
  if (r2 == 0.0)
    return pointAndCircle(p2, OdGeCircArc3d(p1, n, r1), d, r1, 4, tol);
  if (r1 == 0.0)
    return pointAndCircle(p1, OdGeCircArc3d(p2, n, r2), d, r2, 5, tol);
  int count = 0;
  OdGePoint3dArray points;
  if (intersectArcArc(OdGeCircArc3d(p1, n, r1), OdGeCircArc3d(p2, n, r2), kExtendNone, kExtendNone, &count, &points,
                      nullptr, nullptr, nullptr, tol, false, true, true) &&
      count > 0)
  {
    if (count > 1)
      return 1;
    // For radii 5 and 2, a single common point at d = 3 gives 3 and at d = 7 gives 2.
    return d < r1 + r2 ? 3 : 2;
  }
  if (d >= r1 + r2)
    return 0;
  // The outlines do not meet and the centres are closer than the radii together, so the smaller
  // circle lies within the larger. Equal radii that get this far answer 4.
  return r1 < r2 ? 5 : 4;
}
} // namespace WyIntersect
