// Groups, plot-style names and transparencies of entities, against the drawing ezdxf wrote and what it read back
// (tests/sdk/oracles/group_plotstyle_oracle.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryWithDefault.h"
#include "db/objects/DbGroup.h"
#include "root/OdCharMapper.h"
#include "support/DxfTestUtil.h"
#include "support/OracleTable.h"

using namespace DbTest;

namespace
{
const char kFixture[] = "groups_plotstyles_r2018.dxf";

std::string utf8(const OdString& text)
{
  OdAnsiCharArray bytes;
  OdCharMapper::unicodeToUtf8(text.c_str(), text.getLength(), bytes);
  // The converted bytes end with a terminating zero, which the - 1 leaves out; otherwise no string
  // would equal its text in the oracle table.
  return std::string(bytes.getPtr(), bytes.size() - 1);
}

// The handle comes out as upper-case hex without leading zeros, the form in which the table is
// compared.
std::string handleOf(const OdDbObjectId& id)
{
  return utf8(id.getHandle().ascii());
}

OdDbDictionaryPtr namedDictionary(OdDbDatabase& db, const wchar_t* name)
{
  // Opened for reading, which is enough for a lookup. The result is null when the entry is not a
  // dictionary, so a test that goes on to use it checks that first.
  const OdDbDictionaryPtr pNamed = db.getNamedObjectsDictionaryId().safeOpenObject();
  return OdDbDictionary::cast(pNamed->getAt(name, OdDb::kForRead).get());
}

// The entity handles of a group, by value as the oracle lists them, and
// in the group's own order.
std::string sortedHandles(const OdDbObjectIdArray& ids)
{
  // Sorted as numbers and not as text: 2F goes before 100, although a string comparison would put
  // 100 first.
  std::vector<OdUInt64> values;
  for (const OdDbObjectId& id : ids)
    values.push_back(OdUInt64(id.getHandle()));
  std::sort(values.begin(), values.end());
  std::string text;
  // Puts one space between handles and none before the first. A group without entities gives an
  // empty string.
  for (const OdUInt64 value : values)
    text += (text.empty() ? "" : " ") + utf8(OdDbHandle(value).ascii());
  return text;
}

// Compares the table with the drawing group by group. In a group row the fields are read as name,
// handle, description, anonymous flag, selectable flag and the handles of the entities in rising
// order.
TEST(DbGroup, GroupsOfEzdxfReadAsItReadsThem)
{
  const OdDbDatabasePtr pDb = readFixture(kFixture);
  const OdDbDictionaryPtr pGroups = namedDictionary(*pDb, L"ACAD_GROUP");
  ASSERT_FALSE(pGroups.isNull());
  // Counts the rows that were really compared. Without it the test would pass on a table in which
  // no row matches.
  int count = 0;
  for (const OracleRecord& row : oracleRecords("groups_plotstyles.txt"))
  {
    if (row.text(0) != "group")
      continue;
    ++count;
    const OdDbGroupPtr pGroup = OdDbGroup::cast(
      pGroups->getAt(OdString(row.text(1).c_str(), CP_UTF_8), OdDb::kForRead).get());
    ASSERT_FALSE(pGroup.isNull()) << row.text(1);
    EXPECT_EQ(utf8(pGroup->name()), row.text(1));
    EXPECT_EQ(utf8(pGroup->getDbHandle().ascii()), row.text(2));
    EXPECT_EQ(utf8(pGroup->description()), row.text(3));
    EXPECT_EQ(pGroup->isAnonymous(), row.flag(4)) << row.text(1);
    EXPECT_EQ(pGroup->isSelectable(), row.flag(5)) << row.text(1);
    OdDbObjectIdArray ids;
    pGroup->allEntityIds(ids);
    EXPECT_EQ(sortedHandles(ids), row.text(6)) << row.text(1);
    EXPECT_EQ(pGroup->numEntities(), ids.size());
    for (const OdDbObjectId& id : ids)
      EXPECT_TRUE(pGroup->has(id));
  }
  // The rows are looked up by name, so with four of them and four entries in the dictionary
  // neither side has a group that the other lacks.
  EXPECT_EQ(count, 4);
  EXPECT_EQ(pGroups->numEntries(), 4u);
}

// The transparency's raw value, the kind of the plot-style name and
// the name itself, by id through the dictionary with a default.
TEST(DbGroup, TransparenciesAndPlotStyleNamesOfEzdxfRead)
{
  const OdDbDatabasePtr pDb = readFixture(kFixture);
  const OdDbDictionaryWithDefaultPtr pNames =
    OdDbDictionaryWithDefault::cast(namedDictionary(*pDb, L"ACAD_PLOTSTYLENAME").get());
  ASSERT_FALSE(pNames.isNull());
  EXPECT_EQ(pNames->nameAt(pNames->defaultId()), OdString(L"Normal"));
  // The entry is a mere placeholder. An entity refers to it by id, and the name of the style is
  // the key under which it is stored.
  EXPECT_TRUE(OdDbPlaceHolder::cast(pNames->getAt(L"Thin", OdDb::kForRead).get()).get() != nullptr);
  int count = 0;
  for (const OracleRecord& row : oracleRecords("groups_plotstyles.txt"))
  {
    if (row.text(0) != "entity")
      continue;
    ++count;
    // The handle is hex text, hence the base of 16: "31" becomes 0x31, which is 49.
    const OdDbObjectId id = pDb->getOdDbObjectId(OdDbHandle(OdUInt64(std::stoull(row.text(1), nullptr, 16))));
    const OdDbEntityPtr pEntity = id.safeOpenObject();
    // The fields of an entity row from here on are the DXF name, the raw transparency, the kind of
    // plot-style name, the handle of its placeholder and the name itself.
    EXPECT_EQ(utf8(pEntity->isA()->dxfName()), row.text(2));
    EXPECT_EQ(pEntity->transparency().serializeOut(), OdUInt32(row.integer(3))) << row.text(1);
    OdDbObjectId plotStyleId;
    EXPECT_EQ(int(pEntity->getPlotStyleNameId(plotStyleId)), int(row.integer(4))) << row.text(1);
    // Kinds that refer to no entry leave the id null, which the table writes as 0.
    EXPECT_EQ(plotStyleId.isNull() ? std::string("0") : handleOf(plotStyleId), row.text(5)) << row.text(1);
    EXPECT_EQ(utf8(pEntity->plotStyleName()), row.text(6)) << row.text(1);
  }
  EXPECT_EQ(count, 5);
}

// The records ezdxf wrote come back group for group, and the whole drawing
// reads back to the same bytes.
TEST(DbGroup, RecordsOfEzdxfWriteBackTheirGroups)
{
  const std::string original = DxfTest::fixtureBytes(kFixture);
  const OdDbDatabasePtr pDb = DxfTest::load(original);
  // Written in the version the drawing was read from, so that the records can be compared with the
  // original ones.
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  for (const char* type : {"GROUP", "ACDBDICTIONARYWDFLT", "ACDBPLACEHOLDER", "LINE", "CIRCLE", "ARC"})
  {
    const std::string expected = DxfTest::recordsOf(original, type);
    // If a type were missing from both texts, two empty extracts would compare as equal, so the
    // type has to occur in the original first.
    EXPECT_NE(expected.find(type), std::string::npos) << type;
    DxfTest::expectSameGroups(expected, DxfTest::recordsOf(written, type), type);
  }
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  // Compared inside EXPECT_TRUE, so a mismatch fails without printing two whole drawings.
  EXPECT_TRUE(odDbWriteDxf(*pAgain, pAgain->originalFileVersion()) == written);
}

// Style values set after the read are written, and the other groups
// of the record stay (the lineweight of 31).
TEST(DbGroup, StylesChangedAfterReadingAreWritten)
{
  const OdDbDatabasePtr pDb = readFixture(kFixture);
  // Takes the database as an argument because the same handle has to find the entity in the first
  // drawing and again in the one read back. An unknown handle makes safeOpenObject throw.
  const auto entityOf = [](OdDbDatabase& db, OdUInt64 handle) {
    return OdDbEntityPtr(db.getOdDbObjectId(OdDbHandle(handle)).safeOpenObject(OdDb::kForWrite));
  };
  const OdDbEntityPtr pKept = entityOf(*pDb, 0x31);
  pKept->setTransparency(OdCmTransparency(OdUInt8(200)));
  ASSERT_EQ(pKept->setPlotStyleName(L"Normal"), eOk);
  const OdDbEntityPtr pPlain = entityOf(*pDb, 0x30);
  // A transparency built without a value means by layer, which is what the drawing read back must
  // show.
  pPlain->setTransparency(OdCmTransparency());
  pPlain->setPlotStyleName(OdDb::kPlotStyleNameByBlock);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  const OdDbEntityPtr pKeptAgain = entityOf(*pAgain, 0x31), pPlainAgain = entityOf(*pAgain, 0x30);
  EXPECT_EQ(pKeptAgain->transparency(), OdCmTransparency(OdUInt8(200)));
  EXPECT_EQ(pKeptAgain->plotStyleName(), OdString(L"Normal"));
  EXPECT_TRUE(pPlainAgain->transparency().isByLayer());
  EXPECT_EQ(pPlainAgain->plotStyleName(), OdString(L"ByBlock"));
  // In DXF, group 370 holds the lineweight in hundredths of a millimetre, so 50 is 0.50 mm.
  // Nothing here set it, so it has to come through from the read. The search runs over all LINE
  // records together.
  const std::string lines = DxfTest::recordsOf(written, "LINE");
  EXPECT_NE(lines.find("370\n50\n"), std::string::npos) << lines;
}

// A group in the database is a persistent reactor of each entity it
// holds, until it lets the entity go.
TEST(DbGroup, AppendedEntitiesHaveTheGroupAsReactor)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId lineId = appendToModelSpace(pDb.get(), pLine);
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  const OdDbObjectId circleId = appendToModelSpace(pDb.get(), pCircle);
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryPtr pGroups = OdDbDictionary::createObject();
  // The dictionary goes under the root before a group goes into it, because a dictionary outside a
  // database cannot take in a new object.
  pNamed->setAt(L"ACAD_GROUP", pGroups);

