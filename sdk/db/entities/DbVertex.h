// The vertices of 2D and 3D polylines. A polyline owns its vertices; they
// are entities of its database when it is in one.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "db/core/OdDb.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdDbVertex : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbVertex);

protected:
  OdDbVertex() = default;
};

typedef OdSmartPtr<OdDbVertex> OdDbVertexPtr;

// A vertex of a 2D polyline: a point in its arbitrary-axis frame, and the
// bulge and widths of the segment it starts.
class SDK_EXPORT OdDb2dVertex : public OdDbVertex
{
  ODDB_DECLARE_MEMBERS(OdDb2dVertex);

public:
  OdDb::Vertex2dType vertexType() const;
  void setVertexType(OdDb::Vertex2dType type);
  // In the polyline's frame; z is not used (the polyline has an elevation).
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  double bulge() const;
  void setBulge(double bulge);
  double startWidth() const;
  void setStartWidth(double width);
  double endWidth() const;
  void setEndWidth(double width);
  // The curve-fit tangent direction (radians), when one is used.
  bool isTangentUsed() const;
  double tangent() const;
  void setTangent(double tangent);
  void useTangent();
  void ignoreTangent();

private:
  OdGePoint3d m_position;
  double m_bulge = 0.0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
  double m_tangent = 0.0;
  bool m_tangentUsed = false;
  OdDb::Vertex2dType m_type = OdDb::k2dVertex;
  // The optional DXF groups a file gave, so they are written again.
  friend struct OdDbCurveDxf;
  unsigned int m_groupsGiven = 0;
};

typedef OdSmartPtr<OdDb2dVertex> OdDb2dVertexPtr;

// A vertex of a 3D polyline, in world coordinates.
class SDK_EXPORT OdDb3dPolylineVertex : public OdDbVertex
{
  ODDB_DECLARE_MEMBERS(OdDb3dPolylineVertex);

public:
  OdDb::Vertex3dType vertexType() const;
  void setVertexType(OdDb::Vertex3dType type);
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  OdGePoint3d m_position;
  OdDb::Vertex3dType m_type = OdDb::k3dSimpleVertex;
};

typedef OdSmartPtr<OdDb3dPolylineVertex> OdDb3dPolylineVertexPtr;
