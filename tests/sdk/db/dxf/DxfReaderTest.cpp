// The DXF reader and writer on files ezdxf wrote (data/dxf, made by
// tests/sdk/oracles/dxf_oracle.py with the values of DxfOracle.h), on
// drawings made here, and on bad text.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbEllipse.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/tables/DbSymbolTable.h"
#include "db/dxf/DxfTokenizer.h"
#include "sdk/db/dxf/DxfOracle.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/MemoryStream.h"

namespace
{
using DxfTest::expectSameGroups;
using DxfTest::fixtureBytes;
using DxfTest::load;
using DxfTest::Group;
using DxfTest::groupsOf;

// The bytes are decoded as UTF-8 explicitly, so the result does not depend on the system code
// page. The text goes through c_str() and therefore stops at its first NUL.
OdString utf8(const std::string& text)
{
  return OdString(text.c_str(), CP_UTF_8);
}

// Looks an oracle entity up by handle, compares what all entity types share, then lets the first
// cast that succeeds decide how values is laid out. The slots are: line, start 0-2 and end 3-5;
// circle, centre 0-2 and radius 3; arc, the same plus angles 4-5 and normal 6-8; ellipse, centre
// 0-2, major axis 3-5, ratio 6 and parameters 7-8. The oracle has to fill values in this order.
void expectEntity(OdDbDatabase& db, const DxfOracle::Entity& expected, const char* file)
{
  const OdDbObjectId id = db.getOdDbObjectId(OdDbHandle(expected.handle));
  // openObject() gives a null pointer for a missing object where safeOpenObject() would throw, so
  // a lost entity is reported with its file and handle. The assertion below leaves just this
  // helper, and the caller goes on with the next entity.
  const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject());
  ASSERT_FALSE(pEntity.isNull()) << file << " " << expected.handle;
  const std::string where = std::string(file) + " " + expected.type;
  EXPECT_EQ(pEntity->isA()->dxfName(), OdString(expected.type.c_str())) << where;
  EXPECT_EQ(pEntity->layer(), utf8(expected.layer)) << where;
  EXPECT_EQ(pEntity->colorIndex(), expected.color) << where;
  // Oracle entities have to lie in model space. Those in paper space are covered by their count
  // alone.
  EXPECT_EQ(pEntity->ownerId(), db.getModelSpaceId()) << where;
  const double* v = expected.values;
  const double tol = 1e-12;
  if (const OdDbLinePtr pLine = OdDbLine::cast(pEntity); !pLine.isNull())
  {
    DbTest::expectNear(pLine->startPoint(), OdGePoint3d(v[0], v[1], v[2]), tol);
    DbTest::expectNear(pLine->endPoint(), OdGePoint3d(v[3], v[4], v[5]), tol);
  }
  else if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pEntity); !pCircle.isNull())
  {
    DbTest::expectNear(pCircle->center(), OdGePoint3d(v[0], v[1], v[2]), tol);
    EXPECT_NEAR(pCircle->radius(), v[3], tol) << where;
  }
  else if (const OdDbArcPtr pArc = OdDbArc::cast(pEntity); !pArc.isNull())
  {
    DbTest::expectNear(pArc->center(), OdGePoint3d(v[0], v[1], v[2]), tol);
    EXPECT_NEAR(pArc->radius(), v[3], tol) << where;
    EXPECT_NEAR(pArc->startAngle(), v[4], tol) << where;
    EXPECT_NEAR(pArc->endAngle(), v[5], tol) << where;
    // isEqualTo() compares within the library's default tolerance, not within tol.
    EXPECT_TRUE(pArc->normal().isEqualTo(OdGeVector3d(v[6], v[7], v[8]))) << where;
  }
  else if (const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pEntity); !pEllipse.isNull())
  {
    DbTest::expectNear(pEllipse->center(), OdGePoint3d(v[0], v[1], v[2]), tol);
    EXPECT_TRUE(pEllipse->majorAxis().isEqualTo(OdGeVector3d(v[3], v[4], v[5]))) << where;
    EXPECT_NEAR(pEllipse->radiusRatio(), v[6], tol) << where;
    double start = 0.0, end = 0.0;
    pEllipse->getStartParam(start);
    pEllipse->getEndParam(end);
    EXPECT_NEAR(start, v[7], 1e-9) << where;
    EXPECT_NEAR(end, v[8], 1e-9) << where;
  }
  else
    ADD_FAILURE() << where << ": not modelled";
}

