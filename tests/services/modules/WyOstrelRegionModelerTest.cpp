// The region and curve operations of the solid-modeler modules: regions of
// nested loops by closed forms (a ring of radii 2 and 1 is 3 pi; squares of
// sides 10, 6 and 2 nested give 100 - 36 + 4), points inside, outside and on
// a ring's border, the 48-byte intersection records read by their byte
// offsets, offsets and boxes; a ring's border curves, boxes of its pieces
// and its edges as new curves (lengths 2 pi r), the offset of a square's
// region (Steiner's formula 100 + 40 d + pi d^2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
// Returned as a plain object pointer because RegionFromCurves takes an array of those; tests that
// need a curve cast it back with OdDbCurve::cast.
OdRxObjectPtr circle(double x, double radius)
{
  return OdRxObjectPtr(DbTest::circle(OdGePoint3d(x, 0, 0), radius));
}

// The argument is half the side, so square(5) has side 10 and area 100.
OdRxObjectPtr square(double half)
{
  return OdRxObjectPtr(DbTest::centredSquare(half));
}

// The order of the points matters to the intersection test: parameter 0 is at a and the parameter
// grows with the distance towards b.
OdDbCurvePtr line(const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return OdDbCurvePtr(p);
}

OdRxObjectPtrArray arrayOf(std::initializer_list<OdRxObjectPtr> items)
{
  OdRxObjectPtrArray array;
  for (const OdRxObjectPtr& item : items)
    array.append(item);
  return array;
}

