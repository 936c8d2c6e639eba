// The polyline offset (DoOffset on lightweight polylines, outwards by 1 with
// fillets) paired with Open CASCADE's BRepOffsetAPI_MakeOffset (GeomAbs_Arc)
// on the same wire, and with extended corners against Clipper's mitred
// ClipperOffset on straight inputs. Inputs: a circle of n chords and a star
// of twenty rays drawn with n bulged pieces, n = 10^3, 10^4, 10^5. BM_Report
// prints the ratios, the areas' relative differences and the growth
// exponents.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <polyclipping/clipper.hpp>

#include "BenchUtil.h"
#include "curves/geometry/WyPlineEx.h"
#include "db/entities/DbPolyline.h"
#include "fm/FMContour2D.h"
#include "host/FakeHost.h"
#include "regions/offset/WyOffsetPolyline.h"
#include "support/GeConstants.h"

namespace
{
// The values travel as the second benchmark argument and are cast back with Kind(state.range(1)).
enum Kind
{
  kChords = 0,
  kStar = 1
};

// The bulge belongs to the piece from this vertex to the next and is the tangent of a quarter of
// its arc angle: 0 is a straight chord, 0.01 an arc of about 0.04 radians.
struct Vertex
{
  OdGePoint2d point;
  double bulge;
};

std::vector<Vertex> inputOf(int n, Kind kind)
{
  std::vector<Vertex> vertices;
  for (int i = 0; i < n; ++i)
  {
    // The vertices run counterclockwise and the first is not repeated at the end, so each tool has
    // to close the outline itself. The star's radius swings between 90 and 110 twenty times a
    // turn, which gives 50 pieces per ray at n = 1000.
    const double a = kTwoPi * i / n;
    const double r = kind == kStar ? 100.0 + 10.0 * std::sin(20.0 * a) : 100.0;
    vertices.push_back({OdGePoint2d(r * std::cos(a), r * std::sin(a)), kind == kStar ? 0.01 : 0.0});
  }
  return vertices;
}

double polylineArea(const OdRxObjectPtrArray& out)
{
  double area = 0.0;
  for (const OdRxObjectPtr& pObject : out)
  {
    FacetModeler::Contour2D contour;
    WyPlineEx::convertToAECGe(OdDbPolyline::cast(pObject.get()).get(), contour, nullptr, 1);
    // The sign of an area depends on the contour's direction, so absolute values are summed.
    area += std::fabs(contour.signedArea());
  }
  return area;
}

// The polyline is built inside the timing, as the other tools build their
// wires or paths.
double doOffsetArea(const std::vector<Vertex>& input)
{
  const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const Vertex& v : input)
    pPolyline->addVertexAt(pPolyline->numVerts(), v.point, v.bulge);
  pPolyline->setClosed(true);
  OdRxObjectPtrArray out;
  // The outward side of these counterclockwise inputs is -1.0 here, but +1.0 for the other two
  // tools. A result of -1.0 marks failure, as a sum of absolute areas cannot be negative.
  return WyCurvesHelper::DoOffset(pPolyline.get(), -1.0, out, OdGeTol(1e-10, 1e-10)) ? polylineArea(out) : -1.0;
}

gp_Pnt gpOf(const OdGePoint2d& p)
{
  return gp_Pnt(p.x, p.y, 0.0);
}

double occtOffsetArea(const std::vector<Vertex>& input)
{
  BRepBuilderAPI_MakeWire wire;
  for (std::size_t i = 0; i < input.size(); ++i)
  {
    const OdGePoint2d& a = input[i].point;
    // The modulo joins the last vertex to the first and so closes the wire.
    const OdGePoint2d& b = input[(i + 1) % input.size()].point;
    // A straight piece needs its own branch, since no circle passes through three points in a
    // line.
    if (input[i].bulge == 0.0)
      wire.Add(BRepBuilderAPI_MakeEdge(gpOf(a), gpOf(b)).Edge());
    else
    {
      const OdGeVector2d chord = b - a;
      // The arc's height is the bulge times half the chord, laid off to the right of travel, which
      // is outwards here. From (0, 0) to (2, 0) with bulge 0.5 the middle point is (1, -0.5).
      const OdGePoint2d mid = a + chord * 0.5 + OdGeVector2d(chord.y, -chord.x) * (0.5 * input[i].bulge);
      wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gpOf(a), gpOf(mid), gpOf(b)).Value()).Edge());
    }
  }
  BRepOffsetAPI_MakeOffset offset(BRepBuilderAPI_MakeFace(wire.Wire(), true).Face(), GeomAbs_Arc);
  offset.Perform(1.0);
  if (!offset.IsDone())
    return -1.0;
  double area = 0.0;
  // The offset may consist of several wires; each becomes a planar face of its own, whose surface
  // "mass" is its area.
  for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next())
  {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(TopoDS::Wire(it.Current()), true).Face(), props);
    area += std::fabs(props.Mass());
  }
  return area;
}

