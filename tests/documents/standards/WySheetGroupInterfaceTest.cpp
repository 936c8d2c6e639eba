// The sheet-set manager's startup switches, the publish lock, the names of
// pack and go and the view search of sheet-set viewports.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "db/objects/DbDictionary.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/entities/DbViewport.h"
#include "db/objects/DbXrecord.h"
#include "db/filer/ResBuf.h"
#include "documents/WyFileData.h"
#include "documents/standards/WySheetGroupInterface.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "platform/ModalAnswerer.h"
#include "support/DbTestUtil.h"
#include "support/FifoWriter.h"
#include "support/OracleLines.h"

namespace
{
const char* const kWarning = " | A publish job is already running in the background.\n"
                             "Only one job can be processed at a time. | ";

// The fake host's profile has the temporary folder as its working folder, so the publish lock and
// the pack-and-go folder of each test lie in there and go with it.
class SheetGroupFiles : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    // The profile's folder ends in a slash, and the paths built from it are still expected with a
    // single one.
    host.profiles.profile.m_workingFolder = CWyString(folder.path() + QLatin1Char('/'));
  }

  QString lockPath() const { return folder.path() + QStringLiteral("/batchPrintLock.scr"); }
  // Leaves an empty file that nobody has locked, since the QFile closes on return. A failed
  // assertion ends only this helper, not the test that called it.
  void writeLock() const
  {
    QFile file(lockPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir folder;
  CWyFakeHost host;
};

TEST_F(SheetGroupFiles, AStaleLockIsRemovedAndNoJobRuns)
{
  ModalAnswerer answerer;
  EXPECT_EQ(CWySheetGroupInterface::GetPublishLockPath(), lockPath());
  // No file, a file without a lock and no file again all mean that no job runs. Only the middle
  // call has something to remove.
  EXPECT_FALSE(CWySheetGroupInterface::IsPublishAlreadyRunning());
  writeLock();
  EXPECT_FALSE(CWySheetGroupInterface::IsPublishAlreadyRunning());
  EXPECT_FALSE(QFile::exists(lockPath()));
  EXPECT_FALSE(CWySheetGroupInterface::IsPublishAlreadyRunning());
  // Clearing away a stale file happens without a message to the user.
  EXPECT_TRUE(answerer.texts.isEmpty());
  // Without the profile's folders there is no lock to find.
  host.profiles.profile.m_bHasFileLocations = false;
  // The path is empty then, and the check for a running job must cope with that.
  EXPECT_EQ(CWySheetGroupInterface::GetPublishLockPath(), QString());
  EXPECT_FALSE(CWySheetGroupInterface::IsPublishAlreadyRunning());
}

TEST_F(SheetGroupFiles, ALockThatFlockHoldsInAnotherProcessMeansAJobRuns)
{
  const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
  if (flock.isEmpty())
    GTEST_SKIP() << "flock(1) from util-linux is not installed";
  writeLock();
  QProcess job;
  // flock takes the lock before it starts the shell command. The command reports "held" and then
  // waits for input, which keeps the lock for as long as the test needs it.
  job.start(flock, {lockPath(), QStringLiteral("-c"), QStringLiteral("echo held; read line")});
  // Waiting for the output makes sure that the lock is in place before it is probed; otherwise the
  // file could look stale and be removed.
  ASSERT_TRUE(job.waitForReadyRead(10000));
  ASSERT_EQ(job.readAll(), QByteArray("held\n"));
  ModalAnswerer answerer;
  EXPECT_TRUE(CWySheetGroupInterface::IsPublishAlreadyRunning());
  // The file of a running job must stay, as it is what the lock is on.
  EXPECT_TRUE(QFile::exists(lockPath()));
  EXPECT_EQ(answerer.texts, QStringList({QString::fromUtf8(kWarning)}));
  EXPECT_EQ(answerer.buttons, QStringList({QStringLiteral("OK")}));
  // The job ends: its lock goes with it, and the file is stale.
  job.closeWriteChannel();
  // Closing its input ended the job's read, so the shell and flock finish and release the lock.
  ASSERT_TRUE(job.waitForFinished(10000));
  EXPECT_FALSE(CWySheetGroupInterface::IsPublishAlreadyRunning());
  EXPECT_FALSE(QFile::exists(lockPath()));
  // Still the one warning from before; the second call found no job and stayed quiet.
  EXPECT_EQ(answerer.texts.size(), 1);
}

TEST_F(SheetGroupFiles, ARecordLockOfAJobCountsToo)
{
  writeLock();
  const int fd = open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  // The zeroed start and length cover the whole file, and this kind of lock requires l_pid to be
  // 0.
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // An open-file-description lock belongs to the descriptor's open file and not to the process.
  // The probe therefore meets it although it runs in the same process, which a classic F_SETLK
  // lock would not allow.
  ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0);
  // Here the warning appears with a main window present; the flock test covers the case without
  // one.
  host.ShowMainFrame();
  QWidget mainWindow;
  host.mainFrame.m_pMainWindow = &mainWindow;
  ModalAnswerer answerer;
  EXPECT_TRUE(CWySheetGroupInterface::IsPublishAlreadyRunning());
  EXPECT_TRUE(QFile::exists(lockPath()));
  EXPECT_EQ(answerer.texts.size(), 1);
  // Closing the only descriptor of that open file ends its lock, so the next probe finds a stale
  // file.
  close(fd);
  EXPECT_FALSE(CWySheetGroupInterface::IsPublishAlreadyRunning());
}

