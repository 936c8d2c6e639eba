// What other programs write that ezdxf reads and the reader takes the same
// way (the files of data/dxf/real show each): meshes with their vertices,
// R12's names of the spaces, code pages named otherwise than ANSI_n,
// dictionary entries of no object, groups of code 1000 or more before the
// extended data, ellipses with the minor axis the longer, reals with decimal
// commas, and the blocks and tables a drawing lacks.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/dxf/DbDxfMappers.h"
#include "db/filer/ResBuf.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ErrorOf.h"
#include "support/GeConstants.h"

namespace
{
using DxfTest::Group;
using DxfTest::groupsOf;
using DxfTest::load;

std::string utf8(const OdString& text)
{
  return QString::fromWCharArray(text.c_str()).toStdString();
}

// Whether the groups of the text hold the run, in order, one after another.
bool holdsRun(const std::string& text, const std::vector<Group>& run)
{
  const std::vector<Group> all = groupsOf(text);
  return std::search(all.begin(), all.end(), run.begin(), run.end(), [](const Group& a, const Group& b) {
           return a.code == b.code && a.value == b.value;
         }) != all.end();
}

// One group a line pair: {code, value} as text.
std::string groups(const std::vector<Group>& list)
{
  std::string text;
  for (const Group& group : list)
    text += std::to_string(group.code) + "\n" + group.value + "\n";
  return text;
}

std::string r2000(const std::string& sections)
{
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n" + sections + "0\nEOF\n";
}

std::string section(const char* name, const std::string& records)
{
  return "0\nSECTION\n2\n" + std::string(name) + "\n" + records + "0\nENDSEC\n";
}

struct Lenient
{
  OdDbDatabasePtr pDb;
  std::vector<std::string> problems;

  explicit Lenient(const std::string& text)
  {
    pDb = odDbReadDxf(text.data(), text.size(),
                      [this](const OdString& problem) { problems.push_back(utf8(problem)); });
  }
  // How many problems hold the text.
  int told(const std::string& part) const
  {
    int count = 0;
    for (const std::string& problem : problems)
      count += problem.find(part) != std::string::npos;
    return count;
  }
};

std::vector<OdDbEntityPtr> entitiesOf(const OdDbObjectId& blockId)
{
  std::vector<OdDbEntityPtr> entities;
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    entities.push_back(pIt->entity());
  return entities;
}

// The record types of a written section, in order.
std::vector<std::string> typesIn(const std::string& text, const char* name)
{
  const std::vector<Group> all = groupsOf(text);
  std::vector<std::string> types;
  bool inside = false;
  for (std::size_t i = 0; i + 1 < all.size(); ++i)
  {
    if (all[i].code == 0 && all[i].value == "SECTION")
      inside = all[i + 1].value == name;
    else if (all[i].code == 0 && inside)
    {
      if (all[i].value == "ENDSEC")
        break;
      types.push_back(all[i].value);
    }
  }
  return types;
}

std::string written(const OdDbDatabase& db)
{
  return odDbWriteDxf(db, db.originalFileVersion());
}

const std::string kVertices = groups({{0, "VERTEX"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "64"},
                                      {0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "0"}, {30, "0"}, {70, "64"},
                                      {0, "VERTEX"}, {8, "0"}, {10, "0"}, {20, "1"}, {30, "0"}, {70, "64"},
                                      {0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "1"}, {30, "1"}, {70, "64"}});
} // namespace