// Walks the block instead of asking for a stored count. A default iterator skips erased entities,
// so they do not count, and a null blockId makes safeOpenObject() throw.
int entityCount(const OdDbObjectId& blockId)
{
  int count = 0;
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    ++count;
  return count;
}
} // namespace

TEST(DxfReader, LoadsTheValuesEzdxfWrote)
{
  for (const DxfOracle::Fixture& fixture : DxfOracle::fixtures())
  {
    const OdDbDatabasePtr pDb = load(fixtureBytes(fixture.file.c_str()));
    EXPECT_EQ(pDb->originalFileVersion(), fixture.version) << fixture.file;
    EXPECT_EQ(pDb->getDWGCODEPAGE(), fixture.codePage) << fixture.file;
    EXPECT_EQ(OdUInt64(pDb->handseed()), fixture.handseed) << fixture.file;
    EXPECT_EQ(pDb->getINSUNITS(), fixture.insunits) << fixture.file;
    EXPECT_EQ(pDb->getLUPREC(), fixture.luprec) << fixture.file;
    EXPECT_EQ(pDb->getAUNITS(), fixture.aunits) << fixture.file;
    const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject();
    EXPECT_TRUE(pLayers->has(utf8(fixture.layer))) << fixture.file;
    // has() above finds the expected layer, while the exact count also catches layers the reader
    // adds or drops.
    int layers = 0;
    for (OdDbSymbolTableIteratorPtr pIt = pLayers->newIterator(); !pIt->done(); pIt->step())
      ++layers;
    EXPECT_EQ(layers, fixture.layerCount) << fixture.file;
    EXPECT_EQ(entityCount(pDb->getModelSpaceId()), fixture.modelSpaceCount) << fixture.file;
    EXPECT_EQ(entityCount(pDb->getPaperSpaceId()), fixture.paperSpaceCount) << fixture.file;
    for (const DxfOracle::Entity& entity : fixture.entities)
      expectEntity(*pDb, entity, fixture.file.c_str());
  }
}

TEST(DxfReader, WritesBackEveryGroupOfTheFile)
{
  for (const DxfOracle::Fixture& fixture : DxfOracle::fixtures())
    DxfTest::expectRoundTrip(fixture.file.c_str());
}

