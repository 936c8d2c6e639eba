// A 2D polyline: vertex entities in the arbitrary-axis frame of its normal
// at an elevation, with bulges and widths. Its kind (simple, curve fit,
// quadratic or cubic spline fit) is kept; the curve members follow the
// vertices that are not spline control points.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbChainCurve.h"
#include "db/entities/DbVertex.h"
#include "db/entities/DbVertexList.h"

class SDK_EXPORT OdDb2dPolyline : public OdDbChainCurve
{
  ODDB_DECLARE_MEMBERS(OdDb2dPolyline);

public:
  OdDb::Poly2dType polyType() const;
  void setPolyType(OdDb::Poly2dType type);
  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  void setThickness(double thickness);
  double defaultStartWidth() const;
  void setDefaultStartWidth(double width);
  double defaultEndWidth() const;
  void setDefaultEndWidth(double width);
  bool isLinetypeGenerationOn() const;
  void setLinetypeGenerationOn();
  void setLinetypeGenerationOff();
  void makeClosed();
  void makeOpen();

  // The polyline owns the vertex from now on (OdDbVertexList::append).
  OdDbObjectId appendVertex(OdDb2dVertex* pVertex);
  OdDbObjectIteratorPtr vertexIterator(bool atBeginning = true, bool skipErased = true) const;
  // A vertex's position in world coordinates.
  OdGePoint3d vertexPosition(const OdDb2dVertex& vertex) const;

  bool isClosed() const override;
  OdResult reverseCurve() override;
  // The lightweight polyline's offset of the vertices the curve runs
  // through, as one new simple 2D polyline with this one's
  // properties, frame, thickness and closure; spline control points are
  // left out, fit vertices kept.
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;
  // As the LW polyline's; the vertices follow.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

protected:
  OdDbPieceChain chain() const override;
  OdGePoint3d firstPoint() const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  // The vertices the curve runs through.
  std::vector<OdDb2dVertex*> shapeVertices() const;

  OdDbVertexList m_vertices;
  OdDb::Poly2dType m_type = OdDb::k2dSimplePoly;
  bool m_closed = false;
  bool m_plinegen = false;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_elevation = 0.0;
  double m_thickness = 0.0;
  double m_defaultStartWidth = 0.0;
  double m_defaultEndWidth = 0.0;
  // The optional DXF groups a file gave, so they are written again.
  friend struct OdDbCurveDxf;
  unsigned int m_groupsGiven = 0;
};

typedef OdSmartPtr<OdDb2dPolyline> OdDb2dPolylinePtr;
