// The SDK's static formatters, which the library's
// angle texts and result-buffer texts are built on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/WyString.h"
#include "db/core/DbUnitsFormatter.h"
#include "UnitsOracle.h"
#include "root/OdError.h"
#include "support/GeConstants.h"

namespace
{
std::string text(const OdString& s)
{
  return CWyString(s).utf8_str();
}

double radians(double degrees)
{
  return degrees * kPi / 180.0;
}

TEST(DbUnitsFormatter, AnglesMatchTheExactOracle)
{
  for (const UnitsOracleFormat& c : unitsOracleFormats("units_angles.txt"))
    EXPECT_EQ(text(OdUnitsFormatter::formatA(c.value, c.units, c.prec, c.dimzin, c.unitmode)), c.text)
      << c.value << " units " << c.units << " prec " << c.prec << " mode " << c.unitmode;
}

struct AngleCase
{
  double degrees;
  int aunits;
  int prec;
  int dimzin;
  int unitmode;
  const char* expected;
};

const AngleCase kAngleCases[] = {
  {45, 0, 4, 0, 0, "45.0000"},
  {45.5, 0, 4, 8, 0, "45.5"},
  {0.5, 0, 2, 4, 0, ".50"},
  {45 + 30 / 60.0 + 15 / 3600.0, 1, 4, 0, 0, "45d30'15\""},
  {45 + 30 / 60.0 + 15 / 3600.0, 1, 2, 0, 0, "45d30'"},
  {45 + 30 / 60.0 + 15 / 3600.0, 1, 0, 0, 0, "46d"},
  {45 + 30 / 60.0 + 15.25 / 3600.0, 1, 6, 0, 0, "45d30'15.25\""},
  {45 + 30 / 60.0 + 15.5 / 3600.0, 1, 6, 8, 0, "45d30'15.5\""},
  {59.99999, 1, 4, 0, 0, "60d00'00\""},
  {90, 2, 4, 0, 0, "100.0000g"},
  {45, 3, 4, 0, 0, "0.7854r"},
  // Bearings: N b E = 90 - b, N b W = 90 + b, S b W = 270 - b, S b E = 270 + b.
  {45, 4, 2, 0, 0, "N 45d00' E"},
  {135, 4, 2, 0, 0, "N 45d00' W"},
  {225, 4, 2, 0, 0, "S 45d00' W"},
  {315, 4, 2, 0, 0, "S 45d00' E"},
  {44.5, 4, 4, 0, 1, "N45d30'00\"E"},
  {0, 4, 4, 0, 0, "E"},
  {90, 4, 4, 0, 0, "N"},
  {180, 4, 0, 0, 0, "W"},
  {270, 4, 0, 0, 0, "S"},
  {-90, 4, 0, 0, 0, "S"},
  {359.9999, 4, 2, 0, 0, "E"},
};

TEST(DbUnitsFormatter, AngleForms)
{
  for (const AngleCase& c : kAngleCases)
    EXPECT_EQ(text(OdUnitsFormatter::formatA(radians(c.degrees), c.aunits, c.prec, c.dimzin, c.unitmode)),
              c.expected)
      << c.degrees << " units " << c.aunits << " prec " << c.prec;
  const OdChar comma[] = L",";
  EXPECT_EQ(text(OdUnitsFormatter::formatA(radians(12.5), 0, 2, 0, 0, comma)), "12,50");
}

TEST(DbUnitsFormatter, ValuesBeyondTheFormsStillGiveText)
{
  for (double value : {std::nan(""), HUGE_VAL, 1e300})
  {
    for (int aunits = 0; aunits <= 4; ++aunits)
      EXPECT_FALSE(OdUnitsFormatter::formatA(value, aunits, 8, 0, 0).isEmpty()) << value << " " << aunits;
    for (int lunits = 1; lunits <= 5; ++lunits)
      EXPECT_FALSE(OdUnitsFormatter::formatL(value, lunits, 8, 0, 0).isEmpty()) << value << " " << lunits;
  }
}

TEST(DbUnitsFormatter, LengthForms)
{
  EXPECT_EQ(text(OdUnitsFormatter::formatL(15.5, 4, 4, 0, 0)), "1'-3 1/2\"");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(15.5, 4, 4, 0, 1)), "1'3-1/2\"");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(23.999, 3, 2, 0, 0)), "2'-0.00\"");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(3.5, 5, 4, 0, 0)), "3 1/2");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(1.5, 2, 9, 8, 0)), "1.5");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(-1.5, 2, 4, 0, 0)), "-1.5000");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(-0.00001, 2, 4, 0, 0)), "0.0000");
  EXPECT_EQ(text(OdUnitsFormatter::formatL(15.5, 1, 4, 0, 0)), "1.5500E+01");
}

TEST(DbUnitsFormatter, ColourTextRoundTrips)
{
  OdCmColor color;
  for (const wchar_t* name : {L"ByLayer", L"ByBlock", L"Red", L"White", L"8", L"Foreground", L"None", L"10,20,30"})
  {
    const OdCmColor parsed = OdDbUnitsFormatter::unformatColor(OdString(name));
    EXPECT_EQ(text(OdDbUnitsFormatter::formatColor(parsed)), CWyString(name).utf8_str());
  }
  EXPECT_EQ(OdDbUnitsFormatter::unformatColor(OdString(L"  yellow ")).colorIndex(), 2);
  EXPECT_EQ(OdDbUnitsFormatter::unformatColor(OdString(L"7")).colorIndex(), 7);
  for (const wchar_t* bad : {L"", L"257", L"1,2", L"256,0,0", L"teal", L"-1"})
    EXPECT_THROW(OdDbUnitsFormatter::unformatColor(OdString(bad)), OdError) << CWyString(bad).utf8_str();
}
} // namespace
