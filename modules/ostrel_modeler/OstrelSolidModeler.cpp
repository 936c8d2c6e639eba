/*
 * Answers face, edge, vertex, mesh and mass queries on solids and surfaces by building the
 * entity's B-rep anew in each call and picking pieces out of it by number. A sub-entity id becomes
 * a 1-based number through ostrelNumberOf, pieceOf fetches the piece, and the odBr functions do
 * the geometry. Which entities a query accepts is chosen by the B-rep getter passed down: solids,
 * surfaces or both. Nothing is kept between calls, so ids and face handles mean something only
 * together with the entity that gave them, and only while its numbering stands.
 */
#include "ostrel_modeler/OstrelSolidModeler.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/DbSurface.h"
#include "ge/GeCurve3d.h"
#include "ostrel_modeler/OstrelSubentNumbers.h"
#include "solids/WySolidsFacets.h"

namespace
{
// The kinds of odBrFaceKind.
enum FaceKind
{
  // These values are compared directly with what odBrFaceKind returns and GetFaceType hands that
  // number to callers, so they must stay equal to its codes.
  kNoFace = 0,
  kPlane = 1,
  kCone = 2,
  kCylinder = 3,
  kSphere = 4,
  kSpline = 5,
  kTorus = 6
};

// Chooses the entities a query reads: solidBrep, surfaceBrep, or brepOf for both.
typedef bool (*BrepOf)(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep);

// False for an entity of another class, whose cast gives null, and for a solid whose brep call
// does not return eOk.
bool solidBrep(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::cast(entity.get());
  return !pSolid.isNull() && pSolid->brep(brep) == eOk;
}

bool surfaceBrep(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep)
{
  const OdDbSurfacePtr pSurface = OdDbSurface::cast(entity.get());
  return !pSurface.isNull() && pSurface->brep(brep) == eOk;
}

// A solid's or a surface's.
bool brepOf(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep)
{
  // The surface is tried only when the entity gave no B-rep as a solid.
  return solidBrep(entity, brep) || surfaceBrep(entity, brep);
}

// Fetches the piece the id names, with `at` counting in the B-rep. An id of another type, or with
// an index below 1, reaches `at` as 0, which lies outside the numbering: a vertex id asked for as
// an edge becomes 0 whatever its index. Without a B-rep the result is a default-constructed piece,
// so callers have to cope with an empty one.
template <class Piece>
Piece pieceOf(const OdSmartPtr<OdDbEntity>& entity, const OdDbSubentId& id, OdDb::SubentType type,
              Piece (*at)(const OdBrBrep&, int), BrepOf brepOfEntity = &brepOf)
{
  OdBrBrep brep;
  return brepOfEntity(entity, brep) ? at(brep, ostrelNumberOf(id, type)) : Piece();
}

// The getter narrows the answer: with solidBrep, a surface's face arrives at odBrFaceKind as an
// empty piece, whatever its shape.
int kindOf(const OdSmartPtr<OdDbEntity>& entity, const OdDbSubentId& face, BrepOf brepOfEntity = &brepOf)
{
  return odBrFaceKind(pieceOf(entity, face, OdDb::kFaceSubentType, &odBrFaceAt, brepOfEntity));
}

// The mesh of every face, no point farther than a thousandth of the body's
// box diagonal from its face.
bool facetsOf(const OdSmartPtr<OdDbEntity>& entity, std::vector<OdBrFaceTriangles>& faces)
{
  OdBrBrep brep;
  OdGeExtents3d box;
  if (!brepOf(entity, brep) || entity->getGeomExtents(box) != eOk || !box.isValidExtents())
    return false;
  // The tolerance follows the size of the whole body, so the same face is meshed more coarsely in
  // a larger one. A box of 3 by 4 by 12 has the diagonal 13 and allows a deviation of 0.013.
  const double diagonal = box.minPoint().distanceTo(box.maxPoint());
  // A body whose box is a single point is refused here, since its tolerance would be zero.
  return diagonal > 0.0 && odBrFacetBody(brep, 1e-3 * diagonal, faces, true) == eOk;
}

// The record of one face's mesh: normal i belongs to vertex i. Where the
// surface gives no normal (none at all, or none at a pole) a vertex takes
// the sum of the flat normals of its triangles, normalised.
void fillRecord(const OdBrFaceTriangles& facets, WySolids::CFaceTriangles& record)
{
  record.m_vertices = facets.points;
  record.m_normals = facets.normals;
  // Makes the normals as many as the vertices. Entries added here are default vectors, which the
  // last loop must find zero-length in order to replace them.
  record.m_normals.resize(record.m_vertices.size());
  record.m_triangles.clear();
  std::vector<OdGeVector3d> flat(record.m_vertices.size());
  // Three indices make a triangle, and an incomplete triple at the end is passed over: 7 indices
  // give triangles at t = 0 and t = 3, while t = 6 fails because 8 is not below 7.
  for (size_t t = 0; t + 2 < facets.triangles.size(); t += 3)
  {
    WySolids::CTriangle triangle;
    std::vector<OdGePoint3d> corners;
    for (size_t c = 0; c < 3; ++c)
    {
      // One index serves both vertex and normal because the two arrays run in parallel.
      triangle.m_nVertices[c] = triangle.m_nNormals[c] = facets.triangles[t + c];
      corners.push_back(facets.points[size_t(facets.triangles[t + c])]);
    }
    record.m_triangles.push_back(triangle);
    // Added to each corner's sum, so a vertex shared by several triangles of this face gets a
    // blend of their directions. Triangles of neighbouring faces take no part.
    const OdGeVector3d n = WySolids::CTriangle::computeNormal(corners);
    for (size_t c = 0; c < 3; ++c)
      flat[size_t(facets.triangles[t + c])] += n;
  }
  // A normal the surface supplied is kept. A vertex in no triangle, or one whose flat normals
  // cancel out, keeps its zero vector, as there is no direction to normalise.
  for (size_t i = 0; i < record.m_normals.size(); ++i)
    if (record.m_normals[i].isZeroLength() && !flat[i].isZeroLength())
      record.m_normals[i] = flat[i].normal();
}

// True for 1, 2, 3, 4 and 6. The upper bound keeps out codes beyond the enum, so a kind added
// after kTorus needs a change here.
bool isAnalytic(int kind)
{
  return kind != kNoFace && kind != kSpline && kind <= kTorus;
}

// A handle of GetFaces: the face's number, which names the face of the
// entity it came from.
FACE* handleOf(int face)
{
  // The pointer is only a number in disguise, face 1 becoming address 1. It must never be
  // dereferenced or deleted, only given back to numberOf.
  return reinterpret_cast<FACE*>(std::uintptr_t(face));
}

// Undoes handleOf. Null gives 0, and so does a value too large for an int, which the cast would
// otherwise turn into some unrelated number.
int numberOf(FACE* pFace)
{
  const std::uintptr_t number = reinterpret_cast<std::uintptr_t>(pFace);
  return number <= std::uintptr_t(INT_MAX) ? int(number) : 0;
}

// getCurve hands over a new curve, which the temporary unique_ptr deletes as soon as it has been
// compared.
bool hasCurve(const OdBrEdge& edge)
{
  return std::unique_ptr<OdGeCurve3d>(edge.getCurve()) != nullptr;
}

// The neighbours a query finds for the piece, appended as paths.
template <class Piece>
bool appendNeighbours(const OdSmartPtr<OdDbEntity>& entity, const Piece& piece,
                      bool (*neighbours)(const Piece&, std::vector<int>&), OdDb::SubentType type,
                      OdArray<OdDbFullSubentPath>& paths)
{
  // Collected apart from the caller's array, so a failed query leaves paths as it was.
  std::vector<int> numbers;
  if (!neighbours(piece, numbers))
    return false;
  // Appended after whatever paths already holds. A query that succeeds with no neighbours returns
  // true and adds nothing.
  for (const int number : numbers)
    paths.append(OdDbFullSubentPath(entity->objectId(), OdDbSubentId(type, number)));
  return true;
}

// Solids only: a surface gives false. getMassProp fills all its outputs at once, and those other
// than volume and centroid are dropped.
bool massOf(const OdSmartPtr<OdDbEntity>& entity, double& volume, OdGePoint3d& centroid)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::cast(entity.get());
  double moments[3], products[3], principal[3], radii[3];
  OdGeVector3d axes[3];
  OdGeExtents3d box;
  return !pSolid.isNull() &&
         pSolid->getMassProp(volume, centroid, moments, products, principal, axes, radii, box) == eOk;
}

