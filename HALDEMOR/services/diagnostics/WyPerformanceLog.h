// CWyPerformanceLog: gathers the material of a crash report into a new
// bundle folder "Crash_Log_yyMMddhhmmsszzz" in "Crash Logs" beside the user's
// data folder. The application names its folders in "performance.log" in the
// first configuration folder; the collector reads them, copies what a report
// needs and leaves the bundle's path in m_DestFolder.
//
// The folders come from a file anybody running as the user can edit, and the
// bundle is meant to be sent away, so nothing is copied from outside the
// allowed roots (the application's own folders unless it names others),
// links that leave them are not followed, and every tree copy stops at a
// count of entries and a number of bytes. "Crash Logs" and the bundle are
// made without following a link at either name, the bundle owner-only (0700).
// Empty paths are never taken as the current folder. Everything runs on the
// caller's thread and fails silently.
#pragma once
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyPerformanceLog
{
public:
  CWyPerformanceLog();
  ~CWyPerformanceLog();

  // Reads "performance.log", makes the bundle and runs the five steps below.
  // Without a user-data folder below an allowed root, or with something other
  // than a folder of the user's at "Crash Logs" or the bundle's name, nothing
  // is made and m_DestFolder is empty.
  static void AttachPerformanceLog();
  // "systemInfo.spx": the kernel (uname), "/etc/os-release" and the
  // processor and memory reports of /proc, as XML.
  static void AttachSystemInfoFile();
  // "Logs/SystemLogs": the system's crash reports (m_diagnosticReportsPath).
  static void AttachEventLogFile();
  // "addinConfigs": m_programDataPath.
  static void AttachAddinsData();
  // "Toolbox": "Toolbox (x64)" beside the user-data folder.
  static void AttachToolboxData();
  // "UI", "Print Styles", "Print Settings", "Profiles", then the files
  // "history.txt", "variables.txt", "jlApiToolbarsPosition.xml",
  // "version.xml" (made writable) and "gl_info.txt".
  static void AttachApplicationData();
  // Nothing to do on this platform.
  static void AttachRegistryFile();
  static void CreateSystemInfoFile();

  // Lines 1 to 4 of "performance.log"; the application may also set them.
  static QString m_userAppData;
  // A plain prefix of "gl_info.txt": it ends with a separator.
  static QString m_tempPath;
  static QString m_programDataPath;
  static QString m_defaultFilesPath;
  // The bundle of the last collection; the steps write nowhere while empty.
  static QString m_DestFolder;

  // The folder of the system's crash reports.
  static QString m_diagnosticReportsPath;
  // Where sources may lie; empty means the application's data, configuration
  // and cache folders and the folder of the application itself.
  static QStringList m_allowedRoots;
  // Limits of one tree copy (and the size limit of a single file).
  static int m_maxCopyEntries;
  static qint64 m_maxCopyBytes;
  // The time that names the bundle.
  static QDateTime (*m_pClock)();

  // The allowed roots in force, as canonical paths of existing folders.
  static QStringList AllowedRoots();
};

// Copies the folder tree source into the existing folder target, within the
// allowed roots and limits; existing files are kept, copies made writable.
HALDEMOR_EXPORT void CopyFiles(const QString& source, const QString& target);
