/*
 * Turns solids and meshes into triangle records and derives normals, a box and corner points from
 * them. A set made from a mesh is filled by its constructor; one made from a solid has no faces
 * until create facets it face by face or createNewFacetting does so in one modeler call. Both of
 * these store the face type as the colour code. The box and the corner points are read from the
 * stored vertices, so the faceting must have run before.
 */
#include "solids/WySolidsFacets.h"

#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WyBBox.h"

namespace WySolids
{
namespace
{
// The face's type code: the face is named by its id, which the modeler
// pairs with its handle.
int getIndexColor(const OdSmartPtr<OdDb3dSolid>& solid, const OdDbSubentId& face)
{
  return WyFaces::getFaceType(OdSmartPtr<OdDbEntity>(solid), face);
}

// Has to run once the triangles are in place, since any added later would miss the code.
void colour(CFaceTriangles& record, int code)
{
  record.m_nColorIndex = code;
  for (CTriangle& triangle : record.m_triangles)
    triangle.m_nColorIndex = code;
}

bool inRange(int index, size_t size)
{
  return index >= 0 && static_cast<size_t>(index) < size;
}

// The mesh's triangles as (a, b, c) vertex indices; false when a face is no
// triangle or a count or index does not fit.
bool meshTriangles(const OdDbSubDMesh& mesh, OdGePoint3dArray& points, std::vector<int>& corners)
{
  OdInt32Array faces;
  OdInt32 faceCount = 0;
  // Each triangle takes four entries, its corner count and three indices: two triangles read 3, 0,
  // 1, 2, 3, 0, 2, 3, which is 8 = 4 * 2. The sign of the count is tested before the cast to an
  // unsigned size.
  if (mesh.getVertices(points) != eOk || mesh.getFaceArray(faces) != eOk || mesh.numOfFaces(faceCount) != eOk ||
      faceCount < 0 || faces.length() != 4 * static_cast<size_t>(faceCount))
    return false;
  for (size_t k = 0; k < static_cast<size_t>(faceCount); ++k)
  {
    // The length alone proves nothing: a face of four corners and one of two would fill eight
    // entries as well.
    if (faces[4 * k] != 3)
      return false;
    for (size_t c = 1; c <= 3; ++c)
    {
      if (!inRange(faces[4 * k + c], points.length()))
        return false;
      corners.push_back(faces[4 * k + c]);
    }
  }
  return true;
}
} // namespace

OdGeVector3d CTriangle::computeNormal(const std::vector<OdGePoint3d>& points)
{
  if (points.size() < 3)
    return OdGeVector3d::kZAxis;
  const OdGePoint3d& p0 = points[0];
  const OdGePoint3d& p1 = points[1];
  const OdGePoint3d& p2 = points[2];
  OdGeVector3d n = (p1 - p0).crossProduct(p2 - p0);
  // The second try measures from p1 and keeps the turning sense, so both give the same side:
  // (0,0,0), (1,0,0), (0,1,0) yields (0,0,1) either way. Points on one line end with the Z axis.
  if (n.isZeroLength())
    n = (p2 - p1).crossProduct(p0 - p1);
  return n.isZeroLength() ? OdGeVector3d::kZAxis : n.normal();
}

bool CFaceTriangles::averageNormals()
{
  if (m_nColorIndex <= 0 || m_triangles.size() <= 1)
    return true;
  // All indices are checked before anything is changed, so the loops below can index freely and a
  // false return leaves the record as it was.
  for (const CTriangle& triangle : m_triangles)
    for (int c = 0; c < 3; ++c)
      if (!inRange(triangle.m_nVertices[c], m_vertices.size()) || !inRange(triangle.m_nNormals[c], m_normals.size()))
        return false;
  std::vector<OdGeVector3d> sums(m_vertices.size());
  std::vector<bool> used(m_vertices.size(), false);
  for (const CTriangle& triangle : m_triangles)
  {
    // Each vertex collects the normals of all triangles that use it. One shared by a triangle with
    // three normals (0,0,1) and one with three normals (1,0,0) sums to (3,0,3), about (0.707, 0,
    // 0.707) at unit length.
    const OdGeVector3d corners =
      m_normals[triangle.m_nNormals[0]] + m_normals[triangle.m_nNormals[1]] + m_normals[triangle.m_nNormals[2]];
    for (const int vertex : triangle.m_nVertices)
    {
      sums[vertex] += corners;
      used[vertex] = true;
    }
  }
  std::vector<OdGeVector3d> normals = m_normals;
  normals.resize(m_vertices.size());
  // Opposed normals can cancel out; such a zero sum is stored as it is, having no direction to
  // normalise. A vertex no triangle uses is left out.
  for (size_t i = 0; i < m_vertices.size(); ++i)
    if (used[i])
      normals[i] = sums[i].isZeroLength() ? sums[i] : sums[i].normal();
  m_normals = normals;
  return true;
}

CTriangleSet::CTriangleSet(OdSmartPtr<OdDb3dSolid> solid) : m_pSolid(solid)
{
}

CTriangleSet::CTriangleSet(OdSmartPtr<OdDbSubDMesh> mesh)
{
  OdGePoint3dArray points;
  std::vector<int> corners;
  if (mesh.isNull() || !meshTriangles(*mesh, points, corners))
    return;
  // Every triangle becomes a record with its own three vertices, so two triangles sharing an edge
  // give two records and six points, not four.
  m_faces.resize(corners.size() / 3);
  for (size_t k = 0; k < m_faces.size(); ++k)
  {
    CFaceTriangles& record = m_faces[k];
    for (size_t c = 0; c < 3; ++c)
      record.m_vertices.push_back(points[static_cast<size_t>(corners[3 * k + c])]);
    const OdGeVector3d n = CTriangle::computeNormal(record.m_vertices);
    record.m_normals.assign(3, n);
    record.m_triangles.resize(1);
  }
}

int CTriangleSet::create(std::vector<QColor>& colors)
{
  CWyOstrelModelerExtension* pExtension = m_pSolid.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pExtension)
    return -1;
  std::vector<OdDbSubentId> ids;
  std::vector<FACE*> handles;
  // Ids and handles run in parallel: the same index names the same face in both.
  pExtension->GetFaces(OdSmartPtr<OdDbEntity>(m_pSolid), ids, handles);
  m_colors = colors;
  m_faces.resize(ids.size());
  for (size_t i = 0; i < ids.size() && i < handles.size(); ++i)
  {
    CFaceTriangles record;
    facetFace(ids[i], record, handles[i], getIndexColor(m_pSolid, ids[i]));
    // One face without triangles ends the run. The records made so far stay in m_faces, followed
    // by empty ones for the remaining faces.
    if (record.m_triangles.empty())
      return -1;
    m_faces[i] = record;
  }
  return 0;
}