  const OdDbGroupPtr pLoose = OdDbGroup::createObject();
  EXPECT_EQ(pLoose->name(), OdString());
  // A loose group accepts the id but does not register with the line, since it has no id of its
  // own to leave there.
  pLoose->append(lineId);
  EXPECT_TRUE(pLine->getPersistentReactors().isEmpty()) << "a group outside the database";

  const OdDbGroupPtr pGroup = OdDbGroup::createObject();
  const OdDbObjectId groupId = pGroups->setAt(L"MADE", pGroup);
  // Nobody set a name on the group: it answers with the key under which the dictionary holds it,
  // and so has an empty name while it is loose.
  EXPECT_EQ(pGroup->name(), OdString(L"MADE"));
  pGroup->append(lineId);
  pGroup->append(circleId);
  // Unlike addPersistentReactor, which ignores a repeat, append throws for an id the group already
  // holds. A null id is refused too, and the count stays at 2.
  EXPECT_EQ(errorOf([&] { pGroup->append(lineId); }), eDuplicateKey);
  EXPECT_EQ(errorOf([&] { pGroup->append(OdDbObjectId::kNull); }), eNullObjectId);
  EXPECT_EQ(pGroup->numEntities(), 2u);
  // One reactor, although the line is also in pLoose and was offered to pGroup twice.
  ASSERT_EQ(pLine->getPersistentReactors().size(), 1u);
  EXPECT_EQ(pLine->getPersistentReactors()[0], groupId);
  pGroup->remove(circleId);
  // The second removal finds nothing and passes without an error.
  pGroup->remove(circleId);
  EXPECT_TRUE(pCircle->getPersistentReactors().isEmpty());
  EXPECT_FALSE(pGroup->has(circleId));
  // The circle comes back after the line, and the order of the ids below shows that a group keeps
  // the order of appending.
  pGroup->append(circleId);
  OdDbObjectIdArray ids;
  pGroup->allEntityIds(ids);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], lineId);
  EXPECT_EQ(ids[1], circleId);
}

