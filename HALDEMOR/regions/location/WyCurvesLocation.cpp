/*
 * Answers containment and overlap questions by settling the cheap or ambiguous cases first and
 * asking the solid modeler last. Two curves that are open or meet are undecided, and boxes that
 * lie apart end the query early; after that one start point decides, because closed curves that do
 * not meet cannot be partly inside each other. Regions are compared by the area of their
 * intersection instead. Polyline overlap is reduced to single line and arc pieces, tested one by
 * one against the whole other polyline.
 */
#include "regions/location/WyCurvesLocation.h"

#include <cmath>
#include <vector>

#include "curves/geometry/WyCurvesRegions.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "ge/GeExtents3d.h"

namespace WyCurves
{
namespace
{
OdGeExtents3d boxOf(const OdSmartPtr<OdDbCurve>& pCurve)
{
  OdGeExtents3d box;
  if (CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension())
    pExtension->GetCurveExtents(pCurve, box);
  else
    pCurve->getGeomExtents(box);
  return box;
}

// Boxes that touch, or lie within the point tolerance of each other, do not count as apart: with a
// tolerance of 0.001, a box ending at 5 and one starting at 5.0005 go on to the finer tests.
bool boxesApart(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
  const double t = OdGeContext::gTol.equalPoint();
  for (unsigned int axis = 0; axis < 3; ++axis)
    if (b.minPoint()[axis] - t > a.maxPoint()[axis] || a.minPoint()[axis] > b.maxPoint()[axis] + t)
      return true;
  return false;
}

// Whether the other curve's start lies inside the curve; a fresh record
// each time, so no answer of an earlier test is read.
bool startInside(OdSmartPtr<OdDbCurve> curve, const OdSmartPtr<OdDbCurve>& other, double tol)
{
  OdGePoint3d start;
  CONTAINMENTDATA data{};
  return other->getStartPoint(start) == eOk && pointInsideCurve(curve, start, data, tol) && data.inside != 0;
}

WyLocation curvesLocation(const OdSmartPtr<OdDbCurve>& a, const OdSmartPtr<OdDbCurve>& b, double tol)
{
  if (!a->isClosed() || !b->isClosed())
    return kWyLocationUndecided;
  OdGePoint3dArray points;
  // Meeting points must be ruled out before the start point tests below, since for crossing curves
  // one point says nothing about the rest. A failed intersection is undecided too.
  if (a->intersectWith(b, OdDb::kOnBothOperands, points) != eOk || !points.isEmpty())
    return kWyLocationUndecided;
  if (boxesApart(boxOf(a), boxOf(b)))
    return kWyLocationOutside;
  if (startInside(a, b, tol))
    return kWyLocationSecondInside;
  if (startInside(b, a, tol))
    return kWyLocationFirstInside;
  return kWyLocationOutside;
}

double areaOf(const OdDbRegion* pRegion)
{
  double area = 0.0;
  return pRegion->getArea(area) == eOk ? area : 0.0;
}

// Whether a border curve of one region meets one of the other.
bool bordersMeet(const OdDbRegion* pA, const OdDbRegion* pB)
{
  OdRxObjectPtrArray bordersA, bordersB;
  pA->explode(bordersA);
  pB->explode(bordersB);
  for (const OdRxObjectPtr& pObjectA : bordersA)
    for (const OdRxObjectPtr& pObjectB : bordersB)
    {
      // The arrays hold the exploded pieces, so these raw pointers stay valid through the loops; a
      // piece that is not a curve casts to null and is skipped.
      const OdDbEntity* pCurveA = OdDbCurve::cast(pObjectA).get();
      const OdDbEntity* pCurveB = OdDbCurve::cast(pObjectB).get();
      OdGePoint3dArray points;
      if (pCurveA && pCurveB && pCurveA->intersectWith(pCurveB, OdDb::kOnBothOperands, points) == eOk &&
          !points.isEmpty())
        return true;
    }
  return false;
}

// By the area the regions share: none (apart, or touching at their
// borders), all of one of them, or some.
WyLocation regionsLocation(const OdDbRegion* pA, const OdDbRegion* pB, double tol)
{
  // The intersection turns the region it is called on into the result, so it runs on clones and
  // leaves both arguments as they were.
  const OdDbRegionPtr pCommon = OdDbRegion::cast(pA->clone());
  const OdDbRegionPtr pOther = OdDbRegion::cast(pB->clone());
  if (pCommon->booleanOper(OdDb::kBoolIntersect, pOther) != eOk)
    return kWyLocationUndecided;
  const double common = pCommon->isNull() ? 0.0 : areaOf(pCommon);
  const double areaA = areaOf(pA), areaB = areaOf(pB);
  // The slack is an area: the caller's tolerance, or a billionth of the larger region if that is
  // more. With areas 100 and 4, a shared area of 4 and a tolerance of 1e-6, the slack is 1e-6; the
  // shared area matches only the second region, which therefore lies inside.
  const double within = std::max(tol, 1e-9 * std::max(areaA, areaB));
  if (common <= within)
    return bordersMeet(pA, pB) ? kWyLocationUndecided : kWyLocationOutside;
  // Equal regions match both tests and are answered here, as first inside second.
  if (std::fabs(common - areaA) <= within)
    return kWyLocationFirstInside;
  if (std::fabs(common - areaB) <= within)
    return kWyLocationSecondInside;
  return kWyLocationUndecided;
}
// A piece of the exploded polyline along the polyline: 1 it overlaps, 0 it
// does not, -1 it has no geometry or ends.
int pieceOverlaps(const OdDbPolylinePtr& pPolyline, const OdRxObjectPtr& pPiece, WyLocation& location)
{
  const OdDbCurve* pCurve = OdDbCurve::cast(pPiece).get();
  const bool isLine = pCurve && pCurve->isKindOf(OdDbLine::desc());
  if (!isLine && !(pCurve && pCurve->isKindOf(OdDbArc::desc())))
    return 0;
  OdGePoint3d start, end;
  if (pCurve->getStartPoint(start) != eOk || pCurve->getEndPoint(end) != eOk)
    return -1;
  // Coinciding ends define neither a segment nor an arc through three points, so the piece is
  // passed over and the location keeps its value.
  if (start.isEqualTo(end, OdGeContext::gTol))
    return 0;
  location = kWyLocationUndecided;
  if (isLine)
    return WyCurvesHelper::isPolylineOverlaped(pPolyline, OdGeLineSeg3d(start, end), location) ? 1 : 0;
  double low = 0.0, high = 0.0;
  pCurve->getStartParam(low);
  pCurve->getEndParam(high);
  // Two ends alone leave open which way the arc bulges; the point at the middle parameter fixes
  // it. For parameters 0 and 3 it is taken at 1.5.
  OdGePoint3d middle;
  pCurve->getPointAtParam((low + high) / 2, middle);
  return WyCurvesHelper::isPolylineOverlaped(pPolyline, OdGeCircArc3d(start, middle, end), location) ? 1 : 0;
}
} // namespace

bool doOverlapPolylinePolyline(const OdSmartPtr<OdDbPolyline>& first, const OdSmartPtr<OdDbPolyline>& second,
                               WyLocation& location)
{
  location = kWyLocationUndecided;
  if (first.isNull() || second.isNull())
    return false;
  OdRxObjectPtrArray pieces;
  second->explodeGeometry(pieces);
  for (const OdRxObjectPtr& pPiece : pieces)
  {
    const int overlaps = pieceOverlaps(first, pPiece, location);
    // Zero moves on to the next piece; 1 ends the search with true, and -1 ends it with false even
    // when pieces remain.
    if (overlaps != 0)
      return overlaps > 0;
  }
  return false;
}

bool doOverlapPolylineLine3d(const OdSmartPtr<OdDbPolyline>& polyline, const OdGeLineSeg3d& segment,
                             WyLocation& location)
{
  location = kWyLocationUndecided;
  return !polyline.isNull() && WyCurvesHelper::isPolylineOverlaped(polyline, segment, location);
}

bool doOverlapPolylineArc3d(const OdSmartPtr<OdDbPolyline>& polyline, const OdGeCircArc3d& arc, WyLocation& location)
{
  location = kWyLocationUndecided;
  return !polyline.isNull() && WyCurvesHelper::isPolylineOverlaped(polyline, arc, location);
}

bool pointInsideCurve(OdSmartPtr<OdDbCurve>& curve, const OdGePoint3d& point, CONTAINMENTDATA& data, double tol)
{
  CWyOstrelModelerExtension* pExtension = nullptr;
  if (curve.isNull() || !curve->isClosed() || !(pExtension = GetWyOstrelModelerExtension()))
    return false;
  std::vector<OdDbRegionPtr> regions;
  if (!ConvertToRegions(curve, regions, OdGeVector3d::kZAxis))
    return false;
  return pExtension->PointInRegion(regions.front(), point, data, tol) != 0;
}

WyLocation CalcLocation(OdSmartPtr<OdDbObject> first, OdSmartPtr<OdDbObject> second, double tol)
{
  const OdSmartPtr<OdDbCurve> pCurveA = OdDbCurve::cast(first), pCurveB = OdDbCurve::cast(second);
  if (!pCurveA.isNull() && !pCurveB.isNull())
    return curvesLocation(pCurveA, pCurveB, tol);
  // The parameters hold the objects, so the raw pointers outlive the temporary smart pointers that
  // the casts return.
  const OdDbRegion* pRegionA = OdDbRegion::cast(first).get();
  const OdDbRegion* pRegionB = OdDbRegion::cast(second).get();
  if (pRegionA && pRegionB)
    return regionsLocation(pRegionA, pRegionB, tol);
  return kWyLocationUndecided;
}
} // namespace WyCurves
