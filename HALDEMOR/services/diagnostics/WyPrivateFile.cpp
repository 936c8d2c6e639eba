#include "services/diagnostics/WyPrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace WyPrivateFile
{
bool EnsurePrivateFolder(const QString& folder)
{
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat info = {};
  if (::lstat(path.constData(), &info) != 0)
    return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool Append(const QString& path, const QByteArray& bytes)
{
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const char* data = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0)
  {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      break;
    data += written;
    left -= written;
  }
  return ::close(fd) == 0 && left == 0;
}
} // namespace WyPrivateFile