// A FIFO at the lock's name would hold the probe; it is no lock and goes.
TEST_F(SheetGroupFiles, AFifoAtTheLocksNameIsNoRunningJob)
{
  ASSERT_TRUE(MakeFifo(lockPath()));
  ModalAnswerer answerer;
  // Starts as true, so the check below fails if the call never answers.
  bool running = true;
  EXPECT_TRUE(ReturnsDespiteFifoToRead(lockPath(), [&] { running = CWySheetGroupInterface::IsPublishAlreadyRunning(); }));
  EXPECT_FALSE(running);
  EXPECT_FALSE(QFileInfo::exists(lockPath()));
  EXPECT_TRUE(answerer.texts.isEmpty());
}

// Links inside the pack-and-go folder, to folders or files outside, or the
// folder itself a link: no copy is written outside the folder.
TEST_F(SheetGroupFiles, PackAndGoNeverWritesThroughALink)
{
  host.hostAppServices.m_bReadFiles = true;
  const QString source = QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/documents/paper_cp1251.dxf");
  QTemporaryDir outside;
  const QString location = CWySheetGroupInterface::GetTempLocationForPnG();
  ASSERT_FALSE(location.isEmpty());
  // Any path below "sheets" now leads out of the pack-and-go folder.
  ASSERT_TRUE(QFile::link(outside.path(), location + "/sheets"));
  const QString victim = outside.filePath("victim.dxf");
  // The temporary QFile creates the file empty and closes it at the end of the statement. Its size
  // stays 0 as long as nothing writes through the link.
  ASSERT_TRUE(QFile(victim).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(victim, location + "/plan.dxf"));

  // A link among the folders of the name is not replaced but refused: the answer is empty and
  // nothing appears in the outside folder.
  EXPECT_TRUE(CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source, "sheets/plan.dxf", 1).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(outside.filePath("plan.dxf")));
  // A link at the copy's own name goes; the copy takes its place.
  const QString copy = CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source, "plan.dxf", 1);
  EXPECT_EQ(copy, location + "/plan.dxf");
  // The copy is a file of its own, and the file the link pointed to is unchanged.
  EXPECT_FALSE(QFileInfo(copy).isSymLink());
  EXPECT_EQ(QFileInfo(victim).size(), 0);

  ASSERT_TRUE(QDir(location).removeRecursively());
  // Now the folder itself is a link, so neither the folder nor any file name in it may be given
  // out.
  ASSERT_TRUE(QFile::link(outside.path(), location));
  EXPECT_TRUE(CWySheetGroupInterface::GetTempLocationForPnG().isEmpty());
  EXPECT_TRUE(CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source, "b.dxf", 1).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(outside.filePath("b.dxf")));
}

