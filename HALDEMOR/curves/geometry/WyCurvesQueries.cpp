/*
 * Finds the curve parameter at a point, or its offset from one end of a segment. The parameter
 * queries first ask whether the point lies on the curve and leave the output alone if not; the
 * offset queries skip that test. Overloads for concrete curve classes go straight to the lookup,
 * while those taking a base class check the runtime type first, since a base reference may hold a
 * curve that is not supported.
 */
#include "curves/geometry/WyCurvesQueries.h"

namespace WyCurvesHelper
{
namespace
{
template <class Curve, class Point>
bool paramByPoint(const Curve& curve, const Point& point, double& param, const OdGeTol& tol)
{
  // The test must come before paramOf, which yields a number for a point off the curve too. Both
  // calls use the same tolerance, so they judge the point alike.
  if (!curve.isOn(point, tol))
    return false;
  param = curve.paramOf(point, tol);
  return true;
}

bool isArcType(OdGe::EntityId type)
{
  return type == OdGe::kCircArc2d || type == OdGe::kCircArc3d || type == OdGe::kEllipArc2d ||
         type == OdGe::kEllipArc3d;
}

// Lines and circular or elliptical arcs pass; a NURBS curve, for example, gives false without its
// geometry being looked at.
template <class Curve, class Point>
bool curveParamByPoint(const Curve& curve, const Point& point, double& param, const OdGeTol& tol)
{
  const OdGe::EntityId type = curve.type();
  return (IsLinearType(type) || isArcType(type)) && paramByPoint(curve, point, param, tol);
}

// Returns true in each case, so the result says nothing about whether the point is on the segment.
// A caller who needs to know that must test it separately.
template <class Segment, class Point>
bool paramOffset(const Segment& segment, const Point& point, double& offset, bool negate, bool fromEnd,
                 const OdGeTol& tol)
{
  OdGeInterval interval;
  segment.getInterval(interval);
  // The offset is in parameter units, not in length. On an interval from 0 to 1, a point at 0.25
  // gives 0.25 from the start and -0.75 from the end; negate turns the latter into 0.75.
  offset = segment.paramOf(point, tol) - (fromEnd ? interval.upperBound() : interval.lowerBound());
  if (negate)
    offset = -offset;
  return true;
}

} // namespace

bool GetGeObjectParamByPoint(const OdGeLinearEnt2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol)
{
  // The runtime type is checked although the argument is already a linear entity; short-circuiting
  // leaves param unwritten if the check fails.
  return IsLinearType(curve.type()) && paramByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeLinearEnt3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol)
{
  return IsLinearType(curve.type()) && paramByPoint(curve, point, param, tol);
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

// The base-class overloads accept arcs as well as linear types, unlike the linear-entity ones
// above.
bool GetGeObjectParamByPoint(const OdGeCurve2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol)
{
  return curveParamByPoint(curve, point, param, tol);
}

bool GetGeObjectParamByPoint(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol)
{
  return curveParamByPoint(curve, point, param, tol);
}

// Passing both negate and fromEnd gives a positive offset for points before the end, measured
// backwards from it.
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
} // namespace WyCurvesHelper
