#include <gtest/gtest.h>

#include <cmath>

#include "InputOracle.h"
#include "UnitsTestHost.h"
#include "cm/CmColor.h"
#include "db/views/AbstractViewPE.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "root/OdError.h"
#include "support/GeConstants.h"

namespace
{
using WyResult::kFailed;
using WyResult::kOk;
const double kUnset = -777.0;

double degrees(double value)
{
  return value * kPi / 180.0;
}

CWyString text(const char* utf8)
{
  return CWyString::from_utf8_str(utf8);
}

void expectNear(const OdGePoint3d& actual, const OdGePoint3d& expected, double tolerance,
                const char* what)
{
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class UnitsInputTest : public UnitsFormatterFixture
{
protected:
  // The formatter's drawing becomes an open document whose current view is
  // a viewport with this UCS.
  void openWithUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis)
  {
    OdAbstractViewPEPtr(m_pViewport.get())->setUcs(m_pViewport.get(), origin, xAxis, yAxis);
    m_document.m_pDatabase = m_pDb.get();
    m_document.m_pCurrentViewObject = m_pViewport.get();
    m_host.m_host.documents.AddDocument(&m_document);
  }

  int point(const char* typed, OdGePoint3d& out, CWyUnitsFormatter::_Flags* pFlags = nullptr,
            const OdGePoint3d* pLast = nullptr) const
  {
    return m_formatter.StringToPoint(out, text(typed), pFlags, pLast);
  }

  OdDbViewportPtr m_pViewport = OdDbViewport::createObject();
  CWyFakeDocument m_document;
};

struct AngleInput
{
  const char* text;
  int result;
  double degrees;
  bool negative;
};

const AngleInput kAngleInputs[] = {
  {"45", kOk, 45, false},
  {"100g", kOk, 90, false},
  {"45d30'", kOk, 45.5, false},
  {"45d30'15\"", kOk, 45 + 30 / 60.0 + 15 / 3600.0, false},
  {"45d15\"", kOk, 45 + 15 / 3600.0, false},
  {"45d30'15", kFailed, kUnset, false},
  {"N45E", kOk, 45, false},
  {"n 45 e", kOk, 45, false},
  {"N45W", kOk, 135, false},
  {"S45E", kOk, 315, false},
  {"S45W", kOk, 225, false},
  {"N", kOk, 90, false},
  {"E", kOk, 0, false},
  {"W", kOk, 180, false},
  {"s", kOk, 270, false},
  {"E5", kFailed, kUnset, false},
  {"N45", kFailed, kUnset, false},
  {"N45X", kFailed, kUnset, false},
  {"-90", kOk, 270, true},
  {"--90", kOk, 90, false},
  {"+ -90", kOk, 270, true},
  {"360", kOk, 360, false},
  {"720", kOk, 0, false},
  {"-360", kOk, 0, true},
  {"45x", kFailed, kUnset, false},
  {"45dxyz", kFailed, kUnset, false},
  {"45 d", kOk, 45, false},
  {"45d", kOk, 45, false},
  {"", kFailed, kUnset, false},
  {"d", kFailed, kUnset, false},
  // The unit letter applies to the whole bearing, base included.
  {"N10Eg", kOk, 80 * 0.9, false},
  // Degrees and minutes each in range, their sum not.
  {"1.79e308d1.7e308'", kFailed, kUnset, false},
  {"1.79e308d1.7e308'g", kFailed, kUnset, false},
  {"N1.79e308d1.7e308'E", kFailed, kUnset, false},
};

TEST_F(UnitsInputTest, AnglesInEveryForm)
{
  for (const AngleInput& c : kAngleInputs)
  {
    double value = kUnset;
    bool negative = !c.negative;
    EXPECT_EQ(CWyUnitsFormatter::unformatA(text(c.text), value, &negative), c.result) << c.text;
    if (c.result != kOk)
      continue;
    EXPECT_NEAR(value, degrees(c.degrees), 1e-12) << c.text;
    EXPECT_EQ(negative, c.negative) << c.text;
  }
}

TEST_F(UnitsInputTest, RadiansAndTextAfterTheUnitLetter)
{
  double value = kUnset;
  ASSERT_EQ(CWyUnitsFormatter::unformatA(text("1.5r"), value, nullptr), kOk);
  EXPECT_DOUBLE_EQ(value, 1.5);
  ASSERT_EQ(CWyUnitsFormatter::unformatA(text("1.5rxyz"), value, nullptr), kOk);
  EXPECT_DOUBLE_EQ(value, 1.5);
  // A full turn stays one instead of folding to 0.
  ASSERT_EQ(CWyUnitsFormatter::unformatA(text("360"), value, nullptr), kOk);
  EXPECT_EQ(value, 2 * kPi);
}

TEST_F(UnitsInputTest, AnglesMatchTheOracle)
{
  for (const InputOracleAngle& c : inputOracleAngles())
  {
    double value = kUnset;
    ASSERT_EQ(CWyUnitsFormatter::unformatA(text(c.text.c_str()), value, nullptr), kOk) << c.text;
    EXPECT_NEAR(value, c.radians, 1e-12) << c.text;
  }
}

struct UserAngleInput
{
  const char* text;
  int aunits;
  bool orient;
  int result;
  double degrees;
};

const UserAngleInput kUserAngles[] = {
  {"1.5", 3, false, kOk, 1.5 * 180 / kPi},
  {"45d", 3, false, kOk, 45},
  // Only the letter of the given unit is looked for.
  {"45d", 3, true, kOk, 45 * 180 / kPi - 7 * 360},
  {"100", 2, false, kOk, 90},
  {"100", 2, true, kOk, 90},
  {"45", 1, false, kOk, 45},
  {"45", 4, true, kOk, 45},
  {"45", 5, false, kFailed, 0},
  {"45", 5, true, kFailed, 0},
  {".5", 3, false, kOk, 0.5 * 180 / kPi},
  {"x", 0, false, kFailed, 0},
};

TEST_F(UnitsInputTest, UserAnglesTakeTheUnitsLetter)
{
  for (const UserAngleInput& c : kUserAngles)
  {
    double value = kUnset;
    const int result = c.orient ? m_formatter.StringToOrient(value, text(c.text), c.aunits, 0, 0.0)
                                : m_formatter.StringToAngle(value, text(c.text), c.aunits, nullptr, 0, 0.0);
    EXPECT_EQ(result, c.result) << c.text << " " << c.aunits;
    EXPECT_NEAR(value, degrees(c.degrees), 1e-12) << c.text << " " << c.aunits;
  }
}

TEST_F(UnitsInputTest, AnglesFromTheDrawingsBaseAndDirection)
{
  m_pDb->setANGBASE(degrees(90));
  m_pDb->setANGDIR(true);
  double value = kUnset;
  ASSERT_EQ(m_formatter.StringToAngle(value, text("30"), -1, nullptr, false), kOk);
  EXPECT_NEAR(value, degrees(60), 1e-12);
  // Plain angles ignore both.
  ASSERT_EQ(m_formatter.StringToAngle(value, text("30"), -1, nullptr, true), kOk);
  EXPECT_NEAR(value, degrees(30), 1e-12);
  ASSERT_EQ(m_formatter.StringToOrient(value, text("30"), -1), kOk);
  EXPECT_NEAR(value, degrees(60), 1e-12);
  m_pDb->setAUNITS(2);
  ASSERT_EQ(m_formatter.StringToOrient(value, text("50"), -1), kOk);
  EXPECT_NEAR(value, degrees(45), 1e-12);
  // The world angle of a full turn from the base stays a full turn.
  EXPECT_NEAR(m_formatter.unformatAngle(L"100"), 2 * kPi, 1e-12);
}

TEST_F(UnitsInputTest, AnglesWithoutADrawingFail)
{
  m_formatter.SetWyDatabase(nullptr);
  double value = kUnset;
  EXPECT_EQ(m_formatter.StringToAngle(value, text("30"), 0, nullptr, false), kFailed);
  EXPECT_EQ(value, 0.0);
  value = kUnset;
  EXPECT_EQ(m_formatter.StringToOrient(value, text("30"), 0), kFailed);
  EXPECT_EQ(value, 0.0);
  m_formatter.SetWyDatabase(m_pDb.get());
  try
  {
    m_formatter.unformatAngle(L"abc");
    ADD_FAILURE() << "no error";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eInvalidInput);
  }
}

