// Expected values are the closed forms of the conventions, written with M_PI
// literals independent of the library's constants.
#include <cmath>

#include "documents/WyUtils.h"
#include "host/FakeDatabase.h"

namespace
{
const double kTwoPi = 2.0 * M_PI;

struct AngleCase
{
  const char* name;
  // The signature also picks the overload: each converter exists both with an explicit sense and
  // base and with a database pointer, and this pointer type can bind to the first form only.
  double (*convert)(double, bool, double);
  double angle;
  bool clockwise;
  double base;
  double expected;
};
} // namespace

TEST(WyUtilsAngles, NormalizeAngleKeepsAFullTurn)
{
  // A full turn is not folded to zero, so callers can tell a closed sweep from an empty one.
  EXPECT_EQ(CWyUtils::normalizeAngle(kTwoPi), kTwoPi);
  // Values up to 1e-10 past a full turn come back untouched, which is why this is an exact
  // comparison. The 1e-9 excess two lines below lies outside that tolerance and is folded.
  EXPECT_EQ(CWyUtils::normalizeAngle(kTwoPi + 5e-11), kTwoPi + 5e-11);
  EXPECT_EQ(CWyUtils::normalizeAngle(kTwoPi - 1e-10), kTwoPi - 1e-10);
  EXPECT_NEAR(CWyUtils::normalizeAngle(kTwoPi + 1e-9), 1e-9, 1e-15);
  // The exception holds near one turn only: two turns fold to 0, not to 2 pi.
  EXPECT_EQ(CWyUtils::normalizeAngle(4.0 * M_PI), 0.0);
  EXPECT_DOUBLE_EQ(CWyUtils::normalizeAngle(-M_PI / 2.0), 1.5 * M_PI);
  EXPECT_DOUBLE_EQ(CWyUtils::normalizeAngle(7.0 * M_PI), M_PI);
  EXPECT_EQ(CWyUtils::normalizeAngle(0.0), 0.0);
}

TEST(WyUtilsAngles, ConventionTable)
{
  // The rows follow these sums before folding: forward counterclockwise is base + angle, forward
  // clockwise is base - angle, and the reverse forms give angle - base or base - angle. With angle
  // pi/2 and base pi/4, clockwise gives -pi/4, which folds to 1.75 pi. At a clockwise zero the
  // angle form gives 2 pi and the orientation form 0, so the two are not interchangeable.
  const AngleCase cases[] = {
    {"angle cw zero is a full turn", &CWyUtils::getAngleOf, 0.0, true, 0.0, kTwoPi},
    {"orientation cw zero is zero", &CWyUtils::getOrientationOf, 0.0, true, 0.0, 0.0},
    {"angle cw quarter", &CWyUtils::getAngleOf, M_PI / 2, true, 0.0, 1.5 * M_PI},
    {"angle ccw with base", &CWyUtils::getAngleOf, M_PI / 2, false, M_PI / 4, 0.75 * M_PI},
    {"angle cw with base", &CWyUtils::getAngleOf, M_PI / 2, true, M_PI / 4, 1.75 * M_PI},
    {"orientation cw with base", &CWyUtils::getOrientationOf, M_PI / 2, true, M_PI / 4,
     1.75 * M_PI},
    {"orientation ccw wraps", &CWyUtils::getOrientationOf, 1.5 * M_PI, false, M_PI, 0.5 * M_PI},
    {"rev angle ccw lifts negatives", &CWyUtils::getRevAngleOf, M_PI / 4, false, M_PI / 2,
     1.75 * M_PI},
    {"rev angle cw", &CWyUtils::getRevAngleOf, M_PI / 4, true, M_PI / 2, M_PI / 4},
    {"rev orientation ccw", &CWyUtils::getRevOrientationOf, M_PI / 4, false, M_PI / 2,
     1.75 * M_PI},
    {"rev orientation cw", &CWyUtils::getRevOrientationOf, M_PI / 4, true, M_PI / 2, M_PI / 4},
    {"rem angle ccw a equals b", &CWyUtils::getRemAngleOf, 1.0, false, 1.0, 0.0},
    {"rem angle cw a equals b", &CWyUtils::getRemAngleOf, 1.0, true, 1.0, kTwoPi},
    {"rem angle ccw", &CWyUtils::getRemAngleOf, M_PI, false, M_PI / 2, M_PI / 2},
    {"rem angle cw", &CWyUtils::getRemAngleOf, M_PI / 2, true, M_PI, 1.5 * M_PI},
  };
  // The row name goes into the message because every case fails on the same source line.
  for (const AngleCase& c : cases)
    EXPECT_NEAR(c.convert(c.angle, c.clockwise, c.base), c.expected, 1e-12) << c.name;
}

