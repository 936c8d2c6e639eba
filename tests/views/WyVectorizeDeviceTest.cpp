/*
 * Checks how line weights are scaled to pixel widths held in bytes, and that the version manager
 * pointer is merely kept and handed back.
 */
#include <gtest/gtest.h>

#include "views/WyVectorizeDevice.h"

namespace
{
struct LineWeightCase
{
  double scale;
  std::vector<int> pixels;
};

TEST(WyVectorizeDevice, ModelLineWeightsRoundHalfUpAndHoldAtAByte)
{
  // Each row is the first one times the scale, with halves going up: 10 x 0.25 = 2.5 gives 3.
  const LineWeightCase cases[] = {
    {1.0, {2, 2, 2, 2, 2, 2, 2, 2, 6, 6, 8, 10, 10, 12, 14, 16, 18, 20, 20, 24, 26, 28, 30, 30}},
    {0.25, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 7, 7, 8, 8}},
    {0.0, std::vector<int>(24, 0)},
    // 30 x 9 = 270 would wrap to 14 in a byte.
    {9.0, {18, 18, 18, 18, 18, 18, 18, 18, 54, 54, 72, 90, 90, 108, 126, 144, 162, 180, 180, 216, 234, 252, 255, 255}},
  };
  for (const LineWeightCase& c : cases)
  {
    OdArray<OdUInt8> weights;
    // A longer array full of 99 shows that the call both resizes and overwrites.
    weights.resize(40, 99);
    CWyVectorizeDevice::GetModelLineWeights(weights, c.scale);
    ASSERT_EQ(weights.size(), 24u);
    for (unsigned int i = 0; i < 24; ++i)
      EXPECT_EQ(weights[i], c.pixels[i]) << c.scale << " " << i;
  }
}

TEST(WyVectorizeDevice, VersionManagerUtilsAreStoredOnly)
{
  EXPECT_EQ(GetVersionManagerUtils(), nullptr);
  // No object lives at this address, so neither accessor may dereference it.
  auto* pUtils = reinterpret_cast<CWyVersionManagerUtils*>(0x10);
  SetVersionManagerUtils(pUtils);
  EXPECT_EQ(GetVersionManagerUtils(), pUtils);
  SetVersionManagerUtils(nullptr);
}
} // namespace