TEST_F(SheetGroupFiles, ThePackAndGoFolderIsMadeInTheWorkingFolder)
{
  const QString expected = folder.path() + QStringLiteral("/PackAndGoTemp");
  EXPECT_EQ(CWySheetGroupInterface::GetTempLocationForPnG(), expected);
  EXPECT_TRUE(QFileInfo(expected).isDir());
  // The second call finds the folder already there and answers the same path.
  EXPECT_EQ(CWySheetGroupInterface::GetTempLocationForPnG(), expected);
  // Without a profile manager there is no working folder, and the answer is a null string.
  host.services.m_pProfileManager = nullptr;
  EXPECT_EQ(CWySheetGroupInterface::GetTempLocationForPnG(), QString());
}

// The copies of pack and go: the drawing's database writes each one under a
// record of the asked version, inside the working folder.
TEST_F(SheetGroupFiles, PackAndGoCopiesTheDrawingInTheAskedVersion)
{
  host.hostAppServices.m_bReadFiles = true;
  const QString source = QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/documents/paper_cp1251.dxf");
  const QString copies = folder.path() + QStringLiteral("/PackAndGoTemp/");
  // Each name has to end up below the pack-and-go folder. Leading ".." parts are dropped, so
  // "../../outside/plan.dxf" becomes "outside/plan.dxf". Backslashes become slashes, and "C:"
  // stays as an ordinary folder name. The codes are no ascending order of versions: 1 gives vAC32
  // and 6 gives vAC15.
  const struct
  {
    const char* name;
    int versionCode;
    const char* copy;
    OdDb::DwgVersion version;
  } cases[] = {
    {"plan.dxf", 6, "plan.dxf", OdDb::vAC15},
    {"sheets/plan.dxf", 1, "sheets/plan.dxf", OdDb::vAC32},
    {"../../outside/plan.dxf", 4, "outside/plan.dxf", OdDb::vAC21},
    {"C:\\temp\\plan.dxf", 2, "C:/temp/plan.dxf", OdDb::vAC27},
  };
  for (const auto& c : cases)
  {
    const QString copy = CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source, c.name, c.versionCode);
    EXPECT_EQ(copy, copies + QString::fromUtf8(c.copy)) << c.name;
    // Also shows that the folders within the name were made, since the copy could not be written
    // without them.
    EXPECT_TRUE(QFileInfo(copy).isFile()) << c.name;
    // Each call loads the drawing into a new database, so the last one created belongs to this
    // case and must have been saved exactly once.
    const auto* pDb = static_cast<const CWyFakeDatabase*>(host.hostAppServices.m_createdDatabases.back().get());
    ASSERT_EQ(pDb->m_saves.size(), 1u) << c.name;
    EXPECT_TRUE(pDb->m_saves[0].flag);
    EXPECT_EQ(pDb->m_saves[0].version, c.version) << c.name;
  }
  // The fake drawings carry no file record of their own, so code 0 and an
  // unknown code both leave the new record's defaults.
  const std::unique_ptr<CWyFileData> pDefault(CWyFileData::Create(CWyString()));
  // Compared with a fresh record instead of fixed values, so the test follows the defaults should
  // they change.
  for (int code : {0, 9})
  {
    EXPECT_FALSE(CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source, "same.dxf", code).isEmpty());
    const auto* pSame = static_cast<const CWyFakeDatabase*>(host.hostAppServices.m_createdDatabases.back().get());
    EXPECT_EQ(pSame->m_saves.at(0).version, pDefault->GetDwgVersion()) << code;
    EXPECT_EQ(pSame->m_saves.at(0).type, pDefault->GetType()) << code;
  }

  // Nothing without a drawing that loads or without a name inside the folder.
  EXPECT_TRUE(CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source + "x", "a.dxf", 1).isEmpty());
  // Nothing is left of this name once its ".." parts are dropped, so there is no file to write.
  EXPECT_TRUE(CWySheetGroupInterface::GetTempDrawingFileNameForPnG(source, "../..", 1).isEmpty());
  const QString notADrawing = folder.path() + QStringLiteral("/note.txt");
  QFile note(notADrawing);
  ASSERT_TRUE(note.open(QIODevice::WriteOnly));
  note.write("not a drawing\n");
  note.close();
  // The file exists but does not load as a drawing. The failure must also leave no empty copy
  // behind.
  EXPECT_TRUE(CWySheetGroupInterface::GetTempDrawingFileNameForPnG(notADrawing, "b.dxf", 1).isEmpty());
  EXPECT_FALSE(QFileInfo(copies + "b.dxf").exists());
}

