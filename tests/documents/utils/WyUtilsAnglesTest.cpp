// The database forms of the angle conventions and the angular unit codes;
// expected values are closed forms written with M_PI literals.
#include <cmath>

#include "core/WyResultCodes.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "support/GeConstants.h"

TEST(WyUtilsAngles, DatabaseFormsReadSenseAndBase)
{
  // Without a database these forms return exactly 0, not the angle passed in.
  EXPECT_EQ(CWyUtils::getAngleOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getOrientationOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getRevAngleOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getRevOrientationOf(1.0, nullptr), 0.0);
  EXPECT_EQ(CWyUtils::getRemAngleOf(1.0, nullptr), 0.0);

  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  // With the clockwise sense the result is base - angle, brought into one turn: pi/4 - pi/2 =
  // -pi/4, which becomes 1.75 pi. The reverse forms give the same value, since subtracting from
  // the base twice returns the starting angle.
  pDb->setANGDIR(true);
  pDb->setANGBASE(M_PI / 4);
  EXPECT_NEAR(CWyUtils::getAngleOf(M_PI / 2, pDb.get()), 1.75 * M_PI, 1e-12);
  EXPECT_NEAR(CWyUtils::getOrientationOf(M_PI / 2, pDb.get()), 1.75 * M_PI, 1e-12);
  EXPECT_NEAR(CWyUtils::getRevAngleOf(M_PI / 2, pDb.get()), 1.75 * M_PI, 1e-12);
  EXPECT_NEAR(CWyUtils::getRevOrientationOf(0.0, pDb.get()), M_PI / 4, 1e-12);
  // An angle equal to the base leaves a difference of 0, which this form reports as a full turn.
  EXPECT_NEAR(CWyUtils::getRemAngleOf(M_PI / 4, pDb.get()), kTwoPi, 1e-12);
}

TEST(WyUtilsAngles, ConvertAngleByUnitCode)
{
  double result = -1.0;
  // These codes all read the input as degrees.
  for (int units : {0, 1, 4})
  {
    EXPECT_EQ(CWyUtils::ConvertAngle(&result, 90.0, units), WyResult::kOk);
    EXPECT_DOUBLE_EQ(result, M_PI / 2) << units;
  }
  // 100 grads are a right angle: 400 make a full turn.
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 100.0, 2), WyResult::kOk);
  EXPECT_DOUBLE_EQ(result, M_PI / 2);
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 400.0, 2), WyResult::kOk);
  EXPECT_DOUBLE_EQ(result, 2 * M_PI);
  // Code 3 passes radians through unchanged, hence the exact comparison.
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 1.25, 3), WyResult::kOk);
  EXPECT_EQ(result, 1.25);
  // A marker value: codes on either side of 0 to 4 must fail without touching the result.
  result = 7.0;
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 1.0, 5), WyResult::kFailed);
  EXPECT_EQ(CWyUtils::ConvertAngle(&result, 1.0, -1), WyResult::kFailed);
  EXPECT_EQ(result, 7.0);
  EXPECT_EQ(CWyUtils::ConvertAngle(nullptr, 1.0, 0), WyResult::kFailed);
}
