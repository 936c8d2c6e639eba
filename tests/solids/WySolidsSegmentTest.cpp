// The face-and-frame solid of one segment: the checks and their codes, the
// flat and thick lines, arcs and circles, and the chords of arcs and circles
// against ezdxf's flattening at the view's deviation
// (data/text/solid_segment_chords.txt), with a deviation too small to bound
// the chords raised to a millionth of the radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "db/entities/DbEllipse.h"
#include "solids/SolidsSegmentTestUtil.h"
#include "support/OracleTable.h"

using namespace SegmentTest;

namespace
{
// A NaN answers false to every ordered comparison, so a plain range test lets it through; the
// cases below need it refused outright as a width or thickness and, as a deviation, replaced.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One refused call. The segment is held as a function, so it is built inside the loop, and an
// expectation that fails while building it is reported under that case's trace.
struct CheckCase
{
  const char* name;
  std::function<WyCurvesHelper::DbCurveSegment()> segment;
  double thickness;
  // Goes in as the second argument of the OdGeTol; the first stays 1e-10 in every case.
  double pointTol;
  // In the table -1 goes with a point tolerance that is not positive and with a circle that has a
  // width, 1 with a curve of no size, 2 with one out of the plane, 3 with an unsupported or absent
  // curve and 5 with a number that is not finite.
  int status;
  // The type the solid has after the call.
  int type;
};

// An ellipse with radii 4 and 2 about the origin in the XY plane. Its size and position are valid,
// so its class is what gets it refused, with 3 and not 1 or 2.
OdDbCurvePtr ellipse()
{
  const OdDbEllipsePtr p = OdDbEllipse::createObject();
  EXPECT_EQ(p->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5), eOk);
  return p;
}

// A half arc of radius 3 about the origin in the YZ plane, from (0, 3, 0)
// to (0, -3, 0): centre and ends lie in XY, its normal is X.
OdDbCurvePtr uprightArc()
{
  const OdDbArcPtr p = arc(OdGePoint3d(), 3.0, 0.0, 180.0);
  p->setNormal(OdGeVector3d::kXAxis);
  OdGePoint3d start, end;
  p->getStartPoint(start);
  p->getEndPoint(end);
  // With both ends in z = 0 a test of the end points alone would accept this arc, although it
  // rises to z = 3 between them. The case therefore depends on the normal being looked at.
  EXPECT_NEAR(start.z, 0.0, 1e-12);
  EXPECT_NEAR(end.z, 0.0, 1e-12);
  return p;
}

// A circle of radius 2. Centre and normal are separate so that a case can lift the circle off the
// plane or tilt it, one at a time.
OdDbCurvePtr circleWithNormal(const OdGePoint3d& centre, const OdGeVector3d& normal)
{
  const OdDbCirclePtr p = DbTest::circle(centre, 2.0);
  p->setNormal(normal);
  return p;
}

// The line is 10 long, not 1. With the default widths it has no area, which gives the collapsed
// kind of solid.
WyCurvesHelper::DbCurveSegment unitLine(double startWidth = 0.0, double endWidth = 0.0)
{
  return lineSegment(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0), startWidth, endWidth);
}
} // namespace