struct PointInput
{
  const char* text;
  int result;
  OdGePoint3d point;
};

const PointInput kPointInputs[] = {
  {"1,2", kOk, {1, 2, 0}},
  {"(1,2,3)", kOk, {1, 2, 3}},
  {"1 2", kOk, {1, 2, 0}},
  {"  1   2 ", kOk, {1, 2, 0}},
  {"( 1,2 )", kOk, {1, 2, 0}},
  // Blanks are trimmed, other white space is not.
  {"\t1,2\t", kFailed, {}},
  {"\t1,2", kFailed, {}},
  {"1,2\t", kFailed, {}},
  {"1,2\n", kFailed, {}},
  {"\r\n1,2", kFailed, {}},
  {"\"1,2\"", kOk, {1, 2, 0}},
  {"1,,2", kFailed, {}},
  {"1", kFailed, {}},
  {"1,x", kFailed, {}},
  {"1,2,x", kFailed, {}},
  {"", kFailed, {}},
  {"#1,2", kOk, {1, 2, 0}},
  {"5<90", kOk, {0, 5, 0}},
  {"5<90,10", kOk, {0, 5, 10}},
  {"5<0<45", kOk, {5, 0, 5}},
  {"5< 90", kFailed, {}},
  {"5 <90", kFailed, {}},
  {"<90", kFailed, {}},
  {"5<", kFailed, {}},
  {"5<90<", kFailed, {}},
  {"5<90,x", kFailed, {}},
  {"1<2<3<4", kFailed, {}},
  {"1'6,2", kOk, {18, 2, 0}},
  {"1e100,0", kFailed, {}},
};

