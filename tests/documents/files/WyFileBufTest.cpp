#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include "documents/OtherProcess.h"
#include "core/WyMemoryBuf.h"
#include "documents/files/WyFile.h"
#include "documents/files/WyFileBuf.h"
#include "support/ErrorOf.h"
#include "support/FifoWriter.h"
#include "support/FileContent.h"
#include "support/ForkedChild.h"
#include "support/SmallTmpfs.h"

namespace
{
const OdUInt64 kMiB = 0x100000;
const Oda::FileAccessMode kReadWrite = Oda::FileAccessMode(Oda::kFileRead | Oda::kFileWrite);

// The byte at each offset of the test files: no two neighbouring chunks or
// pages look alike.
OdUInt8 byteAt(OdUInt64 offset)
{
  return OdUInt8((offset * 131) ^ (offset >> 12) ^ (offset >> 20));
}

QByteArray bytesAt(OdUInt64 offset, OdUInt64 count)
{
  QByteArray bytes(int(count), '\0');
  for (OdUInt64 i = 0; i < count; ++i)
    bytes[int(i)] = char(byteAt(offset + i));
  return bytes;
}

// The file offset and length of each mapping of the file in this process.
std::vector<std::pair<OdUInt64, OdUInt64>> mappingsOf(const QString& path)
{
  QFile maps("/proc/self/maps");
  std::vector<std::pair<OdUInt64, OdUInt64>> mappings;
  if (!maps.open(QIODevice::ReadOnly))
    return mappings;
  const QRegularExpression line("^([0-9a-f]+)-([0-9a-f]+) \\S+ ([0-9a-f]+) \\S+ \\d+\\s+(.*)$");
  for (const QByteArray& text : maps.readAll().split('\n'))
  {
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
    if (match.hasMatch() && match.captured(4) == path)
      mappings.emplace_back(match.captured(3).toULongLong(nullptr, 16),
                            match.captured(2).toULongLong(nullptr, 16) -
                              match.captured(1).toULongLong(nullptr, 16));
  }
  std::sort(mappings.begin(), mappings.end());
  return mappings;
}

QByteArray read(OdStreamBuf& stream, OdUInt32 count)
{
  QByteArray bytes(int(count), '\0');
  stream.getBytes(bytes.data(), count);
  return bytes;
}

// Reading a file's stream as drawings are read, in either mode.
struct ReadCase
{
  const char* name;
  Oda::FileAccessMode access;
  bool mapped;
};
const ReadCase kReadCases[] = {{"read only, mapped", Oda::kFileRead, true},
                               {"read and write, unmapped", kReadWrite, false}};

class WyFileBufTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CWyFileBuf::rxInit(); }
  static void TearDownTestSuite() { CWyFileBuf::rxUninit(); }
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  QString pathOf(const QString& name) const { return m_dir.path() + "/" + name; }
  QString newFile(const QString& name, const QByteArray& bytes)
  {
    EXPECT_TRUE(writeFile(pathOf(name), bytes));
    return pathOf(name);
  }
  QString patternFile(const QString& name, OdUInt64 size)
  {
    return newFile(name, bytesAt(0, size));
  }
  static CWyFileBufPtr opened(const QString& path, Oda::FileAccessMode access,
                              Oda::FileCreationDisposition creation = Oda::kOpenExisting)
  {
    CWyFileBufPtr pBuffer = CWyFileBuf::createObject();
    EXPECT_TRUE(pBuffer->Open(path, access, creation, Oda::kShareDenyWrite));
    return pBuffer;
  }

  QTemporaryDir m_dir;
};

TEST_F(WyFileBufTest, IsARunTimeClassOfTheSdk)
{
  const CWyFileBufPtr pBuffer = CWyFileBuf::createObject();
  ASSERT_FALSE(pBuffer.isNull());
  EXPECT_EQ(pBuffer->isA()->name(), OdString(L"CWyFileBuf"));
  EXPECT_TRUE(pBuffer->isKindOf(OdStreamBuf::desc()));
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyFileBuf::rxInit)), eAlreadyInitialized);
  EXPECT_TRUE(pBuffer->isEof());
  EXPECT_EQ(pBuffer->length(), 0u);
}

