/*
 * Accumulates container transforms along object paths, maps raster pixels and clip boundaries to
 * model space, and extracts the line or arc of a polyline under a point. GetPolySegment builds on
 * GetSegmentAtPoint, which first brings either polyline kind to the lightweight form through
 * ConvertToStdPolyline, so the segment code deals with one class. Multilines are exploded first
 * and their nearest piece takes the same route. New entities are created outside any database and
 * belong to the returned smart pointer.
 */
#include "documents/utils/WyGeomUtils.h"

#include <cmath>
#include <limits>

#include "db/views/AbstractViewPE.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMline.h"
#include "db/entities/DbViewport.h"
#include "documents/utils/WyCurvesPolylineConvert.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"
#include "root/OdError.h"

namespace
{
// A parameter this close to a polyline's end parameter belongs to its last
// segment.
constexpr double kEndParamBound = 1e-10;

OdDbEntityPtr openEntity(const OdDbObjectId& id)
{
  // The cast turns an object that is no entity into null, which the caller takes as the end of the
  // path.
  return OdDbEntity::cast(id.openObject(OdDb::kForRead));
}

// What one container adds on the way down a path.
OdGeMatrix3d levelTransform(const OdDbEntity& entity)
{
  OdGeMatrix3d level;
  if (const OdDbViewport* pViewport = OdDbViewport::cast(&entity).get())
  {
    const OdAbstractViewPEPtr pView(pViewport);
    // Read from right to left: into eye space, then scaled, then moved to the viewport's centre.
    // With scale 0.5 and centre (10, 5, 0), the eye point (4, 2, 0) lands on (12, 6, 0).
    return OdGeMatrix3d::translation(pViewport->centerPoint() - OdGePoint3d::kOrigin) *
           OdGeMatrix3d::scaling(pViewport->customScale()) * pView->worldToEye(pViewport);
  }
  // Passing null asks for the entity's drawing flags without a traits object to fill. An entity
  // without the compound flag, or whose transform call fails, counts as identity.
  if ((entity.setAttributes(nullptr) & OdGiDrawable::kDrawableIsCompoundObject) &&
      entity.getCompoundObjectTransform(level) == eOk)
    return level;
  return OdGeMatrix3d();
}

OdGeLineSeg3d lineSegAt(const OdDbPolyline& pline, unsigned int index)
{
  OdGePoint3d start, end;
  pline.getPointAt(index, start);
  // The modulo serves the closing segment: with 4 vertices, segment 3 runs from vertex 3 back to
  // vertex 0.
  pline.getPointAt((index + 1) % pline.numVerts(), end);
  return OdGeLineSeg3d(start, end);
}

// Through the segment's ends and its middle, which lies at the half
// parameter since arc segments run by angle: the arc turns as the polyline
// runs, so a clockwise segment's normal is opposite the polyline's.
OdGeCircArc3d arcSegAt(const OdDbPolyline& pline, unsigned int index)
{
  OdGePoint3d start, middle, end;
  pline.getPointAt(index, start);
  pline.getPointAtParam(index + 0.5, middle);
  pline.getPointAt((index + 1) % pline.numVerts(), end);
  return OdGeCircArc3d(start, middle, end);
}

// A database arc of the geometry arc: the same circle, with the angles of
// its ends in the arbitrary-axis frame of its normal.
OdDbEntityPtr newArc(const OdGeCircArc3d& arc)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(arc.center());
  pArc->setRadius(arc.radius());
  pArc->setNormal(arc.normal());
  // Taking the vector from the centre and turning it into the plane's axes leaves x and y that
  // atan2 can read as an angle.
  const OdGeVector3d start =
    OdGeMatrix3d::worldToPlane(arc.normal()) * (arc.startPoint() - arc.center());
  const double startAngle = std::atan2(start.y, start.x);
  pArc->setStartAngle(startAngle);
  // Adding the sweep to the start angle, rather than measuring the end point, keeps the arc's
  // length and sense: a start of 90 degrees with a sweep of 180 ends at 270.
  pArc->setEndAngle(startAngle + arc.endAng() - arc.startAng());
  return pArc;
}