// Loops are given out of nesting order (sides 10, 2, 6), so the result can't depend on the outer
// loop coming first. By depth the areas add and subtract in turn: 100 - 36 + 4 = 68.
TEST(WyOstrelRegionModeler, NestedLoopsAlternateBetweenAreaAndHole)
{
  struct Case
  {
    const char* name;
    OdRxObjectPtrArray curves;
    double area;
  };
  const Case cases[] = {
    {"ring, the hole given first", arrayOf({circle(0, 1), circle(0, 2)}), 3 * kPi},
    {"three nested squares", arrayOf({square(5), square(1), square(3)}), 100 - 36 + 4},
    {"two discs apart", arrayOf({circle(0, 1), circle(5, 2)}), 5 * kPi},
  };
  CWyOstrelRegionModeler modeler;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbRegionPtr region;
    ASSERT_TRUE(modeler.RegionFromCurves(c.curves, region));
    // Stops the test here, since the next lines go through the pointer.
    ASSERT_FALSE(region.isNull());
    double area = 0;
    ASSERT_EQ(region->getArea(area), eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
  // A lone open line closes no loop, so the call must fail and leave the pointer null.
  OdDbRegionPtr none;
  EXPECT_FALSE(modeler.RegionFromCurves(arrayOf({OdRxObjectPtr(line({0, 0, 0}, {1, 0, 0}))}), none));
  EXPECT_TRUE(none.isNull());
}

// Inside and boundary exclude each other: a point on either circle gives inside 0 and boundary 1,
// a point in the material 1 and 0. The hole's centre and points beyond the ring give 0 for both.
TEST(WyOstrelRegionModeler, PointsInsideOutsideAndOnTheBorderOfARing)
{
  CWyOstrelRegionModeler modeler;
  OdDbRegionPtr ring;
  ASSERT_TRUE(modeler.RegionFromCurves(arrayOf({circle(0, 2), circle(0, 1)}), ring));
  struct Case
  {
    const char* name;
    OdGePoint3d point;
    int inside;
    OdUInt8 boundary;
  };
  // The last point has the same x and y as the one in the ring but lies 1 above its plane, so a
  // test that dropped z would wrongly call it inside.
  const Case cases[] = {
    {"centre of the ring", {0, 0, 0}, 0, 0},  {"in the ring", {1.5, 0, 0}, 1, 0},
    {"on the outer circle", {0, 2, 0}, 0, 1}, {"on the inner circle", {-1, 0, 0}, 0, 1},
    {"outside", {3, 0, 0}, 0, 0},             {"above the ring", {1.5, 0, 1}, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CONTAINMENTDATA data;
    EXPECT_EQ(modeler.PointInRegion(ring, c.point, data, 1e-9), c.inside);
    // The bytes are copied out rather than read through the member, which pins the flag's place at
    // offset 0 as well as its value.
    unsigned char bytes[sizeof(CONTAINMENTDATA)];
    std::memcpy(bytes, &data, sizeof bytes);
    EXPECT_EQ(bytes[0], c.inside) << "the first byte is the inside flag";
    EXPECT_EQ(data.boundary, c.boundary);
  }
  CONTAINMENTDATA data;
  EXPECT_EQ(modeler.PointInRegion(OdDbRegionPtr(), OdGePoint3d(), data, 1e-9), 0);
}

// Read as the callers read them: bytes 8-15 and 16-23 the parameters, 24-27
// and 28-31 the codes.
struct ReadRecord
{
  double param1, param2;
  OdInt32 code1, code2;
};

// CWyCurveIntersection must be at least 48 bytes long for the first copy. Each value is then
// copied out by memcpy, which needs no alignment and breaks no aliasing rule. Bytes 0-7 and 32-47
// are not looked at.
ReadRecord read(const CWyCurveIntersection& record)
{
  unsigned char bytes[48];
  std::memcpy(bytes, &record, 48);
  ReadRecord r;
  std::memcpy(&r.param1, bytes + 8, 8);
  std::memcpy(&r.param2, bytes + 16, 8);
  std::memcpy(&r.code1, bytes + 24, 4);
  std::memcpy(&r.code2, bytes + 28, 4);
  return r;
}

TEST(WyOstrelRegionModeler, IntersectionRecordsHoldParametersAndEndCodes)
{
  CWyOstrelRegionModeler modeler;
  // The circle is always the first curve, so param1 and code1 belong to it and param2 and code2 to
  // the line.
  const OdDbCurvePtr unit = OdDbCurve::cast(circle(0, 1).get());
  struct Case
  {
    const char* name;
    OdDbCurvePtr other;
    std::vector<OdGePoint3d> points;
    std::vector<ReadRecord> records;
  };
  // The circle runs from angle 0 at (1, 0); a line over 0..length.
  const Case cases[] = {
    {"line through the centre", line({-2, 0, 0}, {2, 0, 0}), {{-1, 0, 0}, {1, 0, 0}},
     {{kPi, 1, 0, 0}, {0, 3, 1, 0}}},
    {"line from the top", line({0, 1, 0}, {0, 3, 0}), {{0, 1, 0}}, {{kPi / 2, 0, 0, 1}}},
    {"line ending on the left", line({-3, 0, 0}, {-1, 0, 0}), {{-1, 0, 0}}, {{kPi, 2, 0, 2}}},
    {"line apart", line({-3, 5, 0}, {3, 5, 0}), {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<OdGePoint3d> points;
    std::vector<CWyCurveIntersection> records;
    // Curves that don't meet are no failure: the line apart must also give true, with both vectors
    // empty.
    ASSERT_TRUE(modeler.CurveIntersections(unit, c.other, points, records));
    ASSERT_EQ(points.size(), c.points.size());
    ASSERT_EQ(records.size(), points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i)
    {
      // In either order.
      std::size_t k = 0;
      // The search stops at points.size() when no point matches, and the assertion after it ends
      // the test before records[k] could be read out of range. Points and records run in parallel,
      // so k serves both.
      while (k < points.size() && points[k].distanceTo(c.points[i]) > 1e-12)
        ++k;
      ASSERT_LT(k, points.size()) << "point " << i;
      const ReadRecord r = read(records[k]);
      EXPECT_NEAR(r.param1, c.records[i].param1, 1e-12);
      EXPECT_NEAR(r.param2, c.records[i].param2, 1e-12);
      EXPECT_EQ(r.code1, c.records[i].code1);
      EXPECT_EQ(r.code2, c.records[i].code2);
    }
  }
}

TEST(WyOstrelRegionModeler, OffsetsAndBoxes)
{
  CWyOstrelRegionModeler modeler;
  std::vector<OdDbCurvePtr> offsets;
  // A positive distance widens the circle, 1 + 0.5 = 1.5. With -2 the radius would be 1 - 2 = -1,
  // so that offset must be refused.
  ASSERT_TRUE(modeler.MakeOffsetCurves(OdDbCurve::cast(circle(0, 1).get()), 0.5, 0, offsets));
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_DOUBLE_EQ(OdDbCircle::cast(offsets[0].get())->radius(), 1.5);
  EXPECT_FALSE(modeler.MakeOffsetCurves(OdDbCurve::cast(circle(0, 1).get()), -2.0, 0, offsets));

  OdDbRegionPtr disc;
  ASSERT_TRUE(modeler.RegionFromCurves(arrayOf({circle(0, 1)}), disc));
  // The box starts away from the disc to show that extents are merged: the disc brings the minimum
  // x down to -1, while the maximum y of 6 must survive exactly, hence the zero tolerance.
  OdGeExtents3d box(OdGePoint3d(5, 5, 0), OdGePoint3d(6, 6, 0));
  ASSERT_TRUE(modeler.GetEntityExtents(OdDbEntityPtr(disc), box));
  EXPECT_NEAR(box.minPoint().x, -1.0, 1e-9);
  EXPECT_NEAR(box.maxPoint().y, 6.0, 0.0) << "added to the box given";
  OdGeExtents3d curveBox;
  ASSERT_TRUE(modeler.GetCurveExtents(line({0, 0, 0}, {2, 3, 0}), curveBox));
  EXPECT_EQ(curveBox.maxPoint(), OdGePoint3d(2, 3, 0));
  EXPECT_FALSE(modeler.GetEntityExtents(OdDbEntityPtr(), box));
}

// The curves of the vector, each released once read.
std::string kindsOf(std::vector<OdDbCurve*>& curves, double& length)
{
  std::string kinds;
  length = 0.0;
  for (OdDbCurve* pCurve : curves)
  {
    double end = 0.0, distance = 0.0;
    pCurve->getEndParam(end);
    // The distance at the end parameter is the curve's full length, for a circle 2 pi r.
    pCurve->getDistAtParam(end, distance);
    length += distance;
    kinds += OdDbLine::cast(pCurve).get() ? 'L' : OdDbCircle::cast(pCurve).get() ? 'C' : '?';
    // Gives up the reference held through the raw pointer, so the curve must not be used after
    // this line.
    pCurve->release();
  }
  // The pointers left may dangle by now; clearing also lets the same vector serve the next
  // extraction.
  curves.clear();
  return kinds;
}

TEST(WyOstrelRegionModeler, BorderCurvesPieceBoxesAndEdgesOfARing)
{
  CWyOstrelRegionModeler modeler;
  OdDbRegionPtr ring;
  ASSERT_TRUE(modeler.RegionFromCurves(arrayOf({circle(0, 2), circle(0, 1)}), ring));

  // Starts with one null entry, so that appending (1 + 2 = 3) can be told from replacing; the loop
  // over the radii skips it.
  std::vector<OdDbCurvePtr> border(1);
  ASSERT_TRUE(modeler.GetBorderCurves(OdDbEntityPtr(ring), border));
  ASSERT_EQ(border.size(), 3u) << "appended";
  std::vector<double> radii;
  for (std::size_t i = 1; i < border.size(); ++i)
    radii.push_back(OdDbCircle::cast(border[i].get())->radius());
  EXPECT_EQ(radii, (std::vector<double>{2.0, 1.0})) << "the outer loop first";

  // Two ring pieces apart explode into regions, their curves in turn.
  OdDbRegionPtr two;
  ASSERT_TRUE(modeler.RegionFromCurves(arrayOf({circle(0, 1), circle(5, 1)}), two));
  border.clear();
  ASSERT_TRUE(modeler.GetBorderCurves(OdDbEntityPtr(two), border));
  EXPECT_EQ(border.size(), 2u);
  // An empty region and an entity that is no region are both refused, and the two curves already
  // gathered must stay.
  EXPECT_FALSE(modeler.GetBorderCurves(OdDbEntityPtr(OdDbRegion::createObject()), border));
  EXPECT_FALSE(modeler.GetBorderCurves(OdDbEntityPtr(line({0, 0, 0}, {1, 0, 0})), border));
  EXPECT_EQ(border.size(), 2u) << "nothing appended on failure";

  // The face's box is the outer circle's, each edge's its circle's.
  OdGeExtents3d faceBox, edgeBoxes;
  ASSERT_TRUE(modeler.GetFaceExtents(OdDbEntityPtr(ring), OdDbSubentId(OdDb::kFaceSubentType, 1), faceBox));
  EXPECT_TRUE(faceBox.minPoint().isEqualTo(OdGePoint3d(-2, -2, 0), OdGeTol(1e-7)));
  EXPECT_TRUE(faceBox.maxPoint().isEqualTo(OdGePoint3d(2, 2, 0), OdGeTol(1e-7)));
  std::vector<double> widths;
  // Subentity indices start at 1. The order of the edges is left open, so the widths are sorted
  // before they are compared with the diameters 2 and 4.
  for (int e = 1; e <= 2; ++e)
  {
    OdGeExtents3d box;
    ASSERT_TRUE(modeler.GetEdgeExtents(OdDbEntityPtr(ring), OdDbSubentId(OdDb::kEdgeSubentType, e), box));
    widths.push_back(box.maxPoint().x - box.minPoint().x);
  }
  std::sort(widths.begin(), widths.end());
  EXPECT_NEAR(widths[0], 2.0, 1e-7);
  EXPECT_NEAR(widths[1], 4.0, 1e-7);
  const OdGeExtents3d kept(OdGePoint3d(7, 7, 7), OdGePoint3d(8, 8, 8));
  // Three ways to miss the ring's only face: an index past the last, a subentity of the wrong
  // type, and index 0. Each must leave the box as it was.
  for (const OdDbSubentId& id : {OdDbSubentId(OdDb::kFaceSubentType, 2), OdDbSubentId(OdDb::kEdgeSubentType, 1),
                                 OdDbSubentId(OdDb::kFaceSubentType, 0)})
  {
    OdGeExtents3d box = kept;
    EXPECT_FALSE(modeler.GetFaceExtents(OdDbEntityPtr(ring), id, box));
    EXPECT_EQ(box.minPoint(), kept.minPoint());
  }
  OdGeExtents3d box = kept;
  EXPECT_FALSE(modeler.GetEdgeExtents(OdDbEntityPtr(ring), OdDbSubentId(OdDb::kEdgeSubentType, 3), box));
  EXPECT_FALSE(modeler.GetEdgeExtents(OdDbEntityPtr(circle(0, 1)), OdDbSubentId(OdDb::kEdgeSubentType, 1), box));

  std::vector<OdDbCurve*> curves;
  double length = 0.0;
  // Both circles count: 2 pi * 2 + 2 pi * 1 = 6 pi.
  ASSERT_EQ(modeler.ExtractEdges(OdDbEntityPtr(ring), curves), eOk);
  EXPECT_EQ(kindsOf(curves, length), "CC");
  EXPECT_NEAR(length, 6 * kPi, 1e-9);
  OdGeVector3d down(0, 0, -1);
  ASSERT_EQ(modeler.ExtractFaceEdges(OdDbEntityPtr(ring), OdDbSubentId(OdDb::kFaceSubentType, 1), curves, &down),
            eOk);
  EXPECT_EQ(kindsOf(curves, length), "CC");
  // The error tells the cases apart: a face index the region lacks is invalid input, an entity
  // that is no region is not applicable. Neither may leave curves behind, as nobody would release
  // them.
  EXPECT_EQ(modeler.ExtractFaceEdges(OdDbEntityPtr(ring), OdDbSubentId(OdDb::kFaceSubentType, 2), curves, nullptr),
            eInvalidInput);
  EXPECT_EQ(modeler.ExtractEdges(OdDbEntityPtr(circle(0, 1)), curves), eNotApplicable);
  EXPECT_TRUE(curves.empty());
}

TEST(WyOstrelRegionModeler, OffsetRegionsPassTheModeAndFlagThrough)
{
  CWyOstrelRegionModeler modeler;
  OdDbRegionPtr pSquare;
  ASSERT_TRUE(modeler.RegionFromCurves(arrayOf({square(5)}), pSquare));
  // The area adds a strip of width d along each side (4 * 10 d) and four quarter discs at the
  // corners (pi d^2), so d = 2 gives 180 + 4 pi. Mode 0 goes with the flag set and mode 1 with it
  // clear, and both pairs must give the same area.
  for (const double d : {0.5, 2.0})
    for (const int mode : {0, 1})
    {
      OdDbRegionPtr pResult;
      ASSERT_TRUE(modeler.MakeOffsetRegion(pSquare, d, mode, mode == 0, pResult)) << d;
      double area = 0.0;
      ASSERT_EQ(pResult->getArea(area), eOk);
      EXPECT_NEAR(area, 100 + 40 * d + kPi * d * d, 1e-9) << d;
    }
  OdDbRegionPtr pResult;
  // Moving each side of the square in by 5, half its length, leaves no area, so there is no region
  // to return.
  EXPECT_FALSE(modeler.MakeOffsetRegion(pSquare, -5.0, 0, true, pResult));
  EXPECT_FALSE(modeler.MakeOffsetRegion(OdDbRegionPtr(), 1.0, 0, true, pResult));
  EXPECT_TRUE(pResult.isNull());
}
} // namespace
