/*
 * Checks the file reader OdRdFileBuf and the writer OdWrFileBuf against real files, mostly in a
 * temporary folder. The content of the test files is computed from the offset, so bytes read at a
 * position can be compared with byteAt and bytesAt for that position. The cache tests use
 * CountingRdFileBuf, which puts a recording cookie stream under the reader, while the other tests
 * open the plain classes. Calls that must fail run inside errorOf, which yields the error code to
 * compare, and AssertRecorder collects the asserts raised on the way.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "documents/files/OdFileBuf.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"
#include "support/FileContent.h"

namespace
{
// The block size the reader is expected to load with; offsets and expected reads in the tests are
// built on it.
const OdUInt32 kBlock = 8192;

// The two shifts make the same place in neighbouring blocks differ, so a block served in place of
// another is noticed. Offset 5 gives 655, cut to 143; offset 8197 also starts from 143, but is
// then combined with 1 and 64 and gives 206.
OdUInt8 byteAt(OdUInt64 offset)
{
  return OdUInt8((offset * 131) ^ (offset >> 13) ^ (offset >> 7));
}

// The count is narrowed to int, but the offset stays 64-bit, so a short piece can be computed for
// a position beyond 4 GiB.
QByteArray bytesAt(OdUInt64 offset, OdUInt64 count)
{
  QByteArray bytes(int(count), '\0');
  for (OdUInt64 i = 0; i < count; ++i)
    bytes[int(i)] = char(byteAt(offset + i));
  return bytes;
}

OdString odName(const QString& path)
{
  return OdString(path.toStdWString().c_str());
}

// The stdio stream of the reader is a cookie stream over the file: each read
// that delivers bytes is kept with the file offset it started at. What stdio
// asks of the file is the observer, not the reader's own bookkeeping.
struct Cookie
{
  int descriptor = -1;
  off64_t position = 0;
  std::vector<std::pair<OdUInt64, OdUInt64>> reads;
};

// Reads with pread at the cookie's own position, so the descriptor's file offset plays no part. An
// end of file (0) or an error (-1) is passed on to stdio unrecorded, which keeps the list to reads
// that brought data.
ssize_t cookieRead(void* pCookie, char* buffer, size_t size)
{
  Cookie& cookie = *static_cast<Cookie*>(pCookie);
  const ssize_t got = ::pread(cookie.descriptor, buffer, size, cookie.position);
  if (got > 0)
  {
    cookie.reads.emplace_back(OdUInt64(cookie.position), OdUInt64(got));
    cookie.position += got;
  }
  return got;
}

// stdio expects the resulting position back through pOffset and 0 for success. The lseek is there
// to learn the file size; that it moves the descriptor does not matter, as cookieRead ignores the
// descriptor's offset.
int cookieSeek(void* pCookie, off64_t* pOffset, int whence)
{
  Cookie& cookie = *static_cast<Cookie*>(pCookie);
  if (whence == SEEK_SET)
    cookie.position = *pOffset;
  else if (whence == SEEK_CUR)
    cookie.position += *pOffset;
  else
    cookie.position = ::lseek(cookie.descriptor, 0, SEEK_END) + *pOffset;
  *pOffset = cookie.position;
  return 0;
}

int cookieClose(void* pCookie)
{
  return ::close(static_cast<Cookie*>(pCookie)->descriptor);
}

// Replaces how the reader gets its stream and leaves its caching and positioning as they are, so
// the recorded reads are those of the real class.
class CountingRdFileBuf : public OdRdFileBuf
{
public:
  Cookie m_cookie;

protected:
  std::FILE* openStream(const char* utf8Path, const char* /*mode*/) override
  {
    // A failed open returns null before a stream exists, the same answer fopen gives.
    m_cookie.descriptor = ::open(utf8Path, O_RDONLY);
    if (m_cookie.descriptor < 0)
      return nullptr;
    // stdio hands the address of m_cookie back to the three functions; the null entry is the write
    // function, which a reader does not need.
    return ::fopencookie(&m_cookie, "rb", {cookieRead, nullptr, cookieSeek, cookieClose});
  }
};