// A polygon mesh or polyface mesh (POLYLINE 70 with 16 or 64), which no
// entity models, is one entity kept as read, its VERTEX and SEQEND records
// with it: the space holds the polyline only, and the writer gives the
// vertices back after it, in order.
TEST(DxfOtherWriters, MeshesKeepTheirVerticesAsRead)
{
  const std::string r12 = section(
    "ENTITIES", groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "16"},
                        {71, "2"}, {72, "2"}}) +
                  kVertices + groups({{0, "SEQEND"}, {8, "0"}}));
  const std::string polyface = r2000(section(
    "ENTITIES", groups({{0, "POLYLINE"}, {5, "2A"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbPolyFaceMesh"},
                        {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "64"}, {71, "4"}, {72, "1"},
                        {0, "VERTEX"}, {5, "2B"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbVertex"},
                        {100, "AcDbPolyFaceMeshVertex"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "192"},
                        {0, "VERTEX"}, {5, "2C"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbFaceRecord"},
                        {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}, {71, "1"}, {72, "1"}, {73, "1"},
                        {0, "SEQEND"}, {5, "2D"}, {100, "AcDbEntity"}, {8, "0"}})));
  const struct
  {
    const char* name;
    std::string text;
    std::vector<std::string> types;
  } kCases[] = {
    {"R12 polygon mesh", r12 + "0\nEOF\n", {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND"}},
    {"R2000 polyface mesh", polyface, {"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}},
  };
  for (const auto& c : kCases)
  {
    SCOPED_TRACE(c.name);
    const OdDbDatabasePtr pDb = load(c.text);
    const std::vector<OdDbEntityPtr> entities = entitiesOf(pDb->getModelSpaceId());
    ASSERT_EQ(entities.size(), 1u);
    const OdDbDxfProxyEntityPtr pMesh = OdDbDxfProxyEntity::cast(entities.front());
    ASSERT_FALSE(pMesh.isNull());
    EXPECT_EQ(pMesh->dxfGroups().front().value, "POLYLINE");
    const std::string text = written(*pDb);
    EXPECT_EQ(typesIn(text, "ENTITIES"), c.types);
    const OdDbDatabasePtr pAgain = load(text);
    EXPECT_EQ(entitiesOf(pAgain->getModelSpaceId()).size(), 1u);
    EXPECT_EQ(written(*pAgain), text);
  }
  // The R12 vertices in their order, and the polyface's with their handles,
  // owned by the mesh.
  std::vector<double> xs;
  const std::vector<Group> all = groupsOf(written(*load(r12 + "0\nEOF\n")));
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i].code == 10 && all[i - 1].code == 8 && all[i - 2].value == "VERTEX")
      xs.push_back(std::stod(all[i].value));
  EXPECT_EQ(xs, (std::vector<double>{0, 1, 0, 1}));
  const OdDbDatabasePtr pDb = load(polyface);
  for (OdUInt64 handle : {0x2B, 0x2C, 0x2D})
    EXPECT_EQ(pDb->getOdDbObjectId(OdDbHandle(handle)).safeOpenObject()->ownerId(),
              pDb->getOdDbObjectId(OdDbHandle(0x2A)));
}

// R12 names the spaces' blocks $MODEL_SPACE and $PAPER_SPACE: they are the
// spaces, and entities of 67 = 1 are the paper space's; the file's names are
// written back.
TEST(DxfOtherWriters, R12SpacesOfOldNamesAreTheSpaces)
{
  const auto block = [](const char* name, bool paper) {
    const std::string space = paper ? groups({{67, "1"}}) : std::string();
    return "0\nBLOCK\n" + space +
           groups({{8, "0"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, name}, {1, ""}}) +
           "0\nENDBLK\n" + space + groups({{8, "0"}});
  };
  const std::string line = groups({{8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}});
  const std::string text = section("BLOCKS", block("$MODEL_SPACE", false) + block("$PAPER_SPACE", true)) +
                           section("ENTITIES", "0\nLINE\n" + line + "0\nLINE\n67\n1\n" + line + "0\nLINE\n" + line) +
                           "0\nEOF\n";
  const OdDbDatabasePtr pDb = load(text);
  const OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().safeOpenObject();
  const OdDbBlockTableRecordPtr pPaper = pDb->getPaperSpaceId().safeOpenObject();
  EXPECT_EQ(pModel->getName(), OdString(L"*Model_Space"));
  EXPECT_EQ(pPaper->getName(), OdString(L"*Paper_Space"));
  EXPECT_EQ(entitiesOf(pModel->objectId()).size(), 2u);
  EXPECT_EQ(entitiesOf(pPaper->objectId()).size(), 1u);
  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject();
  EXPECT_TRUE(pBlocks->getAt(L"$PAPER_SPACE").isNull());
  int records = 0;
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
    ++records;
  EXPECT_EQ(records, 2);
  const std::string again = written(*pDb);
  EXPECT_NE(again.find("\n  2\n$PAPER_SPACE\n"), std::string::npos);
  EXPECT_EQ(again.find("*Paper_Space"), std::string::npos);
  EXPECT_EQ(entitiesOf(load(again)->getPaperSpaceId()).size(), 1u);
}

// $DWGCODEPAGE as ezdxf 0.18 reads it (tools/codepage.py): a name ending in
// the number of a Windows code page is that page, any other the Western one.
TEST(DxfOtherWriters, CodePagesOfOtherNamesAreReadAsEzdxfReadsThem)
{
  const struct
  {
    const char* name;
    OdCodePageId page;
  } kCases[] = {
    {"ANSI_1251", CP_ANSI_1251}, {"ansi_1253", CP_ANSI_1253}, {"iso8859-1", CP_ANSI_1252},
    {"dos932", CP_ANSI_932},     {"ANSI_936", CP_ANSI_936},   {"dos850", CP_ANSI_1252},
    {"ANSI_1200", CP_ANSI_1252}, {"UTF8", CP_ANSI_1252},      {"", CP_ANSI_1252},
  };
  for (const auto& c : kCases)
  {
    const std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1014\n9\n$DWGCODEPAGE\n3\n" +
                             std::string(c.name) + "\n0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(load(text)->getDWGCODEPAGE(), c.page) << c.name;
  }
}

// A dictionary entry that names no object (Inkscape's ACAD_MLINESTYLE
// names a STANDARD it does not write) does no harm: the strict read takes
// the drawing without it, a lenient one tells it in one line.
TEST(DxfOtherWriters, DictionaryEntriesOfNoObjectAreDropped)
{
  const std::string text = r2000(section(
    "OBJECTS", groups({{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {3, "ACAD_MLINESTYLE"},
                       {350, "17"}, {0, "DICTIONARY"}, {5, "17"}, {330, "C"}, {100, "AcDbDictionary"},
                       {3, "STANDARD"}, {350, "18"}})));
  const OdDbDatabasePtr pDb = load(text);
  const OdDbDictionaryPtr pStyles = pDb->getOdDbObjectId(OdDbHandle(0x17)).safeOpenObject();
  EXPECT_EQ(pStyles->numEntries(), 0u);
  EXPECT_EQ(written(*pDb).find("STANDARD"), std::string::npos);
  const Lenient lenient(text);
  EXPECT_EQ(lenient.told("the dictionary 17 names the missing object 18 as \"STANDARD\"; the entry is dropped"), 1);
}

// Extended data begins at its first application (1001). Groups of code 1000
// or more before it are the record's own, kept as read: pstoedit writes
// 1000, 1002 and 1070 into an XRECORD.
TEST(DxfOtherWriters, HighGroupsBeforeTheFirstApplicationAreTheRecords)
{
  const std::vector<Group> xrecordData = {{1000, "DSTYLE"}, {1002, "{"}, {1070, "278"}, {70, "44"}, {1002, "}"}};
  const std::string xrecord = groups(xrecordData);
  const std::string text = r2000(
    section("ENTITIES", groups({{0, "LINE"}, {5, "2A"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"},
                                {10, "1.5"}, {20, "0"}, {30, "0"}, {11, "2"}, {21, "0"}, {31, "0"}, {1000, "x"},
                                {1001, "APP"}, {1000, "y"}})) +
    section("OBJECTS", groups({{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {3, "WY"},
                               {350, "3D"}, {0, "XRECORD"}, {5, "3D"}, {330, "C"}, {100, "AcDbXrecord"}}) +
                         xrecord));
  const OdDbDatabasePtr pDb = load(text);
  const OdDbLinePtr pLine = pDb->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject();
  EXPECT_EQ(pLine->startPoint().x, 1.5);
  EXPECT_EQ(pLine->endPoint().x, 2.0);
  const OdResBufPtr pXData = pLine->xData();
  ASSERT_FALSE(pXData.isNull());
  EXPECT_EQ(pXData->getString(), OdString(L"APP"));
  ASSERT_FALSE(pXData->next().isNull());
  EXPECT_EQ(pXData->next()->getString(), OdString(L"y"));
  EXPECT_TRUE(pXData->next()->next().isNull());
  EXPECT_TRUE(pDb->getOdDbObjectId(OdDbHandle(0x3D)).safeOpenObject()->xData().isNull());
  const std::string again = written(*pDb);
  EXPECT_TRUE(holdsRun(again, xrecordData)) << again;
  EXPECT_TRUE(holdsRun(again, {{1000, "x"}, {1001, "APP"}, {1000, "y"}})) << again;
  EXPECT_EQ(written(*load(again)), again);
}

// A ratio above 1 (OpenSCAD's test drawings have 3.5) is the same ellipse
// with the axes swapped: the entity holds the file's curve, checked against
// its closed form c + M cos t + r (N x M) sin t at the file's parameters. A
// major axis off the normal's plane by the rounding of the file is taken
// into it; one farther off is a repair.
TEST(DxfOtherWriters, EllipsesHoldTheFilesCurve)
{
  const struct
  {
    double center[3], major[3], ratio, start, end;
  } kCases[] = {
    {{-50, 50, 0}, {-10, 10, 0}, 3.4999999999999996, 4.1016630159954808, 2.1815222911841041},
    {{1, 2, 3}, {0, 2, 1e-7}, 1.5, 0.0, 2.0 * kPi},
    {{0, 0, 0}, {3, 0, 0}, 1.0000000000001, 0.5, 1.0},
    {{0, 0, 0}, {3, 4, 0}, 0.25, 1.0, 0.5},
  };
  for (const auto& c : kCases)
  {
    SCOPED_TRACE(c.ratio);
    const std::string text = section(
      "ENTITIES",
      groups({{0, "ELLIPSE"}, {5, "2A"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbEllipse"},
              {10, odDbDxfNumber(c.center[0])}, {20, odDbDxfNumber(c.center[1])}, {30, odDbDxfNumber(c.center[2])},
              {11, odDbDxfNumber(c.major[0])}, {21, odDbDxfNumber(c.major[1])}, {31, odDbDxfNumber(c.major[2])},
              {40, odDbDxfNumber(c.ratio)}, {41, odDbDxfNumber(c.start)}, {42, odDbDxfNumber(c.end)}}));
    const OdDbEllipsePtr pEllipse =
      load(r2000(text))->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject();
    const OdGeVector3d major(c.major[0], c.major[1], 0.0), minor = OdGeVector3d::kZAxis.crossProduct(major) * c.ratio;
    const OdGePoint3d center(c.center[0], c.center[1], c.center[2]);
    const auto at = [&](double t) { return center + major * std::cos(t) + minor * std::sin(t); };
    double sweep = c.end - c.start;
    while (sweep <= 0.0)
      sweep += 2.0 * kPi;
    EXPECT_LE(pEllipse->radiusRatio(), 1.0);
    double start = 0.0, end = 0.0;
    pEllipse->getStartParam(start);
    pEllipse->getEndParam(end);
    EXPECT_NEAR(end - start, sweep, 1e-12);
    for (double part : {0.0, 0.25, 0.5, 1.0})
    {
      OdGePoint3d point;
      ASSERT_EQ(pEllipse->getPointAtParam(start + part * sweep, point), eOk);
      DbTest::expectNear(point, at(c.start + part * sweep), 1e-9);
    }
  }
  // A major axis 1e-3 out of the plane: a repair.
  const std::string tilted = r2000(section(
    "ENTITIES", groups({{0, "ELLIPSE"}, {5, "2A"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbEllipse"}, {10, "0"},
                        {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0.001"}, {40, "0.5"}})));
  EXPECT_EQ(errorOf([&] { load(tilted); }), eDxfSyntax);
  const Lenient lenient(tilted);
  EXPECT_EQ(lenient.told("ELLIPSE 2A: the major axis 11 leaves the plane of the normal; its projection is taken"),
            1);
  const OdDbEllipsePtr pTilted = lenient.pDb->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject();
  DbTest::expectNear(OdGePoint3d::kOrigin + pTilted->majorAxis(), OdGePoint3d(1, 0, 0), 1e-12);
}

// A real written with a decimal comma ("2,5", OpenSCAD's test drawing): a
// strict read names it, a lenient one reads it with a point, one line for
// each, header variables it keeps as read too, so that what it writes holds
// numbers only.
TEST(DxfOtherWriters, DecimalCommasAreReadAsPointsInARecovery)
{
  const std::string text =
    section("HEADER", groups({{9, "$EXTMIN"}, {10, "-6,5"}, {20, "0,25"}, {30, "0"}})) +
    section("ENTITIES", groups({{0, "LINE"}, {8, "0"}, {10, "0,1"}, {20, "0"}, {30, "0"}, {11, "2,5"}, {21, "0"},
                                {31, "0"}, {0, "LINE"}, {8, "0"}, {10, "1,2,3"}})) +
    "0\nEOF\n";
  try
  {
    load(text);
    ADD_FAILURE() << "a strict read took a decimal comma";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eDxfSyntax);
    EXPECT_EQ(utf8(error.description()), "DXF line 8: the real \"-6,5\" has a decimal comma; -6.5 is read");
  }
  const Lenient lenient(text);
  EXPECT_EQ(lenient.told("has a decimal comma"), 4);
  // "1,2,3" is no number: the mapper tells it.
  EXPECT_EQ(lenient.told("\"1,2,3\" is not a number"), 1);
  const std::vector<OdDbEntityPtr> entities = entitiesOf(lenient.pDb->getModelSpaceId());
  ASSERT_EQ(entities.size(), 2u);
  const OdDbLinePtr pLine = entities.front();
  EXPECT_EQ(pLine->startPoint().x, 0.1);
  EXPECT_EQ(pLine->endPoint().x, 2.5);
  const std::string again = written(*lenient.pDb);
  EXPECT_NE(again.find("$EXTMIN\n 10\n-6.5\n 20\n0.25\n"), std::string::npos) << again;
  EXPECT_EQ(again.find(','), std::string::npos) << again;
  EXPECT_NO_THROW(load(again));
}

// A block an INSERT names that the drawing lacks is made, empty, and a
// block named before its BLOCK (an R12 forward name) is filled by it; a
// table the drawing lacks is made of the records its entities name. A
// strict read takes all of it (small writers leave such parts out), a
// lenient one tells each made part in one line.
TEST(DxfOtherWriters, MissingBlocksAndTablesAreMadeAndTold)
{
  const std::string insertDoor = groups({{0, "INSERT"}, {8, "WALLS"}, {2, "DOOR"}, {10, "0"}, {20, "0"}, {30, "0"}});
  const std::string header = section("HEADER", groups({{9, "$ACADVER"}, {1, "AC1009"}}));
  const std::string noBlock = header + section("TABLES", "") + section("ENTITIES", insertDoor) + "0\nEOF\n";
  const OdDbDatabasePtr pDb = load(noBlock);
  const std::vector<OdDbEntityPtr> entities = entitiesOf(pDb->getModelSpaceId());
  ASSERT_EQ(entities.size(), 1u);
  const OdDbObjectId doorId = OdDbBlockReference::cast(entities.front())->blockTableRecord();
  ASSERT_FALSE(doorId.isNull());
  EXPECT_EQ(OdDbBlockTableRecordPtr(doorId.safeOpenObject())->getName(), OdString(L"DOOR"));
  EXPECT_TRUE(entitiesOf(doorId).empty());
  const Lenient lenient(noBlock);
  const std::vector<std::string> told = {
    "DXF line 21: the block \"DOOR\" that an INSERT names is missing; it is made empty",
    "DXF: the drawing has no LAYER table; it is made"};
  EXPECT_EQ(lenient.problems, told);
  const std::string again = written(*pDb);
  // The spaces' and the made one.
  EXPECT_EQ(typesIn(again, "BLOCKS"),
            (std::vector<std::string>{"BLOCK", "ENDBLK", "BLOCK", "ENDBLK", "BLOCK", "ENDBLK"}));
  EXPECT_NO_THROW(load(again));

  const std::string noTables = header + section("ENTITIES", insertDoor) + "0\nEOF\n";
  EXPECT_EQ(Lenient(noTables).told("the drawing has no TABLES section; the records it names are made"), 1);

  const std::string line =
    groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"}});
  const auto block = [](const char* name, const std::string& entities) {
    return groups({{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, name}}) +
           entities + groups({{0, "ENDBLK"}, {8, "0"}});
  };
  const std::string insertRoom = groups({{0, "INSERT"}, {8, "0"}, {2, "ROOM"}, {10, "0"}, {20, "0"}, {30, "0"}});
  const std::string forward = header + section("BLOCKS", block("ROOM", insertDoor) + block("DOOR", line)) +
                              section("ENTITIES", insertRoom) + "0\nEOF\n";
  const Lenient filled(forward);
  EXPECT_EQ(filled.told("block"), 0);
  const OdDbSymbolTablePtr pBlocks = filled.pDb->getBlockTableId().safeOpenObject();
  const std::vector<OdDbEntityPtr> room = entitiesOf(pBlocks->getAt(L"ROOM"));
  ASSERT_EQ(room.size(), 1u);
  EXPECT_EQ(OdDbBlockReference::cast(room.front())->blockTableRecord(), pBlocks->getAt(L"DOOR"));
  EXPECT_EQ(entitiesOf(pBlocks->getAt(L"DOOR")).size(), 1u);
}
