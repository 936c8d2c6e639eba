// Standard linetypes from the library's own inch.lin and mm.lin, and the
// automatic dimension split switch of the drawings ezdxf wrote.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "core/WyString.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryVar.h"
#include "db/dxf/DbDxfIo.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "support/DxfFixture.h"
#include "support/FileContent.h"
#include "support/FifoWriter.h"

namespace
{
// The directory macro and the relative part are joined at compile time, so the tests read the
// support files from the source tree and need no copies of them. The name is taken as Latin-1.
QString supportFile(const char* name)
{
  return QStringLiteral(HALDEMOR_TEST_DATA_DIR "/../HALDEMOR/documents/support/") + QString::fromLatin1(name);
}

// gtest builds a new fixture for each test, so entries a test adds to, replaces in or clears from
// m_foundFiles do not reach the next one.
class LinetypesTest : public ::testing::Test
{
protected:
  void SetUp() override { m_host.services.m_foundFiles["mm.lin"] = supportFile("mm.lin"); }

  OdDbSymbolTablePtr table(const OdDbDatabase& db) const { return db.getLinetypeTableId().safeOpenObject(); }

  // As a fixture member the host outlives the databases, which are locals of the test bodies and
  // go first.
  CWyFakeHost m_host;
};
} // namespace

TEST_F(LinetypesTest, MetricDrawingsLoadFromMmLinAndImperialOnesFromInchLin)
{
  const OdSmartPtr<CWyFakeDatabase> pMetric = CWyFakeDatabase::create(), pImperial = CWyFakeDatabase::create();
  pMetric->setMEASUREMENT(1);
  // One name in another case, one the file does not define and one metric ISO name. The result
  // keeps a slot for each name in this order, so the unknown one shows as a null id in the middle.
  const std::vector<CWyString> names{L"center", L"NOSUCH", L"ISO02W100"};
  // Drops hints recorded earlier, so that the comparison below counts this call's searches alone:
  // one search for three names.
  m_host.services.m_findFileHints.clear();
  const OdArray<OdDbObjectId> ids = CWyUtils::LoadLineType(pMetric.get(), names);
  EXPECT_EQ(m_host.services.m_findFileHints, std::vector<int>{0});
  ASSERT_EQ(ids.size(), 3u);
  const OdDbLinetypeTableRecordPtr pCenter = ids[0].safeOpenObject();
  // The record carries the spelling of the file, not the "center" that was asked for.
  EXPECT_EQ(pCenter->getName(), OdString(L"CENTER"));
  // The metric dash is the imperial one below in millimetres: 1.25 * 25.4 = 31.75.
  EXPECT_DOUBLE_EQ(pCenter->dashLengthAt(0), 31.75);
  EXPECT_TRUE(ids[1].isNull());
  EXPECT_FALSE(ids[2].isNull());
  // Only "mm.lin" is found: the imperial drawing's "inch.lin" is not, so
  // nothing comes back, not even what the table holds.
  EXPECT_TRUE(CWyUtils::LoadLineType(pImperial.get(), names).isEmpty());
  m_host.services.m_foundFiles["inch.lin"] = supportFile("inch.lin");
  // The same database that got nothing a moment ago loads now, so a failed search leaves nothing
  // behind that blocks a later one.
  const OdArray<OdDbObjectId> imperial = CWyUtils::LoadLineType(pImperial.get(), {L"CENTER"});
  EXPECT_DOUBLE_EQ(OdDbLinetypeTableRecordPtr(imperial[0].safeOpenObject())->dashLengthAt(0), 1.25);
  EXPECT_TRUE(CWyUtils::LoadLineType(nullptr, names).isEmpty());
}

TEST_F(LinetypesTest, NamesTheTableHoldsAreNotLoadedAgain)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  pDb->setMEASUREMENT(1);
  const OdDbSymbolTablePtr pTable = pDb->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbLinetypeTableRecordPtr pMine = OdDbLinetypeTableRecord::createObject();
  // The record takes a standard name but no dashes, which makes it distinguishable from a DASHED
  // loaded out of the file.
  pMine->setName(L"DASHED");
  const OdDbObjectId mine = pTable->add(pMine);
  // Both spellings must find the one record. Duplicate names are not merged: two names in, two
  // equal ids out.
  const OdArray<OdDbObjectId> ids = CWyUtils::LoadLineType(pDb.get(), {L"dashed", L"DASHED"});
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], mine);
  EXPECT_EQ(ids[1], mine);
  // Still without dashes: the definition in the file was not written over the existing record.
  EXPECT_EQ(pMine->numDashes(), 0);
  m_host.services.m_foundFiles.clear();
  // The name is in the table and gave an id above, yet the answer is empty without the file. An
  // empty array therefore does not mean that the table lacks the name.
  EXPECT_TRUE(CWyUtils::LoadLineType(pDb.get(), {L"DASHED"}).isEmpty());
}