int CTriangleSet::createNewFacetting(std::vector<QColor>& colors)
{
  if (m_pSolid.isNull())
    return -1;
  m_colors = colors;
  std::vector<CFaceTriangles> records;
  // Without the extension the records stay empty and the function still returns 0, so 0 is no
  // promise that there are faces.
  if (CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension())
    pExtension->FacetSolid(OdSmartPtr<OdDbEntity>(m_pSolid), records);
  for (CFaceTriangles& record : records)
  {
    colour(record, getIndexColor(m_pSolid, record.m_subentId));
    m_faces.push_back(record);
  }
  return 0;
}

void CTriangleSet::facetFace(OdDbSubentId id, CFaceTriangles& record, FACE* pFace, int code)
{
  record.m_subentId = id;
  // Emptied first, so that a reused record holds this face alone and a faceting that adds nothing
  // shows as a record without triangles, which create takes as failure.
  record.m_vertices.clear();
  record.m_normals.clear();
  record.m_triangles.clear();
  record.m_bFlag = false;
  if (CWyOstrelModelerExtension* pExtension = m_pSolid.isNull() ? nullptr : GetWyOstrelModelerExtension())
    pExtension->FacetFace(OdSmartPtr<OdDbEntity>(m_pSolid), id, pFace, record);
  colour(record, code);
}

OdGeExtents3d CTriangleSet::computeBox() const
{
  OdGeExtents3d box;
  for (const CFaceTriangles& face : m_faces)
    for (const OdGePoint3d& p : face.m_vertices)
      box.addPoint(p);
  return box;
}

int getApproximatingCorners(OdSmartPtr<OdDb3dSolid>& solid, std::vector<OdGePoint3d>& corners)
{
  corners.clear();
  if (solid.isNull())
    return 1;
  CTriangleSet set(solid);
  std::vector<QColor> colors(7);
  set.createNewFacetting(colors);
  // Points are gathered face by face without removing duplicates: a box faceted with four vertices
  // per face gives 24 points, not 8.
  for (const CFaceTriangles& face : set.m_faces)
    corners.insert(corners.end(), face.m_vertices.begin(), face.m_vertices.end());
  return 0;
}
} // namespace WySolids
