// Found paths and missing files of references and underlays, on the
// drawings of data/dxf/refs (ezdxf's xref_a.dxf and xref_b.dxf attach each
// other) and on drawings made here.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "core/WyString.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/dxf/DbDxfIo.h"
#include "db/tables/DbSymbolTable.h"
#include "db/objects/DbUnderlayDefinition.h"
#include "db/tables/DbXrefGraph.h"
#include "snap/WyUtils.h"
#include "documents/WyXRef.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "support/DxfFixture.h"

namespace
{
std::vector<QString> texts(const std::vector<CWyString>& strings)
{
  return std::vector<QString>(strings.begin(), strings.end());
}

OdString odText(const QString& text)
{
  return OdString(text.toStdWString().c_str());
}

OdDbBlockTableRecordPtr attach(OdDbDatabase& db, const OdString& name, const OdString& path)
{
  const OdDbSymbolTablePtr pBlocks = db.getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(name);
  pBlock->setPathName(path);
  pBlocks->add(pBlock);
  return pBlock;
}

void addDefinition(OdDbDatabase& db, const wchar_t* dictionaryName, OdDbUnderlayDefinition* pDefinition,
                   const wchar_t* fileName)
{
  const OdDbDictionaryPtr pNamed = db.getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(pNamed->getAt(dictionaryName, OdDb::kForWrite));
  if (pDictionary.isNull())
  {
    pDictionary = OdDbDictionary::createObject();
    pNamed->setAt(dictionaryName, pDictionary);
  }
  pDefinition->setSourceFileName(fileName);
  pDictionary->setAt(fileName, pDefinition);
}

class XRefTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_host.profiles.profile.options.m_bMissingReferenceCheck = true;
    m_pDb = CWyFakeDatabase::create();
  }

  // The fixture's own path, which the SDK finds as written.
  static OdString fixture(const char* name) { return DbTest::fixturePath((std::string("refs/") + name).c_str()); }

  CWyFakeHost m_host;
  OdSmartPtr<CWyFakeDatabase> m_pDb;
};
} // namespace

TEST(XRefPathDictionary, KeepsOneFoundPathPerKeyAndDrawing)
{
  CWyXRefPathDictionary& paths = *CWyUtils::GetXRefPathDictionary();
  const OdSmartPtr<CWyFakeDatabase> pFirstDb = CWyFakeDatabase::create(), pSecondDb = CWyFakeDatabase::create();
  CWyDatabase* const pFirst = pFirstDb.get();
  CWyDatabase* const pSecond = pSecondDb.get();
  EXPECT_TRUE(paths.GetFoundPathMap(pFirst).empty());
  paths.AddFoundPath(pFirst, L"plan.dxf", L"/a/plan.dxf");
  paths.AddFoundPath(pFirst, L"plan.dxf", L"/b/plan.dxf");
  paths.AddFoundPath(pFirst, L"Plan.dxf", L"/b/Plan.dxf"); // keys keep their case
  paths.AddFoundPath(pSecond, L"plan.dxf", L"/c/plan.dxf");
  paths.AddFoundPath(pSecond, L"plan.dxf", L"/c/plan.dxf");
  const CWyXRefPathDictionary::FoundPathMap& first = paths.GetFoundPathMap(pFirst);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(static_cast<const QString&>(first.at(L"plan.dxf")), "/b/plan.dxf");
  EXPECT_EQ(paths.GetFoundPathMap(pSecond).size(), 1u);
  EXPECT_EQ(CWyUtils::GetXRefPathDictionary(), &paths);
}

TEST_F(XRefTest, WithoutReferencesOrWithTheCheckOffNothingIsMissing)
{
  EXPECT_FALSE(CWyUtils::IsXRefMissing(m_pDb));
  EXPECT_FALSE(CWyUtils::IsXRefMissing(OdSmartPtr<CWyDatabase>()));
  OdDbBlockTableRecordPtr pLost = attach(*m_pDb, L"LOST", L"/nowhere/lost.dxf");
  OdDbXRefMan::load(pLost.get());
  ASSERT_EQ(pLost->xrefStatus(), OdDb::kXrfFileNotFound);
  m_host.profiles.profile.options.m_bMissingReferenceCheck = false;
  EXPECT_FALSE(CWyUtils::IsXRefMissing(m_pDb));
  m_host.profiles.profile.options.m_bMissingReferenceCheck = true;
  EXPECT_TRUE(CWyUtils::IsXRefMissing(m_pDb));
}

