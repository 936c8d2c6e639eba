// The solid-modeler modules' region records: one record a face, its outer
// loop then its holes, each loop's curves head to tail; records back into
// regions with the closed-form areas (a square of side 10 less a disc of
// radius 2 is 100 - 4 pi, a slot of two half discs 8 + pi), and the same
// faces and loops again after the round trip; contours of curves that close
// one loop, and refusals that leave the out-parameters alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "regions/WyRegion.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
// Unlike a line or an arc, a circle closes a loop alone and so counts as one curve in the loop
// texts.
OdRxObjectPtr circle(double x, double y, double radius)
{
  return OdRxObjectPtr(DbTest::circle(OdGePoint3d(x, y, 0), radius));
}

OdRxObjectPtr square(double half)
{
  return OdRxObjectPtr(DbTest::centredSquare(half));
}

OdRxObjectPtr line(double x0, double y0, double x1, double y1)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(x0, y0, 0));
  p->setEndPoint(OdGePoint3d(x1, y1, 0));
  return OdRxObjectPtr(p);
}

// Angles are in radians and the normal stays as created; the curve runs from start to end, which
// decides where it can join its neighbours.
OdRxObjectPtr arc(double x, double y, double radius, double start, double end)
{
  const OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(x, y, 0));
  p->setRadius(radius);
  p->setStartAngle(start);
  p->setEndAngle(end);
  return OdRxObjectPtr(p);
}

// A slot: the square [-2, 2] x [-1, 1] with half discs at both ends, the
// right end's arc drawn the other way round.
std::vector<OdRxObjectPtr> slot()
{
  // The chain comes up the right arc to (2, 1), but the upper line is drawn from (-2, 1) to (2,
  // 1), so it has to be turned round before the loop runs head to tail. The area is 4 * 2 for the
  // rectangle plus two half discs of radius 1, 8 + pi.
  return {line(-2, -1, 2, -1), arc(2, 0, 1, -kPi / 2, kPi / 2), line(-2, 1, 2, 1), arc(-2, 0, 1, kPi / 2, 3 * kPi / 2)};
}

OdRxObjectPtrArray arrayOf(const std::vector<OdRxObjectPtr>& items)
{
  OdRxObjectPtrArray array;
  for (const OdRxObjectPtr& item : items)
    array.append(item);
  return array;
}

// The region must not be null. EXPECT is used since gtest's ASSERT macros can't return from a
// function with a result; a failed call is reported and the test goes on.
double areaOf(const OdDbRegionPtr& region)
{
  double area = 0.0;
  EXPECT_EQ(region->getArea(area), eOk);
  return area;
}

OdGePoint3d startOf(const OdDbCurvePtr& curve)
{
  OdGePoint3d p;
  EXPECT_EQ(curve->getStartPoint(p), eOk);
  return p;
}

OdGePoint3d endOf(const OdDbCurvePtr& curve)
{
  OdGePoint3d p;
  EXPECT_EQ(curve->getEndPoint(p), eOk);
  return p;
}

// Whether each curve ends where the next one starts, the last where the
// first one starts.
bool runsHeadToTail(const WyContour& contour)
{
  const std::size_t n = contour.curves.size();
  // The modulo wraps the last curve to the first, so a single circle is checked against itself:
  // its end must be its own start. An empty contour skips the loop and is rejected by the return.
  for (std::size_t i = 0; i < n; ++i)
    if (!endOf(contour.curves[i]).isEqualTo(startOf(contour.curves[(i + 1) % n]), OdGeTol(1e-9)))
      return false;
  return n > 0;
}

// The curves of the outer loop and of each hole, as "4/1,1".
std::string loopsOf(const WyRegion& record)
{
  // The slash is written even without holes, so a lone circle reads "1/".
  std::string text = std::to_string(record.outer.curves.size()) + "/";
  for (std::size_t i = 0; i < record.holes.size(); ++i)
    text += (i ? "," : "") + std::to_string(record.holes[i].curves.size());
  return text;
}

struct Shape
{
  const char* name;
  std::vector<OdRxObjectPtr> curves;
  std::vector<std::string> loops; // one a record
  double area;
  double half; // of the first record's box, when it is a square; else 0
};

const std::vector<Shape>& shapes()
{
  // Built once and then shared, so the tests must not alter these curves. The two small holes span
  // 1.5 to 3.5 on either side of the centre, clear of each other and of the square's border at 5.
  static const std::vector<Shape> s_shapes = {
    {"square with a hole", {square(5), circle(0, 0, 2)}, {"4/1"}, 100 - 4 * kPi, 5},
    {"square with two holes", {square(5), circle(-2.5, 0, 1), circle(2.5, 0, 1)}, {"4/1,1"}, 100 - 2 * kPi, 5},
    {"two faces", {circle(0, 0, 1), circle(5, 0, 1)}, {"1/", "1/"}, 2 * kPi, 0},
    {"slot of lines and arcs", slot(), {"4/"}, 8 + kPi, 0},
  };
  return s_shapes;
}

