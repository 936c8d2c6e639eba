/*
 * Numbers the faces, wires, edges and vertices of an Open CASCADE shape from 1 and answers by
 * those numbers which piece bounds which. The constructor fills the piece and ancestor maps, the
 * row functions turn them into lists of numbers, and rowOf runs a row function over a whole kind
 * on the first request and then hands out slices of the stored result. Rows are made once under
 * call_once, while the kept facets can be replaced at any time and are guarded by a mutex. Text
 * written by one body can be read back into a new one.
 */
#include "br/BrBodyPrivate.h"

#include <algorithm>
#include <sstream>

#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

// The maps compare shapes without their orientation, so an edge shared by two faces gets one
// number: a box has 12 edges, although its six wires hold 24. The ancestor maps name an ancestor
// once even if it uses the piece twice, as a wire does with a seam edge.
OdBrBody::OdBrBody(const TopoDS_Shape& shape) : m_shape(shape)
{
  TopExp::MapShapes(shape, TopAbs_FACE, m_faces);
  TopExp::MapShapes(shape, TopAbs_WIRE, m_loops);
  TopExp::MapShapes(shape, TopAbs_EDGE, m_edges);
  TopExp::MapShapes(shape, TopAbs_VERTEX, m_vertices);
  TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_WIRE, TopAbs_FACE, m_loopFaces);
  TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_EDGE, TopAbs_WIRE, m_edgeLoops);
  TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_VERTEX, TopAbs_EDGE, m_vertexEdges);
}

namespace
{
// The text with each number "-0" written "0": a direction read back is
// completed by a cross product whose zeros may come out negative, and the
// text of a body read from its own text would differ from it.
std::string withoutNegativeZeros(std::string text)
{
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    const bool tokenStart = i == 0 || text[i - 1] == ' ' || text[i - 1] == '\n';
    // The character after "-0" decides: in "1 -0 -0.5" the first minus is dropped and the second
    // kept, giving "1 0 -0.5".
    const bool tokenEnd = i + 2 >= text.size() || text[i + 2] == ' ' || text[i + 2] == '\n';
    if (tokenStart && text[i] == '-' && i + 1 < text.size() && text[i + 1] == '0' && tokenEnd)
      continue;
    out += text[i];
  }
  return out;
}
} // namespace

std::string OdBrBody::text() const
{
  // Without the meshes that facetting leaves on the faces, so that the text
  // does not depend on what was asked of the body before.
  std::ostringstream stream;
  BRepTools::Write(m_shape, stream, Standard_False, Standard_False, TopTools_FormatVersion_CURRENT);
  return withoutNegativeZeros(stream.str());
}