// Shortens the calls to plain literals, with /base as the base folder and no base path unless a
// case names them.
QString zipName(const char* path, int mode, const char* baseDir = "/base", const char* basePath = "")
{
  return CWySheetGroupInterface::GetZipFileNameForPnG(QString::fromUtf8(path), mode,
                                                      QDir(QString::fromUtf8(baseDir)), QString::fromUtf8(basePath));
}

TEST(WySheetGroupInterface, ArchiveNamesByMode)
{
  struct Case
  {
    const char* path;
    int mode;
    const char* baseDir;
    const char* basePath;
    const char* expected;
  };
  // Mode 2 keeps the whole path, with "D:" turned into Drive_D and the leading slash dropped. Mode
  // 0 makes the path relative to the base path if there is one, else to the base folder, and
  // outside it keeps only the last folder: xrefs/a.dwg. Mode 1 and the unknown 7 give the bare
  // name, even when the path ends in a slash.
  const Case cases[] = {
    {"D:/a/b.dwg", 2, "", "", "Drive_D/a/b.dwg"},
    {"/Users/x/a.dwg", 2, "", "", "Users/x/a.dwg"},
    {"/base/sub/a.dwg", 0, "/base", "", "sub/a.dwg"},
    {"/elsewhere/xrefs/a.dwg", 0, "/base", "", "xrefs/a.dwg"},
    {"/base/sheets/a.dwg", 0, "/base", "/base/sheets", "a.dwg"},
    {"/base/sub/a.dwg", 1, "/base", "", "a.dwg"},
    {"/base/sub/a.dwg", 7, "/base", "", "a.dwg"},
    {"/base/", 1, "/base", "", "base"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zipName(c.path, c.mode, c.baseDir, c.basePath), QString::fromUtf8(c.expected))
      << c.path << " mode " << c.mode;
}

TEST(WySheetGroupInterface, ArchiveNamesStayInsideTheArchiveAsZipfileUnpacksThem)
{
  const QStringList lines = oracleLines("packandgo_zip_names.txt");
  // A list without lines would let the loop pass without checking a single name.
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& line : lines)
  {
    // The tab-separated fields are mode, path, base folder, base path and the expected name. The
    // base fields may be empty, and the split keeps empty fields.
    const QStringList fields = line.split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 5) << line.toStdString();
    const QString name = CWySheetGroupInterface::GetZipFileNameForPnG(fields[1], fields[0].toInt(),
                                                                      QDir(fields[2]), fields[3]);
    EXPECT_EQ(name, fields[4]) << line.toStdString();
    EXPECT_FALSE(name.startsWith(QLatin1Char('/')));
    // Looks for ".." as a whole part of the name, so a file name that merely contains two dots
    // would be allowed.
    EXPECT_FALSE(name.split(QLatin1Char('/')).contains(QStringLiteral(".."))) << name.toStdString();
  }
}

