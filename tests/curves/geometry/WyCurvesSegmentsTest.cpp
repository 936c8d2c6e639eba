// Expected points and tangents come from the closed form of a circle,
// c + r (cos t, sin t), and from hand computation.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// A line whose end points cannot be read.
class Endless : public OdDbLine
{
public:
  // Without parameters there is no place at which to evaluate the ends, and a segment on such a
  // curve is expected to answer with the origin.
  OdResult getStartParam(double&) const override { return eInvalidInput; }
  OdResult getEndParam(double&) const override { return eInvalidInput; }
};
} // namespace

TEST(WyCurvesSegmentRecords, ArcDegeneracyReasons)
{
  struct Case
  {
    const char* name;
    OdGeCircArc3d arc;
    OdGeTol tol;
    bool degenerate;
    int reason;
  };
  const OdGePoint3d c(1, 2, 3);
  // Reason 1 is a radius of at most half the vector tolerance, the limit itself included. Reason 2
  // is a sweep too short for the point tolerance: in the last case the arc is 1e-3 long and the
  // point tolerance, the second argument of OdGeTol, is 1e-2. Full and nearly full circles also
  // have ends that coincide but are not degenerate, so comparing the end points cannot be enough.
  const Case cases[] = {
    {"radius within half the vector tolerance", {c, OdGeVector3d::kZAxis, 0.4e-10}, kTol, true, 1},
    {"radius at half the vector tolerance", {c, OdGeVector3d::kZAxis, 0.5e-10}, kTol, true, 1},
    {"tiny sweep", {c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 1e-12}, kTol, true, 2},
    {"full circle", {c, OdGeVector3d::kZAxis, 1.0}, kTol, false, 0},
    {"nearly a full turn", {c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 2 * kPi - 1e-12}, kTol, false, 0},
    {"quarter arc", {c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi / 2}, kTol, false, 0},
    {"small arc, coarse points", {c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 1e-3}, OdGeTol(1e-10, 1e-2), true, 2},
  };
  for (const Case& k : cases)
  {
    // Starting at 7, which no case expects, shows that the reason is written even when the answer
    // is no, as 0. The pointer is optional, as the call without it shows.
    int reason = 7;
    EXPECT_EQ(IsGeObjectDegenerated(k.arc, k.tol, &reason), k.degenerate) << k.name;
    EXPECT_EQ(reason, k.reason) << k.name;
    EXPECT_EQ(IsGeObjectDegenerated(k.arc, k.tol), k.degenerate) << k.name;
    const OdGeCircArc2d flat(OdGePoint2d(c.x, c.y), k.arc.radius(), k.arc.startAng(), k.arc.endAng());
    reason = 7;
    EXPECT_EQ(IsGeObjectDegenerated(flat, k.tol, &reason), k.degenerate) << k.name;
    EXPECT_EQ(reason, k.reason) << k.name;
  }
}

