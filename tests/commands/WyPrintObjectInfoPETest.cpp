// The object listing's common header: its rows in order for entities in
// model and paper space, in groups, with each transparency and lineweight,
// checked against ezdxf's lineweight set and transparency encoding.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "PrintInfoFixture.h"
#include "cm/CmTransparency.h"
#include "commands/WyPrintObjectInfoPE.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbGroup.h"
#include "db/objects/DbLayout.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "support/OracleTable.h"

namespace
{
// Registers the printed-info class once for the whole run, before the first test, and removes it
// after the last one, so that single tests need not do it.
class InfoClass : public ::testing::Environment
{
public:
  void SetUp() override { CWyPrintObjectInfoPE::rxInit(); }
  void TearDown() override { CWyPrintObjectInfoPE::rxUninit(); }
};
// Added during static initialization, so it is in place before the tests start. Google Test takes
// ownership of the environment, and nothing here deletes it.
const auto* const g_class = ::testing::AddGlobalTestEnvironment(new InfoClass);

// Reference counting does nothing here: the fixture holds the object as a plain member, which ends
// with the test.
class Info : public CWyPrintObjectInfoPE
{
public:
  void addRef() override {}
  void release() override {}
};

typedef std::pair<QString, QString> Row;
const QString kHeading = QStringLiteral("(heading)");

// The rows of the written pages: a heading as (label, "(heading)").
std::vector<Row> rowsOf(const std::vector<CWyString>& writes)
{
  // The first alternative captures a heading in group 1, the second a row's label and value in
  // groups 2 and 3. The lazy (.*?) stops at the nearest closing tag, so neighbouring rows do not
  // merge into one match.
  static const QRegularExpression row(QStringLiteral(
    "<tr><th colspan=2><u>(.*?)</u></th></tr>|<tr><th align=\"right\">(.*?)</th><td [^>]*>(.*?)</td></tr>"));
  std::vector<Row> rows;
  for (const CWyString& page : writes)
    for (auto it = row.globalMatch(page); it.hasNext();)
    {
      const QRegularExpressionMatch m = it.next();
      // A group that took no part in the match is null, which tells the two alternatives apart: a
      // null group 1 means a label and value row, otherwise the text of group 1 is paired with
      // kHeading.
      rows.emplace_back(m.captured(1).isNull() ? m.captured(2) : m.captured(1),
                        m.captured(1).isNull() ? m.captured(3) : kHeading);
    }
  return rows;
}

class PrintObjectHeaderTest : public ::testing::Test, public PrintInfoFixture
{
protected:
  // The by-layer linetype record that every drawing read from DXF has.
  PrintObjectHeaderTest()
  {
    // append() sets the linetype by this name, so the record has to be in the table before any
    // test adds an entity.
    const OdDbSymbolTablePtr pLinetypes = pDb->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
    const OdDbLinetypeTableRecordPtr pByLayer = OdDbLinetypeTableRecord::createObject();
    pByLayer->setName(L"ByLayer");
    pLinetypes->add(pByLayer);
  }
  // A null space means model space. The linetype is set after the entity has joined the database,
  // because its name is looked up there.
  OdDbObjectId append(OdDbEntity* pEntity, OdDbObjectId space = OdDbObjectId())
  {
    const OdDbBlockTableRecordPtr pSpace =
      (space.isNull() ? pDb->getModelSpaceId() : space).safeOpenObject(OdDb::kForWrite);
    const OdDbObjectId id = pSpace->appendOdDbEntity(pEntity);
    pEntity->setLinetype(L"ByLayer");
    return id;
  }
  // Finds the group dictionary, or creates it for the first group of a test. The new group comes
  // back still open for writing, so callers can append entities to it directly.
  OdDbGroupPtr group(const wchar_t* name)
  {
    const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
    OdDbDictionaryPtr pGroups = OdDbDictionary::cast(pNamed->getAt(L"ACAD_GROUP").openObject(OdDb::kForWrite).get());
    if (pGroups.isNull())
    {
      pGroups = OdDbDictionary::createObject();
      pNamed->setAt(L"ACAD_GROUP", pGroups);
    }
    const OdDbGroupPtr pGroup = OdDbGroup::createObject();
    pGroups->setAt(name, pGroup);
    return pGroup;
  }
  // Prints one header and returns its rows. Earlier writes are cleared first, so a test can call
  // it repeatedly. The line count is taken before the table is closed and thus covers the header
  // alone; the rows are parsed after closing.
  std::vector<Row> headerOf(const OdDbObject* pObject)
  {
    userIO.writes.clear();
    CWyPrintInfoContext context(&commandContext);
    context.CreateHtmlTable();
    info.PrintObjectHeader(pObject, &context);
    m_lines = context.GetLineCounter();
    context.CloseHtmlTable();
    return rowsOf(userIO.writes);
  }
  QString handleOf(const OdDbObject* pObject) { return CWyString(pObject->getDbHandle().ascii()); }

