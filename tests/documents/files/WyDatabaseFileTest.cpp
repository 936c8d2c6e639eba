// Loading, recovering and saving real drawings: the fixtures are written by
// ezdxf (tests/documents/oracles/drawing_oracle.py), and what the database
// saves is what ezdxf read and checked.
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <algorithm>

#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/WyDatabase.h"
#include "documents/WyFileData.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "services/widgets/WyDlgEncoding.h"

namespace
{
// Ends with a slash, so a file name can be appended directly.
const QString kFixtures = QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/documents/");
// The name is outside Latin script, so the layer is found only if the drawing's texts were decoded
// with the right code page. Both paper_cp1251.dxf and plan.rev2.dxf contain it.
const OdChar* const kLayer = L"Стены";

CWyString fixture(const char* name)
{
  return kFixtures + QString::fromLatin1(name);
}

bool hasLayer(const OdDbDatabase& db, const OdString& name)
{
  const OdDbSymbolTablePtr pLayers = db.getLayerTableId().safeOpenObject();
  return pLayers->has(name);
}

// Compares the start of a line and looks through the whole output, for messages whose ending or
// place among other lines is not fixed.
bool wroteLineStarting(const CWyFakeSystemServices& services, const QString& start)
{
  for (const CWyString& line : services.m_written)
    if (QString(line).startsWith(start))
      return true;
  return false;
}

// Answers the encoding dialog once it is shown: accepts it with the code page
// or rejects it.
void answerEncodingDialog(bool accept, OdCodePageId codePage = CP_UNDEFINED)
{
  // Has to be called before the load, which does not return while the dialog is open. The timer
  // then fires inside the dialog's own event loop and tries again every 10 ms until the dialog is
  // the active modal widget. The lambda captures by value because this function has long returned
  // by then.
  auto* pTimer = new QTimer;
  QObject::connect(pTimer, &QTimer::timeout, [pTimer, accept, codePage] {
    auto* pDialog = qobject_cast<CWyDlgEncoding*>(QApplication::activeModalWidget());
    if (!pDialog)
      return;
    auto* pBox = pDialog->findChild<QComboBox*>();
    // The entries carry the code page id as item data. The choice is made before a rejection too,
    // so a cancelled dialog has a selection that the load must ignore.
    pBox->setCurrentIndex(pBox->findData(int(codePage)));
    accept ? pDialog->mapEncoding() : pDialog->reject(); // mapEncoding is the OK button
    // The timer cannot be deleted directly inside its own signal; deleteLater waits until control
    // is back in an event loop.
    pTimer->deleteLater();
  });
  pTimer->start(10);
}

class DatabaseFileTest : public ::testing::Test
{
protected:
  // The fake host is set to read files, where it would otherwise hand out a prepared result. The
  // system code page 1252 differs from the 1251 of the drawing, so a result shows which of the two
  // it came from.
  DatabaseFileTest()
  {
    host.hostAppServices.m_bReadFiles = true;
    host.services.m_codePage = CP_ANSI_1252;
  }

  // GoogleTest builds the fixture anew for each test, so settings and recorded calls do not carry
  // over from one test to another.
  CWyFakeHost host;
  QTemporaryDir folder;
};
} // namespace

