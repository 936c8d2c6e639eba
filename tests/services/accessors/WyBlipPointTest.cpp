#include <gtest/gtest.h>

#include "host/FakeHost.h"
#include "host/FakeTrackerContext.h"
#include "services/accessors/WyBlipPoint.h"

namespace
{
TEST(WyBlipPoint, SizeDistanceAndColourComeFromTheSettings)
{
  CWyFakeHost host;
  CWyBlipPoint blip;
  EXPECT_EQ(blip.GetBlipSize(), 2);
  host.hostAppServices.m_aperture = 12;
  EXPECT_EQ(blip.GetBlipDistance(), 12);
  // The 16-bit value keeps its sign.
  host.hostAppServices.m_aperture = -3;
  EXPECT_EQ(blip.GetBlipDistance(), -3);
  CWyFakeTrackerContext context;
  context.m_markColor = 0x00FF8040;
  EXPECT_EQ(blip.GetBlipColor(&context), 0x00FF8040u);
}
} // namespace
