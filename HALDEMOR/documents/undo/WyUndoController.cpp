#include "documents/undo/WyUndoController.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "documents/WyFileData.h"
#include "ext/WyDbExtension.h"
#include "platform/WyExchangePaths.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyUndoController, OdDbUndoController)

namespace
{
const char* const kUndo = "Undo";
const char* const kRedo = "Redo";
const char* const kSnapshot = "snapshot.dwg";

QString entryOf(const QString& folder, const char* name)
{
  return folder + QDir::separator() + QLatin1String(name);
}

CWyUndoController* asWyController(OdDbUndoController* pController)
{
  // Before the class is registered no controller can be one.
  if (!pController || !CWyUndoController::desc())
    return nullptr;
  return CWyUndoController::cast(pController).get();
}

// What a save may replace: a folder, not a link, holding nothing but the
// entries a save writes.
bool isPermanentUndoFolder(const QString& path)
{
  const QFileInfo info(path);
  if (!info.isDir() || info.isSymLink())
    return false;
  const QStringList ours = {kUndo, kRedo, kSnapshot};
  for (const QString& entry : QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (!ours.contains(entry))
      return false;
  return true;
}

bool mayBeReplaced(const QString& folder)
{
  if (folder.isEmpty() || QDir::isRelativePath(folder) || QDir(folder).isRoot())
    return false;
  const QFileInfo info(folder);
  return !(info.exists() || info.isSymLink()) || isPermanentUndoFolder(folder);
}

// The database's own save under a copy of its record, typed DWG.
void writeSnapshot(CWyDatabase& database, const QString& snapshot)
{
  const std::unique_ptr<CWyFileData> pRecord(CWyFileData::Create(CWyString()));
  if (const CWyFileData* pOwn = database.GetFileData())
    *pRecord = *pOwn;
  pRecord->SetType(CWyFileData::kDwg);
  pRecord->SetFilename(CWyString(snapshot));
  database.SaveToFile(*pRecord, true);
}

bool saveHistory(CWyUndoController* pController, const QString& path, CWyDatabase* pDatabase)
{
  return !pController || pController->SaveHistory(path, pDatabase);
}

// The bytes of the file or folder on disk before its new place is taken.
bool syncToDisk(const QString& path)
{
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0)
    return errno == ENOENT;
  const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
  ::close(descriptor);
  return synced;
}

// A snapshot replaces the last good one only when it loads.
bool loads(const QString& snapshot)
{
  return !CWyDatabase::LoadFile(CWyString(snapshot), nullptr, OdString()).isNull();
}

// The three entries, written into the staging folder and on disk; false when
// any is missing or the snapshot does not load.
bool writeEntries(CWyDatabase* pDatabase, const QString& staging)
{
  if (!saveHistory(CWyUndoController::GetWyUndoController(pDatabase), entryOf(staging, kUndo), pDatabase) ||
      !saveHistory(CWyUndoController::GetWyRedoController(pDatabase), entryOf(staging, kRedo), pDatabase))
    return false;
  const QString snapshot = entryOf(staging, kSnapshot);
  writeSnapshot(*pDatabase, snapshot);
  return QFileInfo(snapshot).size() > 0 && loads(snapshot) && syncToDisk(entryOf(staging, kUndo)) &&
         syncToDisk(entryOf(staging, kRedo)) && syncToDisk(snapshot) && syncToDisk(staging);
}

// The staging folder takes the target's place; what was there goes with the
// staging folder when it is removed.
bool putInPlace(QTemporaryDir& staging, const QString& target)
{
  if (QFileInfo::exists(target))
    return WyExchangePaths(staging.path(), target);
  if (!QDir().rename(staging.path(), target))
    return false;
  staging.setAutoRemove(false);
  return true;
}
} // namespace

CWyUndoController* CWyUndoController::GetWyUndoController(OdDbDatabase* pDatabase)
{
  CWyDbExtension* pExtension = GetWyDbExtension();
  return pExtension ? asWyController(pExtension->GetWyUndoController(pDatabase)) : nullptr;
}

CWyUndoController* CWyUndoController::GetWyRedoController(OdDbDatabase* pDatabase)
{
  CWyDbExtension* pExtension = GetWyDbExtension();
  return pExtension ? asWyController(pExtension->GetWyRedoController(pDatabase)) : nullptr;
}

void CWyUndoController::SavePermanentUndo(CWyDatabase* pDatabase, const CWyString& folder)
{
  const QString target = QDir::cleanPath(folder);
  if (!mayBeReplaced(target))
    return;
  const QFileInfo info(target);
  if (!QDir().mkpath(info.absolutePath()))
    return;
  // Beside the target, so that taking its place is a rename on one file
  // system; removed with whatever it holds on every way out.
  QTemporaryDir staging(info.absolutePath() + QDir::separator() + info.fileName() + ".saving-XXXXXX");
  if (staging.isValid() && writeEntries(pDatabase, staging.path()))
    putInPlace(staging, target);
}

CWyDatabasePtr CWyUndoController::LoadPermanentUndo(const CWyString& folder)
{
  const QString path = folder;
  if (path.isEmpty() || !QFileInfo(path).isDir())
    return CWyDatabasePtr();
  CWyDatabasePtr pDatabase = CWyDatabase::LoadFile(CWyString(entryOf(path, kSnapshot)), nullptr, OdString());
  if (pDatabase.isNull())
    return pDatabase;
  if (CWyUndoController* pUndo = GetWyUndoController(pDatabase.get()))
    pUndo->LoadHistory(entryOf(path, kUndo), pDatabase.get());
  if (CWyUndoController* pRedo = GetWyRedoController(pDatabase.get()))
    pRedo->LoadHistory(entryOf(path, kRedo), pDatabase.get());
  return pDatabase;
}
