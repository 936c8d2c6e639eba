#include "platform/WyFileLockManager.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QSharedMemory>

namespace
{
const unsigned kSegmentSize = 205620;
const unsigned kFormat = 1;
const int kRecordCount = 100;
const unsigned kPathSize = 2048;
const int kHeaderSize = 20;

static_assert(sizeof(CWyFileLockManager::LockRecord) == 2056, "a record has 2056 bytes");
static_assert(kHeaderSize + kRecordCount * sizeof(CWyFileLockManager::LockRecord) == kSegmentSize,
              "the header and the records fill the segment");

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

// Another creator may remove its segment between our failed create and the
// attach that follows; a few rounds settle that.
const int kAttachRounds = 3;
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

bool CWyFileLockManager::isAttached() const
{
  return m_pSharedMemory && m_pSharedMemory->isAttached();
}

CWyFileLockManager::LockRecord* CWyFileLockManager::record(int index) const
{
  char* pData = static_cast<char*>(m_pSharedMemory->data());
  return reinterpret_cast<LockRecord*>(pData + kHeaderSize + index * int(sizeof(LockRecord)));
}

template <class Work>
bool CWyFileLockManager::underLock(Work&& work)
{
  if (!isAttached() || !m_pSharedMemory->lock())
    return false;
  const bool done = work();
  return m_pSharedMemory->unlock() && done;
}

bool CWyFileLockManager::initialize()
{
  return initializeSharedMemory() && clean();
}

bool CWyFileLockManager::uninitialize()
{
  unlockAllOwn();
  clean();
  return uninitializeSharedMemory();
}

bool CWyFileLockManager::initializeSharedMemory()
{
  if (isAttached())
    return true;
  destroySharedMemory();
  m_pSharedMemory = new QSharedMemory(SharedMemoryKey());
  return attachOrCreate();
}

bool CWyFileLockManager::attachOrCreate()
{
  for (int round = 0; round < kAttachRounds; ++round)
  {
    if (m_pSharedMemory->attach(QSharedMemory::ReadWrite))
      return true;
    if (m_pSharedMemory->error() != QSharedMemory::NotFound)
      return false;
    if (m_pSharedMemory->create(int(kSegmentSize), QSharedMemory::ReadWrite))
    {
      if (!m_pSharedMemory->isAttached() && !m_pSharedMemory->attach(QSharedMemory::ReadWrite))
        return false;
      setupSharedMemory();
      return true;
    }
    // Another instance created it between our attach and our create.
    if (m_pSharedMemory->error() != QSharedMemory::AlreadyExists)
      return false;
  }
  return false;
}

bool CWyFileLockManager::uninitializeSharedMemory()
{
  const bool detached = isAttached() && m_pSharedMemory->detach();
  destroySharedMemory();
  return detached;
}

void CWyFileLockManager::destroySharedMemory()
{
  delete m_pSharedMemory;
  m_pSharedMemory = nullptr;
}

void CWyFileLockManager::setupSharedMemory()
{
  underLock([&] {
    const unsigned header[] = {kSegmentSize, kFormat, unsigned(kRecordCount), kPathSize, 0};
    std::memcpy(m_pSharedMemory->data(), header, sizeof(header));
    for (int i = 0; i < kRecordCount; ++i)
    {
      LockRecord* pRecord = record(i);
      pRecord->isFree = 1;
      pRecord->pid = 0;
      std::memset(pRecord->path, 0, sizeof(pRecord->path));
    }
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
      if (!pRecord->isFree && pRecord->pid != own && !pidIsAlive(pRecord->pid))
        pRecord->isFree = 1;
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
      if (!pRecord->isFree && pRecord->pid == own)
        pRecord->isFree = 1;
    }
    return true;
  });
}

bool CWyFileLockManager::lockFile(const QString& path)
{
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
    return findInUse(path, [own](const LockRecord& record) { return record.pid != own; }) != nullptr;
  });
}

bool CWyFileLockManager::insertRecord(const QString& path)
{
  const QByteArray stored = storedForm(path);
  LockRecord* pRecord = stored.isEmpty() ? nullptr : getFreeLockRecord();
  if (!pRecord)
    return false;
  std::memcpy(pRecord->path, stored.constData(), std::size_t(stored.size()) + 1);
  pRecord->pid = pid();
  pRecord->isFree = 0;
  return true;
}

bool CWyFileLockManager::removeRecord(const QString& path)
{
  LockRecord* pRecord = findLockRecord(path);
  if (!pRecord || pRecord->pid != pid())
    return false;
  pRecord->isFree = 1;
  return true;
}

template <class Pass>
CWyFileLockManager::LockRecord* CWyFileLockManager::findInUse(const QString& path, Pass&& pass)
{
  const QByteArray stored = storedForm(path);
  if (stored.isEmpty() || !isAttached())
    return nullptr;
  for (int i = 0; i < kRecordCount; ++i)
    if (holds(*record(i), stored) && pass(*record(i)))
      return record(i);
  return nullptr;
}

CWyFileLockManager::LockRecord* CWyFileLockManager::findLockRecord(const QString& path)
{
  return findInUse(path, [](const LockRecord&) { return true; });
}

CWyFileLockManager::LockRecord* CWyFileLockManager::getFreeLockRecord()
{
  if (!isAttached())
    return nullptr;
  for (int i = 0; i < kRecordCount; ++i)
    if (record(i)->isFree)
      return record(i);
  return nullptr;
}