// A reference already known as not found is missing without a load; an
// unresolved one that loads (and attaches xref_b.dxf, which attaches it
// back) is not, and both drawings' DBMOD stay as they were.
TEST_F(XRefTest, NotFoundIsMissingAndAnUnresolvedOneLoadsWithDbmodKept)
{
  CWyFakeDocument document;
  document.m_pDatabase = m_pDb.get();
  m_host.documents.AddDocument(&document);
  OdDbBlockTableRecordPtr pA = attach(*m_pDb, L"A", fixture("xref_a.dxf"));
  m_pDb->setDBMOD(4);
  EXPECT_FALSE(CWyUtils::IsXRefMissing(m_pDb));
  EXPECT_EQ(pA->xrefStatus(), OdDb::kXrfResolved);
  EXPECT_EQ(m_pDb->getDBMOD(), 4);
  // Now resolved: the walk meets A and B, which attach each other, and ends.
  EXPECT_FALSE(CWyUtils::IsXRefMissing(m_pDb));
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(m_pDb.get(), graph);
  EXPECT_EQ(graph.numNodes(), 3);

  // Not found when it was loaded; the file is there by now, but a reference
  // known as not found is not loaded again.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString late = folder.filePath(QStringLiteral("late.dxf"));
  OdDbBlockTableRecordPtr pLate = attach(*m_pDb, L"LATE", odText(late));
  OdDbXRefMan::load(pLate.get());
  ASSERT_TRUE(QFile::copy(QString::fromWCharArray(fixture("xref_b.dxf").c_str()), late));
  m_pDb->setDBMOD(4);
  EXPECT_TRUE(CWyUtils::IsXRefMissing(m_pDb));
  EXPECT_EQ(pLate->xrefStatus(), OdDb::kXrfFileNotFound);
  EXPECT_EQ(m_pDb->getDBMOD(), 4);
}

TEST_F(XRefTest, AnUnresolvedReferenceThatDoesNotLoadIsMissing)
{
  attach(*m_pDb, L"GONE", L"/nowhere/gone.dxf");
  bool missing = false;
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(m_pDb.get(), graph);
  CWyUtils::CheckXRefsFileNotFound(graph.rootNode(), missing);
  EXPECT_TRUE(missing);
  // Never cleared.
  OdSmartPtr<CWyFakeDatabase> pEmpty = CWyFakeDatabase::create();
  OdDbXrefGraph::getFrom(pEmpty.get(), graph);
  CWyUtils::CheckXRefsFileNotFound(graph.rootNode(), missing);
  EXPECT_TRUE(missing);
}

// The PDF dictionary's missing file makes the answer, and the DGN dictionary
// is still searched afterwards.
TEST_F(XRefTest, AMissingUnderlayIsMissingAndBothDictionariesAreSearched)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString site = folder.filePath(QStringLiteral("site.dgn"));
  QFile(site).open(QIODevice::WriteOnly);
  m_host.services.m_foundFiles["site.dgn"] = site;
  addDefinition(*m_pDb, L"ACAD_DGNDEFINITIONS", OdDbDgnDefinition::createObject(), L"site.dgn");
  EXPECT_FALSE(CWyUtils::CheckUnderlaysFileNotFound(m_pDb, "ACAD_DGNDEFINITIONS"));
  EXPECT_FALSE(CWyUtils::CheckUnderlaysFileNotFound(m_pDb, "ACAD_PDFDEFINITIONS"));
  EXPECT_FALSE(CWyUtils::IsXRefMissing(m_pDb));

  addDefinition(*m_pDb, L"ACAD_PDFDEFINITIONS", OdDbPdfDefinition::createObject(), L"plan.pdf");
  m_host.services.m_findFileHints.clear();
  EXPECT_TRUE(CWyUtils::CheckUnderlaysFileNotFound(m_pDb, "ACAD_PDFDEFINITIONS"));
  EXPECT_EQ(m_host.services.m_findFileHints, std::vector<int>{5});
  m_host.services.m_findFileHints.clear();
  EXPECT_TRUE(CWyUtils::IsXRefMissing(m_pDb));
  EXPECT_EQ(m_host.services.m_findFileHints, (std::vector<int>{5, 5}));
  m_host.services.m_foundFiles["plan.pdf"] = site; // any file that exists
  EXPECT_FALSE(CWyUtils::IsXRefMissing(m_pDb));
  EXPECT_FALSE(CWyUtils::CheckUnderlaysFileNotFound(OdSmartPtr<CWyDatabase>(), "ACAD_PDFDEFINITIONS"));
}

