#include "documents/standards/WySheetGroupInterface.h"

#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "core/WyString.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/entities/DbViewport.h"
#include "db/objects/DbXrecord.h"
#include "documents/WyDatabase.h"
#include "documents/WyFileData.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/diagnostics/WyPrivateFile.h"

bool CWySheetGroupInterface::m_bIsNoSSM = false;
bool CWySheetGroupInterface::m_bIsHiddenMode = false;
QString CWySheetGroupInterface::m_sheetGroupStartup;

namespace
{
CWySheetGroupInterface* g_SSMInterface = nullptr;

const char* const kPublishLockName = "batchPrintLock.scr";
const char* const kPackAndGoFolder = "PackAndGoTemp";

// Ends with a separator; empty without a profile or its folders.
QString WorkingFilesFolder()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyFileLocations* pLocations = pProfile ? pProfile->GetFileLocations() : nullptr;
  return pLocations ? QString(pLocations->GetWorkingFilesFolder()) : QString();
}

QWidget* MainWindow()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetMainWindow() : nullptr;
}

// A box with one OK button; without widgets the text goes to the command line.
void ShowWarning(const QString& text)
{
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
  {
    QMessageBox::warning(MainWindow(), QString(), text, QMessageBox::Ok, QMessageBox::Ok);
    return;
  }
  if (CWySystemServices* pServices = GetWySystemServices())
    static_cast<void>(pServices->Write(CWyString(text), 0, 0));
}

// Whether another open file holds a lock on the file. flock(2) locks and
// record locks (classic and open-file-description ones) do not see each
// other on Linux, so both are asked; the probe's own flock stays on fd.
bool HeldByAnother(int fd)
{
  if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    return errno == EWOULDBLOCK;
  struct flock probe = {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

enum class LockFile
{
  kAbsent,
  kStale,
  kHeld
};

LockFile ProbePublishLock(const QString& path)
{
  // Without O_NONBLOCK a FIFO at the name would hold the probe.
  const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT)
    return LockFile::kAbsent;
  struct stat status = {};
  if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
  {
    if (fd >= 0)
      close(fd);
    // Nothing to lock through: only a file that cannot go is in use.
    return QFile::remove(path) ? LockFile::kStale : LockFile::kHeld;
  }
  const bool held = HeldByAnother(fd);
  // Removed while the probe holds it, so that a job starting now locks a
  // new file rather than this one.
  if (!held)
    QFile::remove(path);
  close(fd);
  return held ? LockFile::kHeld : LockFile::kStale;
}

// The name with "/" between parts, without empty, "." and ".." parts, so
// that it stays inside whatever folder the archive is unpacked into.
QString ContainedName(const QString& name)
{
  QStringList parts;
  for (const QString& part : QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')))
    if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String(".."))
      parts << part;
  return parts.join(QLatin1Char('/'));
}

// A drive ("D:") becomes a folder "Drive_D"; any other path is kept, the
// root to be dropped by ContainedName.
QString FullPathName(const QString& path)
{
  const int slash = path.indexOf(QLatin1Char('/'));
  const QString first = slash < 0 ? QString() : path.left(slash);
  if (first.size() != 2 || first[1] != QLatin1Char(':') || !first[0].isLetter())
    return path;
  return QStringLiteral("Drive_%1/").arg(first[0]) + path.mid(slash + 1);
}

// Each folder of the name made in the folder, never through a link (one
// planted there would take the copy out of it); the path of the last one,
// empty when a part is no real folder of this user's.
QString MakeContainedFolders(QString folder, const QStringList& parts)
{
  for (const QString& part : parts)
  {
    if (!WyPrivateFile::MakeFolderIn(folder, part, false))
      return QString();
    folder += QLatin1Char('/') + part;
  }
  return folder;
}

// Nothing but a plain file of the copy's may stand at its name: a link or
// FIFO left there goes.
bool ClearTarget(const QString& target)
{
  const QFileInfo info(target);
  if (!info.exists() && !info.isSymLink())
    return true;
  return (info.isSymLink() || !info.isDir()) && QFile::remove(target);
}

QString RelativeName(const QString& path, const QDir& baseDir, const QString& basePath)
{
  const QFileInfo info(path);
  if (!basePath.isEmpty() && basePath == info.absolutePath())
    return info.fileName();
  const QString relative = baseDir.relativeFilePath(path);
  const bool outside = relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"));
  if (outside || relative == path)
    return info.dir().dirName() + QDir::separator() + info.fileName();
  return relative;
}
// The DWG version of a pack-and-go version code (1 to 6), or none.
std::optional<OdDb::DwgVersion> PackedVersion(int versionCode)
{
  static const OdDb::DwgVersion kVersions[] = {OdDb::vAC32, OdDb::vAC27, OdDb::vAC24,
                                               OdDb::vAC21, OdDb::vAC18, OdDb::vAC15};
  if (versionCode < 1 || versionCode > int(std::size(kVersions)))
    return std::nullopt;
  return kVersions[versionCode - 1];
}

// The record of the copy: the source's type (the library's own format
// becomes DWG) and the version of the code.
std::unique_ptr<CWyFileData> CopyRecord(const CWyFileData* pSource, const QString& target, int versionCode)
{
  std::unique_ptr<CWyFileData> pRecord(CWyFileData::Create(CWyString()));
  pRecord->SetFilename(CWyString(target));
  if (pSource)
    pRecord->SetType(pSource->GetType() == CWyFileData::kZor ? CWyFileData::kDwg : pSource->GetType());
  if (versionCode == 0 && pSource)
    pRecord->SetDwgVersion(pSource->GetDwgVersion());
  else if (const std::optional<OdDb::DwgVersion> version = PackedVersion(versionCode))
    pRecord->SetDwgVersion(*version);
  return pRecord;
}
} // namespace

