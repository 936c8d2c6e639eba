#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UnitsOracle.h"
#include "UnitsTestHost.h"
#include "root/OdError.h"

namespace
{
using WyResult::kFailed;
using WyResult::kOk;
// No successful row expects -777, so finding it afterwards means the call did not write its
// output.
const double kUnset = -777.0;
const double kInfinity = HUGE_VAL;
// Four hundred digits fit no built-in integer type when used as an exponent. As a mantissa they
// stand for about 1e400, past the double limit of about 1.8e308.
const std::string kNines(400, '9');
// Zeros in front of an exponent's digits change nothing, while zeros in a mantissa move its
// magnitude by 400 decades.
const std::string kZeros(400, '0');

using UnitsParseTest = UnitsFormatterFixture;

// full is passed to unformatL and feet is set on the host. value is what the output must hold
// afterwards, so refused rows carry kUnset.
struct LengthInput
{
  const char* text;
  bool full;
  bool feet;
  int result;
  double value;
};

// A foot counts twelve and a fraction adds to the inches: 1'6 1/2" is 12 + 6 + 0.5 = 18.5. Inches
// after feet must stay below 12, and a fraction after a whole number must be below one, so 3/2
// passes alone but 1 3/2 does not. In feet mode marked inches are divided by twelve, 1 1/2" giving
// 0.125, while a bare 3 stays 3. Leading spaces are skipped, but a trailing one is refused.
const LengthInput kLengthInputs[] = {
  {"1'6\"", true, false, kOk, 18},
  {"1'6", true, false, kOk, 18},
  {"1'-6\"", true, false, kOk, 18},
  {"1'6 1/2\"", true, false, kOk, 18.5},
  {"1'6-1/2\"", true, false, kOk, 18.5},
  {"1'3/4\"", true, false, kOk, 12.75},
  {"2.5'", true, false, kOk, 30},
  {"-1'6\"", true, false, kOk, -18},
  {"1'", true, false, kOk, 12},
  {"1'-", true, false, kOk, 12},
  {"1'12\"", true, false, kFailed, kUnset},
  {"1'13/4\"", true, false, kFailed, kUnset},
  {"1'6.5 1/2\"", true, false, kFailed, kUnset},
  {"2.5'1\"", true, false, kFailed, kUnset},
  {"1 3/2", true, false, kFailed, kUnset},
  {"1.5/2", true, false, kFailed, kUnset},
  {"1/0", true, false, kFailed, kUnset},
  {"1'x", true, false, kFailed, kUnset},
  {"1'6 1/0", true, false, kFailed, kUnset},
  {"3/2", true, false, kOk, 1.5},
  {"1 1/2", true, false, kOk, 1.5},
  {"1-1/2", true, false, kOk, 1.5},
  {"6\"", true, false, kOk, 6},
  {"1e3", true, false, kOk, 1000},
  {"1e+-2", true, false, kOk, 0.01},
  {".5", true, false, kOk, 0.5},
  {"+5", true, false, kOk, 5},
  {"  7", true, false, kOk, 7},
  {"6\"", true, true, kOk, 0.5},
  {"1'6\"", true, true, kOk, 1.5},
  {"1'6", true, true, kOk, 1.5},
  {"1 1/2\"", true, true, kOk, 0.125},
  {"3", true, true, kOk, 3},
  {"3/4\"", true, true, kOk, 0.0625},
  {"1'", false, false, kFailed, kUnset},
  {"-2.5", false, false, kOk, -2.5},
  {"0", true, false, kOk, 0},
  {"5 ", true, false, kFailed, kUnset},
  {"", true, false, kFailed, kUnset},
  {"-", true, false, kFailed, kUnset},
  {"abc", true, false, kFailed, kUnset},
  {"2.345", true, false, kOk, 2.345},
  {"0.1", true, false, kOk, 0.1},
};

TEST_F(UnitsParseTest, LengthsInEveryForm)
{
  for (const LengthInput& c : kLengthInputs)
  {
    // The host keeps its mode from row to row, so each row sets it. A leftover true would read 6"
    // as 0.5 instead of 6.
    m_host.setFeetMode(c.feet);
    double value = kUnset;
    EXPECT_EQ(CWyUnitsFormatter::unformatL(CWyString::from_utf8_str(c.text), value, c.full), c.result)
      << c.text;
    // Equality is exact on purpose: 0.1 and 2.345 must give the same double as the C++ literal.
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST_F(UnitsParseTest, OutOfRangeLengthsFailButKeepTheValue)
{
  // 1e100 is refused while 9.99e99 below passes, which pins the upper limit. 1e308' is finite as
  // typed and overflows only when the feet are multiplied by twelve; 1e-320 is not zero but too
  // small.
  for (const char* text : {"1e100", "1e999", "1e-320", "1e308'"})
  {
    double value = kUnset;
    EXPECT_EQ(CWyUnitsFormatter::unformatL(CWyString::from_utf8_str(text), value, true), kFailed) << text;
    EXPECT_NE(value, kUnset) << text;
  }
  double value = 0.0;
  EXPECT_EQ(CWyUnitsFormatter::unformatL(CWyString(L"9.99e99"), value, true), kOk);
  EXPECT_EQ(value, 9.99e99);
}

TEST_F(UnitsParseTest, TypedLengthsMatchTheExactOracle)
{
  for (const UnitsOracleTyped& c : unitsOracleTypedLengths())
  {
    double value = kUnset;
    const int result = CWyUnitsFormatter::unformatL(CWyString::from_utf8_str(c.text), value, true);
    EXPECT_EQ(result, c.ok ? kOk : kFailed) << c.text;
    // For a refused text only the result code is compared, not what the output holds.
    if (c.ok)
    {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// Every sixteenth of an inch up to 1000 inches survives the trip through its
// architectural text exactly.
TEST_F(UnitsParseTest, ArchitecturalTextRoundTripsExactly)
{
  for (int k = 0; k <= 16000; ++k)
  {
    // Sixteenths are exact in binary and precision 4 writes sixteenths, so no step rounds: k = 25
    // is 1.5625, written as 1 9/16" and read back as 1 + 9/16.
    const double value = k / 16.0;
    const CWyString text = CWyUnitsFormatter::formatL(value, 4, 4, 0, 0, 0, 0);
    double back = kUnset;
    ASSERT_EQ(CWyUnitsFormatter::unformatL(text, back, true), kOk) << text.utf8_str();
    ASSERT_EQ(back, value) << text.utf8_str();
  }
}

TEST_F(UnitsParseTest, FeetModeTextRoundTrips)
{
  m_host.setFeetMode(true);
  for (int k = 0; k <= 2000; k += 7)
  {
    // A foot has 12 * 16 = 192 sixteenths of an inch, so k = 7 is written as 7/16". Many k / 192
    // are not exact in binary, hence the tolerance below. The step of 7 shares no factor with 16,
    // so the loop still meets every numerator.
    const double feet = k / 192.0;
    const CWyString text = CWyUnitsFormatter::formatL(feet, 4, 4, 0, 0, 0, 0);
    double back = kUnset;
    ASSERT_EQ(CWyUnitsFormatter::unformatL(text, back, true), kOk) << text.utf8_str();
    ASSERT_NEAR(back, feet, 1e-12) << text.utf8_str();
  }
}

struct ScaleInput
{
  const char* text;
  int result;
  double value;
};

// Numbers separated by a space are added: 1 2 1/2 is 1 + 2 + 0.5 = 3.5. Text after a fraction is
// ignored, as in 3/4xyz, but text after a second whole number is refused. In the last row each
// number is finite and only their sum overflows.
const ScaleInput kScaleInputs[] = {
  {"1:2", kFailed, kUnset},   {"3/4xyz", kOk, 0.75}, {"1 1/2", kOk, 1.5},   {"1 2", kOk, 3},
  {"1 2 1/2", kOk, 3.5},      {"2'", kFailed, kUnset}, {"2\"", kFailed, kUnset}, {"0.5", kOk, 0.5},
  {"1 2x", kFailed, kUnset},  {"3/0", kFailed, kUnset},
  // A scale of zero, a negative or an infinite one scales nothing.
  {"0", kFailed, kUnset},     {"1e999", kFailed, kUnset}, {"-2", kFailed, kUnset},
  {"1e308 1e308", kFailed, kUnset},
};

TEST_F(UnitsParseTest, Scales)
{
  for (const ScaleInput& c : kScaleInputs)
  {
    double value = kUnset;
    EXPECT_EQ(CWyUnitsFormatter::unformatScale(CWyString::from_utf8_str(c.text), value), c.result) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// Leading spaces and a run of signs are consumed before the digits, so -+3.5 gives -3.5. On
// failure the value becomes 0.0 and the rest begins after the sign, which turns -x into x. The
// rest pointer may be null.
TEST_F(UnitsParseTest, ReadDoubleReportsTheRest)
{
  double value = kUnset;
  CWyString rest;
  EXPECT_EQ(m_formatter.ReadDouble(value, CWyString(L"  -+3.5 m"), &rest), kOk);
  EXPECT_EQ(value, -3.5);
  EXPECT_EQ(rest.utf8_str(), " m");
  EXPECT_EQ(m_formatter.ReadDouble(value, CWyString(L"abc"), &rest), kFailed);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(rest.utf8_str(), "abc");
  EXPECT_EQ(m_formatter.ReadDouble(value, CWyString(L"-x"), &rest), kFailed);
  EXPECT_EQ(rest.utf8_str(), "x");
  EXPECT_EQ(m_formatter.ReadDouble(value, CWyString(L"2e5"), nullptr), kOk);
  EXPECT_EQ(value, 2e5);
}

// What the tests print for a text, which may be long.
std::string shown(const std::string& text)
{
  // Up to 20 characters are shown whole. Longer text keeps its first 12 and its length, so 1e
  // followed by 400 nines prints as 1e9999999999... (402).
  return text.size() <= 20 ? text : text.substr(0, 12) + "... (" + std::to_string(text.size()) + ")";
}

struct NumberInput
{
  std::string text;
  int result;
  double value;
};

// A literal out of the double range is too large or too small by its
// magnitude, however many digits its mantissa or its exponent has.
TEST_F(UnitsParseTest, LiteralsOutOfRangeOverflowOrUnderflowByTheirMagnitude)
{
  // Mantissa and exponent must be combined before the range is judged. A 1 with 400 zeros and
  // e-100 is 1e300, although the mantissa alone would overflow; 0. with 400 zeros, a 1 and e400 is
  // 1e-401 * 1e400 = 0.1. Overflow fails with 0.0, whereas underflow succeeds with 0.0.
  const NumberInput inputs[] = {
    {"1e" + kNines, kFailed, 0.0},
    {"1e-" + kNines, kOk, 0.0},
    {"1e" + kZeros + "309", kFailed, 0.0},
    {"1e" + kZeros + "308", kOk, 1e308},
    {"1" + kZeros + "e-100", kOk, 1e300},
    {"1" + kZeros + "e-800", kOk, 0.0},
    {"0." + kZeros + "1e400", kOk, 0.1},
    {"0." + kZeros + "1e800", kFailed, 0.0},
    {"4.9e-324", kOk, 4.9e-324},
    {"1e-400", kOk, 0.0},
  };
  for (const NumberInput& c : inputs)
  {
    double value = kUnset;
    EXPECT_EQ(m_formatter.ReadDouble(value, CWyString::from_utf8_str(c.text.c_str())), c.result)
      << shown(c.text);
    EXPECT_EQ(value, c.value) << shown(c.text);
  }
}

// Numbers beyond the double range, alone, signed, with a unit letter, or
// with more digits than any double holds. length is what unformatL leaves
// in out: an out-of-range length keeps its value, bad syntax leaves out alone.
struct NonFiniteInput
{
  std::string text;
  double length;
};

// The rows with a unit letter are bad length syntax, so they expect kUnset instead of an infinity.
const NonFiniteInput kNonFiniteInputs[] = {
  {"1e309", kInfinity},
  {"-1e309", -kInfinity},
  {"1E309", kInfinity},
  {"1e400r", kUnset},
  {"1e9999g", kUnset},
  {"1e309d", kUnset},
  {"-1e309r", kUnset},
  {"1e" + kNines, kInfinity},
  {"-" + kNines, -kInfinity},
  {"0." + kZeros + "1e800", kInfinity},
};

TEST_F(UnitsParseTest, NonFiniteNumbersAreNeitherLengthsNorScalesNorNumbers)
{
  for (const NonFiniteInput& c : kNonFiniteInputs)
  {
    const CWyString typed = CWyString::from_utf8_str(c.text.c_str());
    for (const bool full : {true, false})
    {
      double value = kUnset;
      EXPECT_EQ(CWyUnitsFormatter::unformatL(typed, value, full), kFailed) << shown(c.text);
      EXPECT_EQ(value, c.length) << shown(c.text);
      EXPECT_EQ(m_formatter.StringToReal(value, typed, false, full), kFailed) << shown(c.text);
      // StringToReal writes 0.0 where unformatL left its output alone, but it too hands back the
      // infinity of an out-of-range length.
      EXPECT_EQ(value, c.length == kUnset ? 0.0 : c.length) << shown(c.text);
    }
    double value = kUnset;
    EXPECT_EQ(CWyUnitsFormatter::unformatScale(typed, value), kFailed) << shown(c.text);
    EXPECT_EQ(value, kUnset) << shown(c.text);
    // With the third argument true the infinite rows also come out as 0.0.
    EXPECT_EQ(m_formatter.StringToReal(value, typed, true, true), kFailed) << shown(c.text);
    EXPECT_EQ(value, 0.0) << shown(c.text);
    // A number refused for its size counts as no number: the rest starts after the sign.
    CWyString rest;
    value = kUnset;
    EXPECT_EQ(m_formatter.ReadDouble(value, typed, &rest), kFailed) << shown(c.text);
    EXPECT_EQ(value, 0.0) << shown(c.text);
    EXPECT_EQ(rest.utf8_str(), c.text.substr(c.text[0] == '-' ? 1 : 0)) << shown(c.text);
    EXPECT_THROW(m_formatter.unformatLinear(typed), OdError) << shown(c.text);
  }
}

// Every angle entry, with the units given and with the drawing's units, in
// both directions: a failure, never a NaN.
TEST_F(UnitsParseTest, NonFiniteNumbersAreNoAngles)
{
  for (const NonFiniteInput& c : kNonFiniteInputs)
  {
    const CWyString typed = CWyString::from_utf8_str(c.text.c_str());
    double value = kUnset;
    // Starts as the opposite of the expected sign, so the check below passes only if the call
    // reports the sign even when it fails.
    bool negative = c.text[0] != '-';
    EXPECT_EQ(CWyUnitsFormatter::unformatA(typed, value, &negative), kFailed) << shown(c.text);
    EXPECT_EQ(value, kUnset) << shown(c.text);
    EXPECT_EQ(negative, c.text[0] == '-') << shown(c.text);
    for (const int aunits : {-1, 0, 1, 2, 3, 4})
      for (const int clockwise : {0, 1})
      {
        value = kUnset;
        EXPECT_EQ(m_formatter.StringToAngle(value, typed, aunits, nullptr, clockwise, 1.0), kFailed)
          << shown(c.text) << " " << aunits;
        EXPECT_EQ(value, 0.0) << shown(c.text) << " " << aunits;
        value = kUnset;
        EXPECT_EQ(m_formatter.StringToOrient(value, typed, aunits, clockwise, 1.0), kFailed)
          << shown(c.text) << " " << aunits;
        EXPECT_EQ(value, 0.0) << shown(c.text) << " " << aunits;
      }
    for (const int aunits : {0, 1, 2, 3, 4})
    {
      // The calls below pass -1 for the units and so depend on this variable; the loop takes them
      // through the five settings.
      m_pDb->setAUNITS(aunits);
      for (const bool plain : {true, false})
      {
        value = kUnset;
        EXPECT_EQ(m_formatter.StringToAngle(value, typed, -1, nullptr, plain), kFailed)
          << shown(c.text) << " " << aunits;
        EXPECT_EQ(value, 0.0) << shown(c.text) << " " << aunits;
      }
      value = kUnset;
      EXPECT_EQ(m_formatter.StringToOrient(value, typed, -1), kFailed) << shown(c.text) << " " << aunits;
      EXPECT_EQ(value, 0.0) << shown(c.text) << " " << aunits;
      EXPECT_THROW(m_formatter.unformatAngle(typed), OdError) << shown(c.text) << " " << aunits;
    }
  }
}

// In every place of a cartesian, relative or polar point; out is left alone.
TEST_F(UnitsParseTest, NonFiniteNumbersAreNoCoordinates)
{
  // Gives the @ forms a point to be relative to, so that the number is what gets them refused.
  const OdGePoint3d last(5, 5, 0);
  for (const NonFiniteInput& c : kNonFiniteInputs)
    for (const char* form : {"%,0", "0,%", "0,0,%", "@%,0", "#%,0", "%<0", "1<%", "1<0<%", "1<0,%", "@1<%"})
    {
      std::string typed(form);
      // The form holds one % and the number takes its place: 1<0,% with 1e309 becomes 1<0,1e309.
      typed.replace(typed.find('%'), 1, c.text);
      OdGePoint3d value(kUnset, kUnset, kUnset);
      EXPECT_EQ(m_formatter.StringToPoint(value, CWyString::from_utf8_str(typed.c_str()), nullptr, &last),
                kFailed)
        << form << " " << shown(c.text);
      // The three coordinates must all be untouched, even if a valid one was read before the bad
      // number.
      EXPECT_EQ(value, OdGePoint3d(kUnset, kUnset, kUnset)) << form << " " << shown(c.text);
      EXPECT_THROW(m_formatter.unformatPoint(CWyString::from_utf8_str(typed.c_str())), OdError)
        << form << " " << shown(c.text);
    }
}

struct IntInput
{
  const char* text;
  int result;
  int value;
};

// 010 is decimal ten, not octal. Text that breaks off at a letter fails but leaves the digits read
// so far, 12 for 12a and 0 for abc, while empty and out-of-range text leaves the starting -1.
// 4294967297 is 2^32 + 1 and would wrap to 1. The lowest int is written as a subtraction because
// 2147483648 does not fit an int.
const IntInput kIntInputs[] = {
  {"0x1F", kOk, 31},         {"0X10", kOk, 16},         {"12a", kFailed, 12},
  {"-7", kOk, -7},           {"", kFailed, -1},         {" 42", kOk, 42},
  {"010", kOk, 10},          {"abc", kFailed, 0},       {"2147483647", kOk, 2147483647},
  {"-2147483648", kOk, -2147483647 - 1},
  // Out of 32 bits: a failure, never a wrapped value.
  {"4294967297", kFailed, -1}, {"2147483648", kFailed, -1}, {"99999999999999999999", kFailed, -1},
};

TEST_F(UnitsParseTest, StringToInt)
{
  for (const IntInput& c : kIntInputs)
  {
    int value = -1;
    EXPECT_EQ(m_formatter.StringToInt(value, CWyString::from_utf8_str(c.text)), c.result) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// StringToReal accepts the trailing space in "5 " that unformatL refuses. On failure it sets the
// output to 0.0.
TEST_F(UnitsParseTest, StringToRealTidiesTheText)
{
  EXPECT_EQ(m_formatter.additionalRealFormatting(CWyString(L".5 ")).utf8_str(), "0.5");
  EXPECT_EQ(m_formatter.additionalRealFormatting(CWyString(L"-.25")).utf8_str(), "-0.25");
  double value = kUnset;
  EXPECT_EQ(m_formatter.StringToReal(value, CWyString(L"5 "), false, true), kOk);
  EXPECT_EQ(value, 5.0);
  EXPECT_EQ(m_formatter.StringToReal(value, CWyString(L"1 1/2"), true, true), kOk);
  EXPECT_EQ(value, 1.5);
  EXPECT_EQ(m_formatter.StringToReal(value, CWyString(L"1'"), false, false), kFailed);
  EXPECT_EQ(value, 0.0);
  EXPECT_DOUBLE_EQ(m_formatter.unformatLinear(OdString(L"1'6\"")), 18.0);
  EXPECT_THROW(m_formatter.unformatLinear(OdString(L"1'12\"")), OdError);

  // Without a database even a plain 5 is refused. This comes last because the formatter stays
  // detached for the rest of the test.
  m_formatter.SetWyDatabase(nullptr);
  value = kUnset;
  EXPECT_EQ(m_formatter.StringToReal(value, CWyString(L"5"), false, true), kFailed);
  EXPECT_EQ(value, 0.0);
}
} // namespace
