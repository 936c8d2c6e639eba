/*
 * Checks what the stream base class builds on the operations of a derived class: single-byte
 * access, rewinding, range copying and default modes. An in-memory stream supplies those
 * operations and counts block transfers; tests set its bytes and position directly and compare
 * them afterwards.
 */
#include "root/OdStreamBuf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Implements only what an OdStreamBuf must; counts the block transfers.
class VectorStream : public OdStreamBuf
{
public:
  OdString fileName() override { return L"vector"; }
  bool isEof() override { return m_position >= m_bytes.size(); }
  OdUInt64 tell() override { return m_position; }
  OdUInt64 length() override { return m_bytes.size(); }
  void truncate() override { m_bytes.resize(m_position); }
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType seekType) override
  {
    const OdInt64 base = seekType == OdDb::kSeekFromStart ? 0
                         : seekType == OdDb::kSeekFromCurrent ? static_cast<OdInt64>(m_position)
                                                              : static_cast<OdInt64>(m_bytes.size());
    // An offset from the end counts backwards: 10 in a stream of 100 bytes leads to position 90.
    // The other two modes add the offset.
    m_position = static_cast<size_t>(seekType == OdDb::kSeekFromEnd ? base - offset : base + offset);
    return m_position;
  }
  void getBytes(void* buffer, OdUInt32 numBytes) override
  {
    ++m_gets;
    // A read that does not fit throws before it copies or moves the position, so there are no
    // partial reads.
    if (m_position + numBytes > m_bytes.size())
      throw OdError(eEndOfFile);
    std::memcpy(buffer, m_bytes.data() + m_position, numBytes);
    m_position += numBytes;
  }
  void putBytes(const void* buffer, OdUInt32 numBytes) override
  {
    ++m_puts;
    const OdUInt8* pBytes = static_cast<const OdUInt8*>(buffer);
    // Grows only when the write passes the end; a write inside the stream overwrites and keeps the
    // length.
    m_bytes.resize(std::max(m_bytes.size(), m_position + numBytes));
    std::copy(pBytes, pBytes + numBytes, m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
    m_position += numBytes;
  }

  std::vector<OdUInt8> m_bytes;
  size_t m_position = 0;
  int m_gets = 0;
  int m_puts = 0;
};

typedef OdRxObjectImpl<VectorStream> Stream;

std::vector<OdUInt8> pattern(size_t count)
{
  std::vector<OdUInt8> bytes(count);
  // i * 31 alone would repeat every 256 bytes as a byte value; adding i / 256 makes neighbouring
  // blocks differ, so a block copied twice or out of order shows.
  for (size_t i = 0; i < count; ++i)
    bytes[i] = static_cast<OdUInt8>(i * 31 + i / 256);
  return bytes;
}
} // namespace

TEST(OdStreamBufTest, SingleBytesGoThroughTheBlockTransfers)
{
  Stream stream;
  stream.putByte(0x41);
  stream.putByte(0xFE);
  // Two single bytes make two block transfers, so the base class does not buffer them.
  EXPECT_EQ(stream.m_puts, 2);
  stream.rewind();
  EXPECT_EQ(stream.tell(), 0u);
  EXPECT_EQ(stream.getByte(), 0x41);
  EXPECT_EQ(stream.getByte(), 0xFE);
  EXPECT_EQ(stream.m_gets, 2);
  EXPECT_TRUE(stream.isEof());
  EXPECT_THROW(stream.getByte(), OdError);
}

TEST(OdStreamBufTest, CopyDataToCopiesTheRangeAndEndsAtItsEnd)
{
  // The last case is longer than one transfer chunk.
  struct Case
  {
    OdUInt64 from;
    OdUInt64 to;
    size_t expectedFrom;
    // An end of 0 stands for the end of the stream: {95, 0} copies the last five bytes of 100.
    // Equal non-zero bounds, {30, 30}, copy nothing.
    size_t expectedTo;
  } cases[] = {{0, 0, 0, 100}, {10, 20, 10, 20}, {95, 0, 95, 100}, {30, 30, 0, 0}, {0, 0, 0, 40000}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
    Stream source;
    source.m_bytes = pattern(c.expectedTo == 40000 ? 40000 : 100);
    // A position unrelated to the ranges shows that the copy starts at the given offset and not
    // where the source happens to stand.
    source.m_position = 50;
    Stream destination;
    // The two bytes already there must survive, as the copy is written from the destination's
    // current position.
    destination.m_bytes = {1, 2};
    destination.m_position = 2;
    source.copyDataTo(&destination, c.from, c.to);

    std::vector<OdUInt8> expected = {1, 2};
    expected.insert(expected.end(), source.m_bytes.begin() + static_cast<std::ptrdiff_t>(c.expectedFrom),
                    source.m_bytes.begin() + static_cast<std::ptrdiff_t>(c.expectedTo));
    EXPECT_EQ(destination.m_bytes, expected);
    // For an empty range the test leaves the final source position open.
    if (c.expectedTo > c.expectedFrom)
    {
      EXPECT_EQ(source.tell(), c.expectedTo);
    }
  }
}

TEST(OdStreamBufTest, TheBaseReportsAnUnrestrictedStream)
{
  Stream stream;
  EXPECT_EQ(stream.getShareMode(), 0x40u);
  // This is read and write access together, 0x80000000 | 0x40000000.
  EXPECT_EQ(stream.getAccessMode(), 0xC0000000u);
  // The derived class declares no run-time class of its own, so the object reports that of the
  // base.
  EXPECT_EQ(stream.isA(), OdStreamBuf::desc());
  EXPECT_EQ(OdStreamBuf::desc()->myParent(), OdRxObject::desc());
  const OdRxObjectPtr pObject = Stream::createObject();
  const OdStreamBufPtr pStream = pObject;
  EXPECT_EQ(pStream.get(), pObject.get());
}
