// The SDK edition's arc bounds, angles, sweeps and offsets against closed forms
// and, for angles about a normal, Open CASCADE's gp_Vec::AngleWithRef.
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "ext/GeExtAngle.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "sdk/ge/GeTestUtil.h"


namespace
{
// Type none leaves bounds as they are and gives signed angles between vectors; the turn type
// brings both into [0, 2pi).
constexpr OdGeX::ArcRangeType kNone = OdGeX::kArcRangeTypeNone;
constexpr OdGeX::ArcRangeType kTurn = OdGeX::kArcRangeTypeTwoPi;
constexpr OdGeX::ArcRangeOrder kCcw = OdGeX::kArcRangeOrderCounterClockwise;
constexpr OdGeX::ArcRangeOrder kCw = OdGeX::kArcRangeOrderClockwise;
} // namespace

TEST(GeExtAngle, TwoPiUnincludedIsTheLastDoubleBelowTwoPi)
{
  const double top = geGetOda2PIUnincluded();
  EXPECT_LT(top, kTwoPi);
  // One step up from the value reaches 2pi itself, so no double lies between them.
  EXPECT_EQ(std::nextafter(top, 10.0), kTwoPi);
}

TEST(GeExtAngle, OneBoundIntoTheTurn)
{
  struct Case
  {
    double angle;
    OdGeX::ArcRangeType type;
    // An angle less than this below 2pi counts as a whole turn and becomes 0.
    double tol;
    double expected;
  };
  const Case cases[] = {
    {0.0, kTurn, 0.0, 0.0},
    {kTwoPi, kTurn, 0.0, 0.0},
    {-kPi / 2, kTurn, 0.0, 3 * kPi / 2},
    {5 * kPi, kTurn, 0.0, kPi},
    {-7 * kTwoPi - 1.0, kTurn, 0.0, kTwoPi - 1.0},
    {kTwoPi - 1e-12, kTurn, 0.0, kTwoPi - 1e-12},
    {kTwoPi - 1e-12, kTurn, 1e-10, 0.0},
    {-1e-300, kTurn, 0.0, 0.0}, // rounds up to 2pi, so it is 0
    {-5.0, kNone, 0.0, -5.0},
  };
  for (const Case& c : cases)
  {
    // Starts at a value no case produces, so a shift left unwritten shows even where the angle
    // does not move.
    double shift = 99.0;
    const double result = geNormalizeArcBound(c.angle, c.type, kCcw, c.tol, &shift);
    // The allowance grows with the angle, because taking off many turns costs digits: for -7 turns
    // - 1, about -45, it is 4.6e-14.
    EXPECT_NEAR(result, c.expected, 1e-15 * (1.0 + std::fabs(c.angle))) << c.angle;
    EXPECT_GE(result, c.type == kTurn ? 0.0 : -DBL_MAX);
    // The range is half-open: 2pi itself must come out as 0, or one direction would have two
    // values.
    EXPECT_LT(result, c.type == kTurn ? kTwoPi : DBL_MAX);
    EXPECT_DOUBLE_EQ(shift, result - c.angle) << c.angle;
    // The order names the measure of the values; it moves nothing.
    EXPECT_EQ(geNormalizeArcBound(c.angle, c.type, kCw, c.tol), result);
  }
}

