// One boundary pick among n random short lines inside a square (one line a
// unit of area, each 1.5 long): the tiling's createSegments once and then
// createBoundary at the centre, and in the same run GEOS's noding of the
// same lines (GEOSUnaryUnion), GEOSPolygonize and GEOSContains for the face
// that holds the centre. "ratio" is our time over GEOS's (target: at most
// 1); "pick_ms" the createBoundary call alone; "area_diff" the difference of
// the two faces' areas; "growth" the exponent of our time over n.
//
// Box mode among 10 000 closed squares (createBoxes and one pick inside the
// middle square) against a Boost R-tree query of the boxes that hold the
// point and GEOS's contains on those squares.
#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "PlaneSegments.h"
#include "db/entities/DbLine.h"
#include "host/FakeResources.h"
#include "ostrel_modeler/OstrelSolidModeler.h"
#include "regions/tiling/WyTiling.h"

namespace
{
using Segment = PlaneSegment;

std::vector<Segment> randomLines(int n)
{
  const double side = std::sqrt(double(n));
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(0, side), turn(0, 6.283185307179586);
  std::vector<Segment> lines = {{0, 0, side, 0}, {side, 0, side, side}, {side, side, 0, side}, {0, side, 0, 0}};
  for (int k = 4; k < n; ++k)
  {
    const double x = at(random), y = at(random), a = turn(random);
    lines.push_back({x, y, x + 1.5 * std::cos(a), y + 1.5 * std::sin(a)});
  }
  return lines;
}

// The area of the polygon of the noded lines that holds the point; 0 for
// none.
double geosFaceArea(GEOSContextHandle_t h, const GEOSGeometry* lines, double x, double y)
{
  GEOSGeometry* noded = GEOSUnaryUnion_r(h, lines);
  const GEOSGeometry* parts[] = {noded};
  GEOSGeometry* polygons = GEOSPolygonize_r(h, parts, 1);
  GEOSCoordSequence* at = GEOSCoordSeq_create_r(h, 1, 2);
  GEOSCoordSeq_setXY_r(h, at, 0, x, y);
  GEOSGeometry* point = GEOSGeom_createPoint_r(h, at);
  double area = 0;
  for (int k = 0; k < GEOSGetNumGeometries_r(h, polygons); ++k)
  {
    const GEOSGeometry* polygon = GEOSGetGeometryN_r(h, polygons, k);
    if (GEOSContains_r(h, polygon, point) == 1)
      GEOSArea_r(h, polygon, &area);
  }
  GEOSGeom_destroy_r(h, point);
  GEOSGeom_destroy_r(h, polygons);
  GEOSGeom_destroy_r(h, noded);
  return area;
}

// The solid modeler and the ACIS feature, which the island search's
// extrusion check needs, for one benchmark.
class ModelerScope
{
public:
  ModelerScope() : m_pSaved(GetWyResources())
  {
    m_resources.m_acis = true;
    SetWyResources(&m_resources);
    SetWyOstrelModelerExtension(&m_modeler);
  }
  ~ModelerScope()
  {
    SetWyOstrelModelerExtension(nullptr);
    SetWyResources(m_pSaved);
  }
  ModelerScope(const ModelerScope&) = delete;
  ModelerScope& operator=(const ModelerScope&) = delete;

private:
  CWyFakeResources m_resources;
  CWyResources* m_pSaved;
  CWyOstrelSolidModeler m_modeler;
};

void BM_BoundaryPick(benchmark::State& state)
{
  static std::map<int, double> times;
  const int n = int(state.range(0));
  const ModelerScope scope;
  const std::vector<Segment> lines = randomLines(n);
  const double centre = 0.5 * std::sqrt(double(n));
  GEOSContextHandle_t h = GEOS_init_r();
  GEOSGeometry* theirLines = geosLinesOf(h, lines);
  double ours = 0, pick = 0, theirs = 0, ourArea = 0, theirArea = 0;
  for (auto _ : state)
  {
    OdRxObjectPtrArray curves = dbLinesOf(lines);
    std::vector<WyRegion> records;
    CWyTiling tiling;
    tiling.m_nMode = 1;
    const OdGeExtents3d box(OdGePoint3d(-10, -10, -1), OdGePoint3d(2 * centre + 10, 2 * centre + 10, 1));
    ours += seconds([&] { tiling.createSegments(box, records, curves, OdGeVector3d::kZAxis); });
    const double p = seconds([&] { tiling.createBoundary(OdGePoint3d(centre, centre, 0), OdGeVector3d::kZAxis); });
    ours += p;
    pick += p;
    ourArea = 0;
    if (!tiling.m_regions.empty())
      tiling.m_regions.back()->getArea(ourArea);
    tiling.m_curves.removeAll();
    theirs += seconds([&] { theirArea = geosFaceArea(h, theirLines, centre, centre); });
  }
  GEOSGeom_destroy_r(h, theirLines);
  GEOS_finish_r(h);
  const double k = double(state.iterations());
  times[n] = ours / k;
  state.counters["ms"] = 1e3 * ours / k;
  state.counters["pick_ms"] = 1e3 * pick / k;
  state.counters["geos_ms"] = 1e3 * theirs / k;
  state.counters["ratio"] = ours / theirs;
  state.counters["area_diff"] = std::fabs(ourArea - theirArea);
  state.counters["growth"] = times.size() > 1 ? exponentOf(times) : 0.0;
}
// The squares of a grid of n cells, each a closed record of four lines, a
// quarter of a cell's side apart.
std::vector<WyRegion> squareRecords(int n, std::vector<std::array<double, 4>>& boxes)
{
  const int columns = int(std::ceil(std::sqrt(double(n))));
  std::vector<WyRegion> records;
  for (int k = 0; k < n; ++k)
  {
    const double x = 1.25 * (k % columns), y = 1.25 * (k / columns);
    const OdGePoint3d corners[] = {{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}};
    WyRegion record;
    for (int c = 0; c < 4; ++c)
    {
      const OdDbLinePtr line = OdDbLine::createObject();
      line->setStartPoint(corners[c]);
      line->setEndPoint(corners[(c + 1) % 4]);
      record.outer.curves.push_back(OdDbCurvePtr(line));
    }
    record.normal = record.outer.normal = OdGeVector3d::kZAxis;
    record.extents = record.outer.extents = OdGeExtents3d(corners[0], corners[2]);
    records.push_back(record);
    boxes.push_back({x, y, x + 1, y + 1});
  }
  return records;
}

// The squares whose boxes hold the point by a Boost R-tree, then GEOS's
// contains on each of them: the area of the first that holds it.
double rtreeFaceArea(GEOSContextHandle_t h, const std::vector<std::array<double, 4>>& boxes,
                     const std::vector<GEOSGeometry*>& squares, double x, double y)
{
  namespace bgi = boost::geometry::index;
  typedef boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian> Point;
  typedef boost::geometry::model::box<Point> Box;
  std::vector<std::pair<Box, std::size_t>> values;
  for (std::size_t k = 0; k < boxes.size(); ++k)
    values.push_back({Box(Point(boxes[k][0], boxes[k][1]), Point(boxes[k][2], boxes[k][3])), k});
  bgi::rtree<std::pair<Box, std::size_t>, bgi::quadratic<16>> tree(values);
  std::vector<std::pair<Box, std::size_t>> found;
  tree.query(bgi::intersects(Point(x, y)), std::back_inserter(found));
  GEOSCoordSequence* at = GEOSCoordSeq_create_r(h, 1, 2);
  GEOSCoordSeq_setXY_r(h, at, 0, x, y);
  GEOSGeometry* point = GEOSGeom_createPoint_r(h, at);
  double area = 0;
  for (const auto& value : found)
    if (area == 0 && GEOSContains_r(h, squares[value.second], point) == 1)
      GEOSArea_r(h, squares[value.second], &area);
  GEOSGeom_destroy_r(h, point);
  return area;
}

GEOSGeometry* geosSquare(GEOSContextHandle_t h, const std::array<double, 4>& b)
{
  GEOSCoordSequence* ring = GEOSCoordSeq_create_r(h, 5, 2);
  const double xs[] = {b[0], b[2], b[2], b[0], b[0]}, ys[] = {b[1], b[1], b[3], b[3], b[1]};
  for (unsigned i = 0; i < 5; ++i)
    GEOSCoordSeq_setXY_r(h, ring, i, xs[i], ys[i]);
  return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, ring), nullptr, 0);
}

