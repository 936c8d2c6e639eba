// The whole hidden-line run on 1 000 unit cubes (solids, a 10 × 10 × 10 grid
// whose pitch differs per axis, so that no two cubes line up exactly along
// the view) seen from (1, 1, 1), with the hidden lines and the
// result entities: on a pool of one thread and of eight, and Open CASCADE's
// HLRBRep_PolyAlgo on the same boxes, triangulated once beforehand.
// "speedup" is the one-thread time over the eight-thread time (target: at
// least 6), "vs_polyalgo" the eight-thread time over Open CASCADE's (target:
// at most 1); "visible_vs_polyalgo_rel" the relative difference of our visible
// length from HLRBRep_PolyAlgo's, "visible_vs_exact_rel" from that of Open
// CASCADE's exact HLRBRep_Algo (target: within 1e-6).
// BM_SphereBehindLines: a sphere of radius 10 (about 10^5 facets at the
// run's deviation, made before the timed runs) among 10^4 short lines, from
// (1, 1, 1) with the hidden lines: times on one thread and eight, the facet
// count and the resident growth.
#include "br/BrOcctPrivate.h"

#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <TopoDS_Compound.hxx>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "BenchUtil.h"
#include "br/BrModelerQueries.h"
#include "support/DbTestUtil.h"
#include "support/ThreadPoolTestUtil.h"
#include "../tests/hlr/HlrScenes.h"

namespace
{
constexpr int kSide = 10;
const OdGeVector3d kPitch(2.0, std::sqrt(5.0), std::sqrt(7.0));
const OdGeVector3d kView(1, 1, 1);

OdGePoint3d corner(int i, int j, int k)
{
  return OdGePoint3d(i * kPitch.x, j * kPitch.y, k * kPitch.z);
}

struct Grid
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdArray<OdDbObjectId> ids;
  Grid()
  {
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j)
        for (int k = 0; k < kSide; ++k)
          ids.append(HlrTest::addBox(pDb.get(), corner(i, j, k), OdGeVector3d(1, 1, 1)));
  }
};

Grid& grid()
{
  static Grid s_grid;
  return s_grid;
}

// One run on a pool of the size; the visible length and the result count.
double runSeconds(int threads, double& visible, std::size_t& results)
{
  const ScopedThreadPool pool(threads);
  WyHLR::Collector collector(grid().ids);
  WyHLR::Engine engine(OdGePoint3d::kOrigin, kView, WyHLR::Engine::kProjection | WyHLR::Engine::kHiddenLines);
  const double t = seconds([&]() { engine.Run(collector); });
  const std::vector<HlrTest::Segment> lines = HlrTest::lineResults(collector.GetResults());
  visible = HlrTest::totalLength(lines, WyHLR::Data::kVisible);
  results = collector.GetResults().size();
  return t;
}

const TopoDS_Compound& occtScene()
{
  static const TopoDS_Compound s_scene = [] {
    TopoDS_Compound scene;
    BRep_Builder builder;
    builder.MakeCompound(scene);
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j)
        for (int k = 0; k < kSide; ++k)
        {
          const OdGePoint3d c = corner(i, j, k);
          builder.Add(scene, BRepPrimAPI_MakeBox(gp_Pnt(c.x, c.y, c.z), 1, 1, 1).Shape());
        }
    BRepMesh_IncrementalMesh(scene, 0.01);
    return scene;
  }();
  return s_scene;
}

HLRAlgo_Projector projector()
{
  return HLRAlgo_Projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(kView.x, kView.y, kView.z)));
}

double length(const TopoDS_Shape& edges)
{
  GProp_GProps properties;
  BRepGProp::LinearProperties(edges, properties);
  return properties.Mass();
}

// The visible length of Open CASCADE's exact hidden-line removal, once.
double exactVisibleLength()
{
  static const double s_length = [] {
    Handle(HLRBRep_Algo) algo = new HLRBRep_Algo;
    algo->Add(occtScene());
    algo->Projector(projector());
    algo->Update();
    algo->Hide();
    return length(HLRBRep_HLRToShape(algo).VCompound());
  }();
  return s_length;
}

