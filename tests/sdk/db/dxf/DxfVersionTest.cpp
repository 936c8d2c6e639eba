// Loaded drawings written in other versions, the precision of reals
// and the header variables the writer gives their values.
#include <gtest/gtest.h>

#include <string>

#include "db/entities/DbCircle.h"
#include "db/dxf/DbDxfIo.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "sdk/db/dxf/DxfOracle.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/MemoryStream.h"

using DbTest::errorOf;
using DxfTest::fixtureBytes;
using DxfTest::load;

namespace
{
OdString utf8(const std::string& text)
{
  return OdString(text.c_str(), CP_UTF_8);
}

// The layer names of the drawing, in table order.
std::vector<OdString> layerNames(const OdDbDatabase& db)
{
  std::vector<OdString> names;
  const OdDbSymbolTablePtr pLayers = db.getLayerTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pLayers->newIterator(); !pIt->done(); pIt->step())
    names.push_back(pIt->getRecord()->getName());
  return names;
}
} // namespace

// A loaded drawing of R13 or later is written in every later version with
// its text moved between the code page and UTF-8; read back it is the same
// drawing, and written in its own version again it gives its own groups.
TEST(DxfVersion, LoadedDrawingsAreWrittenInOtherVersions)
{
  for (const DxfOracle::Fixture& fixture : DxfOracle::fixtures())
  {
    if (fixture.version == OdDb::vAC09)
      continue;
    const std::string original = fixtureBytes(fixture.file.c_str());
    const OdDbDatabasePtr pDb = load(original);
    for (const OdDb::DwgVersion version : {OdDb::vAC15, OdDb::vAC18, OdDb::vAC21, OdDb::vAC24, OdDb::vAC32})
    {
      const std::string where = fixture.file + " as " + std::to_string(version);
      const OdDbDatabasePtr pRead = load(odDbWriteDxf(*pDb, version));
      EXPECT_EQ(pRead->originalFileVersion(), version) << where;
      EXPECT_EQ(layerNames(*pRead), layerNames(*pDb)) << where;
      EXPECT_TRUE(layerNames(*pRead) == layerNames(*pDb)) << where;
      EXPECT_EQ(pRead->getLayerTableId().getHandle(), pDb->getLayerTableId().getHandle()) << where;
      for (const DxfOracle::Entity& entity : fixture.entities)
      {
        const OdDbEntityPtr pEntity = pRead->getOdDbObjectId(OdDbHandle(entity.handle)).safeOpenObject();
        EXPECT_EQ(pEntity->layer(), utf8(entity.layer)) << where;
      }
      EXPECT_EQ(OdDbLayoutPtr(pRead->findLayoutNamed(L"Sheet A").safeOpenObject())->getTabOrder(), 3) << where;
      // Back in the file's own version, every group is the file's.
      DxfTest::expectSameGroups(original, odDbWriteDxf(*pRead, pDb->originalFileVersion()), where.c_str());
    }
    EXPECT_EQ(errorOf([&] { odDbWriteDxf(*pDb, OdDb::vAC09); }), eNotSupported) << fixture.file;
  }
  const OdDbDatabasePtr pR12 = load(fixtureBytes("r12_cp1252.dxf"));
  EXPECT_EQ(errorOf([&] { odDbWriteDxf(*pR12, OdDb::vAC15); }), eNotSupported);
}

// data/dxf/standin_layouts_as_r2000.dxf and standin_r2000_as_r2018.dxf:
// ezdxf's fixtures written in another version; the oracle script has ezdxf
// audit them.
TEST(DxfVersion, WritesOtherVersionsEzdxfAudited)
{
  for (const auto& [file, version, golden] :
       {std::make_tuple("layouts_r2018.dxf", OdDb::vAC15, "standin_layouts_as_r2000.dxf"),
        std::make_tuple("r2000_cp1251.dxf", OdDb::vAC32, "standin_r2000_as_r2018.dxf")})
    DxfTest::expectGolden(golden, odDbWriteDxf(*load(fixtureBytes(file)), version));
}

