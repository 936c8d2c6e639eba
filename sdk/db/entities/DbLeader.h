// A leader: a chain of straight pieces through its vertices (the splined
// form and the arrowhead are not modelled). Parameter k is vertex k.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeArrays.h"

class SDK_EXPORT OdDbLeader : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbLeader);

public:
  int numVertices() const;
  // eInvalidIndex outside [0, numVertices()).
  OdGePoint3d vertexAt(int index) const;
  bool appendVertex(const OdGePoint3d& point);
  // Drawn as a spline through the vertices rather than as straight pieces;
  // only the flag is kept, the geometry stays the straight chain.
  bool isSplined() const { return m_splined; }
  void setSplined(bool splined) { m_splined = splined; }

  bool isClosed() const override;
  // 0; eInvalidInput without vertices.
  OdResult getStartParam(double& param) const override;
  // The index of the last vertex; eInvalidInput without vertices.
  OdResult getEndParam(double& param) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  void searchParams(double start, double end, std::vector<double>& params) const override;

private:
  // The piece that holds the parameter: its start vertex.
  int pieceAt(double param) const;

  OdGePoint3dArray m_vertices;
  bool m_splined = false;
};

typedef OdSmartPtr<OdDbLeader> OdDbLeaderPtr;
