/*
 * Converts between lightweight, 2D and 3D polylines and finds the last vertex or point of one. Two
 * entry points choose the conversion by run-time class, one from the source, the other from the
 * entity the target holds. After a plane check where the conversion needs one, the target entity
 * is made if missing, vertices are carried over in order, and then the closed state is set.
 * Lightweight and 2D results keep flat points plus a normal and an elevation, while 3D results
 * keep world points, so the conversions also move between these two forms.
 */
#include "curves/classify/WyCurvesPolylineType.h"

#include "documents/utils/WyCurvesPolylineConvert.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// The target's own entity, made when it is empty.
template <class T>
T& targetOf(OdSmartPtr<T>& pTarget)
{
  if (pTarget.isNull())
    pTarget = T::createObject();
  return *pTarget;
}

// The vertex positions of a 3D polyline, in order.
OdGePoint3dArray positionsOf(const OdDb3dPolyline& polyline)
{
  // Entities in the iteration that are not 3D polyline vertices are passed over, so the result can
  // hold fewer points than there were steps.
  OdGePoint3dArray positions;
  for (OdDbObjectIteratorPtr pIter = polyline.vertexIterator(); !pIter->done(); pIter->step())
  {
    const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::cast(pIter->entity());
    if (!pVertex.isNull())
      positions.append(pVertex->position());
  }
  return positions;
}

// The plane of a 3D polyline; one straight segment, which lies in no plane
// of its own, gets the plane along it.
bool planeOf(const OdDb3dPolyline& polyline, const OdGePoint3dArray& positions, OdGePlane& plane)
{
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  // The planarity is read even after a failed call, because a failure that reports kLinear leads
  // to the one-segment case below.
  if (polyline.getPlane(plane, planarity) == eOk)
    return true;
  // A closed polyline of two vertices runs there and back, so it does not count as one segment.
  // Three points in a row, such as x = 0, 1 and 2, are refused here too.
  const bool oneSegment = positions.size() == 2 && !polyline.isClosed();
  if (planarity != OdDb::kLinear || !oneSegment)
    return false;
  const OdGeVector3d along = positions[1] - positions[0];
  // The first axis runs along the segment and the second square to it. Both are brought to unit
  // length, so the length of the segment does not affect the plane.
  plane.set(positions[0], along.normal(), along.perpVector().normal());
  return true;
}

// Spline control vertices are left out: they shape the curve but do not lie on it.
bool isShapeVertex(OdDb::Vertex2dType type)
{
  return type == OdDb::k2dVertex || type == OdDb::k2dSplineFitVertex || type == OdDb::k2dCurveFitVertex;
}

// The next vertex of the target to reuse, or a new one once they run out.
OdDb2dVertexPtr nextVertex(const OdDbObjectIteratorPtr& pIter, bool& fresh)
{
  // Once fresh is set it stays set, so all later vertices are new ones too. The caller reads it
  // after the call to decide whether the vertex must still be appended.
  if (!fresh && !pIter.isNull() && !pIter->done())
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pIter->entity(OdDb::kForWrite));
    // The step comes before the null test so that an entity of another class is passed over and
    // not met again.
    pIter->step();
    if (!pVertex.isNull())
      return pVertex;
  }
  fresh = true;
  return OdDb2dVertex::createObject();
}
} // namespace

bool ConvertToDbPolyline(const OdDbCurve* pSource, OdSmartPtr<OdDbPolyline>& pTarget, bool copyProperties)
{
  if (const OdDbPolyline* pPolyline = OdDbPolyline::cast(pSource).get())
  {
    // The source already has the wanted kind, so nothing is copied and copyProperties has no
    // effect here.
    pTarget = pPolyline;
    return true;
  }
  if (const OdDb2dPolyline* pPolyline = OdDb2dPolyline::cast(pSource).get())
    return Convert2dPolylineToPolyline(pPolyline, pTarget, copyProperties);
  if (const OdDb3dPolyline* pPolyline = OdDb3dPolyline::cast(pSource).get())
    return Convert3dPolylineToPolyline(pPolyline, pTarget, copyProperties);
  return false;
}