// 0 also stands for a null solid or one without a B-rep, so callers cannot tell these from a count
// of zero.
int countOf(const OdSmartPtr<OdDb3dSolid>& solid, int (*count)(const OdBrBrep&))
{
  OdBrBrep brep;
  return !solid.isNull() && solid->brep(brep) == eOk ? count(brep) : 0;
}
} // namespace

// The seven solid tests pass solidBrep, so a surface's flat face is not planar here; GetFaceType,
// which reads both, still reports its kind.
bool CWyOstrelSolidModeler::IsPlanarSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &solidBrep) == kPlane;
}

bool CWyOstrelSolidModeler::IsCylinderSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &solidBrep) == kCylinder;
}

bool CWyOstrelSolidModeler::IsConeSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &solidBrep) == kCone;
}

bool CWyOstrelSolidModeler::IsSplineSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &solidBrep) == kSpline;
}

bool CWyOstrelSolidModeler::IsTorusSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &solidBrep) == kTorus;
}

bool CWyOstrelSolidModeler::IsSphereSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &solidBrep) == kSphere;
}

bool CWyOstrelSolidModeler::IsAnalyticSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return isAnalytic(kindOf(entity, face, &solidBrep));
}

// The surface tests mirror the solid ones with surfaceBrep, and a solid's face fails them.
bool CWyOstrelSolidModeler::IsPlanarSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &surfaceBrep) == kPlane;
}

