// The linetype, linetype scale and lineweight of entities,
// against the drawing ezdxf wrote (tests/sdk/oracles/entity_lines_oracle.py);
// setPropertiesFrom.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbVertex.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryWithDefault.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/OracleTable.h"

using namespace DbTest;

namespace
{
// Exercises the common properties of an entity, first on objects built in memory and then through
// DXF. The in-memory tests pair accepted values with refused ones and check that a refusal leaves
// the earlier value in place. The DXF tests load one fixture, compare it with a table of expected
// rows, change two entities, write the drawing and load the result into a second database. The
// last test edits the fixture's text before reading, so that the reader itself meets the bad
// values. Entities are found by handle, because handles survive a write while ids and pointers
// belong to one database.
const char kFixture[] = "entity_lines_r2018.dxf";

// The wide characters pass through QString and come out as UTF-8, which the failure messages and
// the substring searches over reported problems need.
std::string text(const OdString& s)
{
  return QString::fromWCharArray(s.c_str(), s.getLength()).toStdString();
}

// The handle is read as hexadecimal, as DXF writes it: "41" is 0x41, or 65 in decimal.
OdDbEntityPtr entityOf(OdDbDatabase& db, const std::string& handle, OdDb::OpenMode mode = OdDb::kForRead)
{
  return db.getOdDbObjectId(OdDbHandle(std::stoull(handle, nullptr, 16))).safeOpenObject(mode);
}

// Every value of OdDb::LineWeight is taken; any other is refused and the
// lineweight stays.
TEST(DbEntityProperties, LineweightsAndScalesRefuseWhatNoEntityHas)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_EQ(pLine->lineWeight(), OdDb::kLnWtByLayer);
  EXPECT_EQ(pLine->linetypeScale(), 1.0);
  const int widths[] = {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120,
                        140, 158, 200, 211};
  for (const int width : widths)
  {
    EXPECT_EQ(pLine->setLineWeight(OdDb::LineWeight(width)), eOk) << width;
    EXPECT_EQ(int(pLine->lineWeight()), width);
  }
  // Neither the default nor the last width of the loop above, so a refused call that reset or kept
  // the wrong value would show.
  ASSERT_EQ(pLine->setLineWeight(OdDb::kLnWt035), eOk);
  // -4 and 212 lie just outside the two ends, while 1, 7, 10 and 14 fall into gaps between valid
  // widths, so a plain range check would not do.
  for (const int bad : {-4, 1, 7, 10, 14, 212, 300, 1000})
  {
    EXPECT_EQ(pLine->setLineWeight(OdDb::LineWeight(bad)), eInvalidInput) << bad;
    EXPECT_EQ(pLine->lineWeight(), OdDb::kLnWt035) << bad;
  }
  int valid = 0;
  // The predicate is asked for every integer around the valid range; it must accept exactly 27,
  // the length of the list, so an extra or a lost width changes the count.
  for (int value = -10; value <= 300; ++value)
    valid += odDbIsLineWeight(value) ? 1 : 0;
  EXPECT_EQ(valid, int(std::size(widths)));

