/*
 * Reduces database curves and regions to a normal and a representative point, then compares these
 * with a plane or with each other. GetNormalAndOrigin is the hub: the plane tests call it, and for
 * curves it takes the normal from GetNormalOfPlanarCurve. That function tries the curve's own
 * normal, then a line's, then the plane the database reports. Lines, rays and construction lines
 * lie in many planes, so normalsMatch also accepts them by direction. No state is kept between
 * calls; results go to reference parameters and count once the return value is true.
 */
#include "regions/planes/WyCurvesPlanes.h"

#include <cmath>

#include "curves/geometry/WyPlineEx.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "fm/FMContour2D.h"
#include "ge/GeExtents3d.h"

namespace WyCurves
{
namespace
{
// Sums of normal components this close to zero do not turn a 3D polyline's normal, so rounding
// noise cannot decide its sign.
constexpr double kScalarZero = 1e-10;

// Goes by type alone: a polyline whose vertices lie on one line is not straight here.
bool isStraight(const OdRxObject* pObject)
{
  return pObject->isKindOf(OdDbLine::desc()) || pObject->isKindOf(OdDbXline::desc()) ||
         pObject->isKindOf(OdDbRay::desc());
}

// The curves that carry their own normal.
OdGeVector3d ownNormal(const OdDbCurve* pCurve, bool& has)
{
  has = true;
  if (const auto* p = OdDb2dPolyline::cast(pCurve).get())
    return p->normal();
  if (const auto* p = OdDbCircle::cast(pCurve).get())
    return p->normal();
  if (const auto* p = OdDbEllipse::cast(pCurve).get())
    return p->normal();
  if (const auto* p = OdDbPolyline::cast(pCurve).get())
    return p->normal();
  if (const auto* p = OdDbArc::cast(pCurve).get())
    return p->normal();
  has = false;
  // A filler value; has tells whether the vector means anything.
  return OdGeVector3d::kZAxis;
}

bool planeOf(const OdDbEntity* pEntity, OdGePlane& plane)
{
  // The status alone decides. The planarity kind is dropped, so an entity for which getPlane
  // succeeds counts as having a plane.
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  return pEntity->getPlane(plane, planarity) == eOk;
}

// A line's own normal when the line lies in its plane; else a normal that
// does.
OdGeVector3d lineNormal(const OdDbLine* pLine)
{
  const OdGeVector3d normal = pLine->normal();
  const OdGeVector3d dir = pLine->endPoint() - pLine->startPoint();
  if (dir.isPerpendicularTo(normal))
    return normal;
  // An axis along which the line does not move is perpendicular to it: (0, 3, 4) gives the X axis.
  if (std::fabs(dir.x) <= 1e-6)
    return OdGeVector3d::kXAxis;
  if (std::fabs(dir.y) <= 1e-6)
    return OdGeVector3d::kYAxis;
  if (std::fabs(dir.z) <= 1e-6)
    return OdGeVector3d::kZAxis;
  // (3, 4, 5) gives (-4, 3, 0), normalized (-0.8, 0.6, 0); the dot product is -12 + 12 = 0.
  // Neither x nor y is near zero here, so there is a length to divide by.
  return OdGeVector3d(-dir.y, dir.x, 0.0).normalize();
}

bool withinTol(double value, double tol)
{
  return std::fabs(value) <= tol;
}

// The curve point nearest to the point seen along the normal when it lies
// in the plane, else the curve's start.
OdGePoint3d pointNearPlane(const OdDbCurve* pCurve, const OdGePoint3d& point, const OdGeVector3d& normal,
                           const OdGePlane& plane, double tol)
{
  OdGePoint3d closest;
  if (pCurve->getClosestPointTo(point, normal, closest, false) == eOk &&
      withinTol(plane.signedDistanceTo(closest), tol))
    return closest;
  // Preset with the given point for a curve whose start cannot be read. The result may lie off the
  // plane, so the caller measures the distance again.
  OdGePoint3d start = point;
  pCurve->getStartPoint(start);
  return start;
}

// The region's centroid as a world point.
bool regionCentroid(const OdDbRegion* pRegion, OdGePoint3d& centroid)
{
  OdGePlane plane;
  if (!planeOf(pRegion, plane))
    return false;
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  double perimeter = 0.0, area = 0.0, product = 0.0, moments[2], principal[2], radii[2];
  OdGeVector2d axes[2];
  OdGePoint2d centre, low, high;
  if (pRegion->getAreaProp(origin, xAxis, yAxis, perimeter, area, centre, moments, product, principal, axes, radii,
                           low, high) != eOk)
    return false;
  // The centre is given in the axes passed to getAreaProp, so the same origin and axes must take
  // it back. Origin (10, 0, 5), axes X and Y and centre (2, 3) give (12, 3, 5).
  centroid = origin + xAxis * centre.x + yAxis * centre.y;
  return true;
}

// Whether the curve alone defines a plane (straight curves lie in many).
bool definesOwnPlane(const OdRxObjectPtr& pObject)
{
  const OdDbCurve* pCurve = OdDbCurve::cast(pObject).get();
  if (!pCurve || isStraight(pCurve))
    return false;
  bool has = false;
  ownNormal(pCurve, has);
  if (has || pCurve->isKindOf(OdDbSpline::desc()))
    return true;
  OdGePlane plane;
  return planeOf(pCurve, plane);
}

// The plane through the entity's box centre with its normal.
OdGePlane planeThrough(const OdRxObjectPtr& pObject, const OdGePlane& plane)
{
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  OdGePoint3d origin;
  bool definesPlane = true;
  // The result is not checked: for a null object the defaults above stand. With keepCentre true,
  // neither plane nor the tolerance affects the outcome.
  GetNormalAndOrigin(pObject, plane, normal, origin, definesPlane, true, 1e-5);
  return OdGePlane(origin, normal);
}

bool normalsMatch(const OdGePlane& plane, const OdGeVector3d& normal, const OdSmartPtr<OdDbObject>& object)
{
  const OdGeVector3d planeNormal = plane.normal();
  if (planeNormal == normal || planeNormal == -normal)
    return true;
  OdGeVector3d tangent;
  // A straight curve's normal is one of many, so its direction decides: a line along X with normal
  // Z still fits a plane with normal Y, since (0, 1, 0) dot (1, 0, 0) is 0.
  return isStraight(object.get()) && GetTangentInBasePoint(object, tangent) &&
         withinTol(planeNormal.dotProduct(tangent), 1e-5);
}

bool allInPlane(const OdArray<OdRxObjectPtr>& entities, const OdGePlane& plane, unsigned int skip)
{
  // skip is the index of the entity that gave the plane.
  for (unsigned int i = 0; i < entities.length(); ++i)
    if (i != skip && !IsEntityInPlane(plane, OdDbObject::cast(entities[i]), false, 1e-6))
      return false;
  return true;
}

} // namespace

bool GetNormalOfPlanarCurve(OdSmartPtr<OdDbObject> object, OdGeVector3d& normal)
{
  // Written before the tests, so normal is (0, 0, 1) whenever the result is false.
  normal = OdGeVector3d::kZAxis;
  const OdDbCurve* pCurve = OdDbCurve::cast(object).get();
  if (!pCurve)
    return false;
  bool has = false;
  const OdGeVector3d own = ownNormal(pCurve, has);
  if (has)
  {
    normal = own;
    return true;
  }
  if (const auto* pLine = OdDbLine::cast(pCurve).get())
  {
    normal = lineNormal(pLine);
    return true;
  }
  OdGePlane plane;
  const bool planar = planeOf(pCurve, plane);
  if (planar)
    normal = plane.normal();
  if (pCurve->isKindOf(OdDbRay::desc()) || pCurve->isKindOf(OdDbXline::desc()) ||
      pCurve->isKindOf(OdDbSpline::desc()))
    return true;
  // Settles the sign by the component sum: (0, 0, -1) becomes (0, 0, 1), while (0.8, -0.6, 0),
  // with sum 0.2, stays.
  if (planar && pCurve->isKindOf(OdDb3dPolyline::desc()) && normal.x + normal.y + normal.z < -kScalarZero)
    normal = -normal;
  return planar;
}

bool GetNormalAndOrigin(const OdSmartPtr<OdDbObject>& object, const OdGePlane& plane, OdGeVector3d& normal,
                        OdGePoint3d& origin, bool& definesPlane, bool keepCentre, double tol)
{
  definesPlane = true;
  const OdDbEntity* pEntity = OdDbEntity::cast(object).get();
  if (!pEntity)
    return false;
  OdGeExtents3d extents;
  if (pEntity->getGeomExtents(extents) == eOk)
    origin = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5;
  if (const auto* pCurve = OdDbCurve::cast(pEntity).get())
  {
    definesPlane = !isStraight(pCurve);
    const bool ok = GetNormalOfPlanarCurve(object, normal);
    // The box centre of a tilted curve can lie off the curve's own plane and fail a distance test
    // the curve would pass, so a curve point replaces it. The search runs along the normal, which
    // must be known by then.
    if (ok && !keepCentre && !withinTol(plane.signedDistanceTo(origin), tol))
      origin = pointNearPlane(pCurve, origin, normal, plane, tol);
    return ok;
  }
  if (const auto* pRegion = OdDbRegion::cast(pEntity).get())
  {
    OdGePoint3d centroid;
    // The box centre stays when the area properties cannot be computed.
    if (!keepCentre && regionCentroid(pRegion, centroid))
      origin = centroid;
    return pRegion->getNormal(normal) == eOk;
  }
  return false;
}

bool AreAllEntitiesInParallelPlanes(const OdArray<OdRxObjectPtr>& entities, const OdGePlane& plane,
                                    OdGePlane& firstPlane, const OdGeTol& tol)
{
  firstPlane = planeThrough(entities[0], plane);
  const OdGeVector3d first = firstPlane.normal();
  for (unsigned int i = 1; i < entities.length(); ++i)
  {
    OdGeVector3d normal;
    OdGePoint3d origin;
    bool definesPlane = true;
    GetNormalAndOrigin(OdDbObject::cast(entities[i]), plane, normal, origin, definesPlane, true, 1e-5);
    // Straight curves are judged by their one reported normal too; unlike in normalsMatch, their
    // direction is not considered.
    if (!normal.isEqualTo(first, tol) && !normal.isEqualTo(-first, tol))
      return false;
  }
  return true;
}

bool AreAllEntitiesInSamePlane(const OdArray<OdRxObjectPtr>& entities, const OdGePlane& plane, OdGePlane& firstPlane,
                               const OdGeTol&)
{
  if (entities.isEmpty())
    return false;
  if (entities.length() == 1)
  {
    firstPlane = planeThrough(entities[0], plane);
    return true;
  }
  for (unsigned int i = 0; i < entities.length(); ++i)
    if (definesOwnPlane(entities[i]))
    {
      // The first curve that fixes a plane settles the answer. No later candidate is tried,
      // because a common plane would have to be this one.
      firstPlane = planeThrough(entities[i], plane);
      return allInPlane(entities, firstPlane, i);
    }
  OdGeVector3d reference;
  GetTangentInBasePoint(OdDbObject::cast(entities[0]), reference);
  for (unsigned int i = 1; i < entities.length(); ++i)
  {
    OdGeVector3d tangent;
    GetTangentInBasePoint(OdDbObject::cast(entities[i]), tangent);
    const OdGeVector3d cross = reference.crossProduct(tangent);
    OdGePoint3d base;
    // A direction parallel to the first gives a cross product near zero and so no normal; the
    // search goes on.
    if (cross.isZeroLength(OdGeTol(1e-5)) || !GetBasePoint(OdDbObject::cast(entities[i]), base))
      continue;
    firstPlane = OdGePlane(base, cross);
    // Two directions fix a normal but do not prove that the lines meet, so entity 0 is checked
    // too. A line along X through the origin and one along Y through (0, 0, 5) give the plane z =
    // 5; the first lies 5 away, so the answer is false.
    return allInPlane(entities, firstPlane, i);
  }
  return true;
}

bool IsEntityInPlane(const OdGePlane& plane, const OdSmartPtr<OdDbObject>& object, bool keepCentre, double tol)
{
  OdGeVector3d normal;
  OdGePoint3d origin;
  bool definesPlane = true;
  // One point within tol and a matching normal stand for the whole entity. The call must come
  // first, as it fills both values.
  return GetNormalAndOrigin(object, plane, normal, origin, definesPlane, keepCentre, tol) &&
         withinTol(plane.signedDistanceTo(origin), tol) && normalsMatch(plane, normal, object);
}

bool IsEntityInParallelPlane(const OdGePlane& plane, const OdSmartPtr<OdDbObject>& object)
{
  OdGeVector3d normal;
  OdGePoint3d origin;
  bool definesPlane = true;
  // No distance is measured, so an entity in the plane itself passes as well.
  return GetNormalAndOrigin(object, plane, normal, origin, definesPlane, true, 1e-5) &&
         normalsMatch(plane, normal, object);
}

bool GetTangentInBasePoint(const OdSmartPtr<OdDbObject>& object, OdGeVector3d& tangent)
{
  const OdDbCurve* pCurve = OdDbCurve::cast(object).get();
  OdGePoint3d base;
  return pCurve && isStraight(pCurve) && GetBasePoint(object, base) &&
         pCurve->getFirstDeriv(base, tangent) == eOk;
}

bool GetBasePoint(const OdSmartPtr<OdDbObject>& object, OdGePoint3d& point)
{
  const OdDbCurve* pCurve = OdDbCurve::cast(object).get();
  if (!pCurve)
    return false;
  if (pCurve->isKindOf(OdDbRay::desc()) || pCurve->isKindOf(OdDbXline::desc()))
  {
    // The type test above is what makes this static_cast valid.
    point = static_cast<const OdDbUnboundedLine*>(pCurve)->basePoint();
    return true;
  }
  return pCurve->getStartPoint(point) == eOk;
}

bool GetPlaneOfPlanarCurve(OdSmartPtr<OdDbObject> object, OdGePlane& plane)
{
  // Reset first, so an object of another kind leaves the default plane and not the caller's old
  // one.
  plane = OdGePlane();
  const OdDbEntity* pEntity = OdDbEntity::cast(object).get();
  if (!pEntity || !(pEntity->isKindOf(OdDbCurve::desc()) || pEntity->isKindOf(OdDbRegion::desc())))
    return false;
  return planeOf(pEntity, plane);
}

bool isPlanar(const OdSmartPtr<OdDbCurve>& curve)
{
  OdGePlane plane;
  return isPlanar(curve, plane);
}

bool isPlanar(const OdSmartPtr<OdDbCurve>& curve, OdGePlane& plane)
{
  // The null test must come first, because planeOf dereferences its argument.
  return !curve.isNull() && planeOf(curve, plane);
}

OdGeVector3d getNormalNOriginOfPlane(const OdGePlane& plane, OdGePoint3d& origin)
{
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  return xAxis.crossProduct(yAxis).normalize(OdGeContext::gTol);
}

int getOrientation(const OdSmartPtr<OdDbCurve>& curve, const OdGePlane&)
{
  OdGePlane plane;
  // isPlanar is false for a null curve, which keeps isClosed from being called on one.
  if (!isPlanar(curve, plane) || !curve->isClosed())
    return 0;
  // The turn is read in the contour's own 2D coordinates, since no plane-to-world matrix is asked
  // for.
  FacetModeler::Contour2D contour;
  unsigned int code = 0;
  if (const auto* pPolyline = OdDbPolyline::cast(curve).get())
    code = WyPlineEx::convertToAECGe(pPolyline, contour, nullptr, 0);
  else if (const auto* p2d = OdDb2dPolyline::cast(curve).get())
    code = WyPlineEx::convertToAECGe(p2d, contour, nullptr, 0);
  else
    return 0;
  // Codes from 4096 up mean that the conversion failed.
  if (code > 4095)
    return 0;
  return contour.isCCW() ? 1 : -1;
}

bool findAllPlanarCurvesWithNormal(const OdGeVector3d& normal, std::vector<OdSmartPtr<OdDbCurve>> curves,
                                   std::vector<OdSmartPtr<OdDbCurve>>& found, double tol)
{
  // curves is a copy, so a caller may pass one vector as both input and found.
  found.clear();
  const OdGeTol within(tol, tol);
  for (const OdSmartPtr<OdDbCurve>& pCurve : curves)
  {
    OdGeVector3d curveNormal;
    if (GetNormalOfPlanarCurve(pCurve, curveNormal) &&
        (curveNormal.isEqualTo(normal, within) || curveNormal.isEqualTo(-normal, within)))
      found.push_back(pCurve);
  }
  return !found.empty();
}

int findCurvesInsidePlane(const OdGePlane& plane, const OdArray<OdRxObjectPtr>& entities, double tol,
                          OdArray<OdRxObjectPtr>& found)
{
  // entities is a reference, so it must not be the same array as found: this would empty it before
  // the loop.
  found.clear();
  OdGePoint3d origin;
  const OdGeVector3d normal = getNormalNOriginOfPlane(plane, origin);
  const OdGeTol within(tol, tol);
  for (const OdRxObjectPtr& pObject : entities)
  {
    const OdDbEntity* pEntity = OdDbEntity::cast(pObject).get();
    OdGePlane own;
    if (!pEntity || !planeOf(pEntity, own))
      continue;
    // Curves take the full plane test. A region is compared by its own plane: the same or opposite
    // normal within tol, and a point of that plane at most tol away.
    if (pEntity->isKindOf(OdDbCurve::desc()))
    {
      if (IsEntityInPlane(plane, OdDbObject::cast(pObject), false, tol))
        found.append(pObject);
    }
    else if (pEntity->isKindOf(OdDbRegion::desc()) &&
             (own.normal().isCodirectionalTo(normal, within) || own.normal().isCodirectionalTo(-normal, within)) &&
             withinTol(plane.signedDistanceTo(own.pointOnPlane()), tol))
      found.append(pObject);
  }
  return static_cast<int>(found.length());
}
} // namespace WyCurves
