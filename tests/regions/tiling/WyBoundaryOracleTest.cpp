// Boundaries against GEOS: the face of the polygonized, noded line work that
// holds the pick, for chords across a square computed in the test, and for
// the checked-in drawings of typical boundary picks (their faces computed by
// shapely when they were written).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "../RegionsGeos.h"
#include "BoundaryFixture.h"
#include "db/entities/DbCurve.h"
#include "support/DxfFixture.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

using namespace BoundaryTest;

namespace
{
struct Face
{
  bool found = false;
  double area = 0.0;
  int holes = 0;
  double clearance = 0.0; // of the pick from the line work
};

class GeosFaces : public GeosContext
{
public:
  // The face of the noded lines' polygons that holds the point.
  Face faceAt(const std::vector<Segment>& lines, double x, double y) const
  {
    std::ostringstream wkt;
    wkt.precision(17);
    wkt << "MULTILINESTRING(";
    for (std::size_t k = 0; k < lines.size(); ++k)
      wkt << (k ? "," : "") << "(" << lines[k].x0 << " " << lines[k].y0 << "," << lines[k].x1 << " " << lines[k].y1
          << ")";
    wkt << ")";
    const Geometry work = read(wkt.str());
    const Geometry noded = own(GEOSUnaryUnion_r(m_context, work.get()));
    const GEOSGeometry* parts[] = {noded.get()};
    const Geometry polygons = own(GEOSPolygonize_r(m_context, parts, 1));
    std::ostringstream at;
    at.precision(17);
    at << "POINT(" << x << " " << y << ")";
    const Geometry point = read(at.str());
    Face face;
    GEOSDistance_r(m_context, noded.get(), point.get(), &face.clearance);
    for (int k = 0; k < GEOSGetNumGeometries_r(m_context, polygons.get()); ++k)
    {
      const GEOSGeometry* polygon = GEOSGetGeometryN_r(m_context, polygons.get(), k);
      if (GEOSContains_r(m_context, polygon, point.get()) != 1)
        continue;
      face.found = true;
      GEOSArea_r(m_context, polygon, &face.area);
      face.holes = GEOSGetNumInteriorRings_r(m_context, polygon);
    }
    return face;
  }
};

class BoundaryOracle : public Search
{
protected:
  GeosFaces m_geos;
};

// Chords from side to side of a square, poking out of it: every face is
// convex, and the search must find the one GEOS finds.
TEST_F(BoundaryOracle, ChordsAcrossASquareAgreeWithGeos)
{
  for (const unsigned seed : {3u, 17u, 2024u})
  {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> along(0.5, 9.5), inside(0.2, 9.8);
    std::vector<Segment> lines = squareSides(0, 0, 10, 10);
    for (int k = 0; k < 7; ++k)
    {
      // Left to right or bottom to top, one unit beyond the square.
      const double a = along(random), b = along(random);
      lines.push_back(k % 2 ? Segment{-1, a, 11, b} : Segment{a, -1, b, 11});
    }
    for (int k = 0; k < 8; ++k)
    {
      const double x = inside(random), y = inside(random);
      const Face expected = m_geos.faceAt(lines, x, y);
      if (expected.clearance < 1e-2)
        continue;
      SCOPED_TRACE(testing::Message() << "pick " << x << " " << y);
      ASSERT_TRUE(expected.found);
      Tiling t;
      t.fill(curvesOf(lines));
      ASSERT_EQ(t.pick(x, y), 0);
      EXPECT_NEAR(t.lastArea(), expected.area, 1e-6);
      EXPECT_EQ(holesOf(t.tiling.m_regions.back()), expected.holes);
    }
  }
}

// The curves of one layer of the drawing, copied out of it.
OdRxObjectPtrArray layerCurves(OdDbDatabase& db, const std::string& layer)
{
  OdRxObjectPtrArray curves;
  for (const OdDbEntityPtr& entity : modelSpaceEntities(db))
    if (entity->isKindOf(OdDbCurve::desc()) && entity->layer() == OdString(layer.c_str()))
      curves.append(entity->clone());
  return curves;
}

// The pick of the record in a fresh tiling of its layer's curves.
void expectFace(OdDbDatabase& db, const OracleRecord& record)
{
  const std::string layer = record.text(0);
  const double x = record.number(1), y = record.number(2), area = record.number(3);
  SCOPED_TRACE(testing::Message() << layer << " pick " << x << " " << y);
  Tiling t;
  const OdRxObjectPtrArray curves = layerCurves(db, layer);
  ASSERT_FALSE(curves.isEmpty());
  t.fill(curves);
  ASSERT_EQ(t.pick(x, y), area > 0 ? 0 : 2);
  if (area == 0)
    return;
  EXPECT_NEAR(t.lastArea(), area, record.number(5));
  if (record.integer(4) >= 0)
  {
    EXPECT_EQ(holesOf(t.tiling.m_regions.back()), record.integer(4));
  }
}

const char* const kGapLayer = "GAP";

TEST_F(BoundaryOracle, TypicalDrawingsGiveTheFaceOfThePick)
{
  const OdDbDatabasePtr db = DbTest::readFixture("boundary_picks_r2000.dxf");
  ASSERT_FALSE(db.isNull());
  for (const OracleRecord& record : oracleRecords("boundary_picks.txt"))
    if (record.text(0) != kGapLayer)
      expectFace(*db, record);
}

// A corner open by 1e-7, below the tiling tolerance, closes the loop, and
// the loop gives its region.
TEST_F(BoundaryOracle, ACornerGapBelowTheToleranceCloses)
{
  const OdDbDatabasePtr db = DbTest::readFixture("boundary_picks_r2000.dxf");
  ASSERT_FALSE(db.isNull());
  for (const OracleRecord& record : oracleRecords("boundary_picks.txt"))
    if (record.text(0) == kGapLayer)
      expectFace(*db, record);
}
} // namespace