TEST_F(DatabaseFileTest, ForcedCodePageIsReadAndKeptWhileTheSystemCodePageComesBack)
{
  // A third value, neither the drawing's 1251 nor the system's 1252: where 936 turns up, it came
  // from the caller.
  OdCodePageId forced = CP_ANSI_936; // 39
  const CWyDatabasePtr pDb = CWyDatabase::LoadFile(fixture("paper_cp1251.dxf"), &forced, OdString());
  ASSERT_FALSE(pDb.isNull());
  // The recorded answers are kept by the fake class, so the loaded database must be an instance of
  // it.
  const auto* pFake = dynamic_cast<CWyFakeDatabase*>(pDb.get());
  ASSERT_NE(pFake, nullptr);
  // The reader asked the drawing for its code page while the file was read.
  ASSERT_FALSE(pFake->m_codePageAnswers.empty());
  for (OdCodePageId answer : pFake->m_codePageAnswers)
    EXPECT_EQ(answer, CP_ANSI_936);
  EXPECT_EQ(pDb->getDWGCODEPAGE(), CP_ANSI_936);
  EXPECT_EQ(host.services.m_codePage, CP_ANSI_1252);
  // The override is global while forced is a local of this test, so nothing may be left set once
  // the load returns.
  EXPECT_EQ(g_pCodepageOverride, nullptr);
  EXPECT_TRUE(host.services.m_messageBoxes.empty());
  ASSERT_EQ(host.hostAppServices.m_reads.size(), 1u);
  const CWyFakeHostAppServices::ReadCall& read = host.hostAppServices.m_reads[0];
  EXPECT_TRUE(read.allowCPConversion);
  EXPECT_FALSE(read.partialLoad);
  EXPECT_EQ(read.shareMode, 0x20);
}

// The drawing is ANSI_1251 (29); the question is asked only for mode 0x2
// without 0x1 and a system code page that differs.
TEST_F(DatabaseFileTest, CodePageModeDecidesTheDrawingsCodePage)
{
  // What is done with the encoding dialog if it opens; kNone means that no dialog is expected and
  // no timer is started.
  enum Dialog
  {
    kNone,
    kCancel,
    kAccept1250
  };
  // The mode bits: 0 keeps the drawing's page, 0x1 takes the system's and wins over 0x2, and 0x2
  // alone asks. Answer 7 keeps the drawing's page without a dialog, answer 6 opens it. Cancelling
  // falls back to the drawing's 1251; accepting stores the chosen 1250.
  const struct
  {
    OdUInt16 mode;
    OdCodePageId system;
    int answer;
    Dialog dialog;
    OdCodePageId expected;
    bool asked;
  } cases[] = {
    {0, CP_ANSI_1252, 6, kNone, CP_ANSI_1251, false},
    {1, CP_ANSI_1252, 6, kNone, CP_ANSI_1252, false},
    {3, CP_ANSI_1252, 6, kNone, CP_ANSI_1252, false},
    {2, CP_ANSI_1251, 6, kNone, CP_ANSI_1251, false},
    {2, CP_ANSI_1252, 7, kNone, CP_ANSI_1251, true},
    {2, CP_ANSI_1252, 6, kCancel, CP_ANSI_1251, true},
    {2, CP_ANSI_1252, 6, kAccept1250, CP_ANSI_1250, true},
  };
  // The cases share one host, so all its inputs are set again and the message boxes cleared;
  // otherwise the count and index 0 below would refer to an earlier case.
  for (const auto& c : cases)
  {
    host.profiles.profile.options.m_codePageMode = c.mode;
    host.services.m_codePage = c.system;
    host.services.m_messageBoxAnswer = c.answer;
    host.services.m_messageBoxes.clear();
    // Started only where a dialog will come: a timer without one would go on polling and answer
    // the dialog of a later case.
    if (c.dialog != kNone)
      answerEncodingDialog(c.dialog == kAccept1250, CP_ANSI_1250);
    const CWyDatabasePtr pDb = CWyDatabase::LoadFile(fixture("paper_cp1251.dxf"), nullptr, OdString());
    ASSERT_FALSE(pDb.isNull()) << c.mode;
    EXPECT_EQ(pDb->getDWGCODEPAGE(), c.expected) << c.mode << " " << c.answer << " " << c.dialog;
    // Whatever page the drawing ends up with, the system code page must read as it did before the
    // load.
    EXPECT_EQ(host.services.m_codePage, c.system);
    EXPECT_EQ(host.hostAppServices.m_reads.back().allowCPConversion, c.mode != 0);
    // The file's own code page decodes its texts.
    EXPECT_TRUE(hasLayer(*pDb, kLayer));
    // Asserted and not merely expected, because the first box is read below.
    ASSERT_EQ(host.services.m_messageBoxes.size(), c.asked ? 1u : 0u) << c.mode;
    if (c.asked)
    {
      const CWyFakeSystemServices::MessageBoxCall& box = host.services.m_messageBoxes[0];
      EXPECT_EQ(QString(box.text), QStringLiteral("Opening file codepage does not match to system codepage.\n"
                                                  "Do you want to choose codepage manually?"));
      EXPECT_EQ(QString(box.title), QStringLiteral("Fake application"));
      EXPECT_EQ(box.flags, 0x44);
    }
  }
}

