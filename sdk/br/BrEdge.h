// An edge of a B-rep: a bounded piece of one curve between two vertices.
#pragma once
#include "SdkExport.h"
#include "br/BrEntity.h"

class OdBrVertex;
class OdGeCurve3d;

class SDK_EXPORT OdBrEdge : public OdBrEntity
{
public:
  OdBrEdge() = default;

  // The vertices at the start and at the end of the edge's curve; the same
  // vertex twice for a closed edge. False for a null edge.
  bool getVertex1(OdBrVertex& vertex) const;
  bool getVertex2(OdBrVertex& vertex) const;
  // A new curve over the edge, which the caller deletes: a line segment, a
  // circular arc, an elliptical arc or a NURBS curve, running from vertex 1
  // to vertex 2. Null for a null edge.
  OdGeCurve3d* getCurve() const;

private:
  friend class OdBrAccess;
  using OdBrEntity::OdBrEntity;
};