TEST_F(WyFileBufTest, AReadOnlyOpenNeedsAReadableByte)
{
  const QString empty = newFile("empty.dwg", QByteArray());
  const CWyFileBufPtr pBuffer = CWyFileBuf::createObject();
  EXPECT_FALSE(pBuffer->Open(empty, Oda::kFileRead, Oda::kOpenExisting, Oda::kShareDenyNo));
  EXPECT_EQ(openDescriptorsOf(empty), 0);
  EXPECT_FALSE(pBuffer->Open(pathOf("missing.dwg"), Oda::kFileRead, Oda::kOpenExisting,
                             Oda::kShareDenyNo));
  EXPECT_TRUE(pBuffer->Open(newFile("one.dwg", "x"), Oda::kFileRead, Oda::kOpenExisting,
                            Oda::kShareDenyNo));
  // With write access an empty file is fine.
  EXPECT_TRUE(pBuffer->Open(empty, kReadWrite, Oda::kOpenExisting, Oda::kShareDenyNo));
}

TEST_F(WyFileBufTest, AReadOnlyFileIsMappedInChunksOf16MiB)
{
  const QString path = patternFile("big.dwg", 40 * kMiB);
  {
    const CWyFileBufPtr pBuffer = opened(path, Oda::kFileRead);
    const std::vector<std::pair<OdUInt64, OdUInt64>> expected = {
      {0, 16 * kMiB}, {16 * kMiB, 16 * kMiB}, {32 * kMiB, 8 * kMiB}};
    EXPECT_EQ(mappingsOf(path), expected);
    EXPECT_EQ(pBuffer->length(), 40 * kMiB);

    // Across the first chunk boundary.
    pBuffer->seek(OdInt64(16 * kMiB - 5), OdDb::kSeekFromStart);
    EXPECT_EQ(read(*pBuffer, 10), bytesAt(16 * kMiB - 5, 10));
    EXPECT_EQ(pBuffer->tell(), 16 * kMiB + 5);
    // Ending exactly at the second boundary, then the first bytes after it.
    pBuffer->seek(OdInt64(32 * kMiB - 7), OdDb::kSeekFromStart);
    EXPECT_EQ(read(*pBuffer, 7), bytesAt(32 * kMiB - 7, 7));
    EXPECT_EQ(read(*pBuffer, 3), bytesAt(32 * kMiB, 3));
    // One read over all three chunks.
    pBuffer->rewind();
    EXPECT_EQ(read(*pBuffer, OdUInt32(40 * kMiB)), contentOf(path));
    EXPECT_TRUE(pBuffer->isEof());
    pBuffer->Close();
    EXPECT_TRUE(mappingsOf(path).empty());
  }
  EXPECT_EQ(openDescriptorsOf(path), 0);
}

TEST_F(WyFileBufTest, ReadsAndSeeksAlikeInBothModes)
{
  const OdUInt64 size = 3 * kMiB + 100;
  const QString path = patternFile("a.dwg", size);
  for (const ReadCase& c : kReadCases)
  {
    SCOPED_TRACE(c.name);
    const CWyFileBufPtr pBuffer = opened(path, c.access);
    EXPECT_EQ(!mappingsOf(path).empty(), c.mapped);
    EXPECT_EQ(pBuffer->length(), size);
    EXPECT_EQ(read(*pBuffer, 5), bytesAt(0, 5));
    EXPECT_EQ(pBuffer->getByte(), byteAt(5));
    EXPECT_EQ(pBuffer->seek(10, OdDb::kSeekFromCurrent), 16u);
    EXPECT_EQ(read(*pBuffer, 4), bytesAt(16, 4));
    EXPECT_EQ(pBuffer->seek(0, OdDb::kSeekFromEnd), size);
    EXPECT_TRUE(pBuffer->isEof());
    EXPECT_EQ(pBuffer->seek(3, OdDb::kSeekFromEnd), size - 3);
    EXPECT_FALSE(pBuffer->isEof());
    EXPECT_EQ(pBuffer->seek(OdInt64(kMiB - 2), OdDb::kSeekFromStart), kMiB - 2);
    EXPECT_EQ(read(*pBuffer, 4), bytesAt(kMiB - 2, 4));

    // Ten bytes asked where four remain: the four arrive, then the error.
    pBuffer->seek(4, OdDb::kSeekFromEnd);
    QByteArray bytes(10, '-');
    EXPECT_EQ(errorOf([&] { pBuffer->getBytes(bytes.data(), 10); }), eReadError);
    EXPECT_EQ(bytes, bytesAt(size - 4, 4) + QByteArray(6, '-'));
    EXPECT_EQ(pBuffer->tell(), size);
    EXPECT_TRUE(pBuffer->isEof());
    EXPECT_EQ(errorOf([&] { pBuffer->getByte(); }), eReadError);

    // The SDK's own copy goes through the block transfers.
    OdStaticRxObject<CWyMemoryBuf> copy;
    pBuffer->copyDataTo(&copy, 100, 200);
    copy.rewind();
    EXPECT_EQ(read(copy, 100), bytesAt(100, 100));
    EXPECT_EQ(pBuffer->tell(), 200u);
  }
}