namespace
{
// A drawing of the given entity records, in R2000 form.
std::string drawingOf(const std::string& entities, const std::string& version = "AC1015")
{
  // The entities go in verbatim, so each record must begin with its own 0 group and end with a
  // newline, or the ENDSEC behind it falls out of step. There is no TABLES section and no
  // $HANDSEED, so layers and new handles are left to the reader.
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + version + "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
         entities + "0\nENDSEC\n0\nEOF\n";
}

// A line with handle 2A on layer 0 from (1,2,0) to (3,4,0). It is a whole record, so copies can be
// joined: kLine + kLine is two lines that share one handle.
const std::string kLine = "0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n";

// One damaged text and the results expected of it; the name appears in the failure messages.
struct BadDrawing
{
  const char* name;
  std::string text;
  OdResult code;   // what a strict read throws
  bool recovers;   // whether a lenient read passes over it
};

// eEndOfFile stands for text that runs out, eDxfSyntax for text that is there but wrong. In the
// first row seven lines make three groups and a lone code 0 without its value. The array is filled
// at start-up from kLine, which must stay defined above it, because variables of one source file
// are initialised in the order of their definitions.
const BadDrawing kBadDrawings[] = {
  {"an odd number of lines", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\n", eEndOfFile, false},
  {"no EOF", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n", eEndOfFile, false},
  {"a section cut short", "0\nSECTION\n2\nENTITIES\n" + kLine, eEndOfFile, false},
  {"a section without a name", "0\nSECTION\n0\nENDSEC\n0\nEOF\n", eDxfSyntax, false},
  {"a group code that is no number", "0\nSECTION\n2\nHEADER\nX\n1\n0\nENDSEC\n0\nEOF\n", eDxfSyntax, false},
  {"something else than a section", "0\nLINE\n0\nEOF\n", eDxfSyntax, false},
  {"an unknown version", drawingOf("", "AC9999"), eDxfSyntax, false},
  {"a table without its end", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nENDSEC\n0\nEOF\n", eDxfSyntax, false},
  {"a handle used twice", drawingOf(kLine + kLine), eDuplicateKey, true},
  {"an owner that does not exist", drawingOf("0\nLINE\n5\n2A\n330\nFFFF\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n"),
   eDxfSyntax, true},
  {"a coordinate that is no number", drawingOf("0\nLINE\n5\n2A\n8\n0\n10\n1,5\n20\n2\n11\n3\n21\n4\n"), eDxfSyntax,
   true},
  {"a colour that is no number", drawingOf("0\nCIRCLE\n5\n2A\n8\n0\n62\nred\n10\n1\n20\n2\n40\n1\n"), eDxfSyntax,
   true},
  {"an ellipse without axes", drawingOf("0\nELLIPSE\n5\n2A\n8\n0\n10\n1\n20\n2\n40\n0.5\n"), eDxfSyntax, true},
};
} // namespace

TEST(DxfReader, ReportsBadDrawingsClearly)
{
  for (const BadDrawing& c : kBadDrawings)
  {
    // The lambda puts the load off until errorOf runs it, so that the exception becomes a code to
    // compare.
    EXPECT_EQ(errorOf([&] { load(c.text); }), c.code) << c.name;
    std::vector<OdString> problems;
    const auto lenient = [&] {
      // Passing a callback makes the read lenient: it gets a message for a problem that the strict
      // read would throw.
      return odDbReadDxf(c.text.data(), c.text.size(), [&](const OdString& p) { problems.push_back(p); });
    };
    if (!c.recovers)
      continue;
    // Recovery must be reported and must keep something. A reader that got past the damage by
    // dropping all entities would fail the count below.
    const OdDbDatabasePtr pDb = lenient();
    EXPECT_FALSE(problems.empty()) << c.name;
    EXPECT_FALSE(pDb->getModelSpaceId().isNull()) << c.name;
    EXPECT_GE(entityCount(pDb->getModelSpaceId()), 1) << c.name;
  }
}

TEST(DxfReader, TrustsNoCountAFileGives)
{
  // A table that says it holds 2^31 - 1 records holds what follows it.
  const std::string text =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n5\n2\n70\n2147483647\n0\nLAYER\n5\n10\n2\nWalls\n70\n0\n"
    "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
  // The count in group 70 would mean room for about two thousand million records if it were used
  // to reserve memory. The strict read accepts the text although one record follows, so the
  // mismatch is no error either.
  const OdDbDatabasePtr pDb = load(text);
  const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject();
  EXPECT_TRUE(pLayers->has(L"Walls"));
  // The table keeps the handle its own group 5 gives, although the drawing has a layer table
  // before the file is read.
  EXPECT_EQ(pDb->getLayerTableId().getHandle(), OdDbHandle(2));
}

TEST(DxfReader, EveryCutOfAFileFailsCleanly)
{
  const std::string whole = fixtureBytes("r2000_cp1251.dxf");
  // Cuts are tried at 0, 251, 502 bytes and so on. The bound leaves at least two bytes off,
  // because a file that lacks just its last newline may still be complete. Writing size + 1 on the
  // left also avoids an unsigned wrap for an empty file.
  for (std::size_t size = 0; size + 1 < whole.size(); size += 251)
  {
    const std::string cut = whole.substr(0, size);
    const OdResult strict = errorOf([&] { load(cut); });
    // A cut can fall between two lines or inside a number or keyword, so either code is right.
    // Success is not, since the end of the file is gone in each case.
    EXPECT_TRUE(strict == eEndOfFile || strict == eDxfSyntax) << size << ": " << strict;
  }
}

TEST(DxfReader, WritesChangedValuesInTheirPlaces)
{
  const std::string original = fixtureBytes("r2018_utf8.dxf");
  const OdDbDatabasePtr pDb = load(original);
  // The line with xdata and an extension dictionary keeps both.
  const DxfOracle::Entity tagged = DxfOracle::fixtures()[4].entities.back();
  const OdDbLinePtr pLine = pDb->getOdDbObjectId(OdDbHandle(tagged.handle)).safeOpenObject(OdDb::kForWrite);
  pLine->setEndPoint(OdGePoint3d(7.5, -2.0, 0.25));
  pLine->setColorIndex(5);
  const std::string written = odDbWriteDxf(*pDb, OdDb::vAC32);
  const OdDbDatabasePtr pAgain = load(written);
  const OdDbLinePtr pRead = pAgain->getOdDbObjectId(OdDbHandle(tagged.handle)).safeOpenObject();
  // The tolerance is zero because 7.5, -2.0 and 0.25 are exact in binary and short in decimal, so
  // writing and reading may not change a bit of them.
  DbTest::expectNear(pRead->endPoint(), OdGePoint3d(7.5, -2.0, 0.25), 0.0);
  EXPECT_EQ(pRead->colorIndex(), 5);
  // Only the changed groups and the colour group differ from the file.
  const std::vector<DxfTest::Group> a = DxfTest::groupsOf(original), b = DxfTest::groupsOf(written);
  // The one added group is colour 62, which the line did not have while its colour was the
  // default. With sizes one apart, j can run one ahead of i and still stay inside b.
  ASSERT_EQ(b.size(), a.size() + 1);
  std::size_t differences = 0;
  for (std::size_t i = 0, j = 0; i < a.size(); ++i, ++j)
  {
    // Steps over the inserted colour group so that both lists are in line again. Without this, the
    // groups behind it would be compared with their neighbours and count as differences.
    if (b[j].code == 62 && a[i].code != 62)
      ++j;
    differences += !(a[i].code == b[j].code && DxfTest::sameValue(a[i].value, b[j].value));
  }
  // The three are the x, y and z of the end point, groups 11, 21 and 31. The colour is not among
  // them, as it was skipped above.
  EXPECT_EQ(differences, 3u);
  EXPECT_NE(written.find("1001\nHALDEMOR\n"), std::string::npos);
  EXPECT_NE(written.find("{ACAD_XDICTIONARY"), std::string::npos);
}

namespace
{
// Makes one line, circle, arc and ellipse, in that order. The tests below pick entities by
// position, and the golden files hold what is written of this drawing, so a change of order,
// values or calls here affects both.
OdDbDatabasePtr drawingMadeHere()
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  pDb->setINSUNITS(4);
  pDb->setLUPREC(2);
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  // The umlaut makes the name depend on the encoding: versions before R2007 write it in the
  // drawing's code page, later ones in UTF-8.
  pLayer->setName(L"Wände");
  // The table is open for writing just for this statement; the temporary pointer closes it at the
  // end.
  OdDbSymbolTablePtr(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(-4, 5.5, 0));
  DbTest::appendToModelSpace(pDb.get(), pLine);
  // A layer name is looked up in the entity's database, so the line must be appended, and the
  // layer added, before this call.
  pLine->setLayer(L"Wände");
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(3, 3, 0));
  pCircle->setRadius(0.75);
  pCircle->setColorIndex(1);
  DbTest::appendToModelSpace(pDb.get(), pCircle);
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(2);
  pArc->setStartAngle(0.5);
  pArc->setEndAngle(2.5);
  // A normal along -Z gives the arc a coordinate system of its own that differs from the world's,
  // so a reader that ignores the extrusion direction is found out.
  pArc->setNormal(OdGeVector3d(0, 0, -1));
  DbTest::appendToModelSpace(pDb.get(), pArc);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // The major axis has length 3 and the ratio is 0.25, so the minor radius is 0.75. The parameters
  // set next cut the full ellipse to the piece from 1.0 to 3.0.
  pEllipse->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(3, 0, 0), 0.25);
  pEllipse->setStartParam(1.0);
  pEllipse->setEndParam(3.0);
  DbTest::appendToModelSpace(pDb.get(), pEllipse);
  return pDb;
}

// Gives the entities in the order of the block, which lets callers compare two drawings index by
// index.
std::vector<OdDbEntityPtr> modelSpaceEntities(OdDbDatabase& db)
{
  std::vector<OdDbEntityPtr> entities;
  const OdDbBlockTableRecordPtr pBlock = db.getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    entities.push_back(pIt->entity());
  return entities;
}
} // namespace

