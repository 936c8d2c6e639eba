// A 3D face: three or four corners in space, each edge shown or hidden. A
// triangle repeats its third corner as its fourth.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdDbFace : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbFace);

public:
  // Corners and edges 0 to 3; edge i runs from corner i to the next.
  // eInvalidIndex for another index, the point unchanged.
  OdResult getVertexAt(OdUInt16 index, OdGePoint3d& point) const;
  OdResult setVertexAt(OdUInt16 index, const OdGePoint3d& point);
  OdResult isEdgeVisibleAt(OdUInt16 index, bool& visible) const;
  OdResult makeEdgeVisibleAt(OdUInt16 index);
  OdResult makeEdgeInvisibleAt(OdUInt16 index);

  // Every matrix: the corners go through it.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // kPlanar when the corners lie in one plane within gTol.equalPoint() (the
  // plane through corner 0 with the normal of the face's diagonals), kLinear
  // when they lie on one line or in one point, else kNonPlanar.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

private:
  OdGePoint3d m_corners[4];
  // Bit i hides edge i, as DXF group 70 has it.
  OdUInt16 m_hiddenEdges = 0;
};

typedef OdSmartPtr<OdDbFace> OdDbFacePtr;
