/*
 * Offsets lightweight and 2D polylines through DoOffset and compares the resulting entities with
 * areas, vertex counts, bulges and widths worked out by hand or read from a table. Sources come
 * from plain vertex lists, or from a DXF fixture in the last test. DoOffset is given no gap type:
 * the fake host carries that setting, so a host has to exist, with its setting in place, before
 * the call. Its return value tells failure from success, and the output array holds the pieces,
 * which may be none even on success.
 */
#include "regions/offset/WyOffsetPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "curves/geometry/WyPlineEx.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbVertex.h"
#include "fm/FMContour2D.h"
#include "ge/GeMatrix2d.h"
#include "ge/sisl/SislAbort.h"
#include "host/FakeHost.h"
#include "support/DxfFixture.h"
#include "support/OracleTable.h"

namespace
{
using WyCurvesHelper::DoOffset;

const OdGeTol kTol(1e-10, 1e-10);
const double kPi = 3.141592653589793;

// The bulge is the tangent of a quarter of the arc's angle and, like the widths, belongs to the
// segment from this vertex to the next: 0 is a straight line, 1 a counter-clockwise half circle.
struct Vertex
{
  double x, y, bulge, startWidth, endWidth;
};

OdDbPolylinePtr lightweight(const std::vector<Vertex>& vertices, bool closed)
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const Vertex& v : vertices)
    pPolyline->addVertexAt(pPolyline->numVerts(), OdGePoint2d(v.x, v.y), v.bulge, v.startWidth, v.endWidth);
  pPolyline->setClosed(closed);
  return pPolyline;
}

OdDb2dPolylinePtr polyline2d(const std::vector<Vertex>& vertices, bool closed)
{
  OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
  for (const Vertex& v : vertices)
  {
    OdSmartPtr<OdDb2dVertex> pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.x, v.y, 0.0));
    pVertex->setBulge(v.bulge);
    pVertex->setStartWidth(v.startWidth);
    pVertex->setEndWidth(v.endWidth);
    pPolyline->appendVertex(pVertex);
  }
  if (closed)
    pPolyline->makeClosed();
  return pPolyline;
}

