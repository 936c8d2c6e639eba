// Lines fixed by two objects: square to both, tangent to two arcs, square to
// one and tangent to the other, and the choice by two snap modes; in 2D and
// on a tilted plane. Expected points are read off axis-aligned figures or
// come from the exact closed forms of tests/curves/oracles/constructions_oracle.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ConstructionFixtures.h"
#include "curves/constructions/WyConstructTwoObjects.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeLine2d.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

using namespace WyCurvesHelper;
using namespace ConstructionTest;
using WyIntersect::ExtendPoint;

namespace
{
const VectorComposition kCross = kVectorCompositionCross;
const ExtendPoint kNone = WyIntersect::kExtendNone;
const ExtendPoint kBoth = WyIntersect::kExtendBoth;

// The tables write masks as plain numbers. Their rows show the meaning for a line: 1 lets it run
// on before its start, 2 past its end, 3 both ways.
ExtendPoint Mask(int m)
{
  return ExtendPoint(m);
}

// A refused construction must leave the caller's segment as it was. The tolerance is zero because
// the segment has to hold the very values Untouched2d put there, not merely similar ones.
void ExpectUntouched(const OdGeLineSeg2d& result)
{
  EXPECT_TRUE(RunsFromTo(result, Untouched2d().startPoint(), Untouched2d().endPoint(), 0.0));
}

// A linear object and an arc: from the foot of the centre to the end of the
// diameter square to the line that the pick chooses.
TEST(WyConstructPerpendicularPerpendicular, LinearAndArc)
{
  // The centre (3, 5) drops to (3, 0) on the X axis, and the diameter square to the axis ends at
  // (3, 7) and (3, 3). The pick (4, 4) is √2 from the lower end and √10 from the upper one. The
  // upper half arc lacks (3, 3), so there the same pick has to fall back to (3, 7).
  const OdGeCircArc2d circle = Circle(3, 5, 2), upper = Arc(3, 5, 2, 0, kPi);
  const struct
  {
    const char* what;
    OdGeLineSeg2d line;
    int lineMask;
    OdGeCircArc2d arc;
    OdGePoint2d pick;
    // Rows with false leave foot and end empty, as the loop stops before it would read them.
    bool found;
    OdGePoint2d foot, end;
  } cases[] = {
    {"pick above", Segment(-10, 0, 10, 0), 0, circle, {3, 8}, true, {3, 0}, {3, 7}},
    {"pick below", Segment(-10, 0, 10, 0), 0, circle, {4, 4}, true, {3, 0}, {3, 3}},
    {"below, sweep holds the top only", Segment(-10, 0, 10, 0), 0, upper, {4, 4}, true, {3, 0}, {3, 7}},
    {"foot before the start", Segment(5, 0, 10, 0), 0, circle, {3, 8}, false, {}, {}},
    {"foot before the start, mask 1", Segment(5, 0, 10, 0), 1, circle, {3, 8}, true, {3, 0}, {3, 7}},
    {"foot before the start, mask 3", Segment(5, 0, 10, 0), 3, circle, {3, 8}, true, {3, 0}, {3, 7}},
    {"crossed circle", Segment(-10, 0, 10, 0), 0, Circle(3, 1, 2), {3, 0.5}, true, {3, 0}, {3, -1}},
    {"zero-length line", Segment(3, 3, 3, 3), 3, circle, {3, 8}, false, {}, {}},
    {"zero radius", Segment(-10, 0, 10, 0), 0, Circle(3, 5, 0), {3, 8}, false, {}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d(), reversed = Untouched2d();
    // No expected status is 9, so a call that forgets to write its status is caught.
    int status = 9, reversedStatus = 9;
    // The pick on the line is a default point, since the foot follows from the centre alone and
    // the line's pick must not influence the result.
    EXPECT_EQ(CalculateLinePerpendicularPerpendicularTo(c.line, OdGePoint2d(), Mask(c.lineMask), c.arc, c.pick, kNone,
                                                        result, kTol, &status),
              c.found);
    // With the operands swapped the same line has to come out the other way round, from the arc to
    // the foot, with the same verdict and status.
    EXPECT_EQ(CalculateLinePerpendicularPerpendicularTo(c.arc, c.pick, kNone, c.line, OdGePoint2d(), Mask(c.lineMask),
                                                        reversed, kTol, &reversedStatus),
              c.found);
    EXPECT_EQ(status, c.found ? kConstructionDone : kConstructionFailed);
    EXPECT_EQ(reversedStatus, status);
    // The same figure on the tilted plane, where the result must be the lifted 2D line. This shows
    // that the 3D form works in the arc's own plane and not in that of the axes.
    OdGeLineSeg3d result3d = Untouched3d();
    EXPECT_EQ(CalculateLinePerpendicularPerpendicularTo(kTilted(c.line), kTilted(OdGePoint2d()), Mask(c.lineMask),
                                                        kTilted(c.arc), kTilted(c.pick), kNone, result3d, kTol, kCross,
                                                        &status),
              c.found);
    if (!c.found)
    {
      ExpectUntouched(result);
      continue;
    }
    EXPECT_TRUE(RunsFromTo(result, c.foot, c.end, 1e-12));
    EXPECT_TRUE(RunsFromTo(reversed, c.end, c.foot, 1e-12));
    EXPECT_TRUE(RunsFromTo(result3d, kTilted(c.foot), kTilted(c.end), 1e-12));
  }
  // In space the line must lie in the arc's plane.
  OdGeLineSeg3d result3d;
  int status = 9;
  // Both ends are moved along the plane's normal, so the line stays parallel to the circle's plane
  // without lying in it. Being parallel is not enough for a solution.
  const OdGeLineSeg3d above(kTilted(OdGePoint2d(-10, 0)) + kTilted.z, kTilted(OdGePoint2d(10, 0)) + kTilted.z);
  EXPECT_FALSE(CalculateLinePerpendicularPerpendicularTo(above, OdGePoint3d(), kNone, kTilted(circle),
                                                         kTilted(OdGePoint2d(3, 8)), kNone, result3d, kTol, kCross,
                                                         &status));
  EXPECT_EQ(status, kConstructionFailed);
}

// Two arcs: along the centre line, each end chosen by its own pick with no
// fallback; concentric arcs take the perpendicular from the second pick.
TEST(WyConstructPerpendicularPerpendicular, ArcAndArc)
{
  // The centre line is the X axis. It meets the small circle at (-2, 0) and (2, 0) and the large
  // one at (7, 0) and (13, 0), and these four points make up the expected ends.
  const OdGeCircArc2d small = Circle(0, 0, 2), large = Circle(10, 0, 3);
  // The sweep from 90° to 270° holds (-2, 0) but not (2, 0). A pick at (5, 1) asks for the missing
  // end and must fail, where an arc paired with a line would fall back to its other end.
  const OdGeCircArc2d leftHalf = Arc(0, 0, 2, kPi / 2, 3 * kPi / 2);
  const struct
  {
    const char* what;
    OdGeCircArc2d arc1, arc2;
    OdGePoint2d pick1, pick2;
    bool found;
    // The code is listed apart from found because success has two forms: 0 for a proper line and 1
    // for touching circles, where both ends fall on (2, 0). Failure has two as well: -1, and 2
    // when the pick sits on the common centre and gives no direction.
    int status;
    // In the concentric row the start is the second pick (0, 7) itself and not a point of the
    // second circle, whose nearest point would be (0, 5).
    OdGePoint2d start, end;
  } cases[] = {
    {"inner ends", small, large, {5, 1}, {5, 1}, true, 0, {2, 0}, {7, 0}},
    {"outer ends", small, large, {-5, 0}, {15, 0}, true, 0, {-2, 0}, {13, 0}},
    {"picked end off the sweep", leftHalf, large, {5, 1}, {5, 1}, false, -1, {}, {}},
    {"other end on the sweep", leftHalf, large, {-5, 1}, {5, 1}, true, 0, {-2, 0}, {7, 0}},
    {"concentric", small, Circle(0, 0, 5), {1, 1}, {0, 7}, true, 0, {0, 7}, {0, 2}},
    {"concentric, pick at the centre", small, Circle(0, 0, 5), {1, 1}, {0, 0}, false, 2, {}, {}},
    {"touching", small, Circle(5, 0, 3), {5, 1}, {0, 0}, true, 1, {2, 0}, {2, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    EXPECT_EQ(CalculateLinePerpendicularPerpendicularTo(c.arc1, c.pick1, kNone, c.arc2, c.pick2, kNone, result, kTol,
                                                        &status),
              c.found);
    EXPECT_EQ(status, c.status);
    // A row with a pick exactly on the X axis runs on the flat plane, the others on the tilted
    // one. Changing such a zero in the table therefore also changes the plane of that row.
    const Lift& plane = c.pick1.y == 0.0 || c.pick2.y == 0.0 ? kFlat : kTilted;
    OdGeLineSeg3d result3d = Untouched3d();
    int status3d = 9;
    EXPECT_EQ(CalculateLinePerpendicularPerpendicularTo(plane(c.arc1), plane(c.pick1), kNone, plane(c.arc2),
                                                        plane(c.pick2), kNone, result3d, kTol, kCross, &status3d),
              c.found);
    EXPECT_EQ(status3d, c.status);
    if (!c.found)
    {
      ExpectUntouched(result);
      continue;
    }
    EXPECT_TRUE(RunsFromTo(result, c.start, c.end, 1e-12));
    EXPECT_TRUE(RunsFromTo(result3d, plane(c.start), plane(c.end), 1e-12));
  }
  // Circles in parallel planes one unit apart: no end lies on both.
  OdGeLineSeg3d result3d;
  int status = 9;
  // The normal equals that of the first circle, but the centre is shifted along it. The planes are
  // parallel and distinct, so comparing normals alone would not suffice to refuse this pair.
  const OdGeCircArc3d lifted(kTilted(OdGePoint2d(10, 0)) + kTilted.z, kTilted.z, 3.0);
  EXPECT_FALSE(CalculateLinePerpendicularPerpendicularTo(kTilted(small), kTilted(OdGePoint2d(5, 1)), kNone, lifted,
                                                         kTilted(OdGePoint2d(5, 1)), kNone, result3d, kTol, kCross,
                                                         &status));
  EXPECT_EQ(status, kConstructionFailed);
}

// Two circles of radius 2 at (0, 0) and (10, 0) and other pairs: the picks
// choose the kind and the line.
TEST(WyConstructTangentTangent, ChoiceByThePicks)
{
  // The unit normal of an inner tangent has x = (2 + 2) / 10 = 0.4. Times the radius 2 this gives
  // 0.8, and the other coordinate is 2 · √(1 - 0.16) = √3.36, about 1.83. On the second circle the
  // point is mirrored: (9.2, ∓h).
  const double h = std::sqrt(3.36); // inner tangents of the equal circles touch at (0.8, ±h)
  // Picks on the same side of the centre line ask for an outer tangent, picks on opposite sides
  // for an inner one. Overlapping circles have no inner tangent, so the row with opposite picks
  // expects the outer line on the side of the second pick, here the lower one.
  const OdGeCircArc2d left = Circle(0, 0, 2), right = Circle(10, 0, 2);
  const struct
  {
    const char* what;
    OdGeCircArc2d arc1, arc2;
    // Mask 3 makes an arc count as its full circle. The lower half arc then accepts the tangent
    // point (0, 2), which its sweep does not hold, and the picked upper line is delivered instead
    // of the lower one.
    int mask1, mask2;
    OdGePoint2d pick1, pick2;
    bool found;
    // Status 1 goes with found = true: circles touching outside have their inner tangents merged
    // at the touching point, and the result is a segment without length at (2, 0). Circles
    // touching inside are refused with -1.
    int status;
    OdGePoint2d start, end;
  } cases[] = {
    {"outer, above", left, right, 0, 0, {0, 3}, {10, 3}, true, 0, {0, 2}, {10, 2}},
    {"outer, below", left, right, 0, 0, {0, -3}, {10, -3}, true, 0, {0, -2}, {10, -2}},
    {"inner, second below", left, right, 0, 0, {0, 3}, {10, -3}, true, 0, {0.8, h}, {9.2, -h}},
    {"inner, second above", left, right, 0, 0, {0, -3}, {10, 3}, true, 0, {0.8, -h}, {9.2, h}},
    // Only the lower outer line touches the lower half arc: the other line.
    {"pick side off the first sweep", Arc(0, 0, 2, kPi, 2 * kPi), right, 0, 0, {0, 3}, {10, 3}, true, 0, {0, -2},
     {10, -2}},
    {"pick side off the second sweep", left, Arc(10, 0, 2, kPi, 2 * kPi), 0, 0, {0, 3}, {10, 3}, true, 0, {0, -2},
     {10, -2}},
    {"full circles by mask", Arc(0, 0, 2, kPi, 2 * kPi), right, 3, 0, {0, 3}, {10, 3}, true, 0, {0, 2}, {10, 2}},
    {"touching outside, opposite picks", left, Circle(5, 0, 3), 0, 0, {0, 3}, {5, -4}, true, 1, {2, 0}, {2, 0}},
    {"overlapping, opposite picks", left, Circle(3, 0, 2), 0, 0, {0, 3}, {3, -3}, true, 0, {0, -2}, {3, -2}},
    {"one inside the other", Circle(0, 0, 5), Circle(1, 0, 1), 0, 0, {0, 6}, {1, 2}, false, -1, {}, {}},
    {"touching inside", Circle(0, 0, 5), Circle(4, 0, 1), 0, 0, {0, 6}, {4, 2}, false, -1, {}, {}},
    {"concentric", Circle(0, 0, 5), Circle(0, 0, 1), 0, 0, {0, 6}, {0, 2}, false, -1, {}, {}},
    {"zero radius", left, Circle(10, 0, 0), 0, 0, {0, 3}, {10, 3}, false, -1, {}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    // Each arc has its own mask, and both tangent points of a line must be admitted. If one arc
    // rules out the picked line, the other line of the same kind is expected.
    EXPECT_EQ(CalculateLineTangentTangentTo(c.arc1, c.pick1, Mask(c.mask1), c.arc2, c.pick2, Mask(c.mask2), result,
                                            kTol, &status),
              c.found);
    EXPECT_EQ(status, c.status);
    if (!c.found)
    {
      ExpectUntouched(result);
      continue;
    }
    EXPECT_TRUE(RunsFromTo(result, c.start, c.end, 1e-12));
    if (c.status == kConstructionZeroLength)
      continue; // in space touching circles count as overlapping (below)
    OdGeLineSeg3d result3d;
    // Rows that were refused or had no length have left the loop by now, so in space a line is
    // required each time.
    ASSERT_TRUE(CalculateLineTangentTangentTo(kTilted(c.arc1), kTilted(c.pick1), Mask(c.mask1), kTilted(c.arc2),
                                              kTilted(c.pick2), Mask(c.mask2), result3d, kTol, kCross, &status));
    EXPECT_TRUE(RunsFromTo(result3d, kTilted(c.start), kTilted(c.end), 1e-12));
  }
  // Touching circles in space: within the vector tolerance they overlap, so
  // the outer tangent on the second pick's side.
  OdGeLineSeg3d result3d;
  int status = 9;
  ASSERT_TRUE(CalculateLineTangentTangentTo(kFlat(left), kFlat(OdGePoint2d(0, 3)), kNone, kFlat(Circle(5, 0, 3)),
                                            kFlat(OdGePoint2d(5, -4)), kNone, result3d, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionDone);
  // The normal of this tangent has x = (2 - 3) / 5 = -0.2, so it ends at y = -3 · √0.96, about
  // -2.94. The bound tells it from the touching point, where y would be 0.
  EXPECT_LT(result3d.endPoint().y, -2.9);
}

TEST(WyConstructTangentTangent, RadiiWithinTheToleranceAndOtherRefusals)
{
  // The first number is the tolerance for points. The radii below differ by half of it and then by
  // twice it, so one pair falls on each side of the switch between the two constructions.
  const OdGeTol tol(1e-6, 1e-10);
  OdGeLineSeg2d parallel, classical;
  ASSERT_TRUE(CalculateLineTangentTangentTo(Circle(0, 0, 2), OdGePoint2d(0, 3), kNone, Circle(10, 0, 2 + 0.5e-6),
                                            OdGePoint2d(10, 3), kNone, parallel, tol));
  // The ends must stand exactly above the centres. The general formula would shift them in x by 2
  // · 0.5e-6 / 10 = 1e-7, far more than the 1e-12 allowed, so the check proves which construction
  // ran.
  EXPECT_TRUE(RunsFromTo(parallel, OdGePoint2d(0, 2), OdGePoint2d(10, 2 + 0.5e-6), 1e-12)) << "parallel construction";
  // With 2e-6 the normal leans by 2e-6 / 10 = 2e-7, and a radius of 2 turns this into the shift of
  // 4e-7 expected below.
  ASSERT_TRUE(CalculateLineTangentTangentTo(Circle(0, 0, 2), OdGePoint2d(0, 3), kNone, Circle(10, 0, 2 + 2e-6),
                                            OdGePoint2d(10, 3), kNone, classical, tol));
  // Nearly the same line: its normal leans by the radii's difference over d.
  EXPECT_TRUE(RunsFromTo(classical, OdGePoint2d(-4e-7, 2), OdGePoint2d(10 - 4e-7, 2 + 2e-6), 1e-12));

  int status = 9;
  OdGeLineSeg3d result3d = Untouched3d();
  // The normal (1, 0, 1) is not parallel to that of the flat plane, so the circles share no plane
  // in which a common tangent could be built.
  const OdGeCircArc3d tiltedAway(OdGePoint3d(10, 0, 0), OdGeVector3d(1, 0, 1), 2.0);
  EXPECT_FALSE(CalculateLineTangentTangentTo(kFlat(Circle(0, 0, 2)), OdGePoint3d(0, 3, 0), kNone, tiltedAway,
                                             OdGePoint3d(10, 3, 0), kNone, result3d, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);

  // A straight segment cannot be one of two tangent operands, although lines touching the circle
  // and parallel to it or through its ends exist. The call must fail and leave the result alone.
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  const OdGeCircArc2d circle = Circle(10, 5, 2);
  OdGeLineSeg2d result = Untouched2d();
  EXPECT_FALSE(CalculateLineTangentTangentTo(segment, OdGePoint2d(1, 0), kNone, circle, OdGePoint2d(10, 7), kNone,
                                             result, kTol, &status));
  EXPECT_EQ(status, kConstructionFailed);
  ExpectUntouched(result);
}

// Every common tangent of the oracle's circle pairs: picks at its two
// tangent points choose it.
TEST(WyConstructTangentTangent, CommonTangentsMatchTheClosedForm)
{
  int rows = 0;
  for (const OracleRecord& r : oracleRecords("construction_lines.txt"))
  {
    if (r.text(0) != "common")
      continue;
    ++rows;
    // The trace names the pair and the running row number, because one pair supplies several
    // tangents that the label alone would not tell apart.
    SCOPED_TRACE(testing::Message() << r.text(1) << " tangent " << rows);
    const OdGeCircArc2d arc1 = Circle(r.number(2), r.number(3), r.number(4));
    const OdGeCircArc2d arc2 = Circle(r.number(5), r.number(6), r.number(7));
    // The oracle's tangent points are both the picks and the expected ends, so every row demands
    // one particular line of the up to four.
    const OdGePoint2d a(r.number(8), r.number(9)), b(r.number(10), r.number(11));
    OdGeLineSeg2d result;
    int status = 9;
    ASSERT_TRUE(CalculateLineTangentTangentTo(arc1, a, kNone, arc2, b, kNone, result, kTol, &status));
    EXPECT_EQ(status, kConstructionDone);
    EXPECT_TRUE(RunsFromTo(result, a, b, 1e-11));
    OdGeLineSeg3d result3d;
    ASSERT_TRUE(CalculateLineTangentTangentTo(kTilted(arc1), kTilted(a), kNone, kTilted(arc2), kTilted(b), kNone,
                                              result3d, kTol, kCross));
    // Lifting onto the tilted plane adds rounding of its own, hence ten times the allowance of the
    // 2D check.
    EXPECT_TRUE(RunsFromTo(result3d, kTilted(a), kTilted(b), 1e-10));
  }
  // Guards against passing on an empty table or one whose rows no longer carry the expected kind.
  EXPECT_GE(rows, 60);
}

// Random pairs of circles apart: the line touches both circles (each centre
// at its radius from the line) and starts and ends on them.
TEST(WyConstructTangentTangent, PropertiesOnRandomInput)
{
  std::mt19937 rng(76);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0), radius(0.01, 30.0), side(-1.0, 1.0);
  int delivered = 0;
  for (int i = 0; i < 2000; ++i)
  {
    const OdGeCircArc2d arc1 = Circle(coordinate(rng), coordinate(rng), radius(rng));
    const OdGeCircArc2d arc2 = Circle(coordinate(rng), coordinate(rng), radius(rng));
    // The picks lie within 1 of each centre in x and in y, so they are often inside the circle.
    // What counts is their side of the centre line, not how near they are to a tangent point.
    const OdGePoint2d pick1 = arc1.center() + OdGeVector2d(side(rng), side(rng));
    const OdGePoint2d pick2 = arc2.center() + OdGeVector2d(side(rng), side(rng));
    OdGeLineSeg2d result;
    const double d = arc1.center().distanceTo(arc2.center());
    // An outer tangent exists as soon as neither circle holds the other: radii 10 and 4 need a
    // distance above 6, and overlapping circles qualify. The tiny factor puts pairs right at the
    // limit on the refused side.
    const bool possible = d > std::fabs(arc1.radius() - arc2.radius()) * (1 + 1e-9);
    EXPECT_EQ(CalculateLineTangentTangentTo(arc1, pick1, kNone, arc2, pick2, kNone, result, kTol), possible) << i;
    if (!possible)
      continue;
    ++delivered;
    const OdGeVector2d along = (result.endPoint() - result.startPoint()).normal();
    for (const OdGeCircArc2d* arc : {&arc1, &arc2})
    {
      const OdGeVector2d offset = arc->center() - result.startPoint();
      // With a unit direction the cross product is the distance of the centre from the line. The
      // sign is dropped because an inner tangent has the centres on opposite sides. The allowance
      // grows with the distance between the circles.
      EXPECT_NEAR(std::fabs(along.crossProduct(offset)), arc->radius(), 1e-9 * (1 + d)) << i;
    }
    // A point that is one radius from the centre, on a line that is also one radius away, can only
    // be the tangent point. The two checks together therefore fix the ends without computing them.
    EXPECT_NEAR(result.startPoint().distanceTo(arc1.center()), arc1.radius(), 1e-9 * (1 + d));
    EXPECT_NEAR(result.endPoint().distanceTo(arc2.center()), arc2.radius(), 1e-9 * (1 + d));
  }
  // Most of the 2000 random pairs must yield a line, otherwise the checks above would hardly have
  // run.
  EXPECT_GT(delivered, 1500);
}

// Square to a line and tangent to an arc. Both points of each candidate
// must lie on their operands: a foot off the segment makes the other
// candidate (or nothing) the answer.
TEST(WyConstructPerpendicularTangent, LinearAndArc)
{
  // The tangents square to a horizontal line are x = 3 and x = 7, touching at (3, 5) and (7, 5).
  // The left half arc holds the first of these points and not the second, so a pick at (7, 5) has
  // to give way there.
  const OdGeCircArc2d circle = Circle(5, 5, 2), leftHalf = Arc(5, 5, 2, kPi / 2, 3 * kPi / 2);
  const struct
  {
    const char* what;
    OdGeLineSeg2d line;
    // The mask acts on the foot. On the segment that ends at x = 6 the foot (7, 0) is missing, and
    // the answer moves to x = 3; mask 2 or 3 extends the end and restores x = 7. On the segment
    // that starts at x = 4, mask 1 brings in (3, 0).
    int lineMask;
    OdGeCircArc2d arc;
    OdGePoint2d pick;
    bool found;
    // With the centre on the line the foot and the tangent point fall together at (7, 5). This
    // counts as found, with status 1 for a line of no length.
    int status;
    OdGePoint2d foot, tangent;
  } cases[] = {
    {"pick right", Segment(0, 0, 10, 0), 0, circle, {7, 5}, true, 0, {7, 0}, {7, 5}},
    {"pick left", Segment(0, 0, 10, 0), 0, circle, {3, 5}, true, 0, {3, 0}, {3, 5}},
    {"picked foot beyond the end", Segment(0, 0, 6, 0), 0, circle, {7, 5}, true, 0, {3, 0}, {3, 5}},
    {"picked foot beyond the end, mask 2", Segment(0, 0, 6, 0), 2, circle, {7, 5}, true, 0, {7, 0}, {7, 5}},
    {"picked foot beyond the end, mask 3", Segment(0, 0, 6, 0), 3, circle, {7, 5}, true, 0, {7, 0}, {7, 5}},
    {"tangent off the sweep, other foot off the segment", Segment(4, 0, 10, 0), 0, leftHalf, {7, 5}, false, -1, {}, {}},
    {"tangent off the sweep, other foot extended", Segment(4, 0, 10, 0), 1, leftHalf, {7, 5}, true, 0, {3, 0}, {3, 5}},
    {"centre on the line", Segment(0, 5, 10, 5), 0, circle, {7, 5}, true, 1, {7, 5}, {7, 5}},
    {"zero-length line", Segment(1, 1, 1, 1), 3, circle, {7, 5}, false, -1, {}, {}},
    {"zero radius", Segment(0, 0, 10, 0), 0, Circle(5, 5, 0), {7, 5}, false, -1, {}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d(), reversed = Untouched2d();
    int status = 9, reversedStatus = 9;
    EXPECT_EQ(CalculateLinePerpendicularTangentTo(c.line, OdGePoint2d(), Mask(c.lineMask), c.arc, c.pick, kNone, result,
                                                  kTol, &status),
              c.found);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(CalculateLineTangentPerpendicularTo(c.arc, c.pick, kNone, c.line, OdGePoint2d(), Mask(c.lineMask),
                                                  reversed, kTol, &reversedStatus),
              c.found);
    EXPECT_EQ(reversedStatus, c.status);
    OdGeLineSeg3d result3d = Untouched3d();
    // The line's pick is a plain default point here and not a lifted one. It need not lie in the
    // plane, since the choice between the candidates rests on the pick at the arc.
    EXPECT_EQ(CalculateLinePerpendicularTangentTo(kTilted(c.line), OdGePoint3d(), Mask(c.lineMask), kTilted(c.arc),
                                                  kTilted(c.pick), kNone, result3d, kTol, kCross, &status),
              c.found);
    if (!c.found)
    {
      ExpectUntouched(result);
      ExpectUntouched(reversed);
      continue;
    }
    EXPECT_TRUE(RunsFromTo(result, c.foot, c.tangent, 1e-12));
    EXPECT_TRUE(RunsFromTo(reversed, c.tangent, c.foot, 1e-12));
    EXPECT_TRUE(RunsFromTo(result3d, kTilted(c.foot), kTilted(c.tangent), 1e-12));
  }
}

// Square to the circle of radius 1 at the origin (through its centre) and
// tangent to the circle of radius 3 at (10, 0): T = (9.1, 0.3·√91),
// m = (√91 / 10, 0.3); the start is the crossing nearer the first pick that
// the first arc's mask admits.
TEST(WyConstructPerpendicularTangent, ArcAndArc)
{
  const double root91 = std::sqrt(91.0);
  // From the origin the tangent to the second circle is √(10² - 3²) = √91 long, at an angle with
  // cosine √91 / 10 and sine 0.3. Multiplying gives t, about (9.1, 2.86). The points a and b are
  // the crossings of this line with the unit circle, at about 17.5° and 197.5°.
  const OdGePoint2d t(9.1, 0.3 * root91), a(root91 / 10, 0.3), b(-root91 / 10, -0.3);
  const OdGeCircArc2d first = Circle(0, 0, 1), second = Circle(10, 0, 3), upperFirst = Arc(0, 0, 1, 0, kPi);
  const struct
  {
    const char* what;
    OdGeCircArc2d arc1, arc2;
    // On the upper half arc a lies within the sweep and b does not, so a pick near b must still
    // give a. Mask 3 opens the whole circle and b is delivered. The sweep from 90° to 162° holds
    // neither point and nothing is found.
    int mask1;
    OdGePoint2d pick1;
    bool found;
    OdGePoint2d start;
  } cases[] = {
    {"pick near A", first, second, 0, {1, 0.5}, true, a},
    {"pick near B", first, second, 0, {-1, 0}, true, b},
    {"B off the first sweep", upperFirst, second, 0, {-1, 0}, true, a},
    {"B on the first arc's circle", upperFirst, second, 3, {-1, 0}, true, b},
    {"neither on the first sweep", Arc(0, 0, 1, kPi / 2, 0.9 * kPi), second, 0, {-1, 0}, false, {}},
    {"first centre inside the second circle", first, Circle(1, 0, 3), 0, {1, 0.5}, false, {}},
    {"concentric", first, Circle(0, 0, 3), 0, {1, 0.5}, false, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d(), reversed = Untouched2d();
    int status = 9, reversedStatus = 9;
    // This pick lies above the centre line and fixes the upper tangent point t for every row,
    // which leaves the start as the one thing the rows vary.
    const OdGePoint2d pick2(10, 4);
    EXPECT_EQ(CalculateLinePerpendicularTangentTo(c.arc1, c.pick1, Mask(c.mask1), c.arc2, pick2, kNone, result, kTol,
                                                  &status),
              c.found);
    EXPECT_EQ(CalculateLineTangentPerpendicularTo(c.arc2, pick2, kNone, c.arc1, c.pick1, Mask(c.mask1), reversed, kTol,
                                                  &reversedStatus),
              c.found);
    EXPECT_EQ(status, c.found ? kConstructionDone : kConstructionFailed);
    EXPECT_EQ(reversedStatus, status);
    OdGeLineSeg3d result3d = Untouched3d();
    // Rows whose first pick has y = 0 run on the flat plane and the rest on the tilted one, so an
    // edit to that number also changes the plane.
    const Lift& plane = c.pick1.y == 0.0 ? kFlat : kTilted;
    EXPECT_EQ(CalculateLinePerpendicularTangentTo(plane(c.arc1), plane(c.pick1), Mask(c.mask1), plane(c.arc2),
                                                  plane(pick2), kNone, result3d, kTol, kCross, &status),
              c.found);
    if (!c.found)
    {
      ExpectUntouched(result);
      continue;
    }
    EXPECT_TRUE(RunsFromTo(result, c.start, t, 1e-12));
    EXPECT_TRUE(RunsFromTo(reversed, t, c.start, 1e-12));
    EXPECT_TRUE(RunsFromTo(result3d, plane(c.start), plane(t), 1e-12));
  }
}

TEST(WyConstructPerpendicularTangent, MatchesTheClosedForms)
{
  int lines = 0, arcs = 0;
  for (const OracleRecord& r : oracleRecords("construction_lines.txt"))
  {
    OdGeLineSeg2d result;
    if (r.text(0) == "perptan")
    {
      ++lines;
      const OdGeLineSeg2d segment = Segment(r.number(1), r.number(2), r.number(3), r.number(4));
      const OdGeCircArc2d circle = Circle(r.number(5), r.number(6), r.number(7));
      const OdGePoint2d foot(r.number(8), r.number(9)), tangent(r.number(10), r.number(11));
      // The tangent point is the pick that selects the solution. kBoth is passed because the
      // oracle's foot need not lie between the ends of the segment.
      ASSERT_TRUE(CalculateLinePerpendicularTangentTo(segment, OdGePoint2d(), kBoth, circle, tangent, kNone, result,
                                                      kTol));
      EXPECT_TRUE(RunsFromTo(result, foot, tangent, 1e-11));
    }
    else if (r.text(0) == "perptanarc")
    {
      ++arcs;
      const OdGeCircArc2d arc1 = Circle(r.number(1), r.number(2), r.number(3));
      const OdGeCircArc2d arc2 = Circle(r.number(4), r.number(5), r.number(6));
      const OdGePoint2d tangent(r.number(7), r.number(8)), a(r.number(9), r.number(10)), b(r.number(11), r.number(12));
      // The line through the first centre crosses that circle twice. Picking each crossing must
      // start the line there, while the tangent point stays the same.
      for (const OdGePoint2d& start : {a, b})
      {
        ASSERT_TRUE(CalculateLinePerpendicularTangentTo(arc1, start, kNone, arc2, tangent, kNone, result, kTol));
        EXPECT_TRUE(RunsFromTo(result, start, tangent, 1e-11));
      }
    }
  }
  // These are the exact row counts of the oracle table, so they have to be updated together with
  // it.
  EXPECT_EQ(lines, 40);
  EXPECT_EQ(arcs, 40);
}

// The general forms dispatch on both types; the snap form on both modes.
TEST(WyConstructTwoObjects, GeneralFormsAndSnapPairs)
{
  const OdGeLineSeg2d segment = Segment(0, 0, 10, 0);
  const OdGeCircArc2d circle = Circle(5, 5, 2), other = Circle(20, 5, 2);
  // A default ellipse will do, because the call is expected to refuse it by its type before any
  // geometry matters.
  const OdGeEllipArc2d ellipse;
  // The references to the base class hide the concrete types, so the general form has to find out
  // for itself what each curve is.
  const OdGeCurve2d &line = segment, &arc = circle, &arc2 = other, &oval = ellipse;
  // The pick (7, 5) is as far from (5, 7) as from (5, 3), √8 each, so the two perpendicular rows
  // also pin down how this tie is settled: in favour of (5, 7).
  const OdGePoint2d pickLine(1, 0), pickArc(7, 5), pickOther(22, 6);
  typedef CWyOsnapPoint M;
  const struct
  {
    const char* what;
    const OdGeCurve2d *first, *second;
    OdGePoint2d pick1, pick2;
    // The modes belong to the operands in the order given. Tangent is possible on an arc alone,
    // and any mode other than perpendicular and tangent is refused, even if the partner operand is
    // fine.
    M::OsnapMode mode1, mode2;
    bool found;
    OdGePoint2d start, end;
  } cases[] = {
    {"perpendicular, tangent", &line, &arc, pickLine, pickArc, M::kOsnapPerpendicular, M::kOsnapTangent, true, {7, 0},
     {7, 5}},
    {"tangent, perpendicular", &arc, &line, pickArc, pickLine, M::kOsnapTangent, M::kOsnapPerpendicular, true, {7, 5},
     {7, 0}},
    {"perpendicular, perpendicular", &line, &arc, pickLine, pickArc, M::kOsnapPerpendicular, M::kOsnapPerpendicular,
     true, {5, 0}, {5, 7}},
    {"perpendicular, perpendicular, arc first", &arc, &line, pickArc, pickLine, M::kOsnapPerpendicular,
     M::kOsnapPerpendicular, true, {5, 7}, {5, 0}},
    {"tangent, tangent", &arc, &arc2, {5, 8}, {20, 8}, M::kOsnapTangent, M::kOsnapTangent, true, {5, 7}, {20, 7}},
    {"tangent, tangent on a line", &arc, &line, pickArc, pickLine, M::kOsnapTangent, M::kOsnapTangent, false, {}, {}},
    {"perpendicular to two lines", &line, &line, pickLine, pickLine, M::kOsnapPerpendicular, M::kOsnapPerpendicular,
     false, {}, {}},
    {"perpendicular to an arc, tangent to a line", &arc, &line, pickArc, pickLine, M::kOsnapPerpendicular,
     M::kOsnapTangent, false, {}, {}},
    {"an ellipse", &oval, &arc, pickLine, pickArc, M::kOsnapPerpendicular, M::kOsnapTangent, false, {}, {}},
    {"nearest mode", &line, &arc, pickLine, pickArc, M::kOsnapNearest, M::kOsnapTangent, false, {}, {}},
    {"end mode", &line, &arc, pickLine, pickArc, M::kOsnapPerpendicular, M::kOsnapEnd, false, {}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2d result = Untouched2d();
    int status = 9;
    EXPECT_EQ(CalculateLineOsnapOsnapTo(*c.first, c.pick1, kNone, c.mode1, *c.second, c.pick2, kNone, c.mode2, result,
                                        kTol, &status),
              c.found);
    // The snap form reports every refusal with the same status, whether a type or a mode was the
    // cause.
    EXPECT_EQ(status, c.found ? kConstructionDone : kConstructionFailed);
    if (c.found)
    {
      EXPECT_TRUE(RunsFromTo(result, c.start, c.end, 1e-12));
    }
    else
    {
      ExpectUntouched(result);
    }
  }
  // The 3D dispatch on the lifted figure.
  const OdGeLineSeg3d segment3d = kTilted(segment);
  const OdGeCircArc3d circle3d = kTilted(circle);
  OdGeLineSeg3d result3d;
  int status = 9;
  // The arc comes first, so the line must run from the tangent point to the foot, the reverse of
  // the first row of the table.
  ASSERT_TRUE(CalculateLineOsnapOsnapTo(circle3d, kTilted(pickArc), kNone, M::kOsnapTangent, segment3d,
                                        kTilted(pickLine), kNone, M::kOsnapPerpendicular, result3d, kTol, kCross,
                                        &status));
  EXPECT_TRUE(RunsFromTo(result3d, kTilted(OdGePoint2d(7, 5)), kTilted(OdGePoint2d(7, 0)), 1e-12));
  EXPECT_FALSE(CalculateLineOsnapOsnapTo(circle3d, kTilted(pickArc), kNone, M::kOsnapTangent, segment3d,
                                         kTilted(pickLine), kNone, M::kOsnapTangent, result3d, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
}
} // namespace
