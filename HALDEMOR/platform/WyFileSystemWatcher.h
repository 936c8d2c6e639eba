// CWyFileSystemWatcher: per open document, the files the drawing depends on
// (its external references above all) that someone else changed on disk
// since the host last looked. Each change is listed once, with native
// separators, and announced with xrefSignal; while the user edits a
// reference in place, the host blocks the signals for two seconds so that
// the drawing's own writes do not come back as outside changes.
//
// A file replaced by renaming another over it (how editors save safely)
// drops out of the system's watch; the watcher watches the new file again.
#pragma once
#include <map>

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QStringList>

#include "HaldemorExport.h"

class CWyDocument;

class HALDEMOR_EXPORT CWyFileSystemWatcher : public QFileSystemWatcher
{
  Q_OBJECT

public:
  // The document's watcher, made on first request; a null document is a
  // key like any other.
  static CWyFileSystemWatcher* getWatcher(CWyDocument* pDocument);
  // Deletes the document's watcher, if it has one.
  static void removeWatcher(CWyDocument* pDocument);

  virtual void setFileModified(bool modified);
  virtual bool isFileModified();
  // Paths that cannot be watched are left out.
  virtual void addFilesToWatcher(QStringList paths);
  // Forgets the path as modified and, with stopWatching, stops watching it.
  virtual void removeFileFromWatcher(QString path, bool stopWatching);
  virtual QStringList getModifiedFilesList();
  // Stops watching everything and forgets every change.
  virtual void clearWatcher();

signals:
  void xrefSignal(const QString& path);

public slots:
  void fileModified(const QString& modifiedPath);
  // For 2000 ms nothing is recorded or announced.
  void blockSignalsWithRefEdit();
  // Announces an empty path, so that the host looks at the list again.
  void restoreSignals();

private:
  CWyFileSystemWatcher() = default;
  void connectOnce();
  void watchAgain(const QString& path);

  // Used as a bool.
  int m_bModified = 0;
  QStringList m_modifiedFiles;

  static std::map<CWyDocument*, CWyFileSystemWatcher*>& watcherMap();
};