bool CWyOstrelSolidModeler::IsCylinderSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &surfaceBrep) == kCylinder;
}

bool CWyOstrelSolidModeler::IsConeSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &surfaceBrep) == kCone;
}

bool CWyOstrelSolidModeler::IsSplineSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &surfaceBrep) == kSpline;
}

bool CWyOstrelSolidModeler::IsTorusSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &surfaceBrep) == kTorus;
}

bool CWyOstrelSolidModeler::IsSphereSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face, &surfaceBrep) == kSphere;
}

bool CWyOstrelSolidModeler::IsAnalyticSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return isAnalytic(kindOf(entity, face, &surfaceBrep));
}

int CWyOstrelSolidModeler::GetFaceType(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return kindOf(entity, face);
}

// Turns the handle back into a face id, so the entity must be the one whose GetFaces or FacetSolid
// gave it.
int CWyOstrelSolidModeler::GetFaceTypeOfFace(OdSmartPtr<OdDbEntity> entity, FACE* pFace)
{
  return kindOf(entity, OdDbSubentId(OdDb::kFaceSubentType, numberOf(pFace)));
}

bool CWyOstrelSolidModeler::GetFacePointAndNormal(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, int& kind,
                                                  OdGePoint3d& point, OdGeVector3d& normal)
{
  const OdBrFace piece = pieceOf(entity, face, OdDb::kFaceSubentType, &odBrFaceAt);
  if (!odBrFacePointAndNormal(piece, point, normal))
    return false;
  // Written only on success, so a failed call leaves the caller's kind alone.
  kind = odBrFaceKind(piece);
  return true;
}

// A failure also reads as 0.0. GetCentroid reports it through ok instead.
double CWyOstrelSolidModeler::GetVolume(OdSmartPtr<OdDbEntity> entity)
{
  double volume = 0.0;
  OdGePoint3d centroid;
  return massOf(entity, volume, centroid) ? volume : 0.0;
}

OdGePoint3d CWyOstrelSolidModeler::GetCentroid(OdSmartPtr<OdDbEntity> entity, bool& ok)
{
  double volume = 0.0;
  OdGePoint3d centroid;
  ok = massOf(entity, volume, centroid);
  return ok ? centroid : OdGePoint3d::kOrigin;
}

bool CWyOstrelSolidModeler::GetFaces(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbSubentId>& faceIds,
                                     std::vector<FACE*>& faces)
{
  OdBrBrep brep;
  if (!brepOf(entity, brep))
    return false;
  int face = 0;
  OdBrBrepFaceTraverser traverser;
  for (traverser.setBrep(brep); !traverser.done(); traverser.next())
  {
    // Counted up before use, so the first face is 1. The handle below reuses the raised number,
    // which keeps both lists in step.
    faceIds.emplace_back(OdDb::kFaceSubentType, ++face);
    faces.push_back(handleOf(face));
  }
  return true;
}

// Meshes the whole body to return one face, so FacetSolid is far cheaper for many. The handle is
// ignored, and the record's m_subentId and m_pFace stay as the caller had them.
bool CWyOstrelSolidModeler::FacetFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, FACE*,
                                      WySolids::CFaceTriangles& record)
{
  std::vector<OdBrFaceTriangles> faces;
  const int number = ostrelNumberOf(face, OdDb::kFaceSubentType);
  // The number must be at least 1 before 1 is taken off, or the unsigned index would wrap round.
  if (!facetsOf(entity, faces) || number < 1 || size_t(number) > faces.size())
    return false;
  fillRecord(faces[size_t(number) - 1], record);
  return true;
}

