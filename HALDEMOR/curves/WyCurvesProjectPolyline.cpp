/*
 * Copies polyline properties and projects 2D and 3D polylines along a direction onto a plane,
 * giving a 2D polyline in that plane's frame. A projection creates the result, copies properties,
 * sets normal and elevation, then moves and appends the source's vertices, and closes the result
 * last. If the vertex visit fails, the function returns false with its result already pointing at
 * a partly built polyline, so the result counts only on success.
 */
#include "curves/WyCurvesProjectPolyline.h"

#include "curves/WyCurvesProjectVertices.h"
#include "db/DbPolyline.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// Where the projected vertices go: the plane's frame at its elevation.
struct Target
{
  // The plane, direction and tolerance are held by reference, so a Target must not outlive the
  // call whose arguments it was made from.
  const OdGePlane& plane;
  const OdGeVector3d& direction;
  const OdGeTol& tol;
  OdGeMatrix3d toPlane;

  Target(const OdGePlane& targetPlane, const OdGeVector3d& along, const OdGeTol& tolerance)
    : plane(targetPlane), direction(along), tol(tolerance),
      toPlane(OdGeMatrix3d::worldToPlane(targetPlane.normal()))
  {
  }
  // The plane's signed distance from the origin along its normal: a plane through (5,0,3) with
  // normal (0,0,1) gives 3.
  double elevation() const { return plane.normal().dotProduct(plane.pointOnPlane().asVector()); }
  void frame(OdDb2dPolyline& polyline) const
  {
    polyline.setNormal(plane.normal());
    polyline.setElevation(elevation());
  }
  // The world point moved onto the plane, in the plane's frame.
  bool place(const OdGePoint3d& world, OdGePoint3d& local) const
  {
    OdGePoint3d projected;
    if (!plane.project(world, direction, projected, tol))
      return false;
    // The matrix only turns about the origin, so the local z comes out as the plane's elevation,
    // up to rounding.
    local = toPlane * projected;
    return true;
  }
};

template <class Source>
bool projectInto(const Source* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                 OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties)
{
  // The type of this pointer selects the overload that does the work; passing result itself would
  // lead back to the calling overload without end.
  OdSmartPtr<OdDb2dPolyline> pProjected;
  if (!ProjectDbObject(pSource, plane, direction, pProjected, tol, copyProperties))
    return false;
  // Assigned only on success, so the caller's curve pointer is left as it was when the projection
  // fails.
  result = pProjected;
  return true;
}
} // namespace

bool CopyDbObjectProperties(const OdDbPolyline* pSource, OdDbPolyline& target, bool copyEntity)
{
  if (copyEntity)
    target.setPropertiesFrom(pSource, true);
  target.setThickness(pSource->thickness());
  // A polyline whose segments differ in width has no constant width to give.
  const double width = pSource->getConstantWidth();
  // Zero is a real width and is copied; a negative value leaves the target's widths alone.
  if (width >= 0.0)
    target.setConstantWidth(width);
  target.setPlinegen(pSource->hasPlinegen());
  return true;
}

bool CopyDbObjectProperties(const OdDb2dPolyline* pSource, OdDb2dPolyline& target, bool copyEntity)
{
  // The type, thickness and default widths are copied even when copyEntity is false, which holds
  // back only the general entity properties.
  target.setPolyType(pSource->polyType());
  if (copyEntity)
    target.setPropertiesFrom(pSource, true);
  target.setThickness(pSource->thickness());
  target.setDefaultStartWidth(pSource->defaultStartWidth());
  target.setDefaultEndWidth(pSource->defaultEndWidth());
  return true;
}

bool CopyDbObjectProperties(const OdDb3dPolyline* pSource, OdDb2dPolyline& target, bool copyEntity)
{
  // The result is a different kind of polyline, so the source's own type is not carried over, and
  // a 3D polyline has no thickness or widths to give.
  target.setPolyType(OdDb::k2dSimplePoly);
  if (copyEntity)
    target.setPropertiesFrom(pSource, true);
  return true;
}

bool CopyDbObjectProperties(const OdDb3dPolyline* pSource, OdDb3dPolyline& target, bool copyEntity)
{
  target.setPolyType(pSource->polyType());
  if (copyEntity)
    target.setPropertiesFrom(pSource, true);
  return true;
}

bool ProjectDbObject(const OdDb2dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDb2dPolyline>& result, const OdGeTol& tol, bool copyProperties)
{
  OdDbObjectIteratorPtr pIterator = pSource->vertexIterator();
  // Tested before anything is created, so result is untouched on this path.
  if (pIterator.isNull())
    return false;
  const Target target(plane, direction, tol);
  result = OdDb2dPolyline::createObject();
  CopyDbObjectProperties(pSource, *result, copyProperties);
  // The result takes the plane's normal and elevation, not the source's, since the vertices placed
  // below are measured in that frame.
  target.frame(*result);
  const OdGeMatrix3d fromSource = OdGeMatrix3d::planeToWorld(pSource->normal());
  const double sourceElevation = pSource->elevation();
  OdDb2dPolyline& projected = *result;
  // A clone keeps the vertex's bulge, widths, type and other data.
  const auto place = [&](const OdDb2dVertex& vertex) {
    const OdGePoint3d ocs = vertex.position();
    OdGePoint3d local;
    // A 2D vertex is stored in its polyline's plane, so it is raised to the source elevation and
    // turned into world space before projection; its own z is ignored.
    if (!target.place(fromSource * OdGePoint3d(ocs.x, ocs.y, sourceElevation), local))
      return false;
    OdSmartPtr<OdDb2dVertex> pClone = vertex.clone();
    pClone->setPosition(local);
    projected.appendVertex(pClone);
    return true;
  };
  if (!VisitShapeVertices<OdDb2dVertex>(pIterator, place))
    return false;
  if (pSource->isClosed())
    projected.makeClosed();
  return true;
}

bool ProjectDbObject(const OdDb3dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDb2dPolyline>& result, const OdGeTol& tol, bool copyProperties)
{
  OdDbObjectIteratorPtr pIterator = pSource->vertexIterator();
  if (pIterator.isNull())
    return false;
  const Target target(plane, direction, tol);
  result = OdDb2dPolyline::createObject();
  CopyDbObjectProperties(pSource, *result, copyProperties);
  target.frame(*result);
  OdDb2dPolyline& projected = *result;
  const double elevation = target.elevation();
  const auto place = [&](const OdDb3dPolylineVertex& vertex) {
    OdGePoint3d local;
    if (!target.place(vertex.position(), local))
      return false;
    // A 3D vertex cannot be cloned into a 2D polyline, so a new one is made, and its general
    // properties follow only when asked for.
    OdSmartPtr<OdDb2dVertex> pVertex = OdDb2dVertex::createObject();
    if (copyProperties)
      pVertex->setPropertiesFrom(&vertex, true);
    // Writing the plane's elevation in place of the computed z keeps rounding from giving the
    // vertices slightly different heights.
    pVertex->setPosition(OdGePoint3d(local.x, local.y, elevation));
    projected.appendVertex(pVertex);
    return true;
  };
  if (!VisitShapeVertices<OdDb3dPolylineVertex>(pIterator, place))
    return false;
  if (pSource->isClosed())
    projected.makeClosed();
  return true;
}

bool ProjectDbObject(const OdDb2dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties)
{
  // The template is needed only to hand the 2D polyline back as a general curve.
  return projectInto(pSource, plane, direction, result, tol, copyProperties);
}

bool ProjectDbObject(const OdDb3dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties)
{
  return projectInto(pSource, plane, direction, result, tol, copyProperties);
}
} // namespace WyCurvesHelper
