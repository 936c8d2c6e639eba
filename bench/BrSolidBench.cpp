// The B-rep traversers and the facets of a solid against Open CASCADE on the
// very same body (read back from the solid's DXF text). The body: a polygon
// of 10^4 sides turned fully about an axis in its plane, 10^4 faces.
// For each traverser, "ratio" is the walk of every piece it reaches
// (over every start object for the adjacency traversers) over a bare
// TopExp_Explorer walk of the same kind of piece over the whole shape
// (target: at most 1.2); "pieces" and "occt_pieces" count the visits.
// BM_FacetSolid: odBrFacetBody, its copy of the topology and the triangles
// read out included, over BRepMesh_IncrementalMesh called directly with the
// same deflection on a body without a mesh (target: at most 1.05).
#include "br/BrOcctPrivate.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "BenchUtil.h"
#include "TurnedPolygonBody.h"
#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "support/GeConstants.h"
#include "support/SolidBodyText.h"

namespace
{
using BenchBodies::body;
using BenchBodies::turnedPolygon;

// Every piece the traverser reaches from each start, counted.
template <class Traverser, class From, class Get>
int walk(const From& from, OdBrErrorStatus (Traverser::*set)(const From&), Get get)
{
  Traverser traverser;
  (traverser.*set)(from);
  int count = 0;
  for (; !traverser.done(); traverser.next())
  {
    benchmark::DoNotOptimize((traverser.*get)());
    ++count;
  }
  return count;
}

int explore(TopAbs_ShapeEnum kind)
{
  int count = 0;
  for (TopExp_Explorer it(body().shape, kind); it.More(); it.Next())
  {
    benchmark::DoNotOptimize(it.Current());
    ++count;
  }
  return count;
}

void pair(benchmark::State& state, TopAbs_ShapeEnum kind, const std::function<int()>& ours)
{
  body();
  double oursTime = 0.0, occtTime = 0.0;
  int pieces = 0, occtPieces = 0;
  for (auto _ : state)
  {
    oursTime += seconds([&] { pieces = ours(); });
    occtTime += seconds([&] { occtPieces = explore(kind); });
  }
  state.counters["ours_ms"] = oursTime * 1e3 / state.iterations();
  state.counters["occt_ms"] = occtTime * 1e3 / state.iterations();
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["pieces"] = pieces;
  state.counters["occt_pieces"] = occtPieces;
}

// Each start object of a whole-body walk, given to f.
template <class Traverser, class Piece>
int forEach(Piece (Traverser::*get)() const, const std::function<int(const Piece&)>& f)
{
  Traverser traverser;
  traverser.setBrep(body().brep);
  int count = 0;
  for (; !traverser.done(); traverser.next())
    count += f((traverser.*get)());
  return count;
}

void BM_BrepFaceTraverser(benchmark::State& state)
{
  pair(state, TopAbs_FACE, [] { return walk(body().brep, &OdBrBrepFaceTraverser::setBrep, &OdBrBrepFaceTraverser::getFace); });
}
BENCHMARK(BM_BrepFaceTraverser)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_BrepEdgeTraverser(benchmark::State& state)
{
  pair(state, TopAbs_EDGE, [] { return walk(body().brep, &OdBrBrepEdgeTraverser::setBrep, &OdBrBrepEdgeTraverser::getEdge); });
}
BENCHMARK(BM_BrepEdgeTraverser)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_BrepVertexTraverser(benchmark::State& state)
{
  pair(state, TopAbs_VERTEX,
       [] { return walk(body().brep, &OdBrBrepVertexTraverser::setBrep, &OdBrBrepVertexTraverser::getVertex); });
}
BENCHMARK(BM_BrepVertexTraverser)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_FaceLoopTraverser(benchmark::State& state)
{
  pair(state, TopAbs_WIRE, [] {
    return forEach<OdBrBrepFaceTraverser, OdBrFace>(&OdBrBrepFaceTraverser::getFace, [](const OdBrFace& face) {
      return walk(face, &OdBrFaceLoopTraverser::setFace, &OdBrFaceLoopTraverser::getLoop);
    });
  });
}
BENCHMARK(BM_FaceLoopTraverser)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoopEdgeTraverser(benchmark::State& state)
{
  pair(state, TopAbs_EDGE, [] {
    return forEach<OdBrBrepFaceTraverser, OdBrFace>(&OdBrBrepFaceTraverser::getFace, [](const OdBrFace& face) {
      OdBrFaceLoopTraverser loops;
      int count = 0;
      for (loops.setFace(face); !loops.done(); loops.next())
        count += walk(loops.getLoop(), &OdBrLoopEdgeTraverser::setLoop, &OdBrLoopEdgeTraverser::getEdge);
      return count;
    });
  });
}
BENCHMARK(BM_LoopEdgeTraverser)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EdgeLoopTraverser(benchmark::State& state)
{
  pair(state, TopAbs_EDGE, [] {
    return forEach<OdBrBrepEdgeTraverser, OdBrEdge>(&OdBrBrepEdgeTraverser::getEdge, [](const OdBrEdge& edge) {
      return walk(edge, &OdBrEdgeLoopTraverser::setEdge, &OdBrEdgeLoopTraverser::getLoop);
    });
  });
}
BENCHMARK(BM_EdgeLoopTraverser)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_VertexEdgeTraverser(benchmark::State& state)
{
  pair(state, TopAbs_VERTEX, [] {
    return forEach<OdBrBrepVertexTraverser, OdBrVertex>(&OdBrBrepVertexTraverser::getVertex,
                                                        [](const OdBrVertex& vertex) {
                                                          return walk(vertex, &OdBrVertexEdgeTraverser::setVertex,
                                                                      &OdBrVertexEdgeTraverser::getEdge);
                                                        });
  });
}
BENCHMARK(BM_VertexEdgeTraverser)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FacetSolid(benchmark::State& state)
{
  const double deflection = 1e-2;
  const OdDb3dSolidPtr pSource = turnedPolygon(1000);
  double oursTime = 0.0, occtTime = 0.0;
  std::size_t triangles = 0;
  for (auto _ : state)
  {
    // Open CASCADE's peer meshes its body in place: a new one each time.
    std::istringstream text(DbTest::bodyTextOf(*pSource));
    TopoDS_Shape peer;
    BRepTools::Read(peer, text, BRep_Builder());
    OdBrBrep brep;
    pSource->brep(brep);
    std::vector<OdBrFaceTriangles> faces;
    oursTime += seconds([&] { odBrFacetBody(brep, deflection, faces); });
    occtTime += seconds([&] {
      IMeshTools_Parameters parameters;
      parameters.Deflection = deflection;
      parameters.Angle = 0.5;
      BRepMesh_IncrementalMesh mesh(peer, parameters);
    });
    triangles = 0;
    for (const OdBrFaceTriangles& face : faces)
      triangles += face.triangles.size() / 3;
  }
  state.counters["ours_ms"] = oursTime * 1e3 / state.iterations();
  state.counters["occt_ms"] = occtTime * 1e3 / state.iterations();
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_FacetSolid)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

BENCHMARK_MAIN();