class OdFileBufTest : public ::testing::Test
{
protected:
  // The size is also the name, so two calls with one size in a test write the same file with the
  // same content.
  QString fileOf(OdUInt64 size)
  {
    const QString path = m_dir.filePath(QString("f%1").arg(size));
    EXPECT_TRUE(writeFile(path, bytesAt(0, size)));
    return path;
  }

  OdSmartPtr<CountingRdFileBuf> openCounting(const QString& path)
  {
    OdSmartPtr<CountingRdFileBuf> pBuf = OdRxObjectImpl<CountingRdFileBuf>::createObject();
    pBuf->open(odName(path), Oda::kShareDenyNo, Oda::kFileRead, Oda::kOpenExisting);
    return pBuf;
  }

  static OdSmartPtr<OdRdFileBuf> openReader(const QString& path, Oda::FileShareMode share = Oda::kShareDenyNo)
  {
    OdSmartPtr<OdRdFileBuf> pBuf = OdRxObjectImpl<OdRdFileBuf>::createObject();
    pBuf->open(odName(path), share, Oda::kFileRead, Oda::kOpenExisting);
    return pBuf;
  }

  // Expects count bytes to be there: getBytes throws when the stream ends earlier, and the caller
  // then gets no array.
  static QByteArray readAll(OdStreamBuf& stream, OdUInt32 count)
  {
    QByteArray bytes(int(count), '\0');
    stream.getBytes(bytes.data(), count);
    return bytes;
  }

  QTemporaryDir m_dir;
};

TEST_F(OdFileBufTest, ReadsAFileInBlocksAndServesTheSecondPassFromTheCache)
{
  const OdSmartPtr<CountingRdFileBuf> pBuf = openCounting(fileOf(20000));
  EXPECT_EQ(pBuf->length(), 20000u);
  EXPECT_EQ(readAll(*pBuf, 20000), bytesAt(0, 20000));
  const std::vector<std::pair<OdUInt64, OdUInt64>> blocks = {{0, 8192}, {8192, 8192}, {16384, 3616}};
  EXPECT_EQ(pBuf->m_cookie.reads, blocks);
  EXPECT_TRUE(pBuf->isEof());

  // The list of reads must still equal the three blocks after this pass; one more load would make
  // it longer.
  EXPECT_EQ(pBuf->seek(0, OdDb::kSeekFromStart), 0u);
  EXPECT_EQ(readAll(*pBuf, 20000), bytesAt(0, 20000));
  EXPECT_EQ(pBuf->m_cookie.reads, blocks);
}

TEST_F(OdFileBufTest, ReplacesTheLeastRecentlyUsedBlock)
{
  const OdSmartPtr<CountingRdFileBuf> pBuf = openCounting(fileOf(10 * kBlock));
  // Offset 5 lies inside the block, so one call touches exactly one block: a seek there and the
  // read of a single byte.
  auto byteOfBlock = [&](OdUInt64 block) {
    pBuf->seek(OdInt64(block * kBlock + 5), OdDb::kSeekFromStart);
    return pBuf->getByte();
  };
  auto loads = [&] { return pBuf->m_cookie.reads.size(); };
  for (OdUInt64 block = 0; block < 8; ++block)
    EXPECT_EQ(byteOfBlock(block), byteAt(block * kBlock + 5));
  EXPECT_EQ(loads(), 8u);
  // Block 0 is used again after the others; block 1 is now the oldest.
  byteOfBlock(0);
  // Eight blocks are held, so block 8 needs a place and block 1 gives it up. Block 0 then costs no
  // load, while block 1 must be read again as the tenth.
  EXPECT_EQ(byteOfBlock(8), byteAt(8 * kBlock + 5));
  EXPECT_EQ(loads(), 9u);
  byteOfBlock(0);
  EXPECT_EQ(loads(), 9u);
  EXPECT_EQ(byteOfBlock(1), byteAt(kBlock + 5));
  EXPECT_EQ(loads(), 10u);
  EXPECT_EQ(pBuf->m_cookie.reads.back(), std::make_pair(OdUInt64(kBlock), OdUInt64(kBlock)));
}

