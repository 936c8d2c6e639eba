// Sub-entity ids to B-rep pieces and back over a whole body, paired with
// Open CASCADE on the very same shape (read back from the solid's DXF text):
// building a TopTools_IndexedMapOfShape of each kind of piece and asking it
// every index and then every piece's index. The body: a polygon of 10^4
// sides turned fully about an axis in its plane, 10^4 faces. "ratio" is
// ours over Open CASCADE's (target: at most 1.0).
// BM_ChainOverFillets: WyFaces::GetChainContainingEdge from one straight top
// edge of a prism whose outline is a polygon with every corner rounded, so
// that the chain runs all round the top; the time and the chain's length.
// BM_ChainOverTurnedFillets: the same outline turned about an axis, the
// chain along its seams and circles, on bodies of 10^4 to 10^5 edges.
// BM_ChainGrowth prints the growth exponents of the walks and the builds.
#include "br/BrOcctPrivate.h"

#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BenchUtil.h"
#include "TurnedPolygonBody.h"
#include "br/BrTraversers.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "ge/GePlane.h"
#include "solids/WyFacesBrep.h"
#include "solids/WyFacesLoops.h"
#include "solids/WySolidsConstruct.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"
#include "support/RoundedOutline.h"
#include "support/SolidBodyText.h"

namespace
{
using BenchBodies::body;
using BenchBodies::turnedPolygon;

// Every piece of the kind by its id and back to its id; the count of
// round trips that came back to the same id.
template <class Piece, class Traverser>
int roundTrips(OdDb::SubentType type, bool (*byId)(OdBrBrep&, const OdDbSubentId&, Piece&))
{
  OdBrBrep brep = body().brep;
  Traverser all;
  int count = 0;
  for (all.setBrep(brep); !all.done(); all.next())
    ++count;
  int same = 0;
  for (int i = 1; i <= count; ++i)
  {
    Piece piece;
    if (byId(brep, OdDbSubentId(type, i), piece) && WyFaces::getSubentId(brep, piece).index() == i)
      ++same;
  }
  return same;
}

int occtRoundTrips(TopAbs_ShapeEnum kind)
{
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(body().shape, kind, map);
  int same = 0;
  for (int i = 1; i <= map.Extent(); ++i)
    same += map.FindIndex(map.FindKey(i)) == i ? 1 : 0;
  return same;
}

void BM_IdToPieceToId(benchmark::State& state)
{
  body();
  double oursTime = 0.0, occtTime = 0.0;
  int ours = 0, theirs = 0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      ours = roundTrips<OdBrFace, OdBrBrepFaceTraverser>(OdDb::kFaceSubentType, &WyFaces::getBrFace) +
             roundTrips<OdBrEdge, OdBrBrepEdgeTraverser>(OdDb::kEdgeSubentType, &WyFaces::getBrEdge) +
             roundTrips<OdBrVertex, OdBrBrepVertexTraverser>(OdDb::kVertexSubentType, &WyFaces::getBrVertex);
    });
    occtTime += seconds([&] {
      theirs = occtRoundTrips(TopAbs_FACE) + occtRoundTrips(TopAbs_EDGE) + occtRoundTrips(TopAbs_VERTEX);
    });
  }
  state.counters["ours_ms"] = oursTime * 1e3 / state.iterations();
  state.counters["occt_ms"] = occtTime * 1e3 / state.iterations();
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["pieces"] = ours;
  state.counters["occt_pieces"] = theirs;
}
BENCHMARK(BM_IdToPieceToId)->Unit(benchmark::kMillisecond)->Iterations(10);

// The rounded outline extruded by 1: 3 corners' worth of edges (top and
// bottom arcs and lines, and the seams) per corner.
OdDb3dSolidPtr roundedPrism(int corners)
{
  OdResult result = eOk;
  return WySolids::MakeSolidExtrude(OdDbCurvePtr(DbTest::lightweight(DbTest::roundedOutline(corners, 0), true)), OdGePlane(),
                                    1, OdGeVector3d::kZAxis, 0, result, false);
}

