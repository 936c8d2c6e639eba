// Regions of walked loops and the plane tiling. The faces of line work are
// checked against GEOS's polygonize of the same lines noded by GEOS's union
// (count and areas); rectangles and discs against their closed-form areas,
// crossing circles against sympy's lens areas.
#include "regions/tiling/WyTilingRegions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "db/entities/DbEllipse.h"
#include "ge/sisl/SislAbort.h"
#include "regions/curves/WyCurvesBasics.h"
#include "root/OdError.h"
#include "support/DbCurveBuilders.h"
#include "support/OracleTable.h"
#include "regions/RegionShapes.h"
#include "regions/tiling/TilingGraph.h"

using namespace RegionShapes;

namespace
{
constexpr double kPi = 3.141592653589793;
const OdGeVector3d kUp(0, 0, 1);

struct Segment
{
  double x0, y0, x1, y1;
};

OdDbCurvePtr lineOf(const Segment& s)
{
  return DbTest::line(OdGePoint3d(s.x0, s.y0, 0), OdGePoint3d(s.x1, s.y1, 0));
}

// The four sides of the rectangle, counter-clockwise from its lower left.
std::vector<Segment> rectangle(double x0, double y0, double x1, double y1)
{
  return {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
}

WyContour contourOf(const std::vector<Segment>& segments)
{
  WyContour contour;
  for (const Segment& s : segments)
    contour.curves.push_back(lineOf(s));
  contour.normal = kUp;
  return contour;
}

WyRegion recordOf(const std::vector<Segment>& outer, const std::vector<std::vector<Segment>>& holes = {})
{
  WyRegion record;
  record.outer = contourOf(outer);
  for (const std::vector<Segment>& hole : holes)
    record.holes.push_back(contourOf(hole));
  record.normal = kUp;
  return record;
}

std::vector<double> sortedAreas(const std::vector<OdDbRegionPtr>& regions)
{
  std::vector<double> areas;
  for (const OdDbRegionPtr& region : regions)
    areas.push_back(areaOf(region));
  std::sort(areas.begin(), areas.end());
  return areas;
}

void expectAreas(const std::vector<OdDbRegionPtr>& regions, std::vector<double> expected, double tol,
                 const std::string& name)
{
  std::sort(expected.begin(), expected.end());
  const std::vector<double> areas = sortedAreas(regions);
  ASSERT_EQ(areas.size(), expected.size()) << name;
  for (std::size_t i = 0; i < areas.size(); ++i)
    EXPECT_NEAR(areas[i], expected[i], tol) << name << " face " << i;
}

OdRxObjectPtrArray curvesOf(const std::vector<Segment>& segments)
{
  OdRxObjectPtrArray curves;
  for (const Segment& s : segments)
    curves.append(lineOf(s));
  return curves;
}

// Records and loose curves, and the result and face areas expected of them.
struct Input
{
  const char* name;
  std::vector<WyRegion> records;
  std::vector<Segment> curves;
  int result;
  std::vector<double> areas;
};

// The faces of line work: GEOS nodes the lines by their union and
// polygonizes the result.
class GeosFaces : public GeosContext
{
public:
  std::vector<double> areas(const std::vector<Segment>& segments) const
  {
    const auto n = [](double v) {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", v);
      return std::string(text);
    };
    std::string wkt = "MULTILINESTRING(";
    for (std::size_t i = 0; i < segments.size(); ++i)
    {
      const Segment& s = segments[i];
      wkt += (i ? ",(" : "(") + n(s.x0) + " " + n(s.y0) + "," + n(s.x1) + " " + n(s.y1) + ")";
    }
    const Geometry lines = read(wkt + ")");
    const Geometry noded = own(GEOSUnaryUnion_r(m_context, lines.get()));
    const GEOSGeometry* parts[] = {noded.get()};
    const Geometry faces = own(GEOSPolygonize_r(m_context, parts, 1));
    std::vector<double> out;
    for (int i = 0; i < GEOSGetNumGeometries_r(m_context, faces.get()); ++i)
    {
      double area = 0;
      GEOSArea_r(m_context, GEOSGetGeometryN_r(m_context, faces.get(), i), &area);
      out.push_back(area);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

// Hands back the records it is given for every region, as a modeler that
// merges or splits border pieces would.
class RecordingModeler : public CWyOstrelRegionModeler
{
public:
  int RegionToWyRegions(OdSmartPtr<OdDbRegion>, std::vector<WyRegion>& records) override
  {
    records.insert(records.end(), m_records.begin(), m_records.end());
    return 1;
  }
  std::vector<WyRegion> m_records;
};

int abortAlways()
{
  return 1;
}

class TilingRegions : public TilingGraph
{
protected:
  CCurveEx* add(const Segment& s) { return TilingGraph::add(lineOf(s)); }

  // The 10 by 10 square cut by the line y = 5, as the split stage leaves
  // it: the bottom first, or the cut.
  void cutSquare(bool cutFirst = false)
  {
    std::vector<Segment> pieces{{0, 0, 10, 0},  {10, 0, 10, 5}, {10, 5, 10, 10}, {10, 10, 0, 10},
                                {0, 10, 0, 5}, {0, 5, 0, 0},   {0, 5, 10, 5}};
    if (cutFirst)
      std::rotate(pieces.begin(), pieces.end() - 1, pieces.end());
    for (const Segment& s : pieces)
      add(s);
    linkAll();
  }

  CCurveExList loopOf(const std::vector<Segment>& segments)
  {
    CCurveExList loop;
    for (const Segment& s : segments)
      loop.push_back(add(s));
    return loop;
  }

  GeosFaces m_geos;
};

// The SDK's regions of curves face up whichever way their loop runs, so a
// loop walked about the downward normal keeps a region facing up after the
// reversed retry.
TEST_F(TilingRegions, RegionsOfLoops)
{
  std::vector<Segment> halves = rectangle(0, 0, 8, 8);
  halves[0] = {0, 0, 4, 0};
  halves.insert(halves.begin() + 1, Segment{4, 0, 8, 0});
  const struct
  {
    const char* name;
    std::vector<Segment> loop;
    OdGeVector3d normal;
    double area;
    std::size_t pieces;
  } cases[] = {
    {"counter-clockwise", rectangle(0, 0, 10, 10), kUp, 100, 4},
    {"clockwise", {{0, 0, 0, 4}, {0, 4, 3, 4}, {3, 4, 3, 0}, {3, 0, 0, 0}}, kUp, 12, 4},
    {"about the downward normal", rectangle(0, 0, 2, 5), -kUp, 10, 4},
    {"sides running either way", {{0, 0, 6, 0}, {6, 6, 6, 0}, {6, 6, 0, 6}, {0, 0, 0, 6}}, kUp, 36, 4},
    {"a side in two halves", halves, kUp, 64, 5},
  };
  for (const auto& c : cases)
  {
    CCurveExList loop = loopOf(c.loop);
    OdDbRegionPtr region;
    EXPECT_TRUE(WyTiling::createRegionToCurve(loop, region, c.normal)) << c.name;
    ASSERT_FALSE(region.isNull()) << c.name;
    OdGeVector3d normal;
    ASSERT_EQ(region->getNormal(normal), eOk);
    EXPECT_TRUE(normal.isEqualTo(kUp)) << c.name;
    EXPECT_NEAR(areaOf(region), c.area, 1e-9) << c.name;
    EXPECT_EQ(loop.size(), c.pieces) << c.name;

    OdDbRegionPtr old;
    WyTiling::createRegionToCurveOld(loop, old, c.normal);
    ASSERT_FALSE(old.isNull()) << c.name;
    EXPECT_NEAR(areaOf(old), c.area, 1e-9) << c.name;
    m_graph.removeAll();
  }
  // An open chain makes no region.
  CCurveExList open = loopOf({{0, 0, 1, 0}, {1, 0, 1, 1}});
  OdDbRegionPtr region, old;
  EXPECT_FALSE(WyTiling::createRegionToCurve(open, region, kUp));
  EXPECT_TRUE(region.isNull());
  WyTiling::createRegionToCurveOld(open, old, kUp);
  EXPECT_TRUE(old.isNull());
}

// A loop that runs along a bridge to an inner square there and back: the
// bridge cancels, the inner square is cut out of the outer one, and the
// loop stays as walked. Started on the bridge or on the inner square, the
// same ring.
TEST_F(TilingRegions, ALoopAlongABridgeGivesTheRing)
{
  const std::vector<Segment> outerBefore{{0, 0, 10, 0}, {10, 0, 10, 5}};
  const Segment bridge{10, 5, 6, 5};
  const std::vector<Segment> inner{{6, 5, 6, 4}, {6, 4, 4, 4}, {4, 4, 4, 6}, {4, 6, 6, 6}, {6, 6, 6, 5}};
  const std::vector<Segment> outerAfter{{10, 5, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
  for (const std::size_t rotation : {0u, 2u, 4u})
  {
    CCurveExList outer1 = loopOf(outerBefore), ring = loopOf(inner), outer2 = loopOf(outerAfter);
    CCurveEx* across = add(bridge);
    std::vector<CCurveEx*> walked(outer1.begin(), outer1.end());
    walked.push_back(across);
    walked.insert(walked.end(), ring.begin(), ring.end());
    walked.push_back(across);
    walked.insert(walked.end(), outer2.begin(), outer2.end());
    std::rotate(walked.begin(), walked.begin() + rotation, walked.end());
    CCurveExList loop;
    for (CCurveEx* node : walked)
      loop.push_back(node);
    OdDbRegionPtr region;
    EXPECT_TRUE(WyTiling::createRegionToCurve(loop, region, kUp)) << rotation;
    ASSERT_FALSE(region.isNull()) << rotation;
    EXPECT_NEAR(areaOf(region), 96, 1e-9) << rotation;
    EXPECT_EQ(loop.size(), walked.size()) << rotation;
    m_graph.removeAll();
  }
}

// Lines whose corner is open by less than the tolerance make the square the
// walk closed, from copies: the caller's lines keep their ends. A gap above
// the tolerance makes no region.
TEST_F(TilingRegions, ACornerGapWithinTheToleranceCloses)
{
  for (const double gap : {1e-9, 1e-7, 9e-7, 1e-4})
  {
    CCurveExList loop = loopOf({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, gap}});
    OdDbRegionPtr region;
    WyTiling::createRegionToCurve(loop, region, kUp);
    OdGePoint3d end;
    loop.back()->m_pCurve->getEndPoint(end);
    EXPECT_NEAR(end.y, gap, 1e-13) << gap;
    if (gap > 1e-6)
      EXPECT_TRUE(region.isNull()) << gap;
    else if (!region.isNull())
      EXPECT_NEAR(areaOf(region), 100, 1e-5) << gap;
    else
      ADD_FAILURE() << "no region at the gap " << gap;
    m_graph.removeAll();
  }
}

// Where the modeler gives the region one outer contour of another number
// of curves, the loop becomes the pieces that equal them (either way
// round), in the contour's order.
TEST_F(TilingRegions, LoopFollowsTheModelersContour)
{
  const std::vector<Segment> square = rectangle(0, 0, 10, 10);
  const auto contour = [](const std::vector<Segment>& segments) {
    WyRegion record;
    for (const Segment& s : segments)
      record.outer.curves.push_back(lineOf(s));
    return record;
  };
  const struct
  {
    const char* name;
    std::vector<WyRegion> records;
    std::vector<int> loop;
  } cases[] = {
    {"fewer curves", {contour({{0, 10, 10, 10}, {0, 0, 10, 0}, {0, 0, 10, 10}})}, {2, 0}},
    {"more curves", {contour({{0, 10, 0, 0}, {10, 0, 10, 10}, {0, 0, 5, 0}, {5, 0, 10, 0}, {0, 10, 10, 10}})},
     {3, 1, 2}},
    {"as many curves", {contour({{0, 10, 10, 10}, {0, 0, 10, 0}, {0, 0, 10, 10}, {1, 1, 2, 2}})}, {0, 1, 2, 3}},
    {"none of the pieces", {contour({{0, 0, 10, 10}})}, {0, 1, 2, 3}},
    {"two records", {contour({{0, 0, 10, 0}}), contour({{0, 10, 10, 10}})}, {0, 1, 2, 3}},
  };
  RecordingModeler modeler;
  SetWyOstrelModelerExtension(&modeler);
  for (const auto& c : cases)
  {
    modeler.m_records = c.records;
    CCurveExList loop = loopOf(square);
    const std::vector<CCurveEx*> pieces(loop.begin(), loop.end());
    OdDbRegionPtr region;
    WyTiling::createRegionToCurve(loop, region, kUp);
    EXPECT_NEAR(areaOf(region), 100, 1e-9) << c.name;
    std::vector<CCurveEx*> expected;
    for (int i : c.loop)
      expected.push_back(pieces[i]);
    EXPECT_EQ(std::vector<CCurveEx*>(loop.begin(), loop.end()), expected) << c.name;
    m_graph.removeAll();
  }
}

TEST_F(TilingRegions, LoopsInBothOrders)
{
  CCurveExList loop = loopOf(rectangle(0, 0, 1, 1));
  WyTiling::CurveList curves{lineOf({5, 5, 6, 6})};
  WyTiling::createLoop(loop, curves);
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(curves.front().get(), loop.front()->m_pCurve.get());
  WyTiling::createLoopReversed(loop, curves);
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(curves.front().get(), loop.back()->m_pCurve.get());
  EXPECT_EQ(curves.back().get(), loop.front()->m_pCurve.get());
  // Each curve keeps its direction.
  OdGePoint3d start;
  curves.front()->getStartPoint(start);
  EXPECT_EQ(start, OdGePoint3d(0, 1, 0));
}

TEST_F(TilingRegions, BothWalksThroughOnePiece)
{
  cutSquare();
  CCurveExList forward, backward;
  OdDbRegionPtr lower, around;
  EXPECT_EQ(WyBoundary::create2Regions(m_graph.front(), m_graph, kUp, forward, backward, lower, around), 0);
  EXPECT_EQ(forward.size(), 4u);
  EXPECT_EQ(backward.size(), 6u);
  EXPECT_NEAR(areaOf(lower), 50, 1e-9);
  EXPECT_NEAR(areaOf(around), 100, 1e-9);
  EXPECT_EQ(m_graph.front()->m_nFlags & 3u, 3u);
  // Of the face and the loop around it only the face is kept.
  CWyTiling tiling;
  EXPECT_EQ(WyTiling::regionsToTiling(lower, around, tiling), 1);
  ASSERT_EQ(tiling.m_regions.size(), 1u);
  EXPECT_EQ(tiling.m_regions[0].get(), lower.get());

  OdDbRegionPtr first, second;
  EXPECT_EQ(WyBoundary::create2RegionsOld(kUp, forward, backward, first, second), 0);
  EXPECT_NEAR(areaOf(first), 50, 1e-9);
  EXPECT_NEAR(areaOf(second), 100, 1e-9);
  CCurveExList none;
  OdDbRegionPtr missing;
  EXPECT_EQ(WyBoundary::create2RegionsOld(kUp, forward, none, first, missing), 1);
}

TEST_F(TilingRegions, DisjointRegionsOfAGraph)
{
  cutSquare();
  CWyTiling tiling;
  tiling.m_regions.push_back(regionOf(box(20, 20, 21, 21)));
  WyTiling::createDisjointRegions(m_graph, kUp, tiling);
  expectAreas(tiling.m_regions, {50, 50}, 1e-9, "cut square");
  int number = 0;
  for (const CCurveEx* node : m_graph)
  {
    EXPECT_EQ(node->m_nIndex, number++);
    EXPECT_EQ(node->m_nFlags & 3u, 3u);
  }
  // The lower face comes from the first piece, the upper one after it.
  EXPECT_EQ(WyTiling::findRegionIndexToPoint(tiling, OdGePoint3d(5, 2, 0)), 0);
  EXPECT_EQ(WyTiling::findRegionIndexToPoint(tiling, OdGePoint3d(5, 7, 0)), 1);
  EXPECT_EQ(WyTiling::findRegionIndexToPoint(tiling, OdGePoint3d(50, 50, 0)), -1);
}

// The loop around the outside comes alone from a piece that a face's walk
// went along before; it bounds no face and must not cover the faces.
TEST_F(TilingRegions, NoFaceOfTheOutsideLoop)
{
  const struct
  {
    const char* name;
    bool cutFirst;
    OdGeVector3d normal;
  } cases[] = {
    {"the cut first", true, kUp},
    {"the bottom first", false, kUp},
    {"the cut first, seen from below", true, -kUp},
    {"the bottom first, seen from below", false, -kUp},
  };
  for (const auto& c : cases)
  {
    cutSquare(c.cutFirst);
    CWyTiling tiling;
    WyTiling::createDisjointRegions(m_graph, c.normal, tiling);
    expectAreas(tiling.m_regions, {50, 50}, 1e-9, c.name);
    m_graph.removeAll();
  }
  // A lone circle: walked with its own direction and against it.
  TilingGraph::add(DbTest::circle(OdGePoint3d(0, 0, 0), 2));
  CWyTiling tiling;
  WyTiling::createDisjointRegions(m_graph, kUp, tiling);
  expectAreas(tiling.m_regions, {4 * kPi}, 1e-9, "circle");
}

TEST_F(TilingRegions, WhatTwoRegionsOfOnePieceGive)
{
  const OdDbRegionPtr none;
  const struct
  {
    const char* name;
    OdDbRegionPtr first, second;
    int result;
    std::vector<double> areas;
  } cases[] = {
    {"neither", none, none, 0, {}},
    {"the second alone", none, regionOf(box(0, 0, 1, 1)), 2, {1}},
    {"the first alone", regionOf(box(0, 0, 2, 1)), none, 1, {2}},
    {"apart", regionOf(box(0, 0, 1, 1)), regionOf(box(3, 0, 5, 1)), 3, {1, 2}},
    {"first inside", regionOf(box(1, 1, 2, 2)), regionOf(box(0, 0, 4, 4)), 1, {1}},
    {"second inside", regionOf(box(0, 0, 4, 4)), regionOf(box(1, 1, 2, 2)), 2, {1}},
    {"overlapping, smaller first", regionOf(box(0, 0, 2, 2)), regionOf(box(1, 1, 4, 4)), 1, {4}},
    {"overlapping, smaller second", regionOf(box(1, 1, 4, 4)), regionOf(box(0, 0, 2, 2)), 2, {4}},
    {"overlapping, equal", regionOf(box(0, 0, 2, 2)), regionOf(box(1, 1, 3, 3)), 1, {4}},
    {"overlapping discs", regionOf(disc(0, 0, 1)), regionOf(disc(1, 0, 2)), 1, {kPi}},
  };
  for (const auto& c : cases)
  {
    CWyTiling tiling;
    EXPECT_EQ(WyTiling::regionsToTiling(c.first, c.second, tiling), c.result) << c.name;
    std::vector<double> areas;
    for (const OdDbRegionPtr& region : tiling.m_regions)
      areas.push_back(areaOf(region));
    ASSERT_EQ(areas.size(), c.areas.size()) << c.name;
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << c.name;
  }
}

TEST_F(TilingRegions, FacesStraightFromTheInput)
{
  const Input cases[] = {
    {"two records", {recordOf(rectangle(0, 0, 2, 2)), recordOf(rectangle(5, 0, 8, 3))}, {}, 0, {4, 9}},
    {"a record with a hole", {recordOf(rectangle(0, 0, 10, 10), {rectangle(3, 3, 7, 7)})}, {}, 0, {84, 16}},
    {"loose curves of one loop", {}, rectangle(0, 0, 3, 3), 0, {9}},
    {"a record and loose curves", {recordOf(rectangle(0, 0, 2, 2))}, rectangle(5, 5, 6, 6), 0, {4, 1}},
    {"a single line", {}, {{0, 0, 5, 0}}, 3, {}},
    {"nothing", {}, {}, 3, {}},
  };
  for (const auto& c : cases)
  {
    std::vector<WyRegion> records = c.records;
    OdRxObjectPtrArray curves = curvesOf(c.curves);
    std::vector<OdDbRegionPtr> out{regionOf(box(20, 20, 21, 21))};
    EXPECT_EQ(WyTiling::createRegionsFromWyRegions(records, curves, out), c.result) << c.name;
    expectAreas(out, c.areas, 1e-9, c.name);
  }
}

// The plane tiling of records and loose curves: the faces they enclose.
TEST_F(TilingRegions, PlaneTiling)
{
  std::vector<Segment> cut = rectangle(0, 0, 10, 10);
  cut.push_back({0, 5, 10, 5});
  const Input cases[] = {
    {"two disjoint records", {recordOf(rectangle(0, 0, 2, 2)), recordOf(rectangle(5, 0, 8, 3))}, {}, 0, {4, 9}},
    {"a single line", {}, {{0, 0, 5, 0}}, 3, {}},
    {"no input", {}, {}, 2, {}},
    {"a record with a hole", {recordOf(rectangle(0, 0, 10, 10), {rectangle(3, 3, 7, 7)})}, {}, 0, {84, 16}},
    {"a square cut by a line", {}, cut, 0, {50, 50}},
    {"a record cut by a loose line", {recordOf(rectangle(0, 0, 10, 10))}, {{0, 5, 10, 5}}, 0, {50, 50}},
  };
  for (const auto& c : cases)
  {
    std::vector<WyRegion> records = c.records;
    OdRxObjectPtrArray curves = curvesOf(c.curves);
    CWyTiling tiling;
    tiling.m_regions.push_back(regionOf(box(20, 20, 21, 21)));
    EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), c.result) << c.name;
    expectAreas(tiling.m_regions, c.areas, 1e-9, c.name);
  }
}

// Line work whose lines cross: the faces of GEOS's polygonize of the noded
// lines, dangling pieces left out.
TEST_F(TilingRegions, PlaneTilingOfLineWorkAgreesWithGeos)
{
  std::vector<Segment> hash = rectangle(0, 0, 9, 9);
  for (double v : {3.0, 6.0})
  {
    hash.push_back({v, -1, v, 10});
    hash.push_back({-1, v, 10, v});
  }
  std::vector<Segment> overlapping = rectangle(0, 0, 4, 4);
  for (const Segment& s : rectangle(2, 2, 6, 6))
    overlapping.push_back(s);
  // Each tip is one point of two lines.
  double tips[5][2];
  for (int k = 0; k < 5; ++k)
  {
    tips[k][0] = 10 * std::cos(kPi / 2 + 2 * kPi * k / 5);
    tips[k][1] = 10 * std::sin(kPi / 2 + 2 * kPi * k / 5);
  }
  std::vector<Segment> star;
  for (int k = 0; k < 5; ++k)
    star.push_back({tips[k][0], tips[k][1], tips[(k + 2) % 5][0], tips[(k + 2) % 5][1]});
  std::vector<Segment> tailed{{0, 0, 6, 0}, {6, 0, 0, 6}, {0, 6, 0, 0}, {1, 0, 1, 1}, {2, 2, 7, 7}};
  std::vector<Segment> bridged = rectangle(0, 0, 10, 10);
  for (const Segment& s : rectangle(4, 4, 6, 6))
    bridged.push_back(s);
  bridged.push_back({6, 5, 10, 5});
  std::vector<Segment> bridgedHalf = bridged;
  bridgedHalf.back() = {0, 5, 4, 5};
  bridgedHalf.push_back({8, 0, 8, 10});
  std::vector<Segment> window = rectangle(-4, -3, 4, 3);
  window.push_back({0, -3, 0, 3});
  window.push_back({-4, 1, 4, 1});
  window.push_back({1, 1, 1, 3});
  const struct
  {
    const char* name;
    std::vector<Segment> lines;
  } cases[] = {
    {"a square cut twice each way", hash},
    {"two overlapping squares", overlapping},
    {"a five-pointed star", star},
    {"a triangle with dangling lines", tailed},
    {"a window with panes", window},
    {"a hole bridged to its ring", bridged},
    {"a hole bridged to the border of one part", bridgedHalf},
  };
  for (const auto& c : cases)
  {
    std::vector<WyRegion> records;
    OdRxObjectPtrArray curves = curvesOf(c.lines);
    CWyTiling tiling;
    EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), 0) << c.name;
    const std::vector<double> expected = m_geos.areas(c.lines);
    ASSERT_FALSE(expected.empty()) << c.name;
    expectAreas(tiling.m_regions, expected, 1e-6, c.name);
  }
}

// Chords of a square between random points of its sides, each seed its own
// drawing: every face of the arrangement, as GEOS polygonizes it.
TEST_F(TilingRegions, PlaneTilingOfRandomChordsAgreesWithGeos)
{
  for (unsigned int seed = 1; seed <= 12; ++seed)
  {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> along(0.5, 9.5);
    const auto onSide = [&](int side) {
      const double t = along(random);
      const double x[4] = {t, 10, t, 0}, y[4] = {0, t, 10, t};
      return std::pair<double, double>(x[side], y[side]);
    };
    std::vector<Segment> lines = rectangle(0, 0, 10, 10);
    for (int k = 0; k < 6; ++k)
    {
      const int from = k % 4, to = (from + 1 + k % 3) % 4;
      const auto a = onSide(from), b = onSide(to);
      lines.push_back({a.first, a.second, b.first, b.second});
    }
    std::vector<WyRegion> records;
    OdRxObjectPtrArray curves = curvesOf(lines);
    CWyTiling tiling;
    const std::string name = "seed " + std::to_string(seed);
    EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), 0) << name;
    expectAreas(tiling.m_regions, m_geos.areas(lines), 1e-6, name);
  }
}