double polyAlgoSeconds(double& visible)
{
  TopoDS_Shape visibleEdges;
  const double t = seconds([&]() {
    Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo(occtScene());
    algo->Projector(projector());
    algo->Update();
    HLRBRep_PolyHLRToShape shapes;
    shapes.Update(algo);
    visibleEdges = shapes.VCompound();
  });
  visible = length(visibleEdges);
  return t;
}

void BM_HiddenLineRun(benchmark::State& state)
{
  grid();
  double one = 0.0, eight = 0.0, occt = 0.0, ours = 0.0, theirs = 0.0;
  std::size_t results = 0;
  const double before = residentBytes();
  // The bodies keep their facets, as the peer's scene is triangulated once
  // beforehand: an untimed run makes them.
  runSeconds(8, ours, results);
  for (auto _ : state)
  {
    one += runSeconds(1, ours, results);
    eight += runSeconds(8, ours, results);
    occt += polyAlgoSeconds(theirs);
  }
  const double n = double(state.iterations());
  state.counters["one_thread_ms"] = one * 1e3 / n;
  state.counters["eight_threads_ms"] = eight * 1e3 / n;
  state.counters["polyalgo_ms"] = occt * 1e3 / n;
  state.counters["speedup"] = one / eight;
  state.counters["vs_polyalgo"] = eight / occt;
  state.counters["results"] = double(results);
  state.counters["visible_vs_polyalgo_rel"] = ours / theirs - 1.0;
  state.counters["visible_vs_exact_rel"] = ours / exactVisibleLength() - 1.0;
  state.counters["resident_growth_MB"] = (residentBytes() - before) / 1e6;
}
BENCHMARK(BM_HiddenLineRun)->Iterations(2)->Unit(benchmark::kMillisecond);

struct SphereAndLines
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdArray<OdDbObjectId> ids;
  SphereAndLines()
  {
    const OdDb3dSolidPtr pSphere = OdDb3dSolid::createObject();
    pSphere->createSphere(10.0);
    ids.append(DbTest::appendToModelSpace(pDb.get(), pSphere));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-15.0, 15.0), turn(-1.0, 1.0);
    for (int i = 0; i < 10000; ++i)
    {
      const OdGePoint3d start(place(random), place(random), place(random));
      OdGeVector3d along(turn(random), turn(random), turn(random));
      const OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(start);
      pLine->setEndPoint(start + along.normal() * 4.0);
      ids.append(DbTest::appendToModelSpace(pDb.get(), pLine));
    }
  }
};

std::size_t facetCount(const OdDbObjectId& id, double deviation)
{
  OdBrBrep brep;
  OdDb3dSolid::cast(id.openObject().get())->brep(brep);
  std::vector<OdBrFaceTriangles> faces;
  odBrFacetBody(brep, deviation, faces);
  std::size_t triangles = 0;
  for (const OdBrFaceTriangles& face : faces)
    triangles += face.triangles.size() / 3;
  return triangles;
}

double sphereRunSeconds(const SphereAndLines& scene, int threads, std::size_t& results)
{
  const ScopedThreadPool pool(threads);
  WyHLR::Collector collector(scene.ids);
  WyHLR::Engine engine(OdGePoint3d::kOrigin, kView, WyHLR::Engine::kHiddenLines);
  const double t = seconds([&]() { engine.Run(collector); });
  results = collector.GetResults().size();
  return t;
}

void BM_SphereBehindLines(benchmark::State& state)
{
  const double before = residentBytes();
  const SphereAndLines scene;
  const std::size_t facets = facetCount(scene.ids[0], 1e-3);
  std::size_t results = 0;
  double one = 0.0, eight = 0.0;
  for (auto _ : state)
  {
    one = sphereRunSeconds(scene, 1, results);
    eight = sphereRunSeconds(scene, 8, results);
  }
  state.counters["one_thread_ms"] = one * 1e3;
  state.counters["eight_threads_ms"] = eight * 1e3;
  state.counters["speedup"] = one / eight;
  state.counters["facets"] = double(facets);
  state.counters["results"] = double(results);
  state.counters["resident_growth_MB"] = (residentBytes() - before) / 1e6;
}
BENCHMARK(BM_SphereBehindLines)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