bool Convert3dPolylineToPolyline(const OdDb3dPolyline* pSource, OdSmartPtr<OdDbPolyline>& pTarget,
                                 bool copyProperties)
{
  const OdGePoint3dArray positions = positionsOf(*pSource);
  OdGePlane plane;
  // The plane is settled before targetOf is called, so a refusal neither creates nor changes a
  // target.
  if (!planeOf(*pSource, positions, plane))
    return false;
  OdDbPolyline& target = targetOf(pTarget);
  const OdGeVector3d normal = plane.normal();
  // The distance of the plane from the world origin along its normal. A plane through (1, 2, 5)
  // with normal (0, 0, 1) gives 5. The z that the loop drops after the transform is this same
  // value.
  const double elevation = plane.pointOnPlane().asVector().dotProduct(normal);
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
  unsigned count = 0;
  OdGePoint2d first, last;
  for (OdGePoint3d p : positions)
  {
    p.transformBy(toPlane);
    const OdGePoint2d point(p.x, p.y);
    // Repeats are judged after projection, against the last vertex kept and not the last one read.
    if (count > 0 && point.isEqualTo(last))
      continue;
    if (count == 0)
      first = point;
    target.addVertexAt(count++, point, 0.0, -1.0, -1.0);
    last = point;
  }
  bool closed = pSource->isClosed();
  // The points (0,0), (4,0), (4,3), (0,0) leave the loop with count 4 and last equal to first.
  // Vertex 3 is removed and the closed flag supplies the edge back to (0,0). With count 1, first
  // and last are the same vertex, hence the lower bound of 2.
  if (count >= 2 && last.isEqualTo(first))
  {
    target.removeVertexAt(--count);
    closed = true;
  }
  target.setClosed(closed);
  target.setNormal(normal);
  target.setElevation(elevation);
  if (copyProperties)
    target.setPropertiesFrom(pSource, true);
  return count > 0;
}

bool ConvertPolylineTo2dPolyline(const OdDbPolyline* pSource, OdSmartPtr<OdDb2dPolyline>& pTarget,
                                 bool copyProperties)
{
  // This must be read before targetOf, which fills an empty pointer and would hide that the entity
  // is new.
  bool fresh = pTarget.isNull();
  OdDb2dPolyline& target = targetOf(pTarget);
  // A new entity has no vertices to reuse; the null iterator sends nextVertex straight to creating
  // them.
  const OdDbObjectIteratorPtr pIter = fresh ? OdDbObjectIteratorPtr() : target.vertexIterator();
  for (unsigned i = 0; i < pSource->numVerts(); ++i)
  {
    double startWidth = 0.0, endWidth = 0.0;
    pSource->getWidthsAt(i, startWidth, endWidth);
    OdGePoint2d point;
    pSource->getPointAt(i, point);
    // With three vertices in the target and five in the source, the first three are reused and the
    // last two appended. With two in the source, the third is left for the erasing loop.
    const OdDb2dVertexPtr pVertex = nextVertex(pIter, fresh);
    pVertex->setStartWidth(startWidth);
    pVertex->setEndWidth(endWidth);
    pVertex->setBulge(pSource->getBulgeAt(i));
    // The point stays in the polyline's own plane with z 0; the normal and elevation set below
    // place it in space.
    pVertex->setPosition(OdGePoint3d(point.x, point.y, 0.0));
    if (fresh)
      target.appendVertex(pVertex.get());
  }
  // A target of no database has vertices without ids: each is erased
  // through the iterator, which hands it out itself.
  for (; !pIter.isNull() && !pIter->done(); pIter->step())
  {
    const OdDbEntityPtr pLeft = pIter->entity(OdDb::kForWrite);
    if (!pLeft.isNull())
      pLeft->erase(true);
  }
  if (pSource->isClosed())
    target.makeClosed();
  target.setNormal(pSource->normal());
  target.setElevation(pSource->elevation());
  // Thickness goes with the optional properties, while widths, bulges, normal and elevation count
  // as geometry and are written regardless.
  if (copyProperties)
  {
    target.setPropertiesFrom(pSource, true);
    target.setThickness(pSource->thickness());
  }
  return pSource->numVerts() > 0;
}

