// Wide line segments: the mitre corners at a joint with a wide line against
// sympy's exact crossings of the side lines, w / (2 sin(theta / 2)) from
// the joint (data/text/solid_segment_mitres.txt), the joins that are not
// made, the loops and planes of flat and thick bands, and Open CASCADE's
// prisms of two mitred bands, which meet without a gap or an overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solids/SolidsSegmentOcct.h"
#include "support/OracleTable.h"

using namespace SegmentTest;

namespace
{
// The corners of a flat band with both widths read off its loop
// [SL -> SR], SR -> ER, [ER -> EL], EL -> SL.
struct Corners
{
  OdGePoint3d sl, sr, el, er;
};

Corners cornersOf(const Wy::Db3dSolidFace& face)
{
  EXPECT_EQ(face.m_edges.length(), 4u);
  const std::vector<OdGePoint3d> p = loopPoints(face);
  return p.size() == 4 ? Corners{p[0], p[1], p[3], p[2]} : Corners();
}

OdGePoint3d along(double degrees, double length)
{
  return OdGePoint3d(length * cos(degrees * M_PI / 180), length * sin(degrees * M_PI / 180), 0);
}

// The square corners at a point of a band along the direction.
void squareCorners(const OdGePoint3d& at, double degrees, double width, OdGePoint3d& left, OdGePoint3d& right)
{
  const double a = degrees * M_PI / 180;
  const OdGeVector3d half(-sin(a) * width / 2, cos(a) * width / 2, 0);
  left = at + half;
  right = at - half;
}
} // namespace