TEST_F(OdFileBufTest, EveryFileCanBeSoughtToItsEnd)
{
  // 16384 is a multiple of the block size and 0 is the empty file: neither
  // has a block at its end.
  for (OdUInt64 size : {OdUInt64(20000), OdUInt64(16384), OdUInt64(0), OdUInt64(1)})
  {
    SCOPED_TRACE(size);
    const OdSmartPtr<OdRdFileBuf> pBuf = openReader(fileOf(size));
    EXPECT_EQ(pBuf->seek(0, OdDb::kSeekFromEnd), size);
    EXPECT_EQ(pBuf->tell(), size);
    EXPECT_TRUE(pBuf->isEof());
    // The position is compared again after isEof and after the failed getByte, since neither may
    // move it.
    EXPECT_EQ(pBuf->tell(), size);
    EXPECT_EQ(errorOf([&] { pBuf->getByte(); }), eEndOfFile);
    EXPECT_EQ(pBuf->tell(), size);
    EXPECT_EQ(pBuf->seek(0, OdDb::kSeekFromStart), 0u);
    EXPECT_EQ(pBuf->isEof(), size == 0);
  }
}

// The cases depend on their order, because an offset from the current position starts at the
// target before it: 100 + 50 = 150, 150 + 8200 = 8350, 8350 - 8300 = 50. From the end the offset
// is subtracted: 20000 - 3 = 19997.
TEST_F(OdFileBufTest, SeeksFromEachOriginWithinAndAcrossBlocks)
{
  const OdSmartPtr<OdRdFileBuf> pBuf = openReader(fileOf(20000));
  struct Case
  {
    OdInt64 offset;
    OdDb::FilerSeekType from;
    OdUInt64 target;
  };
  const Case cases[] = {{100, OdDb::kSeekFromStart, 100},   {50, OdDb::kSeekFromCurrent, 150},
                        {8200, OdDb::kSeekFromCurrent, 8350}, {-8300, OdDb::kSeekFromCurrent, 50},
                        {3, OdDb::kSeekFromEnd, 19997},       {8192, OdDb::kSeekFromEnd, 11808},
                        {16384, OdDb::kSeekFromStart, 16384}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(pBuf->seek(c.offset, c.from), c.target);
    EXPECT_EQ(pBuf->tell(), c.target);
    EXPECT_EQ(pBuf->getByte(), byteAt(c.target));
    // Steps back over the byte just read, so the next relative case starts at the target and not
    // one past it.
    pBuf->seek(-1, OdDb::kSeekFromCurrent);
  }
}

TEST_F(OdFileBufTest, RefusesTargetsBeyondTheEndAndKeepsThePosition)
{
  const OdSmartPtr<OdRdFileBuf> pBuf = openReader(fileOf(20000));
  // 17000 is in the last block, which starts at 16384 and holds 3616 bytes.
  pBuf->seek(17000, OdDb::kSeekFromStart);
  // 20005 lies inside the last block's buffer, past its valid bytes.
  EXPECT_EQ(errorOf([&] { pBuf->seek(20005, OdDb::kSeekFromStart); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pBuf->seek(30000, OdDb::kSeekFromStart); }), eEndOfFile);
  EXPECT_EQ(pBuf->tell(), 17000u);
  {
    const AssertRecorder asserts;
    // A negative target raises an assert as well as the error, so the recorder is in place for
    // this call.
    EXPECT_EQ(errorOf([&] { pBuf->seek(-1, OdDb::kSeekFromStart); }), eEndOfFile);
    EXPECT_EQ(asserts.texts(), std::vector<std::string>{"offset >= 0"});
  }
  EXPECT_EQ(pBuf->tell(), 17000u);
  EXPECT_EQ(pBuf->getByte(), byteAt(17000));
}

TEST_F(OdFileBufTest, AShortReadDeliversWhatIsThereThenThrows)
{
  const OdSmartPtr<OdRdFileBuf> pBuf = openReader(fileOf(20000));
  // Leaves four bytes, 19996 to 19999, for a request of ten.
  pBuf->seek(4, OdDb::kSeekFromEnd);
  QByteArray bytes(10, 'x');
  EXPECT_EQ(errorOf([&] { pBuf->getBytes(bytes.data(), 10); }), eEndOfFile);
  EXPECT_EQ(bytes.left(4), bytesAt(19996, 4));
  EXPECT_EQ(bytes.mid(4), QByteArray(6, 'x'));
  EXPECT_TRUE(pBuf->isEof());
  EXPECT_EQ(pBuf->tell(), 20000u);
}