OdDbEntityPtr newLine(const OdGeLineSeg3d& line)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(line.startPoint());
  pLine->setEndPoint(line.endPoint());
  return pLine;
}

// The exploded curve nearest to the point seen along the direction; the
// entity itself when none answers. The first of equally near pieces wins.
OdDbEntityPtr nearestPiece(const OdDbEntityPtr& pEntity, const OdGePoint3d& point, const OdGeVector3d& direction)
{
  OdRxObjectPtrArray pieces;
  pEntity->explode(pieces);
  OdDbEntityPtr pBest = pEntity;
  double best = std::numeric_limits<double>::max();
  for (const OdRxObjectPtr& pPiece : pieces)
  {
    const OdDbCurvePtr pCurve = OdDbCurve::cast(pPiece.get());
    OdGePoint3d closest;
    // The last argument keeps the closest point on the piece itself instead of its extension.
    // Pieces that are no curves or fail here are passed over.
    if (pCurve.isNull() || pCurve->getClosestPointTo(point, direction, closest, false) != eOk)
      continue;
    // The direction guides the search for the closest point, but pieces are ranked by plain
    // distance in space.
    const double distance = closest.distanceTo(point);
    if (distance < best)
    {
      best = distance;
      pBest = pCurve;
    }
  }
  return pBest;
}
} // namespace

OdGeMatrix3d CWyGeomUtils::GetTransform(const OdDbObjectIdArray& path)
{
  OdGeMatrix3d result;
  if (path.isEmpty())
    return result;
  OdDbEntityPtr pEntity = openEntity(path[0]);
  // The last object is opened but adds no transform: a path of three gives level 0 times level 1.
  for (unsigned int k = 0; !pEntity.isNull() && k + 1 < path.size(); ++k)
  {
    result = result * levelTransform(*pEntity);
    pEntity = openEntity(path[k + 1]);
  }
  return result;
}

OdGeMatrix3d CWyGeomUtils::GetTransform(const OdDbFullSubentPath& path)
{
  return GetTransform(path.objectIds());
}

OdGePoint3dArray CWyGeomUtils::GetImageBoundary(const OdGeMatrix3d& pixelToModel, const OdGePoint2d* points,
                                                unsigned int count)
{
  OdGePoint3dArray boundary;
  if (count == 0)
    return boundary;
  auto add = [&](double x, double y) { boundary.append(pixelToModel * OdGePoint3d(x + 0.5, y + 0.5, 0.0)); };
  if (count == 2)
  {
    // Corners (0, 0) and (10, 5) give (0.5, 0.5), (0.5, 5.5), (10.5, 5.5), (10.5, 0.5) and the
    // first again, each then transformed.
    const OdGePoint2d& first = points[0];
    const OdGePoint2d& second = points[1];
    add(first.x, first.y);
    add(first.x, second.y);
    add(second.x, second.y);
    add(second.x, first.y);
    add(first.x, first.y);
    return boundary;
  }
  for (unsigned int i = 0; i < count; ++i)
    add(points[i].x, points[i].y);
  // Closure is judged in pixel coordinates, before the transform. A single point equals itself and
  // comes back alone. The explicit copy avoids handing the array a reference into its own buffer
  // while it may grow.
  if (!points[count - 1].isEqualTo(points[0], OdGeContext::gTol))
    boundary.append(OdGePoint3d(boundary[0]));
  return boundary;
}

OdGeMatrix3d CWyGeomUtils::GetPixelToModelTransform(const OdGePoint3d& origin, const OdGeVector3d& u,
                                                    const OdGeVector3d& v, double height)
{
  OdGeMatrix3d result;
  // The negated v makes rows run downwards. At height 100, pixel (0, 0) maps to origin + 0.5 u +
  // 99.5 v and pixel (0, 99) to origin + 0.5 u + 0.5 v.
  result.setCoordSystem(origin + u * 0.5 + v * (height - 0.5), u, -v, u.crossProduct(v));
  return result;
}