// The walk's and the build's milliseconds by body and corner count.
struct ChainTiming
{
  double walkMs = 0.0;
  double buildMs = 0.0;
  int edges = 0;
};

std::map<std::string, std::map<int, ChainTiming>>& chainTimings()
{
  static std::map<std::string, std::map<int, ChainTiming>> s_timings;
  return s_timings;
}

// GetChainContainingEdge from a straight piece of the outline at height z:
// an edge whose ends lie at z, half a side apart.
void chainWalk(benchmark::State& state, const std::string& bodyName, OdDb3dSolidPtr (*make)(int), double z)
{
  const int corners = static_cast<int>(state.range(0));
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDb3dSolidPtr pSolid;
  const double build = seconds([&] { pSolid = make(corners); });
  DbTest::appendToModelSpace(pDb.get(), pSolid);
  OdBrBrep brep;
  pSolid->brep(brep);
  int edges = 0;
  OdBrBrepEdgeTraverser all;
  for (all.setBrep(brep); !all.done(); all.next())
    ++edges;
  OdDbFullSubentPath start;
  for (all.restart(); !all.done(); all.next())
  {
    OdBrEdge edge = all.getEdge();
    OdBrVertex v1, v2;
    edge.getVertex1(v1);
    edge.getVertex2(v2);
    if (std::fabs(v1.getPoint().z - z) < 1e-9 && std::fabs(v2.getPoint().z - z) < 1e-9 &&
        std::fabs(v1.getPoint().distanceTo(v2.getPoint()) - 100 * std::sin(kTwoPi / corners / 2)) < 1e-6)
    {
      start = OdDbFullSubentPath(pSolid->objectId(), WyFaces::getSubentId(brep, edge));
      break;
    }
  }
  OdArray<OdDbFullSubentPath> chain;
  double walk = 0.0;
  for (auto _ : state)
    walk += seconds([&] { WyFaces::GetChainContainingEdge(start, chain); });
  ChainTiming& timing = chainTimings()[bodyName][corners];
  timing.walkMs = walk * 1e3 / double(state.iterations());
  timing.buildMs = build * 1e3;
  timing.edges = edges;
  state.counters["edges"] = edges;
  state.counters["chain"] = chain.size();
  state.counters["build_s"] = build;
  state.counters["walk_ms"] = timing.walkMs;
}

void BM_ChainOverFillets(benchmark::State& state)
{
  chainWalk(state, "prism", roundedPrism, 1.0);
}
// 1 700 and 3 400 corners: about 10^4 and 2 10^4 edges. The prism's top and
// bottom faces hold a third of its edges each, and Open CASCADE's check of
// a face grows with the square of its edges.
BENCHMARK(BM_ChainOverFillets)->Arg(1700)->Arg(3400)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChainOverTurnedFillets(benchmark::State& state)
{
  chainWalk(state, "turned", DbTest::turnedRoundedOutline, 0.0);
}
// 2 500, 8 000 and 25 000 corners: 10^4, 3.2 10^4 and 10^5 edges.
BENCHMARK(BM_ChainOverTurnedFillets)->Arg(2500)->Arg(8000)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The growth exponents of the walk and of the body's build over the edges.
void BM_ChainGrowth(benchmark::State& state)
{
  for (auto _ : state)
  {
  }
  for (const auto& [bodyName, sizes] : chainTimings())
  {
    std::vector<double> edges, walks, builds;
    for (const auto& [corners, timing] : sizes)
    {
      edges.push_back(timing.edges);
      walks.push_back(timing.walkMs);
      builds.push_back(timing.buildMs);
    }
    if (edges.size() > 1)
      std::printf("%s: GetChainContainingEdge growth exponent %.2f, body build growth exponent %.2f\n",
                  bodyName.c_str(), logLogSlope(edges, walks), logLogSlope(edges, builds));
  }
}
BENCHMARK(BM_ChainGrowth)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
