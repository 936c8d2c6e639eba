// A subdivision mesh: vertices and faces that list them, kept as given
// (the mesh is not smoothed here), with the crease edges a file gives.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeArrays.h"
#include "ge/GeExtents3d.h"
#include "root/OdArray.h"

class SDK_EXPORT OdDbSubDMesh : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbSubDMesh);

public:
  // faceArray: per face a vertex count of at least 3 and that many 0-based
  // vertex indices. eInvalidInput, the mesh unchanged, for a count below 3,
  // a list that ends inside a face, an index that names no vertex, a
  // vertex that is not finite or a negative level. The creases
  // are dropped.
  OdResult setSubDMesh(const OdGePoint3dArray& vertexArray, const OdInt32Array& faceArray, OdInt32 subDLevel);
  // Edges as pairs of vertex indices, each with its crease value;
  // eInvalidInput for an index that names no vertex, or as many values as
  // there are edges.
  OdResult setCreases(const OdInt32Array& edgeArray, const OdGeDoubleArray& creases);

  OdResult getVertices(OdGePoint3dArray& vertexArray) const;
  OdResult getFaceArray(OdInt32Array& faceArray) const;
  OdResult getEdgeArray(OdInt32Array& edgeArray) const;
  OdResult getCreases(OdGeDoubleArray& creases) const;
  OdResult numOfFaces(OdInt32& result) const;
  OdResult numOfVertices(OdInt32& result) const;
  OdResult subDLevel(OdInt32& result) const;

  // The box of the vertices; eInvalidExtents for a mesh without any.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Every vertex by the matrix.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  OdGePoint3dArray m_vertices;
  OdInt32Array m_faces, m_edges;
  OdGeDoubleArray m_creases;
  OdInt32 m_level = 0;
  OdInt32 m_faceCount = 0;
};

typedef OdSmartPtr<OdDbSubDMesh> OdDbSubDMeshPtr;
