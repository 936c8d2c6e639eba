// Damaged drawings and comment groups (data/dxf/damaged, made by
// tests/sdk/oracles/dxf_recover_oracle.py): the strict read names what is
// wrong and where, recoverFile repairs each damage with one line of its audit
// report and keeps every entity of the drawing before its damage (ezdxf's
// counts of it, data/text/dxf_damaged.txt), and what it writes reads back the
// same; the oracle has ezdxf audit that output (data/dxf/damaged/written).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/core/DbHostAppServices.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfMappers.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "support/AuditRecorder.h"
#include "support/DbTestUtil.h"
#include "support/DxfFixture.h"
#include "support/DxfTestUtil.h"
#include "support/ErrorOf.h"
#include "support/MemoryStream.h"
#include "support/OracleTable.h"

namespace
{
using DxfTest::fixtureBytes;
using DxfTest::load;

std::string utf8Of(const OdString& text)
{
  return std::string(QString::fromWCharArray(text.c_str()).toUtf8().constData());
}

// The model space's entities by DXF name, as "ARC:1,CIRCLE:1".
std::string countsOf(OdDbDatabase& db)
{
  std::map<std::string, int> kinds;
  const OdDbBlockTableRecordPtr pSpace = db.getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbEntityPtr pEntity = pIt->entity();
    const OdDbDxfProxyEntityPtr pProxy = OdDbDxfProxyEntity::cast(pEntity);
    ++kinds[pProxy.isNull() ? utf8Of(pEntity->isA()->dxfName()) : pProxy->dxfGroups().front().value];
  }
  std::string text;
  for (const auto& [kind, count] : kinds)
    text += (text.empty() ? "" : ",") + kind + ":" + std::to_string(count);
  return text;
}

// What ezdxf's recover gives of each file: its version and counts; "-" for
// a file it recovers nothing of.
std::map<std::string, std::string> ezdxfCounts()
{
  std::map<std::string, std::string> counts;
  for (const OracleRecord& r : oracleRecords("dxf_damaged.txt"))
    counts[r.text(0)] = r.size() > 2 ? r.text(2) : std::string();
  return counts;
}

struct Damage
{
  const char* file;
  const char* base;       // the drawing before the damage
  OdResult strict;        // what a strict read throws; eOk where it loads
  const char* strictLine; // "DXF line N:" the strict error starts with, or null
  std::vector<const char*> audit; // the audit report's lines, each a part of one
};

const Damage kDamages[] = {
  {"comments_r2000.dxf", "base_r2000.dxf", eOk, nullptr, {}},
  {"comments_r12.dxf", "base_r12_nohandles.dxf", eOk, nullptr, {}},
  {"unknown_section_r2000.dxf", "base_r2000.dxf", eOk, nullptr, {}},
  {"header_vars_outside_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 16:",
   {"line 16: header variables outside any section are read as the header's"}},
  {"header_vars_outside_r12.dxf", "base_r12_nohandles.dxf", eDxfSyntax, "DXF line 16:",
   {"line 16: header variables outside any section"}},
  {"header_endsec_early_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 16:",
   {"line 16: header variables outside any section are read as the header's"}},
  {"no_section_group_r12.dxf", "base_r12_nohandles.dxf", eDxfSyntax, "DXF line 100:",
   {"line 100: a section lacks its SECTION group"}},
  {"no_endsec_tables_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 1720:",
   {"line 1720: the section TABLES does not end with ENDSEC"}},
  {"no_endsec_blocks_r12.dxf", "base_r12_handles.dxf", eDxfSyntax, "DXF line 1076:",
   {"line 1076: the section BLOCKS does not end with ENDSEC"}},
  {"stray_endsec_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 1722:",
   {"line 1722: an ENDSEC outside any section"}},
  {"no_eof_r2000.dxf", "base_r2000.dxf", eEndOfFile, "DXF line 3078:", {"line 3078: the file ends before its EOF"}},
  {"cut_r12.dxf", "base_r12_nohandles.dxf", eEndOfFile, "DXF line 189:",
   {"the file ends inside a group in the section ENTITIES"}},
  {"cut_r12_handles.dxf", "base_r12_handles.dxf", eEndOfFile, "DXF line 1227:",
   {"line 1227: the file ends inside a group in the section ENTITIES"}},
  {"repeated_entities_r2000.dxf", "base_r2000.dxf", eDxfSyntax, nullptr, {"the section ENTITIES appears twice"}},
  {"no_blocks_r2000.dxf", "base_r2000.dxf", eOk, nullptr, {"no BLOCKS section"}},
  {"no_tables_r2000.dxf", "base_r2000.dxf", eDxfSyntax, nullptr,
   {"no TABLES section", "the object 30 does not exist; 33 and 1 other", "the object 17 does not exist; 35 and 7 other",
    "1E names the missing object 1B"}},
  {"line_in_tables_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 1228:",
   {"line 1228: entities in the section TABLES are read into the drawing"}},
  {"circle_outside_r12.dxf", "base_r12_nohandles.dxf", eDxfSyntax, "DXF line 100:",
   {"line 100: entities outside any section"}},
  {"arc_in_objects_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 3052:",
   {"line 3052: entities in the section OBJECTS"}},
  {"insert_zero_scale_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 1959:",
   {"line 1959: INSERT 38: the scale factor 43 is 0; 1 is taken"}},
  {"insert_zero_scale_r12.dxf", "base_r12_nohandles.dxf", eDxfSyntax, "DXF line 131:",
   {"line 131: INSERT: the scale factor 43 is 0"}},
  {"circle_zero_normal_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 1913:",
   {"line 1913: CIRCLE 36: the vector 210 is of zero length"}},
  {"arc_long_normal_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 1933:",
   {"line 1933: ARC 37: the vector 210 is 2 long"}},
  {"mtext_bad_attachment_r2000.dxf", "base_r2000.dxf", eDxfSyntax, "DXF line 2033:",
   {"line 2033: MTEXT 3C: the attachment 71 = 12 is none"}},
};