TEST_F(DatabaseFileTest, LoadErrorsAreReportedAndLeaveTheCodePagesAlone)
{
  // A page is forced here so that the error path, too, has an override to take back.
  OdCodePageId forced = CP_ANSI_936;
  // A strict read refuses the damaged copy.
  const struct
  {
    CWyString path;
    QString message;
  } cases[] = {
    {fixture("missing.dxf"), QStringLiteral("Unable to load file. Error Can't open file: ") + kFixtures +
                               QStringLiteral("missing.dxf")},
    {fixture("plan.rev2.dxf"), QStringLiteral("Unable to load file. Error DXF: the handle 31 is used twice")},
  };
  for (const auto& c : cases)
  {
    // Cleared so that exactly one line per failed load can be required.
    host.services.m_written.clear();
    EXPECT_TRUE(CWyDatabase::LoadFile(c.path, &forced, OdString()).isNull());
    ASSERT_EQ(host.services.m_written.size(), 1u);
    EXPECT_EQ(QString(host.services.m_written[0]), c.message);
    EXPECT_EQ(g_pCodepageOverride, nullptr);
    EXPECT_EQ(host.services.m_codePage, CP_ANSI_1252);
  }
  // A database of another class than the application's is a load error too.
  host.hostAppServices.m_bReadFiles = false;
  // The qualified call skips the override in the fake services and makes a plain library database,
  // which is not a CWyDatabase. With m_bReadFiles off, the host returns this object as the result
  // of the read.
  host.hostAppServices.m_pReadResult = host.hostAppServices.OdDbHostAppServices::createDatabase(true);
  host.services.m_written.clear();
  EXPECT_TRUE(CWyDatabase::LoadFile(fixture("paper_cp1251.dxf"), nullptr, OdString()).isNull());
  ASSERT_EQ(host.services.m_written.size(), 1u);
  // The message has to name the class that was expected.
  EXPECT_TRUE(QString(host.services.m_written[0]).contains(QStringLiteral("CWyDatabase")));
}

TEST_F(DatabaseFileTest, RecoveryWritesItsReportBesideTheDrawingWhenAsked)
{
  // The drawing is copied because the report goes into its folder. The second dot in the name
  // checks that only the last extension is replaced: "plan.rev2.dxf" gives "plan.rev2.adt", not
  // "plan.adt".
  const QString drawing = folder.filePath(QStringLiteral("plan.rev2.dxf"));
  const QString report = folder.filePath(QStringLiteral("plan.rev2.adt"));
  ASSERT_TRUE(QFile::copy(fixture("plan.rev2.dxf"), drawing));
  host.services.m_recoverReport = CWyString(L"1 error repaired");
  // Mode 0 must come first: the report written with mode 1 stays on disk and would spoil the check
  // that none exists.
  for (const OdUInt16 reportMode : {0, 1})
  {
    host.hostAppServices.m_auditReportMode = reportMode;
    host.services.m_written.clear();
    const CWyDatabasePtr pDb = CWyDatabase::RecoverFile(drawing, nullptr, OdString());
    ASSERT_FALSE(pDb.isNull());
    EXPECT_TRUE(hasLayer(*pDb, kLayer));
    EXPECT_EQ(QFile::exists(report), reportMode != 0);
    // At least three lines: the repair, the count and the summary, which is looked up as the last
    // one.
    ASSERT_GE(host.services.m_written.size(), 3u);
    // The line took the circle's handle 31 in the damaged copy.
    EXPECT_EQ(QString(host.services.m_written[0]),
              QStringLiteral("Error:DXF: DXF: the handle 31 is used twice; the second object gets a new one "
                             "should be repaired (Test:a sound drawing)"));
    EXPECT_EQ(QString(host.services.m_written[1]), QStringLiteral("Info:1 problems found and repaired"));
    EXPECT_EQ(QString(host.services.m_written.back()), QStringLiteral("1 error repaired"));
  }
  // Read after the loop, so it is the report of the mode 1 pass, and m_written still holds the
  // lines of that same pass.
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // Skipping empty parts drops the piece after a closing line break. The two lines left are the
  // repair and the count; the summary "1 error repaired" goes to the user and not into the report.
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QString(host.services.m_written[0]));
  EXPECT_EQ(lines[1], QStringLiteral("Info:1 problems found and repaired"));
  const CWyFakeDbSystemServices::CreateFileCall& opened = host.dbServices.m_createFileCalls.back();
  EXPECT_EQ(opened.accessMode, 0x80000000u);
  EXPECT_EQ(opened.shareMode, 0x40);
  EXPECT_EQ(opened.creationDisposition, 3);
}