TEST(GeExtAngle, BoundsTogetherGiveTheSweep)
{
  struct Case
  {
    double start;
    double end;
    // With -1 neither bound is held: the start goes into [0, 2pi) and the end follows it. With 1
    // the start moves instead: 3.0 to 1.0 sweeps 2pi - 2, about 4.28, so the start becomes 1 -
    // 4.28 = -3.28.
    int anchor;
    double startOut;
    double endOut;
  };
  const Case cases[] = {
    {0.0, kPi / 2, -1, 0.0, kPi / 2},
    {3 * kPi / 2, kPi / 2, -1, 3 * kPi / 2, 5 * kPi / 2}, // end below start: a turn added
    {0.0, kTwoPi, -1, 0.0, kTwoPi},                       // full circle stays full
    {1.0, 1.0, -1, 1.0, 1.0 + kTwoPi},                    // equal bounds: a full turn
    {-kPi / 2, kPi / 2, -1, 3 * kPi / 2, 5 * kPi / 2},
    {5 * kPi, 11 * kPi / 2, -1, kPi, 3 * kPi / 2},
    {9.0, 20.0, -1, 9.0 - kTwoPi, 9.0 - kTwoPi + std::fmod(11.0, kTwoPi)},
    {5 * kPi, 11 * kPi / 2, 0, 5 * kPi, 11 * kPi / 2}, // anchor 0 keeps the start
    {3.0, 1.0, 0, 3.0, 1.0 + kTwoPi},
    {3.0, 1.0, 1, 1.0 - (kTwoPi - 2.0), 1.0}, // anchor 1 keeps the end
  };
  for (const Case& c : cases)
  {
    // The bounds are changed in place, so copies go in and the case keeps the originals for
    // checking the shifts.
    double s = c.start;
    double e = c.end;
    double startShift = 0.0;
    double endShift = 0.0;
    const double sweep = geNormalizeArcBounds(s, e, kTurn, kCcw, 0.0, &startShift, &endShift, c.anchor);
    EXPECT_NEAR(s, c.startOut, 1e-14) << c.start << " " << c.end << " " << c.anchor;
    EXPECT_NEAR(e, c.endOut, 1e-14) << c.start << " " << c.end << " " << c.anchor;
    EXPECT_DOUBLE_EQ(sweep, e - s);
    // The sweep lies in (0, 2pi], so equal bounds read as a full circle and not as an empty arc.
    EXPECT_GT(sweep, 0.0);
    EXPECT_LE(sweep, kTwoPi);
    EXPECT_DOUBLE_EQ(startShift, s - c.start);
    EXPECT_DOUBLE_EQ(endShift, e - c.end);
    // An anchored bound may stay outside the first turn, such as a start held at 5pi, so the range
    // holds for -1 alone.
    if (c.anchor == -1)
    {
      EXPECT_GE(s, 0.0);
      EXPECT_LT(s, kTwoPi);
    }
  }
}

TEST(GeExtAngle, ToleranceAndTypeNoneOfTheBounds)
{
  // Within tol of equal the bounds make a full turn; beyond it they stay.
  double s = 1.0;
  double e = 1.0 + 1e-12;
  // The small difference is kept and the turn is added to it, so with a tolerance the sweep can
  // slightly exceed 2pi.
  EXPECT_NEAR(geNormalizeArcBounds(s, e, kTurn, kCcw, 1e-10), kTwoPi + 1e-12, 1e-15);
  s = 1.0;
  e = 1.0 + 1e-8;
  // A gap of 1e-8 is over the tolerance of 1e-10 and remains a very short arc.
  EXPECT_NEAR(geNormalizeArcBounds(s, e, kTurn, kCcw, 1e-10), 1e-8, 1e-15);
  // Type none leaves them and reports their difference.
  s = 7.0;
  e = 2.0;
  // An end below the start gives a negative difference here, since no turn is added.
  EXPECT_EQ(geNormalizeArcBounds(s, e, kNone, kCcw), -5.0);
  EXPECT_EQ(s, 7.0);
  EXPECT_EQ(e, 2.0);
}