// Written out: refs_oracle.py has ezdxf read the metric patterns back.
TEST_F(LinetypesTest, LoadedPatternsAreWhatEzdxfRead)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  pDb->setMEASUREMENT(1);
  // The returned ids are not needed here. What counts is the records left in the table, which the
  // DXF writer puts out for the comparison.
  CWyUtils::LoadLineType(pDb.get(), {L"CENTER", L"DASHDOT2", L"DIVIDEX2"});
  EXPECT_TRUE(DbTest::sameAsGolden("refs/ours_linetypes.dxf", odDbWriteDxf(*pDb, OdDb::vAC32)));
}

TEST_F(LinetypesTest, DefinitionsTheTableRefusesLeaveNoLinetype)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("mm.lin"));
  // The good definition stands last, so finding it shows that the two refused ones before it do
  // not end the reading.
  ASSERT_TRUE(writeFile(path, "*,nameless\nA,.5,-.25\n*NOTANUMBER,nan\nA,nan,-.25\n*FINE,fine\nA,.5,-.25\n"));
  m_host.services.m_foundFiles["mm.lin"] = path;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  pDb->setMEASUREMENT(1);
  OdArray<OdDbObjectId> ids;
  // A refusal has to arrive as a null id in that name's slot, not as an exception that would cost
  // the caller the other linetypes.
  ASSERT_NO_THROW(ids = CWyUtils::LoadLineType(pDb.get(), {L"", L"NOTANUMBER", L"FINE"}));
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_TRUE(ids[0].isNull());
  EXPECT_TRUE(ids[1].isNull());
  EXPECT_FALSE(ids[2].isNull());
}

// The switch sits two levels down: the named objects dictionary holds AUTOSPLITDIMENSION, and that
// holds the variable AUTOSPLITDIM. The steps below build this path piece by piece, and as long as
// a piece is missing or of another class the answer stays on.
TEST(AutoSplitDim, TheSwitchIsOnUnlessTheDrawingTurnsItOff)
{
  EXPECT_FALSE(CWyUtils::IsAutoSplitDimEnabled(DbTest::readFixture("refs/measure_metric.dxf").get()));
  EXPECT_TRUE(CWyUtils::IsAutoSplitDimEnabled(DbTest::readFixture("refs/measure_imperial.dxf").get()));
  EXPECT_TRUE(CWyUtils::IsAutoSplitDimEnabled(nullptr));
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  EXPECT_TRUE(CWyUtils::IsAutoSplitDimEnabled(pDb.get()));
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryPtr pSwitch = OdDbDictionary::createObject();
  // The dictionary goes in while still empty and is filled later through the same pointer, so each
  // stage can be checked on one database.
  pNamed->setAt(L"AUTOSPLITDIMENSION", pSwitch);
  EXPECT_TRUE(CWyUtils::IsAutoSplitDimEnabled(pDb.get()));
  pSwitch->setAt(L"AUTOSPLITDIM", OdDbDictionary::createObject()); // no variable
  EXPECT_TRUE(CWyUtils::IsAutoSplitDimEnabled(pDb.get()));
  const OdDbDictionaryVarPtr pVariable = OdDbDictionaryVar::createObject();
  // "0" comes first, so the answer must turn off and then, with the variable put again under the
  // same key, back on.
  for (const auto& [value, on] : {std::make_pair(L"0", false), std::make_pair(L"1", true)})
  {
    pVariable->setValue(value);
    pSwitch->setAt(L"AUTOSPLITDIM", pVariable);
    EXPECT_EQ(CWyUtils::IsAutoSplitDimEnabled(pDb.get()), on);
  }
}

// A FIFO that the file search finds under the linetype file's name would
// hold the reader until some writer came: nothing is loaded from it.
TEST_F(LinetypesTest, AFifoFoundAsTheLinetypeFileLoadsNothing)
{
  QTemporaryDir dir;
  const QString fifo = dir.filePath("mm.lin");
  ASSERT_TRUE(MakeFifo(fifo));
  m_host.services.m_foundFiles["mm.lin"] = fifo;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  pDb->setMEASUREMENT(1);
  // Declared outside the lambda, which fills it by reference, so that the result can be checked
  // after the call has returned.
  OdArray<OdDbObjectId> ids;
  EXPECT_TRUE(ReturnsDespiteFifoToRead(fifo, [&] { ids = CWyUtils::LoadLineType(pDb.get(), {L"CENTER"}); }));
  // Empty rather than one null id: the FIFO counts like a file that was not found, not like a file
  // without CENTER.
  EXPECT_TRUE(ids.isEmpty());
}