TEST_F(UnitsInputTest, PointsInEveryForm)
{
  for (const PointInput& c : kPointInputs)
  {
    OdGePoint3d value(kUnset, kUnset, kUnset);
    EXPECT_EQ(point(c.text, value), c.result) << c.text;
    if (c.result == kOk)
      expectNear(value, c.point, 1e-12, c.text);
  }
}

TEST_F(UnitsInputTest, RelativePointsAndTheFlag)
{
  const OdGePoint3d last(5, 5, 0);
  CWyUnitsFormatter::_Flags flags;
  flags.m_bits = 0x80;
  OdGePoint3d value;
  ASSERT_EQ(point("@1,0", value, &flags, &last), kOk);
  EXPECT_EQ(value, OdGePoint3d(6, 5, 0));
  EXPECT_EQ(flags.m_bits, 0x81);
  ASSERT_EQ(point("@", value, &flags, &last), kOk);
  EXPECT_EQ(value, last);
  ASSERT_EQ(point("#1,2", value, &flags, &last), kOk);
  EXPECT_EQ(value, OdGePoint3d(1, 2, 0));
  EXPECT_EQ(flags.m_bits, 0x80);
  ASSERT_EQ(point("@2<90", value, &flags, &last), kOk);
  expectNear(value, {5, 7, 0}, 1e-12, "@2<90");
  // Without a given point the drawing's last point is the base.
  m_pDb->m_LASTPOINT = OdGePoint3d(1, 1, 1);
  ASSERT_EQ(point("@1,1,1", value), kOk);
  EXPECT_EQ(value, OdGePoint3d(2, 2, 2));
  EXPECT_EQ(m_formatter.unformatPoint(L"@"), OdGePoint3d(1, 1, 1));
}

// A two-coordinate point lies at the drawing's elevation; relative to a
// point it keeps that point's z, which already is where the user works.
TEST_F(UnitsInputTest, ElevationAppliesToAbsolutePointsOnly)
{
  m_pDb->setELEVATION(2);
  const OdGePoint3d last(5, 5, 0);
  OdGePoint3d value;
  ASSERT_EQ(point("1,2", value), kOk);
  EXPECT_EQ(value, OdGePoint3d(1, 2, 2));
  ASSERT_EQ(point("1,2,3", value), kOk);
  EXPECT_EQ(value, OdGePoint3d(1, 2, 3));
  ASSERT_EQ(point("@1,0", value, nullptr, &last), kOk);
  EXPECT_EQ(value, OdGePoint3d(6, 5, 0));
}

TEST_F(UnitsInputTest, FeetAndInchCoordinates)
{
  m_host.setFeetMode(true);
  OdGePoint3d value;
  ASSERT_EQ(point("1'6,6\"", value), kOk);
  EXPECT_EQ(value, OdGePoint3d(1.5, 0.5, 0));
}

TEST_F(UnitsInputTest, OutOfRangePointsFailWithTheUcsValue)
{
  openWithUcs({10, 0, 0}, {0, 1, 0}, {-1, 0, 0});
  OdGePoint3d value;
  EXPECT_EQ(point("9e99<0<80", value), kFailed);
  EXPECT_EQ(value.x, 9e99);
  EXPECT_GT(value.z, 1e100);
}

TEST_F(UnitsInputTest, TheViewsUcsMapsBothWays)
{
  openWithUcs({10, 0, 0}, {0, 1, 0}, {-1, 0, 0});
  OdGePoint3d value;
  ASSERT_EQ(m_formatter.PointFromUCS(value, {1, 0, 0}), kOk);
  expectNear(value, {10, 1, 0}, 1e-15, "from");
  ASSERT_EQ(m_formatter.PointToUCS(value, {10, 1, 0}), kOk);
  expectNear(value, {1, 0, 0}, 1e-15, "to");
  expectNear(m_formatter.fromUCS({1, 0, 0}), {10, 1, 0}, 1e-15, "fromUCS");
  ASSERT_EQ(point("1,0", value), kOk);
  expectNear(value, {10, 1, 0}, 1e-15, "typed");
  // A relative point's base is taken into the UCS and back.
  const OdGePoint3d last(10, 1, 0);
  ASSERT_EQ(point("@0,1", value, nullptr, &last), kOk);
  expectNear(value, {9, 1, 0}, 1e-15, "relative");
}

