#include <gtest/gtest.h>

#include <memory>

#include "services/accessors/WyAssocPatternUtils.h"

namespace
{
class PatternUtils final : public CWyAssocPatternUtils
{
public:
};

TEST(WyAssocPatternUtils, RegistersWhileItLives)
{
  EXPECT_EQ(CWyAssocPatternUtils::Get(), nullptr);
  {
    PatternUtils utils;
    EXPECT_EQ(CWyAssocPatternUtils::Get(), &utils);
    utils.Reserved32();
  }
  EXPECT_EQ(CWyAssocPatternUtils::Get(), nullptr);
}

TEST(WyAssocPatternUtils, DestructionClearsWhateverIsRegistered)
{
  auto pOlder = std::make_unique<PatternUtils>();
  PatternUtils newer;
  EXPECT_EQ(CWyAssocPatternUtils::Get(), &newer);
  pOlder.reset();
  EXPECT_EQ(CWyAssocPatternUtils::Get(), nullptr);
}
} // namespace