TEST(DxfReader, ReadsBackWhatItWritesOfADrawingMadeHere)
{
  const OdDbDatabasePtr pDb = drawingMadeHere();
  // The first two versions store text in a code page, the last two in UTF-8. The same four classes
  // must come back from each of them, the ellipse from R12 included.
  for (const OdDb::DwgVersion version : {OdDb::vAC09, OdDb::vAC15, OdDb::vAC21, OdDb::vAC32})
  {
    const std::string written = odDbWriteDxf(*pDb, version);
    const OdDbDatabasePtr pRead = load(written);
    EXPECT_EQ(pRead->originalFileVersion(), version);
    EXPECT_EQ(pRead->getINSUNITS(), 4);
    EXPECT_EQ(pRead->getLUPREC(), 2);
    const std::vector<OdDbEntityPtr> made = modelSpaceEntities(*pDb), read = modelSpaceEntities(*pRead);
    // Stops the test here, since the loop and the fixed indexes below would otherwise reach past
    // the end of a shorter list.
    ASSERT_EQ(read.size(), made.size()) << version;
    for (std::size_t i = 0; i < made.size(); ++i)
    {
      EXPECT_EQ(read[i]->isA(), made[i]->isA()) << version;
      EXPECT_EQ(read[i]->objectId().getHandle(), made[i]->objectId().getHandle()) << version;
      EXPECT_EQ(read[i]->layer(), made[i]->layer()) << version;
      EXPECT_EQ(read[i]->colorIndex(), made[i]->colorIndex()) << version;
    }
    const OdDbLinePtr pLine = read[0];
    DbTest::expectNear(pLine->endPoint(), OdGePoint3d(-4, 5.5, 0), 0.0);
    const OdDbArcPtr pArc = read[2];
    // DXF keeps arc angles in degrees and the class in radians, so 0.5 is written as about 28.6479
    // and converted back. The two roundings are why this is not an exact comparison like the one
    // for the end point.
    EXPECT_NEAR(pArc->startAngle(), 0.5, 1e-14);
    EXPECT_NEAR(pArc->endAngle(), 2.5, 1e-14);
    EXPECT_TRUE(pArc->normal().isEqualTo(OdGeVector3d(0, 0, -1)));
    const OdDbEllipsePtr pEllipse = read[3];
    double start = 0.0, end = 0.0;
    pEllipse->getStartParam(start);
    pEllipse->getEndParam(end);
    EXPECT_NEAR(start, 1.0, 1e-14);
    EXPECT_NEAR(end, 3.0, 1e-14);
    EXPECT_NEAR(pEllipse->radiusRatio(), 0.25, 1e-15);
    // Written again, the drawing read gives the same text.
    EXPECT_TRUE(odDbWriteDxf(*pRead, version) == written) << version;
  }
}

