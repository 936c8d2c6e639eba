// Solids and subdivision meshes as triangles grouped by face, a colour code
// a face (its face type), with smoothed vertex normals.
#pragma once
#include <QtGui/QColor>

#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbSubDMesh.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

struct FACE;

namespace WySolids
{
class HALDEMOR_EXPORT CTriangle
{
public:
  // The unit normal of the first three points, (0, 0, 1) for fewer or for
  // points on a line.
  static OdGeVector3d computeNormal(const std::vector<OdGePoint3d>& points);

  int m_nVertices[3] = {0, 1, 2};
  int m_nNormals[3] = {0, 1, 2};
  int m_nColorIndex = 0;
  // Kept for the modeler's facetting; zero here and never read.
  OdUInt8 m_reserved[16] = {};
};

class HALDEMOR_EXPORT CFaceTriangles
{
public:
  // For a colour code above 0 and more than one triangle, every vertex's
  // normal becomes the normalised sum of the corner normals of the
  // triangles that use it (unweighted, all three corners of each). False,
  // and nothing changed, when a triangle's index lies outside the vertex or
  // normal list.
  bool averageNormals();

  OdDbSubentId m_subentId;
  FACE* m_pFace = nullptr;
  std::vector<OdGePoint3d> m_vertices;
  std::vector<OdGeVector3d> m_normals;
  std::vector<CTriangle> m_triangles;
  int m_nColorIndex = 0;
  bool m_bFlag = false;
};

class HALDEMOR_EXPORT CTriangleSet
{
public:
  explicit CTriangleSet(OdSmartPtr<OdDb3dSolid> solid);
  // One face record a mesh triangle with its flat normal; empty for a null
  // mesh, a face that is not a triangle, or counts and indices that do not
  // fit the mesh's lists.
  explicit CTriangleSet(OdSmartPtr<OdDbSubDMesh> mesh);
  CTriangleSet(const CTriangleSet& other) = default;
  CTriangleSet& operator=(const CTriangleSet& other) = default;

  // Face by face: replaces the records; -1 without a solid or modeler, or at
  // the first face without triangles (the records before it filled).
  int create(std::vector<QColor>& colors);
  // The whole solid in one call, appended to the records (faces without
  // triangles kept); -1 only without a solid.
  int createNewFacetting(std::vector<QColor>& colors);
  // The record of one face, coloured with code.
  void facetFace(OdDbSubentId id, CFaceTriangles& record, FACE* pFace, int code);
  // The box of every face's vertices; the empty box without any.
  OdGeExtents3d computeBox() const;

  OdSmartPtr<OdDb3dSolid> m_pSolid;
  std::vector<CFaceTriangles> m_faces;
  std::vector<QColor> m_colors;
};

// The vertices of every face record of a new facetting of the solid, face
// after face, shared corners once a face: 0, or 1 without a solid.
HALDEMOR_EXPORT int getApproximatingCorners(OdSmartPtr<OdDb3dSolid>& solid, std::vector<OdGePoint3d>& corners);
} // namespace WySolids
