// Expected points are hand computed: the diagonals of the square (0,0)-(2,2)
// cross at (1,1), half way along each; a line y = c crosses each side of a
// polyline at the x its side has there.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <limits>

#include "db/entities/DbLine.h"
#include "db/entities/DbXline.h"
#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectDbCurvesPrivate.h"
#include "intersect/WyIntersectEntity.h"
#include "intersect/WyIntersectPE.h"
#include "intersect/WyIntersectPolyline.h"
#include "support/AssertRecorder.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyIntersect;
using DbTest::lightweight;

namespace
{
// Both ends get the same z, so the line is parallel to the XY plane. The object is created on its
// own and is not added to a database.
OdDbLinePtr line(double x0, double y0, double x1, double y1, double z = 0.0)
{
  OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(x0, y0, z));
  p->setEndPoint(OdGePoint3d(x1, y1, z));
  return p;
}

Segment3d straight(double x0, double y0, double x1, double y1)
{
  return Segment3d(0, OdGeLineSeg3d(OdGePoint3d(x0, y0, 0), OdGePoint3d(x1, y1, 0)), 0.0, 0.0, 0.0);
}

// Joins neighbouring vertices, so n vertices give n - 1 records, and none or one gives an empty
// array. The last vertex is not joined to the first.
Segments3d chain(std::initializer_list<OdGePoint2d> vertices)
{
  Segments3d out;
  // The pointer refers to an element of the initializer list, whose storage lasts for the whole
  // call, so it stays valid from one turn to the next.
  const OdGePoint2d* pPrevious = nullptr;
  for (const OdGePoint2d& v : vertices)
  {
    if (pPrevious)
      out.append(straight(pPrevious->x, pPrevious->y, v.x, v.y));
    pPrevious = &v;
  }
  return out;
}
} // namespace

TEST(WyIntersectDbCurves, CrossingLinesGiveParametersOnEachOperand)
{
  OdDbLinePtr a = line(0, 0, 2, 2), b = line(0, 2, 2, 0);
  int count = 0;
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
  ASSERT_TRUE(intersectCurveCurve(OdDbCurvePtr(a.get()), OdDbCurvePtr(b.get()), kExtendNone, kExtendNone, &count,
                                  &points, &params1, &params2, nullptr, kTol, false, false, true));
  ASSERT_EQ(count, 1);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(1, 1, 0), kTol));
  // The diagonal is about 2.83 long, so the expected 0.5 is a fraction of the line and not a
  // distance along it.
  EXPECT_NEAR(params1[0], 0.5, 1e-12);
  EXPECT_NEAR(params2[0], 0.5, 1e-12);
}

TEST(WyIntersectDbCurves, LineThenXlineKeepsTheLinesParameterFirst)
{
  OdDbLinePtr a = line(0, 0, 4, 0);
  OdDbXlinePtr x = OdDbXline::createObject();
  // The base point is at y = 5 and the direction points up, so the crossing at (1, 0) is behind
  // it; the xline must work in both directions.
  x->setBasePoint(OdGePoint3d(1, 5, 0));
  x->setUnitDir(OdGeVector3d(0, 1, 0));
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
  ASSERT_TRUE(intersectLineLine(a, x, kExtendNone, kExtendNone, nullptr, &points, &params1, &params2, nullptr, kTol,
                                false, false));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(1, 0, 0), kTol));
  // The crossing is at x = 1 on a line of length 4, hence 1 / 4. The first parameter array belongs
  // to the first operand, whatever the kinds are.
  EXPECT_NEAR(params1[0], 0.25, 1e-12);
}

TEST(WyIntersectDbCurves, SameLineTwiceWritesNothing)
{
  OdDbLinePtr a = line(0, 0, 2, 2);
  // Passing one object as both operands is answered before any output is touched: even without
  // appending, the count of 7 and the old point stay. This differs from lines that merely do not
  // meet, where the outputs are cleared.
  int count = 7;
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  EXPECT_FALSE(intersectLineLine(a, a, kExtendNone, kExtendNone, &count, &points, nullptr, nullptr, nullptr, kTol,
                                 false, false));
  EXPECT_EQ(count, 7);
  EXPECT_EQ(points.size(), 1u);
}