OdDbRegionPtr regionOf(CWyOstrelRegionModeler& modeler, const Shape& shape)
{
  OdDbRegionPtr region;
  // A failure is only reported here and the region may come back null, so the caller has to check
  // it.
  EXPECT_TRUE(modeler.RegionFromCurves(arrayOf(shape.curves), region)) << shape.name;
  return region;
}

// The records' loops, and the area of the regions the records make.
std::vector<std::string> loopsAndArea(CWyOstrelRegionModeler& modeler, std::vector<WyRegion>& records, double& area)
{
  std::vector<std::string> loops;
  // Reset on each call, since the caller passes the same variable for the first records and for
  // the rebuilt ones.
  area = 0.0;
  for (const WyRegion& record : records)
  {
    loops.push_back(loopsOf(record));
    OdDbRegionPtr region;
    EXPECT_TRUE(modeler.RegionFromWyRegion(record, region));
    // A record that makes no region adds nothing, so the total falls short of the expected area
    // instead of the test crashing on a null pointer.
    area += region.isNull() ? 0.0 : areaOf(region);
  }
  return loops;
}
} // namespace

TEST(WyOstrelRegionRecords, RecordsOfRegionsAndTheirWayBack)
{
  CWyOstrelRegionModeler modeler;
  for (const Shape& shape : shapes())
  {
    SCOPED_TRACE(shape.name);
    const OdDbRegionPtr region = regionOf(modeler, shape);
    ASSERT_FALSE(region.isNull());
    OdGeVector3d normal;
    // Kept to compare with the normal of each record and of its outer loop, which must point the
    // same way as the region's.
    ASSERT_EQ(region->getNormal(normal), eOk);

    std::vector<WyRegion> records;
    ASSERT_NE(modeler.RegionToWyRegions(region, records), 0);
    double area = 0.0;
    EXPECT_EQ(loopsAndArea(modeler, records, area), shape.loops);
    EXPECT_NEAR(area, shape.area, 1e-9);
    for (const WyRegion& record : records)
    {
      EXPECT_TRUE(runsHeadToTail(record.outer));
      for (const WyContour& hole : record.holes)
        EXPECT_TRUE(runsHeadToTail(hole));
      EXPECT_TRUE(record.normal.isEqualTo(normal));
      EXPECT_TRUE(record.outer.normal.isEqualTo(normal));
    }
    // Shapes that aren't squares carry half = 0 and skip the box check. A hole must not change the
    // box, which stays at -5 to 5.
    if (shape.half > 0)
    {
      EXPECT_TRUE(records[0].extents.minPoint().isEqualTo(OdGePoint3d(-shape.half, -shape.half, 0), OdGeTol(1e-9)));
      EXPECT_TRUE(records[0].extents.maxPoint().isEqualTo(OdGePoint3d(shape.half, shape.half, 0), OdGeTol(1e-9)));
    }

    // The regions of the records give the same records again.
    std::vector<WyRegion> again;
    // Each record is rebuilt alone and its records are appended to the same vector. The two discs
    // thus give "1/" twice in their first order, as one region did before.
    for (const WyRegion& record : records)
    {
      OdDbRegionPtr rebuilt;
      ASSERT_TRUE(modeler.RegionFromWyRegion(record, rebuilt));
      ASSERT_NE(modeler.CreateWyRegionsFromRegion(rebuilt, again), 0);
    }
    EXPECT_EQ(loopsAndArea(modeler, again, area), shape.loops) << "appended in order";
    EXPECT_NEAR(area, shape.area, 1e-9);
  }
}

TEST(WyOstrelRegionRecords, RefusalsLeaveTheOutParametersAlone)
{
  CWyOstrelRegionModeler modeler;
  // The one blank record is a marker: a refused call must neither clear the vector nor add to it.
  std::vector<WyRegion> records(1);
  EXPECT_EQ(modeler.RegionToWyRegions(OdDbRegionPtr(), records), 0);
  EXPECT_EQ(modeler.RegionToWyRegions(OdDbRegion::createObject(), records), 0);
  EXPECT_EQ(records.size(), 1u);

  // A region that isn't null serves as the marker, so both a reset and a replacement of the
  // out-parameter show up when the pointers are compared.
  const OdDbRegionPtr kept = OdDbRegion::createObject();
  WyRegion open;
  // Two sides from (0, 0) over (1, 0) to (1, 1), which never come back to the start.
  open.outer.curves = {OdDbCurve::cast(line(0, 0, 1, 0).get()), OdDbCurve::cast(line(1, 0, 1, 1).get())};
  WyRegion openHole;
  openHole.outer.curves = {OdDbCurve::cast(circle(0, 0, 5).get())};
  // The outer circle is good by itself, so this record must fail because of its hole alone.
  openHole.holes.resize(1);
  openHole.holes[0].curves = open.outer.curves;
  WyRegion twoLoops;
  // Each circle closes, but an outer contour may hold one loop only.
  twoLoops.outer.curves = {OdDbCurve::cast(circle(0, 0, 1).get()), OdDbCurve::cast(circle(5, 0, 1).get())};
  const WyRegion empty;
  for (const WyRegion* record : std::vector<const WyRegion*>{&empty, &open, &openHole, &twoLoops})
  {
    OdDbRegionPtr region = kept;
    EXPECT_FALSE(modeler.RegionFromWyRegion(*record, region)) << loopsOf(*record);
    EXPECT_EQ(region.get(), kept.get());
  }
}

