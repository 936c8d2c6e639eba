// Snap candidates that depend on the entity's shape: quadrants turned onto
// the axes of the UCS in view, the geometric centre of closed polylines,
// splines and viewports, and the points of one custom mode.
#include <cmath>

#include "curves/geometry/WyCurvesRegions.h"
#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbViewport.h"
#include "db/views/AbstractViewPE.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"
#include "root/OdError.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyCurvePointsPrivate.h"
#include "snap/WyCustomOsnap.h"
#include "views/WyView.h"

namespace
{
// Regions this small, against their own size, are retried at unit size.
constexpr double kMinHalfSize = 1e-10;

// The UCS axes that an object with the abstract-view extension shows.
void ucsAxesOf(const OdRxObject* pObject, OdGeVector3d& xAxis, OdGeVector3d& yAxis)
{
  const OdAbstractViewPEPtr pViewPE = OdAbstractViewPE::cast(pObject);
  OdGePoint3d origin;
  if (pViewPE.isNull() || !pViewPE->getUcs(pObject, origin, xAxis, yAxis))
    throw OdError_NotThatKindOfClass(pObject ? pObject->isA() : nullptr, OdAbstractViewPE::desc());
}

// The UCS of a paper-space viewport the path runs through when it is not
// the view's own, else the view's.
void ucsAxesFor(const CWySubentPath& path, const CWyView* pView, OdGeVector3d& xAxis, OdGeVector3d& yAxis)
{
  const OdDbObjectIdArray& ids = path.path().objectIds();
  if (!ids.isEmpty() && ids[0] != pView->GetViewportObjectId())
    if (const OdDbViewportPtr pViewport = OdDbViewport::cast(ids[0].openObject()))
      return ucsAxesOf(pViewport.get(), xAxis, yAxis);
  ucsAxesOf(pView, xAxis, yAxis);
}

// The closed copy of a polyline, 2D polyline or spline; an open polyline
// whose ends meet counts as closed. Null for anything else.
OdDbCurvePtr closedCopy(const OdDbEntity& entity)
{
  const bool polyline = entity.isKindOf(OdDbPolyline::desc());
  const bool polyline2d = entity.isKindOf(OdDb2dPolyline::desc());
  if (!polyline && !polyline2d && !entity.isKindOf(OdDbSpline::desc()))
    return OdDbCurvePtr();
  const OdDbCurve& curve = static_cast<const OdDbCurve&>(entity);
  if (curve.isClosed())
    return OdDbCurve::cast(curve.clone());
  OdGePoint3d start;
  OdGePoint3d end;
  if ((!polyline && !polyline2d) || curve.getStartPoint(start) != eOk || curve.getEndPoint(end) != eOk ||
      !start.isEqualTo(end))
    return OdDbCurvePtr();
  const OdDbCurvePtr pCopy = OdDbCurve::cast(curve.clone());
  if (polyline)
    OdDbPolyline::cast(pCopy)->setClosed(true);
  else
    OdDb2dPolyline::cast(pCopy)->makeClosed();
  return pCopy;
}

// The transform that moves the curve's extents to the origin and scales
// them into the cube of half-size 1; false when they cannot be read or are
// too small.
bool unitSizeTransform(const OdDbCurve& curve, OdGeMatrix3d& transform)
{
  OdGeExtents3d extents(OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20));
  if (curve.getGeomExtents(extents) != eOk)
    return false;
  const OdGeVector3d size = extents.maxPoint() - extents.minPoint();
  if (size.x < 0.0 || size.y < 0.0 || size.z < 0.0)
    return false;
  const double half = std::fmax(size.x, std::fmax(size.y, size.z)) / 2.0;
  if (!(std::fabs(half) > kMinHalfSize) || !std::isfinite(half))
    return false;
  const OdGePoint3d centre = extents.minPoint() + size / 2.0;
  transform = OdGeMatrix3d::scaling(1.0 / half) * OdGeMatrix3d::translation(OdGePoint3d::kOrigin - centre);
  return true;
}

// The one region of the curve, at its own size; null with none or several.
OdDbRegionPtr regionOf(const OdDbCurvePtr& pCurve)
{
  std::vector<OdDbRegionPtr> regions;
  if (WyCurves::ConvertToRegions(pCurve, regions, OdGeVector3d::kZAxis))
    return regions.size() == 1 ? regions.front() : OdDbRegionPtr();
  OdGeMatrix3d toUnit;
  if (!unitSizeTransform(*pCurve, toUnit) || pCurve->transformBy(toUnit) != eOk ||
      !WyCurves::ConvertToRegions(pCurve, regions, OdGeVector3d::kZAxis) || regions.size() != 1)
    return OdDbRegionPtr();
  const OdDbRegionPtr pRegion = regions.front();
  return pRegion->transformBy(toUnit.inverse()) == eOk ? pRegion : OdDbRegionPtr();
}

// The area centroid, in the frame the centroid was measured in.
bool centroidOf(const OdDbRegion& region, OdGePoint3d& centroid)
{
  OdGePlane plane;
  OdDb::Planarity planarity;
  if (region.getPlane(plane, planarity) != eOk)
    return false;
  OdGePoint3d origin;
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  double perimeter = 0.0;
  double area = 0.0;
  OdGePoint2d centroid2d;
  double momInertia[2];
  double prodInertia = 0.0;
  double prinMoments[2];
  OdGeVector2d prinAxes[2];
  double radiiGyration[2];
  OdGePoint2d extentsLow;
  OdGePoint2d extentsHigh;
  if (region.getAreaProp(origin, xAxis, yAxis, perimeter, area, centroid2d, momInertia, prodInertia, prinMoments,
                         prinAxes, radiiGyration, extentsLow, extentsHigh) != eOk)
    return false;
  centroid = origin + xAxis * centroid2d.x + yAxis * centroid2d.y;
  return true;
}
} // namespace