bool ConvertPolylineTo3dPolyline(const OdDbPolyline* pSource, OdSmartPtr<OdDb3dPolyline>& pTarget,
                                 bool copyProperties)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  // Neither the plane nor the planarity is used further; the call tests that the source has a
  // readable plane, before a target is made.
  if (pSource->getPlane(plane, planarity) != eOk)
    return false;
  OdDb3dPolyline& target = targetOf(pTarget);
  for (unsigned i = 0; i < pSource->numVerts(); ++i)
  {
    // The world point of the vertex is the plane's point of its 2D point.
    OdGePoint3d point;
    pSource->getPointAt(i, point);
    const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    target.appendVertex(pVertex.get());
  }
  if (pSource->isClosed())
    target.makeClosed();
  if (copyProperties)
    target.setPropertiesFrom(pSource, true);
  return pSource->numVerts() > 0;
}

bool ConvertFromDbPolyline(const OdDbPolyline* pSource, OdSmartPtr<OdDbCurve>& pTarget, bool copyProperties)
{
  if (pTarget.isNull())
    return false;
  if (OdDbPolyline::cast(pTarget.get()).get())
  {
    // The handle is redirected to the source; the entity it held before is not written.
    pTarget = pSource;
    return true;
  }
  if (OdDb2dPolyline* p2d = OdDb2dPolyline::cast(pTarget.get()).get())
  {
    // A second handle on the same entity. As it is not empty, the conversion writes into that
    // entity in place and pTarget sees the result.
    OdSmartPtr<OdDb2dPolyline> pInto(p2d);
    return ConvertPolylineTo2dPolyline(pSource, pInto, copyProperties);
  }
  if (OdDb3dPolyline* p3d = OdDb3dPolyline::cast(pTarget.get()).get())
  {
    OdSmartPtr<OdDb3dPolyline> pInto(p3d);
    return ConvertPolylineTo3dPolyline(pSource, pInto, copyProperties);
  }
  return false;
}

bool GetPolylineLastVertex(const OdDb2dPolyline* pPolyline, OdSmartPtr<OdDb2dVertex>& pVertex)
{
  // The walk starts at the end and steps backwards, so the first vertex that passes the test is
  // the last one of the shape.
  const OdDbObjectIteratorPtr pIter = pPolyline->vertexIterator(false, true);
  for (; !pIter.isNull() && !pIter->done(); pIter->step(false, true))
  {
    // The iterator skips erased vertices by their ids; those of a polyline
    // of no database have none.
    const OdDb2dVertexPtr pCandidate = OdDb2dVertex::cast(pIter->entity());
    if (!pCandidate.isNull() && !pCandidate->isErased() && isShapeVertex(pCandidate->vertexType()))
    {
      pVertex = pCandidate;
      return true;
    }
  }
  return false;
}

bool GetPolylineLastPoint(const OdDbPolyline* pPolyline, OdGePoint3d& point)
{
  // The count is unsigned, so without this test an empty polyline would wrap to a huge index
  // below.
  if (pPolyline->numVerts() == 0)
    return false;
  pPolyline->getPointAt(pPolyline->numVerts() - 1, point);
  return true;
}

bool GetPolylineLastPoint(const OdDb2dPolyline* pPolyline, OdGePoint3d& point)
{
  OdSmartPtr<OdDb2dVertex> pVertex;
  if (!GetPolylineLastVertex(pPolyline, pVertex))
    return false;
  point = pVertex->position();
  return true;
}
} // namespace WyCurvesHelper
