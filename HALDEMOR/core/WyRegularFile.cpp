/*
 * Tells by stat whether something other than a regular file stands at a path, and reads the head
 * of a regular file through a non-blocking open.
 */
#include "core/WyRegularFilePrivate.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>

bool WyRegularFile::IsOtherThanRegular(const QString& path)
{
  struct stat status = {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool WyRegularFile::ReadHead(const QString& path, qint64 limit, QByteArray& bytes)
{
  bytes.clear();
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0)
    return false;
  struct stat status = {};
  // The open descriptor is tested, not the path, so the file checked is the file read.
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (regular)
  {
    bytes.resize(int(std::min<qint64>(limit, status.st_size)));
    qint64 done = 0;
    while (done < bytes.size())
    {
      const ssize_t count = ::read(descriptor, bytes.data() + done, size_t(bytes.size() - done));
      if (count < 0 && errno == EINTR)
        continue;
      // A file that shrank since fstat ends early, and truncate drops the unfilled tail.
      if (count <= 0)
        break;
      done += count;
    }
    bytes.truncate(int(done));
  }
  ::close(descriptor);
  return regular;
}