// Box mode among n closed squares: createBoxes once, then one pick inside
// the middle square, against the R-tree and GEOS (the tree built in the
// timed part, as createBoxes is in ours).
void BM_BoxModePick(benchmark::State& state)
{
  const int n = int(state.range(0));
  const ModelerScope scope;
  std::vector<std::array<double, 4>> boxes;
  std::vector<WyRegion> records = squareRecords(n, boxes);
  const std::array<double, 4>& middle = boxes[n / 2];
  const double x = middle[0] + 0.3, y = middle[1] + 0.6;
  GEOSContextHandle_t h = GEOS_init_r();
  std::vector<GEOSGeometry*> squares;
  for (const auto& b : boxes)
    squares.push_back(geosSquare(h, b));
  double ours = 0, theirs = 0, ourArea = 0, theirArea = 0;
  for (auto _ : state)
  {
    OdRxObjectPtrArray curves;
    CWyTiling tiling;
    tiling.m_nMode = 2;
    ours += seconds([&] {
      tiling.createBoxes(records, curves);
      tiling.createBoundary(OdGePoint3d(x, y, 0), OdGeVector3d::kZAxis);
    });
    ourArea = 0;
    if (!tiling.m_regions.empty())
      tiling.m_regions.back()->getArea(ourArea);
    theirs += seconds([&] { theirArea = rtreeFaceArea(h, boxes, squares, x, y); });
  }
  for (GEOSGeometry* square : squares)
    GEOSGeom_destroy_r(h, square);
  GEOS_finish_r(h);
  const double k = double(state.iterations());
  state.counters["ms"] = 1e3 * ours / k;
  state.counters["rtree_geos_ms"] = 1e3 * theirs / k;
  state.counters["ratio"] = ours / theirs;
  state.counters["area_diff"] = std::fabs(ourArea - theirArea);
}
BENCHMARK(BM_BoxModePick)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_BoundaryPick)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