TEST(WySheetGroupInterface, StartupSwitchesAndTheInstalledInterface)
{
  // The values start opposite to the expected defaults, so a switch that is not written shows up.
  bool noSSM = true, hidden = true;
  QString startup = QStringLiteral("x");
  CWySheetGroupInterface::GetSheetGroupStartupSwitches(noSSM, hidden, startup);
  EXPECT_FALSE(noSSM);
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(startup.isEmpty());
  CWySheetGroupInterface::SetSheetGroupStartupSwitches(true, false, QStringLiteral("/sets/a.dst"));
  CWySheetGroupInterface::GetSheetGroupStartupSwitches(noSSM, hidden, startup);
  EXPECT_TRUE(noSSM);
  EXPECT_FALSE(hidden);
  EXPECT_EQ(startup, QStringLiteral("/sets/a.dst"));
  // The switches are kept for the whole process, so the defaults are put back for later tests.
  CWySheetGroupInterface::SetSheetGroupStartupSwitches(false, false, QString());

  class Manager : public CWySheetGroupInterface
  {
  };
  Manager manager;
  EXPECT_EQ(GetWySheetSetInterface(), nullptr);
  // The interface keeps a plain pointer to an object on the stack, so it must not delete it.
  SetWySheetGroupInterface(&manager);
  EXPECT_EQ(GetWySheetSetInterface(), &manager);
  // Has to happen before manager goes out of scope, or the installed pointer would dangle.
  SetWySheetGroupInterface(nullptr);
}

TEST(WySheetGroupInterface, FindViewsResBufGCFindsTheFirstBufferOfTheCode)
{
  OdResBufPtr pChain = OdResBuf::newRb(1);
  OdResBufPtr pFirst = OdResBuf::newRb(330);
  OdResBufPtr pSecond = OdResBuf::newRb(330);
  pChain->setNext(pFirst.get());
  pFirst->setNext(pSecond.get());
  EXPECT_EQ(ssm::findViewsResBufGC(pChain.get(), 330).get(), pFirst.get());
  // The search begins at the buffer it is given and not behind it, so a start that has the code
  // itself is the answer.
  EXPECT_EQ(ssm::findViewsResBufGC(pSecond.get(), 330).get(), pSecond.get());
  EXPECT_EQ(ssm::findViewsResBufGC(pChain.get(), 1).get(), pChain.get());
  // A code that is not in the chain and a null chain both give a null pointer.
  EXPECT_TRUE(ssm::findViewsResBufGC(pChain.get(), 5005).isNull());
  EXPECT_TRUE(ssm::findViewsResBufGC(nullptr, 330).isNull());
}
// A viewport of a drawing with a view a sheet set may have attached to it.
class WySheetViews : public testing::Test
{
protected:
  // Puts a named view into the view table and the viewport into model space, because an extension
  // dictionary needs an object that is in a database. The table and view pointers end with the
  // constructor, which leaves the view free to be opened for erasing.
  WySheetViews()
  {
    const OdDbSymbolTablePtr pViews = m_pDb->getViewTableId().safeOpenObject(OdDb::kForWrite);
    const OdDbViewTableRecordPtr pView = OdDbViewTableRecord::createObject();
    pView->setName(L"Sheet view");
    m_viewId = pViews->add(pView);
    DbTest::appendToModelSpace(m_pDb.get(), m_pViewport);
  }
  // The viewport's views xrecord, of the buffers' codes and ids, made with
  // the extension dictionary.
  void attach(const std::vector<std::pair<int, OdDbObjectId>>& buffers)
  {
    // May be called again for a viewport that already has its dictionary; the loop over several
    // cases depends on that.
    ASSERT_EQ(m_pViewport->createExtensionDictionary(), eOk);
    // pChain keeps the head, which is what the record takes, while pLast follows the tail where
    // the next buffer is linked.
    OdResBufPtr pChain, pLast;
    for (const auto& [code, id] : buffers)
    {
      const OdResBufPtr pBuffer = OdResBuf::newRb(code);
      // Only code 330 carries an object id. Other codes get a string, and the id given with them
      // is ignored.
      if (code == 330)
        pBuffer->setObjectId(id);
      else
        pBuffer->setString(L"sheet");
      if (pLast.isNull())
        pChain = pBuffer;
      else
        pLast->setNext(pBuffer.get());
      pLast = pBuffer;
    }
    const OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
    pRecord->setFromRbChain(pChain.get());
    dictionary()->setAt(L"ASDK_XREC_VIEWS", pRecord);
  }
  // Opens the dictionary anew on each call. Used as a temporary, it is closed again at the end of
  // the statement, before removeAttachedVTR needs it.
  OdDbDictionaryPtr dictionary()
  {
    return m_pViewport->extensionDictionary().safeOpenObject(OdDb::kForWrite);
  }
  bool viewErased() const { return m_viewId.isErased(); }

