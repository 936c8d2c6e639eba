/*
 * Tests a filer that writes typed values into a growing run of bytes and reads them back. Reads
 * and writes share one position, so the tests write, seek to the start and then read in the same
 * order; no type marks are stored to catch a mismatch. The tests also fix the exact byte layout,
 * the failure of reads and seeks that leave the data, and the way object ids pass through handles
 * and a database.
 */
#include <gtest/gtest.h>

#include <functional>

#include "db/core/DbDatabase.h"
#include "db/filer/DbDwgFiler.h"
#include "support/ErrorOf.h"

namespace
{
// Copies the whole content whatever the position was, and leaves the filer at its end. A caller
// that wants to go on reading has to seek first.
std::vector<OdUInt8> bytesOf(OdDbDwgFiler& filer)
{
  std::vector<OdUInt8> bytes(size_t(filer.length()));
  filer.seek(0, OdDb::kSeekFromStart);
  filer.rdBytes(bytes.data(), OdUInt32(bytes.size()));
  return bytes;
}

// One fixed-size read, with a name that tells in a failure message which row went wrong.
struct Reader
{
  const char* name;
  unsigned int size; // the bytes it needs
  std::function<void(OdDbDwgFiler&)> read;
};

// Ids take the same 8 bytes as a handle, and points and vectors take 8 per coordinate. Strings and
// byte blocks have no fixed size, so their failures are tested separately.
const Reader kReaders[] = {
  {"bool", 1, [](OdDbDwgFiler& f) { f.rdBool(); }},
  {"int8", 1, [](OdDbDwgFiler& f) { f.rdInt8(); }},
  {"int16", 2, [](OdDbDwgFiler& f) { f.rdInt16(); }},
  {"int32", 4, [](OdDbDwgFiler& f) { f.rdInt32(); }},
  {"int64", 8, [](OdDbDwgFiler& f) { f.rdInt64(); }},
  {"double", 8, [](OdDbDwgFiler& f) { f.rdDouble(); }},
  {"point2d", 16, [](OdDbDwgFiler& f) { f.rdPoint2d(); }},
  {"point3d", 24, [](OdDbDwgFiler& f) { f.rdPoint3d(); }},
  {"vector3d", 24, [](OdDbDwgFiler& f) { f.rdVector3d(); }},
  {"handle", 8, [](OdDbDwgFiler& f) { f.rdDbHandle(); }},
  {"soft pointer", 8, [](OdDbDwgFiler& f) { f.rdSoftPointerId(); }},
  {"hard pointer", 8, [](OdDbDwgFiler& f) { f.rdHardPointerId(); }},
  {"soft owner", 8, [](OdDbDwgFiler& f) { f.rdSoftOwnershipId(); }},
  {"hard owner", 8, [](OdDbDwgFiler& f) { f.rdHardOwnershipId(); }},
};
} // namespace

// Everything reads back in filing order.
TEST(DwgFilerTest, EveryKindOfValueReadsBackInOrder)
{
  const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
  pFiler->wrBool(true);
  pFiler->wrInt8(-3);
  pFiler->wrInt16(-32768);
  // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int,
  // so negating that literal would not be an int expression.
  pFiler->wrInt32(-2147483647 - 1);
  pFiler->wrInt64(-1234567890123456789LL);
  pFiler->wrDouble(-0.1);
  // The text mixes an ASCII letter, a character beyond 16 bits and an accented one. The empty
  // string after it must still take up its place in the sequence, or the reads that follow would
  // be shifted.
  pFiler->wrString(L"A\U0001F600\u00e9");
  pFiler->wrString(OdString());
  const OdUInt8 block[3] = {1, 0, 255};
  pFiler->wrBytes(block, 3);
  pFiler->wrPoint2d(OdGePoint2d(1.5, -2.5));
  pFiler->wrPoint3d(OdGePoint3d(1e300, -1e-300, 0.0));
  pFiler->wrVector3d(OdGeVector3d(0.0, 0.0, 1.0));
  pFiler->wrDbHandle(OdDbHandle(0xFEDCBA9876543210ULL));
  pFiler->wrBool(false);

  pFiler->seek(0, OdDb::kSeekFromStart);
  EXPECT_TRUE(pFiler->rdBool());
  EXPECT_EQ(pFiler->rdInt8(), -3);
  EXPECT_EQ(pFiler->rdInt16(), -32768);
  EXPECT_EQ(pFiler->rdInt32(), -2147483647 - 1);
  EXPECT_EQ(pFiler->rdInt64(), -1234567890123456789LL);
  EXPECT_EQ(pFiler->rdDouble(), -0.1);
  EXPECT_EQ(std::wstring(pFiler->rdString().c_str()), L"A\U0001F600\u00e9");
  EXPECT_TRUE(pFiler->rdString().isEmpty());
  OdUInt8 read[3] = {};
  pFiler->rdBytes(read, 3);
  EXPECT_EQ(std::vector<OdUInt8>(read, read + 3), std::vector<OdUInt8>(block, block + 3));
  const OdGePoint2d p2 = pFiler->rdPoint2d();
  EXPECT_EQ(p2.x, 1.5);
  EXPECT_EQ(p2.y, -2.5);
  const OdGePoint3d p3 = pFiler->rdPoint3d();
  EXPECT_EQ(p3.x, 1e300);
  EXPECT_EQ(p3.y, -1e-300);
  EXPECT_EQ(pFiler->rdVector3d().z, 1.0);
  EXPECT_EQ(OdUInt64(pFiler->rdDbHandle()), 0xFEDCBA9876543210ULL);
  EXPECT_FALSE(pFiler->rdBool());
  // Ending exactly at the length shows that the reads together consumed as many bytes as the
  // writes produced.
  EXPECT_EQ(pFiler->tell(), pFiler->length());
}