// The order is counter-clockwise, so a positive distance, which goes to the left of the path,
// shrinks the square and a negative one grows it.
const std::vector<Vertex> kSquare = {{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {0, 10, 0, 0, 0}};

std::vector<Vertex> moved(std::vector<Vertex> vertices, double by)
{
  for (Vertex& v : vertices)
  {
    v.x += by;
    v.y += by;
  }
  return vertices;
}

// The area the polyline encloses, measured moved back by (by, by).
template <class Polyline>
double areaOf(const OdRxObjectPtr& pObject, double by = 0.0)
{
  const OdSmartPtr<Polyline> pPolyline = Polyline::cast(pObject.get());
  EXPECT_FALSE(pPolyline.isNull());
  // EXPECT_FALSE only records the failure and carries on, so a failed cast has to leave here
  // before the pointer is used.
  if (pPolyline.isNull())
    return 0.0;
  FacetModeler::Contour2D contour;
  WyPlineEx::convertToAECGe(pPolyline.get(), contour, nullptr, 1);
  // Around 1e6 the products of coordinates reach 1e12, where neighbouring doubles are about 1e-4
  // apart. Moving the contour back before measuring keeps that rounding out of the area, which is
  // compared to within 1e-9 of its value.
  contour.transformBy(OdGeMatrix2d::translation(OdGeVector2d(-by, -by)));
  return std::fabs(contour.signedArea());
}

TEST(WyOffsetPolyline, GapTypeFromTheSetting)
{
  using namespace WyCurvesHelper;
  EXPECT_EQ(WyOffset::GetGapType(kGapTypeFillet), OdGe::kFillet);
  EXPECT_EQ(WyOffset::GetGapType(kGapTypeChamfer), OdGe::kChamfer);
  // Values outside the enumeration, negative ones included, fall back to extending the sides.
  for (const int other : {0, 3, -1, 7})
    EXPECT_EQ(WyOffset::GetGapType(GapType(other)), OdGe::kExtend) << other;
}

// The counter-clockwise 10 x 10 square by the application's gap setting,
// near the origin and a million away.
TEST(WyOffsetPolyline, SquareByGapSetting)
{
  CWyFakeHost host;
  // Offset by 1, the extended square is 12 x 12 = 144. A chamfer touches the unit circle about the
  // source corner, sqrt(2) - 1 short of the extended corner, and so cuts off a right-angled
  // triangle of area (sqrt(2) - 1)^2 = 3 - 2 sqrt(2), about 0.17, at each of the four corners.
  const double chamfer = 144.0 - 4.0 * (3.0 - 2.0 * std::sqrt(2.0));
  struct Case
  {
    OdInt16 setting;
    double d;
    double area;
    // Outwards, a fillet or chamfer adds a second vertex at each corner, giving 8. The fillet area
    // is 100 for the square, 40 for four strips of 10 x 1 and pi for four quarter discs. Inwards
    // the sides meet without a join, so every setting gives 4 vertices and 8 x 8 = 64.
    OdUInt32 vertices;
  } cases[] = {{1, -1.0, 140.0 + kPi, 8}, {0, -1.0, 144.0, 4}, {2, -1.0, chamfer, 8}, {3, -1.0, 144.0, 4},
               {1, 1.0, 64.0, 4},         {2, 1.0, 64.0, 4},    {0, 1.0, 64.0, 4}};
  for (const Case& c : cases)
  {
    host.hostAppServices.m_offsetGapType = c.setting;
    for (const double by : {0.0, 1e6})
    {
      OdRxObjectPtrArray out;
      ASSERT_TRUE(DoOffset(lightweight(moved(kSquare, by), true).get(), c.d, out, kTol)) << c.setting;
      ASSERT_EQ(out.size(), 1u);
      EXPECT_NEAR(areaOf<OdDbPolyline>(out[0], by), c.area, 1e-9 * c.area) << c.setting << " " << c.d << " " << by;
      const OdDbPolylinePtr pResult = OdDbPolyline::cast(out[0].get());
      EXPECT_TRUE(pResult->isClosed());
      EXPECT_EQ(pResult->numVerts(), c.vertices) << c.setting << " " << c.d;
      // The result is a free object that no database owns yet.
      EXPECT_TRUE(pResult->ownerId().isNull());
    }
  }
}

// The dumbbell of the squares [0,5]^2 and [7,12]x[0,5] and the bar
// [5,7]x[2,2.5], offset inwards by 1: two closed polylines of [1,4]^2 and
// [8,11]x[1,4], each with a bump 1/2 - sqrt(15)/16 - asin(1/4) between the
// round joins at the bar's corners (fillet), or without one (extend,
// chamfer).
TEST(WyOffsetPolyline, DumbbellPartsIntoItsTwoSquares)
{
  CWyFakeHost host;
  const std::vector<Vertex> dumbbell = {{0, 0, 0, 0, 0},   {5, 0, 0, 0, 0},   {5, 2, 0, 0, 0},   {7, 2, 0, 0, 0},
                                        {7, 0, 0, 0, 0},   {12, 0, 0, 0, 0},  {12, 5, 0, 0, 0},  {7, 5, 0, 0, 0},
                                        {7, 2.5, 0, 0, 0}, {5, 2.5, 0, 0, 0}, {5, 5, 0, 0, 0},   {0, 5, 0, 0, 0}};
  // The unit circles about (5, 2) and (5, 2.5) cross at y = 2.25, so the left part reaches past x
  // = 4 by twice the integral of 1 - sqrt(1 - t^2) for t from 0 to 1/4, about 0.0053. The right
  // part mirrors it, so the order of the pieces does not matter.
  const double bump = 0.5 - std::sqrt(15.0) / 16.0 - std::asin(0.25);
  for (const OdInt16 setting : {1, 2, 0})
  {
    host.hostAppServices.m_offsetGapType = setting;
    OdRxObjectPtrArray out;
    ASSERT_TRUE(DoOffset(lightweight(dumbbell, true).get(), 1.0, out, kTol)) << setting;
    ASSERT_EQ(out.size(), 2u) << setting;
    for (const OdRxObjectPtr& piece : out)
    {
      EXPECT_TRUE(OdDbPolyline::cast(piece.get())->isClosed()) << setting;
      EXPECT_NEAR(areaOf<OdDbPolyline>(piece), 9.0 + (setting == 1 ? bump : 0.0), 1e-9) << setting;
    }
  }
}

// Arcs stay arcs, and the 2D polyline gives a 2D polyline with the source's
// plane and thickness.
TEST(WyOffsetPolyline, ArcsStayArcsInBothKinds)
{
  CWyFakeHost host;
  // Two half circles of radius 5, run counter-clockwise. Offset by -1 the radius is 6 and the area
  // 36 pi; offset by 2 it is 3 and 9 pi.
  const std::vector<Vertex> disc = {{5, 0, 1, 0, 0}, {-5, 0, 1, 0, 0}};
  OdRxObjectPtrArray out;
  ASSERT_TRUE(DoOffset(lightweight(disc, true).get(), -1.0, out, kTol));
  ASSERT_EQ(out.size(), 1u);
  const OdDbPolylinePtr pOut = OdDbPolyline::cast(out[0].get());
  ASSERT_EQ(pOut->numVerts(), 2u);
  // Offsetting an arc changes its radius but not its angle, so the bulge stays 1.
  EXPECT_NEAR(pOut->getBulgeAt(0), 1.0, 1e-12);
  EXPECT_NEAR(pOut->getBulgeAt(1), 1.0, 1e-12);
  EXPECT_NEAR(areaOf<OdDbPolyline>(out[0]), 36.0 * kPi, 1e-9);

  const OdDb2dPolylinePtr p2d = polyline2d(disc, true);
  p2d->setElevation(2.5);
  p2d->setThickness(3.0);
  p2d->setColorIndex(5);
  // The array still holds the lightweight result here, so a size of 1 afterwards also shows that
  // the call replaced it.
  ASSERT_TRUE(DoOffset(p2d.get(), 2.0, out, kTol));
  ASSERT_EQ(out.size(), 1u);
  const OdDb2dPolylinePtr p2dOut = OdDb2dPolyline::cast(out[0].get());
  ASSERT_FALSE(p2dOut.isNull());
  EXPECT_EQ(p2dOut->elevation(), 2.5);
  EXPECT_EQ(p2dOut->thickness(), 3.0);
  EXPECT_EQ(p2dOut->colorIndex(), 5);
  EXPECT_TRUE(p2dOut->isClosed());
  EXPECT_NEAR(areaOf<OdDb2dPolyline>(out[0]), 9.0 * kPi, 1e-9);
}

// Widths come from the source vertex each piece lies along; a fillet's
// vertex repeats the widths of the vertex before it.
TEST(WyOffsetPolyline, WidthsFollowTheirSourceVertices)
{
  CWyFakeHost host;
  host.hostAppServices.m_offsetGapType = 1;
  const std::vector<Vertex> path = {{0, 0, 0, 0.5, 1.0}, {10, 0, 0, 2.0, 3.0}, {10, 10, 0, 4.0, 5.0}};
  OdRxObjectPtrArray out;
  ASSERT_TRUE(DoOffset(lightweight(path, false).get(), -1.0, out, kTol));
  ASSERT_EQ(out.size(), 1u);
  const OdDbPolylinePtr pOut = OdDbPolyline::cast(out[0].get());
  // (0, -1), (10, -1), fillet to (11, 0), (11, 10).
  ASSERT_EQ(pOut->numVerts(), 4u);
  // The last row belongs to the end point (11, 10), which repeats the 2 and 3 of the piece leading
  // to it. The 4 and 5 of the last source vertex, where no segment of the open path starts, turn
  // up nowhere.
  const double expected[4][2] = {{0.5, 1.0}, {0.5, 1.0}, {2.0, 3.0}, {2.0, 3.0}};
  for (unsigned int i = 0; i < 4; ++i)
  {
    double start = 0.0, end = 0.0;
    pOut->getWidthsAt(i, start, end);
    EXPECT_EQ(start, expected[i][0]) << i;
    EXPECT_EQ(end, expected[i][1]) << i;
  }
  // The fillet is a quarter circle, and tan(90 / 4 degrees) = sqrt(2) - 1.
  EXPECT_NEAR(std::fabs(pOut->getBulgeAt(1)), std::sqrt(2.0) - 1.0, 1e-12);
}

TEST(WyOffsetPolyline, FailuresGiveFalseAndNothing)
{
  CWyFakeHost host;
  const OdDbPolylinePtr pSquare = lightweight(kSquare, true);
  // Each call gets an array with an entry in it, so an empty array afterwards proves that the
  // failing call cleared it.
  const auto filled = [&] {
    OdRxObjectPtrArray out;
    out.append(OdRxObjectPtr(OdDbPolyline::createObject().get()));
    return out;
  };
  OdRxObjectPtrArray out = filled();
  EXPECT_FALSE(DoOffset(static_cast<const OdDbPolyline*>(nullptr), 1.0, out, kTol));
  EXPECT_TRUE(out.isEmpty());
  out = filled();
  EXPECT_FALSE(DoOffset(static_cast<const OdDb2dPolyline*>(nullptr), 1.0, out, kTol));
  EXPECT_TRUE(out.isEmpty());
  out = filled();
  // A single vertex has no segment to offset.
  EXPECT_FALSE(DoOffset(lightweight({{1, 1, 0, 0, 0}}, false).get(), 1.0, out, kTol));
  EXPECT_TRUE(out.isEmpty());
  out = filled();
  EXPECT_FALSE(DoOffset(polyline2d({{1, 1, 0, 0, 0}}, false).get(), 1.0, out, kTol));
  EXPECT_TRUE(out.isEmpty());
  for (const double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()})
  {
    out = filled();
    EXPECT_FALSE(DoOffset(pSquare.get(), d, out, kTol)) << d;
    EXPECT_TRUE(out.isEmpty());
    out = filled();
    EXPECT_FALSE(DoOffset(polyline2d(kSquare, true).get(), d, out, kTol)) << d;
    EXPECT_TRUE(out.isEmpty());
  }
  // An abort inside the Booleans: false, nothing, the source as it was.
  out = filled();
  // The hook stays installed after the call. The result is therefore kept in a variable and the
  // hook removed before the checks, because a failed ASSERT returns at once and would leave it
  // active for later tests.
  initRegenAbort([] { return 1; });
  const bool done = DoOffset(pSquare.get(), -1.0, out, kTol);
  initRegenAbort(nullptr);
  EXPECT_FALSE(done);
  EXPECT_TRUE(out.isEmpty());
  ASSERT_EQ(pSquare->numVerts(), 4u);
  OdGePoint2d p;
  pSquare->getPointAt(2, p);
  EXPECT_EQ(p, OdGePoint2d(10, 10));
}