TEST(WyIntersectPolyline, RecordsAreVisitedFirstLastThenBetween)
{
  // Four sides of a zig-zag, each crossed once by y = 0.5 at x = 0.5, 1.5, 2.5, 3.5.
  const Segments3d segments = chain({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
  const OdGeLine3d across(OdGePoint3d(0, 0.5, 0), OdGeVector3d(1, 0, 0));
  OdGePoint3dArray points;
  ASSERT_TRUE(intersectSegmentsCurve(segments, across, kExtendNone, kExtendNone, nullptr, &points, nullptr, nullptr,
                                     nullptr, kTol, false, false, true, false));
  ASSERT_EQ(points.size(), 4u);
  // The order is first record, last record, then the inner ones from the front. Points therefore
  // do not come sorted along the polyline, and a caller that needs them so must sort them.
  const double xs[] = {0.5, 3.5, 1.5, 2.5};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(points[i].x, xs[i], 1e-12) << i;
}

TEST(WyIntersectPolyline, OnlyTheOpenEndsExtend)
{
  // The carrying lines of the end records meet x = 5 beyond the end vertices;
  // the middle record's carrying line would meet it at (5, 1).
  const Segments3d segments = chain({{0, 0}, {1, 1}, {2, 1}, {3, 2}});
  const OdGeLine3d vertical(OdGePoint3d(5, 0, 0), OdGeVector3d(0, 1, 0));
  const OdGeLine3d low(OdGePoint3d(0, -3, 0), OdGeVector3d(1, 0, 0));
  // Open, the chain extends backwards from (0, 0) and forwards from (3, 2). The last record
  // follows y = x - 1 and meets x = 5 at (5, 4); the first follows y = x and meets y = -3 at (-3,
  // -3). Each record extends only at its free end, so each line is met once and not twice. Closed,
  // there is no free end and the mask has no effect.
  struct Case
  {
    const OdGeLine3d* pOther;
    bool closed;
    unsigned int expected;
  } cases[] = {{&vertical, false, 1}, {&vertical, true, 0}, {&low, false, 1}, {&low, true, 0}};
  for (const Case& c : cases)
  {
    OdGePoint3dArray points;
    intersectSegmentsCurve(segments, *c.pOther, kExtendBoth, kExtendNone, nullptr, &points, nullptr, nullptr, nullptr,
                           kTol, false, false, true, c.closed);
    ASSERT_EQ(points.size(), c.expected) << c.closed;
    // The point (5, 1) would appear if the middle record were extended too.
    for (const OdGePoint3d& p : points)
      EXPECT_FALSE(p.isEqualTo(OdGePoint3d(5, 1, 0), kTol));
  }
}

TEST(WyIntersectPolyline, SelfIntersectionReportsCrossingsNotVertices)
{
  // A bow tie: the first record crosses the third at (1, 1).
  const Segments3d segments = chain({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  int count = 0;
  OdGePoint3dArray points;
  // The same array is passed as both operands, with the flag for self-intersection set.
  // Neighbouring records share the vertices (2, 2) and (2, 0), and these must not be reported.
  ASSERT_TRUE(intersectSegmentsSegments(segments, segments, kExtendNone, kExtendNone, &count, &points, nullptr,
                                        nullptr, nullptr, kTol, false, false, true, true, false, false));
  // The count of 1 also shows that the pair of first and third record is reported once, not again
  // with the two exchanged.
  ASSERT_EQ(count, 1);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(1, 1, 0), kTol));
}

TEST(WyIntersectPolyline, LongPolylinesReserveLinearly)
{
  // The first set is a row of 2000 unit steps along the x axis, the second 2000 separate upright
  // strokes. Each stroke crosses the middle of exactly one step, which gives 2000 points.
  Segments3d a, b;
  for (int i = 0; i < 2000; ++i)
  {
    a.append(straight(i, 0, i + 1, 0));
    b.append(straight(i + 0.5, -1, i + 0.5, 1));
  }
  OdGePoint3dArray points;
  ASSERT_TRUE(intersectSegmentsSegments(a, b, kExtendNone, kExtendNone, nullptr, &points, nullptr, nullptr, nullptr,
                                        kTol, false, false, true, false, false, false));
  EXPECT_EQ(points.size(), 2000u);
  // Room reserved for each pair of records would come to 2000 * 2000 = 4000000 entries. The limit
  // of ten times the result allows ordinary growth but not that.
  EXPECT_LT(points.physicalLength(), 20000u);
}

TEST(WyIntersectDbCurves, PolylineAgainstLineThroughTheCache)
{
  // Declared first, so it is destroyed last and outlives the polyline and the line.
  CWyObjectManagerHost host;
  OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}});
  OdDbLinePtr l = line(0, 0.5, 4, 0.5);
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
  ASSERT_TRUE(intersectPolylineLine(p, l, kExtendNone, kExtendNone, nullptr, &points, &params1, &params2, nullptr,
                                    kTol, false, false, true));
  EXPECT_EQ(points.size(), 4u);
  // Each point has its parameter on both operands, so the three arrays must have the same size.
  EXPECT_EQ(params1.size(), 4u);
  EXPECT_EQ(params2.size(), 4u);
}