TEST_F(WyFileBufTest, AMappedSeekStaysInsideTheFile)
{
  const QString path = patternFile("a.dwg", 1000);
  const CWyFileBufPtr pBuffer = opened(path, Oda::kFileRead);
  pBuffer->seek(10, OdDb::kSeekFromStart);
  EXPECT_EQ(pBuffer->seek(1000, OdDb::kSeekFromStart), 1000u);
  EXPECT_TRUE(pBuffer->isEof());
  pBuffer->seek(10, OdDb::kSeekFromStart);
  EXPECT_EQ(errorOf([&] { pBuffer->seek(1001, OdDb::kSeekFromStart); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pBuffer->seek(-11, OdDb::kSeekFromCurrent); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pBuffer->seek(-1, OdDb::kSeekFromEnd); }), eEndOfFile);
  EXPECT_EQ(pBuffer->tell(), 10u);
  EXPECT_EQ(pBuffer->getByte(), byteAt(10));
  // Back from the end to the start of the data.
  EXPECT_EQ(pBuffer->seek(1000, OdDb::kSeekFromEnd), 0u);
  EXPECT_EQ(pBuffer->getByte(), byteAt(0));
}

// When the address space refuses even 1 MiB mappings, the file is read
// through the file object. A child process with a capped address space
// shows it; the parent's mappings are its own.
TEST_F(WyFileBufTest, ReadsUnmappedWhenNoChunkCanBeMapped)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit a capped address space";
#endif
  const OdUInt64 size = 3 * kMiB;
  const QString path = patternFile("a.dwg", size);
  const QByteArray expectedHead = bytesAt(0, 64), expectedTail = bytesAt(size - 4, 4);
  QByteArray head(64, '\0'), tail(10, '\0');
  const int result = exitCodeInChild([&] {
    struct rlimit limit = {};
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
      return 10;
    const OdUInt64 pages = status.readAll().split(' ').value(0).toULongLong();
    limit.rlim_cur = limit.rlim_max = pages * OdUInt64(::getpagesize()) + kMiB / 2;
    if (::setrlimit(RLIMIT_AS, &limit))
      return 11;
    OdStaticRxObject<CWyFileBuf> buffer;
    if (!buffer.Open(path, Oda::kFileRead, Oda::kOpenExisting, Oda::kShareDenyNo))
      return 12;
    if (!mappingsOf(path).empty())
      return 13;
    buffer.getBytes(head.data(), 64);
    buffer.seek(4, OdDb::kSeekFromEnd);
    if (errorOf([&] { buffer.getBytes(tail.data(), 10); }) != eReadError || !buffer.isEof())
      return 14;
    return head == expectedHead && tail.left(4) == expectedTail ? 0 : 15;
  });
  EXPECT_EQ(result, 0);
}

