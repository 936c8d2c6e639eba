// Expected values are the closed forms of the conventions, written with M_PI
// literals independent of the library's constants.
#include <cmath>

#include "core/WyUtilsCore.h"
#include "support/GeConstants.h"

namespace
{
// One row of the convention table. The conversions share the parameters angle, clockwise and base,
// so a plain function pointer lets one loop run them.
struct AngleCase
{
  const char* name;
  double (*convert)(double, bool, double);
  double angle;
  bool clockwise;
  double base;
  double expected;
};
} // namespace

TEST(WyUtilsAngles, NormalizeAngleKeepsAFullTurn)
{
  // The upper end of the range is closed and has some slack: 2 pi itself and 2 pi + 5e-11 come
  // back unchanged, while 2 pi + 1e-9 is folded to 1e-9.
  EXPECT_EQ(CWyUtilsCore::normalizeAngle(kTwoPi), kTwoPi);
  EXPECT_EQ(CWyUtilsCore::normalizeAngle(kTwoPi + 5e-11), kTwoPi + 5e-11);
  EXPECT_EQ(CWyUtilsCore::normalizeAngle(kTwoPi - 1e-10), kTwoPi - 1e-10);
  EXPECT_NEAR(CWyUtilsCore::normalizeAngle(kTwoPi + 1e-9), 1e-9, 1e-15);
  // Two full turns fold to exactly 0, although a single one is kept as 2 pi.
  EXPECT_EQ(CWyUtilsCore::normalizeAngle(4.0 * M_PI), 0.0);
  EXPECT_DOUBLE_EQ(CWyUtilsCore::normalizeAngle(-M_PI / 2.0), 1.5 * M_PI);
  EXPECT_DOUBLE_EQ(CWyUtilsCore::normalizeAngle(7.0 * M_PI), M_PI);
  EXPECT_EQ(CWyUtilsCore::normalizeAngle(0.0), 0.0);
}

TEST(WyUtilsAngles, ConventionTable)
{
  // With angle a and base b, the forward rows give a + b counterclockwise and b - a clockwise, the
  // reverse rows a - b and b - a, brought into range by a full turn. Clockwise pi / 2 with base pi
  // / 4 gives -pi / 4 and so 1.75 pi. A result of zero is where the conventions part: clockwise,
  // getAngleOf and getRemAngleOf answer 2 pi, getOrientationOf answers 0.
  const AngleCase cases[] = {
    {"angle cw zero is a full turn", &CWyUtilsCore::getAngleOf, 0.0, true, 0.0, kTwoPi},
    {"orientation cw zero is zero", &CWyUtilsCore::getOrientationOf, 0.0, true, 0.0, 0.0},
    {"angle cw quarter", &CWyUtilsCore::getAngleOf, M_PI / 2, true, 0.0, 1.5 * M_PI},
    {"angle ccw with base", &CWyUtilsCore::getAngleOf, M_PI / 2, false, M_PI / 4, 0.75 * M_PI},
    {"angle cw with base", &CWyUtilsCore::getAngleOf, M_PI / 2, true, M_PI / 4, 1.75 * M_PI},
    {"orientation cw with base", &CWyUtilsCore::getOrientationOf, M_PI / 2, true, M_PI / 4,
     1.75 * M_PI},
    {"orientation ccw wraps", &CWyUtilsCore::getOrientationOf, 1.5 * M_PI, false, M_PI, 0.5 * M_PI},
    {"rev angle ccw lifts negatives", &CWyUtilsCore::getRevAngleOf, M_PI / 4, false, M_PI / 2,
     1.75 * M_PI},
    {"rev angle cw", &CWyUtilsCore::getRevAngleOf, M_PI / 4, true, M_PI / 2, M_PI / 4},
    {"rev orientation ccw", &CWyUtilsCore::getRevOrientationOf, M_PI / 4, false, M_PI / 2,
     1.75 * M_PI},
    {"rev orientation cw", &CWyUtilsCore::getRevOrientationOf, M_PI / 4, true, M_PI / 2, M_PI / 4},
    {"rem angle ccw a equals b", &CWyUtilsCore::getRemAngleOf, 1.0, false, 1.0, 0.0},
    {"rem angle cw a equals b", &CWyUtilsCore::getRemAngleOf, 1.0, true, 1.0, kTwoPi},
    {"rem angle ccw", &CWyUtilsCore::getRemAngleOf, M_PI, false, M_PI / 2, M_PI / 2},
    {"rem angle cw", &CWyUtilsCore::getRemAngleOf, M_PI / 2, true, M_PI, 1.5 * M_PI},
  };
  for (const AngleCase& c : cases)
    EXPECT_NEAR(c.convert(c.angle, c.clockwise, c.base), c.expected, 1e-12) << c.name;
}

TEST(WyUtilsAngles, AFullTurnWithinToleranceStaysUnfolded)
{
  // a + b lands within 1e-10 of 2 pi and comes back as it is.
  const double nearlyFull = CWyUtilsCore::getAngleOf(kTwoPi - 0.5 - 5e-11, false, 0.5);
  EXPECT_NEAR(nearlyFull, kTwoPi, 1e-10);
  EXPECT_GT(nearlyFull, 6.0);
  // The other end of the range: -0.5 + 0.5 is exactly 0 and must not be lifted to a full turn.
  const double folded = CWyUtilsCore::getOrientationOf(-0.5, false, 0.5);
  EXPECT_EQ(folded, 0.0);
}

TEST(WyUtilsAngles, ReverseFormsAgreeEverywhere)
{
  // The range takes in negative angles and angles beyond one turn. EXPECT_EQ asks for equal
  // doubles, not merely close ones.
  for (double a = -7.0; a <= 7.0; a += 0.37)
    for (double b : {-2.0, 0.0, 0.3, M_PI, 5.9})
      for (bool clockwise : {false, true})
        EXPECT_EQ(CWyUtilsCore::getRevAngleOf(a, clockwise, b), CWyUtilsCore::getRevOrientationOf(a, clockwise, b));
}

TEST(WyUtilsAngles, ForwardAndReverseRoundTrip)
{
  // Zero and 2 pi are left out, since there a result could be a whole turn away and still mean the
  // same direction. Clockwise with a = 0.05 and b = 0.7 gives 0.65, and 0.7 - 0.65 leads back to
  // 0.05.
  for (double a = 0.05; a < kTwoPi; a += 0.4)
    for (double b : {0.0, 0.7, 4.0})
      for (bool clockwise : {false, true})
        EXPECT_NEAR(CWyUtilsCore::getRevOrientationOf(CWyUtilsCore::getOrientationOf(a, clockwise, b), clockwise, b),
                    a, 1e-12);
}
