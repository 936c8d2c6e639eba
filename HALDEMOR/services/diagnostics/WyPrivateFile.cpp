#include "services/diagnostics/WyPrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include "core/WyWriteAll.h"

namespace WyPrivateFile
{
namespace
{
// The name the system sees; a NUL would end it before ours does.
bool systemName(const QString& path, QByteArray& name)
{
  name = QFile::encodeName(path);
  return !name.isEmpty() && !name.contains('\0');
}

// One name inside a folder, not a way out of it.
bool isEntryName(const QByteArray& name)
{
  return !name.contains('/') && name != "." && name != "..";
}

bool isOwnFolder(const struct stat& info)
{
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// Another hard link would take every record to a second file as well.
bool isOwnSingleFile(int fd)
{
  struct stat info = {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
         info.st_uid == ::geteuid();
}

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
} // namespace

bool EnsurePrivateFolder(const QString& folder)
{
  QByteArray path;
  if (!systemName(folder, path))
    return false;
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat info = {};
  if (::lstat(path.constData(), &info) != 0)
    return false;
  return isOwnFolder(info) && (info.st_mode & 077) == 0;
}

bool MakeFolderIn(const QString& parent, const QString& name, bool ownerOnly)
{
  QByteArray parentPath;
  QByteArray entry;
  if (!systemName(parent, parentPath) || !systemName(name, entry) || !isEntryName(entry))
    return false;
  const int parentFd = ::open(parentPath.constData(), kFolderFlags);
  if (parentFd < 0)
    return false;
  // Relative to the folder opened: a link put in its place meanwhile changes nothing.
  const bool made = ::mkdirat(parentFd, entry.constData(), 0700) == 0;
  const int fd =
    made || errno == EEXIST ? ::openat(parentFd, entry.constData(), kFolderFlags) : -1;
  ::close(parentFd);
  if (fd < 0)
    return false;
  struct stat info = {};
  // The umask may have taken rights from a new folder that it needs.
  const bool done = ::fstat(fd, &info) == 0 && isOwnFolder(info) &&
                    (!(made || ownerOnly) || ::fchmod(fd, 0700) == 0);
  ::close(fd);
  return done;
}

bool Append(const QString& path, const QByteArray& bytes)
{
  QByteArray name;
  if (!systemName(path, name))
    return false;
  // Without O_NONBLOCK a FIFO at the name would hold the writer until some
  // reader came; with it the open fails or the check below refuses it.
  const int fd = ::open(name.constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const bool written = isOwnSingleFile(fd) && WyDescriptor::WriteAll(fd, bytes.constData(), size_t(bytes.size()));
  return ::close(fd) == 0 && written;
}
} // namespace WyPrivateFile