TEST(WyIntersectDbCurves, OtherEntitiesOnlyGrowTheExtents)
{
  OdDbLinePtr a = line(0, 0, 2, 2);
  OdDbXlinePtr x = OdDbXline::createObject();
  int count = 3;
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  OdGeWcsExtents3d extents;
  // The casts select the overload for general entities, and they give the null pointer a type. The
  // null operand is accepted and simply yields no meeting.
  EXPECT_FALSE(intersectCurveCurve(static_cast<const OdDbEntity*>(a.get()), static_cast<const OdDbEntity*>(nullptr),
                                   kExtendNone, kExtendNone, &count, &points, nullptr, nullptr, &extents, kTol, false,
                                   false, true));
  // Unlike the call with one line given twice, this one does clear the old count and points.
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(points.isEmpty());
  // The null operand adds nothing, so the box is that of the diagonal alone.
  EXPECT_TRUE(extents.minPoint().isEqualTo(OdGePoint3d(0, 0, 0), kTol));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(OdGePoint3d(2, 2, 0), kTol));
}

TEST(WyIntersectEntity, ResultCodesAndStatus)
{
  // The values that the application and its add-ins test for.
  static_assert(kNothingAdded == 4 && kUnknownRequest == 5);
  OdDbLinePtr a = line(0, 0, 2, 2), b = line(0, 2, 2, 0), far = line(10, 0, 12, 0);
  OdGePoint3dArray points;
  // The value 7 is none that the call writes in this test, so it shows whether the status was
  // written at all.
  int status = 7;
  EXPECT_EQ(intersectWith(a.get(), static_cast<const OdDbEntity*>(nullptr), 0, OdDb::kOnBothOperands, points, kTol,
                          false, false, &status),
            kNothingAdded);
  // With a null operand the call returns before it writes the status.
  EXPECT_EQ(status, 7);
  EXPECT_EQ(intersectWith(static_cast<const OdDbEntity*>(a.get()), b.get(), 0, static_cast<OdDb::Intersect>(4),
                          points, kTol, false, false, &status),
            kUnknownRequest);
  // An unknown request, here 4, does set the status to 0, although no intersection is tried.
  EXPECT_EQ(status, 0);
  // The caller's own points stay, duplicates among them included.
  points.append(OdGePoint3d(5, 5, 5));
  // Two equal points are put in on purpose: if duplicates were removed from the whole array, one
  // of them would disappear.
  points.append(OdGePoint3d(5, 5, 5));
  EXPECT_EQ(intersectWith(static_cast<const OdDbEntity*>(a.get()), b.get(), 0, OdDb::kOnBothOperands, points, kTol,
                          false, false, &status),
            0);
  EXPECT_EQ(status, 1);
  // The two own points stay in front and the new one is added behind them, so it is found at index
  // 2.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_TRUE(points[2].isEqualTo(OdGePoint3d(1, 1, 0), kTol));
  // Found again: nothing new.
  EXPECT_EQ(intersectWith(static_cast<const OdDbEntity*>(a.get()), b.get(), 0, OdDb::kOnBothOperands, points, kTol,
                          false, true, &status),
            kNothingAdded);
  EXPECT_EQ(points.size(), 3u);
  EXPECT_EQ(intersectWith(static_cast<const OdDbEntity*>(a.get()), far.get(), 0, OdDb::kOnBothOperands, points, kTol,
                          false, false, &status),
            kNothingAdded);
  // Lines that do not meet return the same code as a point already present or a null operand.
  EXPECT_EQ(status, 0);
  // Extended, the far line y = 0 meets y = x at the origin.
  OdGePoint3dArray extended;
  // The request extends the first operand only. The line from x = 10 to x = 12 reaches back to (0,
  // 0), which is the start of the diagonal and needs no extension there.
  EXPECT_EQ(intersectWith(static_cast<const OdDbEntity*>(far.get()), a.get(), 0, OdDb::kExtendThis, extended, kTol,
                          false, false, &status),
            0);
  ASSERT_EQ(extended.size(), 1u);
  EXPECT_TRUE(extended[0].isEqualTo(OdGePoint3d(0, 0, 0), kTol));
}