// data/dxf/standin_*.dxf are this writer's output, which the oracle script has
// ezdxf read and audit; a change of the writer shows here first. The new
// output goes beside the test program to be checked and copied.
TEST(DxfReader, WritesWhatEzdxfAudited)
{
  const OdDbDatabasePtr pDb = drawingMadeHere();
  for (const auto& [version, name] : {std::make_pair(OdDb::vAC09, "standin_r12.dxf"),
                                      std::make_pair(OdDb::vAC15, "standin_r2000.dxf"),
                                      std::make_pair(OdDb::vAC32, "standin_r2018.dxf")})
  {
    DxfTest::expectGolden(name, odDbWriteDxf(*pDb, version));
  }
}

namespace
{
// A fixture with one line removed, repeated or changed, chosen by the seed.
std::string mutated(const std::string& text, std::mt19937& random)
{
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();)
  {
    // A last line without a newline makes find() return npos, which min() turns into the text's
    // length; at then passes the end and the loop stops. For "0\nEOF\n" the lines are "0" and
    // "EOF", with no empty one behind them.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // Most of these are right somewhere in a DXF file and wrong elsewhere: group codes, section
  // words, a handle, an opening or closing brace without its partner. 1e999 is beyond the range of
  // a double, and sixteen F are the largest 64-bit handle.
  static const char* const kValues[] = {"", "0", "5", "330", "SECTION", "ENDSEC", "EOF", "2A", "-1", "1e999",
                                        "FFFFFFFFFFFFFFFF", "{ACAD_REACTORS", "}", "x"};
  // The text must have at least one line, or this divides by zero. The remainder is used in place
  // of a standard distribution, whose results differ between libraries, while those of mt19937 are
  // fixed; a seed thus gives the same changes everywhere.
  const std::size_t i = random() % lines.size();
  // Removing or repeating one line shifts all that follows by one, so codes are read as values and
  // values as codes. Replacing a line keeps the pairs and spoils one group, or nothing if the same
  // text is drawn.
  switch (random() % 3)
  {
  case 0: lines.erase(lines.begin() + long(i)); break;
  case 1: lines.insert(lines.begin() + long(i), lines[i]); break;
  default: lines[i] = kValues[random() % (sizeof kValues / sizeof *kValues)]; break;
  }
  std::string out;
  for (const std::string& line : lines)
    out += line + '\n';
  return out;
}
} // namespace