TEST_F(DatabaseFileTest, RecoveryWithAForcedCodePageAndItsFailures)
{
  OdCodePageId forced = CP_ANSI_936;
  // Recovery must treat a forced page as loading does: the drawing gets it, and the system page
  // and the override are as before.
  const CWyDatabasePtr pDb = CWyDatabase::RecoverFile(fixture("plan.rev2.dxf"), &forced, OdString());
  ASSERT_FALSE(pDb.isNull());
  EXPECT_EQ(pDb->getDWGCODEPAGE(), CP_ANSI_936);
  EXPECT_EQ(host.services.m_codePage, CP_ANSI_1252);
  EXPECT_EQ(g_pCodepageOverride, nullptr);

  host.services.m_written.clear();
  EXPECT_TRUE(CWyDatabase::RecoverFile(fixture("missing.dxf"), &forced, OdString()).isNull());
  // Other lines may be written around the error during a recovery, so it is searched for and not
  // taken from a fixed index.
  EXPECT_TRUE(wroteLineStarting(host.services, QStringLiteral("Unable to load file. Error ")));
  EXPECT_EQ(host.services.m_codePage, CP_ANSI_1252);
  EXPECT_EQ(g_pCodepageOverride, nullptr);

  // Nothing recovered: the user is told, and the summary still goes out.
  host.hostAppServices.m_bRecoverNothing = true;
  host.services.m_recoverReport = CWyString(L"nothing");
  host.services.m_written.clear();
  // The same drawing was recovered at the start of this test; the null result now comes from the
  // switch in the host.
  EXPECT_TRUE(CWyDatabase::RecoverFile(fixture("plan.rev2.dxf"), nullptr, OdString()).isNull());
  // The boxes are not cleared in this test, so a count of one also shows that the forced recovery
  // and the one with the absent drawing put up none.
  ASSERT_EQ(host.services.m_messageBoxes.size(), 1u);
  EXPECT_EQ(QString(host.services.m_messageBoxes[0].text), QStringLiteral("Unable to recover drawing file"));
  EXPECT_EQ(QString(host.services.m_messageBoxes[0].title), QStringLiteral("Recover Drawing"));
  EXPECT_EQ(host.services.m_messageBoxes[0].flags, 0);
  ASSERT_FALSE(host.services.m_written.empty());
  EXPECT_EQ(QString(host.services.m_written.back()), QStringLiteral("nothing"));
}

