/*
 * Turns 2D and 3D polylines into a new 2D polyline lying in a given plane, and copies polyline
 * properties between entities. Each typed ProjectDbObject supplies two small functions, one giving
 * a source vertex's world point and one making the new vertex. projectVertices walks the source
 * with them, while Target moves each point onto the plane and into the plane's frame. The
 * overloads returning a curve pointer run the typed ones through projectInto.
 */
#include "curves/closest/WyCurvesProjectPolyline.h"

#include "curves/closest/WyCurvesProjectVertices.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// Where the projected vertices go: the plane's frame at its elevation.
struct Target
{
  // These are references, so a Target must not outlive the plane, direction and tolerance it was
  // built from.
  const OdGePlane& plane;
  const OdGeVector3d& direction;
  const OdGeTol& tol;
  // Built from the normal alone, so the frame's origin stays at the world origin and points of the
  // plane get a local z equal to elevation().
  OdGeMatrix3d toPlane;

  Target(const OdGePlane& targetPlane, const OdGeVector3d& along, const OdGeTol& tolerance)
    : plane(targetPlane), direction(along), tol(tolerance),
      toPlane(OdGeMatrix3d::worldToPlane(targetPlane.normal()))
  {
  }
  // Signed distance of the plane from the world origin along its normal: normal (0,0,1) through
  // (3,4,5) gives 5.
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
    local = toPlane * projected;
    return true;
  }
};

template <class Source>
bool projectInto(const Source* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                 OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties)
{
  // The pointer's type selects the 2D polyline overload; a partly filled polyline stays in this
  // local and never reaches result.
  OdSmartPtr<OdDb2dPolyline> pProjected;
  if (!ProjectDbObject(pSource, plane, direction, pProjected, tol, copyProperties))
    return false;
  result = pProjected;
  return true;
}

// A new 2D polyline in the plane's frame with the source's vertices moved
// onto the plane one by one: world gives a source vertex's world point, make
// the new vertex at its place in the frame.
template <class Vertex, class Source, class World, class Make>
bool projectVertices(const Source* pSource, const Target& target, OdSmartPtr<OdDb2dPolyline>& result,
                     bool copyProperties, World world, Make make)
{
  // Without an iterator the call ends before result is replaced, so the caller's pointer is
  // unchanged.
  OdDbObjectIteratorPtr pIterator = pSource->vertexIterator();
  if (pIterator.isNull())
    return false;
  result = OdDb2dPolyline::createObject();
  CopyDbObjectProperties(pSource, *result, copyProperties);
  target.frame(*result);
  OdDb2dPolyline& projected = *result;
  // Answering false here stops the walk at the first vertex that cannot be projected.
  const auto place = [&](const Vertex& vertex) {
    OdGePoint3d local;
    if (!target.place(world(vertex), local))
      return false;
    projected.appendVertex(make(vertex, local));
    return true;
  };
  if (!VisitShapeVertices<Vertex>(pIterator, place))
    return false;
  // Closure is not among the properties copied above, so it is carried over separately once every
  // vertex is in.
  if (pSource->isClosed())
    projected.makeClosed();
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
  // Zero counts as a width and overwrites the target's; a negative answer leaves the target's
  // width alone.
  if (width >= 0.0)
    target.setConstantWidth(width);
  target.setPlinegen(pSource->hasPlinegen());
  return true;
}

bool CopyDbObjectProperties(const OdDb2dPolyline* pSource, OdDb2dPolyline& target, bool copyEntity)
{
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
  // The source's own type is not taken over, because its fit vertices arrive as newly made 2D
  // vertices.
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
  const OdGeMatrix3d fromSource = OdGeMatrix3d::planeToWorld(pSource->normal());
  const double sourceElevation = pSource->elevation();
  // Height comes from the polyline, and the vertex's own z is ignored. With normal Z and elevation
  // 2, vertex (1,1) is world (1,1,2); projected along Z onto the plane z = 5 it becomes (1,1,5).
  const auto world = [&](const OdDb2dVertex& vertex) {
    const OdGePoint3d ocs = vertex.position();
    return fromSource * OdGePoint3d(ocs.x, ocs.y, sourceElevation);
  };
  // A clone keeps the vertex's bulge, widths, type and other data.
  const auto make = [](const OdDb2dVertex& vertex, const OdGePoint3d& local) {
    OdSmartPtr<OdDb2dVertex> pClone = vertex.clone();
    // Replaces the source position that came with the clone.
    pClone->setPosition(local);
    return pClone;
  };
  return projectVertices<OdDb2dVertex>(pSource, Target(plane, direction, tol), result, copyProperties, world, make);
}

bool ProjectDbObject(const OdDb3dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDb2dPolyline>& result, const OdGeTol& tol, bool copyProperties)
{
  const Target target(plane, direction, tol);
  const double elevation = target.elevation();
  // These positions are already world points, so no frame change is needed as for the 2D source.
  const auto world = [](const OdDb3dPolylineVertex& vertex) { return vertex.position(); };
  const auto make = [&](const OdDb3dPolylineVertex& vertex, const OdGePoint3d& local) {
    OdSmartPtr<OdDb2dVertex> pVertex = OdDb2dVertex::createObject();
    if (copyProperties)
      pVertex->setPropertiesFrom(&vertex, true);
    // Taking z from the plane instead of local.z gives all vertices exactly the same height, free
    // of rounding from the projection.
    pVertex->setPosition(OdGePoint3d(local.x, local.y, elevation));
    return pVertex;
  };
  return projectVertices<OdDb3dPolylineVertex>(pSource, target, result, copyProperties, world, make);
}

bool ProjectDbObject(const OdDb2dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties)
{
  return projectInto(pSource, plane, direction, result, tol, copyProperties);
}

bool ProjectDbObject(const OdDb3dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties)
{
  return projectInto(pSource, plane, direction, result, tol, copyProperties);
}
} // namespace WyCurvesHelper
