// Display names of units, colours, linetypes, lineweights and dimension
// sub-styles, and lineweights read from typed text.
#include <gtest/gtest.h>

#include <cmath>

#include "cm/CmColor.h"
#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "host/FakeUserIO.h"
#include "snap/WyUtils.h"
#include "support/OracleLines.h"

namespace
{
// Keeps what the commands would have written to the command line.
class RecordingUserIO : public CWyFakeUserIO
{
public:
  // Reports success, so the code under test carries on as after a real write. The text is kept as
  // UTF-8 to compare with plain string literals.
  int Write(const CWyString& text) override
  {
    m_written.push_back(text.utf8_str());
    return WyResult::kOk;
  }
  std::vector<std::string> m_written;
};

std::string utf8(const CWyString& text)
{
  return text.utf8_str();
}

CWyString wy(const char* text)
{
  return CWyString(QString::fromUtf8(text));
}

OdCmColor colourOf(OdUInt32 packed)
{
  OdCmColor colour;
  colour.setColor(packed);
  return colour;
}

// Adds a linetype that has nothing but a name and returns the id the table gave it. The table must
// be open for write, and the temporary pointers hold it until the end of the statement.
OdDbObjectId addLinetype(OdDbDatabase& db, const wchar_t* name)
{
  const OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
  pRecord->setName(OdString(name));
  return OdDbSymbolTable::cast(db.getLinetypeTableId().openObject(OdDb::kForWrite).get())->add(pRecord.get());
}
} // namespace

TEST(WyUtilsNames, UnitsAgainstEzdxf)
{
  // ezdxf's INSUNITS codes with its units per metre; the astronomical unit,
  // light year and parsec are the rounded values the application shows.
  const QStringList rows = oracleLines("insunits.txt");
  // Without this check an empty or missing oracle file would let the loop pass with nothing
  // tested.
  ASSERT_EQ(rows.size(), 25);
  for (const QString& row : rows)
  {
    const QStringList fields = row.split(QLatin1Char(' '));
    const int code = fields[0].toInt();
    const auto units = OdDb::UnitsValue(code);
    // The factor is the length of one unit in millimetres.
    const double mm = CWyUtils::GetUnitScalingFactor(units);
    // This branch comes first, so for code 0 and codes above 20 the factor must be 1.0 whatever
    // the oracle row says. A "-" in the third field marks a unit without an oracle value.
    if (code == 0 || code > 20)
      EXPECT_EQ(mm, 1.0) << code;
    else if (fields[2] != QLatin1String("-"))
    {
      // The oracle counts units per metre, so 1000 divided by it gives millimetres per unit: about
      // 39.37 inches per metre become 25.4.
      const double expected = 1000.0 / fields[2].toDouble();
      // The ratio is compared, not the difference, because the factors run from 1e-7 for the
      // angstrom to about 3e19 for the parsec. From code 18 on the tolerance is wider for the
      // rounded astronomical values.
      EXPECT_NEAR(mm / expected, 1.0, code >= 18 ? 5e-3 : 1e-8) << code;
    }
  }
  // Where ezdxf has no factor, and the double products of the definitions.
  EXPECT_EQ(CWyUtils::GetUnitScalingFactor(OdDb::kUnitsMicroinches), 25.4 * 1e-6);
  EXPECT_EQ(CWyUtils::GetUnitScalingFactor(OdDb::kUnitsMils), 0.0254);
  // This is the double just below the one for 304.8. The comparison is exact, so a factor written
  // as the literal 304.8 would fail.
  EXPECT_EQ(CWyUtils::GetUnitScalingFactor(OdDb::kUnitsFeet), 304.79999999999995);
  EXPECT_EQ(CWyUtils::GetUnitScalingFactor(OdDb::UnitsValue(-1)), 1.0);
}

TEST(WyUtilsNames, UnitNames)
{
  // The row number is the unit code; the columns are the long and the short name. Codes 21 and 22
  // lie past the parsec and expect the names of the metre.
  const char* const names[][2] = {
    {"Unitless", "-"},     {"Inches", "in"},       {"Feet", "ft"},        {"Miles", "mi"},
    {"Millimeters", "mm"}, {"Centimeters", "cm"},  {"Meters", "m"},       {"Kilometers", "km"},
    {"Microinches", "\u00B5in"}, {"Mils", "mils"},  {"Yards", "yd"},       {"Angstroms", "\u00C5"},
    {"Nanometers", "nm"},  {"Microns", "\u00B5"},   {"Decimeters", "dm"},  {"Dekameters", "Dm"},
    {"Hectometers", "hm"}, {"Gigameters", "Gm"},    {"Astronomical", "au"}, {"Light Years", "ly"},
    {"Parsecs", "pc"},     {"Meters", "m"},         {"Meters", "m"}};
  // The bound equals the number of rows above and has to change with them, or the loop reads past
  // the array.
  for (int code = 0; code < 23; ++code)
  {
    EXPECT_EQ(utf8(CWyUtils::GetStringForUnitScalingFactor(OdDb::UnitsValue(code))), names[code][0]) << code;
    EXPECT_EQ(utf8(CWyUtils::GetStringForUnitScalingFactorShort(OdDb::UnitsValue(code))), names[code][1]) << code;
  }
}