// data/dxf/documents/saved_cp1251.dxf is this save's output, which the oracle
// script had ezdxf read, audit and check for the edit. The new output goes
// beside the test program to be checked and copied.
TEST_F(DatabaseFileTest, SavedDrawingOpensInEzdxfWithTheEdit)
{
  const CWyDatabasePtr pDb = CWyDatabase::LoadFile(fixture("paper_cp1251.dxf"), nullptr, OdString());
  ASSERT_FALSE(pDb.isNull());
  const OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().safeOpenObject();
  int edited = 0;
  // Entities are opened for write straight from the iterator, and cast gives null for those that
  // are no line. Each pointer is released at the end of its pass, so no line is still open for
  // write when the drawing is saved.
  for (OdDbObjectIteratorPtr pIt = pModel->newIterator(); !pIt->done(); pIt->step())
    if (const OdDbLinePtr pLine = OdDbLine::cast(pIt->entity(OdDb::kForWrite)); !pLine.isNull())
    {
      pLine->setEndPoint(OdGePoint3d(7, 8, 0));
      ++edited;
    }
  // The drawing has one line; another count would mean that the edit is not the one the stored
  // file contains.
  ASSERT_EQ(edited, 1);
  const QString path = folder.filePath(QStringLiteral("saved_cp1251.dxf"));
  const std::unique_ptr<CWyFileData> pRecord(CWyFileData::Create(path));
  pDb->SaveToFile(*pRecord, true);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray written = saved.readAll();
  QFile golden(fixture("saved_cp1251.dxf"));
  // The comparison is byte for byte, so a value that changes from run to run in the output would
  // fail here. A stored file that cannot be opened counts as different, which also leads to the
  // new output being written out.
  const bool same = golden.open(QIODevice::ReadOnly) && golden.readAll() == written;
  EXPECT_TRUE(same);
  if (!same)
  {
    // A relative path, so the file lands in the working directory of the test run.
    QFile out(QStringLiteral("saved_cp1251.dxf"));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(written);
  }
}

// The drawing ezdxf wrote has the model layout current; an object that is
// no layout has no viewport.
TEST_F(DatabaseFileTest, ActiveSpaceOfALoadedDrawingIsModelSpace)
{
  const CWyDatabasePtr pDb = CWyDatabase::LoadFile(fixture("paper_cp1251.dxf"), nullptr, OdString());
  ASSERT_FALSE(pDb.isNull());
  const OdDbSymbolTablePtr pViewports = pDb->getViewportTableId().safeOpenObject();
  // With the model layout current, the host's switch must make no difference.
  for (const OdUInt16 modelSpaceSwitch : {0, 1})
  {
    host.hostAppServices.m_modelSpaceSwitch = modelSpaceSwitch;
    EXPECT_TRUE(pDb->IsModelLayoutActive());
    EXPECT_EQ(pDb->GetActiveBlockId(), pDb->getModelSpaceId());
    // A null id asks for the current layout's viewport, here the "*Active" record of the viewport
    // table.
    EXPECT_EQ(pDb->GetActiveViewportId(OdDbObjectId::kNull), pViewports->getAt(L"*Active"));
    // Layer 0 serves as the object that is no layout.
    EXPECT_TRUE(pDb->GetActiveViewportId(pDb->getLayerZeroId()).isNull());
  }
}