TEST(WyOffsetPolyline, SmallDistancesCopyAndLargeOnesLeaveNothing)
{
  CWyFakeHost host;
  // The coincident vertex of the lightweight polyline goes; the 2D
  // polyline's stays.
  std::vector<Vertex> repeated = kSquare;
  // The corner (10, 0) now appears twice in a row, making five vertices.
  repeated.insert(repeated.begin() + 2, repeated[1]);
  OdRxObjectPtrArray out;
  // The distance is ten times the 1e-10 of kTol and still counts as none. A true offset would
  // change the area by about 40 * 1e-9 = 4e-8, far more than the 1e-12 allowed below.
  ASSERT_TRUE(DoOffset(lightweight(repeated, true).get(), 1e-9, out, kTol));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(OdDbPolyline::cast(out[0].get())->numVerts(), 4u);
  EXPECT_NEAR(areaOf<OdDbPolyline>(out[0]), 100.0, 1e-12);
  ASSERT_TRUE(DoOffset(polyline2d(repeated, true).get(), -1e-9, out, kTol));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(areaOf<OdDb2dPolyline>(out[0]), 100.0, 1e-12);

  // The middle of the square is 5 from its sides, so nothing remains from that distance on. This
  // is a success with an empty array, not a failure: callers cannot take true to mean that there
  // is a piece.
  for (const double d : {5.0, 6.0, 100.0})
  {
    ASSERT_TRUE(DoOffset(lightweight(kSquare, true).get(), d, out, kTol)) << d;
    EXPECT_TRUE(out.isEmpty()) << d;
    ASSERT_TRUE(DoOffset(polyline2d(kSquare, true).get(), d, out, kTol)) << d;
    EXPECT_TRUE(out.isEmpty()) << d;
  }
}

