// Second processes for the lock tests: what another process sees of a file's
// locks is the truth the file object's locks are checked against.
#pragma once
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include "support/ForkedChild.h"

// Whether a classic POSIX lock on the whole file can be taken right now by a
// process that is not this one.
inline bool anotherProcessCanLock(const QString& path)
{
  const QByteArray native = QFile::encodeName(path);
  return exitCodeInChild([&] {
           const int descriptor = ::open(native.constData(), O_RDWR);
           return descriptor >= 0 && ::lockf(descriptor, F_TLOCK, 0) == 0 ? 0 : 1;
         }) == 0;
}

// How many descriptors of this process are open on the file.
inline int openDescriptorsOf(const QString& path)
{
  const QString target = QFileInfo(path).canonicalFilePath();
  int count = 0;
  for (const QFileInfo& entry : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files))
    count += QFileInfo(entry.symLinkTarget()).canonicalFilePath() == target ? 1 : 0;
  return count;
}

// A forked process that holds a classic lock on the whole file from its
// construction to its destruction.
class LockHoldingProcess
{
public:
  explicit LockHoldingProcess(const QString& path)
  {
    int locked[2], release[2];
    if (::pipe(locked) || ::pipe(release))
      return;
    std::fflush(stdout);
    std::fflush(stderr);
    m_child = ::fork();
    if (m_child == 0)
    {
      // The lock lasts until the test closes its end of the release pipe.
      ::close(release[1]);
      const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR);
      const char answer = descriptor >= 0 && ::lockf(descriptor, F_TLOCK, 0) == 0 ? 'y' : 'n';
      char ignored;
      if (::write(locked[1], &answer, 1) == 1)
        while (::read(release[0], &ignored, 1) < 0 && errno == EINTR)
          ;
      ::_exit(0);
    }
    char answer = 'n';
    m_bLocked = m_child > 0 && ::read(locked[0], &answer, 1) == 1 && answer == 'y';
    m_nRelease = release[1];
    ::close(locked[0]);
    ::close(locked[1]);
    ::close(release[0]);
  }
  ~LockHoldingProcess()
  {
    ::close(m_nRelease);
    if (m_child > 0)
      ::waitpid(m_child, nullptr, 0);
  }
  LockHoldingProcess(const LockHoldingProcess&) = delete;
  LockHoldingProcess& operator=(const LockHoldingProcess&) = delete;

  bool locked() const { return m_bLocked; }

private:
  pid_t m_child = -1;
  int m_nRelease = -1;
  bool m_bLocked = false;
};