TEST(WyUtilsNames, ColourNames)
{
  // The top byte tells the kind of colour and the rest its value. 0xC20A141E holds 0A, 14 and 1E,
  // shown as "10,20,30". Under C3 the low part is a colour index: 0 is ByBlock, 1 to 7 have names,
  // 8 to 255 show as numbers, 256 (0x100) is ByLayer and 257 None.
  const struct
  {
    OdUInt32 packed;
    const char* text;
  } cases[] = {
    {0xC0000000u, "ByLayer"}, {0xC1000000u, "ByBlock"}, {0xC20A141Eu, "10,20,30"},
    {0xC3000000u, "ByBlock"}, {0xC3000001u, "Red"},     {0xC3000002u, "Yellow"},
    {0xC3000003u, "Green"},   {0xC3000004u, "Cyan"},    {0xC3000005u, "Blue"},
    {0xC3000006u, "Magenta"}, {0xC3000007u, "White"},   {0xC3000008u, "8"},
    {0xC30000FFu, "255"},     {0xC3000100u, "ByLayer"}, {0xC3000101u, "None"},
    {0xC5000000u, "White"},   {0xC8000000u, "None"},    {0xC4000000u, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8(CWyUtils::ColorToDisplayString(colourOf(c.packed))), c.text) << std::hex << c.packed;
}

TEST(WyUtilsNames, LinetypeNames)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  // The three standard names are stored in mixed spellings on purpose: they are shown in one fixed
  // spelling, while another linetype such as Dashed shows its name as stored.
  const OdDbObjectId byLayer = addLinetype(*pDb, L"BYLAYER");
  const OdDbObjectId byBlock = addLinetype(*pDb, L"ByBlock");
  const OdDbObjectId continuous = addLinetype(*pDb, L"CONTINUOUS");
  const OdDbObjectId dashed = addLinetype(*pDb, L"Dashed");
  EXPECT_EQ(utf8(CWyUtils::LineTypeToDisplayString(OdDbObjectId::kNull)), "");
  EXPECT_EQ(utf8(CWyUtils::LineTypeToDisplayString(byLayer)), "ByLayer");
  EXPECT_EQ(utf8(CWyUtils::LineTypeToDisplayString(byBlock)), "ByBlock");
  EXPECT_EQ(utf8(CWyUtils::LineTypeToDisplayString(continuous)), "Continuous");
  EXPECT_EQ(utf8(CWyUtils::LineTypeToDisplayString(dashed)), "Dashed");
  // The id of a layer stands for an object of the wrong class. It gives "Continuous", unlike the
  // null id above, which gives an empty text.
  EXPECT_EQ(utf8(CWyUtils::LineTypeToDisplayString(pDb->getLayerZeroId())), "Continuous") << "no linetype";
}

TEST(WyUtilsNames, LineweightTexts)
{
  CWyFakeHost host;
  // Weights are hundredths of a millimetre. Units 0 shows inches with three decimals: 211 is 2.11
  // mm, and 2.11 / 25.4 = 0.083. Other values, here 1 and 7, show millimetres. The negative
  // weights are names and do not depend on the units.
  const struct
  {
    int weight;
    int units;
    const char* text;
  } cases[] = {
    {-3, 1, "Default"}, {-2, 1, "ByBlock"}, {-1, 1, "ByLayer"}, {-3, 0, "Default"},
    {25, 1, "0.25 mm"}, {0, 1, "0.00 mm"},  {211, 1, "2.11 mm"}, {211, 0, "0.083\""},
    {25, 0, "0.010\""}, {0, 0, "0.000\""},  {5, 7, "0.05 mm"},
  };
  for (const auto& c : cases)
  {
    host.hostAppServices.m_lineweightUnits = OdUInt16(c.units);
    EXPECT_EQ(utf8(CWyUtils::LineWeightToDisplayString(OdDb::LineWeight(c.weight))), c.text) << c.weight;
  }
}

TEST(WyUtilsNames, EveryValidLineweightReadsBackExactly)
{
  // ezdxf's valid lineweights, typed as the millimetre values they stand for.
  CWyFakeHost host;
  const QStringList weights = oracleLines("lineweights.txt");
  ASSERT_EQ(weights.size(), 24);
  RecordingUserIO io;
  for (const QString& text : weights)
  {
    const int expected = text.toInt();
    OdDb::LineWeight weight = OdDb::kLnWtByLayer;
    // 211 becomes the text "2.11" and has to come back as 211. The units are left as the host sets
    // them, which must be millimetres for this to hold.
    ASSERT_TRUE(CWyUtils::GetLineWeightForString(CWyString(QString::number(expected / 100.0)), weight, &io));
    EXPECT_EQ(weight, expected);
    // The display has two fixed decimals, so the weight 100, typed as "1", reads "1.00 mm".
    EXPECT_EQ(utf8(CWyUtils::LineWeightToDisplayString(weight)), QString::number(expected / 100.0, 'f', 2).toStdString() + " mm");
  }
  // A message is for rounded input; valid values must not cause one.
  EXPECT_TRUE(io.m_written.empty());
}

