/*
 * Checks that CWyFiler writes values to a stream as fixed little-endian bytes and reads them back.
 * The expected bytes come from FilerOracle, so writer and reader are each held against an outside
 * image and a mistake common to both cannot cancel out. imageOf runs a writer on an empty memory
 * buffer and returns its content; readFrom loads an image, runs a reader and demands that it uses
 * up all the bytes. Later tests derive filers that override single virtuals to see which calls
 * composite values go through, and check error codes, the stream's reference count and the virtual
 * table's order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/FilerOracle.h"
#include "core/WyFiler.h"
#include "core/WyMemoryBuf.h"
#include "ge/GeEllipArc3d.h"
#include "root/OdError.h"
#include "support/ErrorOf.h"
#include "support/SdkTestUtil.h"

namespace
{
typedef OdSmartPtr<CWyMemoryBuf> CWyMemoryBufPtr;

CWyMemoryBufPtr newBuffer() { return OdRxObjectImpl<CWyMemoryBuf>::createObject(); }

// Writing leaves the position at the end of the buffer. Without the rewind the first read would
// find nothing left.
CWyMemoryBufPtr bufferWith(const std::vector<uint8_t>& bytes)
{
  CWyMemoryBufPtr pBuffer = newBuffer();
  pBuffer->putBytes(bytes.data(), OdUInt32(bytes.size()));
  pBuffer->rewind();
  return pBuffer;
}

// Returns the whole content wherever the position was, and leaves the position at the end. Anyone
// reading from the buffer afterwards has to rewind it first.
std::vector<uint8_t> contentOf(CWyMemoryBuf& buffer)
{
  std::vector<uint8_t> bytes(buffer.length());
  buffer.rewind();
  buffer.getBytes(bytes.data(), OdUInt32(bytes.size()));
  return bytes;
}

// The bytes the writer leaves in a fresh stream.
template <class Write>
std::vector<uint8_t> imageOf(Write write)
{
  CWyMemoryBufPtr pBuffer = newBuffer();
  CWyFiler filer(pBuffer);
  write(filer);
  // The filer still exists here, so a write must have reached the stream by itself and not wait
  // for the destructor.
  return contentOf(*pBuffer);
}

// The reader's value from the bytes; every byte must be taken.
template <class Read>
auto readFrom(const std::vector<uint8_t>& bytes, Read read)
{
  CWyMemoryBufPtr pBuffer = bufferWith(bytes);
  CWyFiler filer(pBuffer);
  auto value = read(filer);
  // Catches a reader that takes too few bytes; one that wants too many throws eEndOfFile before
  // this.
  EXPECT_TRUE(pBuffer->isEof());
  return value;
}

// Takes three values from index first on; the two corners of an extents image start at 0 and 3.
OdGePoint3d pointAt(const std::vector<double>& values, size_t first)
{
  return OdGePoint3d(values[first], values[first + 1], values[first + 2]);
}

OdGeMatrix3d matrixOf(const std::vector<double>& values)
{
  OdGeMatrix3d matrix;
  for (unsigned int i = 0; i < 16; ++i)
    matrix.entry[i / 4][i % 4] = values[i];
  return matrix;
}

// Compares the bytes, because == would take -0.0 for 0.0 and would never find a NaN equal to
// itself.
void expectSameBits(double actual, double expected)
{
  EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(double)), 0) << actual << " vs " << expected;
}
} // namespace

TEST(WyFiler, IntegerDoubleAndTextMakeEighteenLittleEndianBytes)
{
  // Four bytes for the integer, eight for the double, then a count of four bytes and the two
  // letters: 18.
  const std::vector<uint8_t> image = imageOf(
    [](CWyFiler& filer)
    {
      filer.wrInt32(1);
      filer.wrDouble(2.0);
      filer.wrString(CWyString(L"ab"));
    });
  EXPECT_EQ(image, FilerOracle::mixedImage());

  CWyMemoryBufPtr pBuffer = bufferWith(image);
  CWyFiler filer(pBuffer);
  // The bytes carry no type marks, so the reads must come in the order of the writes.
  EXPECT_EQ(filer.rdInt32(), 1);
  EXPECT_EQ(filer.rdDouble(), 2.0);
  EXPECT_STREQ(filer.rdString().wide_strU(), L"ab");
  EXPECT_TRUE(pBuffer->isEof());
}

TEST(WyFiler, IntegersAndBoolsHaveTheirWidthInLittleEndian)
{
  for (const auto& image : FilerOracle::valueImages<int8_t>("int8"))
  {
    // The message casts the value to int, since an int8_t would print as a character.
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrInt8(image.value); }), image.bytes)
      << int(image.value);
    EXPECT_EQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdInt8(); }), image.value);
  }
  for (const auto& image : FilerOracle::valueImages<int16_t>("int16"))
  {
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrInt16(image.value); }), image.bytes) << image.value;
    EXPECT_EQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdInt16(); }), image.value);
  }
  for (const auto& image : FilerOracle::valueImages<int32_t>("int32"))
  {
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrInt32(image.value); }), image.bytes) << image.value;
    EXPECT_EQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdInt32(); }), image.value);
  }
  for (const auto& image : FilerOracle::valueImages<int64_t>("int64"))
  {
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrInt64(image.value); }), image.bytes) << image.value;
    EXPECT_EQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdInt64(); }), image.value);
  }
  for (const auto& image : FilerOracle::valueImages<bool>("bool"))
  {
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrBool(image.value); }), image.bytes);
    EXPECT_EQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdBool(); }), image.value);
  }
  // A byte other than 0 or 1 reads as true as well.
  EXPECT_TRUE(readFrom({0x7F}, [](CWyFiler& f) { return f.rdBool(); }));
}

TEST(WyFiler, DoublesAreTheirIeeeBitsInLittleEndian)
{
  for (const auto& image : FilerOracle::valueImages<double>("double"))
  {
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrDouble(image.value); }), image.bytes) << image.value;
    expectSameBits(readFrom(image.bytes, [](CWyFiler& f) { return f.rdDouble(); }), image.value);
  }
}

TEST(WyFiler, AnAddressIsItsValueAsASixtyFourBitInteger)
{
  // Uses the fourth int64 record, so the oracle must keep at least four of them.
  const auto image = FilerOracle::valueImages<int64_t>("int64")[3];
  // Goes through intptr_t, which must be 64 bits wide or the value would lose its upper half. The
  // pointer is only filed and compared, never followed.
  void* pAddress = reinterpret_cast<void*>(std::intptr_t(image.value));
  EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrAddress(pAddress); }), image.bytes);
  EXPECT_EQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdAddress(); }), pAddress);
}

TEST(WyFiler, GeometryIsARunOfDoubles)
{
  const FilerOracle::GeometryImage point2dImage = FilerOracle::geometryImage("point2d");
  const std::vector<double>& p2 = point2dImage.values;
  const OdGePoint2d point2d(p2[0], p2[1]);
  EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrPoint2d(point2d); }), point2dImage.bytes);
  const OdGePoint2d readPoint2d =
    readFrom(point2dImage.bytes, [](CWyFiler& f) { return f.rdPoint2d(); });
  EXPECT_EQ(readPoint2d.x, point2d.x);
  EXPECT_EQ(readPoint2d.y, point2d.y);

  const FilerOracle::GeometryImage point3dImage = FilerOracle::geometryImage("point3d");
  const OdGePoint3d point3d = pointAt(point3dImage.values, 0);
  EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrPoint3d(point3d); }), point3dImage.bytes);
  // A vector has the same image as a point with its coordinates, so one record serves both.
  EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrVector3d(point3d.asVector()); }),
            point3dImage.bytes);
  const OdGePoint3d readPoint3d =
    readFrom(point3dImage.bytes, [](CWyFiler& f) { return f.rdPoint3d(); });
  const OdGeVector3d readVector3d =
    readFrom(point3dImage.bytes, [](CWyFiler& f) { return f.rdVector3d(); });
  for (unsigned int i = 0; i < 3; ++i)
  {
    // Steps from x to y and z as neighbouring doubles. The comparison is exact because filing must
    // not change a bit.
    EXPECT_EQ((&readPoint3d.x)[i], point3dImage.values[i]);
    EXPECT_EQ((&readVector3d.x)[i], point3dImage.values[i]);
  }

  const FilerOracle::GeometryImage extentsImage = FilerOracle::geometryImage("extents");
  // The image holds the minimum corner first, then the maximum.
  const OdGeExtents3d extents(pointAt(extentsImage.values, 0),
                              pointAt(extentsImage.values, 3));
  EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrExtents(extents); }), extentsImage.bytes);
  const OdGeExtents3d readExtents =
    readFrom(extentsImage.bytes, [](CWyFiler& f) { return f.rdExtents(); });
  EXPECT_EQ(readExtents.minPoint().z, extents.minPoint().z);
  EXPECT_EQ(readExtents.maxPoint().z, extents.maxPoint().z);
  EXPECT_EQ(readExtents.maxPoint().x, extents.maxPoint().x);
}

TEST(WyFiler, AMatrixIsItsSixteenEntriesRowByRow)
{
  const FilerOracle::GeometryImage matrixImage = FilerOracle::geometryImage("matrix3d");
  const OdGeMatrix3d matrix = matrixOf(matrixImage.values);
  EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrMatrix3d(matrix); }), matrixImage.bytes);
  const OdGeMatrix3d read =
    readFrom(matrixImage.bytes, [](CWyFiler& f) { return f.rdMatrix3d(); });
  for (unsigned int i = 0; i < 16; ++i)
    EXPECT_EQ(read.entry[i / 4][i % 4], matrixImage.values[i]) << i;
}

TEST(WyFiler, ATextIsAByteCountAndItsBytesWithoutANul)
{
  for (const auto& image : FilerOracle::textImages("string"))
  {
    // The count is four bytes and counts bytes: "ab" becomes 02 00 00 00 61 62.
    EXPECT_EQ(imageOf([&](CWyFiler& f) { f.wrString(CWyString::from_ansi_str(image.text.c_str())); }),
              image.bytes)
      << image.text;
    EXPECT_STREQ(readFrom(image.bytes, [](CWyFiler& f) { return f.rdString(); }).ansi_str(),
                 image.text.c_str());
  }
}

TEST(WyFiler, GetInt8LooksAtTheNextByteWithoutTakingIt)
{
  CWyMemoryBufPtr pBuffer = bufferWith({0xFD, 0x05});
  CWyFiler filer(pBuffer);
  // 0xFD read as a signed byte is 253 - 256 = -3.
  EXPECT_EQ(filer.getInt8(), -3);
  // The position has not moved, so the rdInt8 that follows returns the same byte.
  EXPECT_EQ(pBuffer->tell(), 0u);
  EXPECT_EQ(filer.rdInt8(), -3);
  EXPECT_EQ(filer.getInt8(), 5);
  EXPECT_EQ(filer.rdInt8(), 5);
  // Looking ahead at the end throws like a read does.
  EXPECT_EQ(errorOf([&] { filer.getInt8(); }), eEndOfFile);
}

TEST(WyFiler, TheGraphicsKindsWriteNothing)
{
  const OdGeEllipArc3d arc;
  const std::vector<uint8_t> image = imageOf(
    [&](CWyFiler& f)
    {
      // Null is accepted here, and the stream gets no trace of the call, so a reader has nothing
      // to skip for these kinds.
      f.wrEdgeData(nullptr);
      f.wrFaceData(nullptr);
      f.wrVertexData(nullptr);
      f.wrEllipArc3d(arc);
    });
  EXPECT_TRUE(image.empty());
}

namespace
{
// Files doubles as floats and counts the byte blocks.
class FloatFiler : public CWyFiler
{
public:
  using CWyFiler::CWyFiler;
  // Four bytes in place of eight make it visible in the length whether a composite value came
  // through this override.
  void wrDouble(double value) override
  {
    const float narrow = float(value);
    // Calls the override below, so these blocks are counted too.
    wrBytes(&narrow, sizeof(narrow));
  }
  void wrBytes(void const* buffer, unsigned int numBytes) override
  {
    m_blocks.push_back(numBytes);
    CWyFiler::wrBytes(buffer, numBytes);
  }
  // The size of each block passed to wrBytes, in call order.
  std::vector<unsigned int> m_blocks;
};
} // namespace

TEST(WyFiler, CompositeValuesGoThroughTheVirtualSimpleOnes)
{
  CWyMemoryBufPtr pBuffer = newBuffer();
  FloatFiler filer(pBuffer);
  filer.wrPoint3d(OdGePoint3d(1, 2, 3));
  filer.wrExtents(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)));
  // Three floats for the point and six for the two corners, 12 + 24 = 36 bytes; doubles would make
  // 72.
  EXPECT_EQ(pBuffer->length(), 3 * 4u + 6 * 4u);
  // Drops the blocks of the points, so that the list below holds only those of the matrix and the
  // text.
  filer.m_blocks.clear();
  filer.wrMatrix3d(OdGeMatrix3d::kIdentity);
  filer.wrString(CWyString(L"xyz"));
  // The matrix goes out as four rows of 4 * 8 bytes directly through wrBytes; through wrDouble it
  // would show sixteen blocks of 4. The 3 is the text itself, whose four-byte count does not pass
  // through wrBytes.
  EXPECT_EQ(filer.m_blocks, (std::vector<unsigned int>{32, 32, 32, 32, 3}));
}

namespace
{
// Files points its own way and counts the doubles.
class PointFiler : public CWyFiler
{
public:
  using CWyFiler::CWyFiler;
  // Files one mark byte and no coordinates, so a point written through this override cannot be
  // confused with three doubles.
  void wrPoint3d(OdGePoint3d const&) override { wrInt8(kPointMark); }
  OdGePoint3d rdPoint3d() const override
  {
    // Fails the test if the byte is not a mark. The point returned is always the origin, as no
    // coordinates were filed.
    EXPECT_EQ(rdInt8(), kPointMark);
    return OdGePoint3d::kOrigin;
  }
  void wrDouble(double value) override
  {
    ++m_doublesWritten;
    CWyFiler::wrDouble(value);
  }
  double rdDouble() const override
  {
    ++m_doublesRead;
    return CWyFiler::rdDouble();
  }
  static constexpr OdInt8 kPointMark = 0x50;
  int m_doublesWritten = 0;
  // Mutable because rdDouble is const.
  mutable int m_doublesRead = 0;
};
} // namespace

TEST(WyFiler, VectorsAreThreeDoublesWhateverThePointsAre)
{
  const FilerOracle::GeometryImage point3dImage = FilerOracle::geometryImage("point3d");
  const OdGeVector3d vector = pointAt(point3dImage.values, 0).asVector();
  CWyMemoryBufPtr pBuffer = newBuffer();
  PointFiler writer(pBuffer);
  writer.wrVector3d(vector);
  // Three doubles and the plain image prove that wrVector3d does not borrow wrPoint3d, which would
  // have left a mark and a count of 0.
  EXPECT_EQ(writer.m_doublesWritten, 3);
  EXPECT_EQ(contentOf(*pBuffer), point3dImage.bytes);

  // contentOf left the position at the end.
  pBuffer->rewind();
  PointFiler reader(pBuffer);
  const OdGeVector3d read = reader.rdVector3d();
  EXPECT_EQ(reader.m_doublesRead, 3);
  EXPECT_TRUE(pBuffer->isEof());
  for (unsigned int i = 0; i < 3; ++i)
    EXPECT_EQ((&read.x)[i], (&vector.x)[i]);

  // The points themselves take the override: one mark byte each.
  CWyMemoryBufPtr pPoints = newBuffer();
  PointFiler pointWriter(pPoints);
  pointWriter.wrExtents(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)));
  // Two corners, two marks. The parentheses matter: in braces the same arguments would be two
  // elements, 2 and the mark.
  EXPECT_EQ(contentOf(*pPoints), std::vector<uint8_t>(2, PointFiler::kPointMark));
  EXPECT_EQ(pointWriter.m_doublesWritten, 0);
}

TEST(WyFiler, ReadsPastTheEndThrowEndOfFile)
{
  // Shorter than the first piece of every read in the list, the text's four-byte count included.
  const std::vector<uint8_t> threeBytes = {1, 2, 3};
  const std::vector<std::function<void(CWyFiler&)>> reads = {
    [](CWyFiler& f) { f.rdInt32(); },
    [](CWyFiler& f) { f.rdInt64(); },
    [](CWyFiler& f) { f.rdDouble(); },
    [](CWyFiler& f) { f.rdAddress(); },
    [](CWyFiler& f) { f.rdPoint2d(); },
    [](CWyFiler& f) { f.rdPoint3d(); },
    [](CWyFiler& f) { f.rdVector3d(); },
    [](CWyFiler& f) { f.rdExtents(); },
    [](CWyFiler& f) { f.rdMatrix3d(); },
    [](CWyFiler& f) { f.rdString(); },
    [](CWyFiler& f)
    {
      char bytes[4];
      f.rdBytes(bytes, 4);
    },
  };
  for (size_t i = 0; i < reads.size(); ++i)
  {
    // A new buffer for each read, because the one before may have moved the position.
    CWyMemoryBufPtr pBuffer = bufferWith(threeBytes);
    CWyFiler filer(pBuffer);
    EXPECT_EQ(errorOf([&] { reads[i](filer); }), eEndOfFile) << "read " << i;
  }
  // Reads of one and two bytes would succeed on three bytes, so they are tried on an empty stream.
  CWyMemoryBufPtr pEmpty = newBuffer();
  CWyFiler filer(pEmpty);
  EXPECT_EQ(errorOf([&] { filer.rdBool(); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { filer.rdInt8(); }), eEndOfFile);
  EXPECT_EQ(errorOf([&] { filer.rdInt16(); }), eEndOfFile);
}

TEST(WyFiler, ATextCountThatIsNegativeOrPassesTheEndThrowsEndOfFile)
{
  struct Case
  {
    std::vector<uint8_t> bytes;
    OdResult expected;
  };
  // The count is little-endian and signed, so FF FF FF FF is -1. It is held against the bytes that
  // remain: with two left, 3 fails and 2 passes.
  const Case cases[] = {
    {{0xFF, 0xFF, 0xFF, 0xFF, 'a'}, eEndOfFile},      // -1
    {{0x00, 0x00, 0x00, 0x80}, eEndOfFile},           // INT32_MIN
    {{0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}, eEndOfFile}, // 2 GiB promised, 2 bytes there
    {{0x03, 0x00, 0x00, 0x00, 'a', 'b'}, eEndOfFile}, // one byte short
    {{0x02, 0x00, 0x00, 0x00, 'a', 'b'}, eOk},        // exactly what remains
  };
  for (const Case& c : cases)
  {
    CWyMemoryBufPtr pBuffer = bufferWith(c.bytes);
    CWyFiler filer(pBuffer);
    // errorOf gives eOk when nothing is thrown, which lets the good case share the loop.
    EXPECT_EQ(errorOf([&] { filer.rdString(); }), c.expected) << c.bytes.size();
  }
}

TEST(WyFiler, KeepsACountedReferenceToItsStream)
{
  CWyMemoryBufPtr pBuffer = newBuffer();
  EXPECT_EQ(pBuffer->numRefs(), 1);
  // The filer adds its reference to the one pBuffer holds. Create returns a plain pointer that the
  // caller has to delete, and the delete gives the reference back.
  CWyFiler* pFiler = CWyFiler::Create(pBuffer);
  ASSERT_NE(pFiler, nullptr);
  EXPECT_EQ(pBuffer->numRefs(), 2);
  pFiler->wrInt16(7);
  delete pFiler;
  EXPECT_EQ(pBuffer->numRefs(), 1);
  // The two bytes outlast the filer that wrote them.
  EXPECT_EQ(pBuffer->length(), 2u);
}

TEST(WyFiler, WithoutAStreamThereIsNoFiler)
{
  // Create answers null, while the constructor below does succeed and the error comes with the
  // first read or write.
  EXPECT_EQ(CWyFiler::Create(OdSmartPtr<OdStreamBuf>()), nullptr);
  // Braces, because with parentheses this line would declare a function.
  CWyFiler filer{OdSmartPtr<OdStreamBuf>()};
  EXPECT_EQ(errorOf([&] { filer.wrInt32(1); }), eNullObjectPointer);
  EXPECT_EQ(errorOf([&] { filer.rdInt32(); }), eNullObjectPointer);
}

// Plug-ins call the filer's virtuals by position: the destructor's two slots,
// then the readers and the writers in this order.
TEST(WyFiler, VirtualsKeepTheirSlots)
{
// Pairs the method's name, for the message, with its slot. Taking the address this way needs a
// name that is not overloaded.
#define WY_SLOT(name) {#name, vtableSlot(&CWyFiler::name)}
  const struct
  {
    const char* name;
    std::ptrdiff_t slot;
  } slots[] = {
    WY_SLOT(getInt8),      WY_SLOT(rdBool),       WY_SLOT(rdString),    WY_SLOT(rdBytes),
    WY_SLOT(rdInt8),       WY_SLOT(rdInt16),      WY_SLOT(rdInt32),     WY_SLOT(rdInt64),
    WY_SLOT(rdAddress),    WY_SLOT(rdDouble),     WY_SLOT(rdExtents),   WY_SLOT(rdPoint2d),
    WY_SLOT(rdPoint3d),    WY_SLOT(rdVector3d),   WY_SLOT(rdMatrix3d),  WY_SLOT(wrBool),
    WY_SLOT(wrString),     WY_SLOT(wrBytes),      WY_SLOT(wrInt8),      WY_SLOT(wrInt16),
    WY_SLOT(wrInt32),      WY_SLOT(wrInt64),      WY_SLOT(wrAddress),   WY_SLOT(wrDouble),
    WY_SLOT(wrExtents),    WY_SLOT(wrPoint2d),    WY_SLOT(wrPoint3d),   WY_SLOT(wrVector3d),
    WY_SLOT(wrMatrix3d),   WY_SLOT(wrEdgeData),   WY_SLOT(wrFaceData),  WY_SLOT(wrVertexData),
    WY_SLOT(wrTextStyle),  WY_SLOT(wrEllipArc3d), WY_SLOT(wrSubEntTraits)};
#undef WY_SLOT
  for (size_t i = 0; i < std::size(slots); ++i)
    EXPECT_EQ(slots[i].slot, std::ptrdiff_t(2 + i)) << slots[i].name;
}
