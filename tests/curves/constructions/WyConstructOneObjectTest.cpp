// Lines perpendicular and tangent to one object, from a point and along a
// vector, in 2D and on a tilted plane in 3D. Expected points are read off
// axis-aligned figures (the circle of radius 5 has its tangent points from
// (10, 0) at (2.5, ±5·√3/2)) or come from the exact closed forms of
// tests/curves/oracles/constructions_oracle.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ConstructionFixtures.h"
#include "curves/constructions/WyConstructOsnap.h"
#include "curves/constructions/WyConstructPerpendicular.h"
#include "curves/constructions/WyConstructTangent.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

using namespace WyCurvesHelper;
using namespace ConstructionTest;
using WyIntersect::ExtendPoint;

namespace
{
// Fed into coordinates and radii to check that the functions refuse such input with a failed
// status. A NaN compares false with everything, so a plain range test inside a construction has to
// be written the right way round to catch it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The sine of 60 degrees. For a point at distance 10 from the centre of a circle of radius 5, the
// radius to the tangent point makes 60 degrees with the axis, so the tangent point is (5·cos 60°,
// 5·sin 60°) = (2.5, 4.330...).
const double kHalfRoot3 = 0.8660254037844386;
// The composition used by the 3D calls of these tests, except for one call that passes 0 on
// purpose to see it refused.
const VectorComposition kCross = kVectorCompositionCross;
// The default plane for the 3D twins. Calling it lifts a 2D point, vector, segment or arc, so one
// table row with 2D coordinates serves both dimensions. Its z is added to lifted points where a
// test needs one off the plane.
const Lift& kPlane = kTilted;

// Tables hold masks as plain integers, so they can also carry values outside 0 to 3, such as 4 and
// 5, which the constructions must refuse. Bit 1 extends an operand behind its start, bit 2 beyond
// its end, and 3 does both.
ExtendPoint Mask(int m)
{
  return ExtendPoint(m);
}

// A pick on the x axis, where the figures of these tables put the side
// axis: it stays exactly on it only in the plane z = 0.
bool OnTheAxis(const OdGePoint2d& pick)
{
  // The comparison is exact because the tables write such picks with a literal 0. Callers use the
  // answer to choose the flat plane: on the tilted one, rounding could move the pick to either
  // side of the axis and so choose the opposite end of the diameter.
  return pick.y == 0.0;
}

// Point to a segment, a ray and a line as each mask extends them, in 2D
// and lifted onto the tilted plane.
TEST(WyConstructPerpendicular, FootOnLinearOperandsByMask)
{
  // The segment and the ray both lie on the x axis and start at the origin, so the foot of a point
  // (x, y) is (x, 0) for either. They differ only at the far side: x = 30 is off the segment but
  // on the ray.
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  const OdGeRay2d ray(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  const struct
  {
    const char* what;
    const OdGeLinearEnt2d* line;
    OdGePoint2d point;
    // For the segment from 0 to 10, the foot of (12, 5) is at x = 12: mask 0 and mask 1 refuse it,
    // masks 2 and 3 accept it. The foot of (-3, 5) needs bit 1 in the same way, on the segment and
    // on the ray.
    int mask;
    bool found;
  } cases[] = {
    {"foot inside", &segment, {4, 3}, 0, true},       {"beyond the end", &segment, {12, 5}, 0, false},
    {"beyond the end", &segment, {12, 5}, 2, true},   {"beyond the end", &segment, {12, 5}, 3, true},
    {"beyond the end", &segment, {12, 5}, 1, false},  {"behind the start", &segment, {-3, 5}, 1, true},
    {"behind the start", &segment, {-3, 5}, 3, true}, {"behind the start", &segment, {-3, 5}, 2, false},
    {"bad mask", &segment, {4, 3}, 4, false},         {"ray, behind", &ray, {-3, 5}, 0, false},
    {"ray, behind", &ray, {-3, 5}, 1, true},          {"ray, behind", &ray, {-3, 5}, 2, false},
    {"ray, behind", &ray, {-3, 5}, 3, true},          {"ray, ahead", &ray, {30, -5}, 0, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.what << ", mask " << c.mask);
    const OdGePoint2d foot(c.point.x, 0.0);
    OdGeLineSeg2d result = Untouched2d();
    // 9 is none of the statuses expected here, so a call that returns without writing its status
    // is noticed.
    int status = 9;
    EXPECT_EQ(CalculateLinePerpendicularTo(c.point, *c.line, Mask(c.mask), result, kTol, &status), c.found);
    EXPECT_EQ(status, c.found ? kConstructionDone : kConstructionFailed);
    if (c.found)
    {
      EXPECT_TRUE(RunsFromTo(result, c.point, foot, 1e-12));
    }
    else
    {
      // A refused call must leave the caller's segment as it was. The tolerance of 0.0 makes this
      // an exact comparison with the starting value.
      EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
    }

    // The 3D twin on the tilted plane; a ray is lifted by its two points.
    const OdGeLineSeg3d lifted = kPlane(Segment(0, 0, 10, 0));
    // The ray is rebuilt from its lifted origin and lifted direction; the segment goes through the
    // lift directly.
    const OdGeRay3d liftedRay(kPlane(OdGePoint2d(0, 0)), kPlane(OdGeVector2d(1, 0)));
    // The table stores 2D operands only, so the address in the row tells which 3D twin belongs to
    // it. Both branches are cast to the common base because the conditional operator needs one
    // type, and the reference then binds without copying.
    const OdGeLinearEnt3d& line3d =
      c.line == &segment ? static_cast<const OdGeLinearEnt3d&>(lifted) : static_cast<const OdGeLinearEnt3d&>(liftedRay);
    OdGeLineSeg3d result3d = Untouched3d();
    int status3d = 9;
    EXPECT_EQ(CalculateLinePerpendicularTo(kPlane(c.point), line3d, Mask(c.mask), result3d, kTol, kCross, &status3d),
              c.found);
    // Compared with the 2D status rather than with a constant, so the two forms must agree on each
    // row, the refused ones included.
    EXPECT_EQ(status3d, status);
    if (c.found)
    {
      EXPECT_TRUE(RunsFromTo(result3d, kPlane(c.point), kPlane(foot), 1e-12));
    }
  }
}

// The object-first forms deliver the same segment reversed and the same
// status, and a null status pointer changes nothing.
TEST(WyConstructPerpendicular, ObjectFirstAndNullStatus)
{
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  const struct
  {
    OdGePoint2d point, pick;
    int mask;
  } cases[] = {{{4, 3}, {0, 0}, 0}, {{4, 0}, {0, 0}, 0}, {{12, 3}, {0, 0}, 0}, {{12, 3}, {0, 0}, 2}};
  // The four rows cover the outcomes for the segment: a normal foot, a point on the line (zero
  // length), a foot beyond the end that is refused, and the same foot accepted through mask 2.
  for (const auto& c : cases)
  {
    // All three start from the same value. On the refused row forward and quiet both keep it, so
    // the exact comparison of the two below holds there as well.
    OdGeLineSeg2d forward = Untouched2d(), backward = Untouched2d(), quiet = Untouched2d();
    int s1 = 9, s2 = 9;
    const bool ok = CalculateLinePerpendicularTo(c.point, segment, Mask(c.mask), forward, kTol, &s1);
    EXPECT_EQ(CalculateLinePerpendicularTo(segment, Mask(c.mask), c.point, backward, kTol, &s2), ok);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(CalculateLinePerpendicularTo(c.point, segment, Mask(c.mask), quiet, kTol, nullptr), ok);
    EXPECT_TRUE(RunsFromTo(quiet, forward.startPoint(), forward.endPoint(), 0.0));
    // The reversed comparison makes sense only after success. After a failure both results still
    // hold the same untouched segment, which is not its own reverse.
    if (ok)
    {
      EXPECT_TRUE(RunsFromTo(backward, forward.endPoint(), forward.startPoint(), 0.0));
    }

    // No row has its point at the centre and the circle is closed, so a line exists for each of
    // them and the reversal check needs no guard. The point (4, 3) is at distance 5, on the circle
    // and on the pick's side, so there the line shrinks to that point.
    const OdGePoint2d pick(3, 4);
    EXPECT_EQ(CalculateLinePerpendicularTo(c.point, circle, pick, Mask(c.mask), forward, kTol, &s1),
              CalculateLinePerpendicularTo(circle, pick, Mask(c.mask), c.point, backward, kTol, &s2));
    EXPECT_EQ(s1, s2);
    EXPECT_TRUE(RunsFromTo(backward, forward.endPoint(), forward.startPoint(), 0.0));
  }
}

// A point already on the line is its own foot. The call still succeeds, but with the zero-length
// status, so a caller that needs a direction must look at the status and not just at the returned
// bool.
TEST(WyConstructPerpendicular, PointOnTheCarrierLine)
{
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  OdGeLineSeg2d result;
  int status = 9;
  EXPECT_TRUE(CalculateLinePerpendicularTo(OdGePoint2d(4, 0), segment, Mask(0), result, kTol, &status));
  EXPECT_EQ(status, kConstructionZeroLength);
  EXPECT_TRUE(RunsFromTo(result, OdGePoint2d(4, 0), OdGePoint2d(4, 0), 1e-15));

  // 3D on the carrier line beyond the end: refused by mask 0, the point
  // itself under mask 2.
  const OdGeLineSeg3d lifted = kPlane(segment);
  // The foot (14, 0) lies 4 beyond the end of the segment. The mask decides first whether the foot
  // is allowed; only then does the zero length of the line matter.
  OdGeLineSeg3d result3d = Untouched3d();
  EXPECT_FALSE(CalculateLinePerpendicularTo(kPlane(OdGePoint2d(14, 0)), lifted, Mask(0), result3d, kTol, kCross,
                                            &status));
  EXPECT_EQ(status, kConstructionFailed);
  EXPECT_TRUE(CalculateLinePerpendicularTo(kPlane(OdGePoint2d(14, 0)), lifted, Mask(2), result3d, kTol, kCross,
                                           &status));
  EXPECT_EQ(status, kConstructionZeroLength);
  EXPECT_TRUE(RunsFromTo(result3d, kPlane(OdGePoint2d(14, 0)), kPlane(OdGePoint2d(14, 0)), 1e-12));
  // The predicates know no composition 0, so the 3D form fails.
  EXPECT_FALSE(CalculateLinePerpendicularTo(kPlane(OdGePoint2d(4, 3)), lifted, Mask(0), result3d, kTol,
                                            VectorComposition(0), &status));
  EXPECT_EQ(status, kConstructionFailed);
}

// Point to an arc: the end of the diameter through the point on the pick's
// side, the other end when the sweep lacks it; status 2 at the centre.
TEST(WyConstructPerpendicular, PointToArcTable)
{
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  // The half circle lets a row ask for an end of the diameter that the sweep does not hold, which
  // the full circle can never do.
  const OdGeCircArc2d upper = Arc(0, 0, 5, 0, kPi); // holds (0, 5), not (0, -5)
  const struct
  {
    const char* what;
    const OdGeCircArc2d* arc;
    OdGePoint2d point, pick;
    // Either bit opens the whole circle here: the half arc reaches (0, -5) under mask 1, although
    // this point is not on its sweep.
    int mask;
    bool found2d;
    // 0 is a normal line, 1 a line of zero length, 2 a point at the centre, where no diameter is
    // singled out, and -1 a failure.
    int status2d;
    OdGePoint2d end2d;
    bool found3d;
    int status3d;
    // Kept apart from the 2D end because the two forms part ways for a point on the arc. At (0, 5)
    // with the pick at (1, 3), 2D gives the point itself, while 3D aims at (0, -5) and fails with
    // -1 when the half arc does not hold it.
    OdGePoint2d end3d;
  } cases[] = {
    {"outside, pick far", &circle, {0, 10}, {1, -3}, 0, true, 0, {0, -5}, true, 0, {0, -5}},
    {"outside, pick near", &circle, {0, 10}, {1, 3}, 0, true, 0, {0, 5}, true, 0, {0, 5}},
    {"inside, pick far", &circle, {0, 2}, {1, -3}, 0, true, 0, {0, -5}, true, 0, {0, -5}},
    {"inside, pick near", &circle, {0, 2}, {4, 3}, 0, true, 0, {0, 5}, true, 0, {0, 5}},
    // A pick square to the diameter counts as the far side.
    {"pick square", &circle, {0, 2}, {4, 0}, 0, true, 0, {0, -5}, true, 0, {0, -5}},
    {"sweep lacks the pick's end", &upper, {0, 2}, {1, -3}, 0, true, 0, {0, 5}, true, 0, {0, 5}},
    {"extended to the circle", &upper, {0, 2}, {1, -3}, 1, true, 0, {0, -5}, true, 0, {0, -5}},
    {"centre", &circle, {0, 0}, {1, 3}, 0, false, 2, {0, 0}, false, 2, {0, 0}},
    // On the arc with the pick on its own side: 2D stops at the point, 3D
    // runs across the whole diameter.
    {"on the arc, own side", &circle, {0, 5}, {1, 3}, 0, true, 1, {0, 5}, true, 0, {0, -5}},
    {"on the arc, own side, far end off", &upper, {0, 5}, {1, 3}, 0, true, 1, {0, 5}, false, -1, {0, 0}},
    {"on the arc, far pick, far end off", &upper, {0, 5}, {1, -3}, 0, true, 1, {0, 5}, true, 1, {0, 5}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    // The side comes from the sign of the pick along the line from the centre to the point. For
    // the point (0, 10) and the pick (1, -3) that is -3, hence the far end (0, -5) and a line of
    // length 15 through the centre.
    EXPECT_EQ(CalculateLinePerpendicularTo(c.point, *c.arc, c.pick, Mask(c.mask), result, kTol, &status), c.found2d);
    // A refused row may report 2 for the centre; other refusals must report -1.
    EXPECT_EQ(status, c.found2d ? c.status2d : (c.status2d == 2 ? 2 : -1));
    if (c.found2d)
    {
      EXPECT_TRUE(RunsFromTo(result, c.point, c.end2d, 1e-12));
    }
    else
    {
      EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
    }

    // The pick (4, 0) is exactly square to the diameter and its side is decided by a zero. The
    // flat plane keeps that zero exact; the other rows can use the tilted plane.
    const Lift& plane = OnTheAxis(c.pick) ? kFlat : kTilted;
    OdGeLineSeg3d result3d = Untouched3d();
    EXPECT_EQ(CalculateLinePerpendicularTo(plane(c.point), plane(*c.arc), plane(c.pick), Mask(c.mask), result3d, kTol,
                                           kCross, &status),
              c.found3d);
    EXPECT_EQ(status, c.found3d ? c.status3d : (c.status3d == 2 ? 2 : -1));
    if (c.found3d)
    {
      EXPECT_TRUE(RunsFromTo(result3d, plane(c.point), plane(c.end3d), 1e-12));
    }
  }
}

TEST(WyConstructPerpendicular, ArcFiltersAndPlane)
{
  // The two tolerances differ widely so that the radius limit below shows which one is used: it
  // follows the first value, 1e-6.
  const OdGeTol tol(1e-6, 1e-10);
  OdGeLineSeg2d result;
  int status = 9;
  const struct
  {
    // An arc is usable when its diameter is greater than 1e-6. A radius of 0.5e-6 gives exactly
    // that value and is refused, while one larger by a part in 1e9 passes, so the comparison is
    // strict. Zero and NaN fall on the refused side.
    double radius;
    bool usable;
  } arcs[] = {{0.5e-6, false}, {0.5e-6 * (1 + 1e-9), true}, {0.0, false}, {kNaN, false}};
  for (const auto& a : arcs)
  {
    SCOPED_TRACE(a.radius);
    EXPECT_EQ(CalculateLinePerpendicularTo(OdGePoint2d(1, 0), Circle(0, 0, a.radius), OdGePoint2d(1, 1), Mask(0),
                                           result, tol, &status),
              a.usable);
    EXPECT_EQ(status, a.usable ? kConstructionDone : kConstructionFailed);
  }
  // A point one unit off the arc's plane.
  OdGeLineSeg3d result3d;
  const OdGeCircArc3d lifted = kPlane(Circle(0, 0, 5));
  EXPECT_FALSE(CalculateLinePerpendicularTo(kPlane(OdGePoint2d(0, 10)) + kPlane.z, lifted, kPlane(OdGePoint2d(1, 1)),
                                            Mask(0), result3d, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
  // The same point without the offset succeeds, which shows that the refusal above comes from the
  // distance to the plane and not from the other arguments.
  EXPECT_TRUE(CalculateLinePerpendicularTo(kPlane(OdGePoint2d(0, 10)), lifted, kPlane(OdGePoint2d(1, 1)), Mask(0),
                                           result3d, kTol, kCross, &status));
}

// The general-curve forms dispatch on the type: a ray goes to the linear
// form (the pick is not used), an ellipse fails with -1.
TEST(WyConstructPerpendicular, GeneralCurveForms)
{
  const OdGeRay2d ray(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  // Seen through the base class the ray selects the overload for general curves, which takes a
  // pick; the variable itself selects the linear one.
  const OdGeCurve2d& asCurve = ray;
  OdGeLineSeg2d viaCurve, direct;
  int s1 = 9, s2 = 9;
  // The pick (-50, 7) lies far behind the ray's origin. If it had a say, the result would differ
  // from the direct call, which is compared exactly below.
  EXPECT_TRUE(CalculateLinePerpendicularTo(OdGePoint2d(4, 3), asCurve, OdGePoint2d(-50, 7), Mask(0), viaCurve, kTol,
                                           &s1));
  EXPECT_TRUE(CalculateLinePerpendicularTo(OdGePoint2d(4, 3), ray, Mask(0), direct, kTol, &s2));
  EXPECT_EQ(s1, s2);
  EXPECT_TRUE(RunsFromTo(viaCurve, direct.startPoint(), direct.endPoint(), 0.0));

  const OdGeEllipArc2d ellipse;
  OdGeLineSeg2d result = Untouched2d();
  EXPECT_FALSE(CalculateLinePerpendicularTo(OdGePoint2d(4, 3), ellipse, OdGePoint2d(1, 1), Mask(0), result, kTol, &s1));
  EXPECT_EQ(s1, kConstructionFailed);
  EXPECT_FALSE(CalculateLinePerpendicularTo(ellipse, OdGePoint2d(1, 1), Mask(0), OdGePoint2d(4, 3), result, kTol, &s1));
  EXPECT_EQ(s1, kConstructionFailed);
  OdGeLineSeg3d result3d = Untouched3d();
  const OdGeEllipArc3d ellipse3d;
  EXPECT_FALSE(CalculateLinePerpendicularTo(OdGePoint3d(4, 3, 0), ellipse3d, OdGePoint3d(1, 1, 0), Mask(0), result3d,
                                            kTol, kCross, &s1));
  EXPECT_EQ(s1, kConstructionFailed);
  // One check covers both 2D failures above, point first and object first, since they share this
  // segment.
  EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
}

TEST(WyConstructPerpendicular, DegenerateAndFarInput)
{
  // Declared once for the whole loop: each call in it must fail, so the starting value has to
  // survive all three rows.
  OdGeLineSeg2d result = Untouched2d();
  int status = 9;
  const struct
  {
    const char* what;
    OdGeLineSeg2d line;
    OdGePoint2d point;
  } bad[] = {
    {"zero-length segment", Segment(3, 3, 3, 3), {0, 0}},
    {"NaN point", Segment(0, 0, 10, 0), {kNaN, 1}},
    {"NaN segment", Segment(0, kNaN, 10, 0), {4, 1}},
  };
  for (const auto& b : bad)
  {
    SCOPED_TRACE(b.what);
    // Mask 3 extends the segment both ways, so the refusal cannot come from a foot that misses the
    // segment. What remains is the missing direction or the NaN.
    EXPECT_FALSE(CalculateLinePerpendicularTo(b.point, b.line, Mask(3), result, kTol, &status));
    EXPECT_EQ(status, kConstructionFailed);
    EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
  }
  // Coordinates of 1e15 keep the foot within the spacing of doubles there.
  const double far = 1e15;
  // Doubles near 1e15 are 0.125 apart, so the allowed error of 0.25 is two steps. The point
  // tolerance of 1.0 is chosen above that spacing; a tolerance of 1e-10 could not be resolved at
  // this size.
  EXPECT_TRUE(CalculateLinePerpendicularTo(OdGePoint2d(far + 4, far + 3), Segment(far, far, far + 10, far), Mask(0),
                                           result, OdGeTol(1e-10, 1.0), &status));
  EXPECT_TRUE(RunsFromTo(result, OdGePoint2d(far + 4, far + 3), OdGePoint2d(far + 4, far), 0.25));
}

// The exact feet of the oracle on the infinite line (mask 3) and on the
// segment, which holds the foot when its parameter lies in [0, 1].
TEST(WyConstructPerpendicular, FeetMatchTheClosedForm)
{
  // Counts the records used, so that a file without matching rows fails the test instead of
  // passing with an empty loop.
  int rows = 0;
  for (const OracleRecord& r : oracleRecords("construction_lines.txt"))
  {
    if (r.text(0) != "foot")
      continue;
    ++rows;
    // Fields 1 to 6 hold the point and the two ends of the segment, 7 and 8 the exact foot, and 9
    // the foot's parameter along the segment, 0 at the start and 1 at the end.
    const OdGePoint2d p(r.number(1), r.number(2)), s(r.number(3), r.number(4)), e(r.number(5), r.number(6));
    const OdGePoint2d foot(r.number(7), r.number(8));
    const double t = r.number(9);
    const OdGeLineSeg2d segment(s, e);
    OdGeLineSeg2d result;
    // Stops at the first failure, because the comparison that follows would otherwise read a
    // segment that was never built.
    ASSERT_TRUE(CalculateLinePerpendicularTo(p, segment, Mask(3), result, kTol));
    EXPECT_TRUE(RunsFromTo(result, p, foot, 1e-12));
    const bool inside = t >= 0.0 && t <= 1.0;
    EXPECT_EQ(CalculateLinePerpendicularTo(p, segment, Mask(0), result, kTol), inside) << t;
    OdGeLineSeg3d result3d;
    ASSERT_TRUE(CalculateLinePerpendicularTo(kPlane(p), kPlane(segment), Mask(3), result3d, kTol, kCross));
    EXPECT_TRUE(RunsFromTo(result3d, kPlane(p), kPlane(foot), 1e-12));
  }
  EXPECT_EQ(rows, 40);
}

// Along a vector to a linear object: 2D runs from F + V, 3D from F - V; both
// refuse a vector that is not square to the object.
TEST(WyConstructPerpendicularVector, LinearOperands)
{
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  const OdGeLineSeg3d lifted = kPlane(segment);
  const struct
  {
    const char* what;
    OdGeVector2d vector;
    OdGePoint2d pick;
    // The mask does not stretch the segment here. The pick (14, 7) projects to x = 14, yet the
    // foot is held at the end (10, 0) under mask 0 and mask 3 alike. The mask is still validated:
    // 5 is refused.
    int mask;
    bool found;
    int status;
    OdGePoint2d foot;
  } cases[] = {
    {"square", {0, 3}, {4, 7}, 0, true, 0, {4, 0}},
    {"pick beyond the end", {0, -2}, {14, 7}, 0, true, 0, {10, 0}},
    {"pick beyond the end, mask 3", {0, -2}, {14, 7}, 3, true, 0, {10, 0}},
    {"45 degrees", {3, 3}, {4, 7}, 0, false, -1, {0, 0}},
    {"along the line", {3, 0}, {4, 7}, 0, false, -1, {0, 0}},
    {"zero vector", {0, 0}, {4, 7}, 0, false, -1, {0, 0}},
    {"bad mask", {0, 3}, {4, 7}, 5, false, -1, {0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    EXPECT_EQ(CalculateLinePerpendicularTo(c.vector, segment, c.pick, Mask(c.mask), result, kTol, &status), c.found);
    EXPECT_EQ(status, c.status);
    if (c.found)
    {
      // For V = (0, 3) and the foot (4, 0) the 2D line runs from (4, 3) down to (4, 0), against
      // the direction of V.
      EXPECT_TRUE(RunsFromTo(result, c.foot + c.vector, c.foot, 1e-12));
    }
    EXPECT_EQ(CalculateLinePerpendicularTo(segment, c.pick, Mask(c.mask), c.vector, result, kTol, &status), c.found);
    EXPECT_EQ(status, c.status);
    if (c.found)
    {
      // The 2D object-first line starts at the foot and goes on against V, here from (4, 0) to (4,
      // -3). It is therefore not the reverse of the line above but its continuation.
      EXPECT_TRUE(RunsFromTo(result, c.foot, c.foot - c.vector, 1e-12));
    }

    OdGeLineSeg3d result3d = Untouched3d();
    EXPECT_EQ(CalculateLinePerpendicularTo(kPlane(c.vector), lifted, kPlane(c.pick), Mask(c.mask), result3d, kTol,
                                           kCross, &status),
              c.found);
    EXPECT_EQ(status, c.status);
    if (c.found)
    {
      // In 3D the line runs along V and ends at the foot: from (4, -3) to (4, 0) in plane
      // coordinates.
      EXPECT_TRUE(RunsFromTo(result3d, kPlane(c.foot - c.vector), kPlane(c.foot), 1e-12));
    }
    EXPECT_EQ(CalculateLinePerpendicularTo(lifted, kPlane(c.pick), Mask(c.mask), kPlane(c.vector), result3d, kTol,
                                           kCross, &status),
              c.found);
    if (c.found)
    {
      // The 3D object-first line leaves the foot along V, from (4, 0) to (4, 3), so here too the
      // two forms lie on opposite sides of the object.
      EXPECT_TRUE(RunsFromTo(result3d, kPlane(c.foot), kPlane(c.foot + c.vector), 1e-12));
    }
  }
}

// Along a vector to an arc: the end of the diameter along V on the pick's
// side (a pick square to V counts as positive); the object-first form builds
// its axis from -V.
TEST(WyConstructPerpendicularVector, ArcOperands)
{
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  const OdGeCircArc2d upper = Arc(0, 0, 5, 0, kPi);
  const struct
  {
    const char* what;
    const OdGeCircArc2d* arc;
    OdGePoint2d pick;
    int mask;
    // The two ends differ only for the pick square to V. Its product with the axis is zero, which
    // counts as positive, and the positive end is (0, 5) for V but (0, -5) for -V. A pick clearly
    // on one side gives the same end with either axis.
    OdGePoint2d end, objectFirstEnd;
  } cases[] = {
    {"pick above", &circle, {1, 4}, 0, {0, 5}, {0, 5}},
    {"pick below", &circle, {1, -4}, 0, {0, -5}, {0, -5}},
    {"pick square", &circle, {1, 0}, 0, {0, 5}, {0, -5}},
    {"upper half, pick below", &upper, {1, -4}, 0, {0, 5}, {0, 5}},
    {"upper half extended", &upper, {1, -4}, 2, {0, -5}, {0, -5}},
  };
  const OdGeVector2d v(0, 2);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result;
    int status = 9;
    ASSERT_TRUE(CalculateLinePerpendicularTo(v, *c.arc, c.pick, Mask(c.mask), result, kTol, &status));
    EXPECT_EQ(status, kConstructionDone);
    // For an arc the 2D line runs along V and ends on the arc, from (0, 3) to (0, 5) for the first
    // row. This is the opposite sense to the 2D form for a linear object.
    EXPECT_TRUE(RunsFromTo(result, c.end - v, c.end, 1e-12));
    ASSERT_TRUE(CalculateLinePerpendicularTo(*c.arc, c.pick, Mask(c.mask), v, result, kTol, &status));
    EXPECT_TRUE(RunsFromTo(result, c.objectFirstEnd, c.objectFirstEnd + v, 1e-12));

    const Lift& plane = OnTheAxis(c.pick) ? kFlat : kTilted;
    OdGeLineSeg3d result3d;
    ASSERT_TRUE(CalculateLinePerpendicularTo(plane(v), plane(*c.arc), plane(c.pick), Mask(c.mask), result3d, kTol,
                                             kCross, &status));
    EXPECT_TRUE(RunsFromTo(result3d, plane(c.end - v), plane(c.end), 1e-12));
  }
  OdGeLineSeg2d result = Untouched2d();
  int status = 9;
  EXPECT_FALSE(CalculateLinePerpendicularTo(OdGeVector2d(0, 0), circle, OdGePoint2d(1, 4), Mask(0), result, kTol,
                                            &status));
  EXPECT_EQ(status, kConstructionFailed);
  EXPECT_FALSE(CalculateLinePerpendicularTo(v, Circle(0, 0, 0), OdGePoint2d(1, 4), Mask(0), result, kTol, &status));
  OdGeLineSeg3d result3d = Untouched3d();
  // The lifted z is square to the arc's plane, so it has no diameter to follow in that plane.
  EXPECT_FALSE(CalculateLinePerpendicularTo(kPlane.z, kPlane(circle), kPlane(OdGePoint2d(1, 4)), Mask(0), result3d,
                                            kTol, kCross, &status))
    << "a vector out of the arc's plane";
  EXPECT_EQ(status, kConstructionFailed);
  EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
}

// Three cases separate the return value from the flag: square gives true with the flag clear, 45
// degrees gives false, and parallel gives false with the flag set. Callers can thus tell the
// parallel case from an ordinary refusal.
TEST(WyConstructPerpendicularVector, SymmetricTestIsTheSdkOne)
{
  bool parallel = false;
  EXPECT_TRUE(IsPerpendicularSymmetricTo(OdGeVector2d(0, 3), OdGeVector2d(10, 0), 1e-10, 1e-10, &parallel));
  EXPECT_FALSE(parallel);
  EXPECT_FALSE(IsPerpendicularSymmetricTo(OdGeVector2d(3, 3), OdGeVector2d(10, 0), 1e-10, 1e-10, &parallel));
  EXPECT_FALSE(IsPerpendicularSymmetricTo(OdGeVector2d(5, 0), OdGeVector2d(10, 0), 1e-10, 1e-10, &parallel));
  EXPECT_TRUE(parallel);
}

// Tangent from P = (10, 0) to the circle of radius 5: the pick chooses the
// side of the x axis, a pick on it the lower point (the side axis is (0, -1)).
TEST(WyConstructTangent, FromAPointTable)
{
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  const OdGeCircArc2d upper = Arc(0, 0, 5, 0, kPi);
  // The tangent points lie at x = r²/d = 25/10 = 2.5, for d the distance of the point from the
  // centre.
  const OdGePoint2d up(2.5, 5 * kHalfRoot3), down(2.5, -5 * kHalfRoot3), p(10, 0);
  const struct
  {
    const char* what;
    const OdGeCircArc2d* arc;
    OdGePoint2d pick;
    int mask;
    OdGePoint2d tangent;
  } cases[] = {
    {"pick above", &circle, {3, 4}, 0, up},     {"pick below", &circle, {3, -4}, 0, down},
    {"pick on the axis", &circle, {-5, 0}, 0, down}, {"upper half, pick below", &upper, {3, -4}, 0, up},
    {"upper half extended", &upper, {3, -4}, 1, down}, {"upper half extended", &upper, {3, -4}, 3, down},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result;
    int status = 9;
    ASSERT_TRUE(CalculateLineTangentTo(p, *c.arc, c.pick, Mask(c.mask), result, kTol, &status));
    EXPECT_EQ(status, kConstructionDone);
    EXPECT_TRUE(RunsFromTo(result, p, c.tangent, 1e-12));
    // The object-first form is a plain reversal here, also for the pick on the axis: both forms
    // take their side axis from the same point and centre. The vector forms do not share this
    // property.
    ASSERT_TRUE(CalculateLineTangentTo(*c.arc, c.pick, Mask(c.mask), p, result, kTol, &status));
    EXPECT_TRUE(RunsFromTo(result, c.tangent, p, 1e-12));

    const Lift& plane = OnTheAxis(c.pick) ? kFlat : kTilted;
    OdGeLineSeg3d result3d;
    ASSERT_TRUE(CalculateLineTangentTo(plane(p), plane(*c.arc), plane(c.pick), Mask(c.mask), result3d, kTol, kCross,
                                       &status));
    EXPECT_EQ(status, kConstructionDone);
    EXPECT_TRUE(RunsFromTo(result3d, plane(p), plane(c.tangent), 1e-12));
  }
}

TEST(WyConstructTangent, FromAPointFailures)
{
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  const struct
  {
    const char* what;
    OdGePoint2d point;
    // Applies to 2D only. The 3D call is expected to fail on all four rows, including the point on
    // the circle, where 2D returns a zero-length line with status 1.
    bool found2d;
    int status2d;
  } cases[] = {
    {"on the circle", {5, 0}, true, 1},
    {"inside", {1, 1}, false, -1},
    {"at the centre", {0, 0}, false, -1},
    {"NaN", {kNaN, 0}, false, -1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    EXPECT_EQ(CalculateLineTangentTo(c.point, circle, OdGePoint2d(3, 4), Mask(0), result, kTol, &status), c.found2d);
    EXPECT_EQ(status, c.status2d);
    if (c.found2d)
    {
      EXPECT_TRUE(RunsFromTo(result, c.point, c.point, 1e-9));
    }
    else
    {
      EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
    }
    // In space the point must lie outside the circle by more than the
    // vector tolerance: a point on it fails too.
    OdGeLineSeg3d result3d = Untouched3d();
    EXPECT_FALSE(CalculateLineTangentTo(kPlane(c.point), kPlane(circle), kPlane(OdGePoint2d(3, 4)), Mask(0), result3d,
                                        kTol, kCross, &status));
    EXPECT_EQ(status, kConstructionFailed);
  }
  OdGeLineSeg3d result3d = Untouched3d();
  int status = 9;
  EXPECT_FALSE(CalculateLineTangentTo(kPlane(OdGePoint2d(10, 0)) + kPlane.z, kPlane(circle), kPlane(OdGePoint2d(3, 4)),
                                      Mask(0), result3d, kTol, kCross, &status))
    << "off the arc's plane";
  EXPECT_EQ(status, kConstructionFailed);

  OdGeLineSeg2d result = Untouched2d();
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  // A segment has no tangent construction, so the general form refuses it even though the point
  // and the pick are valid.
  EXPECT_FALSE(CalculateLineTangentTo(OdGePoint2d(10, 5), segment, OdGePoint2d(3, 0), Mask(0), result, kTol, &status));
  EXPECT_EQ(status, kConstructionFailed);
  const OdGeCurve2d& asCurve = circle;
  // The circle passed through the base class still succeeds, so the choice rests on the actual
  // type of the curve and not on the declared one.
  EXPECT_TRUE(CalculateLineTangentTo(OdGePoint2d(10, 0), asCurve, OdGePoint2d(3, 4), Mask(0), result, kTol, &status));
  EXPECT_TRUE(RunsFromTo(result, OdGePoint2d(10, 0), OdGePoint2d(2.5, 5 * kHalfRoot3), 1e-12));
}

// The exact tangent points of the oracle: a pick at either tangent point
// chooses it, in 2D and on the tilted plane.
TEST(WyConstructTangent, FromAPointMatchesTheClosedForm)
{
  int rows = 0;
  for (const OracleRecord& r : oracleRecords("construction_lines.txt"))
  {
    if (r.text(0) != "tangent")
      continue;
    ++rows;
    // Fields 1 to 3 are the centre and radius, 4 and 5 the outside point, and 6 to 9 the two
    // tangent points.
    const OdGeCircArc2d circle = Circle(r.number(1), r.number(2), r.number(3));
    const OdGePoint2d p(r.number(4), r.number(5));
    const OdGePoint2d tangents[] = {{r.number(6), r.number(7)}, {r.number(8), r.number(9)}};
    // Each tangent point serves as the pick and as the expected end, so a side chosen wrongly
    // shows up as the other point of the pair.
    for (const OdGePoint2d& t : tangents)
    {
      OdGeLineSeg2d result;
      ASSERT_TRUE(CalculateLineTangentTo(p, circle, t, Mask(0), result, kTol));
      EXPECT_TRUE(RunsFromTo(result, p, t, 1e-11));
      OdGeLineSeg3d result3d;
      ASSERT_TRUE(CalculateLineTangentTo(kPlane(p), kPlane(circle), kPlane(t), Mask(0), result3d, kTol, kCross));
      EXPECT_TRUE(RunsFromTo(result3d, kPlane(p), kPlane(t), 1e-11));
    }
  }
  EXPECT_EQ(rows, 40);
}

// Random points outside random circles: the tangent point lies on the
// circle, square to the line, and on the pick's side.
TEST(WyConstructTangent, PropertiesOnRandomInput)
{
  // The fixed seed repeats the same sequence on each run of a build, so a failing case can be
  // found again.
  std::mt19937 rng(75);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0), radius(0.01, 50.0);
  for (int i = 0; i < 2000; ++i)
  {
    const OdGeCircArc2d circle = Circle(coordinate(rng), coordinate(rng), radius(rng));
    const OdGePoint2d p(coordinate(rng), coordinate(rng)), pick(coordinate(rng), coordinate(rng));
    const OdGeVector2d w = circle.center() - p;
    // Points inside the circle have no tangent, and those closer than a millionth of the radius
    // outside it would put the checks at the mercy of rounding.
    if (w.length() <= circle.radius() * (1 + 1e-6))
      continue;
    OdGeLineSeg2d result;
    ASSERT_TRUE(CalculateLineTangentTo(p, circle, pick, Mask(0), result, kTol));
    const OdGePoint2d t = result.endPoint();
    // The allowed error grows with the radius, which here goes from 0.01 to 50.
    EXPECT_NEAR((t - circle.center()).length(), circle.radius(), 1e-9 * (1 + circle.radius()));
    // The radius to the tangent point must be square to the line. Dividing by the centre distance
    // and the radius makes the product independent of the size of the figure, so one small
    // tolerance fits all circles.
    EXPECT_NEAR((t - circle.center()).dotProduct(t - p) / (w.length() * circle.radius()), 0.0, 1e-10);
    const OdGeVector2d side(w.y, -w.x); // (-u.y, u.x) of u = w / |w|, negated twice
    // The tangent point and the pick must give the same sign along the side axis, with zero
    // counted as positive. For a point at (10, 0) and the centre at the origin w is (-10, 0), so
    // the axis is along (0, -10) and a pick on the x axis belongs to the lower tangent point.
    EXPECT_EQ(-side.dotProduct(t - circle.center()) >= 0.0, -side.dotProduct(pick - circle.center()) >= 0.0);
  }
}

// Along V = (3, 0) to the circle of radius 5: the ends of the vertical
// diameter, chosen by the pick's side of the x axis.
TEST(WyConstructTangentVector, Table)
{
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  const OdGeCircArc2d upper = Arc(0, 0, 5, 0, kPi);
  const OdGeVector2d v(3, 0);
  const struct
  {
    const char* what;
    const OdGeCircArc2d* arc;
    OdGePoint2d pick;
    int mask;
    // Differs from the other column only for the pick on the axis, where the product is zero: the
    // axis built from V then gives (0, 5) and the one built from -V gives (0, -5).
    OdGePoint2d tangent, objectFirstTangent;
  } cases[] = {
    {"pick above", &circle, {1, 2}, 0, {0, 5}, {0, 5}},
    {"pick below", &circle, {1, -2}, 0, {0, -5}, {0, -5}},
    {"pick on the axis", &circle, {1, 0}, 0, {0, 5}, {0, -5}},
    {"upper half, pick below", &upper, {1, -2}, 0, {0, 5}, {0, 5}},
    {"upper half extended", &upper, {1, -2}, 3, {0, -5}, {0, -5}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result;
    int status = 9;
    ASSERT_TRUE(CalculateLineTangentTo(v, *c.arc, c.pick, Mask(c.mask), result, kTol, &status));
    EXPECT_EQ(status, kConstructionDone);
    // The line is V placed so that it ends at the tangent point: from (-3, 5) to (0, 5) for the
    // first row.
    EXPECT_TRUE(RunsFromTo(result, c.tangent - v, c.tangent, 1e-12));
    ASSERT_TRUE(CalculateLineTangentTo(*c.arc, c.pick, Mask(c.mask), v, result, kTol, &status));
    // Here V starts at the tangent point instead, from (0, 5) to (3, 5), so the line touches the
    // circle at its beginning.
    EXPECT_TRUE(RunsFromTo(result, c.objectFirstTangent, c.objectFirstTangent + v, 1e-12));

    {
      const Lift& plane = OnTheAxis(c.pick) ? kFlat : kTilted;
      OdGeLineSeg3d result3d;
      ASSERT_TRUE(CalculateLineTangentTo(plane(v), plane(*c.arc), plane(c.pick), Mask(c.mask), result3d, kTol, kCross,
                                         &status));
      EXPECT_TRUE(RunsFromTo(result3d, plane(c.tangent - v), plane(c.tangent), 1e-12));
      ASSERT_TRUE(CalculateLineTangentTo(plane(*c.arc), plane(c.pick), Mask(c.mask), plane(v), result3d, kTol, kCross,
                                         &status));
      EXPECT_TRUE(RunsFromTo(result3d, plane(c.objectFirstTangent), plane(c.objectFirstTangent + v), 1e-12));
    }
  }
  // A vector shorter than the point tolerance: a zero-length line, status 1.
  OdGeLineSeg2d result;
  int status = 9;
  // The length 1e-11 lies between the two tolerances: above the first, 1e-12, so the vector still
  // gives a direction, but below the second, 1e-10, so the line counts as having no length.
  ASSERT_TRUE(CalculateLineTangentTo(OdGeVector2d(1e-11, 0), circle, OdGePoint2d(1, 2), Mask(0), result,
                                     OdGeTol(1e-12, 1e-10), &status));
  EXPECT_EQ(status, kConstructionZeroLength);

  // The call above succeeded and wrote to the segment, so it is reset before the checks that a
  // failure leaves it alone.
  result = Untouched2d();
  const struct
  {
    const char* what;
    OdGeVector2d vector;
    OdGeCircArc2d arc;
  } bad[] = {
    {"zero vector", {0, 0}, circle},
    {"zero radius", v, Circle(0, 0, 0)},
    {"NaN vector", {kNaN, 1}, circle},
  };
  for (const auto& b : bad)
  {
    SCOPED_TRACE(b.what);
    EXPECT_FALSE(CalculateLineTangentTo(b.vector, b.arc, OdGePoint2d(1, 2), Mask(0), result, kTol, &status));
    EXPECT_EQ(status, kConstructionFailed);
    EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
  }
  // An infinite line is refused like the segment in the point form: the tangent construction along
  // a vector works on arcs only.
  const OdGeLine2d line(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  EXPECT_FALSE(CalculateLineTangentTo(v, line, OdGePoint2d(1, 2), Mask(0), result, kTol, &status));
  EXPECT_EQ(status, kConstructionFailed);
  OdGeLineSeg3d result3d = Untouched3d();
  EXPECT_FALSE(CalculateLineTangentTo(kPlane.z, kPlane(circle), kPlane(OdGePoint2d(1, 2)), Mask(0), result3d, kTol,
                                      kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
}
// The snap mode picks the construction: perpendicular for mode 8, tangent
// (arcs only) for mode 9, nothing for any other mode.
TEST(WyConstructOsnap, ModeChoosesTheConstruction)
{
  const OdGeLineSeg2d segment = Segment(0, -2, 20, -2);
  const OdGeCircArc2d circle = Circle(0, 0, 5);
  const OdGeEllipArc2d ellipse;
  // The pick is on the positive side of both constructions on the circle: perpendicular ends at
  // (5, 0), the near end of the diameter through the point, and tangent at the upper point.
  const OdGePoint2d p(10, 0), pick(3, 4);
  const struct
  {
    const char* what;
    const OdGeCurve2d* curve;
    CWyOsnapPoint::OsnapMode mode;
    bool found;
    OdGePoint2d end;
  } cases[] = {
    {"perpendicular to a segment", &segment, CWyOsnapPoint::kOsnapPerpendicular, true, {10, -2}},
    {"perpendicular to a circle", &circle, CWyOsnapPoint::kOsnapPerpendicular, true, {5, 0}},
    {"tangent to a circle", &circle, CWyOsnapPoint::kOsnapTangent, true, {2.5, 5 * kHalfRoot3}},
    {"tangent to a segment", &segment, CWyOsnapPoint::kOsnapTangent, false, {}},
    {"perpendicular to an ellipse", &ellipse, CWyOsnapPoint::kOsnapPerpendicular, false, {}},
    {"end point mode", &circle, CWyOsnapPoint::kOsnapEnd, false, {}},
    {"nearest mode", &segment, CWyOsnapPoint::kOsnapNearest, false, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    EXPECT_EQ(CalculateLineOsnapTo(p, *c.curve, pick, Mask(0), c.mode, result, kTol, &status), c.found);
    EXPECT_EQ(status, c.found ? kConstructionDone : kConstructionFailed);
    // On failure the expected ends are those of the untouched segment, so one comparison serves
    // the rows that succeed and those that fail.
    const OdGePoint2d start = c.found ? p : Untouched2d().startPoint(), end = c.found ? c.end : Untouched2d().endPoint();
    EXPECT_TRUE(RunsFromTo(result, start, end, 1e-12));
    EXPECT_EQ(CalculateLineOsnapTo(*c.curve, pick, Mask(0), c.mode, p, result, kTol, &status), c.found);
    if (c.found)
    {
      EXPECT_TRUE(RunsFromTo(result, c.end, p, 1e-12));
    }

    OdGeLineSeg3d result3d = Untouched3d();
    const OdGeLineSeg3d segment3d = kPlane(segment);
    const OdGeCircArc3d circle3d = kPlane(circle);
    const OdGeEllipArc3d ellipse3d;
    // The address in the row selects the 3D twin, with the ellipse as the remaining case. The
    // casts give the three branches one base type, so the reference keeps the actual curve, on
    // whose type the dispatch depends.
    const OdGeCurve3d& curve3d = c.curve == &segment ? static_cast<const OdGeCurve3d&>(segment3d)
                                 : c.curve == &circle ? static_cast<const OdGeCurve3d&>(circle3d)
                                                      : static_cast<const OdGeCurve3d&>(ellipse3d);
    EXPECT_EQ(CalculateLineOsnapTo(kPlane(p), curve3d, kPlane(pick), Mask(0), c.mode, result3d, kTol, kCross, &status),
              c.found);
    if (c.found)
    {
      EXPECT_TRUE(RunsFromTo(result3d, kPlane(p), kPlane(c.end), 1e-12));
    }
  }
  // The vector forms: along (0, 3) square to the segment, along (3, 0) to
  // the circle's top.
  OdGeLineSeg2d result;
  // The foot of the pick (4, 7) is (4, -2), and the 2D linear form starts at the foot plus V,
  // which is (4, 1). The status argument is left out in these calls.
  ASSERT_TRUE(CalculateLineOsnapTo(OdGeVector2d(0, 3), segment, OdGePoint2d(4, 7), Mask(0),
                                   CWyOsnapPoint::kOsnapPerpendicular, result, kTol));
  EXPECT_TRUE(RunsFromTo(result, OdGePoint2d(4, 1), OdGePoint2d(4, -2), 1e-12));
  // The snap mode comes before the vector in the object-first form. The pick (1, 2) is above the
  // axis, so the line leaves the top of the circle along V.
  ASSERT_TRUE(CalculateLineOsnapTo(circle, OdGePoint2d(1, 2), Mask(0), CWyOsnapPoint::kOsnapTangent,
                                   OdGeVector2d(3, 0), result, kTol));
  EXPECT_TRUE(RunsFromTo(result, OdGePoint2d(0, 5), OdGePoint2d(3, 5), 1e-12));
  OdGeLineSeg3d result3d;
  ASSERT_TRUE(CalculateLineOsnapTo(kPlane(OdGeVector2d(3, 0)), kPlane(circle), kPlane(OdGePoint2d(1, 2)), Mask(0),
                                   CWyOsnapPoint::kOsnapTangent, result3d, kTol, kCross));
  EXPECT_TRUE(RunsFromTo(result3d, kPlane(OdGePoint2d(-3, 5)), kPlane(OdGePoint2d(0, 5)), 1e-12));
  // In 3D the object-first line leaves the foot along +V and ends at (4, 1), whereas the 2D form
  // for a segment would go to the foot minus V.
  ASSERT_TRUE(CalculateLineOsnapTo(kPlane(segment), kPlane(OdGePoint2d(4, 7)), Mask(0),
                                   CWyOsnapPoint::kOsnapPerpendicular, kPlane(OdGeVector2d(0, 3)), result3d, kTol,
                                   kCross));
  EXPECT_TRUE(RunsFromTo(result3d, kPlane(OdGePoint2d(4, -2)), kPlane(OdGePoint2d(4, 1)), 1e-12));
}
} // namespace