TEST_F(UnitsInputTest, PointsMatchTheOracleInTheirUcs)
{
  for (const InputOraclePoint& c : inputOraclePoints())
  {
    openWithUcs(c.origin, c.xAxis, c.yAxis);
    OdGePoint3d value;
    ASSERT_EQ(point(c.text.c_str(), value, nullptr, &c.last), kOk) << c.text;
    expectNear(value, c.world, 1e-9, c.text.c_str());
    m_host.m_host.documents.CloseDocument(&m_document);
  }
}

TEST_F(UnitsInputTest, WithoutADocumentTheActiveViewportGivesTheUcs)
{
  const OdDbSymbolTablePtr pTable = m_pDb->getViewportTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportTableRecordPtr pActive = pTable->getAt(L"*Active", OdDb::kForWrite);
  pActive->setUcs({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
  OdGePoint3d value;
  ASSERT_EQ(point("1,2", value), kOk);
  EXPECT_EQ(value, OdGePoint3d(1, 2, 5));
  EXPECT_TRUE(m_pDb->GetActiveViewportId(pActive->objectId()).isNull());
}

// A UCS that cannot be had fails instead of passing user coordinates off
// as world coordinates.
TEST_F(UnitsInputTest, AFailedUcsFailsThePoint)
{
  openWithUcs({10, 0, 0}, {0, 1, 0}, {-1, 0, 0});
  m_document.m_pCurrentViewObject = nullptr;
  OdGePoint3d value;
  EXPECT_EQ(point("1,2", value), kFailed);
  EXPECT_EQ(m_formatter.PointToUCS(value, {1, 2, 0}), kFailed);
  const OdGePoint3d last(5, 5, 0);
  EXPECT_EQ(point("@1,2", value, nullptr, &last), kFailed);
  EXPECT_THROW(m_formatter.unformatPoint(L"1,2"), OdError);
  m_formatter.SetWyDatabase(nullptr);
  EXPECT_EQ(point("1,2", value), kFailed);
  EXPECT_EQ(m_formatter.PointFromUCS(value, {1, 2, 0}), kFailed);
}

struct ColorInput
{
  const char* text;
  int result;
  int index;
};

const ColorInput kColorInputs[] = {
  {"7", kOk, 7},           {"0", kOk, 0},          {"256", kOk, 256},      {"257", kFailed, 0},
  {"-1", kFailed, 0},      {"bylayer", kOk, 256},  {"ByBlock", kOk, 0},    {"_green", kOk, 3},
  {"red", kOk, 1},         {"WHITE", kOk, 7},      {"_BYLAYER", kOk, 256}, {"12abc", kOk, 12},
  {" +5", kOk, 5},         {"", kFailed, 0},       {"purple", kFailed, 0}, {"_", kFailed, 0},
  {"99999999999999999999", kFailed, 0},
};

TEST_F(UnitsInputTest, Colors)
{
  for (const ColorInput& c : kColorInputs)
  {
    OdCmColor color;
    color.setColorIndex(42);
    EXPECT_EQ(m_formatter.StringToColor(&color, text(c.text)), c.result) << c.text;
    EXPECT_EQ(color.colorIndex(), c.result == kOk ? c.index : 42) << c.text;
  }
}

TEST_F(UnitsInputTest, Names)
{
  OdUInt64 name[2] = {7, 7};
  ASSERT_EQ(CWyUnitsFormatter::StringToName(name, text("0x1;0x2")), kOk);
  EXPECT_EQ(name[0], 1u);
  EXPECT_EQ(name[1], 2u);
  EXPECT_EQ(CWyUnitsFormatter::StringToName(name, text("1;2;3")), kFailed);
  EXPECT_EQ(CWyUnitsFormatter::StringToName(name, text("12")), kFailed);
  EXPECT_EQ(name[0], 1u);
  ASSERT_EQ(CWyUnitsFormatter::StringToName(name, text(" ff;10zz")), kOk);
  EXPECT_EQ(name[0], 0xFFu);
  EXPECT_EQ(name[1], 0x10u);
  // Every name written reads back, the top bit included.
  const OdUInt64 written[2] = {0xFEDCBA9876543210ull, 0x8000000000000001ull};
  CWyString nameText;
  ASSERT_EQ(CWyUnitsFormatter::NameToString(nameText, written), kOk);
  ASSERT_EQ(CWyUnitsFormatter::StringToName(name, nameText), kOk);
  EXPECT_EQ(name[0], written[0]);
  EXPECT_EQ(name[1], written[1]);
}
} // namespace