OdDbPolylinePtr CWyGeomUtils::ConvertToStdPolyline(OdSmartPtr<OdDbCurve> curve)
{
  OdDbPolylinePtr pResult;
  // The raw pointer outlives the temporary smart pointer because the curve parameter still holds
  // the object. The conversion's answer is not used, so a 2D polyline without shape vertices
  // yields an empty polyline, not null.
  if (const OdDb2dPolyline* pPolyline2d = OdDb2dPolyline::cast(curve.get()).get())
    WyCurvesHelper::Convert2dPolylineToPolyline(pPolyline2d, pResult, true);
  else
    pResult = OdDbPolyline::cast(curve.get());
  return pResult;
}

bool CWyGeomUtils::GetSegmentAtPoint(OdSmartPtr<OdDbCurve> curve, OdGePoint3d point, OdGeCircArc3d& arc,
                                     OdGeLineSeg3d& line, bool& isArc, bool& isLine)
{
  if (curve.isNull() || !(curve->isKindOf(OdDbPolyline::desc()) || curve->isKindOf(OdDb2dPolyline::desc())))
    return false;
  isArc = false;
  isLine = false;
  const OdDbPolylinePtr pPolyline = ConvertToStdPolyline(curve);
  OdGePoint3d closest;
  double param = 0.0, endParam = 0.0;
  if (pPolyline->getClosestPointTo(point, closest, false) != eOk ||
      pPolyline->getParamAtPoint(closest, param) != eOk || pPolyline->getEndParam(endParam) != eOk)
    return false;
  // At the very end the parameter names no segment: an open polyline of 4 vertices ends at 3, and
  // stepping back just below 3 selects segment 2.
  if (std::fabs(param - endParam) <= kEndParamBound)
    param -= OdGeContext::gTol.equalPoint();
  const double index = std::floor(param);
  // An end parameter of 0 has just been pulled below zero. It must be caught before the cast to
  // unsigned.
  if (index < 0.0)
    return false;
  const unsigned int segment = static_cast<unsigned int>(index);
  switch (pPolyline->segType(segment))
  {
  case OdDbPolyline::kLine:
    line = lineSegAt(*pPolyline, segment);
    isLine = true;
    return true;
  case OdDbPolyline::kArc:
    arc = arcSegAt(*pPolyline, segment);
    // Reversing swaps the arc's start and end, so for a clockwise segment the arc starts at the
    // segment's end vertex.
    if (!arc.normal().isCodirectionalTo(pPolyline->normal()))
      arc.reverseParam();
    isArc = true;
    return true;
  default:
    return false;
  }
}

OdDbEntityPtr CWyGeomUtils::GetPolySegment(OdSmartPtr<OdDbEntity> entity, const OdGePoint3d& point)
{
  if (entity.isNull())
    return entity;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  entity->getPlane(plane, planarity);
  OdDbEntityPtr pResult = entity;
  if (entity->isKindOf(OdDbMline::desc()))
    pResult = nearestPiece(entity, point, plane.normal());
  const OdDbCurvePtr pCurve = OdDbCurve::cast(pResult.get());
  // The multiline search falls back on the multiline itself, so the result is not null here but
  // may still be no curve.
  if (pCurve.isNull())
    throw OdError_NotThatKindOfClass(pResult->isA(), OdDbCurve::desc());
  OdGeCircArc3d arc;
  OdGeLineSeg3d line;
  bool isArc = false, isLine = false;
  // Curves other than polylines, such as a line piece of a multiline, leave here unchanged.
  if (!GetSegmentAtPoint(pCurve, point, arc, line, isArc, isLine))
    return pResult;
  // Success sets exactly one of the two flags, so a segment that is no line is an arc.
  return isLine ? newLine(line) : newArc(arc);
}