// A circle and the line through its centre: two half discs. Two crossing
// circles: the lens and two crescents, by sympy's lens areas (checked in).
TEST_F(TilingRegions, PlaneTilingWithArcs)
{
  std::vector<WyRegion> records;
  OdRxObjectPtrArray curves;
  curves.append(DbTest::circle(OdGePoint3d(0, 0, 0), 5));
  curves.append(lineOf({-10, 0, 10, 0}));
  CWyTiling tiling;
  EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), 0);
  expectAreas(tiling.m_regions, {12.5 * kPi, 12.5 * kPi}, 1e-9, "circle and diameter");

  for (const OracleRecord& r : oracleRecords("region_lens.txt"))
  {
    const double radius = r.number(1), apart = r.number(2), lens = r.number(3), crescent = r.number(4);
    OdRxObjectPtrArray discs;
    discs.append(DbTest::circle(OdGePoint3d(0, 0, 0), radius));
    discs.append(DbTest::circle(OdGePoint3d(apart, 0, 0), radius));
    EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, discs, kUp, tiling), 0) << r.text(0);
    expectAreas(tiling.m_regions, {lens, crescent, crescent}, 1e-9, r.text(0));
  }
}

// Closed curves that meet nothing keep their faces beside two discs that
// cross (sympy's lens areas, checked in; a disc is pi r^2, an ellipse
// pi a b).
TEST_F(TilingRegions, PlaneTilingKeepsClosedCurvesThatMeetNothing)
{
  std::vector<WyRegion> records;
  for (const OracleRecord& r : oracleRecords("region_lens.txt"))
  {
    const double radius = r.number(1), apart = r.number(2), lens = r.number(3), crescent = r.number(4);
    OdRxObjectPtrArray curves;
    curves.append(DbTest::circle(OdGePoint3d(0, 0, 0), radius));
    curves.append(DbTest::circle(OdGePoint3d(apart, 0, 0), radius));
    curves.append(DbTest::circle(OdGePoint3d(0, 4 * radius, 0), 1));
    const OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
    ellipse->set(OdGePoint3d(0, -4 * radius, 0), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5);
    curves.append(ellipse);
    CWyTiling tiling;
    EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), 0) << r.text(0);
    expectAreas(tiling.m_regions, {lens, crescent, crescent, kPi, 2 * kPi}, 1e-9, r.text(0));
  }
}