// A closed polyline gives closed polylines only, also where its offset
// falls apart.
TEST(WyOffsetPolyline, ClosedPolylinesGiveClosedResults)
{
  CWyFakeHost host;
  // A peanut pinched to a neck of width 2 at x = 5, offset inwards by 1.2
  // with fillets: one closed polyline per half.
  host.hostAppServices.m_offsetGapType = WyCurvesHelper::kGapTypeFillet;
  // The two sides of the neck each move in by 1.2, together 2.4 and more than its width of 2,
  // which parts the halves.
  const std::vector<Vertex> peanut = {{0, 0, 0, 0, 0},  {4, 0, 0, 0, 0}, {5, 1, 0, 0, 0}, {6, 0, 0, 0, 0},
                                      {10, 0, 0, 0, 0}, {10, 4, 0, 0, 0}, {6, 4, 0, 0, 0}, {5, 3, 0, 0, 0},
                                      {4, 4, 0, 0, 0},  {0, 4, 0, 0, 0}};
  OdRxObjectPtrArray out;
  ASSERT_TRUE(DoOffset(lightweight(peanut, true).get(), 1.2, out, kTol));
  ASSERT_EQ(out.size(), 2u);
  for (const OdRxObjectPtr& pObject : out)
    EXPECT_TRUE(OdDbPolyline::cast(pObject.get())->isClosed());
  // The figure is symmetric about x = 5, so both halves must have the same area.
  EXPECT_NEAR(areaOf<OdDbPolyline>(out[0]), areaOf<OdDbPolyline>(out[1]), 1e-9);
  // The path crosses itself at (5, 5) and runs round its two lobes in opposite senses, so either
  // sign shrinks one lobe and grows the other. Only closedness is checked, not the number of
  // pieces.
  const std::vector<Vertex> bowTie = {{0, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {10, 0, 0, 0, 0}, {0, 10, 0, 0, 0}};
  for (const double d : {1.0, -1.0})
  {
    ASSERT_TRUE(DoOffset(lightweight(bowTie, true).get(), d, out, kTol));
    for (const OdRxObjectPtr& pObject : out)
      EXPECT_TRUE(OdDbPolyline::cast(pObject.get())->isClosed()) << d;
  }
}
// The closed wide polyline that ezdxf wrote (data/dxf/pline_contours_r2000.dxf)
// offset outwards: each piece of the offset runs along one source piece and
// its vertex carries the widths ezdxf reads for that source vertex
// (data/text/pline_contours.txt), the one its start lies nearest to; a corner
// piece (both ends on the unit circle about one source vertex) repeats the
// widths of the vertex before it.
TEST(WyOffsetPolyline, WidthsOfAnEzdxfPolylineComeThrough)
{
  CWyFakeHost host;
  const OdDbDatabasePtr pDb = DbTest::readFixture("pline_contours_r2000.dxf");
  ASSERT_FALSE(pDb.isNull());
  OdDbPolylinePtr pSource;
  OdDbBlockTableRecordPtr pSpace = DbTest::modelSpace(pDb.get(), OdDb::kForRead);
  for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
    if (pIt->entity()->layer() == OdString(L"LW_CLOSED"))
      pSource = OdDbPolyline::cast(pIt->entity().get());
  ASSERT_FALSE(pSource.isNull());
  struct Expected
  {
    OdGePoint2d point;
    double startWidth, endWidth;
  };
  std::vector<Expected> expected;
  // Fields 2 and 3 hold the position, 5 and 6 the start and end width.
  for (const OracleRecord& r : oracleRecords("pline_contours.txt"))
    if (r.text(0) == "LW_CLOSED")
      expected.push_back({OdGePoint2d(r.number(2), r.number(3)), r.number(5), r.number(6)});
  ASSERT_EQ(expected.size(), 4u);

  OdRxObjectPtrArray out;
  ASSERT_TRUE(DoOffset(pSource.get(), -1.0, out, kTol));
  ASSERT_EQ(out.size(), 1u);
  const OdDbPolylinePtr pOut = OdDbPolyline::cast(out[0].get());
  EXPECT_TRUE(pOut->isClosed());
  EXPECT_EQ(pOut->elevation(), pSource->elevation());
  EXPECT_EQ(pOut->thickness(), pSource->thickness());
  const unsigned int n = pOut->numVerts();
  ASSERT_GE(n, 4u);
  // Needs a non-empty table, which the count of 4 above ensures; on a tie the earlier vertex wins.
  const auto nearest = [&](const OdGePoint2d& p) {
    const Expected* pNearest = &expected[0];
    for (const Expected& e : expected)
      if (e.point.distanceTo(p) < pNearest->point.distanceTo(p))
        pNearest = &e;
    return pNearest;
  };
  unsigned int sides = 0;
  for (unsigned int i = 0; i < n; ++i)
  {
    OdGePoint2d p, q;
    pOut->getPointAt(i, p);
    pOut->getPointAt((i + 1) % n, q);
    const Expected* pNear = nearest(p);
    // A side along a source arc also has a bulge and starts 1 away from its vertex, but it ends
    // near the next source vertex. Only a corner piece has both ends 1 away from the same one.
    const bool corner = std::fabs(pNear->point.distanceTo(p) - 1.0) < 1e-9 &&
                        std::fabs(pNear->point.distanceTo(q) - 1.0) < 1e-9 && pOut->getBulgeAt(i) != 0.0;
    double start = 0.0, end = 0.0, startBefore = 0.0, endBefore = 0.0;
    pOut->getWidthsAt(i, start, end);
    // Adding n first keeps the unsigned index from wrapping below zero: for i = 0 this is n - 1,
    // the piece that closes the polyline.
    pOut->getWidthsAt((i + n - 1) % n, startBefore, endBefore);
    EXPECT_EQ(start, corner ? startBefore : pNear->startWidth) << i;
    EXPECT_EQ(end, corner ? endBefore : pNear->endWidth) << i;
    sides += corner ? 0 : 1;
  }
  // Each of the four source pieces has to come through as one side, neither lost nor split; the
  // remaining pieces are corners.
  EXPECT_EQ(sides, 4u);
}
} // namespace