TEST(WySolidsSegment, ChecksGiveTheirCodesAndLeaveNoFaces)
{
  const OdGePoint3d o(0, 0, 0);
  // The order of the checks shows in the results: an ellipse with point tolerance 0 gives -1, not
  // 3. The last number is the type left behind. It is 0 for most refusals, but a circle with a
  // width is refused after the type is set, so it keeps 2 when flat and 4 when thick.
  const std::vector<CheckCase> cases = {
    {"point tolerance 0", [] { return unitLine(); }, 0.0, 0.0, -1, 0},
    {"point tolerance 0 before the class", [] { return segmentOf(ellipse()); }, 0.0, 0.0, -1, 0},
    {"negative point tolerance", [] { return unitLine(); }, 0.0, -1e-10, -1, 0},
    {"ellipse", [] { return segmentOf(ellipse()); }, 0.0, 1e-10, 3, 0},
    {"no curve", [] { return WyCurvesHelper::DbCurveSegment(); }, 0.0, 1e-10, 3, 0},
    {"zero-length line", [o] { return lineSegment(o, o); }, 0.0, 1e-10, 1, 0},
    {"line 1e-11 long", [o] { return lineSegment(o, OdGePoint3d(1e-11, 0, 0)); }, 0.0, 1e-10, 1, 0},
    {"line with an end off the plane", [o] { return lineSegment(o, OdGePoint3d(10, 0, 1)); }, 0.0, 1e-10, 2, 0},
    {"arc of radius 1e-12", [] { return arcSegment(1e-12, 0, 90); }, 0.0, 1e-10, 1, 0},
    {"arc off the plane",
     [] { return segmentOf(OdDbCurvePtr(arc(OdGePoint3d(0, 0, 1), 3.0, 0, 90))); }, 0.0, 1e-10, 2, 0},
    {"arc upright on the plane", [] { return segmentOf(uprightArc()); }, 0.0, 1e-10, 2, 0},
    {"circle off the plane",
     [] { return segmentOf(circleWithNormal(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis)); }, 0.0, 1e-10, 2, 0},
    {"circle upright on the plane",
     [o] { return segmentOf(circleWithNormal(o, OdGeVector3d::kYAxis)); }, 0.0, 1e-10, 2, 0},
    {"circle with a start width", [o] { return segmentOf(circleWithNormal(o, OdGeVector3d::kZAxis), 1.0); }, 0.0,
     1e-10, -1, 2},
    {"thick circle with an end width",
     [o] { return segmentOf(circleWithNormal(o, OdGeVector3d::kZAxis), 0.0, 1.0); }, 2.0, 1e-10, -1, 4},
    {"start width not a number", [] { return unitLine(kNaN, 1.0); }, 0.0, 1e-10, 5, 0},
    {"end width not a number", [] { return unitLine(1.0, kNaN); }, 0.0, 1e-10, 5, 0},
    {"infinite start width", [] { return unitLine(HUGE_VAL, 1.0); }, 0.0, 1e-10, 5, 0},
    {"thickness not a number", [] { return unitLine(); }, kNaN, 1e-10, 5, 0},
    {"infinite thickness", [] { return arcSegment(3, 0, 90); }, -HUGE_VAL, 1e-10, 5, 0},
  };
  for (const CheckCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    Call call;
    call.tol = OdGeTol(1e-10, c.pointTol);
    // Whatever an earlier call left is cleared first.
    call.solid.m_nType = 4;
    // Stale faces and frames are planted because a fresh solid is empty anyway, and the isEmpty
    // checks below would then pass without any clearing.
    call.solid.m_faces.resize(3);
    call.solid.m_frames.resize(2);
    EXPECT_FALSE(call(c.segment(), c.thickness));
    EXPECT_EQ(call.status, c.status);
    EXPECT_EQ(call.solid.m_nType, c.type);
    EXPECT_TRUE(call.solid.m_faces.isEmpty());
    EXPECT_TRUE(call.solid.m_frames.isEmpty());
  }
}

TEST(WySolidsSegment, ArcsAndCirclesWithoutAViewAreRefused)
{
  Wy::Db3dSolid solid;
  int status = 0;
  const OdGePlane plane;
  // One call is thick without widths, the next flat with widths, so the refusal depends on
  // neither.
  EXPECT_FALSE(CWyUtils::CreateSolidByCurveSegment(nullptr, arcSegment(3, 0, 90), nullptr, nullptr, plane, solid,
                                                   1.0, OdGeTol(1e-10, 1e-10), &status));
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(solid.m_faces.isEmpty());
  // The status pointer is null here: the argument is optional, and a refusal must not write
  // through it.
  EXPECT_FALSE(CWyUtils::CreateSolidByCurveSegment(nullptr, arcSegment(3, 0, 90, 1.0, 1.0), nullptr, nullptr, plane,
                                                   solid, 0.0, OdGeTol(1e-10, 1e-10), nullptr));
  EXPECT_TRUE(solid.m_faces.isEmpty());
  // A line needs no view.
  EXPECT_TRUE(CWyUtils::CreateSolidByCurveSegment(nullptr, unitLine(1.0, 1.0), nullptr, nullptr, plane, solid, 1.0,
                                                  OdGeTol(1e-10, 1e-10), &status));
  // The status was -1 from the first call, so 0 shows that success writes the code too.
  EXPECT_EQ(status, 0);
}

