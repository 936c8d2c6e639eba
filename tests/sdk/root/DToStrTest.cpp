#include <gtest/gtest.h>

#include "root/OdDToStr.h"
#include "sdk/root/DToStrOracle.h"

namespace
{
std::string narrow(const OdString& text)
{
  return QString::fromWCharArray(text.c_str(), text.getLength()).toStdString();
}
} // namespace

// Printf's forms with three exponent digits, against Python's printf.
TEST(DToStrTest, WritesPrintfFormsWithThreeExponentDigits)
{
  for (const DToStrCase& c : dToStrCases())
    EXPECT_EQ(narrow(odDToStr(c.value, c.format, c.precision, 0)), c.text)
      << c.value << " '" << c.format << "' " << c.precision;
}

// The units formatter drops the third character from the end when it is
// '0', so the SDK's text must end in a zero-led three-digit exponent.
TEST(DToStrTest, AScientificTextEndsInAZeroLedExponentForTheFormatterToShorten)
{
  const OdString text = odDToStr(15.5, 'E', 4, 0);
  ASSERT_GE(text.getLength(), 3);
  EXPECT_EQ(text.getAt(text.getLength() - 3), L'0');
  EXPECT_EQ(narrow(text.left(text.getLength() - 3) + text.right(2)), "1.5500E+01");
}

TEST(DToStrTest, ANegativePrecisionMeansSixDigitsAndAHugeOneIsBounded)
{
  EXPECT_EQ(narrow(odDToStr(1.0, 'f', -1, 0)), "1.000000");
  EXPECT_EQ(narrow(odDToStr(1.0, 'E', -7, 0)), "1.000000E+000");
  const OdString longest = odDToStr(-1.0e308, 'f', 1 << 30, 0);
  EXPECT_EQ(longest.getLength(), 1 + 309 + 1 + 1100);
  EXPECT_EQ(longest.getAt(0), L'-');
}
