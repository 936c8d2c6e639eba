#include "documents/files/WyFileBuf.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include "documents/files/WyFile.h"
#include "documents/files/WyMappedFaultsPrivate.h"
#include "root/OdError.h"
#include "services/diagnostics/WyIncrementalTimer.h"

OD_RX_DEFINE_MEMBERS(CWyFileBuf, OdStreamBuf, OdRxObjectImpl<CWyFileBuf>::createObject())

namespace
{
const OdUInt32 kFirstChunkSize = 0x1000000;  // 16 MiB
const OdUInt32 kSmallestChunkSize = 0x100000; // 1 MiB

// Copies of up to 16 bytes are what the SDK's filers read most (numbers,
// handles, points in parts): done inline with two overlapping loads, they
// cost no call.
inline void copySmall(OdUInt8* pTo, const OdUInt8* pFrom, OdUInt32 count)
{
  if (count >= 8)
  {
    OdUInt64 head, tail;
    std::memcpy(&head, pFrom, 8);
    std::memcpy(&tail, pFrom + count - 8, 8);
    std::memcpy(pTo, &head, 8);
    std::memcpy(pTo + count - 8, &tail, 8);
  }
  else if (count >= 4)
  {
    OdUInt32 head, tail;
    std::memcpy(&head, pFrom, 4);
    std::memcpy(&tail, pFrom + count - 4, 4);
    std::memcpy(pTo, &head, 4);
    std::memcpy(pTo + count - 4, &tail, 4);
  }
  else if (count)
  {
    pTo[0] = pFrom[0];
    pTo[count / 2] = pFrom[count / 2];
    pTo[count - 1] = pFrom[count - 1];
  }
}

// The Qt mode of an open. Dispositions matter only for writing: Qt would
// empty a file opened for writing alone, so a write that keeps the bytes
// reads too.
QIODevice::OpenMode openModeFor(OdUInt32 access, Oda::FileCreationDisposition creation)
{
  QIODevice::OpenMode mode = QIODevice::NotOpen;
  if (access & Oda::kFileRead)
    mode |= QIODevice::ReadOnly;
  if (!(access & Oda::kFileWrite))
    return mode;
  mode |= QIODevice::WriteOnly;
  switch (creation)
  {
  case Oda::kCreateNew:
    return mode | QIODevice::NewOnly;
  case Oda::kCreateAlways:
    return mode | QIODevice::Truncate;
  case Oda::kOpenExisting:
    return mode | QIODevice::ReadOnly | QIODevice::ExistingOnly;
  case Oda::kTruncateExisting:
    return mode | QIODevice::Truncate | QIODevice::ExistingOnly;
  case Oda::kOpenAlways:
    break;
  }
  return mode | QIODevice::ReadOnly;
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// The file a save replaces: a link's target, so that the link stays a link.
QString replacedFile(const QString& path)
{
  const QFileInfo info(path);
  if (!info.isSymLink())
    return path;
  return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
}

// A save that replaces the whole file is written beside it and renamed over
// it once on disk, so that a failed save leaves the old file as it was. A
// device or FIFO is written in place.
bool replacesWholeFile(OdUInt32 access, Oda::FileCreationDisposition creation)
{
  return (access & Oda::kFileWrite) && (creation == Oda::kCreateAlways || creation == Oda::kTruncateExisting);
}

// A new empty file beside the target, with the target's rights when it
// exists; empty when none can be made.
QString createStagingFile(const QString& target)
{
  const QFileInfo info(target);
  struct stat existing = {};
  const bool exists = ::stat(nativePath(target).constData(), &existing) == 0;
  for (int attempt = 0; attempt < 16; ++attempt)
  {
    const QString name = info.absolutePath() + "/." + info.fileName().left(64) + "." +
                         QString::number(QRandomGenerator::global()->generate(), 36) + ".saving";
    const int descriptor =
      ::open(nativePath(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST)
      continue;
    if (descriptor < 0)
      return QString();
    const bool done = !exists || ::fchmod(descriptor, existing.st_mode & 07777) == 0;
    ::close(descriptor);
    if (done)
      return name;
    ::unlink(nativePath(name).constData());
    return QString();
  }
  return QString();
}

// Qt's buffer written out and the file's bytes on the device. Devices and
// FIFOs have nothing to sync.
bool writeToDisk(CWyFile& file)
{
  QFile* pFile = file.qfile();
  if (!pFile || !pFile->flush())
    return false;
  return ::fsync(pFile->handle()) == 0 || errno == EINVAL || errno == EROFS;
}

// The rename is durable once the folder's entry is.
bool renameDurably(const QString& from, const QString& to)
{
  if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
    return false;
  const int folder = ::open(nativePath(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0)
  {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

// An extreme offset must not wrap the arithmetic into some valid position.
bool seekTarget(OdInt64 base, OdInt64 offset, bool back, OdInt64& target)
{
  return back ? !__builtin_sub_overflow(base, offset, &target) : !__builtin_add_overflow(base, offset, &target);
}
} // namespace

CWyFileBuf::~CWyFileBuf()
{
  // A stream dropped while an exception leaves its writer keeps nothing of a
  // half-written save; otherwise it ends as Close does, without a caller to
  // hear of a failure.
  try
  {
    finish(std::uncaught_exceptions() <= m_nUncaughtAtOpen);
  }
  catch (const OdError&)
  {
  }
  delete m_pFile;
}

bool CWyFileBuf::Open(const CWyString& fileName, Oda::FileAccessMode access,
                      Oda::FileCreationDisposition creation, Oda::FileShareMode share)
{
  const CWyIncrementalTimerHelper timer(L"CWyFileBuf::Open", true, true, false);
  if (m_pFile)
  {
    Close();
    delete m_pFile;
  }
  m_nShareMode = OdUInt32(share);
  m_nAccessMode = OdUInt32(access);
  m_nUncaughtAtOpen = std::uncaught_exceptions();
  m_name = fileName;
  if (!openStaged(creation))
    return false;
  const QIODevice::OpenMode mode = openModeFor(m_nAccessMode, creation);
  if (!m_pFile->open(mode))
  {
    discardStaging();
    return false;
  }
  if (!(m_nAccessMode & Oda::kFileWrite) && !VerifyFile(m_pFile))
  {
    m_pFile->close();
    return false;
  }
  if (mode == QIODevice::ReadOnly)
    mapFile();
  return true;
}

bool CWyFileBuf::openStaged(Oda::FileCreationDisposition creation)
{
  const QString target = replacedFile(m_name);
  struct stat existing = {};
  const bool exists = ::stat(nativePath(target).constData(), &existing) == 0;
  if (!replacesWholeFile(m_nAccessMode, creation) || (exists && !S_ISREG(existing.st_mode)))
  {
    m_pFile = new CWyFile(m_name);
    return true;
  }
  if (!exists && creation == Oda::kTruncateExisting)
    return false;
  m_staging = createStagingFile(target);
  if (m_staging.isEmpty())
    return false;
  m_replaced = target;
  m_pFile = new CWyFile(m_staging);
  return true;
}

void CWyFileBuf::discardStaging()
{
  if (!m_staging.isEmpty())
    QFile::remove(m_staging);
  m_staging.clear();
}

void CWyFileBuf::Close()
{
  finish(true);
}

void CWyFileBuf::finish(bool keep)
{
  if (!m_pFile)
    return;
  const bool writing = (m_nAccessMode & Oda::kFileWrite) && m_pFile->qfile() && m_pFile->qfile()->isOpen();
  unmapChunks();
  m_bMapped = false;
  m_nChunkSize = 0;
  m_nLength = 0;
  m_pCurrentChunk = nullptr;
  m_nChunkStart = 0;
  m_nChunkLength = 0;
  m_nOffsetInChunk = 0;
  m_nShareMode = 0;
  m_nAccessMode = 0;
  m_bFaulted = 0;
  const bool written = !writing || writeToDisk(*m_pFile);
  m_pFile->close();
  const bool replaced = m_staging.isEmpty() || (written && keep && renameDurably(m_staging, m_replaced));
  if (replaced)
    m_staging.clear();
  discardStaging();
  if (keep && !(written && replaced))
    throw OdError(eFileWriteError);
}

OdString CWyFileBuf::fileName()
{
  return CWyString(QDir::toNativeSeparators(m_pFile ? m_name : QString()));
}

bool CWyFileBuf::isEof()
{
  if (m_bMapped)
    return mappedPosition() == m_nLength;
  return !m_pFile || m_pFile->atEnd();
}

OdUInt64 CWyFileBuf::tell()
{
  if (m_bMapped)
    return mappedPosition();
  return m_pFile ? OdUInt64(m_pFile->pos()) : 0;
}

OdUInt64 CWyFileBuf::length()
{
  if (m_bMapped)
    return m_nLength;
  return m_pFile ? OdUInt64(m_pFile->size()) : 0;
}

void CWyFileBuf::truncate()
{
  if (m_pFile)
    m_pFile->resize(0);
}

OdUInt64 CWyFileBuf::seek(OdInt64 offset, OdDb::FilerSeekType seekType)
{
  OdInt64 target = offset;
  if ((seekType == OdDb::kSeekFromCurrent && !seekTarget(OdInt64(tell()), offset, false, target)) ||
      (seekType == OdDb::kSeekFromEnd && !seekTarget(OdInt64(length()), offset, true, target)))
    throw OdError(eEndOfFile);
  if (!m_bMapped)
  {
    if (m_pFile)
      m_pFile->seek(target);
    return OdUInt64(target);
  }
  if (target < 0)
    throw OdError(eEndOfFile);
  const OdUInt64 position = OdUInt64(target);
  if (m_pCurrentChunk && position >= m_nChunkStart && position - m_nChunkStart <= m_nChunkLength)
    m_nOffsetInChunk = OdUInt32(position - m_nChunkStart);
  else
    regenMappedCache(position);
  return position;
}

void CWyFileBuf::getBytes(void* buffer, OdUInt32 numBytes)
{
  // A read that ends inside the current chunk is the common case: one copy,
  // with the position moved first so that the copy is the last thing done.
  const OdUInt32 offset = m_nOffsetInChunk;
  if (numBytes >= m_nChunkLength - offset)
    return getBytesBeyondTheChunk(static_cast<OdUInt8*>(buffer), numBytes);
  const OdUInt8* pFrom = m_pCurrentChunk + offset;
  m_nOffsetInChunk = offset + numBytes;
  if (numBytes > 16)
    std::memcpy(buffer, pFrom, numBytes);
  else
    copySmall(static_cast<OdUInt8*>(buffer), pFrom, numBytes);
  if (m_bFaulted)
    throw OdError(eReadError);
}

void CWyFileBuf::getBytesBeyondTheChunk(OdUInt8* pBuffer, OdUInt32 count)
{
  if (m_bMapped)
    getMappedBytes(pBuffer, count);
  else if (!m_pFile || m_pFile->read(reinterpret_cast<char*>(pBuffer), count) < qint64(count))
    throw OdError(eReadError);
}

void CWyFileBuf::putBytes(const void* buffer, OdUInt32 numBytes)
{
  if (!m_pFile || m_pFile->write(static_cast<const char*>(buffer), numBytes) < qint64(numBytes))
    throw OdError(eFileWriteError);
}

OdUInt32 CWyFileBuf::getShareMode() { return m_nShareMode; }

OdUInt32 CWyFileBuf::getAccessMode() { return m_nAccessMode; }

bool CWyFileBuf::VerifyFile(CWyFile* pFile)
{
  char byte = 0;
  return pFile && pFile->size() >= 1 && pFile->read(&byte, 1) == 1 && pFile->seek(0);
}

void CWyFileBuf::mapFile()
{
  for (OdUInt32 chunkSize = kFirstChunkSize; chunkSize >= kSmallestChunkSize; chunkSize /= 2)
    if (mapChunks(chunkSize))
    {
      m_bMapped = true;
      m_nChunkSize = chunkSize;
      m_nLength = OdUInt64(m_pFile->size());
      m_pCurrentChunk = m_chunks[0];
      m_nChunkStart = 0;
      m_nChunkLength = OdUInt32(std::min<OdUInt64>(chunkSize, m_nLength));
      m_nOffsetInChunk = 0;
      return;
    }
}

bool CWyFileBuf::mapChunks(OdUInt32 chunkSize)
{
  const OdUInt64 size = OdUInt64(m_pFile->size());
  const OdUInt64 count = (size + chunkSize - 1) / chunkSize;
  m_chunks.resize(unsigned(count), nullptr);
  for (OdUInt64 i = 0; i < count; ++i)
  {
    const OdUInt64 start = i * chunkSize;
    const OdUInt64 length = std::min<OdUInt64>(chunkSize, size - start);
    m_chunks[unsigned(i)] = m_pFile->map(qint64(start), qint64(length));
    if (m_chunks[unsigned(i)] && !WyMappedFaults::Watch(m_chunks[unsigned(i)], size_t(length), &m_bFaulted))
    {
      m_pFile->unmap(m_chunks[unsigned(i)]);
      m_chunks[unsigned(i)] = nullptr;
    }
    if (!m_chunks[unsigned(i)])
    {
      unmapChunks();
      return false;
    }
  }
  return true;
}

void CWyFileBuf::unmapChunks()
{
  for (unsigned i = 0; i < m_chunks.size(); ++i)
    if (m_chunks[i])
    {
      WyMappedFaults::Forget(m_chunks[i]);
      m_pFile->unmap(m_chunks[i]);
    }
  m_chunks.clear();
}

void CWyFileBuf::regenMappedCache(OdUInt64 position)
{
  if (position > m_nLength)
    throw OdError(eEndOfFile);
  if (position == m_nLength)
  {
    m_nChunkStart = position;
    m_nChunkLength = 0;
    m_nOffsetInChunk = 0;
    m_pCurrentChunk = nullptr;
    return;
  }
  const OdUInt64 index = position / m_nChunkSize;
  m_nChunkStart = index * m_nChunkSize;
  m_nChunkLength = OdUInt32(std::min<OdUInt64>(m_nLength - m_nChunkStart, m_nChunkSize));
  m_nOffsetInChunk = OdUInt32(position - m_nChunkStart);
  m_pCurrentChunk = m_chunks[unsigned(index)];
}

void CWyFileBuf::getMappedBytes(OdUInt8* pBuffer, OdUInt32 count)
{
  const OdUInt64 position = mappedPosition();
  const OdUInt64 available = m_nLength - position;
  const OdUInt64 total = std::min<OdUInt64>(available, count);
  for (OdUInt64 done = 0; done < total;)
  {
    const OdUInt64 at = position + done;
    const OdUInt64 offset = at % m_nChunkSize;
    const OdUInt64 piece = std::min<OdUInt64>(total - done, m_nChunkSize - offset);
    std::memcpy(pBuffer + done, m_chunks[unsigned(at / m_nChunkSize)] + offset, size_t(piece));
    done += piece;
  }
  regenMappedCache(position + total);
  if (available < count || m_bFaulted)
    throw OdError(eReadError);
}
