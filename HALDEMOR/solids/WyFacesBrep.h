// The bridge between sub-entity ids and the pieces of a boundary
// representation, and the adjacency of faces, edges and vertices. An id's
// index is the 1-based position of the piece in the B-rep's whole-body
// traversal of its kind (faces 1, edges 2, vertices 3); the lookups go
// straight to that position, so a walk over every piece costs no search.
#pragma once
#include <map>

#include "HaldemorExport.h"
#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrFace.h"
#include "br/BrVertex.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbSubentId.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"

// Orders points by x, then y, then z; coordinates within 1e-10 count as
// equal, so points that close are one key.
struct HALDEMOR_EXPORT CWyPoint3dCompareFunctor
{
  bool operator()(const OdGePoint3d& a, const OdGePoint3d& b) const;
};

namespace WyFaces
{
// Edges filed under the positions of their end points; edges under one key
// keep the order in which they were filed.
using EdgesByPoint = std::multimap<OdGePoint3d, OdBrEdge, CWyPoint3dCompareFunctor>;

// True for a 3D solid, a region or a surface, whose B-rep is written to
// brep; false for a null or any other entity.
HALDEMOR_EXPORT bool getBrep(OdSmartPtr<OdDbEntity> entity, OdBrBrep& brep);

// The piece at the id's index; false, the out-parameter unchanged, when the
// index names none.
HALDEMOR_EXPORT bool getBrFace(OdBrBrep& brep, const OdDbSubentId& id, OdBrFace& face);
HALDEMOR_EXPORT bool getBrEdge(OdBrBrep& brep, const OdDbSubentId& id, OdBrEdge& edge);
HALDEMOR_EXPORT bool getBrVertex(OdBrBrep& brep, const OdDbSubentId& id, OdBrVertex& vertex);

// The id of a piece of the B-rep; type 0, index -1 for one of another.
HALDEMOR_EXPORT OdDbSubentId getSubentId(OdBrBrep& brep, OdBrFace& face);
HALDEMOR_EXPORT OdDbSubentId getSubentId(OdBrBrep& brep, OdBrEdge& edge);
HALDEMOR_EXPORT OdDbSubentId getSubentId(OdBrBrep& brep, OdBrVertex& vertex);

// The face of each loop that uses the edge, a face once per loop.
HALDEMOR_EXPORT void GetNeighborBrFacesToBrEdge(OdBrEdge& edge, OdArray<OdBrFace>& faces);
HALDEMOR_EXPORT bool IsVertexContainedInFace(const OdBrFace& face, const OdBrVertex& vertex);
HALDEMOR_EXPORT bool IsVertexContainedInEdge(const OdBrEdge& edge, OdBrVertex& vertex);
// The edges filed under the point; false when there are none.
HALDEMOR_EXPORT bool GetBrEdgesToVertex(const EdgesByPoint& index, const OdGePoint3d& point, OdArray<OdBrEdge>& edges);

// The modeler's neighbours of the path's piece; false for a path without
// ids or without the solid modeler.
HALDEMOR_EXPORT bool GetNeighborFacesToEdge(OdDbFullSubentPath& edge, OdArray<OdDbFullSubentPath>& faces);
HALDEMOR_EXPORT bool GetNeighborFacesToVertex(const OdDbFullSubentPath& vertex, OdArray<OdDbFullSubentPath>& faces);
HALDEMOR_EXPORT bool GetNeighborEdgesToVertex(const OdDbFullSubentPath& vertex, OdArray<OdDbFullSubentPath>& edges);

// The two vertices of the path's edge.
HALDEMOR_EXPORT bool GetBrVerticesToEdge(const OdDbFullSubentPath& edge, OdBrVertex& first, OdBrVertex& second);
// Their paths; a closed edge sets only the first.
HALDEMOR_EXPORT bool GetVerticesToEdge(const OdDbFullSubentPath& edge, OdDbFullSubentPath& first,
                                       OdDbFullSubentPath& second);
// The modeler's end points of the edge; false for a path without ids.
HALDEMOR_EXPORT bool GetEndpointsOfEdge(const OdDbFullSubentPath& edge, OdGePoint3d& start, OdGePoint3d& end);
// The modeler's closest point of the face and two unit directions there;
// false for a face index below 1 or a path without ids.
HALDEMOR_EXPORT bool GetClosestPointInFace(const OdGePoint3d& point, const OdDbFullSubentPath& face,
                                           OdGePoint3d& closest, OdGeVector3d& uDirection, OdGeVector3d& vDirection);

// The edges of the solid's face, each once, ascending; false when the
// entity is no 3D solid.
HALDEMOR_EXPORT bool GetEdgesFromFace(OdSmartPtr<OdDbEntity> entity, const OdDbFullSubentPath& face,
                                      OdArray<OdDbFullSubentPath>& edges);
// The faces across each of the face's edges, edge by edge, never the face.
HALDEMOR_EXPORT bool GetNeighborFacesToFace(OdSmartPtr<OdDbEntity> entity, const OdDbFullSubentPath& face,
                                            OdArray<OdDbFullSubentPath>& faces);

} // namespace WyFaces
