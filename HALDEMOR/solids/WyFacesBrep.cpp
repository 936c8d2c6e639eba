/*
 * Translates between sub-entity ids and B-rep pieces, and answers adjacency questions by two
 * routes. One group of functions extracts a B-rep from the entity and walks it with traversers;
 * the other opens the entity a path names and hands the question to the modeler extension. Both
 * speak in full sub-entity paths, so results of one can feed the other, as the face-to-face query
 * does when it lists edges from the B-rep and then asks the modeler what lies across them. No
 * state is kept between calls.
 */
#include "solids/WyFacesBrep.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "br/BrLoop.h"
#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSurface.h"
#include "ge/GeTol.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WyFacesPrivate.h"

// A later coordinate decides only when the earlier ones tie. For a = (1, 5, 0) and b = (1 + 5e-11,
// 3, 0) the x values tie, 5 - 1e-10 > 3 gives false, and the swapped call gives true, so b sorts
// first.
bool CWyPoint3dCompareFunctor::operator()(const OdGePoint3d& a, const OdGePoint3d& b) const
{
  constexpr double kTol = 1e-10;
  if (a.x < b.x - kTol)
    return true;
  if (a.x - kTol > b.x)
    return false;
  if (a.y < b.y - kTol)
    return true;
  if (a.y - kTol > b.y)
    return false;
  return a.z < b.z - kTol;
}

