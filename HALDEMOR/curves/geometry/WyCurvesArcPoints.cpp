#include "curves/geometry/WyCurvesArcPoints.h"

#include <cmath>

#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "documents/WyHostAppServices.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLinearEnt2d.h"
#include "ge/GeLinearEnt3d.h"
#include "ge/GeMatrix3d.h"
#include "services/accessors/WySystemServices.h"

namespace WyCurvesHelper
{
namespace
{
// The tangent goes to the caller's normal only when it was found.
template <class Vector, class Normal, class Find>
bool tangentInto(Normal& tangent, Find find)
{
  Vector found;
  if (!find(found))
    return false;
  tangent = found;
  return true;
}

// The start vector turned a quarter turn towards the start direction: the
// middle of a half turn, seen from the centre.
bool halfTurn(const OdGeVector2d& start, const OdGeVector2d& direction, const OdGeTol&, OdGeVector2d& middle)
{
  const double cross = direction.x * start.y - direction.y * start.x;
  middle = cross > 0.0 ? OdGeVector2d(start.y, -start.x) : OdGeVector2d(-start.y, start.x);
  return true;
}

bool halfTurn(const OdGeVector3d& start, const OdGeVector3d& direction, const OdGeTol& tol, OdGeVector3d& middle)
{
  OdGeVector3d axis;
  if (!geIsNormalizable(start.crossProduct(direction), tol, &axis))
    return false;
  OdGeMatrix3d rotation;
  middle = rotation.setToRotation(1.5707963267948966, axis) * start;
  return true;
}

template <class Point, class Vector>
bool arcMiddle(const Point& center, const Vector& startVector, const Vector& endVector, const Vector& direction,
               const OdGeTol& tol, Point& middle, int* pStatus)
{
  const auto fail = [pStatus](int status) {
    if (pStatus)
      *pStatus = status;
    return false;
  };
  const double r1 = startVector.length(), r2 = endVector.length();
  if (!(r1 > tol.equalVector()) || !(r2 > tol.equalVector()))
    return fail(1);
  if (std::fabs(r1 - r2) > tol.equalVector())
    return fail(-1);
  const Vector chord = endVector - startVector;
  const OdGeTol pointTol(tol.equalPoint(), tol.equalPoint());
  const Point startTip = Point::kOrigin + startVector, endTip = Point::kOrigin + endVector;
  if (!startTip.isEqualTo(endTip, pointTol) && startTip.isEqualTo(Point::kOrigin - endVector, pointTol))
  {
    Vector turned;
    if (!halfTurn(startVector, direction, tol, turned))
      return fail(1);
    middle = center + turned;
  }
  else
  {
    Vector towards;
    if (!geIsNormalizable(center, center + startVector + chord * 0.5, OdGeTol(0.0, 0.0), &towards))
      return fail(1);
    middle = direction.dotProduct(chord) > 0.0 ? center + towards * r1 : center - towards * r1;
  }
  if (pStatus)
    *pStatus = 0;
  return true;
}
} // namespace

double GetOffsetDistanceByObjectType(const OdDbObject* pObject, double distance)
{
  const bool straight = pObject && (pObject->isKindOf(OdDbLine::desc()) || pObject->isKindOf(OdDbXline::desc()) ||
                                    pObject->isKindOf(OdDbRay::desc()));
  return straight ? distance : -distance;
}

GapType OffsetGapType()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost ? GapType(pHost->GetOffsetGapType()) : kGapTypeExtend;
}

double GetRatio(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
  const double base = a.distanceTo(b);
  if (base < OdGeContext::gTol.equalPoint())
    return 0.0;
  return a.distanceTo(c) / base;
}

bool GetTangent(const OdGeLinearEnt2d& line, OdGeNormal2d& tangent, bool reverse)
{
  return tangentInto<OdGeVector2d>(tangent, [&](OdGeVector2d& found) { return geGetTangent(line, found, reverse); });
}

bool GetTangent(const OdGeLinearEnt3d& line, OdGeNormal3d& tangent, bool reverse)
{
  return tangentInto<OdGeVector3d>(tangent, [&](OdGeVector3d& found) { return geGetTangent(line, found, reverse); });
}

bool GetTangent(const OdGeCircArc2d& arc, const OdGePoint2d& point, OdGeNormal2d& tangent, bool reverse,
                double tol, int* pStatus)
{
  return tangentInto<OdGeVector2d>(
    tangent, [&](OdGeVector2d& found) { return geGetTangent(arc, point, found, reverse, tol, pStatus); });
}

bool GetTangent(const OdGeCircArc3d& arc, const OdGePoint3d& point, OdGeNormal3d& tangent, bool reverse,
                double tol, int* pStatus)
{
  return tangentInto<OdGeVector3d>(
    tangent, [&](OdGeVector3d& found) { return geGetTangent(arc, point, found, reverse, tol, pStatus); });
}

bool ConvertArcAngleBulgeTo(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, OdGeVector2d& sagitta)
{
  OdGeVector2d unit;
  double length = 0.0;
  if (!geNormalize(b - a, unit, OdGeTol(0.0, 0.0), &length))
    return false;
  sagitta = OdGeVector2d(unit.y, -unit.x) * (length * 0.5 * bulge);
  return true;
}

bool CalculateArcCenterPoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                             OdGePoint2d& center, bool bulgeIsAngle, int* pStatus)
{
  return geCalculateArcCenterPoint(start, end, bulge, tol, center, bulgeIsAngle, pStatus);
}

bool CalculateArcMiddlePoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                             OdGePoint2d& middle, bool bulgeIsAngle, int* pStatus)
{
  return geCalculateArcMiddlePoint(start, end, bulge, tol, middle, bulgeIsAngle, pStatus);
}

bool CalculateArcMiddlePoint(const OdGePoint2d& center, const OdGeVector2d& startVector,
                             const OdGeVector2d& endVector, const OdGeNormal2d& startDirection, const OdGeTol& tol,
                             OdGePoint2d& middle, int* pStatus)
{
  return arcMiddle(center, startVector, endVector, OdGeVector2d(startDirection), tol, middle, pStatus);
}

bool CalculateArcMiddlePoint(const OdGePoint3d& center, const OdGeVector3d& startVector,
                             const OdGeVector3d& endVector, const OdGeNormal3d& startDirection, const OdGeTol& tol,
                             OdGePoint3d& middle, int* pStatus)
{
  return arcMiddle(center, startVector, endVector, OdGeVector3d(startDirection), tol, middle, pStatus);
}
} // namespace WyCurvesHelper
