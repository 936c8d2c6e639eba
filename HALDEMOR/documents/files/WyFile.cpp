#include "documents/files/WyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "core/WyRegularFilePrivate.h"
#include "documents/files/WyFilePrivate.h"
#include "platform/WyMacDocumentController.h"
#include "platform/WyUtilsMacNative.h"

namespace
{
struct PathLess
{
  bool operator()(const CWyString& a, const CWyString& b) const { return a.compare(b) < 0; }
};
// Path, exactly as the file object was given it, to the handle; not owning.
typedef std::map<CWyString, CWyFilePrivate*, PathLess> Registry;

// The handle that first opened each path and is still open.
Registry& openFiles()
{
  static Registry registry;
  return registry;
}

// The handle that holds the lock of each locked path.
Registry& lockedFiles()
{
  static Registry registry;
  return registry;
}

QByteArray nativePath(const CWyString& path) { return QFile::encodeName(path); }

// 0 when the open file of the descriptor now holds (or, with F_UNLCK, no
// longer holds) the lock on the whole file; else the error. The lock belongs
// to the open file, not to the process, so closing another descriptor of the
// file leaves it alone.
int setWholeFileLock(int descriptor, short type)
{
  struct flock range = {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 0;
  return ::fcntl(descriptor, F_OFD_SETLK, &range) == 0 ? 0 : errno;
}

// The file system keeps no advisory locks (network shares answer any of these).
bool locksUnsupported(int error)
{
  return error == ENOTSUP || error == EOPNOTSUPP || error == ENOLCK || error == EINVAL;
}

void reportLockFailure(const char* what, const QByteArray& path, int descriptor, int error)
{
  std::fprintf(stderr, "CWyFile::lock: failed to %s %s:%d, cause %s\n", what, path.constData(),
               descriptor, std::strerror(error));
}

// Puts the descriptor's offset back where it was when the scope ends, so that
// the Qt file above it keeps reading and writing where it left off.
class OffsetKeeper
{
public:
  explicit OffsetKeeper(int descriptor)
      : m_nDescriptor(descriptor), m_nOffset(::lseek(descriptor, 0, SEEK_CUR))
  {
  }
  ~OffsetKeeper()
  {
    if (m_nOffset >= 0)
      ::lseek(m_nDescriptor, m_nOffset, SEEK_SET);
  }
  OffsetKeeper(const OffsetKeeper&) = delete;
  OffsetKeeper& operator=(const OffsetKeeper&) = delete;

private:
  int m_nDescriptor;
  off_t m_nOffset;
};

bool sameFile(int first, int second)
{
  struct stat a = {}, b = {};
  return ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Gives the descriptor an open file of its own for reading and writing, under
// the same number. The file is the one the descriptor has open, reached
// through the process's descriptor table: whatever now stands at its path (a
// link swapped in, a file renamed over it) is never what gets locked. False,
// with errno, when the file does not open so.
bool reopenReadWrite(int descriptor, const QByteArray& path)
{
  const int appending = ::fcntl(descriptor, F_GETFL) & O_APPEND;
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
  int readWrite = ::open(self.constData(), O_RDWR | O_CLOEXEC | appending);
  if (readWrite < 0 && errno == ENOENT)
    readWrite = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | appending);
  if (readWrite < 0)
    return false;
  if (!sameFile(readWrite, descriptor))
  {
    ::close(readWrite);
    errno = ESTALE;
    return false;
  }
  ::fcntl(readWrite, F_SETFL, ::fcntl(readWrite, F_GETFL) & ~O_NONBLOCK);
  ::dup3(readWrite, descriptor, O_CLOEXEC);
  ::close(readWrite);
  return true;
}

bool isRegular(int descriptor)
{
  struct stat status = {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Whether Qt opens the path in the mode. The test must neither create nor
// empty the file, and Qt empties a file opened for writing alone. Only a file
// that does not exist yet opens as new, and such a file cannot be probed.
bool opensInMode(const QString& path, QIODevice::OpenMode mode)
{
  if (mode & QIODevice::NewOnly)
    return false;
  mode &= ~QIODevice::Truncate;
  mode |= QIODevice::ExistingOnly;
  if (mode & QIODevice::WriteOnly)
    mode |= QIODevice::Append;
  return QFile(path).open(mode);
}

bool accessible(const CWyString& path, QIODevice::OpenMode mode)
{
  const bool writing = mode & QIODevice::WriteOnly;
  if (static_cast<const QString&>(path).startsWith(':'))
    return QFile(path).open(mode);
  // Opening a descriptor of a file this process has locked is harmless with
  // these locks, but the answer is known without it.
  if (lockedFiles().count(path))
    return !writing;
  if (WyRegularFile::IsOtherThanRegular(path) || !opensInMode(path, mode))
    return false;
  const int descriptor = ::open(nativePath(path).constData(), (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0)
    return false;
  bool result = isRegular(descriptor) && tryRead(descriptor);
  if (result && writing)
  {
    const int error = setWholeFileLock(descriptor, F_WRLCK);
    result = !error || locksUnsupported(error);
  }
  // Closing the probe's own open file ends the lock it may have taken.
  ::close(descriptor);
  return result;
}

// The path lies in the folder or is the folder.
bool isInside(const QString& path, const QString& folder)
{
  return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}
} // namespace

CWyFilePrivate::~CWyFilePrivate()
{
  if (m_pSecurityScope)
    StopAccessingSecurityScopedResource(m_pSecurityScope);
  close();
}

CWyFile::CWyFile() : m_pHandle(new CWyFilePrivate) {}

CWyFile::CWyFile(const QString& name) : m_pHandle(new CWyFilePrivate(name)) {}

CWyFile::CWyFile(QObject* parent) : QObject(parent), m_pHandle(new CWyFilePrivate) {}

CWyFile::CWyFile(const QString& name, QObject* parent)
    : QObject(parent), m_pHandle(new CWyFilePrivate(name))
{
}

CWyFile::~CWyFile()
{
  close();
  delete m_pHandle;
}

bool CWyFile::open(QIODevice::OpenMode mode)
{
  if (!m_pHandle)
    return false;
  // A FIFO or device would hold a reader until some writer came.
  const bool reading = mode & QIODevice::ReadOnly;
  if (reading && WyRegularFile::IsOtherThanRegular(m_pHandle->fileName()))
    return false;
  m_pHandle->m_pSecurityScope =
    StartAccessingSecurityScopedResource(nativePath(m_pHandle->fileName()).constData());
  if (!m_pHandle->open(mode))
    return false;
  // Qt resources have no descriptor.
  if (reading && m_pHandle->handle() >= 0 && !isRegular(m_pHandle->handle()))
  {
    m_pHandle->close();
    return false;
  }
  if (IsSecurityScopedBookmarksEnabled())
    WyMacDocumentControllerNoteNewDocument(m_pHandle->fileName());
  openFiles().emplace(CWyString(m_pHandle->fileName()), m_pHandle);
  return true;
}

void CWyFile::close()
{
  if (!m_pHandle || !m_pHandle->isOpen())
    return;
  const CWyString name(m_pHandle->fileName());
  const Registry::iterator registered = openFiles().find(name);
  if (registered != openFiles().end() && registered->second == m_pHandle)
    openFiles().erase(registered);
  const Registry::iterator locked = lockedFiles().find(name);
  if (locked == lockedFiles().end())
  {
    m_pHandle->close();
    return;
  }
  locked->second->m_parkedHandles.emplace_back(m_pHandle);
  m_pHandle = nullptr;
}

QFile* CWyFile::qfile() const { return m_pHandle; }

qint64 CWyFile::size() const { return m_pHandle ? m_pHandle->size() : 0; }

qint64 CWyFile::pos() const { return m_pHandle ? m_pHandle->pos() : 0; }

bool CWyFile::seek(qint64 offset) { return m_pHandle && m_pHandle->seek(offset); }

bool CWyFile::atEnd() const { return !m_pHandle || m_pHandle->atEnd(); }

QString CWyFile::fileName() const { return m_pHandle ? m_pHandle->fileName() : QString(); }

int CWyFile::handle() const { return m_pHandle ? m_pHandle->handle() : -1; }

uchar* CWyFile::map(qint64 offset, qint64 size, QFileDevice::MemoryMapFlags flags)
{
  return m_pHandle ? m_pHandle->map(offset, size, flags) : nullptr;
}

bool CWyFile::unmap(uchar* address) { return m_pHandle && m_pHandle->unmap(address); }

bool CWyFile::resize(qint64 size) { return m_pHandle && m_pHandle->resize(size); }

qint64 CWyFile::read(char* data, qint64 maxSize)
{
  return m_pHandle ? m_pHandle->read(data, maxSize) : 0;
}

qint64 CWyFile::write(const char* data, qint64 size)
{
  return m_pHandle ? m_pHandle->write(data, size) : 0;
}

long CWyFile::lock(const CWyString& path)
{
  const QByteArray native = nativePath(path);
  if (lockedFiles().count(path))
  {
    std::fprintf(stderr, "CWyFile::lock: %s is already locked\n", native.constData());
    return 0;
  }
  const Registry::iterator registered = openFiles().find(path);
  if (registered == openFiles().end())
    return 0;
  CWyFilePrivate& handle = *registered->second;
  const int descriptor = handle.handle();
  // Buffered bytes go to the file they were written for.
  handle.flush();
  const OffsetKeeper offset(descriptor);
  if (!reopenReadWrite(descriptor, native))
  {
    reportLockFailure("reopen", native, descriptor, errno);
    return 0;
  }
  const int error = setWholeFileLock(descriptor, F_WRLCK);
  if (locksUnsupported(error))
  {
    // Nothing can hold the file; it counts as locked if it is readable.
    if (!tryRead(descriptor))
      return 0;
  }
  else if (error)
  {
    reportLockFailure("lock", native, descriptor, error);
    return 0;
  }
  lockedFiles().emplace(path, &handle);
  return descriptor;
}

void CWyFile::unlock(long handle)
{
  Registry& locked = lockedFiles();
  const Registry::iterator entry =
    std::find_if(locked.begin(), locked.end(),
                 [handle](const Registry::value_type& e) { return e.second->handle() == handle; });
  if (entry == locked.end())
    return;
  CWyFilePrivate* pLocker = entry->second;
  locked.erase(entry);
  setWholeFileLock(pLocker->handle(), F_UNLCK);
  // The locker may be among its own parked handles: take them out first.
  std::vector<std::unique_ptr<CWyFilePrivate>> parked;
  parked.swap(pLocker->m_parkedHandles);
}

bool CWyFile::access(const CWyString& path, QIODevice::OpenMode mode)
{
  void* pScope = StartAccessingSecurityScopedResource(nativePath(path).constData());
  const bool result = accessible(path, mode);
  if (pScope)
    StopAccessingSecurityScopedResource(pScope);
  return result;
}

bool CWyFile::ensureAccessible(const CWyString& path, const CWyString& subFolder,
                               CWyString& accessiblePath)
{
  if (!IsSecurityScopedBookmarksEnabled())
    return true;
  const QString source = path;
  if (!QFileInfo::exists(source))
    return false;
  const QString home = CWyUtilsMacNative::homePath();
  if (isInside(source, home))
    return true;
  const QString folder = home + "/" + static_cast<const QString&>(subFolder);
  if (!QDir().mkpath(folder))
    return false;
  const QString copy = folder + "/" + QFileInfo(source).fileName();
  if (QFileInfo::exists(copy) && !QFile::remove(copy))
    return false;
  if (!QFile::copy(source, copy))
    return false;
  QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner | QFile::WriteUser);
  accessiblePath = copy;
  return true;
}

bool tryRead(int descriptor)
{
  char bytes[4];
  if (::read(descriptor, bytes, sizeof bytes) != ssize_t(sizeof bytes))
    return false;
  ::lseek(descriptor, 0, SEEK_SET);
  return true;
}

FILE* wy_open(const CWyString& path, QIODevice::OpenMode mode)
{
  const bool reading = mode & QIODevice::ReadOnly;
  const bool writing = mode & QIODevice::WriteOnly;
  const bool truncating = mode & QIODevice::Truncate;
  const char* stdioMode = nullptr;
  if (mode & QIODevice::Append)
    stdioMode = reading ? "ab+" : "ab";
  else if (writing)
    stdioMode = !reading ? "wb" : truncating ? "wb+" : "rb+";
  else if (reading && !truncating)
    stdioMode = "rb";
  return stdioMode ? std::fopen(nativePath(path).constData(), stdioMode) : nullptr;
}
