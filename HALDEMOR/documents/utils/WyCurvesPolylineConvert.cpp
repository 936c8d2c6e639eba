/*
 * Builds a lightweight polyline from a 2D one by copying the vertices of its displayed shape and
 * then the settings of the whole polyline. Which vertices count depends on the source's fit type,
 * so that type is read once before the vertex walk.
 */
#include "documents/utils/WyCurvesPolylineConvert.h"

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbVertex.h"

namespace
{
// Whether a vertex of this kind belongs to the shape a polyline of that kind
// shows: fit vertices only of the matching fit, control vertices never.
bool isShapeVertex(OdDb::Vertex2dType vertexType, OdDb::Poly2dType polyType)
{
  switch (vertexType)
  {
  case OdDb::k2dVertex:
    return true;
  case OdDb::k2dSplineFitVertex:
    return polyType == OdDb::k2dQuadSplinePoly || polyType == OdDb::k2dCubicSplinePoly;
  case OdDb::k2dCurveFitVertex:
    return polyType == OdDb::k2dFitCurvePoly;
  // Spline control vertices end up here: they steer the curve without belonging to the displayed
  // shape.
  default:
    return false;
  }
}
} // namespace

namespace WyCurvesHelper
{
bool Convert2dPolylineToPolyline(const OdDb2dPolyline* pSource, OdSmartPtr<OdDbPolyline>& pTarget,
                                 bool copyProperties)
{
  if (pTarget.isNull())
    pTarget = OdDbPolyline::createObject();
  const OdDb::Poly2dType polyType = pSource->polyType();
  unsigned int count = 0;
  for (OdDbObjectIteratorPtr pIter = pSource->vertexIterator(); !pIter->done(); pIter->step())
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pIter->entity());
    if (pVertex.isNull() || !isShapeVertex(pVertex->vertexType(), polyType))
      continue;
    const OdGePoint3d position = pVertex->position();
    // The count rises for accepted vertices alone, so the new indices have no gaps. Vertices
    // already in the target move behind the new ones: a target of 2 that receives 3 holds its old
    // ones at 3 and 4.
    pTarget->addVertexAt(count++, OdGePoint2d(position.x, position.y), pVertex->bulge(), pVertex->startWidth(),
                         pVertex->endWidth());
  }
  pTarget->setClosed(pSource->isClosed());
  pTarget->setNormal(pSource->normal());
  pTarget->setElevation(pSource->elevation());
  if (copyProperties)
  {
    pTarget->setPropertiesFrom(pSource, true);
    pTarget->setPlinegen(pSource->isLinetypeGenerationOn());
    pTarget->setThickness(pSource->thickness());
  }
  return count > 0;
}
} // namespace WyCurvesHelper
