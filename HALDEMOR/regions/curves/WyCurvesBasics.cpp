/*
 * Answers basic queries on single curves and passes them on to contours and regions. The kind
 * number from getType steers the curvature functions, while end tests go through the Ends helper
 * and boxes through the modeler extension. Lengths and distances that cannot be had come back as
 * the largest double. Most queries test for an empty pointer before using the curve.
 */
#include "regions/curves/WyCurvesBasics.h"

#include <cmath>
#include <limits>
#include <memory>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeCurve3d.h"
#include "regions/curves/WyCurvesPrivate.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"

using WyCurvesPrivate::Ends;

namespace
{
// Being larger than any usual tolerance, this value makes isDegenerate answer false for a curve
// that could not be measured.
constexpr double kNoLength = std::numeric_limits<double>::max();

// The length as the curve reports it, not a number included; kNoLength
// when the end parameter or the length cannot be had.
double measuredLength(const OdDbCurve& curve)
{
  double length = kNoLength;
  double end = 0.0;
  if (curve.getEndParam(end) != eOk)
    return length;
  // A thrown OdError stops here, so callers get a number instead of an exception.
  try
  {
    curve.getDistAtParam(end, length);
  }
  catch (const OdError&)
  {
  }
  return length;
}

// +1 when the curve's normal is the given one, -1 when it is the opposite,
// else 0.
int sideOf(const OdGeVector3d& curveNormal, const OdGeVector3d& normal, double tol)
{
  // The vectors are compared whole, not just by direction, so the given normal should have unit
  // length like the curve's: (0,0,2) against (0,0,1) gives 0 at a small tol.
  const OdGeTol t(tol, tol);
  if (curveNormal.isEqualTo(normal, t))
    return 1;
  return curveNormal.isEqualTo(-normal, t) ? -1 : 0;
}

bool circularCurvature(double radius, const OdGeVector3d& curveNormal, const OdGeVector3d& normal, double tol,
                       double& curvature)
{
  // The negated form also turns away a radius that is not a number, and for a tol of 0 or more it
  // keeps zero out of the division below.
  if (!(std::fabs(radius) > tol))
    return false;
  const int side = sideOf(curveNormal, normal, tol);
  if (side == 0)
    return false;
  // A radius of 4 gives 0.25 seen from the curve's own normal and -0.25 from the opposite one.
  curvature = side / radius;
  return true;
}

// The ellipse a cos t, b sin t bends by a b / (a^2 sin^2 t + b^2 cos^2 t)^1.5;
// an ellipse whose minor radius is within tol has no finite curvature.
bool ellipseCurvature(const OdDbEllipse& ellipse, double param, const OdGeVector3d& normal, double tol,
                      double& curvature)
{
  OdGePoint3d center;
  OdGeVector3d unitNormal, majorAxis;
  double ratio = 0.0, startAngle = 0.0, endAngle = 0.0;
  ellipse.get(center, unitNormal, majorAxis, ratio, startAngle, endAngle);
  const double a = majorAxis.length();
  const double b = a * ratio;
  // As above, the negation catches a minor radius that is not a number too.
  if (!(b > tol) || !std::isfinite(param))
    return false;
  const int side = sideOf(unitNormal, normal, tol);
  if (side == 0)
    return false;
  const double s = std::sin(param), c = std::cos(param);
  // For a = 2, b = 1 this gives 2 / 1 = 2 at t = 0, the sharp end of the major axis, and 2 / 4^1.5
  // = 0.25 at a quarter turn.
  curvature = side * a * b / std::pow(a * a * s * s + b * b * c * c, 1.5);
  return true;
}

// The curvature of the kinds whose answer does not need the position.
bool curvatureByKind(const OdSmartPtr<OdDbCurve>& curve, const OdGeVector3d& normal, double tol, double& curvature)
{
  // Ellipses must be taken out by the caller, as both getCurvature overloads do. The default
  // branch leaves curvature as it stands, so the caller has to zero it first.
  switch (WyCurves::getType(curve))
  {
  case 1:
  {
    // The cast cannot come back null here, because getType has already confirmed the class.
    const OdDbCirclePtr pCircle = OdDbCircle::cast(curve.get());
    return circularCurvature(pCircle->radius(), pCircle->normal(), normal, tol, curvature);
  }
  case 3:
  {
    const OdDbArcPtr pArc = OdDbArc::cast(curve.get());
    return circularCurvature(pArc->radius(), pArc->normal(), normal, tol, curvature);
  }
  case 4:
    return false;
  default:
    return true;
  }
}
} // namespace

