/*
 * Answers classification questions about drawing objects, run-time classes and curves, mostly by
 * testing the class and then, where that is not enough, by asking the entity for its plane, closed
 * state, lengths or extents. Small local helpers do the class tests, a checked cast and the
 * reporting of extents, and the public functions combine them. The functions keep no state and
 * change no object. Optional outputs may be null, and several are left unwritten when the answer
 * is negative, so a caller should set them beforehand.
 */
#include "curves/classify/WyCurvesPredicates.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ext/GeExtVector.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// Matches derived classes as well, since isKindOf walks up the class chain. An empty list gives
// false.
bool isAnyOf(const OdRxObject* pObject, std::initializer_list<OdRxClass*> classes)
{
  for (OdRxClass* pClass : classes)
    if (pObject->isKindOf(pClass))
      return true;
  return false;
}

// The counterpart of isAnyOf for a class with no object at hand.
bool derivesFromAnyOf(const OdRxClass* pClass, std::initializer_list<OdRxClass*> classes)
{
  for (OdRxClass* pBase : classes)
    if (pClass->isDerivedFrom(pBase))
      return true;
  return false;
}

// Gives a borrowed pointer: no reference is taken, so it is valid only as long as the caller keeps
// the object alive. The static_cast is sound because isKindOf has been asked first.
template <class T>
const T* as(const OdRxObject* pObject)
{
  return pObject->isKindOf(T::desc()) ? static_cast<const T*>(pObject) : nullptr;
}

// Neither infinite nor the largest double, which stands for "unbounded".
bool isFiniteCoordinate(double value)
{
  // NaN fails the first two comparisons and so counts as not finite. The absolute value catches
  // the largest double with either sign.
  return value > -HUGE_VAL && value < HUGE_VAL && std::fabs(value) != DBL_MAX;
}

bool isFinite(const OdGePoint3d& point)
{
  return isFiniteCoordinate(point.x) && isFiniteCoordinate(point.y) && isFiniteCoordinate(point.z);
}

// Writes the outputs that were asked for and hands the code back, so a caller can report and
// return in one statement.
int reportExtents(int code, int first, int second, int* pFirst, int* pSecond)
{
  if (pFirst)
    *pFirst = first;
  if (pSecond)
    *pSecond = second;
  return code;
}

int measureExtents(const OdDbEntity* pEntity, int* pFirst, int* pSecond)
{
  OdGeExtents3d extents;
  const OdResult result = pEntity->getGeomExtents(extents);
  // A box counts as finite when all six coordinates of its two corners do. One unbounded
  // coordinate is enough for 0, and the outputs are -1, -1 either way.
  if (result == eOk)
    return reportExtents(isFinite(extents.minPoint()) && isFinite(extents.maxPoint()) ? 1 : 0, -1, -1, pFirst,
                         pSecond);
  // Having no extents is told apart from other failures: code 3 with outputs 1, 1 against code -1
  // with outputs -1, -1.
  if (result == eInvalidExtents)
    return reportExtents(3, 1, 1, pFirst, pSecond);
  return reportExtents(-1, -1, -1, pFirst, pSecond);
}
} // namespace

bool IsDbObjectLinear(const OdDbObject* pObject)
{
  if (isAnyOf(pObject, {OdDbLine::desc(), OdDbXline::desc(), OdDbRay::desc()}))
    return true;
  const OdDbEntity* pEntity = as<OdDbEntity>(pObject);
  if (!pEntity)
    return false;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  // Both conditions are needed: planarity starts as kNonPlanar and counts only when the call
  // succeeds.
  return pEntity->getPlane(plane, planarity) == eOk && planarity == OdDb::kLinear;
}

// A class has no geometry to examine, so this is narrower than the object test: an entity that is
// linear only by its shape is not found here.
bool IsRxObjectLinear(const OdRxClass* pClass)
{
  return derivesFromAnyOf(pClass, {OdDbLine::desc(), OdDbXline::desc(), OdDbRay::desc()});
}

bool IsDbObjectCircular(const OdDbObject* pObject)
{
  // Decided by class alone, so an ellipse with equal radii is not circular.
  return isAnyOf(pObject, {OdDbArc::desc(), OdDbCircle::desc()});
}