// With the paper layout current the paper is active, unless the host says
// model space is; a floating viewport sends new entities to model space.
TEST_F(DatabaseFileTest, APaperLayoutMakesItsBlockAndViewportActive)
{
  const CWyDatabasePtr pDb = CWyDatabase::LoadFile(fixture("paper_cp1251.dxf"), nullptr, OdString());
  ASSERT_FALSE(pDb.isNull());
  const OdDbObjectId sheet = pDb->findLayoutNamed(L"Sheet1");
  ASSERT_FALSE(sheet.isNull());
  const OdDbObjectId model = pDb->findLayoutNamed(L"Model");
  const OdDbSymbolTablePtr pViewports = pDb->getViewportTableId().safeOpenObject();
  // The tiled viewport belongs to the model layout; it is kept to be told apart from the sheet's
  // own viewports.
  const OdDbObjectId tiled = pViewports->getAt(L"*Active");
  pDb->setCurrentLayout(sheet);
  // Opened for write because the active viewport is changed twice below.
  const OdDbLayoutPtr pSheet = sheet.safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId paperBlock = pSheet->getBlockTableRecordId();
  // ezdxf wrote the layout's floating viewport (number 2) but no overall one.
  const OdDbObjectId overall = pSheet->overallVportId();
  EXPECT_TRUE(overall.isNull());
  // From here to the change to 1, the current layout decides what is active.
  host.hostAppServices.m_modelSpaceSwitch = 0;
  EXPECT_FALSE(pDb->IsModelLayoutActive());
  pSheet->setActiveViewportId(overall);
  // With no floating viewport active, new entities go to the paper's own block.
  EXPECT_EQ(pDb->GetActiveBlockId(), paperBlock);
  EXPECT_EQ(pDb->GetActiveViewportId(OdDbObjectId::kNull), overall);
  EXPECT_EQ(pDb->GetActiveViewportId(sheet), overall);
  // Asking for a layout by id does not depend on the current one: the model layout gives the tiled
  // viewport while the sheet is current.
  EXPECT_EQ(pDb->GetActiveViewportId(model), tiled);
  const OdDbObjectIdArray viewports = pSheet->getViewportArray();
  // Takes the first viewport that is not the overall one. That id is null here, so this is the
  // first valid entry of the array.
  const auto floating = std::find_if(viewports.begin(), viewports.end(),
                                     [&](const OdDbObjectId& id) { return id != overall; });
  ASSERT_NE(floating, viewports.end());
  pSheet->setActiveViewportId(*floating);
  // The paper layout is still current, yet the active block is now model space, because the
  // floating viewport looks into it.
  EXPECT_EQ(pDb->GetActiveBlockId(), pDb->getModelSpaceId());
  EXPECT_EQ(pDb->GetActiveViewportId(sheet), *floating);
  // The host's switch outranks the drawing: the sheet is still current with its floating viewport
  // active, but block and viewport are those of the model layout.
  host.hostAppServices.m_modelSpaceSwitch = 1;
  EXPECT_TRUE(pDb->IsModelLayoutActive());
  EXPECT_EQ(pDb->GetActiveBlockId(), pDb->getModelSpaceId());
  EXPECT_EQ(pDb->GetActiveViewportId(OdDbObjectId::kNull), tiled);
}

// Drawings of other writers: comment groups load, and a header closed too
// early loads only by recovery, with one line for the repair.
TEST_F(DatabaseFileTest, DrawingsOfOtherWritersLoadOrRecoverWithOneLineARepair)
{
  const CWyString commented = QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/damaged/comments_r2000.dxf");
  EXPECT_FALSE(CWyDatabase::LoadFile(commented, nullptr, OdString()).isNull());
  // Works on a copy, so that anything recovery puts beside the drawing stays out of the fixture
  // folder.
  const QString drawing = folder.filePath(QStringLiteral("header_endsec_early_r2000.dxf"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/damaged/header_endsec_early_r2000.dxf"),
                          drawing));
  host.services.m_written.clear();
  EXPECT_TRUE(CWyDatabase::LoadFile(drawing, nullptr, OdString()).isNull());
  ASSERT_EQ(host.services.m_written.size(), 1u);
  EXPECT_TRUE(QString(host.services.m_written[0]).contains(QStringLiteral("DXF line 16: header variables")));
  host.services.m_written.clear();
  EXPECT_FALSE(CWyDatabase::RecoverFile(drawing, nullptr, OdString()).isNull());
  // The repair and the count come first; further lines, such as a summary, may follow.
  ASSERT_GE(host.services.m_written.size(), 2u);
  EXPECT_TRUE(QString(host.services.m_written[0]).contains(QStringLiteral("DXF line 16: header variables")));
  EXPECT_EQ(QString(host.services.m_written[1]), QStringLiteral("Info:1 problems found and repaired"));
}