TEST(WySolidsSegment, AFlatLineIsOneCollapsedFaceAtItsStart)
{
  // Widths of 1e-11 on either side of zero count as none. The solid is then of type 1 with a
  // collapsed face, not a band of type 2 with a loop.
  const WyCurvesHelper::DbCurveSegment segment =
    lineSegment(OdGePoint3d(2, 3, 0), OdGePoint3d(7, -1, 0), 1e-11, -1e-11);
  // A thickness within the vector tolerance, even a negative one, is none.
  for (double thickness : {0.0, -0.5e-10, 0.5e-10})
  {
    SCOPED_TRACE(thickness);
    Call call;
    ASSERT_TRUE(call(segment, thickness));
    EXPECT_EQ(call.status, 0);
    EXPECT_EQ(call.solid.m_nType, 1);
    ASSERT_EQ(call.solid.m_faces.length(), 1u);
    EXPECT_TRUE(call.solid.m_frames.isEmpty());
    const Wy::Db3dSolidFace& face = call.face(0);
    // Kind 2 marks a face that is seen edge-on: it carries its curve and a plane but no edges.
    EXPECT_EQ(face.m_nKind, 2);
    EXPECT_TRUE(face.m_edges.isEmpty());
    EXPECT_EQ(planeOrigin(face), OdGePoint3d(2, 3, 0));
    EXPECT_EQ(planeNormal(face), OdGeVector3d::kZAxis);
    // A copy of the line, not the caller's.
    ASSERT_TRUE(face.m_pCurve->isKindOf(OdDbLine::desc()));
    EXPECT_NE(face.m_pCurve.get(), segment.m_pCurve.get());
    EXPECT_EQ(startOf(face.m_pCurve), OdGePoint3d(2, 3, 0));
    EXPECT_EQ(endOf(face.m_pCurve), OdGePoint3d(7, -1, 0));
  }
}