// Names by kind, by id of an entry of the plot-style dictionary or
// by its name; a refused name leaves the one there was.
TEST(DbGroup, PlotStyleNamesAreSetByKindIdOrName)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  appendToModelSpace(pDb.get(), pLine);
  OdDbObjectId id;
  // A new entity starts with the kind by layer, which needs no dictionary.
  EXPECT_EQ(pLine->getPlotStyleNameId(id), OdDb::kPlotStyleNameByLayer);
  EXPECT_EQ(pLine->plotStyleName(), OdString(L"ByLayer"));
  EXPECT_EQ(pLine->setPlotStyleName(L"Wide"), eKeyNotFound) << "no plot-style names yet";

  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::createObject();
  pNamed->setAt(L"ACAD_PLOTSTYLENAME", pNames);
  // The placeholders get their ids from setAt, which works because pNames is in the database by
  // now. The default can be set just after Normal has its id.
  const OdDbObjectId normalId = pNames->setAt(L"Normal", OdDbPlaceHolder::createObject());
  const OdDbObjectId wideId = pNames->setAt(L"Wide", OdDbPlaceHolder::createObject());
  pNames->setDefaultId(normalId);

  // The lookup ignores case, and the entity keeps the id of the entry. That is why the name reads
  // back as Wide, in the spelling of the dictionary.
  EXPECT_EQ(pLine->setPlotStyleName(L"wide"), eOk);
  EXPECT_EQ(pLine->getPlotStyleNameId(id), OdDb::kPlotStyleNameById);
  EXPECT_EQ(id, wideId);
  EXPECT_EQ(pLine->plotStyleName(), OdString(L"Wide"));
  EXPECT_EQ(pLine->setPlotStyleName(L"Missing"), eKeyNotFound);
  // The id exists but is no entry of the plot-style dictionary, so it is refused, as is the kind
  // by id without an id in the next call. Wide has to survive all three refusals.
  EXPECT_EQ(pLine->setPlotStyleName(OdDb::kPlotStyleNameById, pNamed->objectId()), eInvalidInput);
  EXPECT_EQ(pLine->setPlotStyleName(OdDb::kPlotStyleNameById), eInvalidInput);
  EXPECT_EQ(pLine->plotStyleName(), OdString(L"Wide"));
  EXPECT_EQ(pLine->setPlotStyleName(OdDb::kPlotStyleNameIsDictDefault), eOk);
  // This kind follows the default entry of the dictionary, here Normal.
  EXPECT_EQ(pLine->plotStyleName(), OdString(L"Normal"));
  EXPECT_EQ(pLine->getPlotStyleNameId(id), OdDb::kPlotStyleNameIsDictDefault);
  // The variable held wideId from the earlier call, so the null shows that getPlotStyleNameId
  // clears it for a kind without an entry.
  EXPECT_TRUE(id.isNull());
  // The names of the fixed kinds match without regard to case and need no entry in the dictionary.
  EXPECT_EQ(pLine->setPlotStyleName(L"BYBLOCK"), eOk);
  EXPECT_EQ(pLine->plotStyleName(), OdString(L"ByBlock"));

  // Outside a database only the kinds without a dictionary are taken.
  const OdDbLinePtr pLoose = OdDbLine::createObject();
  EXPECT_EQ(pLoose->setPlotStyleName(OdDb::kPlotStyleNameById, wideId), eInvalidInput);
  EXPECT_EQ(pLoose->setPlotStyleName(L"ByBlock"), eOk);
}