TEST(WyIntersectEntity, PolylineDecomposedIntoItsPieces)
{
  CWyObjectManagerHost host;
  OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}});
  OdDbLinePtr l = line(0, 0.5, 4, 0.5);
  // Taken whole or piece by piece, the polyline must give the same four points, with none lost or
  // doubled at the vertices.
  for (const bool decompose : {false, true})
  {
    OdGePoint3dArray points;
    int status = 0;
    EXPECT_EQ(intersectWith(static_cast<const OdDbEntity*>(p.get()), l.get(), 0, OdDb::kOnBothOperands, points,
                            kTol, false, decompose, &status),
              0);
    // The status stays 1 although four points are found: it is a yes or no, not a count.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(points.size(), 4u) << decompose;
  }
}

namespace
{
// Records each request by writing its number into the x of a point, so the test can read from the
// array which calls arrived and in what order. The other overrides add nothing.
class CountingPE : public CWyIntersectPE
{
public:
  OdResult intersectWith(const OdDbEntity*, const OdDbEntity*, OdDb::Intersect intType, OdGePoint3dArray& points,
                         OdGsMarker, OdGsMarker) const override
  {
    points.append(OdGePoint3d(intType, 0, 0));
    // One request fails after its point has been added, which lets the test tell a call that
    // failed from one that never arrived.
    return intType == OdDb::kExtendBoth ? eInvalidInput : eOk;
  }
  OdResult intersectWith(const OdDbEntity*, const OdDbEntity*, OdDb::Intersect, const OdGePlane&,
                         OdGePoint3dArray&, OdGsMarker, OdGsMarker) const override
  {
    return eOk;
  }
  OdResult boundingBoxIntersectWith(const OdDbEntity*, const OdDbEntity*, OdDb::Intersect, OdGePoint3dArray&,
                                    OdGsMarker, OdGsMarker) const override
  {
    return eOk;
  }
  OdResult boundingBoxIntersectWith(const OdDbEntity*, const OdDbEntity*, OdDb::Intersect, const OdGePlane&,
                                    OdGePoint3dArray&, OdGsMarker, OdGsMarker) const override
  {
    return eOk;
  }
};
} // namespace

TEST(WyIntersectPE, RegistersOnceAndCallsTheEntitysExtension)
{
  AssertRecorder recorder;
  // The class description is global state. This test needs it unregistered at the start and
  // removes it again at the end.
  ASSERT_EQ(CWyIntersectPE::desc(), nullptr);
  CWyIntersectPE::rxInit();
  OdRxClass* pDesc = CWyIntersectPE::desc();
  ASSERT_NE(pDesc, nullptr);
  // A second registration throws and leaves the first description in place, as the next check
  // shows.
  EXPECT_THROW(CWyIntersectPE::rxInit(), OdError);
  EXPECT_EQ(CWyIntersectPE::desc(), pDesc);
  EXPECT_TRUE(CWyIntersectPE::pseudoConstructor().isNull());

  OdDbLinePtr a = line(0, 0, 1, 0), b = line(0, 1, 1, 1);
  OdGePoint3dArray points;
  // No extension is attached to the line class yet, so the call throws and adds no point.
  EXPECT_THROW(CWyIntersectPE::intersectWith(a.get(), b.get(), points), OdError);
  OdRxObjectPtr pExtension = OdRxObjectImpl<CountingPE>::createObject();
  // The extension is attached to the class and not to an object, so the lines created earlier find
  // it as well.
  OdDbLine::desc()->addX(pDesc, pExtension.get());
  EXPECT_TRUE(CWyIntersectPE::intersectWith(a.get(), b.get(), points));
  EXPECT_TRUE(CWyIntersectPE::sIntersectWith(a.get(), b.get(), OdDb::kExtendArg, points));
  // The error code becomes false, but the point added before the failure stays in the array, which
  // is why three are counted.
  EXPECT_FALSE(CWyIntersectPE::sIntersectWith(a.get(), b.get(), OdDb::kExtendBoth, points));
  ASSERT_EQ(points.size(), 3u);
  // The call without a request passed 0 on, which is the request that extends neither operand.
  EXPECT_EQ(points[0].x, 0.0);
  EXPECT_EQ(points[1].x, 2.0);
  EXPECT_EQ(points[2].x, 3.0);
  // Must come before the class is unregistered, because its description is the key under which the
  // extension is stored.
  OdDbLine::desc()->delX(pDesc);

  CWyIntersectPE::rxUninit();
  EXPECT_EQ(CWyIntersectPE::desc(), nullptr);
  EXPECT_THROW(CWyIntersectPE::rxUninit(), OdError);
  // Exactly two messages, in this order: one for the second registration, one for the second
  // removal. The call without an extension threw too, but recorded no text.
  EXPECT_THAT(recorder.texts(), ::testing::ElementsAre("Class [\"\"CWyIntersectPE\"\"] is already initialized.",
                                                       "Class [\"\"CWyIntersectPE\"\"] is not initialized yet."));
}