// The numbers are relied on elsewhere: curvatureByKind switches on 1, 3 and 4, and getCurvature
// singles out 2. Renumbering one kind means changing those too.
int WyCurves::getType(OdSmartPtr<OdDbCurve> curve)
{
  OdDbCurve* p = curve.get();
  if (!p)
    return 8;
  if (p->isKindOf(OdDbLine::desc()))
    return 0;
  if (p->isKindOf(OdDbCircle::desc()))
    return 1;
  if (p->isKindOf(OdDbEllipse::desc()))
    return 2;
  if (p->isKindOf(OdDbArc::desc()))
    return 3;
  if (p->isKindOf(OdDbSpline::desc()))
    return 4;
  if (p->isKindOf(OdDbXline::desc()))
    return 5;
  return p->isKindOf(OdDbRay::desc()) ? 6 : 8;
}

bool WyCurves::getBBox(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents)
{
  if (curve.isNull())
    return false;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!pModeler)
    return false;
  // The box is added to what extents already holds, so pass a fresh one to get this curve's box
  // alone.
  pModeler->GetCurveExtents(curve, extents);
  return true;
}

void WyCurves::computeBox(WyContour& contour)
{
  OdGeExtents3d all;
  for (const OdSmartPtr<OdDbCurve>& curve : contour.curves)
  {
    // A new box for each curve keeps one curve's result from carrying over into the next.
    OdGeExtents3d box;
    if (CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension())
      pModeler->GetCurveExtents(curve, box);
    else if (!curve.isNull())
      curve->getGeomExtents(box);
    all.addExt(box);
  }
  // Assigned rather than merged, so a box left from before the contour was edited does not
  // survive.
  contour.extents = all;
}

void WyCurves::computeBox(WyRegion& region)
{
  computeBox(region.outer);
  for (WyContour& hole : region.holes)
    computeBox(hole);
  // Holes lie within the outer contour, so its box covers them; their own boxes are still
  // refreshed above.
  region.extents = region.outer.extents;
}

bool WyCurves::getMidpoint(const OdSmartPtr<OdDbCurve>& curve, OdGePoint3d& point)
{
  if (curve.isNull())
    return false;
  double start = 0.0, end = 0.0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  OdGePoint3d middle;
  // This is the middle by parameter, not by length; on an elliptical arc the two can differ. The
  // caller's point is written only once the result has proved finite.
  if (curve->getPointAtParam((start + end) / 2.0, middle) != eOk || !WyCurvesPrivate::isFinite(middle))
    return false;
  point = middle;
  return true;
}

int WyCurves::curveConnectsinP(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& point, const OdGeTol& tol)
{
  if (curve.isNull())
    return 0;
  const Ends ends(*curve);
  // On a closed curve both ends coincide, so the answer there is 2 and never 1.
  if (ends.startIs(point, tol))
    return 2;
  return ends.endIs(point, tol) ? 1 : 0;
}

int WyCurves::curveConnectsinP(WyContour* contour, const OdGePoint3d& point, const OdGeTol& tol)
{
  if (!contour || contour->curves.empty())
    return 0;
  // Only the outer ends of the chain are looked at, which presumes the curves are stored head to
  // tail. A point on an inner joint gives 0 unless it also meets one of those ends.
  const OdSmartPtr<OdDbCurve>& first = contour->curves.front();
  const OdSmartPtr<OdDbCurve>& last = contour->curves.back();
  if (!first.isNull() && Ends(*first).startIs(point, tol))
    return 2;
  return !last.isNull() && Ends(*last).endIs(point, tol) ? 1 : 0;
}