TEST_F(OdFileBufTest, GetByteCrossesBlocks)
{
  const OdSmartPtr<OdRdFileBuf> pBuf = openReader(fileOf(3 * kBlock));
  // The four bytes are 8190 to 8193, two on either side of the block boundary.
  pBuf->seek(kBlock - 2, OdDb::kSeekFromStart);
  QByteArray bytes;
  for (int i = 0; i < 4; ++i)
    bytes.append(char(pBuf->getByte()));
  EXPECT_EQ(bytes, bytesAt(kBlock - 2, 4));
  EXPECT_EQ(pBuf->tell(), kBlock + 2);
}

TEST_F(OdFileBufTest, ClosingForgetsTheFile)
{
  const QString path = fileOf(100);
  const OdSmartPtr<OdRdFileBuf> pBuf = openReader(path);
  EXPECT_EQ(QString::fromStdWString(pBuf->fileName().c_str()), path);
  EXPECT_EQ(pBuf->getShareMode(), 0x40u);
  pBuf->close();
  EXPECT_TRUE(pBuf->fileName().isEmpty());
  EXPECT_EQ(pBuf->length(), OdBaseFileBuf::kNone);
  // The same object is opened again and must start at offset 0 with nothing left of its closed
  // state.
  pBuf->open(odName(path), Oda::kShareDenyNo, Oda::kFileRead, Oda::kOpenExisting);
  EXPECT_EQ(pBuf->getByte(), byteAt(0));
}

TEST_F(OdFileBufTest, OpenFailuresThrowCantOpenFile)
{
  EXPECT_EQ(errorOf([&] { openReader(m_dir.filePath("missing")); }), eCantOpenFile);
  // The folder "no" does not exist, so even kCreateAlways cannot make the file.
  const OdSmartPtr<OdWrFileBuf> pWriter = OdRxObjectImpl<OdWrFileBuf>::createObject();
  EXPECT_EQ(errorOf([&] {
              pWriter->open(odName(m_dir.filePath("no/folder")), Oda::kShareDenyNo, Oda::kFileWrite,
                            Oda::kCreateAlways);
            }),
            eCantOpenFile);
}

TEST_F(OdFileBufTest, ShareModesThatDenyWritingOpenForUpdate)
{
  if (::geteuid() == 0)
    GTEST_SKIP() << "root writes to read-only files";
  const QString path = fileOf(100);
  // Without write permission an open for update is refused and a plain read succeeds, which shows
  // from outside how the reader opened the file.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  EXPECT_EQ(errorOf([&] { openReader(path, Oda::kShareDenyWrite); }), eCantOpenFile);
  EXPECT_EQ(errorOf([&] { openReader(path, Oda::kShareDenyReadWrite); }), eCantOpenFile);
  EXPECT_EQ(errorOf([&] { openReader(path, Oda::kShareDenyNo); }), eOk);
}

