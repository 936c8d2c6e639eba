#include <gtest/gtest.h>

#include <memory>

#include "host/FakeReserved.h"
#include "services/WyAssocPatternUtils.h"

namespace
{
class PatternUtils : public CWyAssocPatternUtils
{
public:
  WY_FAKE_RESERVED(01)
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  WY_FAKE_RESERVED(11)
  WY_FAKE_RESERVED(12)
  WY_FAKE_RESERVED(13)
  WY_FAKE_RESERVED(14)
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)
  WY_FAKE_RESERVED(17)
  WY_FAKE_RESERVED(18)
  WY_FAKE_RESERVED(19)
  WY_FAKE_RESERVED(20)
  WY_FAKE_RESERVED(21)
  WY_FAKE_RESERVED(22)
  WY_FAKE_RESERVED(23)
  WY_FAKE_RESERVED(24)
  WY_FAKE_RESERVED(25)
  WY_FAKE_RESERVED(26)
  WY_FAKE_RESERVED(27)
  WY_FAKE_RESERVED(28)
  WY_FAKE_RESERVED(29)
  WY_FAKE_RESERVED(30)
  WY_FAKE_RESERVED(31)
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
