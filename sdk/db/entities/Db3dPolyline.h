// A 3D polyline: straight segments through vertex entities in world
// coordinates. Its kind (simple, quadratic or cubic spline fit) is kept; the
// curve members follow the vertices that are not spline control points.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbChainCurve.h"
#include "db/entities/DbVertex.h"
#include "db/entities/DbVertexList.h"

class SDK_EXPORT OdDb3dPolyline : public OdDbChainCurve
{
  ODDB_DECLARE_MEMBERS(OdDb3dPolyline);

public:
  OdDb::Poly3dType polyType() const;
  void setPolyType(OdDb::Poly3dType type);
  void makeClosed();
  void makeOpen();

  // The polyline owns the vertex from now on (OdDbVertexList::append).
  OdDbObjectId appendVertex(OdDb3dPolylineVertex* pVertex);
  OdDbObjectIteratorPtr vertexIterator(bool atBeginning = true, bool skipErased = true) const;

  bool isClosed() const override;
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;

protected:
  OdDbPieceChain chain() const override;
  OdGePoint3d firstPoint() const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  std::vector<OdDb3dPolylineVertex*> shapeVertices() const;

  OdDbVertexList m_vertices;
  OdDb::Poly3dType m_type = OdDb::k3dSimplePoly;
  bool m_closed = false;
};

typedef OdSmartPtr<OdDb3dPolyline> OdDb3dPolylinePtr;