int WyCurves::curvesAreConnected(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, const OdGeTol& tol)
{
  if (first.isNull() || second.isNull())
    return 0;
  // The bits add up: a line from (0,0) to (1,0) followed by one from (1,0) to (2,0) gives 4, and
  // two arcs that close a circle head to tail give 2 + 4 = 6.
  return WyCurvesPrivate::connectionMask(Ends(*first), Ends(*second), tol);
}

double WyCurves::getLength(OdSmartPtr<OdDbCurve> curve)
{
  if (curve.isNull())
    return 0.0;
  const double length = measuredLength(*curve);
  return std::isfinite(length) ? length : kNoLength;
}

bool WyCurves::isDegenerate(OdSmartPtr<OdDbCurve> curve, double tol)
{
  if (curve.isNull())
    return true;
  // Written so that a length that is not a number counts as degenerate.
  const double length = measuredLength(*curve);
  return !(length < -tol) && !(length > tol);
}

bool WyCurves::getCurvature(OdSmartPtr<OdDbCurve> curve, double param, const OdGeVector3d& normal, double tol,
                            double& curvature)
{
  // Zeroed first because straight kinds return true without writing it, and failures must leave 0
  // behind.
  curvature = 0.0;
  if (getType(curve) == 2)
    return ellipseCurvature(*OdDbEllipse::cast(curve.get()), param, normal, tol, curvature);
  return curvatureByKind(curve, normal, tol, curvature);
}

bool WyCurves::getCurvature(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& point, const OdGeVector3d& normal,
                            double tol, double& curvature)
{
  curvature = 0.0;
  // Kinds other than the ellipse ignore the point, so a circle answers 1/r even for a point far
  // off it.
  if (getType(curve) != 2)
    return curvatureByKind(curve, normal, tol, curvature);
  double param = 0.0;
  if (curve->getParamAtPoint(point, param) != eOk)
    return false;
  return ellipseCurvature(*OdDbEllipse::cast(curve.get()), param, normal, tol, curvature);
}

bool WyCurves::isOn(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& point, OdGeTol& tol)
{
  if (curve.isNull() || !WyCurvesPrivate::isFinite(point))
    return false;
  OdGeCurve3d* pRaw = nullptr;
  if (curve->getOdGeCurve(pRaw, tol) != eOk || !pRaw)
    return false;
  // getOdGeCurve hands over a newly made geometry curve that the caller owns; the unique_ptr frees
  // it on return.
  const std::unique_ptr<OdGeCurve3d> pGe(pRaw);
  return pGe->isOn(point, tol);
}

bool WyCurves::isOn(WyContour& contour, const OdGePoint3d& point, int& index, OdGeTol& tol)
{
  index = -1;
  for (std::size_t i = 0; i < contour.curves.size(); ++i)
  {
    // The search stops at the first hit, so a point on the joint of curves 2 and 3 reports 2.
    // Empty entries are skipped but still count in the index.
    if (!contour.curves[i].isNull() && isOn(contour.curves[i], point, tol))
    {
      index = int(i);
      return true;
    }
  }
  return false;
}

void WyCurves::makeCurveSegments(const WyContour& contour,
                                 OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>>& curves)
{
  curves.clear();
  // Sized once to match the contour, so each curve keeps its position and an empty entry stays as
  // an empty slot.
  curves.resize(unsigned(contour.curves.size()));
  for (std::size_t i = 0; i < contour.curves.size(); ++i)
    curves[unsigned(i)] = OdRxObjectPtr(contour.curves[i]);
}

double WyCurves::distancePointCurve(const OdGePoint3d& point, const OdSmartPtr<OdDbCurve>& curve,
                                    OdGePoint3d& closest)
{
  // Worked out in a local point, so that a failed query or a non-finite distance leaves the
  // caller's closest as it was.
  OdGePoint3d nearest;
  if (curve.isNull() || curve->getClosestPointTo(point, nearest) != eOk)
    return kNoLength;
  const double distance = point.distanceTo(nearest);
  if (!std::isfinite(distance))
    return kNoLength;
  closest = nearest;
  return distance;
}

double WyCurves::distancePointCurve(const OdGePoint3d& point, const OdSmartPtr<OdDbCurve>& curve)
{
  OdGePoint3d closest;
  return distancePointCurve(point, curve, closest);
}
