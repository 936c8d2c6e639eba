// The Open CASCADE shape behind the SDK's B-rep objects. Only the
// SDK's own sources see it; no public header names its types.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "br/BrOcctPrivate.h"

#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "br/BrEntity.h"
#include "br/BrModelerQueries.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class OdGeCurve3d;

// Rows of piece numbers, one row per piece of a kind, 1-based: row r runs
// over indices[offsets[r - 1]] to indices[offsets[r] - 1].
struct OdBrIndexRows
{
  std::vector<int> offsets{0};
  std::vector<int> indices;
};

// The numbers of one row: count of them from first.
struct OdBrIndexRange
{
  const int* first = nullptr;
  std::size_t count = 0;
};

// A shape with its faces, loops (wires), edges and vertices numbered from 1
// in the order TopExp::MapShapes finds them. Bodies never change: an edit
// makes a new one.
class OdBrBody
{
public:
  explicit OdBrBody(const TopoDS_Shape& shape);
  // Open CASCADE's BRep text of the shape, and a body read from it (null
  // for text that holds no shape).
  std::string text() const;
  static std::shared_ptr<const OdBrBody> ofText(const std::string& text);

  const TopoDS_Shape& shape() const { return m_shape; }
  int count(TopAbs_ShapeEnum kind) const { return map(kind).Extent(); }
  const TopoDS_Face& face(int index) const;
  const TopoDS_Wire& loop(int index) const;
  // Forward, so that its curve runs from its first vertex to its last.
  TopoDS_Edge edge(int index) const;
  const TopoDS_Vertex& vertex(int index) const;
  int indexOf(const TopoDS_Shape& piece) const { return map(piece.ShapeType()).FindIndex(piece); }

  // The adjacency walks read these rows, made for the whole body on the
  // first walk of their kind (any thread) and kept: a walk then costs no
  // search and no allocation.
  // The loops of a face, its outer loop first.
  OdBrIndexRange loopsOfFace(int face) const;
  // The edges of a loop in the loop's order, each once.
  OdBrIndexRange edgesOfLoop(int loop) const;
  OdBrIndexRange loopsOfEdge(int edge) const;
  OdBrIndexRange edgesOfVertex(int vertex) const;
  // 0 for a loop outside every face.
  int faceOfLoop(int loop) const;

  // The facets last made of the body and the request they answer. The body
  // never changes, so they stay right for every later equal request (any
  // thread); its shape itself takes no mesh.
  struct Facets
  {
    double deflection = 0.0;
    bool withNormals = false;
    std::vector<OdBrFaceTriangles> faces;
  };
  std::shared_ptr<const Facets> keptFacets() const;
  void keepFacets(std::shared_ptr<const Facets> pFacets) const;

private:
  // Rows that one function of a piece's number fills, made once.
  struct LazyRows
  {
    std::once_flag made;
    OdBrIndexRows rows;
  };

  const TopTools_IndexedMapOfShape& map(TopAbs_ShapeEnum kind) const;
  std::vector<int> indicesOf(const TopTools_IndexedDataMapOfShapeListOfShape& ancestors, const TopoDS_Shape& piece,
                             TopAbs_ShapeEnum kind) const;
  std::vector<int> loopRowOfFace(int face) const;
  std::vector<int> edgeRowOfLoop(int loop) const;
  std::vector<int> loopRowOfEdge(int edge) const;
  std::vector<int> edgeRowOfVertex(int vertex) const;
  OdBrIndexRange rowOf(LazyRows& lazy, TopAbs_ShapeEnum kind, std::vector<int> (OdBrBody::*row)(int) const,
                       int index) const;

  TopoDS_Shape m_shape;
  TopTools_IndexedMapOfShape m_faces, m_loops, m_edges, m_vertices, m_none;
  TopTools_IndexedDataMapOfShapeListOfShape m_loopFaces, m_edgeLoops, m_vertexEdges;
  mutable LazyRows m_faceLoops, m_loopEdges, m_edgeLoopRows, m_vertexEdgeRows;
  mutable std::mutex m_facetsLock;
  mutable std::shared_ptr<const Facets> m_pFacets;
};

// What the SDK's own classes need of the B-rep objects' insides.
class OdBrAccess
{
public:
  template <class Piece>
  static Piece make(const std::shared_ptr<const OdBrBody>& pBody, int index)
  {
    return Piece(pBody, index);
  }
  static const std::shared_ptr<const OdBrBody>& body(const OdBrEntity& entity) { return entity.m_pBody; }
  static int index(const OdBrEntity& entity) { return entity.m_index; }
};

// The outward normal of a planar face; false for a face of another surface.
bool odBrFaceNormal(const TopoDS_Face& face, gp_Dir& normal);

// The edge's curve as a new Ge curve over the edge's range: segments,
// circular and elliptical arcs stay exact, other curves become NURBS.
OdGeCurve3d* odBrCurveOfEdge(const TopoDS_Edge& edge);

// Points and directions both ways.
inline OdGePoint3d odBrPointOf(const gp_Pnt& p)
{
  return OdGePoint3d(p.X(), p.Y(), p.Z());
}

inline OdGeVector3d odBrVectorOf(const gp_Dir& d)
{
  return OdGeVector3d(d.X(), d.Y(), d.Z());
}

inline gp_Pnt odBrGpPoint(const OdGePoint3d& p)
{
  return gp_Pnt(p.x, p.y, p.z);
}

// The vector must not be of zero length.
inline gp_Dir odBrGpDir(const OdGeVector3d& v)
{
  return gp_Dir(v.x, v.y, v.z);
}
