/*
 * Keeps a table of open paths in a System V shared memory segment and guards it with an flock on a
 * file in the temporary folder. The public operations on paths go through underLock, which opens
 * the lock file, takes the lock and runs a small piece of work on the records. That work finds
 * records through inUse, which also frees a record whose holder has died, so dead entries vanish
 * as they are met. Attaching and detaching take the same lock directly, because they create and
 * remove the segment itself.
 */
#include "platform/WyFileLockManager.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace
{
const unsigned kSegmentSize = 205620;
const unsigned kFormat = 1;
const int kRecordCount = 100;
const unsigned kPathSize = 2048;
const int kHeaderSize = 20;
const unsigned kHeader[] = {kSegmentSize, kFormat, unsigned(kRecordCount), kPathSize, 0};

// 4 bytes of process id, 2048 of path, 1 flag and 3 unused make 2056, a multiple of 4, so the
// compiler adds no padding between records.
static_assert(sizeof(CWyFileLockManager::LockRecord) == 2056, "a record has 2056 bytes");
static_assert(kHeaderSize + kRecordCount * sizeof(CWyFileLockManager::LockRecord) == kSegmentSize,
              "the header and the records fill the segment");
static_assert(sizeof(kHeader) == kHeaderSize, "the header has five words");

// The path as the table stores it; empty when it does not fit.
QByteArray storedForm(const QString& path)
{
  const QByteArray bytes = QFile::encodeName(path);
  return bytes.size() < int(kPathSize) ? bytes : QByteArray();
}

bool holds(const CWyFileLockManager::LockRecord& record, const QByteArray& path)
{
  return !record.isFree && std::strcmp(record.path, path.constData()) == 0;
}

// The file beside the table in the temporary folder. Its inode gives the
// segment's system key, and an flock on it serialises every access between
// processes: the system ends an flock when its holder dies, and no instance
// can reset a lock that another holds, as recreating a semaphore would. It
// also keeps each record holder's start time (8 bytes a record), so that a
// process id used again by another process does not keep a record alive.
QByteArray lockFilePath()
{
  return QFile::encodeName(QDir::tempPath() + "/haldemor_" + CWyFileLockManager::SharedMemoryKey() + ".lock");
}

// An flock belongs to the open file, which this process's threads share: they
// are kept apart by a mutex.
std::mutex& threadsMutex()
{
  static std::mutex s_mutex;
  return s_mutex;
}

// Holds the mutex and the flock for one scope. A negative descriptor makes flock fail, and the
// object then reads false. It must not be nested in one thread, as the mutex is not recursive.
class TableLock
{
public:
  explicit TableLock(int descriptor) : m_guard(threadsMutex()), m_nDescriptor(descriptor)
  {
    int result;
    while ((result = ::flock(descriptor, LOCK_EX)) != 0 && errno == EINTR)
      ;
    m_bLocked = descriptor >= 0 && result == 0;
  }
  ~TableLock()
  {
    if (m_bLocked)
      ::flock(m_nDescriptor, LOCK_UN);
  }
  TableLock(const TableLock&) = delete;
  TableLock& operator=(const TableLock&) = delete;

  explicit operator bool() const { return m_bLocked; }

private:
  // As a member it is locked before the constructor's body takes the flock and unlocked after the
  // destructor's body has released it, so no other thread can get in between.
  std::lock_guard<std::mutex> m_guard;
  int m_nDescriptor;
  bool m_bLocked = false;
};

// Ticks since boot at the start of the process (the 22nd field of its stat
// line); 0 when unknown.
quint64 startTimeOf(int pid)
{
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return 0;
  const QByteArray line = stat.read(1024);
  // The command name in parentheses may hold spaces.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // The split starts after the name, at field 3, so field 22 lies at index 19.
  return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

// Record 3 has its start time at bytes 24 to 31. A short read, as from a file that does not reach
// that far, gives 0 for unknown.
quint64 recordedStart(int descriptor, int index)
{
  quint64 start = 0;
  return ::pread(descriptor, &start, sizeof start, off_t(index) * off_t(sizeof start)) == ssize_t(sizeof start)
           ? start
           : 0;
}

void recordStart(int descriptor, int index, quint64 start)
{
  static_cast<void>(::pwrite(descriptor, &start, sizeof start, off_t(index) * off_t(sizeof start)));
}

enum class HeaderKind
{
  kOurs,
  // All zeros: made by an instance that ended before setting it up.
  kBlank,
  kForeign
};

// Looks at the first 20 bytes only. The system fills a new segment with zeros, so one just created
// reads as blank and attachOrCreate then writes the table.
HeaderKind headerKind(const void* pData)
{
  if (std::memcmp(pData, kHeader, kHeaderSize) == 0)
    return HeaderKind::kOurs;
  const char* pBytes = static_cast<const char*>(pData);
  return std::all_of(pBytes, pBytes + kHeaderSize, [](char byte) { return byte == 0; }) ? HeaderKind::kBlank
                                                                                       : HeaderKind::kForeign;
}

// shmat reports failure with this value, not with null.
void* const kNotAttached = reinterpret_cast<void*>(-1);
} // namespace

CWyFileLockManager* CWyFileLockManager::Instance()
{
  static CWyFileLockManager* s_pInstance = new CWyFileLockManager();
  return s_pInstance;
}

int CWyFileLockManager::pid()
{
  return int(::getpid());
}

bool CWyFileLockManager::pidIsAlive(int pid)
{
  // An error such as EPERM still means that the process exists, under another user.
  return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

QString CWyFileLockManager::SharedMemoryKey()
{
  return QLatin1String("ostrel_shared_memory_key");
}

int CWyFileLockManager::sharedMemorySegmentSize()
{
  return int(kSegmentSize);
}

int CWyFileLockManager::SystemKey()
{
  return int(::ftok(lockFilePath().constData(), 'H'));
}

bool CWyFileLockManager::isAttached() const
{
  return m_pSegment != nullptr;
}

// Record 2 starts at byte 20 + 2 * 2056 = 4132. Neither the index nor the attachment is checked
// here.
CWyFileLockManager::LockRecord* CWyFileLockManager::record(int index) const
{
  char* pData = static_cast<char*>(m_pSegment);
  return reinterpret_cast<LockRecord*>(pData + kHeaderSize + index * int(sizeof(LockRecord)));
}

// Works by address, so the record must lie in the segment itself: a copy of one would give a
// meaningless index.
int CWyFileLockManager::indexOf(const LockRecord* pRecord) const
{
  return int(pRecord - record(0));
}

bool CWyFileLockManager::openLockFile()
{
  // A forked child shares its parent's open file, and with it the flock.
  if (m_nLockFile >= 0 && m_nLockFileOpener == pid())
    return true;
  // In a forked child this closes only the child's descriptor; the parent's stays open and keeps
  // its flock.
  closeLockFile();
  // A symbolic link in the file's place fails the open, and anything but a regular file is closed
  // again below: the start times need a file that is read and written by offset.
  m_nLockFile = ::open(lockFilePath().constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat status = {};
  if (m_nLockFile >= 0 && (::fstat(m_nLockFile, &status) != 0 || !S_ISREG(status.st_mode)))
  {
    ::close(m_nLockFile);
    m_nLockFile = -1;
  }
  m_nLockFileOpener = pid();
  return m_nLockFile >= 0;
}

template <class Work>
bool CWyFileLockManager::underLock(Work&& work)
{
  if (!isAttached() || !openLockFile())
    return false;
  const TableLock lock(m_nLockFile);
  // The lock lives until the result of work has been computed, so work may search and change
  // records in one step.
  return lock && work();
}

// Needs the lock file open. An unknown start time on either side counts as alive, so doubt never
// frees a record. With 5000 recorded, a process of the same id that started at 9000 is another
// one, and the holder is dead.
bool CWyFileLockManager::holderIsAlive(const LockRecord& record) const
{
  if (!pidIsAlive(record.pid))
    return false;
  const quint64 recorded = recordedStart(m_nLockFile, indexOf(&record));
  const quint64 now = recorded ? startTimeOf(record.pid) : 0;
  return !recorded || !now || recorded == now;
}

bool CWyFileLockManager::inUse(LockRecord& record) const
{
  if (record.isFree)
    return false;
  if (holderIsAlive(record))
    return true;
  // The flag is in shared memory, so the record is free for all instances from here on.
  record.isFree = 1;
  return false;
}

bool CWyFileLockManager::initialize()
{
  return initializeSharedMemory() && clean();
}

bool CWyFileLockManager::uninitialize()
{
  // Own records go first, since clean passes over them and detaching leaves records as they are.
  unlockAllOwn();
  clean();
  return uninitializeSharedMemory();
}

bool CWyFileLockManager::initializeSharedMemory()
{
  if (isAttached())
    return true;
  // The temporary folder, and with it the lock file, may have changed.
  closeLockFile();
  return openLockFile() && attachOrCreate();
}

// Holds the lock from the creation to the written header, so no instance that takes it can meet a
// half-made table.
bool CWyFileLockManager::attachOrCreate()
{
  const TableLock lock(m_nLockFile);
  const key_t key = key_t(SystemKey());
  if (!lock || key == -1)
    return false;
  int id = ::shmget(key, kSegmentSize, IPC_CREAT | IPC_EXCL | 0600);
  if (id < 0 && errno == EEXIST)
    id = ::shmget(key, 0, 0600);
  // Another program's segment under the key, of another size, is refused.
  struct shmid_ds info = {};
  // The second shmget asks for size 0, which accepts a segment of any size, so the size has to be
  // compared here.
  if (id < 0 || ::shmctl(id, IPC_STAT, &info) != 0 || info.shm_segsz != kSegmentSize)
    return false;
  void* pData = ::shmat(id, nullptr, 0);
  if (pData == kNotAttached)
    return false;
  const HeaderKind kind = headerKind(pData);
  if (kind == HeaderKind::kForeign)
  {
    ::shmdt(pData);
    return false;
  }
  // Set before writeEmptyTable, which reaches the records through it.
  m_pSegment = pData;
  m_nSegmentId = id;
  if (kind == HeaderKind::kBlank)
    writeEmptyTable();
  return true;
}

bool CWyFileLockManager::uninitializeSharedMemory()
{
  if (!isAttached())
    return false;
  // Before the lock file is closed, as detach takes its lock on that descriptor.
  const bool detached = detach();
  closeLockFile();
  return detached;
}

bool CWyFileLockManager::detach()
{
  const TableLock lock(m_nLockFile);
  const bool detached = ::shmdt(m_pSegment) == 0;
  m_pSegment = nullptr;
  // The last instance to leave removes the table, as it came with the first.
  struct shmid_ds info = {};
  // Counted after the own detach: with two instances the first to leave still sees 1 and keeps the
  // segment, the second sees 0 and removes it.
  if (detached && ::shmctl(m_nSegmentId, IPC_STAT, &info) == 0 && info.shm_nattch == 0)
    ::shmctl(m_nSegmentId, IPC_RMID, nullptr);
  m_nSegmentId = -1;
  return detached;
}

void CWyFileLockManager::closeLockFile()
{
  if (m_nLockFile >= 0)
    ::close(m_nLockFile);
  m_nLockFile = -1;
}

// Callers hold the lock. Start times in the lock file stay as they are, because a free record's is
// not read.
void CWyFileLockManager::writeEmptyTable()
{
  std::memcpy(m_pSegment, kHeader, kHeaderSize);
  for (int i = 0; i < kRecordCount; ++i)
  {
    LockRecord* pRecord = record(i);
    pRecord->isFree = 1;
    pRecord->pid = 0;
    std::memset(pRecord->path, 0, sizeof(pRecord->path));
  }
}

// Also drops the records that running instances hold.
void CWyFileLockManager::setupSharedMemory()
{
  underLock([&] {
    writeEmptyTable();
    return true;
  });
}

bool CWyFileLockManager::clean()
{
  const int own = pid();
  return underLock([&] {
    for (int i = 0; i < kRecordCount; ++i)
    {
      LockRecord* pRecord = record(i);
      // inUse is called for its effect of freeing a dead holder's record; its answer is not
      // needed.
      if (pRecord->pid != own)
        inUse(*pRecord);
    }
    return true;
  });
}

bool CWyFileLockManager::unlockAllOwn()
{
  const int own = pid();
  return underLock([&] {
    for (int i = 0; i < kRecordCount; ++i)
    {
      LockRecord* pRecord = record(i);
      // A forked child has another process id, so it leaves its parent's records alone.
      if (!pRecord->isFree && pRecord->pid == own)
        pRecord->isFree = 1;
    }
    return true;
  });
}

bool CWyFileLockManager::lockFile(const QString& path)
{
  // The search and the entry share one hold of the lock, so two instances cannot both enter a
  // path. A path this process holds already is refused too.
  return underLock([&] { return !findLockRecord(path) && insertRecord(path); });
}

bool CWyFileLockManager::unlockFile(const QString& path)
{
  return underLock([&] { return removeRecord(path); });
}

bool CWyFileLockManager::fileIsLocked(const QString& path)
{
  return underLock([&] { return findLockRecord(path) != nullptr; });
}

bool CWyFileLockManager::fileIsLockedFromAnotherProcess(const QString& path)
{
  const int own = pid();
  return underLock([&] {
    // False also when the table is not attached or cannot be locked, not only when no other
    // process holds the path.
    return findInUse(path, [own](const LockRecord& record) { return record.pid != own; }) != nullptr;
  });
}

bool CWyFileLockManager::insertRecord(const QString& path)
{
  const QByteArray stored = storedForm(path);
  LockRecord* pRecord = stored.isEmpty() ? nullptr : getFreeLockRecord();
  if (!pRecord)
    return false;
  // The extra byte is the closing NUL; storedForm allows at most 2047 bytes, so it fits.
  std::memcpy(pRecord->path, stored.constData(), std::size_t(stored.size()) + 1);
  pRecord->pid = pid();
  recordStart(m_nLockFile, indexOf(pRecord), startTimeOf(pid()));
  // Cleared last, once the path, the holder and the start time are in place, since it is what
  // makes the record count.
  pRecord->isFree = 0;
  return true;
}

bool CWyFileLockManager::removeRecord(const QString& path)
{
  LockRecord* pRecord = findLockRecord(path);
  if (!pRecord || pRecord->pid != pid())
    return false;
  // The process id and the path stay behind, so they mean something only while the flag is 0.
  pRecord->isFree = 1;
  return true;
}

template <class Pass>
CWyFileLockManager::LockRecord* CWyFileLockManager::findInUse(const QString& path, Pass&& pass)
{
  const QByteArray stored = storedForm(path);
  // An empty path ends here as well as one that is too long, so neither is ever found.
  if (stored.isEmpty() || !isAttached())
    return nullptr;
  // The path is compared first because that needs only memory, while inUse may ask the system
  // about the holder.
  for (int i = 0; i < kRecordCount; ++i)
    if (holds(*record(i), stored) && inUse(*record(i)) && pass(*record(i)))
      return record(i);
  return nullptr;
}

CWyFileLockManager::LockRecord* CWyFileLockManager::findLockRecord(const QString& path)
{
  return findInUse(path, [](const LockRecord&) { return true; });
}

// Takes the first record that is free or whose holder has died. It is not reserved: the caller
// must fill it under the same hold of the lock, or another instance may get it too.
CWyFileLockManager::LockRecord* CWyFileLockManager::getFreeLockRecord()
{
  if (!isAttached())
    return nullptr;
  for (int i = 0; i < kRecordCount; ++i)
    if (!inUse(*record(i)))
      return record(i);
  return nullptr;
}