  // Declared before the viewport's pointer, so it is destroyed after it and the viewport never
  // outlives its database.
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  OdDbViewportPtr m_pViewport = OdDbViewport::createObject();
  OdDbObjectId m_viewId;
};

TEST_F(WySheetViews, RemoveAttachedVTRErasesTheViewOfTheFirstObjectBuffer)
{
  // The string buffer in front is passed over and the first 330 names the view. The second 330
  // names layer 0, which must not be erased along with it.
  attach({{1, OdDbObjectId()}, {330, m_viewId}, {330, m_pDb->getLayerZeroId()}});
  ssm::removeAttachedVTR(m_pViewport);
  EXPECT_TRUE(viewErased());
  EXPECT_FALSE(m_pDb->getLayerZeroId().isErased());
  // The record and the dictionary stay.
  EXPECT_FALSE(dictionary()->getAt(L"ASDK_XREC_VIEWS").isNull());
}

TEST_F(WySheetViews, RemoveAttachedVTRLeavesAllAloneWhenALinkIsMissingOrOfAnotherClass)
{
  // Neither a viewport nor an extension dictionary.
  ssm::removeAttachedVTR(OdDbViewportPtr());
  // The viewport exists here but has no extension dictionary yet, and the call must not fail on
  // that.
  ssm::removeAttachedVTR(m_pViewport);
  EXPECT_FALSE(viewErased());
  // A dictionary without the record, then an entry of another class.
  ASSERT_EQ(m_pViewport->createExtensionDictionary(), eOk);
  ssm::removeAttachedVTR(m_pViewport);
  // The name is right but the object is a dictionary, so the entry's class has to be checked
  // before it is used as a record.
  dictionary()->setAt(L"ASDK_XREC_VIEWS", OdDbDictionary::createObject());
  ssm::removeAttachedVTR(m_pViewport);
  EXPECT_FALSE(viewErased());

  // Only the first 330 counts. When it is null or names something other than a view, the search
  // must not go on to the second, although that one names a real view.
  const struct
  {
    const char* name;
    std::vector<std::pair<int, OdDbObjectId>> buffers;
  } cases[] = {
    {"no object buffer", {{1, OdDbObjectId()}}},
    {"a null id", {{330, OdDbObjectId()}, {330, m_viewId}}},
    {"the first names a layer", {{330, m_pDb->getLayerZeroId()}, {330, m_viewId}}},
  };
  for (const auto& c : cases)
  {
    // Takes out the entry of the round before, or in the first round the one of another class, so
    // that each case has just its own record.
    dictionary()->remove(L"ASDK_XREC_VIEWS");
    attach(c.buffers);
    ssm::removeAttachedVTR(m_pViewport);
    EXPECT_FALSE(viewErased()) << c.name;
    // The layer named in the last case is an existing object that can be opened, but it is no view
    // and so must stay.
    EXPECT_FALSE(m_pDb->getLayerZeroId().isErased()) << c.name;
  }
}
} // namespace