TEST(GeExtAngle, AngleIntoTheRangeOfTheBoundsAndBack)
{
  struct Case
  {
    double start;
    double end;
    double angle;
    double expected; // in [s, s + 2pi) of the normalised start s
    bool inside;
  };
  const Case cases[] = {
    {0.0, kPi / 2, kPi / 4, kPi / 4, true},
    {0.0, kPi / 2, -kPi / 4, 7 * kPi / 4, false},
    {3 * kPi / 2, kPi / 2, 0.1, kTwoPi + 0.1, true},
    {3 * kPi / 2, kPi / 2, kPi, kPi + kTwoPi, false},
    {5 * kPi, 11 * kPi / 2, 5 * kPi / 4 + 4 * kTwoPi, 5 * kPi / 4, true},
    {1.0, 2.0, 1.0, 1.0, true},
  };
  for (const Case& c : cases)
  {
    double s = c.start;
    double e = c.end;
    // Gives the start that geNormalizeArcBoundTo measures from; that function takes the bounds as
    // given and normalises them itself.
    geNormalizeArcBounds(s, e, kTurn, kCcw);
    double shift = 0.0;
    // The bounds 3pi/2 and pi/2 become 3pi/2 and 5pi/2. The angle 0.1 lies below that start, so it
    // gains a turn and, at 2pi + 0.1, is still below the end.
    const double a = geNormalizeArcBoundTo(c.start, c.end, c.angle, kCcw, 0.0, &shift);
    EXPECT_NEAR(a, c.expected, 1e-13) << c.angle;
    EXPECT_DOUBLE_EQ(shift, a - c.angle);
    EXPECT_GE(a, s);
    EXPECT_LT(a, s + kTwoPi);
    // The result is never below the start, so comparing it with the end alone tells whether it is
    // inside; 1e-15 takes up rounding.
    EXPECT_EQ(a <= e + 1e-15, c.inside) << c.angle;
    // The overload without a type must work as the turn type does, and the order must not change
    // the result.
    EXPECT_EQ(geNormalizeArcBoundTo(c.start, c.end, c.angle, kTurn, kCw), a);
    // Back into the turn of the bounds as given.
    const double back = geDenormalizeArcBoundTo(c.start, c.end, a, kCcw, 0.0, &shift);
    // c.start - s is the whole turns taken off the start. For a start of 5pi that is 4pi, so 5pi/4
    // goes back to 21pi/4.
    EXPECT_NEAR(back, a + (c.start - s), 1e-13);
    EXPECT_GE(back, c.start - 1e-13);
    EXPECT_LT(back, c.start + kTwoPi);
    // The way back returns the direction, not the number given: 5pi/4 + 8pi comes back as 21pi/4,
    // so only whole turns may differ.
    EXPECT_NEAR(std::remainder(back - c.angle, kTwoPi), 0.0, 1e-12);
  }
  // A point within tol before the start counts as at the start.
  EXPECT_NEAR(geNormalizeArcBoundTo(1.0, 2.0, 1.0 - 1e-12, kCcw, 1e-10), 1.0 - 1e-12, 1e-15);
  // Without a tolerance the same angle is before the start and goes a turn on, which puts it past
  // the end.
  EXPECT_NEAR(geNormalizeArcBoundTo(1.0, 2.0, 1.0 - 1e-12, kCcw, 0.0), 1.0 - 1e-12 + kTwoPi, 1e-15);
  EXPECT_EQ(geNormalizeArcBoundTo(1.0, 2.0, 9.0, kNone, kCcw), 9.0);
}

TEST(GeExtAngle, PlaneAnglesInBothOrdersAndTypes)
{
  struct Case
  {
    OdGeVector2d from;
    OdGeVector2d to;
    double ccw; // type 1, order 1
  };
  const Case cases[] = {
    {{1, 0}, {0, 1}, kPi / 2},  {{1, 0}, {0, -1}, 3 * kPi / 2}, {{1, 0}, {-1, 0}, kPi},
    {{1, 0}, {3, 0}, 0.0},      {{0, 2}, {-1, 1}, kPi / 4},      {{1, 1}, {1, -1}, 3 * kPi / 2},
    {{-3, 4}, {4, 3}, 3 * kPi / 2},
  };
  for (const Case& c : cases)
  {
    EXPECT_NEAR(geGetAngleTo(c.from, c.to), c.ccw, 1e-15);
    // The two orders add up to a turn, except that 0 stays 0 because 2pi is outside the range.
    const double cw = c.ccw == 0.0 ? 0.0 : kTwoPi - c.ccw;
    EXPECT_NEAR(geGetAngleTo(c.from, c.to, kTurn, kCw), cw, 1e-15);
    // Type none folds the angle into (-pi, pi]: 3pi/2 becomes -pi/2.
    const double signedCcw = c.ccw > kPi ? c.ccw - kTwoPi : c.ccw;
    EXPECT_NEAR(geGetAngleTo(c.from, c.to, kNone, kCcw), signedCcw, 1e-15);
    // Opposite vectors give +pi in both orders, as -pi is not in the range.
    EXPECT_NEAR(geGetAngleTo(c.from, c.to, kNone, kCw), signedCcw == kPi ? kPi : -signedCcw, 1e-15);
  }
  // A zero vector has no direction, so the angle is 0 whichever side it is on.
  EXPECT_EQ(geGetAngleTo(OdGeVector2d(0, 0), OdGeVector2d(1, 0)), 0.0);
  EXPECT_EQ(geGetAngleTo(OdGeVector2d(1, 0), OdGeVector2d(0, 0), kTurn, kCw), 0.0);
}