TEST(WyUtilsNames, LineweightsReadFromTypedText)
{
  CWyFakeHost host;
  // A name matches when the typed text is a part of it, in either case, and of no other name: "ck"
  // is found in ByBlock alone, but "a" is in both ByLayer and ByDefault. "thick" fails because it
  // contains "ck" instead of being contained. Numbers go to the nearest valid weight: 0.0145 inch
  // is 0.368 mm, which lies nearer to 35 than to 40. Out of range, "5" ends at 211 and "-1" at 0,
  // not at ByLayer.
  const struct
  {
    const char* text;
    int units;
    bool read;
    int weight;
    const char* message;
  } cases[] = {
    {"lay", 1, true, -1, nullptr},      {"LAYER", 1, true, -1, nullptr}, {"bylayer", 1, true, -1, nullptr},
    {"ck", 1, true, -2, nullptr},       {"fault", 1, true, -3, nullptr}, {"ByDefault", 1, true, -3, nullptr},
    {"By", 1, false, 99, nullptr},      {"y", 1, false, 99, nullptr},    {"l", 1, false, 99, nullptr},
    {"a", 1, false, 99, nullptr},       {"", 1, false, 99, nullptr},     {"thick", 1, false, 99, nullptr},
    {"0,25", 1, false, 99, nullptr},    {"0.25", 1, true, 25, nullptr},  {"0.26", 1, true, 25, "0.25 mm"},
    {"5", 1, true, 211, "2.11 mm"},     {"-1", 1, true, 0, "0.00 mm"},   {"0.075", 1, true, 9, "0.09 mm"},
    {"0.06", 1, true, 5, "0.05 mm"},    {"0.01", 0, true, 25, nullptr},  {"0.0145", 0, true, 35, "0.014\""},
    {"1", 0, true, 211, "0.083\""},
  };
  for (const auto& c : cases)
  {
    host.hostAppServices.m_lineweightUnits = OdUInt16(c.units);
    // A new recorder for each case, since the message count below would otherwise include earlier
    // cases.
    RecordingUserIO io;
    // 99 is no valid weight, so finding it afterwards proves that refused text left the caller's
    // value alone.
    OdDb::LineWeight weight = OdDb::LineWeight(99);
    EXPECT_EQ(CWyUtils::GetLineWeightForString(wy(c.text), weight, &io), c.read) << c.text;
    EXPECT_EQ(weight, c.weight) << c.text;
    if (c.message)
    {
      // Stops the test when nothing was written, because front() on an empty vector is undefined.
      ASSERT_EQ(io.m_written.size(), 1u) << c.text;
      EXPECT_EQ(io.m_written.front(), std::string("LineWeight rounded to nearest valid value of ") + c.message);
    }
    else
      EXPECT_TRUE(io.m_written.empty()) << c.text;
  }
  // The last case left the units at inches, where "0.26" would mean 6.6 mm and end at 211 instead
  // of 25.
  host.hostAppServices.m_lineweightUnits = 1;
  OdDb::LineWeight weight = OdDb::kLnWtByLayer;
  EXPECT_TRUE(CWyUtils::GetLineWeightForString(wy("0.26"), weight, nullptr)) << "no io, no message";
  EXPECT_EQ(weight, 25);
}

TEST(WyUtilsNames, DimensionSubStyles)
{
  // What follows the last $ picks the sub-style, so "A$0$2" is the Angular one of "A$0". The
  // suffix must match as a whole and with case: "$10", "$sf" and the unassigned 1 and 5 leave the
  // name unchanged. An empty parent name is accepted, and "$0" gives " : Linear".
  const char* const cases[][2] = {
    {"Standard$0", "Standard : Linear"},    {"Standard$2", "Standard : Angular"},
    {"Standard$3", "Standard : Diameter"},  {"Standard$4", "Standard : Radius"},
    {"Standard$6", "Standard : Ordinate"},  {"Standard$7", "Standard : Leader"},
    {"Standard$1", "Standard$1"},           {"Standard$5", "Standard$5"},
    {"Standard$SF", "Standard : Full Shaft"}, {"Standard$SH", "Standard : Half Shaft"},
    {"Standard$sf", "Standard$sf"},         {"A$0$2", "A$0 : Angular"},
    {"A$10", "A$10"},                       {"Standard", "Standard"},
    {"$0", " : Linear"},                    {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8(CWyUtils::DimStyleDisplayName(wy(c[0]))), c[1]) << c[0];
}
