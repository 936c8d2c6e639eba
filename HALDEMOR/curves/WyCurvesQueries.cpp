/*
 * Answers queries on geometry and spline-library curves: the parameter at a point, that
 * parameter's offset from a segment end, extents, points along a chord, and the point at a
 * parameter. The public functions are thin overloads over file-local helpers or library calls.
 * Parameter queries first check that the point lies on the curve, which the offset query does not.
 * Spline-library calls first match the curve's dimension to the output, and any nonzero status,
 * warnings included, counts as failure.
 */
#include "curves/WyCurvesQueries.h"

#include <sisl.h>

#include "ext/GeExtExtents.h"

namespace WyCurvesHelper
{
namespace
{
template <class Curve, class Point>
bool paramByPoint(const Curve& curve, const Point& point, double& param, const OdGeTol& tol)
{
  // The parameter is asked for only once the point is known to lie on the curve within tol;
  // otherwise param keeps its old value.
  if (!curve.isOn(point, tol))
    return false;
  param = curve.paramOf(point, tol);
  return true;
}

// Lists the exact runtime types counted as straight, the two general linear types included; a type
// missing here is refused by the general curve queries.
bool isLinearType(OdGe::EntityId type)
{
  switch (type)
  {
  case OdGe::kLine2d:
  case OdGe::kLine3d:
  case OdGe::kLinearEnt2d:
  case OdGe::kLinearEnt3d:
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
  case OdGe::kRay2d:
  case OdGe::kRay3d:
    return true;
  default:
    return false;
  }
}

bool isArcType(OdGe::EntityId type)
{
  return type == OdGe::kCircArc2d || type == OdGe::kCircArc3d || type == OdGe::kEllipArc2d ||
         type == OdGe::kEllipArc3d;
}

template <class Curve, class Point>
bool curveParamByPoint(const Curve& curve, const Point& point, double& param, const OdGeTol& tol)
{
  const OdGe::EntityId type = curve.type();
  // The type test comes first, so a spline or other unlisted curve gives false without being asked
  // about the point, and param is unchanged.
  return (isLinearType(type) || isArcType(type)) && paramByPoint(curve, point, param, tol);
}

template <class Segment, class Point>
bool paramOffset(const Segment& segment, const Point& point, double& offset, bool negate, bool fromEnd,
                 const OdGeTol& tol)
{
  OdGeInterval interval;
  segment.getInterval(interval);
  // For an interval from 0 to 1 and a point at 0.75 the offset is 0.75 from the start and -0.25
  // from the end; negate turns the latter into 0.25. Nothing checks that the point lies on the
  // segment, and the result is always true.
  offset = segment.paramOf(point, tol) - (fromEnd ? interval.upperBound() : interval.lowerBound());
  if (negate)
    offset = -offset;
  return true;
}

template <class Point>
bool pointOnLine(const Point& first, const Point& second, Point& point, int k, unsigned int n)
{
  if (n == 0)
    return false;
  // Both counts are converted first, as an integer quotient would drop the fraction and turn a
  // negative k unsigned. From (0,0) to (8,4), k = 1 and n = 4 give (2,1). A k below 0 or above n
  // gives a point beyond the ends.
  const double f = static_cast<double>(k) / static_cast<double>(n);
  point = first + (second - first) * f;
  return true;
}

// s1221 with no derivative into coordinates; false unless the curve has the
// dimension asked for and the library reports no problem.
bool evaluate(SISLCurve* pCurve, double param, int dim, double* coords)
{
  // The library writes as many coordinates as the curve has dimensions, so a mismatch could run
  // past the caller's array.
  if (!pCurve || pCurve->idim != dim)
    return false;
  // left is where the library starts its search for the knot interval; zero suits a single
  // evaluation with no earlier one to continue from.
  int left = 0, status = 0;
  s1221(pCurve, 0, param, &left, coords, &status);
  return status == 0;
}

bool controlBox(SISLCurve* pCurve, int dim, double*& pMin, double*& pMax)
{
  if (!pCurve || pCurve->idim != dim)
    return false;
  int status = 0;
  // The box is taken from the control vertices, so it encloses the curve but may be larger than
  // it. The library allocates both arrays, and the caller must free them.
  s1988(pCurve, &pMin, &pMax, &status);
  return status == 0;
}
} // namespace

bool GetGeObjectParamByPoint(const OdGeLinearEnt2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol)
{
  // The parameter is a general linear entity, so its runtime type is tested; the overloads for
  // concrete classes below go without this test.
  return isLinearType(curve.type()) && paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeLinearEnt3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol)
{
  return isLinearType(curve.type()) && paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeLine2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeLine3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeLineSeg2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeLineSeg3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeRay2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeRay3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeCircArc2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeCircArc3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeEllipArc2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeEllipArc3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol)
{
  return paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeCurve2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol)
{
  // Unlike the overloads for concrete classes, this one can refuse a curve because of its kind, so
  // false does not always mean that the point is off the curve.
  return curveParamByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol)
{
  return curveParamByPoint(curve, point, param, tol);
}

bool GetGeObjectParamOffsetByPoint(const OdGeLineSeg2d& segment, const OdGePoint2d& point, double& offset,
                                   bool negate, bool fromEnd, const OdGeTol& tol)
{
  return paramOffset(segment, point, offset, negate, fromEnd, tol);
}

bool GetGeObjectParamOffsetByPoint(const OdGeLineSeg3d& segment, const OdGePoint3d& point, double& offset,
                                   bool negate, bool fromEnd, const OdGeTol& tol)
{
  return paramOffset(segment, point, offset, negate, fromEnd, tol);
}

bool GetGeObjectExtents(const OdGeLinearEnt2d& curve, OdGeExtents2d& extents, bool flag)
{
  // The extents, the flag and the result are all left to the geometry extension library, for this
  // and the other geometry overloads.
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeLinearEnt3d& curve, OdGeExtents3d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeCircArc2d& curve, OdGeExtents2d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeCircArc3d& curve, OdGeExtents3d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeEllipArc2d& curve, OdGeExtents2d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeEllipArc3d& curve, OdGeExtents3d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeCurve2d& curve, OdGeExtents2d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetGeObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& extents, bool flag)
{
  return geGetObjectExtents(curve, extents, flag);
}

bool GetSislObjectExtents(SISLCurve* pCurve, OdGeExtents2d& extents, bool)
{
  // Starting from null makes the calls to free below harmless when the curve is refused before the
  // library allocates anything.
  double *pMin = nullptr, *pMax = nullptr;
  const bool ok = controlBox(pCurve, 2, pMin, pMax);
  if (ok)
    extents.set(OdGePoint2d(pMin[0], pMin[1]), OdGePoint2d(pMax[0], pMax[1]));
  // Freed on success and failure alike, with free because the library allocates with the C
  // allocator; the corners have been copied into extents by then.
  free(pMin);
  free(pMax);
  return ok;
}

bool GetSislObjectExtents(SISLCurve* pCurve, OdGeExtents3d& extents, bool)
{
  double *pMin = nullptr, *pMax = nullptr;
  // The same ownership holds as in the 2D overload, and the unnamed flag has no effect in either.
  const bool ok = controlBox(pCurve, 3, pMin, pMax);
  if (ok)
    extents.set(OdGePoint3d(pMin[0], pMin[1], pMin[2]), OdGePoint3d(pMax[0], pMax[1], pMax[2]));
  free(pMin);
  free(pMax);
  return ok;
}

bool CalculatePointOnLine(const OdGePoint2d& first, const OdGePoint2d& second, OdGePoint2d& point, int k,
                          unsigned int n)
{
  return pointOnLine(first, second, point, k, n);
}

bool CalculatePointOnLine(const OdGePoint3d& first, const OdGePoint3d& second, OdGePoint3d& point, int k,
                          unsigned int n)
{
  return pointOnLine(first, second, point, k, n);
}

bool GetPointByParam(SISLCurve* pCurve, double param, OdGePoint2d& point)
{
  // The array's size must match the dimension passed to evaluate, which is also what turns away a
  // 3D curve here.
  double coords[2];
  if (!evaluate(pCurve, param, 2, coords))
    return false;
  point.set(coords[0], coords[1]);
  return true;
}

bool GetPointByParam(SISLCurve* pCurve, double param, OdGePoint3d& point)
{
  double coords[3];
  // A null curve, a curve that is not 3D or a failed evaluation leaves point unchanged.
  if (!evaluate(pCurve, param, 3, coords))
    return false;
  point.set(coords[0], coords[1], coords[2]);
  return true;
}
} // namespace WyCurvesHelper
