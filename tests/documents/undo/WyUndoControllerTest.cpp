/*
 * Checks that a drawing's undo and redo histories and a snapshot of it are saved to a folder as
 * one unit and loaded back from there. Fake controllers write one line of text each, a factory
 * hands them to the library, and a database of the test's own saves the snapshot or fails on
 * request. They all note their steps in one global list, which SetUp clears, so tests can compare
 * the order of work. Most failure tests make a good save first and then check that a broken one
 * leaves it in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "db/dxf/DbDxfIo.h"
#include "db/tables/DbBlockTableRecord.h"
#include "documents/files/WyFileBuf.h"
#include "documents/undo/WyUndoController.h"
#include "ext/WyDbExtension.h"
#include "documents/WyFileData.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "root/OdError.h"
#include "support/DbCurveBuilders.h"
#include "support/FileContent.h"
#include "support/SmallTmpfs.h"

namespace
{
// Every step of a save or load, in order: "undo <path>", "snapshot <path>".
std::vector<QString> g_steps;

// Just the last part of the path is noted, because a save writes into a staging folder whose full
// name the test does not know beforehand.
QString entryName(const QString& path)
{
  return QFileInfo(path).fileName();
}

// A controller whose history is a line of text in its file.
class FakeUndoController : public CWyUndoController
{
public:
  explicit FakeUndoController(const char* name) : m_name(name) {}

  bool SaveHistory(const CWyString& path, CWyDatabase* pDatabase) override
  {
    // The step is noted before the outcome is decided, so a save that is told to fail appears in
    // the list as well.
    g_steps.push_back(m_name + " " + entryName(path));
    m_savedPath = path;
    m_pSavedDatabase = pDatabase;
    // With m_bFail set no file is written at all, and the failure is reported by the return value,
    // not by an exception.
    return !m_bFail && writeFile(path, m_history);
  }
  bool LoadHistory(const CWyString& path, CWyDatabase* pDatabase) override
  {
    g_steps.push_back(m_name + " " + entryName(path));
    m_pLoadedDatabase = pDatabase;
    // Keeps what the file held at that moment, so a test can tell which save was loaded.
    m_loaded = contentOf(path);
    return true;
  }

  QString m_name;
  QString m_savedPath;
  QByteArray m_history;
  QByteArray m_loaded;
  bool m_bFail = false;
  CWyDatabase* m_pSavedDatabase = nullptr;
  CWyDatabase* m_pLoadedDatabase = nullptr;
};

// A controller of the SDK's own kind, which has no permanent history.
class PlainUndoController : public OdDbUndoController
{
};

class Factory : public CWyUndoControllerFactory
{
public:
  OdDbUndoController* undoController(OdDbDatabase*) override { return m_pUndo; }
  OdDbUndoController* redoController(OdDbDatabase*) override { return m_pRedo; }

  // Bare pointers: the test that sets them keeps the controllers alive.
  OdDbUndoController* m_pUndo = nullptr;
  OdDbUndoController* m_pRedo = nullptr;
};

// A drawing that notes its snapshot saves and can be made to fail them; it
// saves as the application does (DXF through the library's stream).
class SnapshotDatabase : public CWyFakeDatabase
{
public:
  static OdSmartPtr<SnapshotDatabase> create()
  {
    CWyFakeHost::RegisterClasses();
    // A new object starts with one reference. Attaching takes that one over; adding another would
    // keep the database from ever being freed.
    return OdSmartPtr<SnapshotDatabase>(new OdRxObjectImpl<SnapshotDatabase>(), kOdRxObjAttach);
  }

  void SaveToFile(CWyFileData& fileData, bool flag) override
  {
    // Name and type are noted before m_failure is asked, so failed snapshots are on record too.
    g_steps.push_back("snapshot " + entryName(fileData.GetFilename()));
    m_savedTypes.push_back(fileData.GetType());
    if (!m_failure || !m_failure(fileData.GetFilename()))
      CWyFakeDatabase::SaveToFile(fileData, flag);
  }

  // Answers true when the save ends there.
  std::function<bool(const QString&)> m_failure;
  std::vector<CWyFileData::FileType> m_savedTypes;
};

class WyUndoControllerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The comma expression in a static runs rxInit once for the whole process, however many tests
    // are run. The class stays registered between them.
    static const bool registered = (CWyUndoController::rxInit(), true);
    (void)registered;
    g_steps.clear();
    m_undo.m_history = "undo 1";
    m_redo.m_history = "redo 1";
    m_factory.m_pUndo = &m_undo;
    m_factory.m_pRedo = &m_redo;
    // The factory belongs to an extension object that outlives the fixture. The old one is kept so
    // that TearDown can put it back before m_factory is destroyed.
    m_pOldFactory = GetWyDbExtension()->SetUndoControllerFactory(&m_factory);
    m_host.hostAppServices.m_bReadFiles = true;
  }
  void TearDown() override { GetWyDbExtension()->SetUndoControllerFactory(m_pOldFactory); }

  // The temporary directory holds no "session" at first, so the first save also has to make the
  // parent folder.
  QString folder() const { return m_dir.filePath("session/undo"); }
  QStringList entries(const QString& path) const
  {
    // Hidden entries are listed too, so that a forgotten staging folder cannot go unnoticed. The
    // order is by name with capitals first, hence "Redo", "Undo", "snapshot.dwg".
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  void save(const QString& path) { CWyUndoController::SavePermanentUndo(m_pDatabase.get(), path); }
  QByteArray snapshotBytes() const { return contentOf(folder() + "/snapshot.dwg"); }

  // Declared first, so the host is there before the database is created and is still there when it
  // is released.
  CWyFakeHost m_host;
  QTemporaryDir m_dir;
  // These objects are members of the fixture, so releasing a reference must not delete them;
  // OdStaticRxObject provides for that.
  OdStaticRxObject<FakeUndoController> m_undo{"undo"};
  OdStaticRxObject<FakeUndoController> m_redo{"redo"};
  Factory m_factory;
  OdSmartPtr<SnapshotDatabase> m_pDatabase = SnapshotDatabase::create();
  CWyUndoControllerFactory* m_pOldFactory = nullptr;
};

TEST_F(WyUndoControllerTest, ASaveWritesUndoRedoAndTheSnapshotInThatOrder)
{
  save(folder());
  EXPECT_EQ(entries(folder()), (QStringList{"Redo", "Undo", "snapshot.dwg"}));
  EXPECT_EQ(contentOf(folder() + "/Undo"), "undo 1");
  EXPECT_EQ(contentOf(folder() + "/Redo"), "redo 1");
  const QByteArray snapshot = snapshotBytes();
  // The entry is called .dwg and is requested as kDwg, but the test database writes DXF, so the
  // DXF reader is the one to check it with.
  EXPECT_FALSE(odDbReadDxf(snapshot.constData(), std::size_t(snapshot.size())).isNull());
  EXPECT_EQ(g_steps, (std::vector<QString>{"undo Undo", "redo Redo", "snapshot snapshot.dwg"}));
  EXPECT_EQ(m_pDatabase->m_savedTypes, std::vector<CWyFileData::FileType>{CWyFileData::kDwg});
  // The entries were written in a folder beside the target, now gone.
  const QFileInfo staging(QFileInfo(m_undo.m_savedPath).path());
  EXPECT_EQ(staging.path(), m_dir.filePath("session"));
  EXPECT_TRUE(staging.fileName().startsWith("undo.saving-")) << staging.fileName().toStdString();
  EXPECT_EQ(m_undo.m_pSavedDatabase, m_pDatabase.get());
  EXPECT_EQ(entries(m_dir.filePath("session")), QStringList{"undo"});
}

TEST_F(WyUndoControllerTest, ASecondSaveReplacesTheFirstWhole)
{
  save(folder());
  m_undo.m_history = "undo 2";
  m_redo.m_history = "redo 2";
  save(folder());
  EXPECT_EQ(entries(folder()), (QStringList{"Redo", "Undo", "snapshot.dwg"}));
  EXPECT_EQ(contentOf(folder() + "/Undo"), "undo 2");
  EXPECT_EQ(contentOf(folder() + "/Redo"), "redo 2");
  EXPECT_EQ(entries(m_dir.filePath("session")), QStringList{"undo"});
  // Without a redo history the entry is simply not there.
  m_factory.m_pRedo = nullptr;
  // The "Redo" of the previous save must disappear. If entries were written over the old folder
  // one by one, it would stay and be loaded with a newer drawing.
  save(folder());
  EXPECT_EQ(entries(folder()), (QStringList{"Undo", "snapshot.dwg"}));
}

// A save that stops between its steps leaves the previous save as it was,
// and nothing of its own beside it.
TEST_F(WyUndoControllerTest, AnInterruptedSaveKeepsThePreviousOneLoadable)
{
  // This good save is the yardstick for all cases. Each case must leave it untouched, so it is not
  // made again in the loop.
  save(folder());
  const QByteArray firstSnapshot = snapshotBytes();
  // interrupt arranges one failure, and throws says whether the save passes it on as an exception
  // or just returns.
  struct Case
  {
    const char* step;
    std::function<void()> interrupt;
    bool throws;
  };
  const Case cases[] = {
    {"undo fails", [this] { m_undo.m_bFail = true; }, false},
    {"redo fails", [this] { m_redo.m_bFail = true; }, false},
    {"the snapshot throws",
     [this] {
       // The return type is spelled out because the body only throws. It would otherwise be
       // deduced as void, which does not fit a function that returns bool.
       m_pDatabase->m_failure = [](const QString& path) -> bool { throw OdError_FileWriteError(CWyString(path)); };
     },
     true},
    {"the snapshot stays empty",
     [this] {
       // writeFile answers true, so the real save is skipped and an empty file stays behind
       // without any error being raised. The save has to find that out by itself.
       m_pDatabase->m_failure = [](const QString& path) { return writeFile(path, ""); };
     },
     false},
    // What a full disk leaves: the start of the file, which does not load.
    {"the snapshot is cut short",
     [this, firstSnapshot] {
       m_pDatabase->m_failure = [firstSnapshot](const QString& path) {
         return writeFile(path, firstSnapshot.left(firstSnapshot.size() / 2));
       };
     },
     false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.step);
    // New histories are set in every case, so finding "undo 1" and "redo 1" afterwards proves that
    // the old files were kept.
    m_undo.m_history = "undo 2";
    m_redo.m_history = "redo 2";
    c.interrupt();
    if (c.throws)
      EXPECT_THROW(save(folder()), OdError);
    else
      save(folder());
    // The failures are switched off before the load below and before the next case, so each case
    // has a single cause.
    m_undo.m_bFail = m_redo.m_bFail = false;
    m_pDatabase->m_failure = nullptr;

    // The staging folder must be gone after a failure as well, whether the save returned or threw.
    EXPECT_EQ(entries(m_dir.filePath("session")), QStringList{"undo"});
    EXPECT_EQ(contentOf(folder() + "/Undo"), "undo 1");
    EXPECT_EQ(contentOf(folder() + "/Redo"), "redo 1");
    EXPECT_EQ(snapshotBytes(), firstSnapshot);
    EXPECT_FALSE(CWyUndoController::LoadPermanentUndo(folder()).isNull());
    EXPECT_EQ(m_undo.m_loaded, "undo 1");
    EXPECT_EQ(m_redo.m_loaded, "redo 1");
  }
}

// A save with a page left for each history and one for the snapshot fails:
// the snapshot (between one page and Qt's 16 KiB buffer) ends at the first
// page, and the last good save stays in place and loads.
TEST_F(WyUndoControllerTest, ASaveOnAFullDiskKeepsThePreviousOne)
{
  // The forty lines make the snapshot larger than one page of 4096 bytes. The test measures the
  // size itself and gives up with code 1 if it is outside the range.
  const OdDbBlockTableRecordPtr pSpace = m_pDatabase->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  for (int i = 0; i < 40; ++i)
    pSpace->appendOdDbEntity(DbTest::line(OdGePoint3d(i, 0, 0), OdGePoint3d(i, 1, 0)));
  const QString session = m_dir.filePath("session");
  ASSERT_TRUE(QDir().mkpath(session));
  // The lambda answers with a number that tells which check failed: 1 for the preparation, 2 for
  // changed contents, 3 for wrong entries, 4 for a save that does not load, 0 for success.
  const int code = exitCodeOnSmallTmpfs(session, "256k", [&] {
    save(folder());
    const QByteArray first = snapshotBytes();
    // 3 * 4096 leaves 12288 bytes. The two histories of six bytes take a page each, so 4096 bytes
    // remain for a snapshot that needs more.
    if (first.size() <= 4096 || first.size() >= 16384 || !FillLeaving(session, 3 * 4096))
      return 1;
    m_undo.m_history = "undo 2";
    // Whether the failed save throws or returns is left open here; what counts is the state of the
    // folder afterwards.
    try
    {
      save(folder());
    }
    catch (const OdError&)
    {
    }
    if (snapshotBytes() != first || contentOf(folder() + "/Undo") != "undo 1")
      return 2;
    // "filler" is what takes up the space on the small disk. Any other extra name would be a
    // leftover of the failed save.
    if (entries(session) != QStringList{"filler", "undo"} || entries(folder()) != QStringList{"Redo", "Undo", "snapshot.dwg"})
      return 3;
    return CWyUndoController::LoadPermanentUndo(folder()).isNull() ? 4 : 0;
  });
  // A machine that cannot mount the small disk skips the test, so that this is not mistaken for a
  // failed save.
  if (code == kNoSmallTmpfs)
    GTEST_SKIP() << "mounting a tmpfs needs root in a mount namespace of its own";
  EXPECT_EQ(code, 0);
}

TEST_F(WyUndoControllerTest, FoldersThatAreNoPermanentUndoFolderAreLeftAlone)
{
  const QString foreign = m_dir.filePath("documents");
  ASSERT_TRUE(QDir().mkpath(foreign));
  ASSERT_TRUE(writeFile(foreign + "/thesis.txt", "years of work"));
  const QString link = m_dir.filePath("link");
  ASSERT_TRUE(QFile::link(foreign, link));
  // In turn: an empty path, a relative one, the root, a folder with other contents, a link to that
  // folder, and a file. An empty step list shows that each was refused before a controller or the
  // snapshot was started.
  for (const QString& target : {QString(), QString("undo"), QString("/"), foreign, link, foreign + "/thesis.txt"})
  {
    SCOPED_TRACE(target.toStdString());
    g_steps.clear();
    save(target);
    EXPECT_TRUE(g_steps.empty());
  }
  EXPECT_EQ(entries(foreign), QStringList{"thesis.txt"});
  EXPECT_EQ(contentOf(foreign + "/thesis.txt"), "years of work");
  // The relative target would have appeared in the working directory of the test program.
  EXPECT_FALSE(QFileInfo::exists("undo"));
}

TEST_F(WyUndoControllerTest, LoadingGivesANewDatabaseWithItsHistory)
{
  save(folder());
  // The steps of the save are dropped, so the list below holds those of the load alone.
  g_steps.clear();
  const CWyDatabasePtr pLoaded = CWyUndoController::LoadPermanentUndo(folder());
  ASSERT_FALSE(pLoaded.isNull());
  // The load is given just a folder. It makes a database of its own from the snapshot and hands
  // that one to both controllers, not the database that was saved.
  EXPECT_NE(pLoaded.get(), m_pDatabase.get());
  // The snapshot is read first, through the drawing loader.
  ASSERT_FALSE(m_host.hostAppServices.m_reads.empty());
  EXPECT_EQ(entryName(QString(CWyString(m_host.hostAppServices.m_reads.back().fileName))), "snapshot.dwg");
  EXPECT_EQ(g_steps, (std::vector<QString>{"undo Undo", "redo Redo"}));
  EXPECT_EQ(m_undo.m_pLoadedDatabase, pLoaded.get());
  EXPECT_EQ(m_redo.m_loaded, "redo 1");
  // Loading leaves the folder as it was.
  EXPECT_EQ(entries(folder()), (QStringList{"Redo", "Undo", "snapshot.dwg"}));
}

TEST_F(WyUndoControllerTest, LoadingFromNoFolderTouchesNothing)
{
  const QString missing = m_dir.filePath("missing/undo");
  EXPECT_TRUE(CWyUndoController::LoadPermanentUndo(missing).isNull());
  EXPECT_TRUE(CWyUndoController::LoadPermanentUndo(QString()).isNull());
  EXPECT_TRUE(g_steps.empty());
  // Looking for a history must not create the folder, nor its parent.
  EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("missing")));
  // A folder without a readable snapshot gives no database either.
  ASSERT_TRUE(QDir().mkpath(folder()));
  EXPECT_TRUE(CWyUndoController::LoadPermanentUndo(folder()).isNull());
}

TEST_F(WyUndoControllerTest, OnlyControllersOfTheLibrarysKindServe)
{
  EXPECT_EQ(CWyUndoController::GetWyUndoController(m_pDatabase.get()), &m_undo);
  EXPECT_EQ(CWyUndoController::GetWyRedoController(m_pDatabase.get()), &m_redo);
  // The object starts with the one reference held by pPlain. The count checked below would be 2 if
  // the lookup had kept one.
  const OdSmartPtr<PlainUndoController> pPlain = OdRxObjectImpl<PlainUndoController>::createObject();
  m_factory.m_pUndo = pPlain.get();
  // The factory does supply a controller, but it is not a CWyUndoController, so the answer is null
  // as if there were none.
  EXPECT_EQ(CWyUndoController::GetWyUndoController(m_pDatabase.get()), nullptr);
  // The test's reference is given back at once.
  EXPECT_EQ(pPlain->numRefs(), 1);
  // With no factory at all the lookup gives null too. TearDown still puts the old factory back.
  GetWyDbExtension()->SetUndoControllerFactory(nullptr);
  EXPECT_EQ(CWyUndoController::GetWyRedoController(m_pDatabase.get()), nullptr);
  // Without controllers the drawing is saved alone.
  save(folder());
  // Missing controllers are no failure: the save goes through, and neither "Undo" nor "Redo" is
  // written.
  EXPECT_EQ(entries(folder()), QStringList{"snapshot.dwg"});
  // The class itself cannot be created through its descriptor; usable controllers come from the
  // factory.
  EXPECT_TRUE(CWyUndoController::desc()->create().isNull());
}
} // namespace
