// The vertices that shape a 2D or 3D polyline's curve, visited in order:
// simple, fit and curve-fit vertices, not the control vertices of a spline
// fit. Shared by the projections and the self-intersection tests.
#pragma once
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/tables/DbBlockTableRecord.h"

namespace WyCurvesHelper
{
inline bool IsShapeVertex(const OdDb2dVertex& vertex)
{
  const OdDb::Vertex2dType type = vertex.vertexType();
  return type == OdDb::k2dVertex || type == OdDb::k2dSplineFitVertex || type == OdDb::k2dCurveFitVertex;
}

inline bool IsShapeVertex(const OdDb3dPolylineVertex& vertex)
{
  const OdDb::Vertex3dType type = vertex.vertexType();
  return type == OdDb::k3dSimpleVertex || type == OdDb::k3dFitVertex;
}

// Calls visit(vertex) for each shape vertex of the iterator's polyline until
// it answers false, and answers whether every call answered true.
template <class Vertex, class Visit>
bool VisitShapeVertices(OdDbObjectIteratorPtr pIterator, Visit visit)
{
  for (; !pIterator->done(); pIterator->step())
  {
    OdSmartPtr<Vertex> pVertex = pIterator->entity();
    if (!pVertex.isNull() && IsShapeVertex(*pVertex) && !visit(*pVertex))
      return false;
  }
  return true;
}
} // namespace WyCurvesHelper