// Little-endian integers, one byte per bool, IEEE doubles, a text as a
// count of 32-bit characters.
TEST(DwgFilerTest, TheBytesAreLittleEndian)
{
  const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
  pFiler->wrInt16(-2);
  pFiler->wrInt32(0x01020304);
  pFiler->wrBool(true);
  pFiler->wrDouble(1.0);
  pFiler->wrString(L"A\U0001F600");
  pFiler->wrDbHandle(OdDbHandle(0x1F));
  // The double 1.0 has the bit pattern 0x3FF0000000000000, so its two nonzero bytes come last. The
  // text counts 2 characters even where wchar_t has 16 bits and U+1F600 takes two units.
  const std::vector<OdUInt8> expected = {
    0xFE, 0xFF,                                     // int16
    0x04, 0x03, 0x02, 0x01,                         // int32
    0x01,                                           // bool
    0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                   // 1.0
    2, 0, 0, 0, 0x41, 0, 0, 0, 0x00, 0xF6, 0x01, 0, // two characters
    0x1F, 0, 0, 0, 0, 0, 0, 0};                     // handle
  EXPECT_EQ(bytesOf(*pFiler), expected);
}

// Reading past the end throws eEndOfFile (46) and leaves the position.
TEST(DwgFilerTest, EveryReadPastTheEndThrowsEndOfFile)
{
  for (const Reader& reader : kReaders)
  {
    const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
    // Writes one byte fewer than the read needs: 7 for a double, none for a bool. Adding 1 to i,
    // instead of subtracting from the unsigned size, keeps the bound from wrapping.
    for (unsigned int i = 0; i + 1 < reader.size; ++i)
      pFiler->wrInt8(0x55);
    pFiler->seek(0, OdDb::kSeekFromStart);
    EXPECT_EQ(errorOf([&] { reader.read(*pFiler); }), eEndOfFile) << reader.name;
    EXPECT_EQ(pFiler->tell(), 0u) << reader.name;
    // Adding the one missing byte makes the same read succeed, so the size in the table is exact
    // and the failed read did no lasting harm to the filer.
    pFiler->seek(0, OdDb::kSeekFromEnd);
    pFiler->wrInt8(0x55);
    pFiler->seek(0, OdDb::kSeekFromStart);
    EXPECT_EQ(errorOf([&] { reader.read(*pFiler); }), eOk) << reader.name;
  }
}

