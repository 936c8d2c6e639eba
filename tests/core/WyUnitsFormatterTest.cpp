/*
 * Checks the text the units formatter writes for lengths, decimals, points, angles, integers,
 * names and colours. The static formatL takes its settings as arguments and feet mode from the
 * host, while the methods on m_formatter fill in missing settings from the drawing. Tests
 * therefore set drawing variables first, format, and compare the result as UTF-8 text. Several end
 * by detaching the database, after which calls with a result code return kFailed and calls that
 * return their value throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScientificOracle.h"
#include "UnitsOracle.h"
#include "UnitsTestHost.h"
#include "root/OdAssert.h"
#include "root/OdError.h"
#include "support/AssertRecorder.h"
#include "support/GeConstants.h"

namespace
{
std::string text(const CWyString& s)
{
  return s.utf8_str();
}

// Converts through CWyString, so that both string classes are compared as the same UTF-8 text.
std::string text(const OdString& s)
{
  return CWyString(s).utf8_str();
}

using UnitsFormatterTest = UnitsFormatterFixture;

// The fields from value to unitmode are formatL's leading arguments in order; feet is set on the
// host before the call.
struct LengthCase
{
  double value;
  int units;
  int prec;
  int dimzin;
  int unitmode;
  bool feet;
  const char* expected;
};

// prec counts decimals in units 1 to 3 and is a power of two for the denominator in 4 and 5, so
// 2.99 at prec 2 rounds to 12 quarters, or 3. A dimzin of 1 or 3 keeps zero inches after feet; 4
// drops the leading zero and 8 the trailing ones. In feet mode 1.5 is first 18 inches, then 1'-6".
// The value 25769803776 is 12 * 2^31, so its feet are one more than a 32-bit int holds.
const LengthCase kLengthCases[] = {
  {15.5, 4, 4, 0, 0, false, "1'-3 1/2\""},
  {15.5, 4, 4, 0, 1, false, "1'3-1/2\""},
  {12, 4, 4, 0, 0, false, "1'"},
  {12, 4, 4, 1, 0, false, "1'-0\""},
  {12, 4, 4, 3, 0, false, "1'-0\""},
  {12, 4, 4, 2, 0, false, "1'"},
  {6, 4, 4, 0, 0, false, "6\""},
  {6, 4, 4, 1, 0, false, "0'-6\""},
  {0.5, 4, 4, 0, 0, false, "0 1/2\""},
  {0, 4, 4, 0, 0, false, "0\""},
  {15.5, 3, 2, 0, 0, false, "1'-3.50\""},
  {1.5, 3, 2, 0, 0, true, "1'-6.00\""},
  {1.5, 4, 4, 0, 0, true, "1'-6\""},
  {1.5, 2, 4, 0, 0, true, "1.5000"},
  {1.5, 2, 4, 0, 0, false, "1.5000"},
  {1.5, 2, 4, 8, 0, false, "1.5"},
  {0.5, 2, 4, 4, 0, false, ".5000"},
  {0, 2, 4, 12, 0, false, "0"},
  {3.5, 5, 4, 0, 0, false, "3 1/2"},
  {3.5, 5, 4, 0, 1, false, "3-1/2"},
  {0, 5, 4, 0, 0, false, "0"},
  {2.99, 5, 2, 0, 0, false, "3"},
  {-15.5, 4, 4, 0, 0, false, "-1'-3 1/2\""},
  {-2.5, 2, 2, 0, 0, false, "-2.50"},
  // Engineering carries rounded inches into the next foot.
  {23.999, 3, 2, 0, 0, false, "2'-0.00\""},
  {11.999, 3, 2, 0, 0, false, "1'-0.00\""},
  {1.9999, 3, 2, 0, 0, true, "2'-0.00\""},
  {0.0, 3, 2, 0, 0, false, "0.00\""},
  {12.0, 3, 2, 0, 1, false, "1'0.00\""},
  {15.5, 1, 4, 0, 0, false, "1.5500E+01"},
  {1e100, 1, 2, 0, 0, false, "1.00E+100"},
  // Past the 32-bit feet and numerator limits the scientific form is used.
  {1e17, 2, 2, 0, 0, false, "1.00E+17"},
  {25769803776.0, 3, 2, 0, 0, false, "2.58E+10"},
  {25769803776.0, 4, 2, 0, 0, false, "2.58E+10"},
  {2147483648.0, 5, 2, 0, 0, false, "2.15E+09"},
  {2147483647.0, 5, 0, 0, 0, false, "2147483647"},
  // formatL signs every negative value; RealToString drops it for tiny ones.
  {-0.00001, 2, 4, 0, 0, false, "-0.0000"},
  {-0.01, 4, 4, 0, 0, false, "-0\""},
  {-HUGE_VAL, 2, 2, 0, 0, false, "-INF"},
  {-HUGE_VAL, 4, 2, 0, 0, false, "-INF"},
};

TEST_F(UnitsFormatterTest, FormatLWritesTheFiveForms)
{
  for (const LengthCase& c : kLengthCases)
  {
    m_host.setFeetMode(c.feet);
    EXPECT_EQ(text(CWyUnitsFormatter::formatL(c.value, c.units, c.prec, c.dimzin, c.unitmode, 0, 0)),
              c.expected)
      << c.value << " units " << c.units << " prec " << c.prec << " dimzin " << c.dimzin;
  }
}

// Not a number, the infinities and lengths past every feet and fraction
// limit give the scientific text in all five forms, at any precision.
TEST_F(UnitsFormatterTest, ValuesWithoutFeetOrFractionsStillGiveText)
{
  // The expected text is the same with feet mode on and off: it shows the value as given, not its
  // count of inches.
  for (bool feet : {false, true})
  {
    m_host.setFeetMode(feet);
    for (const ScientificOracle::Text& c : ScientificOracle::texts())
      for (int units = 1; units <= 5; ++units)
        EXPECT_EQ(text(CWyUnitsFormatter::formatL(c.value, units, c.prec, 0, 0, 0, 0)), c.text)
          << c.value << " units " << units << " prec " << c.prec << " feet " << feet;
  }
}

TEST_F(UnitsFormatterTest, FeetModeNeedsTheOptionBitAndFeetInTheActiveDrawing)
{
  m_host.setFeetMode(true);
  // The option bit is still on here, so the drawing's units alone turn feet mode off and 18 is
  // read as inches.
  m_host.m_pActiveDb->setINSUNITS(1);
  EXPECT_EQ(text(CWyUnitsFormatter::formatL(18, 4, 4, 0, 0, 0, 0)), "1'-6\"");
  m_host.m_pActiveDb->setINSUNITS(2);
  // The drawing is back in feet and the bits below 0x1000 are all set, so only the missing 0x1000
  // can keep the mode off.
  m_host.m_host.hostAppServices.m_optionFlags = 0x0FFF;
  EXPECT_EQ(text(CWyUnitsFormatter::formatL(18, 4, 4, 0, 0, 0, 0)), "1'-6\"");
  // With both conditions met the input changes to 1.5, since 1.5 feet gives the same text as 18
  // inches.
  m_host.m_host.hostAppServices.m_optionFlags = 0x1000;
  EXPECT_EQ(text(CWyUnitsFormatter::formatL(1.5, 4, 4, 0, 0, 0, 0)), "1'-6\"");
  // With no active document there is no drawing to ask, and the value must count as inches again.
  m_host.m_host.documents.Activate(nullptr);
  EXPECT_EQ(text(CWyUnitsFormatter::formatL(18, 4, 4, 0, 0, 0, 0)), "1'-6\"");
}

TEST_F(UnitsFormatterTest, LengthsMatchTheExactOracle)
{
  for (const UnitsOracleFormat& c : unitsOracleFormats("units_lengths.txt"))
    EXPECT_EQ(text(CWyUnitsFormatter::formatL(c.value, c.units, c.prec, c.dimzin, c.unitmode, 0, 0)), c.text)
      << c.value << " units " << c.units << " prec " << c.prec << " dimzin " << c.dimzin << " mode "
      << c.unitmode;
}

TEST(WyFormatDecimal, RoundsHalfUpAndUsesTheSeparator)
{
  EXPECT_EQ(text(wyFormatDecimal(2.345, 2, 0, 0, 0)), "2.35");
  EXPECT_EQ(text(wyFormatDecimal(2.345, 2, 0, L',', 0)), "2,35");
  // Half up means toward +infinity here; formatL rounds magnitudes.
  EXPECT_EQ(text(wyFormatDecimal(-2.345, 2, 0, 0, 0)), "-2.34");
  EXPECT_EQ(text(CWyUnitsFormatter::formatL(-2.345, 2, 2, 0, 0, 0, 0)), "-2.35");
  EXPECT_EQ(text(wyFormatDecimal(-0.5, 2, 4, 0, 0)), "-.50");
  // A precision of -1 gives six decimals.
  EXPECT_EQ(text(wyFormatDecimal(1.25, -1, 0, 0, 0)), "1.250000");
  // Dropping trailing zeros must stop at the decimal point, or 10 would turn into 1.
  EXPECT_EQ(text(wyFormatDecimal(10.0, 0, 8, 0, 0)), "10");
}

TEST(WyFormatDecimal, SuppressesZerosAsEzdxfDoes)
{
  for (const UnitsOracleDecimal& c : unitsOracleEzdxfDecimals())
    EXPECT_EQ(text(wyFormatDecimal(c.value, c.prec, c.dimzin, wchar_t(c.decsep), 0)), c.text)
      << c.value << " prec " << c.prec << " dimzin " << c.dimzin;
}

// An argument of -1 takes the drawing's value, while UNITMODE has no argument here and comes from
// the drawing. With DIMZIN 1 the zero inches stay and with UNITMODE 1 the dash goes, so 12 reads
// 1'0". Explicit arguments win over the drawing, as 15.5000 shows.
TEST_F(UnitsFormatterTest, RealToStringTakesTheDrawingsVariables)
{
  CWyString out;
  m_db.setLUNITS(4);
  m_db.setLUPREC(2);
  m_db.setDIMZIN(1);
  m_db.setUNITMODE(1);
  EXPECT_EQ(m_formatter.RealToString(out, 12.0, -1, -1, -1), WyResult::kOk);
  EXPECT_EQ(text(out), "1'0\"");
  EXPECT_EQ(m_formatter.RealToString(out, 15.5, 2, 4, 0), WyResult::kOk);
  EXPECT_EQ(text(out), "15.5000");
  EXPECT_EQ(m_formatter.RealToString(out, -0.000001, 2, 4, 0), WyResult::kOk);
  EXPECT_EQ(text(out), "0.0000");

  m_formatter.SetWyDatabase(nullptr);
  // Old text in the output shows that a failed call clears it instead of leaving it behind.
  out = L"stale";
  EXPECT_EQ(m_formatter.RealToString(out, 1.0, 2, 2, 0), WyResult::kFailed);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_THROW(m_formatter.formatLinear(1.0), OdError);
}

// At prec 4 the limit is 5: -0.0000099 has a -log10 of about 5.004 and loses its sign, while
// -0.0000101 has about 4.996 and keeps it.
struct SignCase
{
  double value;
  int units;
  int prec;
  bool feet;
  const char* expected;
};

// The sign goes when -log10|v| > prec + 1 (|v| below a tenth of the last
// digit), unless the text still shows a non-zero digit.
const SignCase kSignCases[] = {
  {-0.000001, 2, 4, false, "0.0000"},
  {-0.0000099, 2, 4, false, "0.0000"},
  {-0.00001, 2, 4, false, "-0.0000"}, // -log10 is exactly 5
  {-0.0000101, 2, 4, false, "-0.0000"},
  {-0.00004, 2, 4, false, "-0.0000"},
  {-0.00005, 2, 4, false, "-0.0001"},
  {-0.09, 2, 0, false, "0"},
  {-0.1, 2, 0, false, "-0"},
  {-0.4, 2, 0, false, "-0"},
  {-0.5, 2, 0, false, "-1"},
  {-0.0009, 2, 2, false, "0.00"},
  {-0.001, 2, 2, false, "-0.00"},
  {0.000001, 2, 4, false, "0.0000"},
  {-0.0, 2, 4, false, "0.0000"},
  // The scientific form shows the digits of any value, so it keeps the sign.
  {-1e-7, 1, 4, false, "-1.0000E-07"},
  {-1e-7, 1, 0, false, "-1E-07"},
  {-0.5, 1, 4, false, "-5.0000E-01"},
  {-1e-300, 1, 2, false, "-1.00E-300"},
  {-0.0009, 3, 2, false, "0.00\""},
  {-0.001, 3, 2, false, "-0.00\""},
  {-0.006, 3, 2, false, "-0.01\""},
  // Twelve times the value in inches shows a digit.
  {-0.000009, 3, 4, true, "-0.0001\""},
  {-0.000001, 4, 4, false, "0\""},
  {-0.00001, 4, 4, false, "-0\""},
  {-0.01, 4, 4, false, "-0\""},
  {-0.04, 4, 4, false, "-0 1/16\""},
  {-0.09, 4, 0, false, "0\""},
  {-0.1, 4, 0, false, "-0\""},
  {-0.5, 4, 0, false, "-1\""},
  {-0.0009, 5, 2, false, "0"},
  {-0.001, 5, 2, false, "-0"},
  {-0.1, 5, 2, false, "-0"},
  {-0.125, 5, 2, false, "-0 1/4"},
  // The drawing's LUNITS 2 and LUPREC 1.
  {-0.001, -1, -1, false, "0.0"},
  {-0.01, 0, -1, false, "-0.0"},
  {-0.001, -1, 2, false, "-0.00"},
};

TEST_F(UnitsFormatterTest, RealToStringDropsTheSignOfTinyNegativesThatShowNoDigit)
{
  // Used by the rows whose units are -1 or 0 or whose prec is -1. A prec of 0 is a real precision
  // and is not replaced, unlike units of 0.
  m_db.setLUNITS(2);
  m_db.setLUPREC(1);
  // In feet mode -0.000009 is small enough to lose its sign, but it is -0.000108 inches and prints
  // as 0.0001, so the sign must stay.
  for (const SignCase& c : kSignCases)
  {
    m_host.setFeetMode(c.feet);
    CWyString out;
    EXPECT_EQ(m_formatter.RealToString(out, c.value, c.units, c.prec, 0), WyResult::kOk);
    EXPECT_EQ(text(out), c.expected) << c.value << " units " << c.units << " prec " << c.prec;
  }
}

TEST_F(UnitsFormatterTest, FormatPointIsAlwaysDecimal)
{
  // LUNITS 4 would write feet and inches, yet formatPoint must ignore it; only LUPREC reaches the
  // text, as four decimals.
  m_db.setLUNITS(4);
  m_db.setLUPREC(4);
  EXPECT_EQ(text(m_formatter.formatPoint(OdGePoint3d(1, 2, 3))), "(1.0000,2.0000,3.0000)");
  CWyString out;
  EXPECT_EQ(m_formatter.PointToString(out, OdGePoint2d(1, 2), false, 2, 1, L';'), WyResult::kOk);
  EXPECT_EQ(text(out), "(1.0;2.0)");
}

TEST_F(UnitsFormatterTest, PolarPointsShowTheDirectionInAngleUnits)
{
  CWyString out;
  m_db.setLUPREC(2);
  m_db.setAUPREC(0);
  EXPECT_EQ(m_formatter.PointToString(out, OdGePoint2d(1, 0), true, 2, -1, L','), WyResult::kOk);
  EXPECT_EQ(text(out), "(1.00< 0)");
  // The first number is the distance in the plane, 2, and not the full length of about 5.39. The
  // height follows the angle, and a 2D point has none.
  EXPECT_EQ(m_formatter.PointToString(out, OdGePoint3d(0, 2, 5), true, 2, -1, L','), WyResult::kOk);
  EXPECT_EQ(text(out), "(2.00< 90 5.00)");
  // Measured from ANGBASE 90 degrees clockwise, the point at 0 degrees is 90.
  m_db.setANGBASE(kPi / 2);
  m_db.setANGDIR(true);
  m_db.setLUNITS(4);
  EXPECT_EQ(m_formatter.PointToString(out, OdGePoint3d(3, 0, 0), true, -1, -1, L','), WyResult::kOk);
  EXPECT_EQ(text(out), "(3\"< 90 0\")");

  m_formatter.SetWyDatabase(nullptr);
  // Giving the units and the precision does not replace the drawing: a polar point still fails
  // without one.
  EXPECT_EQ(m_formatter.PointToString(out, OdGePoint2d(1, 0), true, 2, 2, L','), WyResult::kFailed);
}

// For (3, 4, 12) the distance is sqrt(9 + 16) = 5, not the full length 13. The direction of (-1,
// -1) reads 225 and not -135, and a point on the z axis reads direction 0. A tiny negative height
// loses its sign, as in RealToString.
struct PolarCase
{
  OdGePoint3d point;
  int units;
  const char* expected;
};

// The distance in the XY plane, the direction and the height: points that
// differ only in z, or only in where their length lies, read differently.
const PolarCase kPolarCases[] = {
  {{3, 4, 12}, 2, "(5.00< 53.13 12.00)"},
  {{5, 0, 0}, 2, "(5.00< 0.00 0.00)"},
  {{0, 0, 5}, 2, "(0.00< 0.00 5.00)"},
  {{3, 4, -12}, 2, "(5.00< 53.13 -12.00)"},
  {{-1, -1, 0.25}, 2, "(1.41< 225.00 0.25)"},
  {{-2, 0, -0.000001}, 2, "(2.00< 180.00 0.00)"},
  // Lengths take the units; the direction stays in angle units.
  {{3, 4, 12}, 4, "(5\"< 53.13 1')"},
};

TEST_F(UnitsFormatterTest, ThreeDimensionalPolarPointsKeepTheirHeight)
{
  m_db.setLUPREC(2);
  m_db.setAUNITS(0);
  m_db.setAUPREC(2);
  for (const PolarCase& c : kPolarCases)
  {
    CWyString out;
    EXPECT_EQ(m_formatter.PointToString(out, c.point, true, c.units, -1, L','), WyResult::kOk);
    EXPECT_EQ(text(out), c.expected) << c.point.x << " " << c.point.y << " " << c.point.z;
  }
}

TEST_F(UnitsFormatterTest, AnglesAreMeasuredFromTheDrawingsBase)
{
  CWyString out;
  m_db.setAUNITS(0);
  m_db.setAUPREC(2);
  m_db.setANGBASE(kPi / 2);
  // The last argument says whether to leave the base out: false gives 180 - 90 = 90, true gives
  // the plain 180.
  EXPECT_EQ(m_formatter.AngleToString(out, kPi, -1, -1, -1, false), WyResult::kOk);
  EXPECT_EQ(text(out), "90.00");
  EXPECT_EQ(m_formatter.AngleToString(out, kPi, -1, -1, -1, true), WyResult::kOk);
  EXPECT_EQ(text(out), "180.00");
  // This overload gets its sense and base from the caller: clockwise from 90 degrees, 45 degrees
  // reads 90 - 45 = 45.
  EXPECT_EQ(m_formatter.AngleToString(out, kPi / 4, 0, 0, 0, 1, 1, kPi / 2), WyResult::kOk);
  EXPECT_EQ(text(out), "45d");
  EXPECT_EQ(text(m_formatter.formatAngle(kPi)), "90.00");
  // AUNITS is used for 0 here, so decimal degrees cannot be asked for.
  m_db.setAUNITS(3);
  // OrientToString takes units of 0 as a request for AUNITS, so pi less the base of pi / 2 comes
  // out as 1.57 radians. AngleToString below takes the same 0 as degrees.
  EXPECT_EQ(m_formatter.OrientToString(out, kPi, 0, 2, 0), WyResult::kOk);
  EXPECT_EQ(text(out), "1.57r");
  EXPECT_EQ(m_formatter.AngleToString(out, kPi, 0, 2, 0, false), WyResult::kOk);
  EXPECT_EQ(text(out), "90.00");

  m_formatter.SetWyDatabase(nullptr);
  EXPECT_EQ(m_formatter.AngleToString(out, 1.0, 0, 2, 0, false), WyResult::kFailed);
  EXPECT_EQ(m_formatter.OrientToString(out, 1.0, 0, 2, 0), WyResult::kFailed);
  EXPECT_THROW(m_formatter.formatAngle(1.0), OdError);
}

TEST_F(UnitsFormatterTest, UserAnglesRoundTripForEveryBaseAndSense)
{
  for (double base : {0.0, 0.5, kPi, -1.0})
    for (bool clockwise : {false, true})
    {
      m_db.setANGBASE(base);
      m_db.setANGDIR(clockwise);
      // 7.5 is more than a full turn of about 6.283 and must come back as 7.5, so the two
      // conversions may not reduce angles to one turn. The tolerance covers the rounding from
      // adding and subtracting the base.
      for (double u : {0.0, 0.25, 3.0, 7.5})
        EXPECT_NEAR(m_formatter.toUserAngle(m_formatter.fromUserAngle(u)), u, 1e-12);
    }
  m_db.setANGBASE(1.0);
  m_db.setANGDIR(true);
  // The round trip would also pass if both conversions shared a mistake, so one value is fixed:
  // clockwise from 1.0, 0.25 reads 1.0 - 0.25 = 0.75.
  EXPECT_DOUBLE_EQ(m_formatter.toUserAngle(0.25), 0.75);
  m_formatter.SetWyDatabase(nullptr);
  // These two throw a bare OdResult, unlike formatAngle, which throws OdError. A handler for one
  // does not catch the other.
  EXPECT_THROW(m_formatter.toUserAngle(1.0), OdResult);
  EXPECT_THROW(m_formatter.fromUserAngle(1.0), OdResult);
}

TEST_F(UnitsFormatterTest, IntegersAndNames)
{
  CWyString out;
  EXPECT_EQ(m_formatter.IntToString(out, -42), WyResult::kOk);
  EXPECT_EQ(text(out), "-42");
  // The first half has a bit only above the low 32, so losing the upper word would show. The cast
  // comes before the shift because shifting a 32-bit int by 32 is undefined.
  const OdUInt64 name[2] = {OdUInt64(1) << 32, 1};
  EXPECT_EQ(CWyUnitsFormatter::NameToString(out, name), WyResult::kOk);
  EXPECT_EQ(text(out), "0x0000000100000000;0x0000000000000001");
  EXPECT_EQ(m_formatter.ResBufToString(out, nullptr), WyResult::kFailed);
}

// Derives from the colour base class but not from OdCmColor, so a dynamic_cast to OdCmColor gives
// null. The getters always describe red, index 1, and the setters do nothing.
class NotACmColor : public OdCmColorBase
{
public:
  OdCmEntityColor::ColorMethod colorMethod() const override { return OdCmEntityColor::kByACI; }
  void setColorMethod(OdCmEntityColor::ColorMethod) override {}
  OdUInt32 color() const override { return 0xC3000001; }
  void setColor(OdUInt32) override {}
  OdInt16 colorIndex() const override { return 1; }
  void setColorIndex(OdInt16) override {}
  OdUInt8 red() const override { return 255; }
  OdUInt8 green() const override { return 0; }
  OdUInt8 blue() const override { return 0; }
  void setRGB(OdUInt8, OdUInt8, OdUInt8) override {}
};

TEST_F(UnitsFormatterTest, ColoursGoThroughTheSdkText)
{
  OdCmColor color;
  color.setColorIndex(3);
  EXPECT_EQ(text(m_formatter.formatCmColor(color)), "Green");
  // Names are matched without regard to case here: lower-case blue gives index 5. An unknown name
  // throws.
  const OdSharedPtr<OdCmColorBase> parsed = m_formatter.unformatCmColor(OdString(L"blue"));
  EXPECT_EQ(parsed->colorIndex(), 5);
  EXPECT_THROW(m_formatter.unformatCmColor(OdString(L"teal")), OdError);

  // Another colour class asserts once per process and is still formatted.
  AssertRecorder recorder;
  // The recorder must already exist at this point. The assert fires once per process, so if an
  // earlier test formatted such a colour, the list below would be empty.
  NotACmColor other;
  EXPECT_EQ(text(m_formatter.formatCmColor(other)), "Red");
  EXPECT_EQ(text(m_formatter.formatCmColor(other)), "Red");
  // Two calls leave a single entry, and the text is the asserted expression word for word, so
  // rewording that assert breaks this line.
  EXPECT_EQ(recorder.texts(), std::vector<std::string>{"dynamic_cast<const OdCmColor*>(&value)"});
}
} // namespace