std::string damaged(const char* file)
{
  return fixtureBytes((std::string("damaged/") + file).c_str());
}

OdDbDatabasePtr recovered(const std::string& bytes, AuditRecorder& audit)
{
  static OdStaticRxObject<DbTest::Services> s_services;
  return s_services.recoverFile(MemoryStream::create(bytes, L"damaged.dxf"), &audit);
}
} // namespace

TEST(DxfRecover, StrictReadNamesTheDamageAndItsLine)
{
  for (const Damage& c : kDamages)
  {
    const std::string bytes = damaged(c.file);
    try
    {
      load(bytes);
      EXPECT_EQ(c.strict, eOk) << c.file;
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), c.strict) << c.file;
      if (c.strictLine)
      {
        EXPECT_EQ(utf8Of(error.description()).rfind(c.strictLine, 0), 0u) << c.file << ": "
                                                                          << utf8Of(error.description());
      }
    }
  }
}

TEST(DxfRecover, EachRepairIsOneLineAndEveryEntityIsKept)
{
  const std::map<std::string, std::string> ezdxf = ezdxfCounts();
  for (const Damage& c : kDamages)
  {
    AuditRecorder audit;
    const OdDbDatabasePtr pDb = recovered(damaged(c.file), audit);
    ASSERT_EQ(audit.errors.size(), c.audit.size()) << c.file;
    EXPECT_EQ(audit.numErrors(), int(c.audit.size())) << c.file;
    for (std::size_t i = 0; i < c.audit.size(); ++i)
      EXPECT_NE(utf8Of(audit.errors[i]).find(c.audit[i]), std::string::npos)
        << c.file << ": " << utf8Of(audit.errors[i]);
    // ezdxf drops misplaced entities and recovers nothing of a cut file:
    // the drawing before the damage is the measure.
    EXPECT_EQ(countsOf(*pDb), ezdxf.at(c.base)) << c.file;
  }
}

TEST(DxfRecover, RecoveredDrawingsSaveAndReloadWithTheSameEntities)
{
  for (const Damage& c : kDamages)
  {
    AuditRecorder audit;
    const OdDbDatabasePtr pDb = recovered(damaged(c.file), audit);
    const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    OdDbDatabasePtr pAgain;
    ASSERT_NO_THROW(pAgain = load(written)) << c.file;
    EXPECT_EQ(countsOf(*pAgain), countsOf(*pDb)) << c.file;
    EXPECT_TRUE(odDbWriteDxf(*pAgain, pAgain->originalFileVersion()) == written) << c.file;
    EXPECT_TRUE(DbTest::sameAsGolden((std::string("damaged/written/") + c.file).c_str(), written)) << c.file;
  }
}

