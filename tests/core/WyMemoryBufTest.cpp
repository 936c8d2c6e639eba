/*
 * Drives an in-memory byte stream through its public calls and checks length, position, capacity
 * and content. After the first test, each one starts from ten bytes whose values are their offset
 * plus one, so a wrong offset shows up as a wrong value. Together the tests fix three rules: the
 * position stays between 0 and the length, a refused seek, read or copy changes nothing, and a
 * write that outgrows the block gets a new one of twice the size needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/WyMemoryBuf.h"
#include "root/OdError.h"
#include "support/ErrorOf.h"

namespace
{
typedef OdSmartPtr<CWyMemoryBuf> CWyMemoryBufPtr;

CWyMemoryBufPtr newBuffer() { return OdRxObjectImpl<CWyMemoryBuf>::createObject(); }

std::vector<OdUInt8> pattern(size_t count, OdUInt8 first = 1)
{
  std::vector<OdUInt8> bytes(count);
  for (size_t i = 0; i < count; ++i)
    bytes[i] = OdUInt8(first + i);
  return bytes;
}

CWyMemoryBufPtr bufferWith(const std::vector<OdUInt8>& bytes)
{
  CWyMemoryBufPtr pBuffer = newBuffer();
  pBuffer->putBytes(bytes.data(), OdUInt32(bytes.size()));
  return pBuffer;
}

// Every byte of the data; the position is left as it was.
std::vector<OdUInt8> contentOf(CWyMemoryBuf& buffer)
{
  const OdUInt64 position = buffer.tell();
  std::vector<OdUInt8> bytes(buffer.length());
  buffer.seek(0, OdDb::kSeekFromStart);
  buffer.getBytes(bytes.data(), OdUInt32(bytes.size()));
  // The read above leaves the position at the end; without this step a later tell or write in the
  // calling test would work on the wrong place.
  buffer.seek(OdInt64(position), OdDb::kSeekFromStart);
  return bytes;
}

} // namespace

TEST(WyMemoryBuf, StartsEmptyWithoutABlock)
{
  CWyMemoryBufPtr pBuffer = newBuffer();
  EXPECT_EQ(pBuffer->length(), 0u);
  EXPECT_EQ(pBuffer->tell(), 0u);
  EXPECT_EQ(pBuffer->capacity(), 0u);
  EXPECT_TRUE(pBuffer->isEof());
  EXPECT_EQ(OdString(pBuffer->fileName()), OdString(L"MEMORY"));
  EXPECT_EQ(pBuffer->getShareMode(), 64u);
}

TEST(WyMemoryBuf, GrowsToTwiceTheSizeNeeded)
{
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  EXPECT_EQ(pBuffer->capacity(), 20u);
  pBuffer->putByte(99); // needs 11: no new block
  EXPECT_EQ(pBuffer->capacity(), 20u);
  const std::vector<OdUInt8> more = pattern(10, 50);
  pBuffer->putBytes(more.data(), 10); // needs 21
  // The new size follows the need, not the old block: 2 * 21 = 42, where doubling the block would
  // give 40.
  EXPECT_EQ(pBuffer->capacity(), 42u);
  EXPECT_EQ(pBuffer->length(), 21u);

  std::vector<OdUInt8> expected = pattern(10);
  expected.push_back(99);
  expected.insert(expected.end(), more.begin(), more.end());
  EXPECT_EQ(contentOf(*pBuffer), expected);
}

TEST(WyMemoryBuf, WritingInsideTheDataOverwritesAndKeepsTheLength)
{
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  pBuffer->seek(0, OdDb::kSeekFromStart);
  const std::vector<OdUInt8> head = {0xA0, 0xA1, 0xA2, 0xA3};
  pBuffer->putBytes(head.data(), 4);
  EXPECT_EQ(pBuffer->length(), 10u);
  EXPECT_EQ(pBuffer->tell(), 4u);
  EXPECT_EQ(contentOf(*pBuffer), (std::vector<OdUInt8>{0xA0, 0xA1, 0xA2, 0xA3, 5, 6, 7, 8, 9, 10}));

  pBuffer->seek(8, OdDb::kSeekFromStart); // across the end
  pBuffer->putBytes(head.data(), 4);
  EXPECT_EQ(pBuffer->length(), 12u);
}

TEST(WyMemoryBuf, SeekCountsFromTheStartTheCurrentPositionOrBackFromTheEnd)
{
  struct Case
  {
    OdUInt64 from;
    OdInt64 offset;
    OdDb::FilerSeekType whence;
    OdUInt64 expected;
  };
  // An offset from the end is subtracted: 4 gives 10 - 4 = 6, and 10 reaches the start. The length
  // itself is a valid target from each of the three origins.
  const Case cases[] = {
    {7, 0, OdDb::kSeekFromStart, 0},    {7, 4, OdDb::kSeekFromStart, 4},
    {7, 10, OdDb::kSeekFromStart, 10},  {0, 0, OdDb::kSeekFromEnd, 10},
    {0, 4, OdDb::kSeekFromEnd, 6},      {3, 10, OdDb::kSeekFromEnd, 0},
    {6, -2, OdDb::kSeekFromCurrent, 4}, {6, 4, OdDb::kSeekFromCurrent, 10},
    {6, 0, OdDb::FilerSeekType(3), 6}, // an unknown type leaves the position
  };
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  for (const Case& c : cases)
  {
    pBuffer->seek(OdInt64(c.from), OdDb::kSeekFromStart);
    EXPECT_EQ(pBuffer->seek(c.offset, c.whence), c.expected) << c.offset << " whence " << c.whence;
    EXPECT_EQ(pBuffer->tell(), c.expected);
  }
}

TEST(WyMemoryBuf, SeekOutsideTheDataThrowsEndOfFileAndStays)
{
  const OdInt64 kMin = std::numeric_limits<OdInt64>::min();
  const OdInt64 kMax = std::numeric_limits<OdInt64>::max();
  struct Case
  {
    OdInt64 offset;
    OdDb::FilerSeekType whence;
  };
  // From position 6 of 10 the allowed relative offsets are -6 to 4, so 5 and -7 miss by one. The
  // extreme values catch range checks that add or subtract first and overflow: 6 + kMax does not
  // fit in 64 signed bits.
  const Case cases[] = {
    {11, OdDb::kSeekFromStart},     {-1, OdDb::kSeekFromStart},   {kMin, OdDb::kSeekFromStart},
    {5, OdDb::kSeekFromCurrent},    {-7, OdDb::kSeekFromCurrent}, {kMax, OdDb::kSeekFromCurrent},
    {kMin, OdDb::kSeekFromCurrent}, {-1, OdDb::kSeekFromEnd},     {11, OdDb::kSeekFromEnd},
    {kMin, OdDb::kSeekFromEnd},     {kMax, OdDb::kSeekFromEnd},
  };
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  for (const Case& c : cases)
  {
    pBuffer->seek(6, OdDb::kSeekFromStart);
    EXPECT_EQ(errorOf([&] { pBuffer->seek(c.offset, c.whence); }), eEndOfFile)
      << c.offset << " whence " << c.whence;
    EXPECT_EQ(pBuffer->tell(), 6u);
  }
}

TEST(WyMemoryBuf, TruncateEndsTheDataAtThePosition)
{
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  pBuffer->seek(4, OdDb::kSeekFromStart);
  pBuffer->truncate();
  EXPECT_EQ(pBuffer->length(), 4u);
  EXPECT_TRUE(pBuffer->isEof());
  // Only the length shrinks; the block of 20 stays for later writes. Offset 5 is still inside the
  // block, yet the seek below fails because the limit is the length.
  EXPECT_EQ(pBuffer->capacity(), 20u);
  EXPECT_EQ(contentOf(*pBuffer), pattern(4));
  EXPECT_EQ(errorOf([&] { pBuffer->seek(5, OdDb::kSeekFromStart); }), eEndOfFile);
}

TEST(WyMemoryBuf, ReadsTakeBytesAtThePosition)
{
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  pBuffer->rewind();
  EXPECT_EQ(pBuffer->tell(), 0u);
  EXPECT_EQ(pBuffer->getByte(), 1);
  std::vector<OdUInt8> bytes(9);
  pBuffer->getBytes(bytes.data(), 9);
  EXPECT_EQ(bytes, pattern(9, 2));
  EXPECT_TRUE(pBuffer->isEof());
  pBuffer->getBytes(bytes.data(), 0); // nothing left, nothing asked
}

TEST(WyMemoryBuf, ReadsPastTheEndThrowEndOfFileBeforeTakingAnything)
{
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  pBuffer->seek(7, OdDb::kSeekFromStart);
  // The filler 0xEE does not occur in the source, so even a partial copy of the three bytes left
  // would show.
  std::vector<OdUInt8> bytes(8, 0xEE);
  EXPECT_EQ(errorOf([&] { pBuffer->getBytes(bytes.data(), 4); }), eEndOfFile);
  // 7 + 0xFFFFFFFF wraps to 6 in 32 bits and would pass as inside the ten bytes, so the check must
  // not add that way.
  EXPECT_EQ(errorOf([&] { pBuffer->getBytes(bytes.data(), 0xFFFFFFFFu); }), eEndOfFile);
  EXPECT_EQ(pBuffer->tell(), 7u);
  EXPECT_EQ(bytes, std::vector<OdUInt8>(8, 0xEE));

  pBuffer->seek(0, OdDb::kSeekFromEnd);
  EXPECT_EQ(errorOf([&] { pBuffer->getByte(); }), eEndOfFile);
  CWyMemoryBufPtr pEmpty = newBuffer();
  EXPECT_EQ(errorOf([&] { pEmpty->getByte(); }), eEndOfFile);
}

TEST(WyMemoryBuf, CopyDataToPutsTheRangeAndEndsThereLikeEveryStream)
{
  struct Case
  {
    OdUInt64 from;
    OdUInt64 to;
    std::vector<OdUInt8> expected;
    OdUInt64 position; // of the source afterwards
  };
  const Case cases[] = {
    {2, 5, {3, 4, 5}, 5},   {0, 0, pattern(10), 10}, // to 0: up to the end
    {7, 0, {8, 9, 10}, 10}, {4, 4, {}, 1},           // an empty range: nothing happens
    {6, 3, {}, 1},                                   // nor for a reversed one
  };
  CWyMemoryBufPtr pSource = bufferWith(pattern(10));
  for (const Case& c : cases)
  {
    CWyMemoryBufPtr pDestination = newBuffer();
    // Parked at 1, a place where no real copy in the table ends, so a case that does nothing can
    // be told from one that moved the source.
    pSource->seek(1, OdDb::kSeekFromStart);
    pSource->copyDataTo(pDestination, c.from, c.to);
    EXPECT_EQ(contentOf(*pDestination), c.expected) << c.from << ".." << c.to;
    EXPECT_EQ(pSource->tell(), c.position) << c.from << ".." << c.to;
  }
  pSource->seek(1, OdDb::kSeekFromStart);
  CWyMemoryBufPtr pDestination = newBuffer();
  // One byte too many refuses the whole range: the eight bytes that exist are not copied, and the
  // source is not moved to the start of the range.
  EXPECT_EQ(errorOf([&] { pSource->copyDataTo(pDestination, 2, 11); }), eEndOfFile);
  EXPECT_EQ(pDestination->length(), 0u);
  EXPECT_EQ(pSource->tell(), 1u);
}

// The copy grows the block it is read from; the bytes must be taken first.
TEST(WyMemoryBuf, CopyDataToItselfAppendsTheBytesItHad)
{
  CWyMemoryBufPtr pBuffer = bufferWith(pattern(10));
  pBuffer->putByte(11);
  ASSERT_EQ(pBuffer->capacity(), 20u);
  pBuffer->copyDataTo(pBuffer, 0, 0); // needs 22 bytes: a new block
  EXPECT_EQ(pBuffer->capacity(), 44u);
  EXPECT_EQ(pBuffer->tell(), 22u);
  std::vector<OdUInt8> expected = pattern(11);
  expected.insert(expected.end(), expected.begin(), expected.end());
  EXPECT_EQ(contentOf(*pBuffer), expected);

  pBuffer->seek(0, OdDb::kSeekFromStart);
  // The bytes at 20 and 21 are 10 and 11 and land at the position held before the call, 0. Source
  // and destination share one position, and the write decides where it ends: 2, not 22.
  pBuffer->copyDataTo(pBuffer, 20, 0); // over its own start
  EXPECT_EQ(pBuffer->tell(), 2u);
  expected[0] = 10;
  expected[1] = 11;
  EXPECT_EQ(contentOf(*pBuffer), expected);
}