bool CWyOstrelSolidModeler::FacetSolid(OdSmartPtr<OdDbEntity> entity, std::vector<WySolids::CFaceTriangles>& records)
{
  std::vector<OdBrFaceTriangles> faces;
  if (!facetsOf(entity, faces))
    return false;
  for (size_t i = 0; i < faces.size(); ++i)
  {
    WySolids::CFaceTriangles record;
    // The mesh at position i is taken as face i + 1, the same numbering FacetFace relies on.
    record.m_subentId = OdDbSubentId(OdDb::kFaceSubentType, OdInt64(i + 1));
    record.m_pFace = handleOf(int(i + 1));
    fillRecord(faces[i], record);
    records.push_back(record);
  }
  return true;
}

bool CWyOstrelSolidModeler::GetFacesOfEdge(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge,
                                           OdArray<OdDbFullSubentPath>& paths)
{
  return appendNeighbours(entity, pieceOf(entity, edge, OdDb::kEdgeSubentType, &odBrEdgeAt), &odBrFacesOfEdge,
                          OdDb::kFaceSubentType, paths);
}

bool CWyOstrelSolidModeler::GetFacesOfVertex(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& vertex,
                                             OdArray<OdDbFullSubentPath>& paths)
{
  return appendNeighbours(entity, pieceOf(entity, vertex, OdDb::kVertexSubentType, &odBrVertexAt),
                          &odBrFacesOfVertex, OdDb::kFaceSubentType, paths);
}

bool CWyOstrelSolidModeler::GetEdgesOfVertex(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& vertex,
                                             OdArray<OdDbFullSubentPath>& paths)
{
  return appendNeighbours(entity, pieceOf(entity, vertex, OdDb::kVertexSubentType, &odBrVertexAt),
                          &odBrEdgesOfVertex, OdDb::kEdgeSubentType, paths);
}

bool CWyOstrelSolidModeler::GetEdgeEndpoints(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge,
                                             OdGePoint3d& start, OdGePoint3d& end)
{
  const OdBrEdge piece = pieceOf(entity, edge, OdDb::kEdgeSubentType, &odBrEdgeAt);
  OdBrVertex first, last;
  // Both vertices are fetched before either output is written, so a failure changes neither point.
  if (!piece.getVertex1(first) || !piece.getVertex2(last))
    return false;
  start = first.getPoint();
  end = last.getPoint();
  return true;
}

bool CWyOstrelSolidModeler::GetClosestFacePoint(OdSmartPtr<OdDbEntity> entity, const OdGePoint3d& point,
                                                const OdDbSubentId& face, OdGePoint3d& closest,
                                                OdGeVector3d& uDirection, OdGeVector3d& vDirection)
{
  return odBrClosestFacePoint(pieceOf(entity, face, OdDb::kFaceSubentType, &odBrFaceAt), point, closest, uDirection,
                              vDirection);
}

bool CWyOstrelSolidModeler::GetVertexPoints(OdSmartPtr<OdDbEntity> entity, std::vector<OdGePoint3d>& points)
{
  OdBrBrep brep;
  if (!brepOf(entity, brep))
    return false;
  OdBrBrepVertexTraverser vertices;
  for (vertices.setBrep(brep); !vertices.done(); vertices.next())
    points.push_back(vertices.getVertex().getPoint());
  return true;
}

int CWyOstrelSolidModeler::CountLumps(OdSmartPtr<OdDb3dSolid> solid)
{
  return countOf(solid, &odBrLumpCount);
}

int CWyOstrelSolidModeler::CountShells(OdSmartPtr<OdDb3dSolid> solid)
{
  return countOf(solid, &odBrShellCount);
}

// Faces go through the solid test, while edges and vertices are looked up in a solid or a surface.
bool CWyOstrelSolidModeler::IsSnappableSubentity(OdSmartPtr<OdDbEntity> solid, const OdDbSubentId& subentity)
{
  switch (subentity.type())
  {
  case OdDb::kFaceSubentType: return IsPlanarSolidFace(solid, subentity);
  case OdDb::kEdgeSubentType: return hasCurve(pieceOf(solid, subentity, OdDb::kEdgeSubentType, &odBrEdgeAt));
  case OdDb::kVertexSubentType: return !pieceOf(solid, subentity, OdDb::kVertexSubentType, &odBrVertexAt).isNull();
  default: return false;
  }
}

// The inherited piece operations reach their B-rep through this override; an entity that is
// neither solid nor surface falls through to the base class's regions.
bool CWyOstrelSolidModeler::piecesOf(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep) const
{
  return brepOf(entity, brep) || CWyOstrelRegionModeler::piecesOf(entity, brep);
}