TEST(WyCurvesSegmentRecords, PiecesByKind)
{
  const OdGeLineSeg2d line(OdGePoint2d(1, 1), OdGePoint2d(4, 5));
  const OdGeCircArc2d ccw(OdGePoint2d(0, 0), 1.0, 0.0, kPi / 2);
  // The last argument makes the angles run clockwise, so the quarter goes from (1, 0) to (0, -1)
  // rather than to (0, 1).
  const OdGeCircArc2d cw(OdGePoint2d(0, 0), 1.0, 0.0, kPi / 2, OdGeVector2d::kXAxis, true);
  struct Case
  {
    const char* name;
    GePolylineSegment2d segment;
    OdGePoint2d start, end;
    OdGeVector2d startTangent, endTangent;
  };
  // Built from a line but then marked with a kind that is treated as neither line nor arc. Such a
  // segment answers with zero points and tangents and is not called degenerate, so a false from
  // IsDegenerated says nothing about its geometry.
  GePolylineSegment2d none(3, line, 0.0, 1.0, 2.0);
  none.m_kind = 2;
  // A bulge is the tangent of a quarter of the swept angle, so a quarter circle has tan(pi / 8),
  // about 0.414, with a minus sign when it runs clockwise. The line's tangent is (3, 4) / 5 =
  // (0.6, 0.8).
  const Case cases[] = {
    {"line", {0, line, 0.0, 0.5, 0.25}, {1, 1}, {4, 5}, {0.6, 0.8}, {0.6, 0.8}},
    {"counter-clockwise quarter", {1, ccw, std::tan(kPi / 8), 0, 0}, {1, 0}, {0, 1}, {0, 1}, {-1, 0}},
    {"clockwise quarter", {2, cw, -std::tan(kPi / 8), 0, 0}, {1, 0}, {0, -1}, {0, -1}, {-1, 0}},
    {"no geometry", none, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases)
  {
    EXPECT_TRUE(c.segment.StartPoint().isEqualTo(c.start)) << c.name;
    EXPECT_TRUE(c.segment.EndPoint().isEqualTo(c.end)) << c.name;
    EXPECT_TRUE(c.segment.StartTangent().isEqualTo(c.startTangent)) << c.name;
    EXPECT_TRUE(c.segment.EndTangent().isEqualTo(c.endTangent)) << c.name;
    EXPECT_FALSE(c.segment.IsDegenerated(kTol)) << c.name;
  }
  EXPECT_EQ(cases[1].segment.m_kind, kSegmentArc);
  EXPECT_EQ(cases[0].segment.m_kind, kSegmentLine);
  EXPECT_EQ(none.m_index, 3);
  EXPECT_EQ(none.m_endWidth, 2.0);

  const GePolylineSegment2d point(0, OdGeLineSeg2d(OdGePoint2d(2, 2), OdGePoint2d(2, 2 + 1e-11)), 0, 0, 0);
  EXPECT_TRUE(point.IsDegenerated(kTol));
  const GePolylineSegment3d sliver(0, OdGeCircArc3d(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                                                    1.0, 0.0, 1e-12), 0, 0, 0);
  EXPECT_TRUE(sliver.IsDegenerated(kTol));
  GePolylineSegment3d none3d(0, OdGeLineSeg3d(OdGePoint3d(), OdGePoint3d()), 0, 0, 0);
  EXPECT_TRUE(none3d.IsDegenerated(kTol));
  // The line has no length and was just found degenerate; with this kind the same data is no
  // longer judged.
  none3d.m_kind = 5;
  EXPECT_FALSE(none3d.IsDegenerated(kTol));
  EXPECT_TRUE(none3d.StartPoint().isEqualTo(OdGePoint3d::kOrigin));
  const GePolylineSegment3d arc3d(0, OdGeCircArc3d(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                                                   2.0, 0.0, kPi), 0, 0, 0);
  EXPECT_TRUE(arc3d.StartPoint().isEqualTo(OdGePoint3d(2, 0, 1)));
  EXPECT_TRUE(arc3d.EndPoint().isEqualTo(OdGePoint3d(-2, 0, 1)));
}

TEST(WyCurvesSegmentRecords, DatabaseSegmentsHoldOneReference)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(4, 6, 3));
  const long before = pLine->numRefs();
  {
    DbCurveSegment segment(4, pLine.get(), 0.5, 1.0, 2.0);
    EXPECT_EQ(pLine->numRefs(), before + 1);
    // Setting the curve that is already held must leave the count alone, neither leaking a
    // reference nor giving up the one the segment has on the line.
    segment.Set(5, pLine.get(), 0.25, 3.0, 4.0);
    EXPECT_EQ(pLine->numRefs(), before + 1);
    EXPECT_EQ(segment.m_index, 5);
    EXPECT_EQ(segment.m_bulge, 0.25);
    EXPECT_EQ(segment.m_startWidth, 3.0);
    EXPECT_EQ(segment.m_endWidth, 4.0);
    const OdDbArcPtr pArc = OdDbArc::createObject();
    segment.Set(6, pArc.get(), 0.0, 0.0, 0.0);
    EXPECT_EQ(pLine->numRefs(), before);
    EXPECT_EQ(segment.m_pCurve.get(), pArc.get());
  }
  EXPECT_EQ(pLine->numRefs(), before);
  EXPECT_EQ(DbCurveSegment().m_index, -1);
  EXPECT_TRUE(DbCurveSegment().m_pCurve.isNull());

  const DbPolylineSegment segment(0, pLine.get(), 0, 0, 0);
  EXPECT_TRUE(segment.StartPoint().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(segment.EndPoint().isEqualTo(OdGePoint3d(4, 6, 3)));
  EXPECT_TRUE(DbPolylineSegment().StartPoint().isEqualTo(OdGePoint3d::kOrigin));
  const OdSmartPtr<Endless> pEndless(new Endless, kOdRxObjAttach);
  const DbPolylineSegment unreadable(0, pEndless.get(), 0, 0, 0);
  EXPECT_TRUE(unreadable.StartPoint().isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_TRUE(unreadable.EndPoint().isEqualTo(OdGePoint3d::kOrigin));
}

TEST(WyCurvesSegmentRecords, SislHoldersDoNotOwn)
{
  SislCurveSegment2d holder;
  EXPECT_EQ(holder.m_pCurve, nullptr);
  // The holder's own address poses as a curve. This works as long as the holder just stores the
  // pointer; freeing it or reading it as a curve would go wrong here.
  SISLCurve* const pFake = reinterpret_cast<SISLCurve*>(&holder);
  holder.set(pFake);
  EXPECT_EQ(holder.m_pCurve, pFake);
  holder.clear();
  EXPECT_EQ(holder.m_pCurve, nullptr);
  EXPECT_EQ(SislCurveSegment3d(pFake).m_pCurve, pFake);
  // The coefficient records are plain runs of doubles.
  static_assert(sizeof(SislRationalCoef3d) == 4 * sizeof(double));
  static_assert(sizeof(SislNonRationalCoef2d) == 2 * sizeof(double));
  static_assert(offsetof(SplineFrenetFrame3d, m_binormal) == 3 * sizeof(OdGeNormal3d));
}

TEST(WyCurvesSegmentRecords, DegenerateDatabaseCurves)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 1, 1));
  pLine->setEndPoint(OdGePoint3d(1, 1, 1 + 1e-11));
  EXPECT_TRUE(IsDbObjectDegenerated(pLine.get(), kTol));
  // The cast selects the overload for a general curve, which must find out by itself that it was
  // given a line.
  EXPECT_TRUE(IsDbObjectDegenerated(static_cast<const OdDbCurve*>(pLine.get()), kTol));
  pLine->setEndPoint(OdGePoint3d(2, 1, 1));
  EXPECT_FALSE(IsDbObjectDegenerated(static_cast<const OdDbCurve*>(pLine.get()), kTol));
  EXPECT_FALSE(DbPolylineSegment(0, pLine.get(), 0, 0, 0).IsDegenerated(kTol));

  // For a default ellipse, a ray and a null pointer the answer is false, so a caller cannot take
  // false as proof that there is a usable curve.
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  EXPECT_FALSE(IsDbObjectDegenerated(pEllipse.get(), kTol));
  const OdDbRayPtr pRay = OdDbRay::createObject();
  EXPECT_FALSE(IsDbObjectDegenerated(pRay.get(), kTol));
  EXPECT_FALSE(IsDbObjectDegenerated(static_cast<const OdDbCurve*>(nullptr), kTol));
}