TEST_F(WyFileBufTest, CreationDispositionsDecideWhatAWritingOpenDoes)
{
  struct Case
  {
    const char* name;
    Oda::FileCreationDisposition creation;
    bool exists;
    bool opens;
    QByteArray after; // null: no file
  };
  const Case cases[] = {
    {"create new, existing", Oda::kCreateNew, true, false, "keep"},
    {"create new, missing", Oda::kCreateNew, false, true, "XY"},
    {"create always, existing", Oda::kCreateAlways, true, true, "XY"},
    {"create always, missing", Oda::kCreateAlways, false, true, "XY"},
    {"open existing, existing", Oda::kOpenExisting, true, true, "XYep"},
    {"open existing, missing", Oda::kOpenExisting, false, false, QByteArray()},
    {"open always, existing", Oda::kOpenAlways, true, true, "XYep"},
    {"open always, missing", Oda::kOpenAlways, false, true, "XY"},
    {"truncate existing, existing", Oda::kTruncateExisting, true, true, "XY"},
    {"truncate existing, missing", Oda::kTruncateExisting, false, false, QByteArray()},
  };
  for (const Oda::FileAccessMode access : {Oda::kFileWrite, kReadWrite})
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + (access == Oda::kFileWrite ? ", write" : ", read-write"));
      const QString path = pathOf("target.dwg");
      QFile::remove(path);
      if (c.exists)
        newFile("target.dwg", "keep");
      const CWyFileBufPtr pBuffer = CWyFileBuf::createObject();
      ASSERT_EQ(pBuffer->Open(path, access, c.creation, Oda::kShareDenyNo), c.opens);
      if (c.opens)
        pBuffer->putBytes("XY", 2);
      pBuffer->Close();
      EXPECT_EQ(QFile::exists(path), !c.after.isNull());
      if (!c.after.isNull())
      {
        EXPECT_EQ(contentOf(path), c.after);
      }
    }
}

TEST_F(WyFileBufTest, WritesReportShortWritesAndTruncateEmpties)
{
  const QString path = newFile("a.dwg", "0123456789");
  {
    const CWyFileBufPtr pBuffer = opened(path, Oda::kFileRead);
    EXPECT_EQ(errorOf([&] { pBuffer->putBytes("ab", 2); }), eFileWriteError);
    EXPECT_EQ(errorOf([&] { pBuffer->putByte('a'); }), eFileWriteError);
  }
  const CWyFileBufPtr pBuffer = opened(path, kReadWrite);
  pBuffer->seek(4, OdDb::kSeekFromStart);
  pBuffer->putBytes("ab", 2);
  EXPECT_EQ(pBuffer->tell(), 6u);
  EXPECT_EQ(pBuffer->length(), 10u);
  pBuffer->Close();
  EXPECT_EQ(contentOf(path), "0123ab6789");
  ASSERT_TRUE(pBuffer->Open(path, kReadWrite, Oda::kOpenExisting, Oda::kShareDenyNo));
  pBuffer->truncate();
  EXPECT_EQ(pBuffer->length(), 0u);
  EXPECT_TRUE(pBuffer->isEof());
}

TEST_F(WyFileBufTest, ReportsItsNameAndModesUntilClosed)
{
  const QString path = newFile("a.dwg", "bytes");
  const CWyFileBufPtr pBuffer = CWyFileBuf::createObject();
  EXPECT_EQ(pBuffer->fileName(), OdString());
  ASSERT_TRUE(pBuffer->Open(path, Oda::kFileRead, Oda::kOpenExisting, Oda::kShareDenyWrite));
  EXPECT_EQ(pBuffer->fileName(), OdString(CWyString(QDir::toNativeSeparators(path))));
  EXPECT_EQ(pBuffer->getShareMode(), OdUInt32(Oda::kShareDenyWrite));
  EXPECT_EQ(pBuffer->getAccessMode(), OdUInt32(Oda::kFileRead));
  pBuffer->Close();
  EXPECT_EQ(pBuffer->getShareMode(), 0u);
  EXPECT_EQ(pBuffer->getAccessMode(), 0u);
  EXPECT_EQ(pBuffer->fileName(), OdString(CWyString(QDir::toNativeSeparators(path))));
  // Opening again is allowed.
  ASSERT_TRUE(pBuffer->Open(path, Oda::kFileRead, Oda::kOpenExisting, Oda::kShareDenyNo));
  EXPECT_EQ(read(*pBuffer, 5), "bytes");
}