TEST_F(OdFileBufTest, TheWriterKeepsPositionAndLength)
{
  const QString path = m_dir.filePath("written");
  ASSERT_TRUE(writeFile(path, "old content that goes"));
  const OdSmartPtr<OdWrFileBuf> pBuf = OdRxObjectImpl<OdWrFileBuf>::createObject();
  pBuf->open(odName(path), Oda::kShareDenyNo, Oda::kFileWrite, Oda::kCreateAlways);
  // Length 0 shows that kCreateAlways dropped the old content.
  EXPECT_EQ(pBuf->length(), 0u);
  pBuf->putBytes("0123456789", 10);
  EXPECT_EQ(pBuf->seek(2, OdDb::kSeekFromStart), 2u);
  // Overwrites in place: the content becomes "01abc56789", the position 5, and the length stays
  // 10.
  pBuf->putBytes("abc", 3);
  EXPECT_EQ(pBuf->tell(), 5u);
  EXPECT_EQ(pBuf->length(), 10u);
  EXPECT_FALSE(pBuf->isEof());
  // 10 - 4 = 6, so the Z replaces the digit 6; only the byte put at the end makes the file longer.
  EXPECT_EQ(pBuf->seek(4, OdDb::kSeekFromEnd), 6u);
  pBuf->putByte('Z');
  EXPECT_EQ(pBuf->seek(0, OdDb::kSeekFromEnd), 10u);
  EXPECT_TRUE(pBuf->isEof());
  pBuf->putByte('!');
  EXPECT_EQ(pBuf->length(), 11u);
  EXPECT_EQ(pBuf->getShareMode(), 0x40u);
  pBuf->close();
  EXPECT_EQ(pBuf->tell(), OdBaseFileBuf::kNone);
  EXPECT_EQ(contentOf(path), QByteArray("01abc5Z789!"));
}

TEST_F(OdFileBufTest, AFullDeviceFailsTheWrite)
{
  // Closing flushes what stdio still holds, which fails too.
  const AssertRecorder asserts;
  // The recorder is declared before the writer and so outlives it, which lets it take the asserts
  // raised when the writer is destroyed.
  const OdSmartPtr<OdWrFileBuf> pBuf = OdRxObjectImpl<OdWrFileBuf>::createObject();
  pBuf->open(L"/dev/full", Oda::kShareDenyNo, Oda::kFileWrite, Oda::kCreateAlways);
  // stdio buffers 8192 bytes; the write that must reach the device fails.
  const QByteArray bytes(3 * kBlock, 'x');
  EXPECT_EQ(errorOf([&] { pBuf->putBytes(bytes.constData(), OdUInt32(bytes.size())); }), eFileWriteError);
}

// A sparse file a little over 4 GiB: positions and lengths beyond 32 bits
// are read and written like small ones.
TEST_F(OdFileBufTest, FilesOverFourGiBKeepTheirPositions)
{
  const OdUInt64 kFourGiB = OdUInt64(1) << 32;
  const OdUInt64 size = kFourGiB + 20000;
  const QString path = m_dir.filePath("large");
  // Six bytes from here cross the block boundary at 4 GiB + 8192. A position cut to 32 bits would
  // land at 8189, in the hole, and read zeros.
  const OdUInt64 marker = kFourGiB + kBlock - 3;
  {
    // The inner scope releases the writer before the file is extended and opened for reading.
    const OdSmartPtr<OdWrFileBuf> pWriter = OdRxObjectImpl<OdWrFileBuf>::createObject();
    pWriter->open(odName(path), Oda::kShareDenyNo, Oda::kFileWrite, Oda::kCreateAlways);
    if (pWriter->seek(OdInt64(marker), OdDb::kSeekFromStart) != marker)
      GTEST_SKIP() << "the file system refuses the position";
    pWriter->putBytes(bytesAt(marker, 6).constData(), 6);
    EXPECT_EQ(pWriter->tell(), marker + 6);
  }
  // Extends the file past the six bytes, which end at 4 GiB + 8195, without writing the rest.
  if (::truncate(QFile::encodeName(path).constData(), off_t(size)) != 0)
    GTEST_SKIP() << "the file system refuses a sparse file of 4 GiB: " << std::strerror(errno);

  const OdSmartPtr<OdRdFileBuf> pBuf = openReader(path);
  EXPECT_EQ(pBuf->length(), size);
  EXPECT_EQ(pBuf->seek(OdInt64(marker), OdDb::kSeekFromStart), marker);
  EXPECT_EQ(readAll(*pBuf, 6), bytesAt(marker, 6));
  EXPECT_EQ(pBuf->tell(), marker + 6);
  EXPECT_EQ(pBuf->seek(0, OdDb::kSeekFromEnd), size);
  EXPECT_TRUE(pBuf->isEof());
  // Back from beyond 4 GiB to the hole at the start, which reads as zero.
  EXPECT_EQ(pBuf->seek(1, OdDb::kSeekFromStart), 1u);
  EXPECT_EQ(pBuf->getByte(), 0u);
}
} // namespace