void WyCurvePointsHelper::AdjustQuadPoints(OdSmartPtr<CWySubentPath> pPath, OdGePoint3dArray& points,
                                           const CWyView* pView)
{
  if (points.isEmpty() || pPath.isNull())
    return;
  OdGeMatrix3d toWorld;
  const OdDbEntityPtr pEntity = pPath->subentPtr(CWySubentPath::kLast, &toWorld);
  OdGePoint3d centre;
  OdGeVector3d normal;
  if (const OdDbCircle* pCircle = OdDbCircle::cast(pEntity).get())
  {
    centre = pCircle->center();
    normal = pCircle->normal();
  }
  else if (const OdDbArc* pArc = OdDbArc::cast(pEntity).get())
  {
    centre = pArc->center();
    normal = pArc->normal();
  }
  else
    return;
  OdGeMatrix3d toEntity;
  centre.transformBy(toWorld);
  normal.transformBy(toWorld);
  if (normal.isZeroLength() || !WyCurvePointsHelper::InvertTransform(toWorld, toEntity))
    return;
  normal.normalize();
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
  ucsAxesFor(*pPath, pView, xAxis, yAxis);
  const OdGeVector3d zAxis = xAxis.crossProduct(yAxis);
  if (!zAxis.isParallelTo(normal))
  {
    points.clear();
    return;
  }
  const OdGeVector3d perp = normal.perpVector();
  const OdGeMatrix3d ucs = OdGeMatrix3d().setCoordSystem(centre, xAxis, yAxis, zAxis);
  const OdGeMatrix3d own = OdGeMatrix3d().setCoordSystem(centre, perp, normal.crossProduct(perp), normal);
  const OdGeMatrix3d turn = ucs * own.inverse();
  const OdDbCurve& curve = static_cast<const OdDbCurve&>(*pEntity);
  OdGePoint3dArray kept;
  for (const OdGePoint3d& point : points)
  {
    const OdGePoint3d turned = turn * point;
    double param = 0.0;
    // A turned point that leaves an arc is dropped.
    if (curve.getParamAtPoint(toEntity * turned, param) == eOk)
      kept.append(turned);
  }
  points = kept;
}

void WyCurvePointsHelper::getGeoCenterOsnapPoints(const OdDbEntity* pEntity, OdGePoint3dArray& points)
{
  if (!pEntity)
    return;
  if (const OdDbViewport* pViewport = OdDbViewport::cast(pEntity).get())
  {
    points.append(pViewport->centerPoint());
    return;
  }
  const OdDbCurvePtr pCopy = closedCopy(*pEntity);
  // A contour that touches or crosses itself encloses no one shape.
  if (pCopy.isNull() || WyCurvesHelper::IsSelfIntersectingCurve(pCopy.get(), OdGeContext::gTol))
    return;
  const OdDbRegionPtr pRegion = regionOf(pCopy);
  OdGePoint3d centroid;
  if (!pRegion.isNull() && centroidOf(*pRegion, centroid))
    points.append(centroid);
}

void WyCurvePointsHelper::GetCustomOsnapPointsOfMode(CWyString modeName, OdSmartPtr<OdDbEntity> pEntity,
                                                     const OdArray<long>& markers, const OdGePoint3d& pickPoint,
                                                     OdGePoint3dArray lastPoints,
                                                     const OdGeMatrix3d& entityTransform,
                                                     const OdGeMatrix3d& viewTransform, OdGePoint3dArray& points)
{
  const CWyCustomOsnapManagerImpl* pManager = GetWyCustomOsnapManagerImpl();
  const CWyCustomOsnapMode* pMode = pManager ? pManager->getCustomOsnapMode(modeName) : nullptr;
  OdGeMatrix3d toEntity;
  if (!pMode || pEntity.isNull() || !WyCurvePointsHelper::InvertTransform(entityTransform, toEntity))
    return;
  const OdRxObjectPtr pExtension(pEntity->queryX(pMode->GetEntityOsnapClass()), kOdRxObjAttach);
  const OdSmartPtr<CWyCustomOsnapInfo> pInfo = CWyCustomOsnapInfo::cast(pExtension);
  if (pInfo.isNull())
    return;
  // Every last point is asked, and the origin once when there is none.
  OdGePoint3dArray origins;
  for (const OdGePoint3d& last : lastPoints)
    origins.append(toEntity * last);
  if (origins.isEmpty())
    origins.append(OdGePoint3d::kOrigin);
  for (long marker : markers)
    for (const OdGePoint3d& last : origins)
    {
      OdGePoint3dArray snapPoints;
      OdIntArray snapPointIds;
      OdGeCurve3dPtrArray snapCurves;
      OdIntArray snapCurveIds;
      pInfo->GetOsnapGeometry(pEntity.get(), marker, pickPoint, last, viewTransform, snapPoints, snapPointIds,
                              snapCurves, snapCurveIds);
      points.append(snapPoints);
    }
}