TEST(DxfVersion, RealsHaveThePrecisionAsked)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(1.0 / 3.0, 0.1 + 0.2, 1234.5678));
  pCircle->setRadius(2);
  DbTest::appendToModelSpace(pDb.get(), pCircle);
  const auto centreOf = [&](int precision) {
    const OdDbCirclePtr pBack = load(odDbWriteDxf(*pDb, OdDb::vAC15, precision))
                                  ->getOdDbObjectId(pCircle->objectId().getHandle())
                                  .safeOpenObject();
    return pBack->center();
  };
  // Exact from 16 on, the default of writeFile.
  for (const int precision : {16, 17})
    EXPECT_EQ(centreOf(precision), pCircle->center()) << precision;
  EXPECT_EQ(centreOf(6), OdGePoint3d(0.333333, 0.3, 1234.57));
  EXPECT_EQ(centreOf(1), OdGePoint3d(0.3, 0.3, 1000));
  EXPECT_EQ(errorOf([&] { odDbWriteDxf(*pDb, OdDb::vAC15, 0); }), eInvalidInput);
  const OdStreamBufPtr pStream = MemoryStream::create();
  pDb->writeFile(pStream.get(), OdDb::kDxf, OdDb::vAC15, false, 6);
  EXPECT_TRUE(static_cast<MemoryStream&>(*pStream).bytes() == odDbWriteDxf(*pDb, OdDb::vAC15, 6));
}

// A variable a file repeats, one of them with a bad value, is written with
// the drawing's value in both places, so that a strict read takes it.
TEST(DxfVersion, RepeatedHeaderVariablesGetTheValueEverywhere)
{
  const std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n9\n$INSUNITS\n5\n1B\n"
                           "0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
  const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  EXPECT_EQ(load(written)->getINSUNITS(), 4);
  int places = 0;
  const std::vector<DxfTest::Group> groups = DxfTest::groupsOf(written);
  for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    if (groups[i].code == 9 && groups[i].value == "$INSUNITS")
      places += groups[i + 1].code == 70 && groups[i + 1].value == "4" ? 1 : 100;
  EXPECT_EQ(places, 2);
}

// A section of a name the reader does not know, a NUL byte in it included,
// is written back under its whole name.
TEST(DxfVersion, KeptSectionsKeepTheirWholeName)
{
  const std::string name("HEADER\0", 7);
  const std::string text = "0\nSECTION\n2\n" + name + "\n9\n$X\n1\nA\n0\nENDSEC\n0\nEOF\n";
  const OdDbDatabasePtr pDb = load(text);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  EXPECT_NE(written.find("\n" + name + "\n"), std::string::npos);
  EXPECT_TRUE(odDbWriteDxf(*load(written), OdDb::vAC09) == written);
}

// A 102 group that opens a block without closing it opens none: the groups
// after it are read and written as any others.
TEST(DxfVersion, AnUnclosedBlockOpensNone)
{
  const std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                           "0\nLINE\n5\n2A\n102\n{OPEN\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\nx\n0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
  const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  EXPECT_EQ(written.find("\nx\n"), std::string::npos);
  EXPECT_TRUE(odDbWriteDxf(*load(written), pDb->originalFileVersion()) == written);
}

// The groups of a closed {...} block are the block's: no mapper reads them,
// and the writer gives them back as they were.
TEST(DxfVersion, GroupsOfBlocksAreNoMappers)
{
  const std::string text = "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n102\n{APP\n10\nx\n102\n}\n8\n0\n10\n1.5\n"
                           "0\nENDSEC\n0\nEOF\n";
  const OdDbDatabasePtr pDb = load(text);
  EXPECT_EQ(OdDbLinePtr(pDb->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject())->startPoint().x, 1.5);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  EXPECT_NE(written.find("{APP\n 10\nx\n102\n}"), std::string::npos);
  EXPECT_NO_THROW(load(written));
}

// Groups after the start of the extended data are no mapper's either; a
// lenient read's drawing writes so that a strict read takes it.
TEST(DxfVersion, GroupsAfterTheExtendedDataAreNoMappers)
{
  const std::string text = "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n8\n0\n10\n1.5\n1001\nAPP\n10\nx\n1000\ny\n"
                           "0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
  const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
  EXPECT_EQ(OdDbLinePtr(pDb->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject())->startPoint().x, 1.5);
  EXPECT_NO_THROW(load(odDbWriteDxf(*pDb, pDb->originalFileVersion())));
}