// A drawing made here, written and read back, and read and audited by
// ezdxf (`group_plotstyle_oracle.py audit`): a group that is a reactor of its
// entities, plot-style names and transparencies.
TEST(DbGroup, DrawingMadeHereRoundTripsEzdxfAudited)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::createObject();
  pNamed->setAt(L"ACAD_PLOTSTYLENAME", pNames);
  // setAt returns the id of the new entry, which goes straight in as the default.
  pNames->setDefaultId(pNames->setAt(L"Normal", OdDbPlaceHolder::createObject()));
  pNames->setAt(L"Wide", OdDbPlaceHolder::createObject());
  const OdDbDictionaryPtr pGroups = OdDbDictionary::createObject();
  pNamed->setAt(L"ACAD_GROUP", pGroups);

  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(3, 4, 0));
  const OdDbObjectId lineId = appendToModelSpace(pDb.get(), pLine);
  // Comes after the append and after Wide was added: a style by name is looked up in the
  // dictionary of the line's own database.
  ASSERT_EQ(pLine->setPlotStyleName(L"Wide"), eOk);
  // The value is an alpha: 51 / 255 = 0.2 opaque, which leaves 0.8 transparent.
  pLine->setTransparency(OdCmTransparency(OdUInt8(51))); // 80 %, as ezdxf reads it
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2);
  const OdDbObjectId circleId = appendToModelSpace(pDb.get(), pCircle);
  pCircle->setPlotStyleName(OdDb::kPlotStyleNameByBlock);
  pCircle->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
  const OdDbGroupPtr pGroup = OdDbGroup::createObject();
  // The group enters its dictionary before it takes the entities, because appending to a loose
  // group leaves no reactor on them, and the check at the end looks for one.
  pGroups->setAt(L"MADE", pGroup);
  pGroup->setDescription(L"made here");
  pGroup->setSelectable(false);
  pGroup->append(lineId);
  pGroup->append(circleId);

  const std::string text = odDbWriteDxf(*pDb, OdDb::vAC32);
  DxfTest::expectGolden("sdk_groups_plotstyles_r2018.dxf", text);
  const OdDbDatabasePtr pAgain = DxfTest::load(text);
  const OdDbGroupPtr pRead =
    OdDbGroup::cast(namedDictionary(*pAgain, L"ACAD_GROUP")->getAt(L"MADE", OdDb::kForRead).get());
  ASSERT_FALSE(pRead.isNull());
  EXPECT_EQ(pRead->description(), OdString(L"made here"));
  EXPECT_FALSE(pRead->isSelectable());
  OdDbObjectIdArray ids;
  pRead->allEntityIds(ids);
  ASSERT_EQ(ids.size(), 2u);
  // The group was filled with the line first and the circle second, and that order has to survive
  // the file, so the ids can be told apart by position.
  const OdDbEntityPtr pReadLine = ids[0].safeOpenObject();
  const OdDbEntityPtr pReadCircle = ids[1].safeOpenObject();
  EXPECT_EQ(pReadLine->plotStyleName(), OdString(L"Wide"));
  EXPECT_EQ(pReadLine->transparency(), OdCmTransparency(OdUInt8(51)));
  EXPECT_EQ(pReadCircle->plotStyleName(), OdString(L"ByBlock"));
  EXPECT_TRUE(pReadCircle->transparency().isByBlock());
  // The group is found from its entities, as an object listing looks for it.
  for (const OdDbEntityPtr& pEntity : {pReadLine, pReadCircle})
  {
    // The reactor must be the group of the drawing that was read back, so its id is compared with
    // that of pRead.
    ASSERT_EQ(pEntity->getPersistentReactors().size(), 1u);
    EXPECT_EQ(pEntity->getPersistentReactors()[0], pRead->objectId());
  }
  // Writes the reread drawing once more and compares the GROUP records alone, not the whole text.
  EXPECT_EQ(DxfTest::recordsOf(text, "GROUP"), DxfTest::recordsOf(odDbWriteDxf(*pAgain, OdDb::vAC32), "GROUP"));
}
} // namespace