  OdStaticRxObject<Info> info;
  int m_lines = 0;
};
} // namespace

// Fixes the full row order that later tests index into: without a group, LineWeight is at 6 and
// Transparency at 7. Eight rows give nine lines, 2 for the heading plus 7 for the others.
TEST_F(PrintObjectHeaderTest, AByLayerEntityInModelSpace)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  append(pLine);
  const std::vector<Row> expected = {
    {"LINE", kHeading},          {"Handle", handleOf(pLine)},       {"Mode", "Model"},
    {"Layer", "0"},              {"LineColor", "ByLayer"},          {"LineStyle", "ByLayer"},
    {"LineWeight", "ByLayer"},   {"Transparency", "ByLayer"},
  };
  EXPECT_EQ(headerOf(pLine), expected);
  EXPECT_EQ(m_lines, 9) << "the heading counts two lines, every row one";
  EXPECT_EQ(QString(info.GetClassName(pLine)), QString("LINE"));
}

// One group gives the singular label, several give the plural one with the names joined by a comma
// and a space. The row sits at index 2, right after the handle, and markup characters in a name
// must arrive escaped.
TEST_F(PrintObjectHeaderTest, GroupsInReactorOrderAndTheirNamesEscaped)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId id = append(pLine);
  group(L"A")->append(id);
  std::vector<Row> rows = headerOf(pLine);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[2], Row("EntityGroup", "A"));
  group(L"B")->append(id);
  group(L"<a href=\"x\">")->append(id);
  rows = headerOf(pLine);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[2], Row("EntityGroups", "A, B, &lt;a href=&quot;x&quot;&gt;"));
}

// In paper space an additional row with the layout's name follows Mode, at index 3, where a model
// space entity has its Layer row.
TEST_F(PrintObjectHeaderTest, AnEntityOnALayout)
{
  const OdDbBlockTableRecordPtr pPaper = pDb->getPaperSpaceId().safeOpenObject();
  const OdDbLayoutPtr pLayout = OdDbLayout::cast(pPaper->getLayoutId().openObject().get());
  ASSERT_FALSE(pLayout.isNull());
  const OdDbLinePtr pLine = OdDbLine::createObject();
  append(pLine, pDb->getPaperSpaceId());
  const std::vector<Row> rows = headerOf(pLine);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[2], Row("Mode", "Sheet"));
  EXPECT_EQ(rows[3], Row("Sheet", QString(CWyString(pLayout->getLayoutName()))));
}

TEST_F(PrintObjectHeaderTest, TransparencyPercentsReadBackWhatWritersStore)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  append(pLine);
  // Feeds a raw 32-bit value through serializeIn and returns the row at index 7. That index holds
  // because the line is in model space and in no group.
  const auto shown = [&](OdUInt32 value) {
    OdCmTransparency transparency;
    transparency.serializeIn(value);
    pLine->setTransparency(transparency);
    return headerOf(pLine).at(7);
  };
  int alphas = 0, percents = 0;
  for (const OracleRecord& r : oracleRecords("info_transparency.txt"))
  {
    // An "alpha" record holds an alpha byte and the percent to show. The other records hold a
    // percent and the two bytes that writers store for it: 50 percent is 127.5 of 255, so 127 when
    // truncated and 128 when rounded up, and both must read back as 50.
    if (r.text(0) == "alpha")
    {
      EXPECT_EQ(shown(0x02000000u | OdUInt32(r.integer(1))), Row("Transparency", QString::number(r.integer(2))))
        << "alpha " << r.integer(1);
      ++alphas;
      continue;
    }
    // Both the truncating writer (ezdxf) and a rounding one read back as
    // the percent that was set.
    EXPECT_EQ(wyTransparencyPercent(OdUInt8(r.integer(2))), r.integer(1)) << "stored by ezdxf";
    EXPECT_EQ(wyTransparencyPercent(OdUInt8(r.integer(3))), r.integer(1)) << "stored rounded";
    ++percents;
  }
  // There are 256 byte values and 101 whole percents from 0 to 100. Without these counts an empty
  // table would pass.
  EXPECT_EQ(alphas, 256);
  EXPECT_EQ(percents, 101);
  // The top byte selects the method: 1 is ByBlock, 0 is ByLayer and 2, used above, is an alpha.
  // With 3 the low byte 0xFF is not evaluated as a percent, and the row shows 0.
  EXPECT_EQ(shown(0x01000000u), Row("Transparency", "ByBlock"));
  EXPECT_EQ(shown(0x00000000u), Row("Transparency", "ByLayer"));
  EXPECT_EQ(shown(0x030000FFu), Row("Transparency", "0")) << "another method";
}