TEST(GeExtAngle, SpaceAnglesAboutANormalMatchOpenCascade)
{
  // A fixed seed makes a failing case come back on the next run.
  std::mt19937 rng(163);
  std::uniform_real_distribution<double> c(-5.0, 5.0);
  for (int i = 0; i < 500; ++i)
  {
    const OdGeVector3d from(c(rng), c(rng), c(rng));
    const OdGeVector3d to(c(rng), c(rng), c(rng));
    const OdGeVector3d normal(c(rng), c(rng), c(rng));
    // OCCT measures between the vectors themselves; project them first.
    const OdGeVector3d n = normal / normal.length();
    const OdGeVector3d pf = from - n * from.dotProduct(n);
    const OdGeVector3d pt = to - n * to.dotProduct(n);
    const double occt = gp_Vec(pf.x, pf.y, pf.z).AngleWithRef(gp_Vec(pt.x, pt.y, pt.z), gp_Vec(n.x, n.y, n.z));
    EXPECT_NEAR(geGetAngleTo(from, to, normal, kNone, kCcw), occt, 1e-12);
    // OCCT's angle is signed, so negative ones gain a turn before they are compared with the turn
    // type.
    const double turn = occt < 0.0 ? occt + kTwoPi : occt;
    EXPECT_NEAR(geGetAngleTo(from, to, normal), turn, 1e-12);
    EXPECT_NEAR(geGetAngleTo(from, to, normal, kTurn, kCw), turn == 0.0 ? 0.0 : kTwoPi - turn, 1e-12);
    // Turning the normal over looks at the plane from behind, which swaps the two orders.
    EXPECT_NEAR(geGetAngleTo(from, to, -normal), geGetAngleTo(from, to, normal, kTurn, kCw), 1e-12);
  }
  // Without a normal: the unsigned angle between the vectors.
  EXPECT_NEAR(geGetAngleTo(OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0, -1), OdGeVector3d::kIdentity), kPi / 2, 1e-15);
}

