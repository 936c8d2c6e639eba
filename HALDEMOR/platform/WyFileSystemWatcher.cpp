#include "platform/WyFileSystemWatcher.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

namespace
{
const int kRefEditBlockMs = 2000;
} // namespace

// The watchers that are left at unload are not deleted: the map only forgets
// them.
std::map<CWyDocument*, CWyFileSystemWatcher*>& CWyFileSystemWatcher::watcherMap()
{
  static std::map<CWyDocument*, CWyFileSystemWatcher*> s_WatcherMap;
  return s_WatcherMap;
}

CWyFileSystemWatcher* CWyFileSystemWatcher::getWatcher(CWyDocument* pDocument)
{
  CWyFileSystemWatcher*& pWatcher = watcherMap()[pDocument];
  if (!pWatcher)
    pWatcher = new CWyFileSystemWatcher();
  return pWatcher;
}

void CWyFileSystemWatcher::removeWatcher(CWyDocument* pDocument)
{
  const auto entry = watcherMap().find(pDocument);
  if (entry == watcherMap().end())
    return;
  delete entry->second;
  watcherMap().erase(entry);
}

void CWyFileSystemWatcher::setFileModified(bool modified)
{
  m_bModified = modified;
}

bool CWyFileSystemWatcher::isFileModified()
{
  return m_bModified != 0;
}

void CWyFileSystemWatcher::connectOnce()
{
  disconnect(this, &QFileSystemWatcher::fileChanged, this, &CWyFileSystemWatcher::fileModified);
  connect(this, &QFileSystemWatcher::fileChanged, this, &CWyFileSystemWatcher::fileModified);
}

void CWyFileSystemWatcher::addFilesToWatcher(QStringList paths)
{
  if (!paths.isEmpty())
    addPaths(paths);
  connectOnce();
}

void CWyFileSystemWatcher::removeFileFromWatcher(QString path, bool stopWatching)
{
  if (stopWatching && files().contains(path))
    removePath(path);
  m_modifiedFiles.removeAll(path);
  if (m_modifiedFiles.isEmpty())
    setFileModified(false);
}

QStringList CWyFileSystemWatcher::getModifiedFilesList()
{
  return m_modifiedFiles;
}

void CWyFileSystemWatcher::clearWatcher()
{
  if (!files().isEmpty())
    removePaths(files());
  if (!directories().isEmpty())
    removePaths(directories());
  m_modifiedFiles.clear();
  setFileModified(false);
  disconnect(this, &QFileSystemWatcher::fileChanged, this, &CWyFileSystemWatcher::fileModified);
}

void CWyFileSystemWatcher::fileModified(const QString& modifiedPath)
{
  // A save that renames a new file over the old one ends the system's watch
  // of the old one; the path now names the new file. The watch is taken
  // again once Qt is done with the notice at hand, outside its handling of
  // the system's events.
  if (!files().contains(modifiedPath))
    QMetaObject::invokeMethod(
      this, [this, modifiedPath] { watchAgain(modifiedPath); }, Qt::QueuedConnection);
  const QString path = QDir::toNativeSeparators(modifiedPath);
  if (!m_modifiedFiles.contains(path))
    m_modifiedFiles.append(path);
  setFileModified(true);
  emit xrefSignal(path);
}

void CWyFileSystemWatcher::watchAgain(const QString& path)
{
  if (!files().contains(path) && QFileInfo::exists(path))
    addPath(path);
}

void CWyFileSystemWatcher::blockSignalsWithRefEdit()
{
  blockSignals(true);
  QTimer::singleShot(kRefEditBlockMs, Qt::PreciseTimer, this, &CWyFileSystemWatcher::restoreSignals);
}

void CWyFileSystemWatcher::restoreSignals()
{
  blockSignals(false);
  emit xrefSignal(QString());
}
