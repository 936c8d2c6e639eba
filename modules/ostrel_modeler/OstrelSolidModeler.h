// The solid operations of the "Wy3DSolid" module on the SDK's solids and
// surfaces: face kinds, volume and centroid, pieces and their neighbours, by
// the entity's B-rep and its numbering of faces, edges and vertices from 1. The region
// and curve operations are the dummy module's.
#pragma once
#include "ostrel_modeler/OstrelRegionModeler.h"

class CWyOstrelSolidModeler : public CWyOstrelRegionModeler
{
public:
  bool IsPlanarSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsCylinderSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsConeSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsSplineSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsTorusSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsSphereSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsAnalyticSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsPlanarSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsCylinderSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsConeSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsSplineSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsTorusSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsSphereSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  bool IsAnalyticSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  // The kinds and the queries below read a solid's or a surface's faces.
  int GetFaceType(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face) override;
  // A handle is the face's number: it names a face of the entity it
  // came from, and 0 for any other value.
  int GetFaceTypeOfFace(OdSmartPtr<OdDbEntity> entity, FACE* pFace) override;
  bool GetFacePointAndNormal(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, int& kind, OdGePoint3d& point,
                             OdGeVector3d& normal) override;
  // Open CASCADE's mesh of the face, no point farther than a thousandth of
  // the body's box diagonal from it, with the surface's normals.
  bool FacetFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, FACE* pFace,
                 WySolids::CFaceTriangles& record) override;
  bool FacetSolid(OdSmartPtr<OdDbEntity> entity, std::vector<WySolids::CFaceTriangles>& records) override;
  // By Open CASCADE's volume integrals (OdDb3dSolid::getMassProp).
  double GetVolume(OdSmartPtr<OdDbEntity> entity) override;
  OdGePoint3d GetCentroid(OdSmartPtr<OdDbEntity> entity, bool& ok) override;
  bool GetFaces(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbSubentId>& faceIds,
                std::vector<FACE*>& faces) override;
  bool GetFacesOfEdge(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge,
                      OdArray<OdDbFullSubentPath>& paths) override;
  bool GetFacesOfVertex(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& vertex,
                        OdArray<OdDbFullSubentPath>& paths) override;
  bool GetEdgesOfVertex(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& vertex,
                        OdArray<OdDbFullSubentPath>& paths) override;
  bool GetEdgeEndpoints(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge, OdGePoint3d& start,
                        OdGePoint3d& end) override;
  // The surface's derivatives at the closest point, not normalised.
  bool GetClosestFacePoint(OdSmartPtr<OdDbEntity> entity, const OdGePoint3d& point, const OdDbSubentId& face,
                           OdGePoint3d& closest, OdGeVector3d& uDirection, OdGeVector3d& vDirection) override;
  bool GetVertexPoints(OdSmartPtr<OdDbEntity> entity, std::vector<OdGePoint3d>& points) override;
  int CountLumps(OdSmartPtr<OdDb3dSolid> solid) override;
  int CountShells(OdSmartPtr<OdDb3dSolid> solid) override;
  // Snaps use every vertex, every edge with a curve (not the degenerate
  // edge at a pole) and the planar faces, which give a dynamic UCS its
  // plane.
  bool IsSnappableSubentity(OdSmartPtr<OdDbEntity> solid, const OdDbSubentId& subentity) override;

protected:
  // A solid's B-rep too.
  bool piecesOf(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep) const override;
};