// The usual life of a drawing: the stream reads it, the document locks it,
// the stream closes; the drawing stays open and locked until the unlock.
TEST_F(WyFileBufTest, ADrawingLockedWhileItsStreamWasOpenStaysLocked)
{
  const QString path = patternFile("a.dwg", 2 * kMiB);
  const CWyFileBufPtr pBuffer = opened(path, Oda::kFileRead);
  const long handle = CWyFile::lock(path);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(read(*pBuffer, 16), bytesAt(0, 16));
  pBuffer->Close();
  EXPECT_TRUE(mappingsOf(path).empty());
  EXPECT_EQ(openDescriptorsOf(path), 1);
  EXPECT_FALSE(anotherProcessCanLock(path));
  CWyFile::unlock(handle);
  EXPECT_EQ(openDescriptorsOf(path), 0);
  EXPECT_TRUE(anotherProcessCanLock(path));
}

// A stream that writes the bytes as a save does: opened to replace the file,
// closed so that every failure is heard. The code of the error thrown.
OdResult saveBytes(const QString& path, const QByteArray& bytes)
{
  return errorOf([&] {
    const CWyFileBufPtr pBuffer = CWyFileBuf::createObject();
    if (!pBuffer->Open(path, Oda::kFileWrite, Oda::kCreateAlways, Oda::kShareDenyWrite))
      throw OdError(eCantOpenFile);
    pBuffer->putBytes(bytes.constData(), OdUInt32(bytes.size()));
    pBuffer->Close();
  });
}

QStringList entriesOf(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Writes the device cannot take are reported, whether Qt's buffer takes them
// (up to 16 KiB) or not.
TEST_F(WyFileBufTest, AFullDeviceFailsTheWriteOrTheClose)
{
  if (!QFileInfo::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full here";
  for (const int size : {1, 4096, 16384, 40000})
    EXPECT_EQ(saveBytes("/dev/full", QByteArray(size, 'x')), eFileWriteError) << size;
}

// On a file system that fills up, a save fails and the drawing it should have
// replaced is still there, byte for byte, with nothing left beside it.
TEST_F(WyFileBufTest, ASaveThatFillsTheDiskKeepsThePreviousFile)
{
  const QString folder = pathOf("small");
  ASSERT_TRUE(QDir().mkpath(folder));
  const int code = exitCodeOnSmallTmpfs(folder, "64k", [&] {
    const QString drawing = folder + "/plan.dwg";
    const QByteArray good = bytesAt(0, 20000);
    if (saveBytes(drawing, good) != eOk || !FillLeaving(folder, 0))
      return 1;
    // A save larger than what is left.
    if (saveBytes(drawing, bytesAt(7, 30000)) != eFileWriteError)
      return 2;
    if (contentOf(drawing) != good)
      return 3;
    return entriesOf(folder) == QStringList{"filler", "plan.dwg"} ? 0 : 4;
  });
  if (code == kNoSmallTmpfs)
    GTEST_SKIP() << "mounting a tmpfs needs root in a mount namespace of its own";
  EXPECT_EQ(code, 0);
}

// A save replaces the whole file only when it closes: until then the old
// bytes are there, a save given up while an exception leaves its writer
// leaves them for good, and the new file keeps the old one's rights and
// place behind a link.
TEST_F(WyFileBufTest, ASaveTakesThePlaceOfTheOldFileOnlyWhenItCloses)
{
  const QString target = newFile("target.dwg", "old bytes");
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(target, pathOf("link.dwg")));
  {
    const CWyFileBufPtr pBuffer = opened(pathOf("link.dwg"), Oda::kFileWrite, Oda::kCreateAlways);
    pBuffer->putBytes("new", 3);
    EXPECT_EQ(contentOf(target), "old bytes");
    EXPECT_EQ(pBuffer->fileName(), OdString(CWyString(pathOf("link.dwg"))));
    EXPECT_EQ(entriesOf(m_dir.path()).size(), 3);
    pBuffer->Close();
  }
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_TRUE(QFileInfo(pathOf("link.dwg")).isSymLink());
  struct stat status = {};
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);

  EXPECT_THROW(
    {
      const CWyFileBufPtr pBuffer = opened(target, kReadWrite, Oda::kTruncateExisting);
      pBuffer->putBytes("half", 4);
      throw std::runtime_error("the writer failed");
    },
    std::runtime_error);
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_EQ(entriesOf(m_dir.path()), (QStringList{"link.dwg", "target.dwg"}));
  // Without an exception the destructor ends the save as Close does.
  opened(target, Oda::kFileWrite, Oda::kCreateAlways)->putBytes("kept", 4);
  EXPECT_EQ(contentOf(target), "kept");
}