  // The extremes show that a positive finite scale is neither clamped nor rounded.
  for (const double scale : {0.5, 1e-300, 1e300})
  {
    EXPECT_EQ(pLine->setLinetypeScale(scale), eOk) << scale;
    EXPECT_EQ(pLine->linetypeScale(), scale);
  }
  ASSERT_EQ(pLine->setLinetypeScale(2.0), eOk);
  // Negative zero compares equal to zero, and NaN fails every ordered comparison, so a test for
  // scale <= 0 alone would let NaN through.
  for (const double bad : {0.0, -0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
  {
    EXPECT_EQ(pLine->setLinetypeScale(bad), eInvalidInput) << bad;
    EXPECT_EQ(pLine->linetypeScale(), 2.0) << bad;
  }
}

// A linetype is a record of the entity's own database, by id or by name
// without regard to case; "ByLayer" is the null id where the table has no
// such record.
TEST(DbEntityProperties, LinetypesAreRecordsOfTheEntitysDatabase)
{
  const OdDbDatabasePtr pDb = newDatabase(), pOther = newDatabase();
  const OdDbObjectId dashed = addLinetype(*pDb, L"DASHED"), foreign = addLinetype(*pOther, L"DASHED");
  const OdDbLinePtr pLine = OdDbLine::createObject();
  // The line has no database yet, so no record can be its own. The name ByLayer on the next line
  // needs no record and is accepted even here.
  EXPECT_EQ(pLine->setLinetype(dashed), eInvalidInput) << "outside a database";
  EXPECT_EQ(pLine->setLinetype(L"ByLayer"), eOk);
  appendToModelSpace(pDb.get(), pLine);
  EXPECT_TRUE(pLine->linetypeId().isNull());
  EXPECT_EQ(pLine->linetype(), OdString(L"ByLayer"));

  struct Case
  {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, which is why both ids are
    // passed in as arguments.
    OdResult (*set)(OdDbEntity&, const OdDbObjectId& dashed, const OdDbObjectId& other);
    OdResult result;
    bool dashedAfter;
  };
  // The rows act on one line in turn, so their order matters. The first sets DASHED and the
  // refusals after it must leave that standing; "by layer in any case" clears it, so that the
  // lower-case name has something to restore before the null id clears it again.
  const Case cases[] = {
    {"by id", [](OdDbEntity& e, const OdDbObjectId& d, const OdDbObjectId&) { return e.setLinetype(d); }, eOk, true},
    {"a foreign id", [](OdDbEntity& e, const OdDbObjectId&, const OdDbObjectId& o) { return e.setLinetype(o); },
     eInvalidInput, true},
    {"a layer's id",
     [](OdDbEntity& e, const OdDbObjectId&, const OdDbObjectId&) {
       // The id is valid and from the right database, but names a record of another table.
       return e.setLinetype(e.database()->getLayerZeroId());
     },
     eInvalidInput, true},
    {"an unknown name", [](OdDbEntity& e, const OdDbObjectId&, const OdDbObjectId&) { return e.setLinetype(L"NOPE"); },
     eKeyNotFound, true},
    {"by layer in any case",
     [](OdDbEntity& e, const OdDbObjectId&, const OdDbObjectId&) { return e.setLinetype(L"BYLAYER"); }, eOk, false},
    {"by name in another case",
     [](OdDbEntity& e, const OdDbObjectId&, const OdDbObjectId&) { return e.setLinetype(L"dashed"); }, eOk, true},
    {"the null id", [](OdDbEntity& e, const OdDbObjectId&, const OdDbObjectId&) { return e.setLinetype(OdDbObjectId()); },
     eOk, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.set(*pLine, dashed, foreign), c.result) << c.name;
    EXPECT_EQ(pLine->linetypeId() == dashed, c.dashedAfter) << c.name;
    // The name comes back as the table spells it: set as "dashed", it still reads DASHED.
    EXPECT_EQ(pLine->linetype(), OdString(c.dashedAfter ? L"DASHED" : L"ByLayer")) << c.name;
  }
}

// The block of an entity is its owner, and that of a vertex its polyline's.
TEST(DbEntityProperties, BlockIdIsTheHoldingBlock)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbLinePtr pLoose = OdDbLine::createObject();
  EXPECT_TRUE(pLoose->blockId().isNull());
  const OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
  appendToModelSpace(pDb.get(), pPolyline);
  const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
  // The polyline must be in the database first, otherwise the ids compared below would be null.
  pPolyline->appendVertex(pVertex);
  EXPECT_EQ(pPolyline->blockId(), pDb->getModelSpaceId());
  EXPECT_EQ(pVertex->ownerId(), pPolyline->objectId());
  // The vertex is owned by the polyline and not by a block, so finding its block takes one step
  // further up the owners.
  EXPECT_EQ(pVertex->blockId(), pDb->getModelSpaceId());
  // An entity in paper space tells a real lookup from an answer that is model space for
  // everything.
  const OdDbLinePtr pOnPaper = OdDbLine::createObject();
  OdDbBlockTableRecordPtr(pDb->getPaperSpaceId().safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pOnPaper);
  EXPECT_EQ(pOnPaper->blockId(), pDb->getPaperSpaceId());
}

// A replacing entity takes every property of the one it replaces.
TEST(DbEntityProperties, SetPropertiesFromCopiesEveryProperty)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId dashed = addLinetype(*pDb, L"DASHED");
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::createObject();
  pNamed->setAt(L"ACAD_PLOTSTYLENAME", pNames);
  // The names dictionary was put into the database above, so the entry added here gets an id that
  // the plot style can refer to.
  const OdDbObjectId thin = pNames->setAt(L"Thin", OdDbDictionary::createObject());
  const OdDbLinePtr pSource = OdDbLine::createObject();
  appendToModelSpace(pDb.get(), pSource);
  // The values set from here on differ from those of a new entity, so a property left out of the
  // copy shows as a mismatch.
  pSource->setColorIndex(5);
  ASSERT_EQ(pSource->setLinetype(dashed), eOk);
  ASSERT_EQ(pSource->setLinetypeScale(0.25), eOk);
  ASSERT_EQ(pSource->setLineWeight(OdDb::kLnWt158), eOk);
  pSource->setVisibility(OdDb::kInvisible);
  pSource->setTransparency(OdCmTransparency(OdUInt8(77)));
  ASSERT_EQ(pSource->setPlotStyleName(OdDb::kPlotStyleNameById, thin), eOk);