// 999 groups are comments wherever they stand, never data: a drawing with
// them is the drawing without them.
TEST(DxfRecover, CommentsAreSkippedEverywhere)
{
  for (const auto& [withComments, without] : {std::make_pair("comments_r2000.dxf", "base_r2000.dxf"),
                                              std::make_pair("comments_r12.dxf", "base_r12_nohandles.dxf")})
  {
    const OdDbDatabasePtr pDb = load(damaged(withComments)), pBase = load(damaged(without));
    EXPECT_TRUE(odDbWriteDxf(*pDb, pDb->originalFileVersion()) == odDbWriteDxf(*pBase, pBase->originalFileVersion()))
      << withComments;
  }
  // A writer's name first, as many writers put it, and a comment before EOF.
  const std::string text = "999\nsome library 1.2\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n999\nin a record\n10\n1\n"
                           "20\n2\n11\n3\n21\n4\n0\nENDSEC\n999\nlast\n0\nEOF\n";
  const OdDbDatabasePtr pDb = load(text);
  EXPECT_EQ(countsOf(*pDb), "LINE:1");
  EXPECT_EQ(odDbWriteDxf(*pDb, OdDb::vAC09).find("999"), std::string::npos);
  // A section of another program's keeps its groups as read, comments too.
  const std::string kept = "0\nSECTION\n2\nTHEIRS\n999\nnote\n1\nvalue\n0\nENDSEC\n0\nEOF\n";
  EXPECT_NE(odDbWriteDxf(*load(kept), OdDb::vAC09).find("999\nnote\n  1\nvalue\n"), std::string::npos);
}

// A mirror (-1, 1, 0): the zero factor no reference holds is repaired, the
// mirror stays, in the database, in what is written and read back.
TEST(DxfRecover, TheInsertMirrorSurvives)
{
  for (const char* file : {"insert_zero_scale_r2000.dxf", "insert_zero_scale_r12.dxf"})
  {
    AuditRecorder audit;
    const OdDbDatabasePtr pDb = recovered(damaged(file), audit);
    const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    for (const OdDbDatabasePtr& pRead : {pDb, load(written)})
    {
      const OdDbBlockTableRecordPtr pSpace = pRead->getModelSpaceId().safeOpenObject();
      int inserts = 0;
      for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
        if (const OdDbBlockReferencePtr pInsert = OdDbBlockReference::cast(pIt->entity()); !pInsert.isNull())
        {
          ++inserts;
          EXPECT_EQ(pInsert->scaleFactors(), OdGeScale3d(-1, 1, 1)) << file;
        }
      EXPECT_EQ(inserts, 1) << file;
    }
    EXPECT_NE(DxfTest::sectionText(written, "ENTITIES").find("41\n-1.0\n"), std::string::npos) << file;
  }
}

namespace
{
// The handles of the records written, and the seed the header gives.
struct HandleUse
{
  int records = 0;
  int withHandle = 0;
  OdUInt64 highest = 0;
  OdUInt64 seed = 0;
  bool handling = false;
};

HandleUse handleUseOf(const std::string& text)
{
  HandleUse use;
  const std::vector<DxfTest::Group> groups = DxfTest::groupsOf(text);
  for (std::size_t i = 0; i < groups.size(); ++i)
  {
    const DxfTest::Group& g = groups[i];
    if (g.code == 9 && i + 1 < groups.size())
    {
      use.seed = g.value == "$HANDSEED" ? odDbDxfToHandle(groups[i + 1].value) : use.seed;
      use.handling = use.handling || (g.value == "$HANDLING" && groups[i + 1].value == "1");
    }
    // Class records have no handles.
    static const char* const kStructure[] = {"SECTION", "ENDSEC", "TABLE", "ENDTAB", "EOF", "CLASS"};
    if (g.code != 0 || std::find(std::begin(kStructure), std::end(kStructure), g.value) != std::end(kStructure))
      continue;
    ++use.records;
    for (std::size_t k = i + 1; k < groups.size() && k < i + 3; ++k)
      if (groups[k].code == 5 || groups[k].code == 105)
      {
        ++use.withHandle;
        use.highest = std::max(use.highest, odDbDxfToHandle(groups[k].value));
        break;
      }
  }
  return use;
}
} // namespace

// One scheme of handles: every record has one below $HANDSEED (and R12 says
// $HANDLING 1), or (R12 read without handles) none has.
TEST(DxfRecover, WritesOneSchemeOfHandles)
{
  for (const char* file : {"base_r12_nohandles.dxf", "circle_outside_r12.dxf", "base_r12_handles.dxf", "base_r2000.dxf",
                           "base_r2018.dxf", "no_tables_r2000.dxf", "no_blocks_r2000.dxf"})
  {
    AuditRecorder audit;
    const OdDbDatabasePtr pDb = recovered(damaged(file), audit);
    const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    const HandleUse use = handleUseOf(written);
    ASSERT_GT(use.records, 10) << file;
    EXPECT_TRUE(DbTest::sameAsGolden((std::string("damaged/written/") + file).c_str(), written)) << file;
    if (std::string(file).find("nohandles") != std::string::npos || std::string(file) == "circle_outside_r12.dxf")
    {
      EXPECT_EQ(use.withHandle, 0) << file;
      EXPECT_EQ(written.find("$HANDSEED"), std::string::npos) << file;
      continue;
    }
    EXPECT_EQ(use.withHandle, use.records) << file;
    EXPECT_GT(use.seed, use.highest) << file;
    EXPECT_EQ(use.handling, pDb->originalFileVersion() == OdDb::vAC09) << file;
  }
}

