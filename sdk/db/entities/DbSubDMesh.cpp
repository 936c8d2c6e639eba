/*
 * Keeps a mesh as flat arrays of vertices, faces, edges and creases, checked on the way in and
 * copied out by the getters. Both setters check all their input before they store anything, so a
 * refused call leaves the mesh as it was. setSubDMesh has to come before setCreases, which checks
 * its indices against the current vertices.
 */
#include "db/entities/DbSubDMesh.h"

#include <cmath>

#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbSubDMesh, OdDbEntity, L"MESH")

namespace
{
bool finite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool namesVertex(OdInt32 index, unsigned vertexCount)
{
  // The sign is tested first, since a negative index would turn into a large unsigned one.
  return index >= 0 && unsigned(index) < vertexCount;
}

// The number of faces of a well-formed face list; -1 otherwise.
OdInt32 facesOf(const OdInt32Array& faceArray, unsigned vertexCount)
{
  OdInt32 faces = 0;
  // The list 3, 0, 1, 2, 4, 0, 2, 3, 4 over five vertices moves at from 0 to 4 to 9 and gives 2
  // faces. An empty list is well formed and gives 0.
  for (unsigned at = 0; at < faceArray.size(); ++faces)
  {
    const OdInt32 count = faceArray[at];
    // The count is compared with what is left of the list, so a huge count cannot overflow a sum.
    // The test for less than 3 comes first and makes the cast sound.
    if (count < 3 || faceArray.size() - at - 1 < unsigned(count))
      return -1;
    for (unsigned k = at + 1; k <= at + unsigned(count); ++k)
      if (!namesVertex(faceArray[k], vertexCount))
        return -1;
    at += unsigned(count) + 1;
  }
  return faces;
}
} // namespace

OdResult OdDbSubDMesh::setSubDMesh(const OdGePoint3dArray& vertexArray, const OdInt32Array& faceArray,
                                   OdInt32 subDLevel)
{
  for (const OdGePoint3d& p : vertexArray)
    if (!finite(p))
      return eInvalidInput;
  const OdInt32 faces = facesOf(faceArray, vertexArray.size());
  if (faces < 0 || subDLevel < 0)
    return eInvalidInput;
  m_vertices = vertexArray;
  m_faces = faceArray;
  m_faceCount = faces;
  m_level = subDLevel;
  // The old edges index the old vertices and would name the wrong ones now.
  m_edges.clear();
  m_creases.clear();
  return eOk;
}

OdResult OdDbSubDMesh::setCreases(const OdInt32Array& edgeArray, const OdGeDoubleArray& creases)
{
  // Six indices are three edges and need three creases; two empty arrays pass and clear the
  // creases.
  if (edgeArray.size() % 2 != 0 || creases.size() != edgeArray.size() / 2)
    return eInvalidInput;
  for (const OdInt32 index : edgeArray)
    if (!namesVertex(index, m_vertices.size()))
      return eInvalidInput;
  for (const double crease : creases)
    if (!std::isfinite(crease))
      return eInvalidInput;
  m_edges = edgeArray;
  m_creases = creases;
  return eOk;
}

OdResult OdDbSubDMesh::getVertices(OdGePoint3dArray& vertexArray) const
{
  vertexArray = m_vertices;
  return eOk;
}

OdResult OdDbSubDMesh::getFaceArray(OdInt32Array& faceArray) const
{
  faceArray = m_faces;
  return eOk;
}

OdResult OdDbSubDMesh::getEdgeArray(OdInt32Array& edgeArray) const
{
  edgeArray = m_edges;
  return eOk;
}

OdResult OdDbSubDMesh::getCreases(OdGeDoubleArray& creases) const
{
  creases = m_creases;
  return eOk;
}

OdResult OdDbSubDMesh::numOfFaces(OdInt32& result) const
{
  result = m_faceCount;
  return eOk;
}

OdResult OdDbSubDMesh::numOfVertices(OdInt32& result) const
{
  result = OdInt32(m_vertices.size());
  return eOk;
}

OdResult OdDbSubDMesh::subDLevel(OdInt32& result) const
{
  result = m_level;
  return eOk;
}

OdResult OdDbSubDMesh::getGeomExtents(OdGeExtents3d& extents) const
{
  if (m_vertices.isEmpty())
    return eInvalidExtents;
  extents = OdGeExtents3d();
  for (const OdGePoint3d& p : m_vertices)
    extents.addPoint(p);
  return eOk;
}

OdResult OdDbSubDMesh::transformBy(const OdGeMatrix3d& xform)
{
  // Faces and edges refer to vertices by index, so they hold under any matrix.
  for (OdGePoint3d& p : m_vertices)
    p = xform * p;
  return eOk;
}