namespace
{
// Faces whose border runs along a bridge there and back, in the left half
// of a square split by a line: a line from the split to an inner square, a
// chain of two bridges through a second inner square, a bridge bent at a
// point in the face, a bridge from the outer border. The face is the ring
// with its holes, as GEOS polygonizes the noded lines, and never reaches
// into the right half.
TEST_F(BoundaryOracle, AFaceWithABridgeIsTheRingAroundIt)
{
  struct Case
  {
    const char* name;
    std::vector<Segment> lines;
    double x, y;
  };
  const std::vector<Segment> halves = squareSides(0, 0, 10, 10) + std::vector<Segment>{{5, 0, 5, 10}};
  const std::vector<Segment> ring = halves + squareSides(1, 4, 3, 6);
  const std::vector<Segment> bridge = {{3, 5, 5, 5}};
  const std::vector<Segment> chain =
      halves + squareSides(0.5, 4, 1.5, 6) + squareSides(2.5, 4, 3.5, 6) + std::vector<Segment>{{1.5, 5, 2.5, 5}, {3.5, 5, 5, 5}};
  const std::vector<Segment> bent = {{3, 5, 4, 8}, {4, 8, 5, 5}};
  const std::vector<Segment> fromOutside = {{0, 5, 1, 5}};
  const Case cases[] = {
      {"bridge, pick below", ring + bridge, 1, 1},
      {"bridge, pick above", ring + bridge, 4, 9},
      {"bridge, pick in the hole", ring + bridge, 2, 5},
      {"bridge, pick in the other half", ring + bridge, 7, 5},
      {"chain of bridges", chain, 1, 1},
      {"chain of bridges, pick between", chain, 2, 7},
      {"bent bridge", ring + bent, 1, 1},
      {"bent bridge, pick beside it", ring + bent, 4, 6.5},
      {"bridge from the outer border", ring + fromOutside, 4, 2},
      {"bridges on both sides", ring + bridge + fromOutside, 4, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Face expected = m_geos.faceAt(c.lines, c.x, c.y);
    ASSERT_TRUE(expected.found);
    Tiling t;
    t.fill(curvesOf(c.lines));
    ASSERT_EQ(t.pick(c.x, c.y), 0);
    EXPECT_NEAR(t.lastArea(), expected.area, 1e-6);
    EXPECT_EQ(holesOf(t.tiling.m_regions.back()), expected.holes);
  }
}
} // namespace

// A face that a small corner cuts off at one wall, and a cross at another
// wall with one arm reaching it: the cross's other arms end free, and the
// arm left is a dangling piece once they are gone. The walk of the big face
// must not run into it and stop (the search then took the square whole).
TEST_F(BoundaryOracle, ADanglingCrossAtTheBorderLeavesTheFaceClosed)
{
  const double side = 31.622776601683793;
  const std::vector<Segment> lines =
      squareSides(0, 0, side, side) +
      std::vector<Segment>{{1.0059233814860646, 22.539592840262529, -0.090476189966292697, 21.515919074007339},
                           {0.97971047813676448, 22.042952273874274, -0.49494464373563352, 21.76837574258381},
                           {7.4911725861753204, 0.66239798730869481, 8.934724291872552, 1.0700233949792852},
                           {7.8157194328721937, 0.85776421981918693, 8.1005067848828443, -0.61495305248217436}};
  const struct
  {
    double x, y;
  } picks[] = {{0.5 * side, 0.5 * side}, {0.1, 21.8}, {7.9, 0.3}};
  for (const auto& at : picks)
  {
    SCOPED_TRACE(testing::Message() << "pick " << at.x << " " << at.y);
    const Face expected = m_geos.faceAt(lines, at.x, at.y);
    ASSERT_TRUE(expected.found);
    Tiling t;
    t.fill(curvesOf(lines));
    ASSERT_EQ(t.pick(at.x, at.y), 0);
    EXPECT_NEAR(t.lastArea(), expected.area, 1e-6);
    EXPECT_EQ(holesOf(t.tiling.m_regions.back()), expected.holes);
  }
}
