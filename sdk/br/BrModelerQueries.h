// What the solid-modeler module asks of a body beyond the B-rep traversers:
// face kinds, lumps and shells, facets, pieces by number and their
// neighbours.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrFace.h"
#include "br/BrVertex.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdResult.h"

// The kind of a face's surface: 1 plane, 2 cone, 3 cylinder,
// 4 sphere, 5 spline, 6 torus, 7 any other; 0 for a null face.
SDK_EXPORT int odBrFaceKind(const OdBrFace& face);
// The solids and the shells of the body; 0 for a null B-rep.
SDK_EXPORT int odBrLumpCount(const OdBrBrep& brep);
SDK_EXPORT int odBrShellCount(const OdBrBrep& brep);

// The triangles of one face: three 0-based indices into points each,
// counterclockwise seen from outside the body; normals holds the surface's
// unit outward normal at each point (at a pole, the limit of the normals
// around it), zero where none is found, and is empty when they were not
// asked for or the mesh has no surface parameters.
struct OdBrFaceTriangles
{
  std::vector<OdGePoint3d> points;
  std::vector<int> triangles;
  std::vector<OdGeVector3d> normals;
};

// The triangles of every face in the face traverser's order, no point
// farther than deflection from its face. The body's shape takes no mesh; the
// body keeps the facets of its last request for the next equal one. eInvalidInput for a
// deflection that is not positive and finite, eNotApplicable for a null
// B-rep, eUserBreakTiling when the thread's abort hook stops it.
// With withNormals the faces' normals too.
SDK_EXPORT OdResult odBrFacetBody(const OdBrBrep& brep, double deflection, std::vector<OdBrFaceTriangles>& faces,
                                  bool withNormals = false);

// The piece with the 1-based number of its kind; a null piece for a
// number outside 1 to the count or a null B-rep.
SDK_EXPORT OdBrFace odBrFaceAt(const OdBrBrep& brep, int index);
SDK_EXPORT OdBrEdge odBrEdgeAt(const OdBrBrep& brep, int index);
SDK_EXPORT OdBrVertex odBrVertexAt(const OdBrBrep& brep, int index);
// The 1-based number of the piece among those of its kind, what the
// whole-body traverser counts to it; 0 for a null piece or one of another
// body.
SDK_EXPORT int odBrIndexOf(const OdBrBrep& brep, const OdBrEntity& piece);

// The numbers of the faces an edge bounds, of the faces and the edges that
// meet at a vertex, each once and ascending. False for a null piece.
SDK_EXPORT bool odBrFacesOfEdge(const OdBrEdge& edge, std::vector<int>& faces);
SDK_EXPORT bool odBrFacesOfVertex(const OdBrVertex& vertex, std::vector<int>& faces);
SDK_EXPORT bool odBrEdgesOfVertex(const OdBrVertex& vertex, std::vector<int>& edges);

// The tight box of a face or an edge, added to extents; false, the
// extents unchanged, for a null piece.
SDK_EXPORT bool odBrAddExtents(const OdBrFace& face, OdGeExtents3d& extents);
SDK_EXPORT bool odBrAddExtents(const OdBrEdge& edge, OdGeExtents3d& extents);

// A point of the face and its outward unit normal there: the middle
// of the face's parameter box when it lies on the face, else the face's
// first vertex. False for a null face or one without a normal there.
SDK_EXPORT bool odBrFacePointAndNormal(const OdBrFace& face, OdGePoint3d& point, OdGeVector3d& normal);
// The point of the face closest to the given one, with the surface's first
// derivatives there along its two parameters (not normalised). False for a
// null face or when no closest point is found.
SDK_EXPORT bool odBrClosestFacePoint(const OdBrFace& face, const OdGePoint3d& point, OdGePoint3d& closest,
                                     OdGeVector3d& uDirection, OdGeVector3d& vDirection);
