#include "platform/WyUtilsMacNative.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "core/WyWriteAll.h"

extern char** environ;

namespace
{
const char kGroupIdentifier[] = "H7QX3NW5RB.tesmo";
const char kContainerFolder[] = "/Library/Container";

// The hidden state of the application and the windows its hiding put away.
struct HiddenState
{
  bool bHidden = false;
  QList<QPointer<QWidget>> windows;
};

HiddenState& hiddenState()
{
  static HiddenState state;
  return state;
}

QString startupArgumentsFile(const QString& appPath)
{
  return CWyUtilsMacNative::PrivateRuntimePath() + "/" + QFileInfo(appPath).baseName() + ".args";
}

// A new file that only the user can read and write; fails when anything of
// that name exists, a link included, so that nothing planted is followed.
int openNewPrivateFile(const QByteArray& path, int access)
{
  return ::open(path.constData(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The whole content of a regular file that the user owns and nobody else may
// write; false for anything else.
bool readOwnFile(const QByteArray& path, QByteArray& content)
{
  const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0)
    return false;
  struct stat status = {};
  const bool own = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                   status.st_uid == ::geteuid() && !(status.st_mode & (S_IWGRP | S_IWOTH));
  QFile file;
  if (own && file.open(descriptor, QIODevice::ReadOnly))
    content = file.readAll();
  ::close(descriptor);
  return own;
}

char* newCopy(const QByteArray& text)
{
  char* pCopy = new char[size_t(text.size()) + 1];
  std::memcpy(pCopy, text.constData(), size_t(text.size()) + 1);
  return pCopy;
}

// Standard output and standard error go to a new private file of this
// process; when the file exists already, they went there before.
void redirectOutput()
{
  const QString folder = CWyUtilsMacNative::PrivateRuntimePath();
  if (folder.isEmpty())
    return;
  const QByteArray path = QFile::encodeName(folder + QString("/orvi%1.txt").arg(::getpid()));
  const int descriptor = openNewPrivateFile(path, O_RDWR);
  if (descriptor < 0)
    return;
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(descriptor, STDOUT_FILENO);
  ::dup2(descriptor, STDERR_FILENO);
  ::close(descriptor);
}

void hideWindows(HiddenState& state)
{
  for (QWidget* pWidget : QApplication::topLevelWidgets())
    if (pWidget->isVisible())
    {
      state.windows.append(pWidget);
      pWidget->hide();
    }
}

void showWindows(HiddenState& state)
{
  for (const QPointer<QWidget>& pWidget : state.windows)
    if (pWidget)
      pWidget->show();
  state.windows.clear();
}
} // namespace

int CWyEnvironmentUnix::getUnixDesktop() { return 0; }

const QString& CWyEnvironmentUnix::getMacOSVersion()
{
  static QString name;
  name = QSysInfo::prettyProductName();
  return name;
}

QString CWyUtilsMacNative::appleLanguage() { return QLocale::system().uiLanguages().value(0); }

QString CWyUtilsMacNative::contentsPath()
{
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
}

QString CWyUtilsMacNative::homePath() { return qEnvironmentVariable("HOME"); }

QString CWyUtilsMacNative::realHomePath()
{
  const QString home = homePath();
  const int at = home.indexOf(kContainerFolder);
  return at < 0 ? home : home.left(at);
}

QString CWyUtilsMacNative::GroupPath()
{
  const QString path =
    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + kGroupIdentifier;
  QDir().mkpath(path);
  return path;
}

int CWyUtilsMacNative::getSystemVersion()
{
  struct utsname system = {};
  return ::uname(&system) == 0 ? EncodeSystemVersion(QString::fromLatin1(system.release)) : 0;
}

int CWyUtilsMacNative::EncodeSystemVersion(const QString& version)
{
  int parts[3] = {0, 0, 0};
  int index = 0;
  bool started = false;
  for (const QChar c : version)
  {
    if (c.isDigit() && c.unicode() < 128 && parts[index] < 100000)
    {
      parts[index] = parts[index] * 10 + c.digitValue();
      started = true;
    }
    else if (c == '.' && started && index < 2)
      ++index;
    else
      break;
  }
  return started ? parts[0] * 10000 + parts[1] * 100 + parts[2] : 0;
}

bool CWyUtilsMacNative::IsBigSurOrHigherVersion() { return false; }

void CWyUtilsMacNative::WriteStartupArguments(const QString& appPath, const QStringList& args)
{
  if (PrivateRuntimePath().isEmpty())
    return;
  QByteArray text = QUrl::toPercentEncoding(appPath) + ' ';
  for (int i = 0; i < args.size(); ++i)
    text += (i ? " " : "") + QUrl::toPercentEncoding(args[i]);
  // Whatever has the name already is replaced, never written through.
  const QByteArray path = QFile::encodeName(startupArgumentsFile(appPath));
  ::unlink(path.constData());
  const int descriptor = openNewPrivateFile(path, O_WRONLY);
  if (descriptor < 0)
    return;
  const bool written = WyDescriptor::WriteAll(descriptor, text.constData(), size_t(text.size()));
  ::close(descriptor);
  // Half the arguments would start the next launch wrongly.
  if (!written)
    ::unlink(path.constData());
}

void CWyUtilsMacNative::ReadStartupArguments(const QString& appPath, int& argc, char**& argv)
{
  if (PrivateRuntimePath().isEmpty())
    return;
  const QByteArray path = QFile::encodeName(startupArgumentsFile(appPath));
  QByteArray text;
  if (!readOwnFile(path, text))
    return;
  std::printf("%s\n", text.constData());
  if (!text.isEmpty())
  {
    const QList<QByteArray> pieces = text.split(' ');
    argv = new char*[size_t(pieces.size()) + 1];
    for (int i = 0; i < pieces.size(); ++i)
      argv[i] = newCopy(QUrl::fromPercentEncoding(pieces[i]).toUtf8());
    argv[pieces.size()] = nullptr;
    argc = pieces.size();
  }
  ::unlink(path.constData());
}

bool CWyUtilsMacNative::LaunchApplication(const QString& name)
{
  return name != "CharacterPalette.app" && QProcess::startDetached(name, QStringList());
}

int CWyUtilsMacNative::SpawnProcess(const char* path, const QStringList& args)
{
  std::vector<QByteArray> texts{QByteArray(path)};
  for (const QString& arg : args)
    texts.push_back(arg.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& text : texts)
    argv.push_back(text.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int error = ::posix_spawn(&child, path, nullptr, nullptr, argv.data(), environ);
  if (error)
  {
    errno = error;
    return -1;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR)
      return -1;
  return status;
}

bool CWyUtilsMacNative::IsApplicationVisible() { return !hiddenState().bHidden; }

void CWyUtilsMacNative::ShowHideThisProcess(bool show)
{
  HiddenState& state = hiddenState();
  if (show)
    showWindows(state);
  else
  {
    hideWindows(state);
    redirectOutput();
  }
  state.bHidden = !show;
}

void CWyUtilsMacNative::SetHidesOnDeactivate(QWidget*, bool) {}

void CWyUtilsMacNative::SetBackgroundColor(QWidget*) {}

QString CWyUtilsMacNative::PrivateRuntimePath()
{
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