// The fuzz target's rules (fuzz/SdkDxfReaderFuzz.cpp) on changed fixtures: a
// database or an OdError, and what a lenient read gives is written so that
// a strict read takes it.
TEST(DxfReader, ChangedFilesLoadOrFailCleanly)
{
  // One generator serves all files and rounds, so a round depends on those before it. To repeat a
  // failure, run from the start; a changed fixture or round count changes the later rounds too.
  std::mt19937 random(21);
  for (const char* name : {"r12_cp1252.dxf", "r2000_cp1251.dxf", "r2018_utf8.dxf"})
  {
    const std::string whole = fixtureBytes(name);
    for (int round = 0; round < 150; ++round)
    {
      const std::string text = mutated(whole, random);
      // The code is not compared, because a changed file may be good or bad; what counts is that
      // the read ends in one of the two allowed ways.
      errorOf([&] { load(text); });
      OdDbDatabasePtr pDb;
      if (errorOf([&] { pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {}); }) != eOk)
        continue;
      // The drawing is written in the version it was read from, as writing it in an older one may
      // be refused.
      const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
      OdDbDatabasePtr pAgain;
      const OdResult again = errorOf([&] { pAgain = load(written); });
      ASSERT_EQ(again, eOk) << name << " round " << round;
      // One pass through the writer must settle the drawing: reading its output and writing again
      // gives the same bytes.
      EXPECT_TRUE(odDbWriteDxf(*pAgain, pAgain->originalFileVersion()) == written) << name << " round " << round;
    }
  }
}

TEST(DxfReader, DatabasesWriteThemselvesToStreams)
{
  const OdDbDatabasePtr pDb = drawingMadeHere();
  const OdStreamBufPtr pStream = MemoryStream::create();
  pDb->writeFile(pStream.get(), OdDb::kDxf, OdDb::vAC15);
  EXPECT_TRUE(static_cast<MemoryStream&>(*pStream).bytes() == odDbWriteDxf(*pDb, OdDb::vAC15));
  // The refused call must leave the stream as it was, because the load below reads the DXF bytes
  // written before it.
  EXPECT_EQ(errorOf([&] { pDb->writeFile(pStream.get(), OdDb::kDwg, OdDb::vAC15); }), eDwgNotSupported);
  // A drawing read from a later version is not written as R12.
  const OdDbDatabasePtr pRead = load(static_cast<MemoryStream&>(*pStream).bytes());
  // The limit concerns drawings that were read: the one made here is written as R12 without an
  // error in the tests above, while this one came from R2000 text.
  EXPECT_EQ(errorOf([&] { pRead->writeFile(MemoryStream::create().get(), OdDb::kDxf, OdDb::vAC09); }),
            eNotSupported);
}