TEST_F(PrintObjectHeaderTest, LineweightTextsAreTheDxfSet)
{
  int count = 0;
  for (const OracleRecord& r : oracleRecords("info_lineweights.txt"))
  {
    EXPECT_EQ(QString(toString(OdDb::LineWeight(r.integer(0)))), QString::fromStdString(r.text(1)))
      << r.integer(0);
    ++count;
  }
  EXPECT_EQ(count, 224);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  append(pLine);
  // The enumerator counts hundredths of a millimetre, so 211 is shown as 2.11 mm.
  pLine->setLineWeight(OdDb::kLnWt211);
  EXPECT_EQ(headerOf(pLine).at(6), Row("LineWeight", "2.11 mm"));
}

// Layer, colour, linetype, lineweight and transparency rows are all absent, while a plot style and
// a linetype scale set on the dimension are still listed after Mode.
TEST_F(PrintObjectHeaderTest, ADynamicConstraintDimensionSkipsThePropertyRows)
{
  const OdDbAlignedDimensionPtr pDimension = OdDbAlignedDimension::createObject();
  append(pDimension);
  pDimension->setConstraintDynamic(true);
  pDimension->setLinetypeScale(0.5);
  pDimension->setPlotStyleName(L"ByBlock");
  const std::vector<Row> expected = {
    {QString(info.GetClassName(pDimension)), kHeading}, {"Handle", handleOf(pDimension)}, {"Mode", "Model"},
    {"PrintStyle", "ByBlock"},                           {"LineScale", "0.5000"},
  };
  EXPECT_EQ(headerOf(pDimension), expected);
}

// Without a database there are no Handle, Mode, Layer or LineStyle rows. Only the label of the
// colour row is compared, not its text.
TEST_F(PrintObjectHeaderTest, AnEntityOutsideTheDrawing)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setColorIndex(1);
  pLine->setLinetypeScale(0.5);
  const std::vector<Row> rows = headerOf(pLine);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], Row("LINE", kHeading));
  EXPECT_EQ(rows[1].first, "LineColor");
  EXPECT_EQ(rows[2], Row("LineWeight", "ByLayer"));
  EXPECT_EQ(rows[3], Row("Transparency", "ByLayer"));
  EXPECT_EQ(rows[4], Row("LineScale", "0.5000"));
}

TEST_F(PrintObjectHeaderTest, ThePauseMayComeRightAfterTheHeading)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  append(pLine);
  userIO.writes.clear();
  CWyPrintInfoContext context(&commandContext);
  context.CreateHtmlTable();
  // Thirty lines bring the page close to its limit, so the heading triggers the single prompt. The
  // new page then counts the 7 remaining rows plus one extra line, which makes 8.
  for (int i = 0; i < 30; ++i)
    context.IncreaseLineCounter();
  info.PrintObjectHeader(pLine, &context);
  ASSERT_GE(userIO.writes.size(), 2u);
  EXPECT_EQ(rowsOf({userIO.writes[0]}), std::vector<Row>{Row("LINE", kHeading)});
  EXPECT_EQ(userIO.m_prompts.size(), 1u);
  EXPECT_EQ(context.GetLineCounter(), 8) << "the extra line went to the new page";
}

TEST_F(PrintObjectHeaderTest, NoObjectOrNoEntity)
{
  EXPECT_TRUE(headerOf(nullptr).empty());
  const OdDbGroupPtr pGroup = group(L"G");
  const std::vector<Row> expected = {{QString(info.GetClassName(pGroup)), kHeading}, {"Handle", handleOf(pGroup)}};
  EXPECT_EQ(headerOf(pGroup), expected) << "a non-entity gets its heading and handle only";
  // Comes last because headerOf needs the user I/O. Without it the header must neither write nor
  // count lines.
  document.m_pUserIO = nullptr;
  CWyPrintInfoContext silent(&commandContext);
  info.PrintObjectHeader(pGroup, &silent);
  EXPECT_EQ(silent.GetLineCounter(), 0);
}
