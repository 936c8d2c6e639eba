#include "documents/files/WyDwlFileManager.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSysInfo>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include "core/WyRegularFilePrivate.h"
#include "core/WyWriteAll.h"
#include "root/OdError.h"

namespace
{
// Lock files are a few lines: what another instance left beyond this is not
// read.
constexpr qint64 kReadLimit = 64 * 1024;

// A lock file this process made, kept open until the drawing closes, and
// known by its identity so that only that file is ever deleted.
struct HeldFile
{
  int descriptor = -1;
  dev_t device = 0;
  ino_t inode = 0;
};

// Lock-file path → the file this process wrote there.
std::map<QString, HeldFile>& heldFiles()
{
  static std::map<QString, HeldFile> s_heldFiles;
  return s_heldFiles;
}

QString lockFilePath(const QString& path, const char* suffix)
{
  const QFileInfo info(path);
  return info.path() + QDir::separator() + info.completeBaseName() + QLatin1String(suffix);
}

// Decoded as the system encodes its environment (UTF-8 here), so that a
// non-ASCII name is written once, not encoded twice.
QString userName()
{
  const QString user = qEnvironmentVariable("USER");
  return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

struct LockData
{
  QString user = userName();
  QString machine = QSysInfo::machineHostName();
  QString time = QLocale::system().toString(QDateTime::currentDateTime(), "dd MMM yyyy hh:mm:ss");
};

// XML without an encoding in its declaration is UTF-8 to every reader, so it
// is written so whatever the locale.
QByteArray dwl2Text(const LockData& data)
{
  QString text;
  QXmlStreamWriter writer(&text);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(2);
  writer.writeStartDocument();
  writer.writeStartElement("whprops");
  writer.writeTextElement("username", data.user);
  writer.writeTextElement("machinename", data.machine);
  writer.writeTextElement("datetime", data.time);
  writer.writeEndElement();
  writer.writeEndDocument();
  return text.toUtf8();
}

QByteArray dwlText(const LockData& data)
{
  return (data.user + '\n' + data.machine + '\n' + data.time + '\n').toLocal8Bit();
}

// What stands at the name in the folder, not following a link there: false
// when it is missing.
bool entryStatus(int folder, const QByteArray& name, struct stat& status)
{
  return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// A lock file left by an ended instance of this user may be replaced; a link,
// a FIFO, a folder or another user's file is never written through or
// removed.
bool clearStaleFile(int folder, const QByteArray& name)
{
  struct stat status = {};
  if (!entryStatus(folder, name, status))
    return errno == ENOENT;
  return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && ::unlinkat(folder, name.constData(), 0) == 0;
}

// Creates the file anew in the folder (relative to the folder opened, never
// through a link) and keeps it open; false when it cannot be made. A write
// error removes it and throws eFileWriteError.
bool writeAndKeepOpen(const QString& path, const QByteArray& bytes)
{
  const QFileInfo info(path);
  const QByteArray name = QFile::encodeName(info.fileName());
  const int folder = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return false;
  const int descriptor =
    clearStaleFile(folder, name)
      ? ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)
      : -1;
  struct stat status = {};
  const bool made = descriptor >= 0 && ::fstat(descriptor, &status) == 0;
  if (made)
    heldFiles()[path] = {descriptor, status.st_dev, status.st_ino};
  const bool written = made && WyDescriptor::WriteAll(descriptor, bytes.constData(), size_t(bytes.size()));
  ::close(folder);
  if (made && !written)
  {
    CWyDwlFileManager::DeleteDwlFile(path);
    throw OdError(eFileWriteError);
  }
  return made;
}

void deleteHeld(const QString& path)
{
  const auto entry = heldFiles().find(path);
  if (entry == heldFiles().end())
    return;
  const HeldFile held = entry->second;
  heldFiles().erase(entry);
  struct stat status = {};
  const QByteArray native = QFile::encodeName(path);
  if (::lstat(native.constData(), &status) == 0 && status.st_dev == held.device && status.st_ino == held.inode)
    ::unlink(native.constData());
  ::close(held.descriptor);
}

// The head of another instance's lock file, read without waiting on a FIFO;
// false when it is empty or no regular file.
bool readHead(const QString& path, QByteArray& bytes)
{
  return WyRegularFile::ReadHead(path, kReadLimit, bytes) && !bytes.isEmpty();
}

// True when it assigned a value. The text of an element is the token after
// its start; a start element there (XML written without line breaks) is
// looked at in turn rather than passed over.
bool readDwl2(const QString& path, QString& userName, QString& machineName)
{
  QByteArray bytes;
  if (!readHead(path, bytes))
    return false;
  bool found = false;
  QXmlStreamReader reader(bytes);
  QXmlStreamReader::TokenType token = reader.readNext();
  while (!reader.atEnd() && !reader.hasError())
  {
    if (token != QXmlStreamReader::StartElement)
    {
      token = reader.readNext();
      continue;
    }
    const QString name = reader.name().toString();
    token = reader.readNext();
    const QString text = reader.text().toString();
    QString* pTarget = name.compare("username", Qt::CaseInsensitive) == 0      ? &userName
                       : name.compare("machinename", Qt::CaseInsensitive) == 0 ? &machineName
                                                                                : nullptr;
    if (pTarget)
    {
      *pTarget = text;
      found = true;
    }
  }
  return found;
}

void readDwl(const QString& path, QString& userName, QString& machineName)
{
  QByteArray bytes;
  if (!readHead(path, bytes))
    return;
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly | QIODevice::Text);
  for (QString* pTarget : {&userName, &machineName})
  {
    if (file.atEnd())
      return;
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
      line.chop(1);
    *pTarget = QString::fromLocal8Bit(line);
  }
}
} // namespace

bool CWyDwlFileManager::WriteDwlFile(QString drawingPath)
{
  const LockData data;
  const QString dwl2 = lockFilePath(drawingPath, ".dwl2");
  const QString dwl = lockFilePath(drawingPath, ".dwl");
  CWyDwlFileManager::DeleteDwlFile(dwl);
  writeAndKeepOpen(dwl2, dwl2Text(data));
  return writeAndKeepOpen(dwl, dwlText(data));
}

void CWyDwlFileManager::DeleteDwlFile(QString path)
{
  deleteHeld(lockFilePath(path, ".dwl2"));
  deleteHeld(lockFilePath(path, ".dwl"));
}

void CWyDwlFileManager::ReadDwlFile(QString path, QString& userName, QString& machineName)
{
  if (!readDwl2(lockFilePath(path, ".dwl2"), userName, machineName))
    readDwl(lockFilePath(path, ".dwl"), userName, machineName);
}