TEST(WyUtilsAngles, AFullTurnWithinToleranceStaysUnfolded)
{
  // a + b lands within 1e-10 of 2 pi and comes back as it is.
  const double nearlyFull = CWyUtils::getAngleOf(kTwoPi - 0.5 - 5e-11, false, 0.5);
  EXPECT_NEAR(nearlyFull, kTwoPi, 1e-10);
  EXPECT_GT(nearlyFull, 6.0);
  // Both operands are exact in binary, so the sum is exactly zero and needs no tolerance.
  const double folded = CWyUtils::getOrientationOf(-0.5, false, 0.5);
  EXPECT_EQ(folded, 0.0);
}

TEST(WyUtilsAngles, ReverseFormsAgreeEverywhere)
{
  // The sweep runs past a full turn on both sides, so inputs that need folding are covered too.
  // The comparison is exact: the two forms must agree to the last bit, not just closely.
  for (double a = -7.0; a <= 7.0; a += 0.37)
    for (double b : {-2.0, 0.0, 0.3, M_PI, 5.9})
      for (bool clockwise : {false, true})
        EXPECT_EQ(CWyUtils::getRevAngleOf(a, clockwise, b), CWyUtils::getRevOrientationOf(a, clockwise, b));
}

TEST(WyUtilsAngles, ForwardAndReverseRoundTrip)
{
  // The angles stay strictly between 0 and 2 pi (0.05 up to 6.05), where folding leaves them
  // alone. At the ends 0 and 2 pi name the same direction, and a round trip could return the other
  // one.
  for (double a = 0.05; a < kTwoPi; a += 0.4)
    for (double b : {0.0, 0.7, 4.0})
      for (bool clockwise : {false, true})
        EXPECT_NEAR(CWyUtils::getRevOrientationOf(CWyUtils::getOrientationOf(a, clockwise, b), clockwise, b),
                    a, 1e-12);
}

TEST(WyUtilsAngles, DatabaseFormsReadSenseAndBase)
{
  // A null database yields 0.0, not the input of 1.0 passed through.
  EXPECT_EQ(CWyUtils::getAngleOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getOrientationOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getRevAngleOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getRevOrientationOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getRemAngleOf(1.0, nullptr), 0.0);

  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  // Clockwise with base pi/4 repeats rows of the table: pi/4 - pi/2 folds to 1.75 pi. In the last
  // check the angle equals the base, which clockwise is a full turn and not zero.
  pDb->setANGDIR(true);
  pDb->setANGBASE(M_PI / 4);
  EXPECT_NEAR(CWyUtils::getAngleOf(M_PI / 2, pDb.get()), 1.75 * M_PI, 1e-12);
  EXPECT_NEAR(CWyUtils::getOrientationOf(M_PI / 2, pDb.get()), 1.75 * M_PI, 1e-12);
  EXPECT_NEAR(CWyUtils::getRevAngleOf(M_PI / 2, pDb.get()), 1.75 * M_PI, 1e-12);
  EXPECT_NEAR(CWyUtils::getRevOrientationOf(0.0, pDb.get()), M_PI / 4, 1e-12);
  EXPECT_NEAR(CWyUtils::getRemAngleOf(M_PI / 4, pDb.get()), kTwoPi, 1e-12);
}

TEST(WyUtilsAngles, ConvertAngleByUnitCode)
{
  double result = -1.0;
  // Codes 0, 1 and 4 all read the value as degrees.
  for (int units : {0, 1, 4})
  {
    EXPECT_EQ(CWyUtils::ConvertAngle(&result, 90.0, units), 5100);
    EXPECT_DOUBLE_EQ(result, M_PI / 2) << units;
  }
  // 100 grads are a right angle: 400 make a full turn.
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 100.0, 2), 5100);
  EXPECT_DOUBLE_EQ(result, M_PI / 2);
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 400.0, 2), 5100);
  EXPECT_DOUBLE_EQ(result, 2 * M_PI);
  // Code 3 takes the value as radians already, so it passes through unchanged.
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 1.25, 3), 5100);
  EXPECT_EQ(result, 1.25);
  // A marker that no conversion here would produce: it must survive both unknown codes, which
  // shows that a refused call does not write to the result.
  result = 7.0;
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 1.0, 5), -5001);
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 1.0, -1), -5001);
  EXPECT_EQ(result, 7.0);
  // Code 0 is valid, so the refusal comes from the missing result pointer alone.
  EXPECT_EQ(CWyUtils::ConvertAngle(nullptr, 1.0, 0), -5001);
}
