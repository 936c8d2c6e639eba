/*
 * Checks that OdTimeStamp returns exactly the Julian date it was given, and that OdDbDate is a
 * distinct type usable as an OdTimeStamp.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "root/OdDbDate.h"

namespace
{
int overload(const OdTimeStamp&) { return 1; }
int overload(const OdDbDate&) { return 2; }
} // namespace

// The Julian date comes back exactly as it was set, with no rounding to
// milliseconds or seconds.
TEST(TimeStampTest, KeepsTheJulianDateUnrounded)
{
  EXPECT_EQ(OdTimeStamp().julianFraction(), 0.0);
  // 2460000.9999999995 is one double step below 2460001, so even the slightest rounding fails the
  // exact comparison.
  for (double julian : {2451545.0, 2451545.123456789, 2460000.9999999995, -0.25, 1e-300})
  {
    OdTimeStamp time;
    time.setJulianFraction(julian);
    EXPECT_EQ(time.julianFraction(), julian);
  }
}

TEST(TimeStampTest, ADateIsATimeStampOfItsOwnType)
{
  static_assert(!std::is_same<OdDbDate, OdTimeStamp>::value, "two conversion targets");
  OdTimeStamp time;
  time.setJulianFraction(2459000.75);
  const OdDbDate date = time;
  EXPECT_EQ(date.julianFraction(), 2459000.75);
  EXPECT_EQ(OdDbDate().julianFraction(), 0.0);
  // A date also binds to the time stamp overload, but the exact match wins.
  EXPECT_EQ(overload(date), 2);
  EXPECT_EQ(overload(time), 1);
  const OdTimeStamp& asTime = date;
  EXPECT_EQ(asTime.julianFraction(), 2459000.75);
}