// A circle of radius 3 touched at its start point (3, 0) by the line x = 3
// and crossed by the diagonal y = x on both of its halves: two half discs
// and, between the circle, the diagonal and the tangent, the triangle
// (0, 0), (3, 0), (3, 3) less the eighth of the disc.
TEST_F(TilingRegions, PlaneTilingOfACircleTouchedAtItsStart)
{
  std::vector<WyRegion> records;
  OdRxObjectPtrArray curves;
  curves.append(DbTest::circle(OdGePoint3d(0, 0, 0), 3));
  curves.append(lineOf({3, -5, 3, 5}));
  curves.append(lineOf({-5, -5, 5, 5}));
  CWyTiling tiling;
  EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), 0);
  expectAreas(tiling.m_regions, {4.5 * kPi, 4.5 * kPi, 4.5 - 9 * kPi / 8}, 1e-9, "tangent and diagonal");
}

TEST_F(TilingRegions, AbortEndsThePlaneTiling)
{
  std::vector<WyRegion> records;
  std::vector<Segment> cut = rectangle(0, 0, 10, 10);
  cut.push_back({0, 5, 10, 5});
  OdRxObjectPtrArray curves = curvesOf(cut);
  initRegenAbort(abortAlways);
  CWyTiling tiling;
  try
  {
    WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling);
    ADD_FAILURE() << "no abort";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eUserBreakTiling);
  }
  initRegenAbort(nullptr);
  EXPECT_EQ(WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, kUp, tiling), 0);
  expectAreas(tiling.m_regions, {50, 50}, 1e-9, "after the abort");
}
} // namespace