  const OdDbCirclePtr pCopy = OdDbCircle::createObject();
  // The circle joins the database before the copy, because a linetype is accepted only from the
  // entity's own database.
  appendToModelSpace(pDb.get(), pCopy);
  pCopy->setPropertiesFrom(pSource);
  EXPECT_EQ(pCopy->layerId(), pSource->layerId());
  EXPECT_EQ(pCopy->colorIndex(), 5);
  EXPECT_EQ(pCopy->linetypeId(), dashed);
  EXPECT_EQ(pCopy->linetypeScale(), 0.25);
  EXPECT_EQ(pCopy->lineWeight(), OdDb::kLnWt158);
  EXPECT_EQ(pCopy->visibility(), OdDb::kInvisible);
  EXPECT_EQ(pCopy->transparency(), OdCmTransparency(OdUInt8(77)));
  OdDbObjectId plotStyle;
  EXPECT_EQ(pCopy->getPlotStyleNameId(plotStyle), OdDb::kPlotStyleNameById);
  EXPECT_EQ(plotStyle, thin);
  // The plot style's name is the key of its entry in the dictionary, not something stored in the
  // entry itself.
  EXPECT_EQ(pCopy->plotStyleName(), OdString(L"Thin"));
}

// Read as ezdxf reads the file; written back with the same groups, and what
// is set after the read written and read again.
TEST(DbEntityProperties, LinetypesScalesAndLineweightsOfEzdxfRoundTrip)
{
  const OdDbDatabasePtr pDb = readFixture(kFixture);
  int rows = 0;
  for (const OracleRecord& row : oracleRecords("entity_lines.txt"))
  {
    const OdDbEntityPtr pEntity = entityOf(*pDb, row.text(0));
    const std::string name = row.text(0) + " " + row.text(1);
    // Linetype names are equal without regard to case, so the file and the table may spell them
    // differently.
    EXPECT_EQ(pEntity->linetype().iCompare(OdString(row.text(2).c_str(), CP_UTF_8)), 0)
      << name << ": " << text(pEntity->linetype());
    EXPECT_EQ(int(pEntity->lineWeight()), row.integer(3)) << name;
    EXPECT_EQ(pEntity->linetypeScale(), row.number(4)) << name;
    ++rows;
  }
  // Without this count an empty table would pass, since the loop would check nothing.
  EXPECT_EQ(rows, 6);
  DxfTest::expectRoundTrip(kFixture);

  // The two entities go opposite ways: one takes new values, the other returns to the defaults,
  // and the values it was read with must not reappear in the written file.
  const OdDbEntityPtr pPlain = entityOf(*pDb, "41", OdDb::kForWrite), pDashed = entityOf(*pDb, "42", OdDb::kForWrite);
  ASSERT_EQ(pPlain->setLinetype(L"center"), eOk);
  ASSERT_EQ(pPlain->setLinetypeScale(3.5), eOk);
  ASSERT_EQ(pPlain->setLineWeight(OdDb::kLnWt009), eOk);
  ASSERT_EQ(pDashed->setLinetype(L"ByLayer"), eOk);
  ASSERT_EQ(pDashed->setLinetypeScale(1.0), eOk);
  ASSERT_EQ(pDashed->setLineWeight(OdDb::kLnWtByLayer), eOk);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  const OdDbEntityPtr pPlainAgain = entityOf(*pAgain, "41"), pDashedAgain = entityOf(*pAgain, "42");
  EXPECT_EQ(pPlainAgain->linetype().iCompare(L"CENTER"), 0);
  EXPECT_EQ(pPlainAgain->linetypeScale(), 3.5);
  EXPECT_EQ(pPlainAgain->lineWeight(), OdDb::kLnWt009);
  EXPECT_EQ(pDashedAgain->linetype().iCompare(L"ByLayer"), 0);
  EXPECT_EQ(pDashedAgain->linetypeScale(), 1.0);
  EXPECT_EQ(pDashedAgain->lineWeight(), OdDb::kLnWtByLayer);
}

