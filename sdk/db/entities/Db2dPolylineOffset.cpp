// The offset of a 2D polyline through the lightweight polyline's offset.
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"

namespace
{
// Reads one vertex of the lightweight polyline into a new vertex entity. The z is 0 because the
// height is carried by the elevation of the polyline that receives it.
OdDb2dVertexPtr vertexOf(const OdDbPolyline& flat, unsigned int index)
{
  OdGePoint2d point;
  double startWidth = 0.0, endWidth = 0.0;
  flat.getPointAt(index, point);
  flat.getWidthsAt(index, startWidth, endWidth);
  OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
  pVertex->setPosition(OdGePoint3d(point.x, point.y, 0.0));
  pVertex->setBulge(flat.getBulgeAt(index));
  pVertex->setStartWidth(startWidth);
  pVertex->setEndWidth(endWidth);
  return pVertex;
}
} // namespace

// Copies the shape vertices into a temporary lightweight polyline with the same normal and
// elevation, lets that compute the offset, then converts the result back. Both frames agree, so x
// and y pass over unchanged in each direction. On failure offsetCurves is left untouched.
OdResult OdDb2dPolyline::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  const OdDbPolylinePtr pFlat = OdDbPolyline::createObject();
  pFlat->setNormal(m_normal);
  pFlat->setElevation(m_elevation);
  unsigned int count = 0;
  // count serves as both insertion index and running total, so the vertices keep their order.
  for (const OdDb2dVertex* pVertex : shapeVertices())
    pFlat->addVertexAt(count++, OdGePoint2d(pVertex->position().x, pVertex->position().y), pVertex->bulge(),
                       pVertex->startWidth(), pVertex->endWidth());
  pFlat->setClosed(m_closed);
  OdRxObjectPtrArray flat;
  const OdResult result = pFlat->getOffsetCurves(offsetDist, flat);
  if (result != eOk)
    return result;
  const OdDbPolyline& offset = *OdDbPolyline::cast(flat[0].get());
  // The polyline type is not copied: the result keeps the default k2dSimplePoly, since no spline
  // control points go with it.
  const OdDb2dPolylinePtr pOffset = OdDb2dPolyline::createObject();
  pOffset->setPropertiesFrom(this);
  pOffset->setNormal(m_normal);
  pOffset->setElevation(m_elevation);
  pOffset->setThickness(thickness());
  pOffset->setDefaultStartWidth(defaultStartWidth());
  pOffset->setDefaultEndWidth(defaultEndWidth());
  pOffset->m_plinegen = m_plinegen;
  for (unsigned int i = 0; i < offset.numVerts(); ++i)
    pOffset->appendVertex(vertexOf(offset, i));
  pOffset->m_closed = m_closed;
  // Appended to the caller's array, which keeps whatever it already held.
  offsetCurves.append(OdRxObjectPtr(pOffset));
  return eOk;
}
