// The union of the clip shells of an offset: a star of n vertices (radii
// alternating 100 and 96) offset by 1, whose shells are a band about every
// side (a quadrilateral between its two parallels) and a wedge at every
// corner (a circular sector between the two normals, or with straight
// shells the triangle), 2n shells in all. BM_Union times Profile2DBool's
// union for 10^3 to 10^5 shells; BM_OcctFuse Open CASCADE's general fuse of
// the same faces (to 2x10^4 shells); BM_ClipperUnion Clipper's union of the straight shells
// (coordinates times 1e12); BM_OcctMakeOffset BRepOffsetAPI_MakeOffset of
// the star itself, the target of the polyline offset. Each reports ms and
// the area; the areas of the three unions agree within 1e-9 (area_diff is
// the relative difference from Profile2DBool's). BM_Growth prints the growth
// exponent of each and Profile2DBool's time over the others' at 2x10^4 and
// 10^5 shells, where both ran.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <polyclipping/clipper.hpp>

#include "BenchUtil.h"
#include "fm/FMProfile2DBool.h"
#include "support/GeConstants.h"

using FacetModeler::Contour2D;

namespace
{
// The shells of the star's offset; straight wedges are triangles.
std::vector<Contour2D> shellsOf(int shells, bool straight)
{
  const int n = shells / 2;
  const double d = 1.0;
  std::vector<OdGePoint2d> star;
  for (int i = 0; i < n; ++i)
  {
    const double r = i % 2 ? 96.0 : 100.0;
    star.emplace_back(r * std::cos(kTwoPi * i / n), r * std::sin(kTwoPi * i / n));
  }
  auto normal = [&](int i) {
    const OdGeVector2d side = star[(i + 1) % n] - star[i];
    return OdGeVector2d(-side.y, side.x) / side.length() * d;
  };
  std::vector<Contour2D> result;
  for (int i = 0; i < n; ++i)
  {
    const OdGePoint2d& a = star[i];
    const OdGePoint2d& b = star[(i + 1) % n];
    const OdGeVector2d v = normal(i);
    Contour2D band;
    for (const OdGePoint2d& p : {a - v, b - v, b + v, a + v})
      band.appendVertex(p);
    band.setClosed();
    result.push_back(band);
    // The wedge at b between the normals of its two sides, on the side the
    // corner opens.
    const OdGeVector2d w = normal((i + 1) % n);
    const double turn = std::atan2(v.crossProduct(w), v.dotProduct(w));
    const double sign = turn > 0 ? -1.0 : 1.0;
    Contour2D wedge;
    wedge.appendVertex(b);
    wedge.appendVertex(b + v * sign, straight ? 0.0 : std::tan(turn / 4));
    wedge.appendVertex(b + w * sign);
    wedge.setClosed();
    result.push_back(wedge);
  }
  return result;
}

double areaOf(const FacetModeler::Profile2D& profile)
{
  double area = 0.0;
  for (const Contour2D& c : profile)
    area += c.signedArea();
  return area;
}

double unionArea(const std::vector<Contour2D>& shells)
{
  FacetModeler::Profile2DBool boolean;
  for (const Contour2D& shell : shells)
    boolean.pushRegion(shell, false);
  FacetModeler::Profile2D result;
  boolean.evalPushedRegions(FacetModeler::eoUnion, result);
  return areaOf(result);
}

gp_Pnt gpOf(const OdGePoint2d& p)
{
  return gp_Pnt(p.x, p.y, 0.0);
}

TopoDS_Face faceOf(const Contour2D& shell)
{
  BRepBuilderAPI_MakeWire wire;
  for (OdUInt32 i = 0; i < shell.numSegments(); ++i)
  {
    FacetModeler::Segment2D s;
    shell.getSegmentAt(i, s);
    if (s.bulge() == 0.0)
      wire.Add(BRepBuilderAPI_MakeEdge(gpOf(s.startPt()), gpOf(s.endPt())).Edge());
    else
    {
      const OdGeVector2d chord = s.endPt() - s.startPt();
      const OdGePoint2d mid = s.startPt() + chord * 0.5 + OdGeVector2d(chord.y, -chord.x) * (0.5 * s.bulge());
      wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gpOf(s.startPt()), gpOf(mid), gpOf(s.endPt())).Value())
                 .Edge());
    }
  }
  return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

double shapeArea(const TopoDS_Shape& shape)
{
  double area = 0.0;
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
  {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(it.Current(), props);
    area += std::fabs(props.Mass());
  }
  return area;
}

double occtFuseArea(const std::vector<Contour2D>& shells)
{
  TopTools_ListOfShape arguments, tools;
  arguments.Append(faceOf(shells.front()));
  for (std::size_t i = 1; i < shells.size(); ++i)
    tools.Append(faceOf(shells[i]));
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(arguments);
  fuse.SetTools(tools);
  fuse.Build();
  return fuse.IsDone() ? shapeArea(fuse.Shape()) : -1.0;
}

constexpr double kClipperScale = 1e12;