// A drawing made here written as R12 gets handles on every record too.
TEST(DxfRecover, ADrawingMadeHereHasHandlesInR12)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 1, 0));
  DbTest::appendToModelSpace(pDb.get(), pLine);
  const HandleUse use = handleUseOf(odDbWriteDxf(*pDb, OdDb::vAC09));
  EXPECT_EQ(use.withHandle, use.records);
  EXPECT_GT(use.seed, use.highest);
  EXPECT_TRUE(use.handling);
}

// An R12 file with handles and a BLOCK_RECORD table of its own, which is
// written back: the block record of the paper space it lacks is written
// there with a handle too, the same from save to save.
TEST(DxfRecover, AMadeBlockRecordInAnR12BlockRecordTableHasAHandle)
{
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
    "0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n70\n1\n0\nBLOCK_RECORD\n5\n1F\n2\n*Model_Space\n0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n30\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n"
    "0\nEOF\n";
  const std::string written = odDbWriteDxf(*DxfTest::load(text), OdDb::vAC09);
  EXPECT_NE(DxfTest::sectionText(written, "TABLES").find("*Paper_Space"), std::string::npos);
  const HandleUse use = handleUseOf(written);
  EXPECT_EQ(use.withHandle, use.records);
  EXPECT_GT(use.seed, use.highest);
  EXPECT_EQ(odDbWriteDxf(*DxfTest::load(written), OdDb::vAC09), written);
}

// The DXF fuzz target's rules (fuzz/SdkDxfReaderFuzz.cpp) on its checked-in
// seeds, the damaged and commented drawings among them: what a strict read
// takes a lenient one takes into the same drawing, and what a lenient read
// gives is written so that a strict read takes it.
TEST(DxfRecover, FuzzSeedsKeepStrictWithinLenient)
{
  const QDir seeds(QStringLiteral(HALDEMOR_TEST_SOURCE_DIR "/../fuzz/seeds/SdkDxfReaderFuzz"));
  const QStringList names = seeds.entryList(QDir::Files);
  ASSERT_GE(names.size(), 20);
  int damaged = 0;
  for (const QString& name : names)
  {
    QFile file(seeds.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const std::string bytes = file.readAll().toStdString();
    OdDbDatabasePtr pStrict, pLenient;
    errorOf([&] { pStrict = load(bytes); });
    const OdResult lenient =
      errorOf([&] { pLenient = odDbReadDxf(bytes.data(), bytes.size(), [](const OdString&) {}); });
    if (!pStrict.isNull())
    {
      ASSERT_EQ(lenient, eOk) << name.toStdString();
    }
    if (pLenient.isNull())
      continue;
    damaged += pStrict.isNull();
    const std::string written = odDbWriteDxf(*pLenient, pLenient->originalFileVersion());
    if (!pStrict.isNull())
    {
      EXPECT_TRUE(odDbWriteDxf(*pStrict, pStrict->originalFileVersion()) == written) << name.toStdString();
    }
    EXPECT_NO_THROW(load(written)) << name.toStdString();
  }
  // The damaged seeds a strict read refuses and a lenient one recovers.
  EXPECT_GE(damaged, 15);
}

// The end of the bytes may cut the last record short: a mapped one is read
// with the values it has, one kept only as read is dropped, which no other
// reader could take; a line tells both.
TEST(DxfRecover, ACutRecordOfAnUnknownKindIsDropped)
{
  const std::string head = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n";
  for (const auto& [last, counts] : {std::make_pair("0\nCIRCLE\n8\n0\n10\n1\n", "CIRCLE:1,LINE:1"),
                                     std::make_pair("0\nTHING\n8\n0\n10\n1\n", "LINE:1")})
  {
    const std::string text = head + last;
    EXPECT_EQ(errorOf([&] { load(text); }), eEndOfFile) << last;
    AuditRecorder audit;
    const OdDbDatabasePtr pDb = recovered(text, audit);
    EXPECT_EQ(countsOf(*pDb), counts) << last;
    ASSERT_EQ(audit.errors.size(), 1u) << last;
    EXPECT_EQ(utf8Of(audit.errors[0]).find("but for its last record") != std::string::npos,
              std::string(counts) == "LINE:1")
      << utf8Of(audit.errors[0]);
  }
}