// A file's value no entity takes is a repair, and the default stays; a
// linetype the table lacks is made.
TEST(DbEntityProperties, RefusedValuesOfAFileAreRepairs)
{
  std::string file = DxfTest::fixtureBytes(kFixture);
  // Only the first occurrence is replaced. A failed ASSERT returns from the lambda alone, so the
  // test runs on with the text unchanged.
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = file.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    file.replace(at, from.size(), to);
  };
  // 36 falls between the valid widths 35 and 40.
  replace("370\n35\n", "370\n36\n");
  replace(" 48\n2.5\n", " 48\n-2.5\n");
  // Group 6 is the entity's reference to a linetype; a table record gives its name in group 2, so
  // the table itself gains no MADE_HERE by this edit.
  replace("  6\nCENTER\n", "  6\nMADE_HERE\n");
  std::vector<std::string> problems;
  // The callback collects each problem as text and reading continues, so one pass yields both
  // reports.
  const OdDbDatabasePtr pDb = odDbReadDxf(file.data(), file.size(), [&](const OdString& problem) {
    problems.push_back(text(problem));
  });
  const OdDbEntityPtr pDashed = entityOf(*pDb, "42"), pArc = entityOf(*pDb, "43");
  EXPECT_EQ(pDashed->lineWeight(), OdDb::kLnWtByLayer);
  EXPECT_EQ(pDashed->linetypeScale(), 1.0);
  EXPECT_EQ(pArc->linetype(), OdString(L"MADE_HERE"));
  const auto mentions = [&](const char* what) {
    return std::count_if(problems.begin(), problems.end(),
                         [&](const std::string& p) { return p.find(what) != std::string::npos; });
  };
  // Exactly one report is wanted, so both a silent repair and a repeated report fail. The total
  // number of problems is only printed, not checked.
  EXPECT_EQ(mentions("the group 370 of value \"36\""), 1) << problems.size();
  EXPECT_EQ(mentions("the group 48 of value \"-2.5\""), 1) << problems.size();
}
} // namespace
