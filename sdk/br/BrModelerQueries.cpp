/*
 * Answers questions about a body's pieces: surface kinds, counts, triangles, neighbours, boxes and
 * points with normals. A B-rep or piece is resolved through OdBrAccess to its shared body and
 * 1-based number, and the null case is answered before the body is used. Neighbour queries read
 * the body's index rows, while geometric ones hand the face or edge to Open CASCADE. Faceting
 * works on a copy of the shape and leaves its result with the body, so that an equal request can
 * skip the meshing.
 */
#include "br/BrModelerQueries.h"

#include "br/BrModelPrivate.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_Surface.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Precision.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Poly_Triangulation.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "ge/sisl/SislAbort.h"

namespace
{
int countOf(const OdBrBrep& brep, TopAbs_ShapeEnum kind)
{
  const OdBrBody* pBody = OdBrAccess::body(brep).get();
  int count = 0;
  // The explorer counts visits, so a shell or solid that the structure refers to twice counts
  // twice.
  if (pBody)
    for (TopExp_Explorer it(pBody->shape(), kind); it.More(); it.Next())
      ++count;
  return count;
}

// The face's triangulation as points and index triples. The triangulation's
// inline accessors are not used: its node arrays are declared here without
// their insides (br/BrOcctPrivate.h).
// The surface's outward unit normals at the mesh's nodes, by their surface
// parameters, turned for a reversed face; at a pole the normal comes from
// the surface's higher derivatives (GeomLib::NormEstim). Zero where none is
// found; nothing when the mesh has no parameters.
void appendNormals(const TopoDS_Face& face, const Poly_Triangulation& mesh, std::vector<OdGeVector3d>& normals)
{
  const Handle(TColgp_HArray1OfPnt2d) parameters = mesh.MapUVNodeArray();
  TopLoc_Location location;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
  if (parameters.IsNull() || surface.IsNull())
    return;
  // The surface comes without the face's location, so each normal is moved by it afterwards.
  const gp_Trsf place = location.Transformation();
  const double sign = face.Orientation() == TopAbs_REVERSED ? -1.0 : 1.0;
  for (int i = parameters->Lower(); i <= parameters->Upper(); ++i)
  {
    gp_Dir normal;
    // A result above 1 means no normal was found. The zero vector still takes a place, which keeps
    // normals in step with the points of the same mesh.
    if (GeomLib::NormEstim(surface, parameters->Value(i), Precision::Confusion(), normal) > 1)
    {
      normals.emplace_back();
      continue;
    }
    normal.Transform(place);
    normals.emplace_back(sign * normal.X(), sign * normal.Y(), sign * normal.Z());
  }
}

OdBrFaceTriangles trianglesOf(const TopoDS_Face& face, bool withNormals)
{
  OdBrFaceTriangles result;
  TopLoc_Location location;
  // A null mesh, as on a face that could not be meshed, gives an empty entry. The caller still
  // appends it, so later faces keep their positions.
  const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
  if (mesh.IsNull())
    return result;
  const gp_Trsf place = location.Transformation();
  const Handle(TColgp_HArray1OfPnt) nodes = mesh->MapNodeArray();
  const Handle(Poly_HArray1OfTriangle) triangles = mesh->MapTriangleArray();
  // Nodes are stored relative to the face's location; the transform brings them into the body's
  // coordinates.
  for (int i = nodes->Lower(); i <= nodes->Upper(); ++i)
    result.points.push_back(odBrPointOf(nodes->Value(i).Transformed(place)));
  const bool reversed = face.Orientation() == TopAbs_REVERSED;
  if (withNormals)
    appendNormals(face, *mesh, result.normals);
  for (int i = triangles->Lower(); i <= triangles->Upper(); ++i)
  {
    int a = 0, b = 0, c = 0;
    triangles->Value(i).Get(a, b, c);
    // The mesh follows the surface, not the face's orientation. Swapping two corners turns the
    // triangle round, so that it runs counterclockwise seen from outside.
    if (reversed)
      std::swap(b, c);
    // Indices become 0-based to match points. With nodes numbered from 1, triangle 1 2 3 becomes 0
    // 1 2, or 0 2 1 on a reversed face.
    for (const int n : {a, b, c})
      result.triangles.push_back(n - nodes->Lower());
  }
  return result;
}

template <class Piece>
Piece pieceAt(const OdBrBrep& brep, TopAbs_ShapeEnum kind, int index)
{
  const std::shared_ptr<const OdBrBody>& pBody = OdBrAccess::body(brep);
  // The range is tested here, before a piece is made, so a bad number gives a null piece rather
  // than one with an invalid index.
  if (!pBody || index < 1 || index > pBody->count(kind))
    return Piece();
  return OdBrAccess::make<Piece>(pBody, index);
}

void appendFacesOfEdge(const OdBrBody& body, int edge, std::vector<int>& faces)
{
  const OdBrIndexRange loops = body.loopsOfEdge(edge);
  // Goes from edge to loops to faces; a loop whose face number is 0 is skipped. Two loops of one
  // face would add it twice, so callers finish with sortUnique.
  for (std::size_t i = 0; i < loops.count; ++i)
    if (const int face = body.faceOfLoop(loops.first[i]))
      faces.push_back(face);
}

void sortUnique(std::vector<int>& numbers)
{
  std::sort(numbers.begin(), numbers.end());
  // std::unique drops only neighbouring repeats and so needs the sort first: 5 2 5 becomes 2 5 5,
  // then 2 5.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

bool addBoxOf(const TopoDS_Shape& piece, OdGeExtents3d& extents)
{
  // The piece is measured into a box of its own and merged only on success, which leaves extents
  // unchanged on failure.
  OdGeExtents3d box;
  if (piece.IsNull() || !odBrBoxOf(piece, box))
    return false;
  extents.addExt(box);
  return true;
}

class MeshAbort : public Message_ProgressIndicator
{
public:
  Standard_Boolean UserBreak() override { return odRegenAborted(); }
  void Show(const Message_ProgressScope&, const Standard_Boolean) override {}
};
} // namespace

int odBrFaceKind(const OdBrFace& face)
{
  const OdBrBody* pBody = OdBrAccess::body(face).get();
  if (!pBody)
    return 0;
  // The false skips the face's parameter bounds, which the surface type does not depend on.
  // Surfaces of extrusion, of revolution and offset ones fall to the default, 7.
  switch (BRepAdaptor_Surface(pBody->face(OdBrAccess::index(face)), false).GetType())
  {
  case GeomAbs_Plane: return 1;
  case GeomAbs_Cone: return 2;
  case GeomAbs_Cylinder: return 3;
  case GeomAbs_Sphere: return 4;
  case GeomAbs_BSplineSurface:
  case GeomAbs_BezierSurface: return 5;
  case GeomAbs_Torus: return 6;
  default: return 7;
  }
}

int odBrLumpCount(const OdBrBrep& brep)
{
  return countOf(brep, TopAbs_SOLID);
}

int odBrShellCount(const OdBrBrep& brep)
{
  return countOf(brep, TopAbs_SHELL);
}

OdResult odBrFacetBody(const OdBrBrep& brep, double deflection, std::vector<OdBrFaceTriangles>& faces,
                       bool withNormals)
{
  // isfinite is needed beside the sign test, since NaN and infinity both pass a plain <= 0
  // comparison.
  if (!std::isfinite(deflection) || deflection <= 0.0)
    return eInvalidInput;
  const OdBrBody* pBody = OdBrAccess::body(brep).get();
  if (!pBody)
    return eNotApplicable;
  if (odRegenAborted())
    return eUserBreakTiling;
  const std::shared_ptr<const OdBrBody::Facets> pKept = pBody->keptFacets();
  // Kept facets serve only an exact match of both settings: a finer mesh, or one with normals, is
  // not reused for a lesser request. The local shared pointer keeps the set alive while it is
  // copied.
  if (pKept && pKept->deflection == deflection && pKept->withNormals == withNormals)
  {
    faces = pKept->faces;
    return eOk;
  }
  // A copy of the topology on the same geometry takes the mesh: the body
  // itself never changes, and its copies on other threads stay as they are.
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(pBody->shape(), false, false).Shape();
  const Handle(MeshAbort) indicator = new MeshAbort;
  IMeshTools_Parameters parameters;
  parameters.Deflection = deflection;
  // The angular limit, in radians (about 29 degrees), keeps small curved faces from going flat
  // where the deflection alone would allow it.
  parameters.Angle = 0.5;
  BRepMesh_IncrementalMesh mesh(copy, parameters, indicator->Start());
  // A stopped mesh may cover only some faces, so it is dropped before anything reaches faces or
  // the body.
  if (indicator->UserBreak())
    return eUserBreakTiling;
  TopTools_IndexedMapOfShape copiedFaces;
  // The map lists a face once even if it is met again. The copy has the body's structure, so the
  // entries follow the face order of the body.
  TopExp::MapShapes(copy, TopAbs_FACE, copiedFaces);
  auto pMade = std::make_shared<OdBrBody::Facets>();
  pMade->deflection = deflection;
  pMade->withNormals = withNormals;
  for (int i = 1; i <= copiedFaces.Extent(); ++i)
    pMade->faces.push_back(trianglesOf(TopoDS::Face(copiedFaces(i)), withNormals));
  // Has to come before the move below, which leaves pMade empty.
  faces = pMade->faces;
  pBody->keepFacets(std::move(pMade));
  return eOk;
}

OdBrFace odBrFaceAt(const OdBrBrep& brep, int index)
{
  return pieceAt<OdBrFace>(brep, TopAbs_FACE, index);
}

OdBrEdge odBrEdgeAt(const OdBrBrep& brep, int index)
{
  return pieceAt<OdBrEdge>(brep, TopAbs_EDGE, index);
}

OdBrVertex odBrVertexAt(const OdBrBrep& brep, int index)
{
  return pieceAt<OdBrVertex>(brep, TopAbs_VERTEX, index);
}

int odBrIndexOf(const OdBrBrep& brep, const OdBrEntity& piece)
{
  const std::shared_ptr<const OdBrBody>& pBody = OdBrAccess::body(piece);
  // Numbers mean something only within one body, so the two must share the same OdBrBody object;
  // an equal shape in another body gives 0.
  return pBody && pBody == OdBrAccess::body(brep) ? OdBrAccess::index(piece) : 0;
}

bool odBrFacesOfEdge(const OdBrEdge& edge, std::vector<int>& faces)
{
  const OdBrBody* pBody = OdBrAccess::body(edge).get();
  if (!pBody)
    return false;
  faces.clear();
  appendFacesOfEdge(*pBody, OdBrAccess::index(edge), faces);
  sortUnique(faces);
  return true;
}

bool odBrFacesOfVertex(const OdBrVertex& vertex, std::vector<int>& faces)
{
  const OdBrBody* pBody = OdBrAccess::body(vertex).get();
  if (!pBody)
    return false;
  faces.clear();
  // Edges meeting at a vertex usually share faces, so the gathered numbers repeat until
  // sortUnique.
  const OdBrIndexRange edges = pBody->edgesOfVertex(OdBrAccess::index(vertex));
  for (std::size_t i = 0; i < edges.count; ++i)
    appendFacesOfEdge(*pBody, edges.first[i], faces);
  sortUnique(faces);
  return true;
}

bool odBrEdgesOfVertex(const OdBrVertex& vertex, std::vector<int>& edges)
{
  const OdBrBody* pBody = OdBrAccess::body(vertex).get();
  if (!pBody)
    return false;
  const OdBrIndexRange row = pBody->edgesOfVertex(OdBrAccess::index(vertex));
  // Copied as the body lists it, without sortUnique: the ascending order and the absence of
  // repeats rest on the body's own rows.
  edges.assign(row.first, row.first + row.count);
  return true;
}

bool odBrAddExtents(const OdBrFace& face, OdGeExtents3d& extents)
{
  const OdBrBody* pBody = OdBrAccess::body(face).get();
  return pBody && addBoxOf(pBody->face(OdBrAccess::index(face)), extents);
}

bool odBrAddExtents(const OdBrEdge& edge, OdGeExtents3d& extents)
{
  const OdBrBody* pBody = OdBrAccess::body(edge).get();
  return pBody && addBoxOf(pBody->edge(OdBrAccess::index(edge)), extents);
}

namespace
{
// The outward normal of the face at the parameters; false where the
// derivatives give none (a pole).
bool normalAt(const TopoDS_Face& face, double u, double v, gp_Pnt& point, gp_Dir& normal)
{
  // The adaptor applies the face's location, so the point and normal are in the body's
  // coordinates.
  const BRepAdaptor_Surface surface(face);
  gp_Vec du, dv;
  surface.D1(u, v, point, du, dv);
  const gp_Vec n = du.Crossed(dv);
  if (n.Magnitude() <= gp::Resolution())
    return false;
  // The cross product follows the surface's parameters; a reversed face has its outside on the
  // other side.
  normal = gp_Dir(face.Orientation() == TopAbs_REVERSED ? -n : n);
  return true;
}
} // namespace

bool odBrFacePointAndNormal(const OdBrFace& face, OdGePoint3d& point, OdGeVector3d& normal)
{
  const OdBrBody* pBody = OdBrAccess::body(face).get();
  if (!pBody)
    return false;
  const TopoDS_Face& theFace = pBody->face(OdBrAccess::index(face));
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  BRepTools::UVBounds(theFace, u0, u1, v0, v1);
  gp_Pnt2d uv(0.5 * (u0 + u1), 0.5 * (v0 + v1));
  const BRepClass_FaceClassifier inside(theFace, uv, Precision::Confusion());
  // The middle of the box can miss the face: on a flat ring of radii 2 and 5 it falls in the hole.
  // A middle on the boundary also goes to the vertex, and a face without vertices fails.
  if (inside.State() != TopAbs_IN)
  {
    TopExp_Explorer vertices(theFace, TopAbs_VERTEX);
    if (!vertices.More())
      return false;
    uv = BRep_Tool::Parameters(TopoDS::Vertex(vertices.Current()), theFace);
  }
  gp_Pnt p;
  gp_Dir n;
  if (!normalAt(theFace, uv.X(), uv.Y(), p, n))
    return false;
  point = odBrPointOf(p);
  normal = odBrVectorOf(n);
  return true;
}

bool odBrClosestFacePoint(const OdBrFace& face, const OdGePoint3d& point, OdGePoint3d& closest,
                          OdGeVector3d& uDirection, OdGeVector3d& vDirection)
{
  const OdBrBody* pBody = OdBrAccess::body(face).get();
  if (!pBody)
    return false;
  const TopoDS_Face& theFace = pBody->face(OdBrAccess::index(face));
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(odBrGpPoint(point)).Vertex(), theFace);
  if (!distance.IsDone() || distance.NbSolution() < 1)
    return false;
  gp_Pnt p;
  gp_Vec du, dv;
  // Solutions are numbered from 1 and the first is used. ParOnFaceS2 is valid only when that
  // solution lies inside the face, hence the separate way for edges and vertices.
  if (distance.SupportTypeShape2(1) == BRepExtrema_IsInFace)
  {
    double u = 0.0, v = 0.0;
    distance.ParOnFaceS2(1, u, v);
    BRepAdaptor_Surface(theFace).D1(u, v, p, du, dv);
  }
  else
  {
    // On an edge or a vertex: the derivatives at the face's parameters of
    // that point.
    p = distance.PointOnShape2(1);
    // The projection goes to the untrimmed surface; as p already lies on it, this serves to
    // recover the parameters, not to move the point.
    GeomAPI_ProjectPointOnSurf onSurface(p, BRep_Tool::Surface(theFace));
    if (onSurface.NbPoints() < 1)
      return false;
    double u = 0.0, v = 0.0;
    onSurface.LowerDistanceParameters(u, v);
    gp_Pnt unused;
    BRepAdaptor_Surface(theFace).D1(u, v, unused, du, dv);
  }
  // Taken from the distance solution in both cases, so the point belongs to the trimmed face.
  closest = odBrPointOf(distance.PointOnShape2(1));
  uDirection = OdGeVector3d(du.X(), du.Y(), du.Z());
  vDirection = OdGeVector3d(dv.X(), dv.Y(), dv.Z());
  return true;
}