bool IsRxObjectCircular(const OdRxClass* pClass)
{
  return derivesFromAnyOf(pClass, {OdDbArc::desc(), OdDbCircle::desc()});
}

bool IsDbObjectPolylineSplined(const OdDb2dPolyline* pPolyline)
{
  const OdDb::Poly2dType type = pPolyline->polyType();
  return type == OdDb::k2dQuadSplinePoly || type == OdDb::k2dCubicSplinePoly;
}

bool IsDbObjectPolylineSplined(const OdDb3dPolyline* pPolyline)
{
  const OdDb::Poly3dType type = pPolyline->polyType();
  return type == OdDb::k3dQuadSplinePoly || type == OdDb::k3dCubicSplinePoly;
}

bool IsDbObjectPolyline(const OdDbObject* pObject, double* pThickness, bool* pSplined)
{
  // The defaults stand for what a kind lacks: a 3D polyline reports thickness 0, and a lightweight
  // one reports not splined.
  double thickness = 0.0;
  bool splined = false;
  if (const OdDb2dPolyline* p2d = as<OdDb2dPolyline>(pObject))
  {
    thickness = p2d->thickness();
    splined = IsDbObjectPolylineSplined(p2d);
  }
  else if (const OdDb3dPolyline* p3d = as<OdDb3dPolyline>(pObject))
    splined = IsDbObjectPolylineSplined(p3d);
  else if (const OdDbPolyline* pLw = as<OdDbPolyline>(pObject))
    thickness = pLw->thickness();
  else
    return false;
  // Reached for polylines only. For other objects the outputs keep their old values, which
  // IsDbObjectExplodable relies on when it goes on to test for splines and leaders.
  if (pThickness)
    *pThickness = thickness;
  if (pSplined)
    *pSplined = splined;
  return true;
}

bool IsDbObjectLeader(const OdDbObject* pObject, bool* pSplined)
{
  const OdDbLeader* pLeader = as<OdDbLeader>(pObject);
  if (pLeader && pSplined)
    *pSplined = pLeader->isSplined();
  return pLeader != nullptr;
}

bool IsDbObjectSpline(const OdDbObject* pObject)
{
  return pObject->isKindOf(OdDbSpline::desc());
}

bool IsDbObjectExplodable(const OdDbObject* pObject, bool* pSplined)
{
  if (IsDbObjectPolyline(pObject, nullptr, pSplined))
    return true;
  if (IsDbObjectSpline(pObject))
  {
    if (pSplined)
      *pSplined = true;
    return false;
  }
  // Called for the flag alone; the answer is false whether or not this is a leader. For an object
  // that is no polyline, spline or leader, the flag is not written.
  IsDbObjectLeader(pObject, pSplined);
  return false;
}

bool IsDbObjectExtendable(const OdDbCurve* pCurve, bool checkLength, const OdGeTol& tol)
{
  // An xline runs on in both directions and a closed curve has no end to move. A ray passes this
  // test.
  if (pCurve->isKindOf(OdDbXline::desc()) || pCurve->isClosed())
    return false;
  const OdDbLine* pLine = checkLength ? as<OdDbLine>(pCurve) : nullptr;
  // Without checkLength, and for curves other than lines, the pointer is null and the answer is
  // true. A line from (1,1,0) to (1,1,0) is refused only when checkLength is set.
  return !pLine || geIsNormalizable(pLine->startPoint(), pLine->endPoint(), tol);
}

bool IsDbObjectClosable(const OdDbCurve* pCurve, int refuseMask)
{
  if (pCurve->isClosed())
    return false;
  if (isAnyOf(pCurve, {OdDbArc::desc(), OdDbSpline::desc(), OdDbPolyline::desc()}))
    return true;
  // The mask is tested by value: 1 refuses 2D polylines, 2 refuses 3D ones, 3 both and 0 neither.
  // Lightweight polylines have been accepted above whatever the mask says.
  if (pCurve->isKindOf(OdDb2dPolyline::desc()))
    return (refuseMask & 1) == 0;
  if (pCurve->isKindOf(OdDb3dPolyline::desc()))
    return (refuseMask & 2) == 0;
  return false;
}