TEST(WyOstrelRegionRecords, ContoursOfCurvesThatCloseOneLoop)
{
  struct Case
  {
    const char* name;
    std::vector<OdRxObjectPtr> curves;
    int made; // curves in the contour, -1 for a refusal
  };
  const OdDbRegionPtr aRegion = OdDbRegion::createObject();
  const std::vector<Case> cases = {
    {"square, one side the wrong way", {line(0, 0, 4, 0), line(4, 4, 4, 0), line(4, 4, 0, 4), line(0, 4, 0, 0)}, 4},
    {"circle", {circle(0, 0, 1)}, 1},
    {"slot of lines and arcs", slot(), 4},
    {"open chain", {line(0, 0, 4, 0), line(4, 0, 4, 4), line(4, 4, 0, 4)}, -1},
    {"two loops", {circle(0, 0, 1), circle(5, 0, 1)}, -1},
    {"not a curve", {OdRxObjectPtr(aRegion)}, -1},
    {"nothing", {}, -1},
  };
  CWyOstrelRegionModeler modeler;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WyContour contour;
    // A circle far from the cases stands in the contour beforehand; after a refusal it must still
    // be there.
    contour.curves = {OdDbCurve::cast(circle(9, 9, 1).get())};
    const OdRxObjectPtrArray curves = arrayOf(c.curves);
    // Start points are taken before the call, to show afterwards that no curve was turned in
    // place: the square's second side must still start at (4, 4), not (4, 0). An object that is no
    // curve gets the origin as a filler to keep the indices in step.
    std::vector<OdGePoint3d> starts;
    for (const OdRxObjectPtr& p : c.curves)
      starts.push_back(OdDbCurve::cast(p.get()).isNull() ? OdGePoint3d() : startOf(OdDbCurve::cast(p.get())));
    ASSERT_EQ(modeler.WyContourFromCurves(curves, contour), c.made >= 0);
    if (c.made < 0)
    {
      EXPECT_EQ(contour.curves.size(), 1u) << "untouched";
      continue;
    }
    EXPECT_EQ(int(contour.curves.size()), c.made);
    EXPECT_TRUE(runsHeadToTail(contour));
    // The loop may be given either way round, so the normal can be +Z or -Z, but it must have unit
    // length along Z.
    EXPECT_NEAR(std::fabs(contour.normal.z), 1.0, 1e-12);
    for (std::size_t i = 0; i < c.curves.size(); ++i)
    {
      EXPECT_NE(contour.curves[i].get(), c.curves[i].get()) << "copies";
      EXPECT_EQ(startOf(OdDbCurve::cast(c.curves[i].get())), starts[i]) << "the caller's curve unchanged";
    }
  }
}

// The ring is one face with index 1: its larger circle must become the outer loop and the smaller
// one the hole, and the record must rebuild to pi * (4 - 1) = 3 pi.
TEST(WyOstrelRegionRecords, FacesOfARegion)
{
  CWyOstrelRegionModeler modeler;
  OdDbRegionPtr ring;
  ASSERT_TRUE(modeler.RegionFromCurves(arrayOf({circle(0, 0, 2), circle(0, 0, 1)}), ring));
  WyRegion record;
  ASSERT_TRUE(modeler.FaceToRegion(OdDbEntityPtr(ring), OdDbSubentId(OdDb::kFaceSubentType, 1), record));
  ASSERT_EQ(loopsOf(record), "1/1");
  EXPECT_EQ(OdDbCircle::cast(record.outer.curves[0].get())->radius(), 2.0);
  EXPECT_EQ(OdDbCircle::cast(record.holes[0].curves[0].get())->radius(), 1.0);
  OdDbRegionPtr rebuilt;
  ASSERT_TRUE(modeler.RegionFromWyRegion(record, rebuilt));
  EXPECT_NEAR(areaOf(rebuilt), 3 * kPi, 1e-9);

  // An index past the only face, index 0 and an edge's id must all be refused, with the fresh
  // record still without outer curves.
  for (const OdDbSubentId& id : {OdDbSubentId(OdDb::kFaceSubentType, 2), OdDbSubentId(OdDb::kFaceSubentType, 0),
                                 OdDbSubentId(OdDb::kEdgeSubentType, 1)})
  {
    WyRegion none;
    EXPECT_FALSE(modeler.FaceToRegion(OdDbEntityPtr(ring), id, none));
    EXPECT_TRUE(none.outer.curves.empty());
  }
  WyRegion none;
  // The id is good for a face, but a line has none, so the entity itself must be refused.
  EXPECT_FALSE(
      modeler.FaceToRegion(OdDbEntity::cast(line(0, 0, 1, 0).get()), OdDbSubentId(OdDb::kFaceSubentType, 1), none));
}