// ezdxf's xref_c.dxf, read as it is: M is missing, A and B load, the PDF is
// not found.
TEST_F(XRefTest, ADrawingOfEzdxfWithAMissingReferenceAndUnderlay)
{
  const OdDbDatabasePtr pC = DbTest::readFixture("refs/xref_c.dxf");
  bool missing = false;
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(pC.get(), graph);
  CWyUtils::CheckXRefsFileNotFound(graph.rootNode(), missing);
  EXPECT_TRUE(missing);
  OdDbXrefGraph::getFrom(pC.get(), graph);
  ASSERT_EQ(graph.numNodes(), 4);
  EXPECT_EQ(graph.rootNode()->out(0)->xrefStatus(), OdDb::kXrfFileNotFound);
  EXPECT_EQ(graph.rootNode()->out(1)->xrefStatus(), OdDb::kXrfResolved);
}

TEST_F(XRefTest, NestedMeansAttachedByAnotherReference)
{
  // root attaches X and Z; X attaches Y and Z; Z is one drawing.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto write = [&folder](const char* name, const std::vector<const char*>& attached) {
    const OdDbDatabasePtr pDb = DbTest::newDatabase();
    for (const char* path : attached)
      attach(*pDb, OdString(QString::fromLatin1(path).section('.', 0, 0).toStdWString().c_str()),
             OdString(QString::fromLatin1(path).toStdWString().c_str()));
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(odDbWriteDxf(*pDb, OdDb::vAC32)));
  };
  write("z.dxf", {});
  write("y.dxf", {});
  write("x.dxf", {"y.dxf", "z.dxf"});
  m_pDb->setFilename(odText(folder.filePath(QStringLiteral("root.dxf"))));
  OdDbBlockTableRecordPtr pX = attach(*m_pDb, L"X", L"x.dxf"), pZ = attach(*m_pDb, L"Z", L"z.dxf");
  ASSERT_EQ(OdDbXRefMan::load(pX.get()), eOk);
  ASSERT_EQ(OdDbXRefMan::load(pZ.get()), eOk);
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(m_pDb.get(), graph);
  ASSERT_EQ(graph.numNodes(), 4);
  OdDbXrefGraphNode* pNodeX = graph.rootNode()->out(0);
  OdDbXrefGraphNode* pNodeZ = graph.rootNode()->out(1);
  OdDbXrefGraphNode* pNodeY = pNodeX->out(0);
  EXPECT_EQ(pNodeX->out(1), pNodeZ);
  EXPECT_FALSE(CWyXRef::IsNested(graph, pNodeX));
  EXPECT_TRUE(CWyXRef::IsNested(graph, pNodeY));
  EXPECT_TRUE(CWyXRef::IsNested(graph, pNodeZ));
  EXPECT_TRUE(CWyXRef::IsNested(graph, graph.rootNode()));

  // Depth first, Z once below X and once below the root; found by name.
  for (const char* name : {"x.dxf", "y.dxf", "z.dxf"})
    m_host.services.m_foundFiles[name] = QString("/found/") + name;
  std::vector<CWyString> paths{L"kept"};
  CWyXRef::ExtractNestedXrefPaths(m_pDb.get(), paths);
  EXPECT_EQ(texts(paths), (std::vector<QString>{"kept", "/found/x.dxf", "/found/y.dxf", "/found/z.dxf",
                                                "/found/z.dxf"}));
  // Not found by the search: left out, its references still walked.
  m_host.services.m_foundFiles.erase("x.dxf");
  paths.clear();
  CWyXRef::ExtractNestedXrefPaths(m_pDb.get(), paths, graph.rootNode());
  EXPECT_EQ(texts(paths), (std::vector<QString>{"/found/y.dxf", "/found/z.dxf", "/found/z.dxf"}));
  paths.clear();
  CWyXRef::ExtractNestedXrefPaths(nullptr, paths);
  EXPECT_TRUE(paths.empty());

  m_host.services.m_findFileHints.clear();
  CWyXRef::AddNestedXrefSearchPaths(m_pDb.get(), {L"a", L"b"});
  CWyXRef::AddNestedXrefSearchPaths(nullptr, {L"c"});
  EXPECT_EQ(m_host.services.m_findFileHints, (std::vector<int>{5, 5}));
}

TEST_F(XRefTest, PathsOfDrawingsThatAttachEachOtherEndAtTheCycle)
{
  OdDbBlockTableRecordPtr pA = attach(*m_pDb, L"A", fixture("xref_a.dxf"));
  ASSERT_EQ(OdDbXRefMan::load(pA.get()), eOk);
  m_host.services.m_foundFiles["xref_b.dxf"] = "/found/xref_b.dxf";
  m_host.services.m_foundFiles[QString::fromWCharArray(fixture("xref_a.dxf").c_str())] = "/found/xref_a.dxf";
  std::vector<CWyString> paths;
  CWyXRef::ExtractNestedXrefPaths(m_pDb.get(), paths);
  // A, then B below A; B's reference back to A is the cycle.
  EXPECT_EQ(texts(paths), (std::vector<QString>{"/found/xref_a.dxf", "/found/xref_b.dxf"}));
}