bool HasDbObjectCenter(const OdDbObject* pObject, double* pLength, bool curvesOnly)
{
  double length = 0.0;
  if (const OdDbArc* pArc = as<OdDbArc>(pObject))
    length = pArc->radius();
  else if (const OdDbCircle* pCircle = as<OdDbCircle>(pObject))
    length = pCircle->radius();
  else if (const OdDbEllipse* pEllipse = as<OdDbEllipse>(pObject))
    length = pEllipse->majorAxis().length();
  else if (curvesOnly)
    return false;
  else if (const OdDbRadialDimension* pRadial = as<OdDbRadialDimension>(pObject))
    length = pRadial->leaderLength();
  else if (const OdDbRadialDimensionLarge* pJogged = as<OdDbRadialDimensionLarge>(pObject))
    length = pJogged->center().distanceTo(pJogged->jogPoint()) + pJogged->jogPoint().distanceTo(pJogged->chordPoint());
  else
    return false;
  if (pLength)
    *pLength = length;
  return true;
}

bool HasRxObjectCenter(const OdRxClass* pClass)
{
  // Dimensions are left out, as they are from the object test with its default curvesOnly.
  return derivesFromAnyOf(pClass, {OdDbArc::desc(), OdDbCircle::desc(), OdDbEllipse::desc()});
}

bool HasRxObjectTangentTo(const OdRxClass* pClass, bool simpleOnly)
{
  // Lines, xlines, rays and 3D polylines are in neither list, so they give false for both values
  // of simpleOnly.
  if (derivesFromAnyOf(pClass, {OdDbCircle::desc(), OdDbArc::desc(), OdDb2dPolyline::desc(), OdDbPolyline::desc()}))
    return true;
  return !simpleOnly && derivesFromAnyOf(pClass, {OdDbEllipse::desc(), OdDbDimension::desc(), OdDbSpline::desc()});
}

bool HasRxObjectPerpendicularTo(const OdRxClass* pClass, bool simpleOnly)
{
  // Unlike the tangent test, this takes in the straight kinds and 3D polylines, while dimensions
  // are refused even with simpleOnly false.
  if (derivesFromAnyOf(pClass, {OdDbXline::desc(), OdDbLine::desc(), OdDbRay::desc(), OdDbCircle::desc(),
                                OdDbArc::desc(), OdDb2dPolyline::desc(), OdDb3dPolyline::desc(),
                                OdDbPolyline::desc()}))
    return true;
  return !simpleOnly && derivesFromAnyOf(pClass, {OdDbEllipse::desc(), OdDbSpline::desc()});
}

int HasDbObjectFiniteExtents(const OdDbCurve* pCurve, int* pFirst, int* pSecond)
{
  // Rays, xlines and closed curves are answered before getGeomExtents is called. The outputs 1, 0
  // for a ray and 0, 0 for an xline tell apart two cases that share code 0.
  if (pCurve->isKindOf(OdDbRay::desc()))
    return reportExtents(0, 1, 0, pFirst, pSecond);
  if (pCurve->isKindOf(OdDbXline::desc()))
    return reportExtents(0, 0, 0, pFirst, pSecond);
  if (pCurve->isClosed())
    return reportExtents(2, -1, -1, pFirst, pSecond);
  return measureExtents(pCurve, pFirst, pSecond);
}

// The overload is chosen by the pointer's static type. A circle passed as an entity is measured,
// while the same circle passed as a curve gives 2 without measuring.
int HasDbObjectFiniteExtents(const OdDbEntity* pEntity, int* pFirst, int* pSecond)
{
  return measureExtents(pEntity, pFirst, pSecond);
}

int HasDbObjectFiniteExtents(const OdDbObject* pObject, int* pFirst, int* pSecond)
{
  // Curves must be tried first: they are entities too, and the entity branch would skip the short
  // answers for rays, xlines and closed curves.
  if (const OdDbCurve* pCurve = as<OdDbCurve>(pObject))
    return HasDbObjectFiniteExtents(pCurve, pFirst, pSecond);
  if (const OdDbEntity* pEntity = as<OdDbEntity>(pObject))
    return HasDbObjectFiniteExtents(pEntity, pFirst, pSecond);
  return reportExtents(-1, -1, -1, pFirst, pSecond);
}
} // namespace WyCurvesHelper