CWySheetGroupInterface::~CWySheetGroupInterface() = default;

void CWySheetGroupInterface::GetSheetGroupStartupSwitches(bool& noSSM, bool& hiddenMode, QString& startup)
{
  noSSM = m_bIsNoSSM;
  hiddenMode = m_bIsHiddenMode;
  startup = m_sheetGroupStartup;
}

void CWySheetGroupInterface::SetSheetGroupStartupSwitches(bool noSSM, bool hiddenMode, const QString& startup)
{
  m_bIsNoSSM = noSSM;
  m_bIsHiddenMode = hiddenMode;
  m_sheetGroupStartup = startup;
}

QString CWySheetGroupInterface::GetPublishLockPath()
{
  const QString folder = WorkingFilesFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1String(kPublishLockName);
}

bool CWySheetGroupInterface::IsPublishAlreadyRunning()
{
  const QString path = GetPublishLockPath();
  if (path.isEmpty() || ProbePublishLock(path) != LockFile::kHeld)
    return false;
  ShowWarning(QCoreApplication::translate("CWySheetGroupInterface",
                                          "A publish job is already running in the background.\n"
                                          "Only one job can be processed at a time."));
  return true;
}

QString CWySheetGroupInterface::GetTempLocationForPnG()
{
  const QString folder = WorkingFilesFolder();
  if (folder.isEmpty())
    return QString();
  QDir().mkpath(folder);
  return MakeContainedFolders(QDir::cleanPath(folder), {QLatin1String(kPackAndGoFolder)});
}

QString CWySheetGroupInterface::GetTempDrawingFileNameForPnG(const QString& source, const QString& name,
                                                             const int& versionCode)
{
  // The name comes with the package: it may name sub-folders but never
  // leave the working folder.
  const QString contained = ContainedName(QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))));
  if (contained.isEmpty() || !QFileInfo(source).isFile())
    return QString();
  const OdSmartPtr<CWyDatabase> pDb = CWyDatabase::LoadFile(CWyString(source), nullptr, OdString());
  const QString folder = GetTempLocationForPnG();
  if (pDb.isNull() || folder.isEmpty())
    return QString();
  QStringList parts = contained.split(QLatin1Char('/'));
  const QString fileName = parts.takeLast();
  const QString targetFolder = MakeContainedFolders(folder, parts);
  const QString target = targetFolder + QLatin1Char('/') + fileName;
  if (targetFolder.isEmpty() || !ClearTarget(target))
    return QString();
  const std::unique_ptr<CWyFileData> pRecord = CopyRecord(pDb->GetFileData(), target, versionCode);
  pDb->SaveToFile(*pRecord, true);
  // The save reports nothing: only a plain file written there makes the copy.
  const QFileInfo written(target);
  return written.isFile() && !written.isSymLink() ? target : QString();
}

QString CWySheetGroupInterface::GetZipFileNameForPnG(const QString& path, const int& mode, QDir baseDir,
                                                     const QString& basePath)
{
  // ".." parts are resolved first, so that a name keeps the file's real place.
  const QString file = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
  if (mode == kFullPath)
    return ContainedName(FullPathName(file));
  if (mode == kRelativeToBase)
    return ContainedName(RelativeName(file, baseDir, basePath));
  return ContainedName(QFileInfo(file).fileName());
}

CWySheetGroupInterface* GetWySheetSetInterface()
{
  return g_SSMInterface;
}

void SetWySheetGroupInterface(CWySheetGroupInterface* pInterface)
{
  g_SSMInterface = pInterface;
}

namespace ssm
{
OdResBufPtr findViewsResBufGC(OdResBuf* pStart, int code)
{
  for (OdResBufPtr pBuffer(pStart); !pBuffer.isNull(); pBuffer = pBuffer->next())
    if (pBuffer->restype() == code)
      return pBuffer;
  return OdResBufPtr();
}

void removeAttachedVTR(OdSmartPtr<OdDbViewport> viewport)
{
  if (viewport.isNull())
    return;
  const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(viewport->extensionDictionary().openObject());
  if (pDictionary.isNull())
    return;
  const OdDbXrecordPtr pViews = OdDbXrecord::cast(pDictionary->getAt(L"ASDK_XREC_VIEWS", OdDb::kForRead));
  if (pViews.isNull())
    return;
  const OdResBufPtr pChain = pViews->rbChain();
  const OdResBufPtr pView = findViewsResBufGC(pChain.get(), 330);
  if (pView.isNull())
    return;
  const OdDbObjectId viewId = pView->getObjectId(viewport->database());
  if (!viewId.isValid())
    return;
  const OdDbViewTableRecordPtr pRecord = OdDbViewTableRecord::cast(viewId.openObject(OdDb::kForWrite));
  if (!pRecord.isNull())
    pRecord->erase();
}
} // namespace ssm