// Clipper works on integers, so one unit becomes 1e9 steps and rounding moves a coordinate by at
// most half a step. The radius of 100 becomes 1e11, which needs a 64-bit cInt.
constexpr double kClipperScale = 1e9;

double clipperMitreArea(const std::vector<Vertex>& input)
{
  ClipperLib::Path path;
  // Only the points are read and the bulges ignored, so this suits the chords input alone.
  for (const Vertex& v : input)
    path.emplace_back(ClipperLib::cInt(std::llround(v.point.x * kClipperScale)),
                      ClipperLib::cInt(std::llround(v.point.y * kClipperScale)));
  // The argument is the mitre limit, set so high that no corner here is squared off.
  ClipperLib::ClipperOffset offset(1e9);
  offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths solution;
  offset.Execute(solution, kClipperScale);
  double area = 0.0;
  for (const ClipperLib::Path& p : solution)
    area += std::fabs(ClipperLib::Area(p));
  // Lengths carry the scale once and areas twice, hence the division by its square.
  return area / (kClipperScale * kClipperScale);
}

template <class F>
void timeTool(benchmark::State& state, const std::string& tool, Kind kind, F areaOf)
{
  const int n = int(state.range(0));
  const std::vector<Vertex> input = inputOf(n, kind);
  // BM_Report looks the timings up by this exact name, so a changed tool name or suffix must be
  // changed there as well. The input is made before the call, outside the lambda.
  timeArea(state, tool + (kind == kStar ? " star" : " chords"), n, [&] { return areaOf(input); });
}

void BM_DoOffsetFillet(benchmark::State& state)
{
  CWyFakeHost host;
  // Fillets at the gaps correspond to GeomAbs_Arc on the OCCT side.
  host.hostAppServices.m_offsetGapType = WyCurvesHelper::kGapTypeFillet;
  timeTool(state, "DoOffset", Kind(state.range(1)), doOffsetArea);
}

void BM_OcctMakeOffset(benchmark::State& state)
{
  timeTool(state, "BRepOffsetAPI_MakeOffset", Kind(state.range(1)), occtOffsetArea);
}

void BM_DoOffsetExtend(benchmark::State& state)
{
  CWyFakeHost host;
  host.hostAppServices.m_offsetGapType = WyCurvesHelper::kGapTypeExtend;
  timeTool(state, "DoOffset extend", kChords, doOffsetArea);
}

void BM_ClipperMitre(benchmark::State& state)
{
  timeTool(state, "ClipperOffset", kChords, clipperMitreArea);
}

void BM_Report(benchmark::State& state)
{
  // Google Benchmark expects the state loop to be run, even though the report has nothing to time.
  for (auto _ : state)
  {
  }
  printGrowthExponents(areaTimings(), [](const AreaTiming& t) { return t.ms; });
  const std::pair<std::string, std::string> pairs[] = {
      {"DoOffset chords", "BRepOffsetAPI_MakeOffset chords"},
      {"DoOffset star", "BRepOffsetAPI_MakeOffset star"},
      {"DoOffset extend chords", "ClipperOffset chords"}};
  for (const auto& pair : pairs)
  {
    const auto& a = areaTimings()[pair.first];
    const auto& b = areaTimings()[pair.second];
    // Sizes the second tool did not run are skipped, as with a benchmark filter; at() would throw
    // for them. A ratio below 1 means DoOffset was faster.
    for (const auto& t : a)
      if (b.count(t.first))
        std::printf("n = %d: %s / %s = %.3f, areas %.17g and %.17g (relative difference %.2e)\n", t.first,
                    pair.first.c_str(), pair.second.c_str(), t.second.ms / b.at(t.first).ms, t.second.area,
                    b.at(t.first).area, std::fabs(t.second.area - b.at(t.first).area) / b.at(t.first).area);
  }
}
} // namespace

// The product makes six runs: range(0) is n and range(1) the Kind.
BENCHMARK(BM_DoOffsetFillet)
  ->ArgsProduct({{1000, 10000, 100000}, {kChords, kStar}})
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OcctMakeOffset)
  ->ArgsProduct({{1000, 10000, 100000}, {kChords, kStar}})
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoOffsetExtend)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperMitre)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
// Benchmarks run in the order they are registered, so the report must stay last to find the
// timings; one iteration prints it once.
BENCHMARK(BM_Report)->Iterations(1);

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