std::shared_ptr<const OdBrBody> OdBrBody::ofText(const std::string& text)
{
  std::istringstream stream(text);
  TopoDS_Shape shape;
  try
  {
    BRepTools::Read(shape, stream, BRep_Builder());
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
  // Reading can also end without an exception and leave the shape null, so both outcomes give the
  // caller null.
  return shape.IsNull() ? nullptr : std::make_shared<const OdBrBody>(shape);
}

const TopTools_IndexedMapOfShape& OdBrBody::map(TopAbs_ShapeEnum kind) const
{
  switch (kind)
  {
  case TopAbs_FACE: return m_faces;
  case TopAbs_WIRE: return m_loops;
  case TopAbs_EDGE: return m_edges;
  case TopAbs_VERTEX: return m_vertices;
  // Other kinds, such as shells and solids, get an empty map: count gives 0 and indexOf gives 0
  // instead of failing.
  default: return m_none;
  }
}

// The index must lie between 1 and count(TopAbs_FACE). The reference points into the body's own
// map and is valid as long as the body lives.
const TopoDS_Face& OdBrBody::face(int index) const
{
  return TopoDS::Face(m_faces(index));
}

const TopoDS_Wire& OdBrBody::loop(int index) const
{
  return TopoDS::Wire(m_loops(index));
}

TopoDS_Edge OdBrBody::edge(int index) const
{
  // The map keeps the orientation in which the edge was first met, so a reoriented copy is
  // returned by value.
  return TopoDS::Edge(m_edges(index).Oriented(TopAbs_FORWARD));
}

const TopoDS_Vertex& OdBrBody::vertex(int index) const
{
  return TopoDS::Vertex(m_vertices(index));
}

// The kind must be that of the ancestors in the map, since their numbers are looked up in
// map(kind). The result is ascending, and empty for a piece without ancestors.
std::vector<int> OdBrBody::indicesOf(const TopTools_IndexedDataMapOfShapeListOfShape& ancestors,
                                     const TopoDS_Shape& piece, TopAbs_ShapeEnum kind) const
{
  std::vector<int> indices;
  const TopTools_ListOfShape* pList = ancestors.Seek(piece);
  if (!pList)
    return indices;
  for (const TopoDS_Shape& ancestor : *pList)
    indices.push_back(map(kind).FindIndex(ancestor));
  std::sort(indices.begin(), indices.end());
  return indices;
}

std::vector<int> OdBrBody::loopRowOfFace(int face) const
{
  const TopoDS_Face& theFace = this->face(face);
  std::vector<int> indices;
  for (TopoDS_Iterator it(theFace); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_WIRE)
      indices.push_back(m_loops.FindIndex(it.Value()));
  if (indices.size() < 2)
    return indices;
  // The outer loop first; finding it classifies the loops, which one loop
  // alone does not need.
  const TopoDS_Wire outer = BRepTools::OuterWire(theFace);
  // Without an outer wire the search is for 0, which no numbered loop has, so the stored order
  // stays.
  const auto at = std::find(indices.begin(), indices.end(), outer.IsNull() ? 0 : m_loops.FindIndex(outer));
  if (at != indices.end())
    std::rotate(indices.begin(), at, at + 1);
  return indices;
}

namespace
{
// The wire's edges as it keeps them when each starts where the one before
// ends, as the modeler's own wires do; empty otherwise.
std::vector<TopoDS_Edge> storedChain(const TopoDS_Wire& wire)
{
  std::vector<TopoDS_Edge> edges;
  for (TopoDS_Iterator it(wire); it.More(); it.Next())
  {
    const TopoDS_Edge& edge = TopoDS::Edge(it.Value());
    // The true flag makes the vertices follow each edge's orientation, so the test compares the
    // end of one edge with the start of the next in the direction of travel.
    if (!edges.empty() && !TopExp::FirstVertex(edge, true).IsSame(TopExp::LastVertex(edges.back(), true)))
      return {};
    edges.push_back(edge);
  }
  return edges;
}
} // namespace

std::vector<int> OdBrBody::edgeRowOfLoop(int loop) const
{
  std::vector<int> indices;
  // A seam edge is passed twice on the way round, so the side of a cylinder may give 1, 2, 3, 2,
  // which is kept as {1, 2, 3}.
  const auto add = [&](const TopoDS_Shape& edge) {
    const int index = m_edges.FindIndex(edge);
    if (std::find(indices.begin(), indices.end(), index) == indices.end())
      indices.push_back(index);
  };
  const std::vector<TopoDS_Edge> chain = storedChain(this->loop(loop));
  if (!chain.empty())
  {
    for (const TopoDS_Edge& edge : chain)
      add(edge);
    return indices;
  }
  // With a face, the explorer can use the edges' curves on its surface to choose the next edge; a
  // loop outside every face has to do without.
  const int face = faceOfLoop(loop);
  BRepTools_WireExplorer explorer;
  if (face != 0)
    explorer.Init(this->loop(loop), this->face(face));
  else
    explorer.Init(this->loop(loop));
  for (; explorer.More(); explorer.Next())
    add(explorer.Current());
  return indices;
}

std::vector<int> OdBrBody::loopRowOfEdge(int edge) const
{
  return indicesOf(m_edgeLoops, m_edges(edge), TopAbs_WIRE);
}

// The edges come in ascending number, not in their order around the vertex.
std::vector<int> OdBrBody::edgeRowOfVertex(int vertex) const
{
  return indicesOf(m_vertexEdges, m_vertices(vertex), TopAbs_EDGE);
}

OdBrIndexRange OdBrBody::rowOf(LazyRows& lazy, TopAbs_ShapeEnum kind, std::vector<int> (OdBrBody::*row)(int) const,
                               int index) const
{
  // Other threads wait here until the rows are complete; afterwards they are read without a lock.
  // A row function must not ask rowOf for the rows being made, or call_once would wait for itself.
  std::call_once(lazy.made, [&] {
    OdBrIndexRows& rows = lazy.rows;
    for (int i = 1; i <= count(kind); ++i)
    {
      const std::vector<int> found = (this->*row)(i);
      rows.indices.insert(rows.indices.end(), found.begin(), found.end());
      rows.offsets.push_back(int(rows.indices.size()));
    }
  });
  const OdBrIndexRows& rows = lazy.rows;
  // Rows {4, 2}, {} and {7} are stored as indices {4, 2, 7} and offsets {0, 2, 2, 3}: index 2
  // gives begin 2 and count 0, index 3 gives begin 2 and count 1. Index 0 is not valid.
  const int begin = rows.offsets[std::size_t(index - 1)];
  return {rows.indices.data() + begin, std::size_t(rows.offsets[std::size_t(index)] - begin)};
}

OdBrIndexRange OdBrBody::loopsOfFace(int face) const
{
  return rowOf(m_faceLoops, TopAbs_FACE, &OdBrBody::loopRowOfFace, face);
}

OdBrIndexRange OdBrBody::edgesOfLoop(int loop) const
{
  return rowOf(m_loopEdges, TopAbs_WIRE, &OdBrBody::edgeRowOfLoop, loop);
}

OdBrIndexRange OdBrBody::loopsOfEdge(int edge) const
{
  return rowOf(m_edgeLoopRows, TopAbs_EDGE, &OdBrBody::loopRowOfEdge, edge);
}

OdBrIndexRange OdBrBody::edgesOfVertex(int vertex) const
{
  return rowOf(m_vertexEdgeRows, TopAbs_VERTEX, &OdBrBody::edgeRowOfVertex, vertex);
}

int OdBrBody::faceOfLoop(int loop) const
{
  const std::vector<int> faces = indicesOf(m_loopFaces, m_loops(loop), TopAbs_FACE);
  // The list is sorted, so a wire shared by several faces reports the lowest face number.
  return faces.empty() ? 0 : faces.front();
}

// Null until facets are first kept. The caller shares ownership, so its facets survive a later
// keepFacets.
std::shared_ptr<const OdBrBody::Facets> OdBrBody::keptFacets() const
{
  const std::lock_guard<std::mutex> lock(m_facetsLock);
  return m_pFacets;
}

void OdBrBody::keepFacets(std::shared_ptr<const Facets> pFacets) const
{
  const std::lock_guard<std::mutex> lock(m_facetsLock);
  m_pFacets = std::move(pFacets);
}

bool odBrFaceNormal(const TopoDS_Face& face, gp_Dir& normal)
{
  // Tests the type of the surface, not its form: a flat spline surface also gives false, and
  // normal is then left unchanged.
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return false;
  normal = plane->Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}