TEST(WySolidsSegmentLine, MitreCornersAreTheCrossingsOfTheSideLines)
{
  const OdGePoint3d joint(0, 0, 0), back(-10, 0, 0);
  for (const OracleRecord& r : oracleRecords("solid_segment_mitres.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const bool atStart = r.text(1) == "start";
    const double turn = r.number(2), n1 = r.number(3), n2 = r.number(4), w1 = r.number(5), w2 = r.number(6);
    const bool joined = r.flag(7);
    const OdGePoint3d left(r.number(8), r.number(9), 0), right(r.number(10), r.number(11), 0);
    Call call;
    Corners got;
    OdGePoint3d squareLeft, squareRight;
    if (atStart)
    {
      const WyCurvesHelper::DbCurveSegment previous = lineSegment(back, joint, n1, n2);
      ASSERT_TRUE(call(lineSegment(joint, along(turn, 10), w1, w2), 0.0, &previous));
      got = cornersOf(call.face(0));
      squareCorners(joint, turn, w1, squareLeft, squareRight);
      EXPECT_TRUE(samePoint(got.sl, joined ? left : squareLeft)) << got.sl.x << " " << got.sl.y;
      EXPECT_TRUE(samePoint(got.sr, joined ? right : squareRight)) << got.sr.x << " " << got.sr.y;
      // The other end has no neighbour and stays square.
      squareCorners(along(turn, 10), turn, w2, squareLeft, squareRight);
      EXPECT_TRUE(samePoint(got.el, squareLeft));
      EXPECT_TRUE(samePoint(got.er, squareRight));
    }
    else
    {
      const WyCurvesHelper::DbCurveSegment next = lineSegment(joint, along(turn, 10), n1, n2);
      ASSERT_TRUE(call(lineSegment(back, joint, w1, w2), 0.0, nullptr, &next));
      got = cornersOf(call.face(0));
      squareCorners(joint, 0, w2, squareLeft, squareRight);
      EXPECT_TRUE(samePoint(got.el, joined ? left : squareLeft)) << got.el.x << " " << got.el.y;
      EXPECT_TRUE(samePoint(got.er, joined ? right : squareRight)) << got.er.x << " " << got.er.y;
      squareCorners(back, 0, w1, squareLeft, squareRight);
      EXPECT_TRUE(samePoint(got.sl, squareLeft));
      EXPECT_TRUE(samePoint(got.sr, squareRight));
    }
  }
}

TEST(WySolidsSegmentLine, EndsStaySquareWhereNoMitreIsMade)
{
  const OdGePoint3d joint(0, 0, 0);
  struct Case
  {
    const char* name;
    WyCurvesHelper::DbCurveSegment previous;
    double startWidth;
    // The line's direction, at which the neighbour would be joined.
    double degrees;
  };
  // About (10, 0), ending at the origin with its radius along X.
  const OdDbArcPtr pArc = arc(OdGePoint3d(10, 0, 0), 10.0, 90.0, 180.0);
  const std::vector<Case> cases = {
    {"collinear lines: parallel sides", lineSegment(OdGePoint3d(0, -10, 0), joint, 1, 1), 1.0, 90},
    {"a previous line of zero end width", lineSegment(OdGePoint3d(-10, 0, 0), joint, 1, 0), 1.0, 90},
    {"a previous line within the tolerance of zero", lineSegment(OdGePoint3d(-10, 0, 0), joint, 1, 1e-11), 1.0, 90},
    {"a zero start width", lineSegment(OdGePoint3d(-10, 0, 0), joint, 1, 1), 0.0, 90},
    {"a previous curve that is a circle", segmentOf(DbTest::circle(OdGePoint3d(-1, 0, 0), 1.0), 1, 1), 1.0, 90},
    {"a previous segment without a curve", WyCurvesHelper::DbCurveSegment(), 1.0, 90},
    {"a previous arc of unequal widths", segmentOf(OdDbCurvePtr(pArc), 1.0, 1.000001), 1.0, -135},
    {"a previous arc a quarter as wide", segmentOf(OdDbCurvePtr(pArc), 1.0, 1.0), 4.0, -135},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Call call;
    ASSERT_TRUE(call(lineSegment(joint, along(c.degrees, 10), c.startWidth, 1.0), 0.0, &c.previous));
    OdGePoint3d left, right;
    squareCorners(joint, c.degrees, c.startWidth, left, right);
    const std::vector<OdGePoint3d> p = loopPoints(call.face(0));
    // The start corners are those of the square end (one point for width 0).
    EXPECT_TRUE(std::count_if(p.begin(), p.end(), [&](const OdGePoint3d& q) { return samePoint(q, left); }) == 1);
    EXPECT_TRUE(std::count_if(p.begin(), p.end(), [&](const OdGePoint3d& q) { return samePoint(q, right); }) ==
                1);
  }
}

// An arc of width 1 about (10, 0) from (0, 0)'s side: its end at the origin
// with the radius along -X; the line leaves the origin at 45 degrees to the
// arc's tangent there, so its sides cross the radius (w / 2) / cos 45
// from the joint.
TEST(WySolidsSegmentLine, ALineNarrowerThanFourArcWidthsIsMitredToTheArcsRadius)
{
  const OdDbArcPtr pArc = arc(OdGePoint3d(10, 0, 0), 10.0, 90.0, 180.0);
  const WyCurvesHelper::DbCurveSegment previous = segmentOf(OdDbCurvePtr(pArc), 1.0, 1.0);
  // The arc ends at the origin running along -Y; the line turns 45 degrees.
  const OdGePoint3d joint(0, 0, 0);
  ASSERT_TRUE(samePoint(endOf(previous.m_pCurve), joint));
  for (double width : {1.0, 3.9})
  {
    SCOPED_TRACE(width);
    Call call;
    ASSERT_TRUE(call(lineSegment(joint, along(-135, 10), width, width), 0.0, &previous));
    const Corners c = cornersOf(call.face(0));
    const double reach = width / 2 / cos(M_PI / 4);
    // Both corners lie on the radius, the X axis, on either side.
    EXPECT_NEAR(c.sl.y, 0.0, 1e-9);
    EXPECT_NEAR(c.sr.y, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(c.sl.x), reach, 1e-9);
    EXPECT_NEAR(std::fabs(c.sr.x), reach, 1e-9);
    EXPECT_LT(c.sl.x * c.sr.x, 0.0);
  }
  // The same arc after the line: the line's end is mitred to its start.
  const OdDbArcPtr pNextArc = arc(OdGePoint3d(-10, 0, 0), 10.0, 0.0, 90.0);
  const WyCurvesHelper::DbCurveSegment next = segmentOf(OdDbCurvePtr(pNextArc), 1.0, 1.0);
  ASSERT_TRUE(samePoint(startOf(next.m_pCurve), joint));
  Call call;
  ASSERT_TRUE(call(lineSegment(along(-45, 10), joint, 1.0, 1.0), 0.0, nullptr, &next));
  const Corners c = cornersOf(call.face(0));
  EXPECT_NEAR(c.el.y, 0.0, 1e-9);
  EXPECT_NEAR(c.er.y, 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(c.el.x), 0.5 / cos(M_PI / 4), 1e-9);
}

TEST(WySolidsSegmentLine, ACollapsedEndLeavesItsEdgeOutOfEveryLoop)
{
  struct Case
  {
    double w1, w2, t;
    unsigned int edges[4];
    int kinds[4];
  };
  const std::vector<Case> cases = {
    {0.0, 2.0, 0.0, {3}, {1}},
    {2.0, 0.0, 0.0, {3}, {1}},
    {2.0, 2.0, 0.0, {4}, {1}},
    {0.0, 2.0, 3.0, {3, 0, 3, 4}, {1, 2, 1, 1}},
    {2.0, 0.0, -3.0, {3, 4, 3, 0}, {1, 1, 1, 2}},
    {1.0, 2.0, 3.0, {4, 4, 4, 4}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.w1 << " " << c.w2 << " " << c.t);
    Call call;
    ASSERT_TRUE(call(lineSegment(OdGePoint3d(1, 1, 0), OdGePoint3d(6, 4, 0), c.w1, c.w2), c.t));
    const unsigned int faces = c.t == 0.0 ? 1 : 4;
    EXPECT_EQ(call.solid.m_nType, c.t == 0.0 ? 2 : 4);
    ASSERT_EQ(call.solid.m_faces.length(), faces);
    EXPECT_TRUE(call.solid.m_frames.isEmpty());
    for (unsigned int i = 0; i < faces; ++i)
    {
      EXPECT_EQ(call.face(i).m_edges.length(), c.edges[i]) << i;
      EXPECT_EQ(call.face(i).m_nKind, c.kinds[i]) << i;
      if (c.edges[i] > 0)
      {
        EXPECT_TRUE(isClosedLoop(call.face(i))) << i;
      }
    }
  }
}

// A slab's loops wind about their planes' normals, which look away from its
// middle, and its top is its bottom lifted.
TEST(WySolidsSegmentLine, LoopsAndPlanesLookOutOfTheBand)
{
  const WyCurvesHelper::DbCurveSegment previous = lineSegment(OdGePoint3d(-8, 5, 0), OdGePoint3d(1, 1, 0), 1.5, 1.5);
  const WyCurvesHelper::DbCurveSegment next = lineSegment(OdGePoint3d(6, 4, 0), OdGePoint3d(9, 12, 0), 1.5, 0.5);
  for (double t : {3.0, -3.0, 0.0, -0.5e-10})
    for (bool joins : {false, true})
    {
      SCOPED_TRACE(testing::Message() << t << (joins ? " joined" : " square"));
      Call call;
      ASSERT_TRUE(call(lineSegment(OdGePoint3d(1, 1, 0), OdGePoint3d(6, 4, 0), 1.5, 2.5), t,
                       joins ? &previous : nullptr, joins ? &next : nullptr));
      const OdGePoint3d middle(3.5, 2.5, call.solid.m_nType == 4 ? t / 2 : 0.0);
      if (call.solid.m_nType != 4)
      {
        // A flat band's plane looks up; its loop winds about +Z for t >= 0,
        // about -Z below.
        EXPECT_GT(planeNormal(call.face(0)).z, 0.0);
        EXPECT_EQ(areaVector(loopPoints(call.face(0))).z > 0, t >= 0);
        continue;
      }
      for (unsigned int i = 0; i < 4; ++i)
      {
        const Wy::Db3dSolidFace& face = call.face(i);
        SCOPED_TRACE(i);
        const OdGeVector3d area = areaVector(loopPoints(face));
        EXPECT_GT(area.dotProduct(planeNormal(face)), 0.0);
        EXPECT_TRUE(area.isParallelTo(planeNormal(face), OdGeTol(1e-9, 1e-9)));
        EXPECT_GT(planeNormal(face).dotProduct(planeOrigin(face) - middle), 0.0);
      }
      std::vector<OdGePoint3d> bottom = loopPoints(call.face(0)), top = loopPoints(call.face(2));
      for (const OdGePoint3d& p : bottom)
        EXPECT_EQ(std::count_if(top.begin(), top.end(),
                                [&](const OdGePoint3d& q) { return samePoint(q, p + OdGeVector3d(0, 0, t)); }),
                  1);
    }
}

// A path (-10, 0) -> (0, 0) -> the turn, width 1, thickness 2: each band is
// w L = 10 in plan whatever the mitre, and the two prisms share their
// mitre face.
TEST(WySolidsSegmentLine, MitredBandsOfAPathMeetWithoutGapOrOverlapInOpenCascade)
{
  const OdGePoint3d back(-10, 0, 0), joint(0, 0, 0);
  for (double turn : {90.0, -60.0, 135.0, 20.0})
  {
    SCOPED_TRACE(turn);
    const WyCurvesHelper::DbCurveSegment first = lineSegment(back, joint, 1.0, 1.0);
    const WyCurvesHelper::DbCurveSegment second = lineSegment(joint, along(turn, 10), 1.0, 1.0);
    Call firstCall, secondCall;
    ASSERT_TRUE(firstCall(first, 2.0, nullptr, &second));
    ASSERT_TRUE(secondCall(second, 2.0, &first, nullptr));
    const OdGeVector3d up(0, 0, 2);
    const TopoDS_Shape a = occtPrismOfLoop(firstCall.face(0), up);
    const TopoDS_Shape b = occtPrismOfLoop(secondCall.face(0), up);
    ASSERT_FALSE(a.IsNull());
    ASSERT_FALSE(b.IsNull());
    EXPECT_NEAR(std::fabs(occtVolume(a)), 20.0, 1e-9);
    EXPECT_NEAR(std::fabs(occtVolume(b)), 20.0, 1e-9);
    EXPECT_NEAR(std::fabs(occtVolume(BRepAlgoAPI_Common(a, b).Shape())), 0.0, 1e-9);
    const TopoDS_Shape both = BRepAlgoAPI_Fuse(a, b).Shape();
    EXPECT_NEAR(std::fabs(occtVolume(both)), 40.0, 1e-9);
    EXPECT_EQ(occtSolidCount(both), 1);
  }
}