// \U+XXXX stands for characters the code page lacks, both ways.
TEST(DxfReader, EscapesCharactersTheCodePageLacks)
{
  // The name mixes three forms: an escape for a letter that ANSI_1252 does have, an escape for the
  // sum sign it lacks, and the plain byte E9. Both spellings of the letter must give the same
  // character.
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n5\n2\n70\n1\n0\nLAYER\n5\n10\n2\nCaf\\U+00E9 \\U+2211\xE9\n70\n0\n"
    "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
  const OdDbDatabasePtr pDb = load(text);
  const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject();
  EXPECT_TRUE(pLayers->has(utf8(u8"Caf\u00E9 \u2211\u00E9")));
  const OdDbDatabasePtr pMade = drawingMadeHere();
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(utf8(u8"\u2211 Stra\u00DFe"));
  OdDbSymbolTablePtr(pMade->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
  const std::string r2000 = odDbWriteDxf(*pMade, OdDb::vAC15);
  // The sharp s exists in the code page as byte DF, so the sum sign alone is escaped. The literal
  // is split because a hex escape takes all hex digits that follow, and "\xDFe" would be one
  // character.
  EXPECT_NE(r2000.find("\\U+2211 Stra\xDF" "e\n"), std::string::npos);
  const std::string r2018 = odDbWriteDxf(*pMade, OdDb::vAC32);
  // UTF-8 holds both characters, so no escape is written.
  EXPECT_NE(r2018.find(u8"\u2211 Stra\u00DFe\n"), std::string::npos);
  for (const std::string* pText : {&r2000, &r2018})
  {
    const OdDbDatabasePtr pRead = load(*pText);
    const OdDbSymbolTablePtr pReadLayers = pRead->getLayerTableId().safeOpenObject();
    EXPECT_TRUE(pReadLayers->has(utf8(u8"\u2211 Stra\u00DFe")));
  }
}

TEST(DxfReader, KeepsVertexDataBesideItsVertexWhenTheVerticesChange)
{
  // Each vertex carries a group the polyline does not model (91), and the
  // record a constant width of 0: both come back as read.
  const std::string text = drawingOf(
    "0\nLWPOLYLINE\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n3\n70\n0\n43\n0.0\n"
    "10\n0\n20\n0\n91\n7\n10\n1\n20\n0\n91\n8\n42\n0.5\n10\n2\n20\n1\n91\n9\n");
  const OdDbDatabasePtr pDb = load(text);
  const std::string same = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  // Just the ENTITIES sections are compared, so whatever the writer adds in other sections does
  // not matter.
  expectSameGroups(DxfTest::sectionText(text, "ENTITIES"), DxfTest::sectionText(same, "ENTITIES"), "unchanged");
  const OdDbPolylinePtr pLine = pDb->getOdDbObjectId(OdDbHandle(0x2B)).safeOpenObject(OdDb::kForWrite);
  // The vertices were (0,0), (1,0) with bulge 0.5, and (2,1). Without the first and with (3,3)
  // added at index 2, they are (1,0), (2,1), (3,3), which gives the bulges 0.5, 0 and -0.25
  // expected below.
  pLine->removeVertexAt(0);
  pLine->addVertexAt(2, OdGePoint2d(3, 3), -0.25, 0.1, 0.2);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbPolylinePtr pBack = OdDbPolyline::cast(load(written)->getOdDbObjectId(OdDbHandle(0x2B)).openObject());
  ASSERT_EQ(pBack->numVerts(), 3u);
  const double bulges[] = {0.5, 0.0, -0.25};
  for (unsigned int i = 0; i < 3; ++i)
  {
    OdGePoint2d a, b;
    pLine->getPointAt(i, a);
    pBack->getPointAt(i, b);
    EXPECT_TRUE(a == b) << i;
    EXPECT_EQ(pBack->getBulgeAt(i), bulges[i]) << i;
    double s = 0.0, e = 0.0;
    pBack->getWidthsAt(i, s, e);
    // The added vertex alone has widths, 0.1 to 0.2. The constant width of 0 from the file must
    // not override them when the text is read back.
    EXPECT_EQ(s, i == 2 ? 0.1 : 0.0) << i;
    EXPECT_EQ(e, i == 2 ? 0.2 : 0.0) << i;
  }
  // The unmodelled groups stay, in their order.
  std::vector<std::string> kept;
  for (const Group& group : groupsOf(written))
    if (group.code == 91)
      kept.push_back(group.value);
  // The 7 stays although the vertex it followed was removed. The check covers the values and their
  // order, not which vertex each now follows.
  EXPECT_EQ(kept, (std::vector<std::string>{"7", "8", "9"}));
}

TEST(DxfReader, WritesNoMissingOwnerAStrictReadRefuses)
{
  // An R12 line and a stray vertex (kept whole) naming owners the file
  // lacks load leniently; what is written of them loads strictly.
  const std::string text = drawingOf(
    "0\nLINE\n5\nF\n330\nC\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
    "0\nVERTEX\n5\n1C\n330\n15\n8\n0\n10\n0\n20\n0\n30\n0\n70\n0\n",
    "AC1009");
  const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  // A strict read throws for an owner that does not exist, so the written text may not name C or
  // 15 as owner unless an object has that handle.
  EXPECT_NO_THROW(load(written));
}

namespace
{
// A line from (0,0,0) to (1,1,0) with the handle, in hex, and the layer name given. The layer need
// not exist in the text, which is how the tests make the reader create it.
std::string lineOn(const char* handle, const char* layer)
{
  return std::string("0\nLINE\n5\n") + handle + "\n100\nAcDbEntity\n8\n" + layer +
         "\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
}
} // namespace

TEST(DxfReader, MadeLayersTakeNoHandleTheFileGivesOrNames)
{
  // Without TABLES every layer is made; the handle after 2A is the file's
  // next line's, or one that a viewport or an owner names and no object has.
  struct Case
  {
    const char* name;
    std::string entities;
    // Set where the strict read must take the text as well; the lenient read is made in each case.
    bool strict;
    // The largest handle in the text, whether an object has it or a group just refers to it. In
    // the second case the viewport is 2C and its group 331 names 2B, so a layer made with 2B would
    // become the target of that reference.
    OdUInt64 highestNamed;
  };
  const Case cases[] = {
    {"a later object's handle", lineOn("2A", "A") + lineOn("2B", "0"), true, 0x2B},
    {"a handle only named", lineOn("2A", "A") + "0\nVIEWPORT\n5\n2C\n100\nAcDbEntity\n8\n0\n100\nAcDbViewport\n"
                                                "10\n0\n20\n0\n30\n0\n40\n1\n41\n1\n69\n2\n331\n2B\n",
     false, 0x2C},
    {"an owner only named", lineOn("2A", "A") + "0\nTHING\n5\n30\n330\n31\n", false, 0x31},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string text = drawingOf(c.entities);
    if (c.strict)
    {
      EXPECT_NO_THROW(load(text));
    }
    const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
    const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject();
    for (const wchar_t* name : {L"0", L"A"})
    {
      const OdDbObjectId layer = pLayers->getAt(name);
      ASSERT_FALSE(layer.isNull());
      EXPECT_GT(OdUInt64(layer.getHandle()), c.highestNamed);
      // $HANDSEED is the next free handle, so it must lie above the made layers too, or a later
      // object could be given one of theirs.
      EXPECT_LT(OdUInt64(layer.getHandle()), OdUInt64(pDb->handseed()));
    }
    const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    EXPECT_NO_THROW(load(written));
  }
}

TEST(DxfReader, WritesOfDamagedHandlesAndOwnersWhatAStrictReadTakes)
{
  // What is written of each loads strictly. A record whose handle is no
  // handle, or one used before, gets a new one, and a second handle group
  // behind it stays a group of the record; an owner is read outside {...}
  // blocks however stray 102 groups lie around them.
  struct Case
  {
    const char* name;
    std::string entities;
    bool damaged; // loads leniently only
  };
  const std::string thing = "0\nTHING\n";
  // In the first case PORT is no hex number, so THING needs a new handle. Its second group 5 still
  // says 2A, the line's handle, and must be written as plain data that a strict read does not take
  // for a duplicate.
  const Case cases[] = {
    {"no handle, then a used one", lineOn("2A", "0") + thing + "5\nPORT\n5\n2A\n", true},
    {"a second group, then a used one", lineOn("2A", "0") + thing + "2\nX\n5\nPORT\n5\n2A\n", true},
    {"a handle used twice", lineOn("2A", "0") + lineOn("2A", "0") + thing + "5\n40\n330\n2B\n", true},
    {"an owner inside reactors after a stray 102",
     "0\nLINE\n5\n2A\n102\nA\n102\n{ACAD_REACTORS\n330\n2B\n102\n}\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n"
     "10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n",
     false},
    {"a reactor block naming no object behind two handle groups",
     lineOn("2A", "0") + thing + "5\nPORT\n5\n2A\n102\n{ACAD_REACTORS\n330\n2B\n102\n}\n", true},
    {"a handle group behind a reactor block naming no object",
     lineOn("2A", "0") + thing + "102\n{ACAD_REACTORS\n330\n2B\n102\n}\n5\n2A\n", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string text = drawingOf(c.entities);
    if (c.damaged)
    {
      // Proves that the text itself is refused, so that the strict load of the written text below
      // shows what the reader and writer mended.
      EXPECT_THROW(load(text), OdError);
    }
    const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
    const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    EXPECT_NO_THROW(load(written));
  }
}

TEST(DxfReader, TakesHighGroupsBeforeTheFirstApplicationAsTheRecords)
{
  // A stray group of code 1000 or more inside the root dictionary: its
  // entries after it are still entries, read and written as such, so the
  // one naming no object (dropped, which a lenient read tells) is not
  // written back.
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + kLine +
    "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n10330\n0\n100\nAcDbDictionary\n"
    "3\nA\n350\nD\n3\nB\n350\n2A\n0\nENDSEC\n0\nEOF\n";
  // An entry that names no object is no error for the strict read; the lenient one reports it.
  EXPECT_NO_THROW(load(text));
  int dropped = 0;
  const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [&](const OdString& problem) {
    // find() gives -1 when the message lacks the text, so each matching problem adds one. This
    // ties the test to the exact wording of the message.
    dropped += problem.find(L"the dictionary C names the missing object D as \"A\"; the entry is dropped") >= 0;
  });
  EXPECT_EQ(dropped, 1);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  OdDbDatabasePtr pAgain;
  ASSERT_NO_THROW(pAgain = load(written));
  const OdDbDictionaryPtr pRoot = pAgain->getNamedObjectsDictionaryId().safeOpenObject();
  EXPECT_TRUE(pRoot->getAt(L"A").isNull());
  // B points at 2A, the line in ENTITIES, so it must survive. Together with A's absence this shows
  // that entries behind the stray group are still handled one by one.
  EXPECT_FALSE(pRoot->getAt(L"B").isNull());
}
