// A leader: a chain of pieces through its vertices, with an arrowhead at
// vertex 0 unless disabled. Parameter k is vertex k; a splined leader keeps
// the straight chain as its curve.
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
  void setToSplineLeader() { m_splined = true; }
  void setToStraightLeader() { m_splined = false; }
  // An arrowhead until disabled (DXF 71).
  bool hasArrowHead() const { return m_arrowHead; }
  void enableArrowHead() { m_arrowHead = true; }
  void disableArrowHead() { m_arrowHead = false; }
  // The dimension style (DXF 3); null until set.
  OdDbObjectId dimensionStyle() const { return m_styleId; }
  void setDimensionStyle(const OdDbObjectId& styleId) { m_styleId = styleId; }
  // The arrowhead size is the leader's DIMASZ override, kept
  // where files keep it (the "ACAD" extended data "DSTYLE"), else its
  // style's DIMASZ, else 0.18.
  static constexpr double kDefaultDimasz = 0.18;
  double dimasz() const;
  // A negative size or one that is not finite throws eInvalidInput.
  void setDimasz(double size);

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
  bool m_arrowHead = true;
  OdDbObjectId m_styleId;
};

typedef OdSmartPtr<OdDbLeader> OdDbLeaderPtr;