// A FIFO named like a drawing would hold the open until some writer came.
TEST_F(WyFileBufTest, AFifoIsNoFileToRead)
{
  const QString fifo = pathOf("plan.dwg");
  ASSERT_TRUE(MakeFifo(fifo));
  for (const Oda::FileAccessMode access : {Oda::kFileRead, kReadWrite})
  {
    bool opens = true;
    EXPECT_TRUE(ReturnsDespiteFifoToRead(fifo, [&] {
      opens = CWyFileBuf::createObject()->Open(fifo, access, Oda::kOpenExisting, Oda::kShareDenyNo);
    }));
    EXPECT_FALSE(opens);
  }
}

// A mapped drawing that another program cuts short while it is read: the
// pages past the new end fault, and each read that touches them, within the
// current chunk or across it, raises eReadError instead of ending the
// process (the probe: 1 MiB mapped, cut to 100 bytes, 64 bytes read at
// 8192). Run in a child, which SIGBUS would kill.
TEST_F(WyFileBufTest, AMappedFileThatShrinksRaisesAReadError)
{
  const QString path = patternFile("a.dwg", kMiB);
  const struct
  {
    OdUInt64 at;
    OdUInt32 count;
  } reads[] = {{8192, 64}, {4 * 4096 + 10, 4}, {kMiB - 8, 8}, {kMiB - 100, 200}};
  for (const auto& r : reads)
  {
    const int code = exitCodeInChild([&] {
      const CWyFileBufPtr pBuffer = opened(path, Oda::kFileRead);
      if (!QFile::resize(path, 100))
        return 10;
      pBuffer->seek(OdInt64(r.at), OdDb::kSeekFromStart);
      QByteArray bytes(int(r.count), '\0');
      // What was read is no longer the file: later reads fail too.
      const OdResult error = errorOf([&] { pBuffer->getBytes(bytes.data(), r.count); });
      pBuffer->seek(0, OdDb::kSeekFromStart);
      return error == eReadError && errorOf([&] { read(*pBuffer, 10); }) == eReadError ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << r.at;
    ASSERT_TRUE(QFile::resize(path, OdInt64(kMiB)));
  }
}

// Offsets whose sum or difference overflows are beyond every file.
TEST_F(WyFileBufTest, ExtremeSeekOffsetsStayOutOfTheFile)
{
  const QString path = patternFile("a.dwg", 1000);
  for (const ReadCase& c : kReadCases)
  {
    SCOPED_TRACE(c.name);
    const CWyFileBufPtr pBuffer = opened(path, c.access);
    pBuffer->seek(10, OdDb::kSeekFromStart);
    const OdInt64 kMax = std::numeric_limits<OdInt64>::max(), kMin = std::numeric_limits<OdInt64>::min();
    EXPECT_EQ(errorOf([&] { pBuffer->seek(kMax, OdDb::kSeekFromCurrent); }), eEndOfFile);
    EXPECT_EQ(errorOf([&] { pBuffer->seek(kMin, OdDb::kSeekFromEnd); }), eEndOfFile);
    EXPECT_EQ(pBuffer->tell(), 10u);
    EXPECT_EQ(read(*pBuffer, 4), bytesAt(10, 4));
  }
}
} // namespace