// The slab over (0, 0, 0)-(10, 0, 0) by t = 2 and t = -2: D = (10, 0, 0),
// ext = (0, 0, t), M = ext x D = (0, 20, 0) for t = 2 and D x ext =
// (0, 20, 0) for t = -2.
TEST(WySolidsSegment, AThickLineHasFourCollapsedFacesWithTheTabulatedPlanes)
{
  struct FaceCase
  {
    OdGePoint3d lineStart, lineEnd, origin;
    // The plane's axes, whose cross product is the outward normal. They are not unit vectors: u
    // has the length of the face's line and v is M, 20 long.
    OdGeVector3d u, v;
  };
  struct SlabCase
  {
    double t;
    std::vector<FaceCase> faces;
  };
  // The four lines chain into a circuit of the slab: back along the bottom, up at the start,
  // forwards along the lifted line, down at the end. For t = -2 the lines still follow that
  // circuit, but u is reversed against them, since the slab now lies below the plane. Face 0 shows
  // it: (-10, 0, 0) x (0, 20, 0) points to -Z for t = 2, and (10, 0, 0) x (0, 20, 0) to +Z for t =
  // -2.
  const std::vector<SlabCase> cases = {
    {2.0,
     {{{10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {-10, 0, 0}, {0, 20, 0}},
      {{0, 0, 0}, {0, 0, 2}, {0, 0, 0}, {0, 0, 2}, {0, 20, 0}},
      {{0, 0, 2}, {10, 0, 2}, {0, 0, 2}, {10, 0, 0}, {0, 20, 0}},
      {{10, 0, 2}, {10, 0, 0}, {10, 0, 2}, {0, 0, -2}, {0, 20, 0}}}},
    {-2.0,
     {{{10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 20, 0}},
      {{0, 0, 0}, {0, 0, -2}, {0, 0, 0}, {0, 0, 2}, {0, 20, 0}},
      {{0, 0, -2}, {10, 0, -2}, {0, 0, -2}, {-10, 0, 0}, {0, 20, 0}},
      {{10, 0, -2}, {10, 0, 0}, {10, 0, -2}, {0, 0, -2}, {0, 20, 0}}}},
  };
  for (const SlabCase& c : cases)
  {
    SCOPED_TRACE(c.t);
    Call call;
    ASSERT_TRUE(call(unitLine(), c.t));
    EXPECT_EQ(call.solid.m_nType, 3);
    ASSERT_EQ(call.solid.m_faces.length(), 4u);
    EXPECT_TRUE(call.solid.m_frames.isEmpty());
    for (unsigned int i = 0; i < 4; ++i)
    {
      SCOPED_TRACE(i);
      const Wy::Db3dSolidFace& face = call.face(i);
      OdGePoint3d origin;
      OdGeVector3d u, v;
      face.m_plane.getCoordSystem(origin, u, v);
      EXPECT_EQ(face.m_nKind, 2);
      EXPECT_TRUE(face.m_edges.isEmpty());
      EXPECT_TRUE(face.m_pCurve->isKindOf(OdDbLine::desc()));
      EXPECT_EQ(startOf(face.m_pCurve), c.faces[i].lineStart);
      EXPECT_EQ(endOf(face.m_pCurve), c.faces[i].lineEnd);
      EXPECT_EQ(origin, c.faces[i].origin);
      // Compared at full length, so normalised axes would fail here even with the right
      // directions.
      EXPECT_EQ(u, c.faces[i].u);
      EXPECT_EQ(v, c.faces[i].v);
      // Every face looks away from the slab's middle.
      const OdGePoint3d middle(5, 0, c.t / 2);
      // For face 0 at t = 2 the normal is (0, 0, -200) and origin - middle is (5, 0, -1), which
      // gives 200.
      EXPECT_GT(u.crossProduct(v).dotProduct(origin - middle), 0.0);
    }
  }
}

// The quarter arc of radius 10 from (10, 0) to (0, 10) at deviation 0.01:
// 19 chord points (data/text/solid_segment_chords.txt).
TEST(WySolidsSegment, AThickArcHasArcFacesWithChordsAndRisersBetween)
{
  for (double t : {3.0, -3.0})
  {
    SCOPED_TRACE(t);
    Call call;
    ASSERT_TRUE(call(arcSegment(10, 0, 90), t));
    EXPECT_EQ(call.solid.m_nType, 3);
    ASSERT_EQ(call.solid.m_faces.length(), 4u);
    // The order is bottom, cap at the start, top, cap at the end. Bottom and top have chords as
    // edges; the caps of an arc without width are collapsed.
    const int kinds[4] = {1, 2, 1, 2};
    for (unsigned int i = 0; i < 4; ++i)
      EXPECT_EQ(call.face(i).m_nKind, kinds[i]) << i;
    // A chord may span 2 acos(1 - 0.01 / 10), about 0.0894 radians. The quarter turn holds 17.56
    // of these, rounded up to 18 chords and so 19 points.
    const int n = 19;
    ASSERT_EQ(call.face(0).m_edges.length(), unsigned(n - 1));
    ASSERT_EQ(call.face(2).m_edges.length(), unsigned(n - 1));
    EXPECT_TRUE(call.face(1).m_edges.isEmpty());
    EXPECT_TRUE(call.face(3).m_edges.isEmpty());
    // The bottom runs back from E to S, the top forwards lifted by t.
    EXPECT_TRUE(samePoint(startOf(call.face(0).m_edges[0]), OdGePoint3d(0, 10, 0)));
    EXPECT_TRUE(samePoint(endOf(call.face(0).m_edges[n - 2]), OdGePoint3d(10, 0, 0)));
    EXPECT_TRUE(samePoint(startOf(call.face(2).m_edges[0]), OdGePoint3d(10, 0, t)));
    EXPECT_TRUE(samePoint(endOf(call.face(2).m_edges[n - 2]), OdGePoint3d(0, 10, t)));
    for (const OdDbCurvePtr& pEdge : call.face(0).m_edges)
      EXPECT_NEAR(startOf(pEdge).distanceTo(OdGePoint3d()), 10.0, 1e-9);
    // The top's curve is the arc about the lifted centre; the bottom's runs
    // from E.
    const OdDbArcPtr pTop = OdDbArc::cast(call.face(2).m_pCurve);
    ASSERT_FALSE(pTop.isNull());
    EXPECT_EQ(pTop->center(), OdGePoint3d(0, 0, t));
    EXPECT_EQ(planeOrigin(call.face(0)), OdGePoint3d(0, 10, 0));
    const auto frames = frameLines(call.solid);
    // There are 17 risers for 19 points, because the two end points already have the caps standing
    // on them.
    ASSERT_EQ(frames.size(), size_t(n - 2));
    for (int k = 1; k <= n - 2; ++k)
    {
      ASSERT_EQ(frames[k - 1].size(), 1u);
      // The points divide the sweep evenly, 90 / 18 = 5 degrees apart, so the risers stand at 5 to
      // 85 degrees.
      const double angle = M_PI / 2 * k / (n - 1);
      EXPECT_TRUE(samePoint(frames[k - 1][0].first, OdGePoint3d(10 * cos(angle), 10 * sin(angle), 0)));
      EXPECT_TRUE(samePoint(frames[k - 1][0].second, OdGePoint3d(10 * cos(angle), 10 * sin(angle), t)));
    }
    // The faces look away from the middle of the piece: the caps along the
    // arc's tangents out of its ends, bottom and top along the normal.
    const OdGeVector3d outward[4] = {{0, 0, -t}, {0, -1, 0}, {0, 0, t}, {-1, 0, 0}};
    for (unsigned int i = 0; i < 4; ++i)
      EXPECT_TRUE(planeNormal(call.face(i)).isCodirectionalTo(outward[i])) << i;
  }
}

TEST(WySolidsSegment, AThickCircleHasTwoFacesAndARiserAtEveryChordPoint)
{
  Call call;
  const OdDbCurvePtr pCircle = DbTest::circle(OdGePoint3d(1, 2, 0), 2.0);
  ASSERT_TRUE(call(segmentOf(pCircle), 1.5));
  EXPECT_EQ(call.solid.m_nType, 3);
  ASSERT_EQ(call.solid.m_faces.length(), 2u);
  // r = 2, deviation 0.01: 33 points (data/text/solid_segment_chords.txt).
  const unsigned int n = 33;
  EXPECT_EQ(planeOrigin(call.face(0)), OdGePoint3d(1, 2, 0));
  EXPECT_EQ(planeOrigin(call.face(1)), OdGePoint3d(1, 2, 1.5));
  EXPECT_EQ(OdDbCircle::cast(call.face(1).m_pCurve)->center(), OdGePoint3d(1, 2, 1.5));
  for (unsigned int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(call.face(i).m_nKind, 1);
    // Both normals are the circle's own, bottom included. This differs from the thick arc, whose
    // bottom looks away from its top.
    EXPECT_EQ(planeNormal(call.face(i)), OdGeVector3d::kZAxis);
    ASSERT_EQ(call.face(i).m_edges.length(), n - 1);
    EXPECT_TRUE(isClosedLoop(call.face(i)));
  }
  const auto frames = frameLines(call.solid);
  // The first and last of the 33 points coincide, so there are 32 risers: the closing point gets
  // one, not two.
  ASSERT_EQ(frames.size(), size_t(n - 1));
  for (unsigned int k = 1; k < n; ++k)
  {
    // Riser k - 1 stands at the end of chord k - 1. The first is therefore one step round from the
    // circle's start, and the last is on the start itself.
    EXPECT_TRUE(samePoint(frames[k - 1][0].first, endOf(call.face(0).m_edges[k - 1])));
    EXPECT_TRUE(samePoint(frames[k - 1][0].second, endOf(call.face(1).m_edges[k - 1])));
  }
}

TEST(WySolidsSegment, ChordsFollowTheSagittaRuleAsEzdxfFlattensTheArc)
{
  for (const OracleRecord& r : oracleRecords("solid_segment_chords.txt"))
  {
    const std::string name = r.text(0);
    SCOPED_TRACE(name);
    const double radius = r.number(1), start = r.number(2), end = r.number(3);
    // This counts points, not chords: an open arc and a closed circle both have one edge fewer.
    const unsigned int count = unsigned(r.integer(6));
    Call call(r.number(4));
    const bool circle = end - start == 360.0;
    ASSERT_TRUE(circle ? call(segmentOf(DbTest::circle(OdGePoint3d(), radius)), 0.0)
                       : call(arcSegment(radius, start, end), 0.0));
    const Wy::Db3dSolidFace& face = call.face(0);
    ASSERT_EQ(face.m_edges.length(), count - 1);
    const double step = r.number(7);
    for (const OdDbCurvePtr& pEdge : face.m_edges)
    {
      // Every chord spans the same sweep, within the sagitta rule's.
      const double chord = startOf(pEdge).distanceTo(endOf(pEdge));
      // A chord of length 2 r sin(a / 2) spans the angle a, which this inverts: with r = 1 and
      // chord 1 it gives 2 asin(0.5), or 60 degrees. The factor leaves room for rounding where a
      // chord uses the whole step allowed.
      EXPECT_LE(2 * std::asin(chord / (2 * radius)), step * (1 + 1e-12));
      EXPECT_NEAR(startOf(pEdge).distanceTo(OdGePoint3d()), radius, 1e-9 * radius);
    }
    // A record of 8 fields gives the count and step without points. Otherwise x and y pairs follow
    // from field 8, one for each point.
    if (r.size() == 8)
      continue;
    ASSERT_EQ(r.size(), 8 + 2 * count);
    for (unsigned int k = 0; k < count; ++k)
    {
      const OdGePoint3d expected(r.number(8 + 2 * k), r.number(9 + 2 * k), 0);
      // The edges' starts give every point but the last, which is the end of the last edge: for 19
      // points, k = 18 reads the end of edge 17.
      const OdGePoint3d got = k + 1 < count ? startOf(face.m_edges[k]) : endOf(face.m_edges[k - 1]);
      EXPECT_TRUE(samePoint(got, expected)) << k;
    }
  }
}

TEST(WySolidsSegment, AnUndefinedDeviationIsRaisedLikeAZeroOne)
{
  // The quarter of radius 1 at a millionth of its radius: 557 points.
  for (double deviation : {kNaN, 0.0, -HUGE_VAL, 1e-7})
  {
    SCOPED_TRACE(deviation);
    Call call(deviation);
    ASSERT_TRUE(call(arcSegment(1, 0, 90), 0.0));
    // At deviation 1e-6 the step is 2 acos(1 - 1e-6), about 0.002828, and the quarter turn holds
    // 555.4 of them, hence 556 chords. The 1e-7 case shows that a valid but tiny deviation is
    // raised as well; taken as given it would need about 1757 chords.
    EXPECT_EQ(call.face(0).m_edges.length(), 556u);
  }
}

TEST(WySolidsSegment, ACurveWithinTheDeviationIsOneChordOrNone)
{
  Call arcCall(1.0);
  ASSERT_TRUE(arcCall(arcSegment(0.5, 0, 90), 0.0));
  ASSERT_EQ(arcCall.face(0).m_edges.length(), 1u);
  EXPECT_TRUE(samePoint(startOf(arcCall.face(0).m_edges[0]), OdGePoint3d(0.5, 0, 0)));
  EXPECT_TRUE(samePoint(endOf(arcCall.face(0).m_edges[0]), OdGePoint3d(0, 0.5, 0)));
  // Radius equal to the deviation: still one chord; no frames for two
  // points.
  Call thickCall(0.5);
  // Here 1 - deviation / radius is 0, so one step may span 2 acos(0), half a turn, and the quarter
  // arc fits inside it.
  ASSERT_TRUE(thickCall(arcSegment(0.5, 0, 90), 1.0));
  EXPECT_EQ(thickCall.face(0).m_edges.length(), 1u);
  EXPECT_EQ(thickCall.face(2).m_edges.length(), 1u);
  EXPECT_TRUE(thickCall.solid.m_frames.isEmpty());
  // A circle has no ends to join: its faces stand without edges.
  Call circleCall(1.0);
  ASSERT_TRUE(circleCall(segmentOf(DbTest::circle(OdGePoint3d(), 0.5)), 1.0));
  ASSERT_EQ(circleCall.solid.m_faces.length(), 2u);
  // A single chord on a circle would run from a point to itself, so no edge is made at all.
  EXPECT_TRUE(circleCall.face(0).m_edges.isEmpty());
  EXPECT_TRUE(circleCall.face(1).m_edges.isEmpty());
  EXPECT_TRUE(circleCall.solid.m_frames.isEmpty());
  // The kind stays 1 although there are no edges, so an empty edge list does not by itself mean a
  // collapsed face.
  EXPECT_EQ(circleCall.face(0).m_nKind, 1);
}

TEST(WySolidsSegment, TheCallersCurveIsCopiedNeverChanged)
{
  const OdDbArcPtr pArc = arc(OdGePoint3d(1, 2, 0), 4.0, 30.0, 120.0);
  // The segment holds this very arc, so a change made during the call would show in pArc below.
  const WyCurvesHelper::DbCurveSegment segment = segmentOf(OdDbCurvePtr(pArc));
  for (double width : {0.0, 1.0})
  {
    SCOPED_TRACE(width);
    Call call;
    // Copying the segment copies the pointer and not the arc, so both widths are tried on the same
    // curve.
    WyCurvesHelper::DbCurveSegment wide = segment;
    wide.m_startWidth = wide.m_endWidth = width;
    ASSERT_TRUE(call(wide, 2.0));
    EXPECT_EQ(pArc->center(), OdGePoint3d(1, 2, 0));
    EXPECT_NEAR(pArc->startAngle(), M_PI / 6, 1e-15);
    EXPECT_NEAR(pArc->endAngle(), 2 * M_PI / 3, 1e-15);
    for (const Wy::Db3dSolidFace& face : call.solid.m_faces)
      EXPECT_NE(face.m_pCurve.get(), pArc.get());
    // The bottom's copy runs the other way: its angles are exchanged.
    const OdDbArcPtr pBottom = OdDbArc::cast(call.face(0).m_pCurve);
    ASSERT_FALSE(pBottom.isNull());
    EXPECT_NEAR(pBottom->startAngle(), 2 * M_PI / 3, 1e-12);
    EXPECT_NEAR(pBottom->endAngle(), M_PI / 6, 1e-12);
  }
}

// In a tilted plane the extrusion follows the plane's normal: the top's
// points are the bottom's moved by t N and every plane looks out.
TEST(WySolidsSegment, ATiltedPlaneLiftsAlongItsNormal)
{
  const OdGeVector3d normal = OdGeVector3d(1, 1, 1).normal();
  const OdGePoint3d centre(2, -1, -1);
  const OdGeVector3d x = OdGeVector3d(1, -1, 0).normal();
  // Taking y as normal x x makes x, y and the normal right-handed, so the plane built from x and y
  // below has this same normal and a positive t lifts along it.
  const OdGeVector3d y = normal.crossProduct(x);
  const double t = 1.5;
  OdDbArcPtr pArc = arc(centre, 3.0, 0.0, 100.0);
  pArc->setNormal(normal);
  // Both points are offsets from the centre along x and y, so the line lies in the tilted plane
  // and is not refused as being off it.
  const OdGePoint3d a = centre + x * 2, b = centre + y * 5;
  // The widths differ along each segment but are nowhere zero, so bottom and top are true loops
  // with points to compare.
  const std::vector<WyCurvesHelper::DbCurveSegment> segments = {lineSegment(a, b, 1.0, 0.5),
                                                                 segmentOf(OdDbCurvePtr(pArc), 0.5, 1.0)};
  for (const WyCurvesHelper::DbCurveSegment& segment : segments)
  {
    Call call;
    call.plane = OdGePlane(centre, x, y);
    ASSERT_TRUE(call(segment, t));
    EXPECT_EQ(call.status, 0);
    ASSERT_EQ(call.solid.m_faces.length(), 4u);
    std::vector<OdGePoint3d> bottom = loopPoints(call.face(0)), top = loopPoints(call.face(2));
    ASSERT_EQ(bottom.size(), top.size());
    for (const OdGePoint3d& p : bottom)
    {
      EXPECT_NEAR(normal.dotProduct(p - centre), 0.0, 1e-12);
      const OdGePoint3d lifted = p + normal * t;
      // The search ignores order, since bottom and top wind in opposite directions. Exactly one
      // match also rules out a point that appears twice in the top.
      EXPECT_EQ(std::count_if(top.begin(), top.end(), [&](const OdGePoint3d& q) { return samePoint(q, lifted); }), 1);
    }
    EXPECT_TRUE(planeNormal(call.face(0)).isCodirectionalTo(-normal));
    EXPECT_TRUE(planeNormal(call.face(2)).isCodirectionalTo(normal));
    // The caps stand upright on the plane, so their normals lie in it, whatever direction the ends
    // take.
    for (const Wy::Db3dSolidFace& cap : {call.face(1), call.face(3)})
      EXPECT_NEAR(planeNormal(cap).dotProduct(normal), 0.0, 1e-12);
  }
}