namespace WyFaces
{
namespace
{
// Shared lookup for faces, edges and vertices; the function passed as at picks the kind. Only the
// id's index is read, not its type, so an edge id with index 3 given to getBrFace yields face 3.
template <class Piece>
bool pieceAt(OdBrBrep& brep, const OdDbSubentId& id, Piece (*at)(const OdBrBrep&, int), Piece& piece)
{
  // The range is tested in 64 bits, before the cast to int could change the value. The index -1
  // that idOf gives for an unknown piece is refused here too.
  const OdInt64 index = id.index();
  if (index < 1 || index > OdInt64(INT32_MAX))
    return false;
  Piece found = at(brep, static_cast<int>(index));
  if (found.isNull())
    return false;
  piece = found;
  return true;
}

OdDbSubentId idOf(OdBrBrep& brep, const OdBrEntity& piece, OdDb::SubentType type)
{
  const int index = odBrIndexOf(brep, piece);
  return index > 0 ? OdDbSubentId(type, index) : OdDbSubentId(OdDb::kNullSubentType, -1);
}

// The entity of a path, with the modeler; false for a path without ids or
// without the modeler.
bool modelerAndEntity(const OdDbFullSubentPath& path, CWyOstrelModelerExtension*& pExtension,
                      OdSmartPtr<OdDbEntity>& entity)
{
  if (path.objectIds().isEmpty())
    return false;
  pExtension = GetWyOstrelModelerExtension();
  if (!pExtension)
    return false;
  // Success means that the path has ids and the modeler exists; the entity may still be null if
  // the object did not open or is no entity.
  entity = entityOfPath(path);
  return true;
}

// The output is emptied before the path is read, so the path must not be an element of that same
// array. The && keeps ask from running without a modeler.
template <class Ask>
bool askNeighbours(const OdDbFullSubentPath& path, OdArray<OdDbFullSubentPath>& out, Ask ask)
{
  out.clear();
  CWyOstrelModelerExtension* pExtension = nullptr;
  OdSmartPtr<OdDbEntity> entity;
  return modelerAndEntity(path, pExtension, entity) && ask(*pExtension, entity);
}

void normalise(OdGeVector3d& v)
{
  // A zero vector has no direction to scale to and stays zero.
  if (!v.isZeroLength())
    v.normalize(OdGeContext::gTol);
}
} // namespace

OdSmartPtr<OdDbEntity> entityOfPath(const OdDbFullSubentPath& path)
{
  if (path.objectIds().isEmpty())
    return OdSmartPtr<OdDbEntity>();
  // The last id is the object that owns the piece; ids before it name the block references around
  // it.
  const OdDbObjectPtr pObject = path.objectIds().last().openObject(OdDb::kForRead);
  return pObject.isNull() ? OdSmartPtr<OdDbEntity>() : OdDbEntity::cast(pObject);
}

OdDbFullSubentPath pathOf(const OdSmartPtr<OdDbEntity>& entity, const OdDbSubentId& id)
{
  return OdDbFullSubentPath(entity.isNull() ? OdDbObjectId() : entity->objectId(), id);
}

bool solidBrep(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep)
{
  // The raw pointer outlives the temporary that cast returns; the caller's entity reference keeps
  // the object alive.
  const OdDb3dSolid* pSolid = OdDb3dSolid::cast(entity.get()).get();
  if (!pSolid)
    return false;
  pSolid->brep(brep);
  return true;
}

bool getBrep(OdSmartPtr<OdDbEntity> entity, OdBrBrep& brep)
{
  if (solidBrep(entity, brep))
    return true;
  if (const OdDbRegion* pRegion = OdDbRegion::cast(entity.get()).get())
  {
    pRegion->brep(brep);
    return true;
  }
  if (const OdDbSurface* pSurface = OdDbSurface::cast(entity.get()).get())
  {
    pSurface->brep(brep);
    return true;
  }
  return false;
}

bool getBrFace(OdBrBrep& brep, const OdDbSubentId& id, OdBrFace& face)
{
  return pieceAt(brep, id, &odBrFaceAt, face);
}

bool getBrEdge(OdBrBrep& brep, const OdDbSubentId& id, OdBrEdge& edge)
{
  return pieceAt(brep, id, &odBrEdgeAt, edge);
}

bool getBrVertex(OdBrBrep& brep, const OdDbSubentId& id, OdBrVertex& vertex)
{
  return pieceAt(brep, id, &odBrVertexAt, vertex);
}

OdDbSubentId getSubentId(OdBrBrep& brep, OdBrFace& face)
{
  return idOf(brep, face, OdDb::kFaceSubentType);
}

OdDbSubentId getSubentId(OdBrBrep& brep, OdBrEdge& edge)
{
  return idOf(brep, edge, OdDb::kEdgeSubentType);
}

OdDbSubentId getSubentId(OdBrBrep& brep, OdBrVertex& vertex)
{
  return idOf(brep, vertex, OdDb::kVertexSubentType);
}

// Goes from the edge to the loops that use it and from each loop to its face. A seam edge, used
// twice by one face, therefore lists that face twice.
void GetNeighborBrFacesToBrEdge(OdBrEdge& edge, OdArray<OdBrFace>& faces)
{
  faces.clear();
  OdBrEdgeLoopTraverser loops;
  if (loops.setEdge(edge) != odbrOK)
    return;
  for (; !loops.done(); loops.next())
  {
    OdBrFace face;
    if (loops.getLoop().getFace(face))
      faces.append(face);
  }
}

// Searches outward from the vertex instead of walking the face: at a box corner that is three
// edges with two faces each, so at most six comparisons. A vertex without edges is in no face.
bool IsVertexContainedInFace(const OdBrFace& face, const OdBrVertex& vertex)
{
  OdBrVertexEdgeTraverser edges;
  if (edges.setVertex(vertex) != odbrOK)
    return false;
  for (; !edges.done(); edges.next())
  {
    OdBrEdge edge = edges.getEdge();
    OdArray<OdBrFace> faces;
    GetNeighborBrFacesToBrEdge(edge, faces);
    for (const OdBrFace& other : faces)
      if (other.isEqualTo(&face))
        return true;
  }
  return false;
}

// Compares topological identity, not position, so a different vertex at the same point does not
// match.
bool IsVertexContainedInEdge(const OdBrEdge& edge, OdBrVertex& vertex)
{
  OdBrVertex end;
  return (edge.getVertex1(end) && end.isEqualTo(&vertex)) || (edge.getVertex2(end) && end.isEqualTo(&vertex));
}

bool GetBrEdgesToVertex(const EdgesByPoint& index, const OdGePoint3d& point, OdArray<OdBrEdge>& edges)
{
  edges.clear();
  // The lookup uses the index's tolerant ordering, so the point need not match a key exactly. A
  // closed edge filed under both ends comes back twice.
  const auto range = index.equal_range(point);
  for (auto it = range.first; it != range.second; ++it)
    edges.append(it->second);
  return !edges.isEmpty();
}

bool GetNeighborFacesToEdge(OdDbFullSubentPath& edge, OdArray<OdDbFullSubentPath>& faces)
{
  return askNeighbours(edge, faces, [&](CWyOstrelModelerExtension& e, const OdSmartPtr<OdDbEntity>& entity) {
    return e.GetFacesOfEdge(entity, edge.subentId(), faces);
  });
}

bool GetNeighborFacesToVertex(const OdDbFullSubentPath& vertex, OdArray<OdDbFullSubentPath>& faces)
{
  return askNeighbours(vertex, faces, [&](CWyOstrelModelerExtension& e, const OdSmartPtr<OdDbEntity>& entity) {
    return e.GetFacesOfVertex(entity, vertex.subentId(), faces);
  });
}

bool GetNeighborEdgesToVertex(const OdDbFullSubentPath& vertex, OdArray<OdDbFullSubentPath>& edges)
{
  return askNeighbours(vertex, edges, [&](CWyOstrelModelerExtension& e, const OdSmartPtr<OdDbEntity>& entity) {
    return e.GetEdgesOfVertex(entity, vertex.subentId(), edges);
  });
}

bool GetBrVerticesToEdge(const OdDbFullSubentPath& edge, OdBrVertex& first, OdBrVertex& second)
{
  OdBrBrep brep;
  OdBrEdge theEdge;
  // The order matters: getBrep fills the B-rep that getBrEdge then searches.
  if (edge.objectIds().isEmpty() || !getBrep(entityOfPath(edge), brep) || !getBrEdge(brep, edge.subentId(), theEdge))
    return false;
  theEdge.getVertex1(first);
  theEdge.getVertex2(second);
  return true;
}

bool GetVerticesToEdge(const OdDbFullSubentPath& edge, OdDbFullSubentPath& first, OdDbFullSubentPath& second)
{
  OdBrVertex v1, v2;
  if (!GetBrVerticesToEdge(edge, v1, v2))
    return false;
  const OdSmartPtr<OdDbEntity> entity = entityOfPath(edge);
  // The helper keeps its B-rep to itself, so it is fetched again here to number the vertices.
  OdBrBrep brep;
  getBrep(entity, brep);
  first = pathOf(entity, getSubentId(brep, v1));
  // A closed edge ends where it starts: only the first is set.
  if (!v2.isEqualTo(&v1))
    second = pathOf(entity, getSubentId(brep, v2));
  return true;
}

bool GetEndpointsOfEdge(const OdDbFullSubentPath& edge, OdGePoint3d& start, OdGePoint3d& end)
{
  CWyOstrelModelerExtension* pExtension = nullptr;
  OdSmartPtr<OdDbEntity> entity;
  return modelerAndEntity(edge, pExtension, entity) &&
         pExtension->GetEdgeEndpoints(entity, edge.subentId(), start, end);
}

bool GetClosestPointInFace(const OdGePoint3d& point, const OdDbFullSubentPath& face, OdGePoint3d& closest,
                           OdGeVector3d& uDirection, OdGeVector3d& vDirection)
{
  CWyOstrelModelerExtension* pExtension = nullptr;
  OdSmartPtr<OdDbEntity> entity;
  if (face.subentId().index() < 1 || !modelerAndEntity(face, pExtension, entity))
    return false;
  const bool found = pExtension->GetClosestFacePoint(entity, point, face.subentId(), closest, uDirection, vDirection);
  // Runs whether or not a point was found, so found is held until both directions are scaled; (0,
  // 3, 4) becomes (0, 0.6, 0.8).
  normalise(uDirection);
  normalise(vDirection);
  return found;
}

bool GetEdgesFromFace(OdSmartPtr<OdDbEntity> entity, const OdDbFullSubentPath& face,
                      OdArray<OdDbFullSubentPath>& edges)
{
  edges.clear();
  OdBrBrep brep;
  if (!solidBrep(entity, brep))
    return false;
  OdBrFace theFace;
  // A solid without such a face is not an error: the result is true with no edges.
  if (!getBrFace(brep, face.subentId(), theFace))
    return true;
  std::vector<OdInt64> indices;
  OdBrFaceLoopTraverser loops;
  for (loops.setFace(theFace); !loops.done(); loops.next())
  {
    OdBrLoopEdgeTraverser loopEdges;
    for (loopEdges.setLoop(loops.getLoop()); !loopEdges.done(); loopEdges.next())
    {
      OdBrEdge edge = loopEdges.getEdge();
      indices.push_back(getSubentId(brep, edge).index());
    }
  }
  // unique drops only adjacent repeats, hence the sort first: a seam met twice, as in 7, 3, 7, 5,
  // leaves 3, 5, 7.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (const OdInt64 index : indices)
    edges.append(pathOf(entity, OdDbSubentId(OdDb::kEdgeSubentType, index)));
  return true;
}

// A neighbour that shares two edges with the face is listed twice, since results are not merged
// across edges.
bool GetNeighborFacesToFace(OdSmartPtr<OdDbEntity> entity, const OdDbFullSubentPath& face,
                            OdArray<OdDbFullSubentPath>& faces)
{
  faces.clear();
  OdArray<OdDbFullSubentPath> edges;
  if (!GetEdgesFromFace(entity, face, edges))
    return false;
  for (OdDbFullSubentPath& edge : edges)
  {
    OdArray<OdDbFullSubentPath> across;
    GetNeighborFacesToEdge(edge, across);
    // Whole paths are compared, object ids included, so the given face must carry the same ids as
    // the modeler's paths to be left out.
    for (const OdDbFullSubentPath& other : across)
      if (other != face)
        faces.append(other);
  }
  return true;
}
} // namespace WyFaces
