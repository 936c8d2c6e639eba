/*
 * Checks that a transparency keeps its method and alpha in one raw 32-bit value, and that setters,
 * constructors and serializing agree on that value.
 */
#include <gtest/gtest.h>

#include "cm/CmTransparency.h"
#include "sdk/cm/CmOracle.h"

// The 32-bit layout is ezdxf's: method in the top byte, alpha in the low one.
TEST(CmTransparencyTest, TheRawValueHoldsTheMethodAndTheAlpha)
{
  // A default object is raw zero, which reads as ByLayer.
  EXPECT_EQ(OdCmTransparency().serializeOut(), 0u);
  EXPECT_TRUE(OdCmTransparency().isByLayer());
  EXPECT_EQ(OdCmTransparency(OdUInt8(255)).serializeOut(), cmOracleValue("transparency_opaque"));
  EXPECT_EQ(OdCmTransparency(OdUInt8(127)).serializeOut(), cmOracleValue("transparency_half"));
  EXPECT_EQ(OdCmTransparency(OdCmTransparency::kByBlock).serializeOut(), cmOracleValue("transparency_by_block"));
  const OdCmTransparency alpha(OdUInt8(51));
  EXPECT_TRUE(alpha.isByAlpha());
  EXPECT_EQ(alpha.method(), OdCmTransparency::kByAlpha);
  EXPECT_EQ(alpha.alpha(), 51);
}

TEST(CmTransparencyTest, MethodAndAlphaSettersAndTheRawRoundTrip)
{
  OdCmTransparency transparency(OdUInt8(128));
  // Changing the method leaves the alpha byte alone, so 128 is still there afterwards.
  transparency.setMethod(OdCmTransparency::kByBlock);
  EXPECT_TRUE(transparency.isByBlock());
  EXPECT_EQ(transparency.alpha(), 128);
  // Setting an alpha also turns the method from ByBlock back to ByAlpha, hence 0x02 in the top
  // byte and 7 in the low one.
  transparency.setAlpha(7);
  EXPECT_EQ(transparency.serializeOut(), 0x02000007u);

  OdCmTransparency other;
  other.serializeIn(0x7F0000AB); // an unknown method byte survives
  EXPECT_EQ(other.serializeOut(), 0x7F0000ABu);
  EXPECT_EQ(int(other.method()), 0x7F);
  EXPECT_EQ(other.alpha(), 0xAB);
  EXPECT_TRUE(other != transparency);
  transparency.serializeIn(other.serializeOut());
  EXPECT_TRUE(other == transparency);
}
