// One face or one edge of a body turned into edges: the loops of a face,
// the loop of a face through an edge, the smooth run about an edge inside
// that loop, and every edge reachable through smooth joints. Face paths are
// read for their index only; edge paths made here carry the solid's id.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "br/BrEdge.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbFullSubentPath.h"
#include "root/OdArray.h"

namespace WyFaces
{
// Every loop of the solid's face, each in loop order. False for an entity
// that is no 3D solid and, when abortable, for a break the user asked for
// (the output then empty); true with no loops for a face that is not there.
HALDEMOR_EXPORT bool GetEdgeLoopsFromFace(OdSmartPtr<OdDbEntity> entity, const OdDbFullSubentPath& face,
                                          std::vector<OdArray<OdDbFullSubentPath>>& loops, bool abortable);
// The edges of the face's first loop that uses the edge, from the loop's
// own first edge; empty when none does. False only for an entity that is no
// 3D solid.
HALDEMOR_EXPORT bool GetFaceLoopContainingEdge(OdSmartPtr<OdDbEntity> entity, OdBrEdge& edge,
                                               const OdDbFullSubentPath& face, OdArray<OdDbFullSubentPath>& out);
// The same for an edge path; false also when the path names no edge.
HALDEMOR_EXPORT bool GetFaceLoopContainingEdge(OdSmartPtr<OdDbEntity> entity, OdDbFullSubentPath& edge,
                                               const OdDbFullSubentPath& face, OdArray<OdDbFullSubentPath>& out);
// The run of smoothly joined edges of that loop about the edge, in loop
// direction from its farthest smooth predecessor to its farthest smooth
// successor; a loop smooth all round comes whole, from the edge.
HALDEMOR_EXPORT bool GetFaceChainContainingEdge(OdSmartPtr<OdDbEntity> entity, OdBrEdge& edge,
                                                const OdDbFullSubentPath& face, OdArray<OdDbFullSubentPath>& out);
HALDEMOR_EXPORT bool GetFaceChainContainingEdge(OdSmartPtr<OdDbEntity> entity, OdDbFullSubentPath& edge,
                                                const OdDbFullSubentPath& face, OdArray<OdDbFullSubentPath>& out);
// The edge, then every edge of the body joined to the chain smoothly, in
// breadth-first order (first-vertex side first, then B-rep order). Always
// true; a path that names nothing gives just itself.
HALDEMOR_EXPORT bool GetChainContainingEdge(OdDbFullSubentPath& edge, OdArray<OdDbFullSubentPath>& out);
} // namespace WyFaces