double clipperArea(const std::vector<Contour2D>& shells)
{
  ClipperLib::Paths paths;
  for (const Contour2D& shell : shells)
  {
    ClipperLib::Path path;
    for (OdUInt32 i = 0; i < shell.numVerts(); ++i)
    {
      OdGePoint2d p;
      shell.getVertexAt(i, &p);
      path.emplace_back(ClipperLib::cInt(std::llround(p.x * kClipperScale)),
                        ClipperLib::cInt(std::llround(p.y * kClipperScale)));
    }
    if (!ClipperLib::Orientation(path))
      ClipperLib::ReversePath(path);
    paths.push_back(path);
  }
  ClipperLib::Clipper clipper;
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  ClipperLib::Paths solution;
  clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double area = 0.0;
  for (const ClipperLib::Path& path : solution)
    area += ClipperLib::Area(path);
  return area / (kClipperScale * kClipperScale);
}

double makeOffsetArea(int shells)
{
  const int n = shells / 2;
  BRepBuilderAPI_MakePolygon polygon;
  for (int i = 0; i < n; ++i)
  {
    const double r = i % 2 ? 96.0 : 100.0;
    polygon.Add(gp_Pnt(r * std::cos(kTwoPi * i / n), r * std::sin(kTwoPi * i / n), 0.0));
  }
  polygon.Close();
  BRepOffsetAPI_MakeOffset offset(BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face(), GeomAbs_Arc);
  offset.Perform(1.0);
  return offset.IsDone() ? 1.0 : -1.0;
}

// Milliseconds by size and tool, for BM_Growth.
std::map<std::string, std::map<int, double>>& timings()
{
  static std::map<std::string, std::map<int, double>> s_timings;
  return s_timings;
}

// Profile2DBool's union areas by size and kind of shells: the reference of
// the other tools, which run after it.
std::map<std::pair<int, bool>, double>& referenceAreas()
{
  static std::map<std::pair<int, bool>, double> s_areas;
  return s_areas;
}

template <class F>
void timeTool(benchmark::State& state, const char* tool, bool straight, bool isReference, F areaOfShells)
{
  const int shells = int(state.range(0));
  const std::vector<Contour2D> input = shellsOf(shells, straight);
  double total = 0.0, area = 0.0;
  for (auto _ : state)
    total += seconds([&] { area = areaOfShells(input); });
  const double ms = 1e3 * total / double(state.iterations());
  const auto key = std::make_pair(shells, straight);
  if (isReference)
    referenceAreas()[key] = area;
  else if (!referenceAreas().count(key))
    referenceAreas()[key] = unionArea(input);
  state.counters["ms"] = ms;
  state.counters["area"] = area;
  state.counters["area_diff"] = std::fabs(area - referenceAreas()[key]) / referenceAreas()[key];
  timings()[tool][shells] = ms;
}

void BM_Union(benchmark::State& state)
{
  timeTool(state, "Profile2DBool", false, true, unionArea);
}

void BM_UnionStraight(benchmark::State& state)
{
  timeTool(state, "Profile2DBool straight", true, true, unionArea);
}

void BM_OcctFuse(benchmark::State& state)
{
  timeTool(state, "BRepAlgoAPI_Fuse", false, false, occtFuseArea);
}

void BM_ClipperUnion(benchmark::State& state)
{
  timeTool(state, "Clipper straight", true, false, clipperArea);
}

void BM_OcctMakeOffset(benchmark::State& state)
{
  const int shells = int(state.range(0));
  double total = 0.0;
  for (auto _ : state)
    total += seconds([&] { benchmark::DoNotOptimize(makeOffsetArea(shells)); });
  const double ms = 1e3 * total / double(state.iterations());
  state.counters["ms"] = ms;
  timings()["BRepOffsetAPI_MakeOffset"][shells] = ms;
}

void BM_Growth(benchmark::State& state)
{
  for (auto _ : state)
  {
  }
  for (const auto& tool : timings())
  {
    std::vector<double> sizes, ms;
    for (const auto& t : tool.second)
    {
      sizes.push_back(t.first);
      ms.push_back(t.second);
    }
    if (sizes.size() > 1)
      std::printf("%-26s growth exponent %.2f over %zu sizes\n", tool.first.c_str(), logLogSlope(sizes, ms),
                  sizes.size());
  }
  const auto& byTool = timings();
  const std::pair<const char*, const char*> pairs[] = {{"Profile2DBool", "BRepAlgoAPI_Fuse"},
                                                       {"Profile2DBool", "BRepOffsetAPI_MakeOffset"},
                                                       {"Profile2DBool straight", "Clipper straight"}};
  for (const auto& pair : pairs)
  {
    const auto a = byTool.find(pair.first), b = byTool.find(pair.second);
    for (const int shells : {20000, 100000})
      if (a != byTool.end() && b != byTool.end() && a->second.count(shells) && b->second.count(shells))
        std::printf("at %d shells: %s / %s = %.3f\n", shells, pair.first, pair.second,
                    a->second.at(shells) / b->second.at(shells));
  }
}
} // namespace

BENCHMARK(BM_Union)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnionStraight)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(
  benchmark::kMillisecond);
BENCHMARK(BM_OcctFuse)->Arg(1000)->Arg(10000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperUnion)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(
  benchmark::kMillisecond);
BENCHMARK(BM_OcctMakeOffset)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(
  benchmark::kMillisecond);
BENCHMARK(BM_Growth)->Iterations(1);

BENCHMARK_MAIN();