// A count larger than what remains fails before anything is taken, however
// large it is.
TEST(DwgFilerTest, CountsBeyondTheEndFailWithoutReading)
{
  // Four bytes follow the count. A count of 2 needs 8, and 0x7FFFFFFF needs 8589934588, which
  // overflows 32-bit arithmetic and could look small. The negative count must fail with the same
  // error.
  for (OdInt32 count : {2, 1000, 0x7FFFFFFF, -1})
  {
    const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
    pFiler->wrInt32(count);
    pFiler->wrInt32(0x41);
    pFiler->seek(0, OdDb::kSeekFromStart);
    EXPECT_EQ(errorOf([&] { pFiler->rdString(); }), eEndOfFile) << count;
    // The count itself had been readable, yet the position is back before it, so a failed string
    // read can be repeated or replaced by another read.
    EXPECT_EQ(pFiler->tell(), 0u);
  }
  const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
  pFiler->wrInt16(7);
  pFiler->seek(0, OdDb::kSeekFromStart);
  OdUInt8 sentinel[4] = {9, 9, 9, 9};
  // Two bytes remain and three are asked for. The second request is far larger than the array, so
  // the length has to be checked before any byte is copied.
  EXPECT_EQ(errorOf([&] { pFiler->rdBytes(sentinel, 3); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pFiler->rdBytes(sentinel, 0xFFFFFFFFu); }), eEndOfFile);
  EXPECT_EQ(sentinel[0], 9);
  EXPECT_EQ(pFiler->tell(), 0u);
  // Asking for zero bytes is allowed even with a null buffer, and it leaves the position alone, as
  // the next read shows.
  pFiler->rdBytes(nullptr, 0);
  EXPECT_EQ(pFiler->rdInt16(), 7);
}

TEST(DwgFilerTest, SeekStaysWithinTheDataAndWritesOverwrite)
{
  const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
  pFiler->wrInt32(1);
  pFiler->wrInt32(2);
  // Offsets from the end are negative: 8 - 4 gives 4. Going back another 4 reaches 0, where the
  // write replaces the first integer and the length stays 8.
  pFiler->seek(-4, OdDb::kSeekFromEnd);
  EXPECT_EQ(pFiler->tell(), 4u);
  pFiler->seek(-4, OdDb::kSeekFromCurrent);
  pFiler->wrInt32(3);
  EXPECT_EQ(pFiler->length(), 8u);
  pFiler->seek(0, OdDb::kSeekFromStart);
  EXPECT_EQ(pFiler->rdInt32(), 3);
  EXPECT_EQ(pFiler->rdInt32(), 2);
  // The position is 8 here, also the length. The targets are 9, -1 and -1, all outside 0 to 8, and
  // the last case would overflow a signed 64-bit sum.
  EXPECT_EQ(errorOf([&] { pFiler->seek(1, OdDb::kSeekFromEnd); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pFiler->seek(-1, OdDb::kSeekFromStart); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pFiler->seek(-9, OdDb::kSeekFromCurrent); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { pFiler->seek(INT64_MAX, OdDb::kSeekFromCurrent); }), eEndOfFile);
  EXPECT_EQ(pFiler->tell(), 8u);
}

// Ids are filed as their handles and read back through the filer's
// database; without one, and for the null id, they read as null ids.
TEST(DwgFilerTest, IdsTravelAsHandlesAndResolveInTheFilersDatabase)
{
  // The new object already carries one reference, and kOdRxObjAttach lets the smart pointer take
  // it over without adding another.
  const OdDbDatabasePtr pDb(new OdRxObjectImpl<OdDbDatabase>(), kOdRxObjAttach);
  const OdDbObjectId ids[] = {pDb->getLayerZeroId(), pDb->getModelSpaceId(),
                              pDb->getBlockTableId(), pDb->getNamedObjectsDictionaryId()};
  const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(pDb);
  EXPECT_EQ(pFiler->database(), pDb.get());
  pFiler->wrSoftPointerId(ids[0]);
  pFiler->wrHardPointerId(ids[1]);
  pFiler->wrSoftOwnershipId(ids[2]);
  pFiler->wrHardOwnershipId(ids[3]);
  pFiler->wrHardPointerId(OdDbObjectId::kNull);

  pFiler->seek(0, OdDb::kSeekFromStart);
  // The first id is read as a plain handle to show what was stored. The position is then reset so
  // the same bytes can be read as an id.
  EXPECT_EQ(OdUInt64(pFiler->rdDbHandle()), OdUInt64(ids[0].getHandle()));
  pFiler->seek(0, OdDb::kSeekFromStart);
  EXPECT_EQ(pFiler->rdSoftPointerId(), ids[0]);
  EXPECT_EQ(pFiler->rdHardPointerId(), ids[1]);
  EXPECT_EQ(pFiler->rdSoftOwnershipId(), ids[2]);
  EXPECT_EQ(pFiler->rdHardOwnershipId(), ids[3]);
  EXPECT_TRUE(pFiler->rdHardPointerId().isNull());

  // The bytes have not changed; without a database there is nothing to look the handle up in, so
  // the id that resolved before now reads as null.
  pFiler->setDatabase(nullptr);
  pFiler->seek(0, OdDb::kSeekFromStart);
  EXPECT_TRUE(pFiler->rdSoftPointerId().isNull());
}
