// CWyUtilsMacNative: what the rest of the system asks of the platform: the
// user's folders, the system version, the hand-over of startup arguments to
// the next launch, starting programs and hiding the application. The names
// are those of the macOS build; on Linux each answers from the closest
// equivalent (QStandardPaths, uname, posix_spawn) or, where Linux has
// nothing, does nothing.
#pragma once
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "HaldemorExport.h"
#include "platform/WyUtilsMacNativeThreads.h"
#include "platform/WyUtilsMacNativeWindows.h"

class QWidget;

// Names the operating system.
class HALDEMOR_EXPORT CWyEnvironmentUnix
{
public:
  // 0: no Unix desktop.
  static int getUnixDesktop();
  // The system's product name and version ("Debian GNU/Linux 12 (bookworm)"),
  // kept in one string that each call overwrites.
  static const QString& getMacOSVersion();
};

// The dialog-window and thread-suspension members come from their families.
class HALDEMOR_EXPORT CWyUtilsMacNative : public CWyUtilsMacNativeWindows, public CWyUtilsMacNativeThreads
{
public:
  // The user's preferred user-interface language ("de-DE"); empty when the
  // system names none.
  static QString appleLanguage();
  // The folder above the application's binary, which holds its shared data.
  static QString contentsPath();
  // The value of HOME.
  static QString homePath();
  // HOME cut before "/Library/Container", where a sandboxed HOME points into
  // the application's container.
  static QString realHomePath();
  // The folder the instances of the application group share, created with its
  // parents when missing: the group's folder below the user's data folder.
  static QString GroupPath();
  // major × 10000 + minor × 100 + patch of the running system (the kernel's
  // release); 0 when it cannot be read.
  static int getSystemVersion();
  // The same number for a version text "major.minor.patch…"; missing parts
  // count 0, and a text that does not start with a number gives 0.
  static int EncodeSystemVersion(const QString& version);
  // Always false: the question is about macOS releases.
  static bool IsBigSurOrHigherVersion();

  // Hands the arguments to the next launch of appPath through a file named
  // after the application in the user's private runtime folder. Each
  // argument is percent-encoded, so arguments with spaces keep their
  // boundaries. Errors are ignored.
  static void WriteStartupArguments(const QString& appPath, const QStringList& args);
  // Reads and deletes the file of WriteStartupArguments: argc becomes the
  // number of arguments and argv a new array of them, the application path
  // first, closed by a null entry; the array and each string are allocated
  // with new[] and belong to the caller. Without a file, or with a file that
  // is not the user's own, argc and argv stay as they are.
  static void ReadStartupArguments(const QString& appPath, int& argc, char**& argv);

  // Starts the program by name, detached; false when it could not be
  // started. The character palette ("CharacterPalette.app") is not available.
  static bool LaunchApplication(const QString& name);
  // Runs path with the arguments and waits for it: the raw wait status, or -1
  // with errno set when the program could not be started or waited for.
  static int SpawnProcess(const char* path, const QStringList& args);

  // False while ShowHideThisProcess has hidden the application.
  static bool IsApplicationVisible();
  // Hides the application's visible top-level windows, or shows again those
  // it hid. The first hiding also sends standard output and standard error to
  // a file of this process in the user's private runtime folder.
  static void ShowHideThisProcess(bool show);
  // Windows do not hide with the application here: nothing to do.
  static void SetHidesOnDeactivate(QWidget* pWidget, bool hides);
  // Title bars belong to the window manager here: nothing to do.
  static void SetBackgroundColor(QWidget* pWidget);

  // The user's private runtime folder (mode 0700), where the hand-over and
  // output files live; empty when there is none.
  static QString PrivateRuntimePath();
};
