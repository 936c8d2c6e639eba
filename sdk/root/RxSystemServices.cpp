#include "root/RxSystemServices.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>

#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxSystemServices, OdRxObject)

namespace
{
// A stream over a file descriptor. It keeps the position itself and reads
// and writes at it, so that nothing else moves it.
class OdSdkFileBuf : public OdStreamBuf
{
public:
  OdSdkFileBuf(const OdString& fileName, int descriptor, OdUInt32 accessMode, OdUInt32 shareMode)
    : m_fileName(fileName), m_descriptor(descriptor), m_accessMode(accessMode), m_shareMode(shareMode)
  {
  }
  ~OdSdkFileBuf() override { ::close(m_descriptor); }
  OdSdkFileBuf(const OdSdkFileBuf&) = delete;
  OdSdkFileBuf& operator=(const OdSdkFileBuf&) = delete;

  OdString fileName() override { return m_fileName; }
  bool isEof() override { return m_position >= length(); }
  OdUInt64 tell() override { return m_position; }

  OdUInt64 length() override
  {
    struct stat status = {};
    return ::fstat(m_descriptor, &status) == 0 ? OdUInt64(status.st_size) : 0;
  }

  void truncate() override
  {
    if (::ftruncate(m_descriptor, 0) != 0)
      throw OdError_FileWriteError(m_fileName);
    m_position = 0;
  }

  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType seekType) override
  {
    OdInt64 target = offset;
    if (seekType == OdDb::kSeekFromCurrent)
      target = OdInt64(m_position) + offset;
    else if (seekType == OdDb::kSeekFromEnd)
      target = OdInt64(length()) - offset;
    if (target < 0 || OdUInt64(target) > length())
      throw OdError(eEndOfFile);
    m_position = OdUInt64(target);
    return m_position;
  }

  // Copies what there is, so a read past the end leaves the position there.
  void getBytes(void* buffer, OdUInt32 numBytes) override
  {
    const OdUInt32 done = transfer(numBytes, [&](OdUInt32 at) {
      return ::pread(m_descriptor, static_cast<char*>(buffer) + at, numBytes - at, off_t(m_position + at));
    });
    if (done < numBytes)
      throw OdError(eReadError);
  }

  void putBytes(const void* buffer, OdUInt32 numBytes) override
  {
    const OdUInt32 done = transfer(numBytes, [&](OdUInt32 at) {
      return ::pwrite(m_descriptor, static_cast<const char*>(buffer) + at, numBytes - at,
                      off_t(m_position + at));
    });
    if (done < numBytes)
      throw OdError_FileWriteError(m_fileName);
  }

  OdUInt32 getShareMode() override { return m_shareMode; }
  OdUInt32 getAccessMode() override { return m_accessMode; }

private:
  // Repeats step(bytes done so far) until it has moved count bytes, reached
  // the end (0) or failed; moves the position by what was done.
  template <class Step>
  OdUInt32 transfer(OdUInt32 count, Step step)
  {
    OdUInt32 done = 0;
    while (done < count)
    {
      const ssize_t moved = step(done);
      if (moved < 0 && errno == EINTR)
        continue;
      if (moved <= 0)
        break;
      done += OdUInt32(moved);
    }
    m_position += done;
    return done;
  }

  OdString m_fileName;
  int m_descriptor;
  OdUInt32 m_accessMode;
  OdUInt32 m_shareMode;
  OdUInt64 m_position = 0;
};

// The flags of open(2) for the request, -1 for one that cannot be made.
// Without write access the file is only opened: a read never makes or
// empties a file, whatever the disposition.
int openFlagsFor(OdUInt32 accessMode, Oda::FileCreationDisposition creation)
{
  const bool read = accessMode & Oda::kFileRead;
  const bool write = accessMode & Oda::kFileWrite;
  if (!read && !write)
    return -1;
  const int access = !write ? O_RDONLY : read ? O_RDWR : O_WRONLY;
  const auto withWrite = [write, access](int flags) { return write ? access | flags : access; };
  switch (creation)
  {
  case Oda::kCreateNew:
    return withWrite(O_CREAT | O_EXCL);
  case Oda::kCreateAlways:
    return withWrite(O_CREAT | O_TRUNC);
  case Oda::kOpenExisting:
    return access;
  case Oda::kOpenAlways:
    return withWrite(O_CREAT);
  case Oda::kTruncateExisting:
    return withWrite(O_TRUNC);
  }
  return -1;
}

// The descriptor of the regular file, -1 when it does not open. O_NONBLOCK
// keeps a pipe without a writer from holding the open; it changes nothing
// for regular files.
int openRegularFile(const OdString& fileName, int flags)
{
  const QByteArray path = QFile::encodeName(QString::fromWCharArray(fileName.c_str()));
  const int descriptor = ::open(path.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0)
    return -1;
  struct stat status = {};
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
    return descriptor;
  ::close(descriptor);
  return -1;
}
} // namespace

OdStreamBufPtr OdRxSystemServices::createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                                              Oda::FileShareMode shareMode,
                                              Oda::FileCreationDisposition creationDisposition)
{
  const int flags = openFlagsFor(accessMode, creationDisposition);
  const int descriptor = flags < 0 || fileName.isEmpty() ? -1 : openRegularFile(fileName, flags);
  if (descriptor < 0)
    throw OdError_CantOpenFile(fileName);
  return OdStreamBufPtr(new OdRxObjectImpl<OdSdkFileBuf>(fileName, descriptor, OdUInt32(accessMode),
                                                             OdUInt32(shareMode)),
                        kOdRxObjAttach);
}

OdCodePageId OdRxSystemServices::systemCodePage() const
{
  return CP_ANSI_1252;
}