TEST(GeExtAngle, SweepsOfArcs)
{
  struct Case
  {
    double start;
    double end;
    double sweep;
  };
  const Case cases[] = {{0.0, kPi / 2, kPi / 2}, {0.0, kTwoPi, kTwoPi}, {-1.0, 1.0, 2.0}, {5 * kPi, 11 * kPi / 2, kPi / 2}};
  for (const Case& c : cases)
  {
    double sweep = 0.0;
    EXPECT_TRUE(geGetArcAngle(OdGeCircArc2d(OdGePoint2d(1, 2), 3.0, c.start, c.end), sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-14);
    // A clockwise arc measures its angles in its own sense, so its sweep is the same positive
    // number.
    EXPECT_TRUE(geGetArcAngle(OdGeCircArc2d(OdGePoint2d(1, 2), 3.0, c.start, c.end, OdGeVector2d::kXAxis, true),
                              sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-14);
    EXPECT_TRUE(geGetArcAngle(
      OdGeCircArc3d(OdGePoint3d(), OdGeVector3d(1, 1, 1), OdGeVector3d(1, -1, 0), 2.0, c.start, c.end), sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-14);
    // An ellipse's angles here are parameters, so the radii 4 and 1 do not alter the sweep.
    EXPECT_TRUE(geGetArcAngle(OdGeEllipArc2d(OdGePoint2d(), OdGeVector2d(0, 1), OdGeVector2d(-1, 0), 4.0, 1.0,
                                             c.start, c.end),
                              sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-14);
    EXPECT_TRUE(geGetArcAngle(OdGeEllipArc3d(OdGePoint3d(), OdGeVector3d::kXAxis, OdGeVector3d::kZAxis, 4.0, 1.0,
                                             c.start, c.end),
                              sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-14);
  }
  double sweep = 42.0;
  // Arcs without a positive radius are refused and leave the output at 42.
  EXPECT_FALSE(geGetArcAngle(OdGeCircArc2d(OdGePoint2d(), 0.0, 0.0, 1.0), sweep));
  EXPECT_FALSE(geGetArcAngle(OdGeCircArc3d(OdGePoint3d(), OdGeVector3d::kZAxis, -1.0), sweep));
  EXPECT_EQ(sweep, 42.0);
}

TEST(GeExtAngle, OffsetsAlongACircle)
{
  struct Case
  {
    double offset;
    double radius;
    double angle;
  };
  // The angle is offset / radius, held within one turn: 100 on radius 1 gives 2pi. Without a
  // positive radius it is a whole turn with the sign of the offset, so -1 on -2 gives -2pi and not
  // 0.5.
  const Case cases[] = {
    {kPi, 1.0, kPi}, {1e-10, 5.0, 2e-11}, {-3.0, 2.0, -1.5}, {100.0, 1.0, kTwoPi}, {1.0, 0.0, kTwoPi},
    {-1.0, -2.0, -kTwoPi},
  };
  for (const Case& c : cases)
  {
    EXPECT_DOUBLE_EQ(geConvertPointOffsetOnArcToArcAngle(c.offset, c.radius), c.angle);
    // An angle cut to a turn no longer holds its offset: 2pi on radius 1 would give 6.28 and not
    // 100.
    if (c.radius > 0.0 && std::fabs(c.angle) < kTwoPi)
    {
      EXPECT_DOUBLE_EQ(geConvertArcAngleToPointOffsetOnArc(c.angle, c.radius), c.offset);
    }
  }
  EXPECT_EQ(geConvertArcAngleToPointOffsetOnArc(1.0, 0.0), 0.0);
}

TEST(GeExtAngle, ArcsOfEitherSenseFindTheirPointsAsCallersMeasure)
{
  // A 2D arc measures its angles in its own sense, so callers take
  // order 2 for a clockwise arc; a point's direction is inside exactly when
  // the point of the circle there lies on the arc.
  std::mt19937 rng(1620);
  std::uniform_real_distribution<double> angle(-10.0, 10.0);
  // Sweeps stay clear of both an empty arc and a full turn, where inside and outside would be hard
  // to tell apart.
  std::uniform_real_distribution<double> sweep(0.1, 6.2);
  for (int i = 0; i < 400; ++i)
  {
    const bool clockWise = i % 2 == 1;
    const double start = angle(rng);
    // A random reference direction shows that angles count from the arc's own reference and not
    // from the X axis.
    const OdGeVector2d ref = OdGeVector2d(1, 0).rotateBy(angle(rng));
    const OdGeCircArc2d arc(OdGePoint2d(2, -1), 3.0, start, start + sweep(rng), ref, clockWise);
    const OdGeX::ArcRangeOrder order = clockWise ? kCw : kCcw;
    double s = arc.startAng();
    double e = arc.endAng();
    geNormalizeArcBounds(s, e, kTurn, order);
    for (int k = 0; k < 20; ++k)
    {
      const OdGeVector2d v = OdGeVector2d(1, 0).rotateBy(angle(rng));
      const double a = geNormalizeArcBoundTo(s, e, geGetAngleTo(ref, v, kTurn, order), kTurn, order);
      // v has length 1, so this point is on the full circle, and its distance from the arc is zero
      // unless the sweep leaves it out.
      const OdGePoint2d onCircle = arc.center() + v * arc.radius();
      const double distance = arc.closestPointTo(onCircle).distanceTo(onCircle);
      if (distance > 1e-9 && distance < 1e-6)
        continue; // too near an end to tell
      EXPECT_EQ(a <= e, distance <= 1e-9) << i << " " << k;
    }
  }
  // In space the order is 1 about the arc's normal.
  for (int i = 0; i < 200; ++i)
  {
    const OdGeVector3d normal = OdGeVector3d(angle(rng), angle(rng), angle(rng)).normal();
    const OdGeVector3d ref = normal.perpVector().normal();
    const double start = angle(rng);
    const OdGeCircArc3d arc(OdGePoint3d(1, 2, 3), normal, ref, 2.0, start, start + sweep(rng));
    double s = arc.startAng();
    double e = arc.endAng();
    geNormalizeArcBounds(s, e, kTurn, kCcw);
    // Turning the reference about the normal keeps v in the arc's plane and of length 1, so v
    // times the radius is again on the circle.
    const OdGeVector3d v = OdGeVector3d(ref).rotateBy(angle(rng), normal);
    const double a = geNormalizeArcBoundTo(s, e, geGetAngleTo(ref, v, normal), kCcw);
    const OdGePoint3d onCircle = arc.center() + v * arc.radius();
    const double distance = arc.closestPointTo(onCircle).distanceTo(onCircle);
    if (distance > 1e-9 && distance < 1e-6)
      continue;
    EXPECT_EQ(a <= e, distance <= 1e-9) << i;
  }
}
