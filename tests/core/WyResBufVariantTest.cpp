/*
 * Checks a variant that keeps one typed value in a result buffer, where an integer code says which
 * kind of value it is. Constructors choose the code from the C++ type, conversions read the value
 * back according to that code, and handles or scale names are looked up in the variant's database.
 * The comparison operators order numbers only. Write puts the code and then the value into a filer
 * and Read reverses this, so both must agree on the form of each kind. Byte images and a table of
 * DXF families serve as outside references.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/FilerOracle.h"
#include "core/WyResBufVariant.h"
#include "db/filer/DbDwgFiler.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/filer/DxfCode.h"
#include "host/FakeDatabase.h"
#include "root/OdError.h"
#include "sdk/db/filer/DxfCodeOracle.h"
#include "support/ErrorOf.h"

namespace
{
OdResBufPtr bufferOf(int restype) { return OdResBuf::newRb(restype); }

// Arg comes from the setter and Value from the argument, so a plain OdString can go to a setter
// that takes a const reference. With one shared parameter the two deductions would clash. The code
// is not checked against the setter; a test may pair them freely.
template <class Arg, class Value>
OdResBufPtr bufferOf(int restype, void (OdResBuf::*set)(Arg), Value const& value)
{
  OdResBufPtr pResBuf = OdResBuf::newRb(restype);
  (pResBuf.get()->*set)(value);
  return pResBuf;
}

// Without a database the variant still holds its value, but handles and names in it find nothing.
CWyResBufVariant variantOf(OdResBufPtr const& pResBuf, CWyDatabase const* pDb = nullptr)
{
  return CWyResBufVariant(pResBuf, pDb);
}

int codeOf(CWyResBufVariant const& variant) { return variant.GetResBuf()->restype(); }

std::vector<uint8_t> filedBytes(OdDbDwgFiler& filer)
{
  std::vector<uint8_t> bytes(filer.length());
  filer.seek(0, OdDb::kSeekFromStart);
  filer.rdBytes(bytes.data(), OdUInt32(bytes.size()));
  filer.seek(0, OdDb::kSeekFromStart);
  return bytes;
}

OdDbDwgFilerPtr filerWith(const std::vector<uint8_t>& bytes, OdDbDatabase* pDb = nullptr)
{
  OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(pDb);
  pFiler->wrBytes(bytes.data(), OdUInt32(bytes.size()));
  pFiler->seek(0, OdDb::kSeekFromStart);
  return pFiler;
}

// A context of another class in the scales' collection.
class OtherContext : public OdDbObjectContext
{
public:
  // Naming the scales' collection lets an object that is not a scale be found there by name, which
  // is the case a lookup must reject.
  OdString collectionName() const override { return ODDB_ANNOTATIONSCALES_COLLECTION; }
};

OdBinaryData binaryOf(std::vector<OdUInt8> const& bytes)
{
  OdBinaryData data;
  for (OdUInt8 byte : bytes)
    data.append(byte);
  return data;
}

std::vector<OdUInt8> bytesOf(OdBinaryData const& data)
{
  return std::vector<OdUInt8>(data.begin(), data.end());
}
} // namespace

// ---------------------------------------------------------------- constructors

TEST(WyResBufVariant, EachTypeChoosesItsCode)
{
  const OdGePoint2d p2(1, 2);
  const OdGePoint3d p3(1, 2, 3);
  struct Case
  {
    CWyResBufVariant variant;
    int code;
  };
  // Different types share a code: bool, short and the enumerations are 16-bit values under 5003,
  // handles and scales are text under 5005. An enumerator that was promoted to int would get 5010,
  // as the plain 3 does, so each enumeration needs a constructor that is found before that
  // promotion.
  const Case cases[] = {
    {CWyResBufVariant(OdString(L"t")), 5005},
    {CWyResBufVariant(true), 5003},
    {CWyResBufVariant(static_cast<signed char>(-3)), 280},
    {CWyResBufVariant(short(4)), 5003},
    {CWyResBufVariant(3), 5010},
    {CWyResBufVariant(OdInt64(1) << 40), 160},
    {CWyResBufVariant(7u), 5010},
    {CWyResBufVariant(2.5), 5001},
    {CWyResBufVariant(p2), 5002},
    {CWyResBufVariant(p3), 5009},
    {CWyResBufVariant(OdGeVector2d(1, 2)), 5002},
    {CWyResBufVariant(OdGeVector3d(1, 2, 3)), 5009},
    {CWyResBufVariant(binaryOf({1, 2})), 310},
    {CWyResBufVariant(OdCmColor()), 5011},
    {CWyResBufVariant(OdCmTransparency(OdUInt8(128))), 5010},
    {CWyResBufVariant(OdDbHandle(0x2A)), 5005},
    {CWyResBufVariant(OdDbObjectId()), 330},
    {CWyResBufVariant(OdDbHardPointerId()), 330},
    {CWyResBufVariant(OdDb::kEndCapRound), 5003},
    {CWyResBufVariant(OdDb::kJnStylFlat), 5003},
    {CWyResBufVariant(OdDb::kPlotStyleNameById), 5003},
    {CWyResBufVariant(CP_ANSI_1252), 5003},
    {CWyResBufVariant(OdDb::kLnWtByLwDefault), 5003},
    {CWyResBufVariant(OdDb::kProxyBoundingBox), 5003},
    {CWyResBufVariant(OdTimeStamp()), 5001},
    {CWyResBufVariant(OdDbAnnotationScalePtr()), 5005},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    EXPECT_EQ(codeOf(cases[i].variant), cases[i].code) << "case " << i;
}

TEST(WyResBufVariant, TheTypedConstructorsStoreTheirValues)
{
  EXPECT_EQ(CWyResBufVariant(true).GetResBuf()->getInt16(), 1);
  EXPECT_EQ(CWyResBufVariant(false).GetResBuf()->getInt16(), 0);
  EXPECT_EQ(CWyResBufVariant(static_cast<signed char>(-3)).GetResBuf()->getInt8(), -3);
  EXPECT_EQ(CWyResBufVariant(OdInt64(1) << 40).GetResBuf()->getInt64(), OdInt64(1) << 40);
  EXPECT_EQ(CWyResBufVariant(0xFFFFFFFFu).GetResBuf()->getInt32(), -1);
  EXPECT_EQ(CWyResBufVariant(OdCmTransparency(OdUInt8(128))).GetResBuf()->getInt32(), 0x02000080);
  EXPECT_EQ(CWyResBufVariant(OdDbHandle(0x2A)).GetResBuf()->getString(), OdString(L"2A"));
  EXPECT_EQ(CWyResBufVariant(OdDb::kLnWtByLwDefault).GetResBuf()->getInt16(), -3);
  OdTimeStamp stamp;
  // A quarter has an exact binary form, so the stored real can be compared without a tolerance.
  stamp.setJulianFraction(2451545.25);
  EXPECT_EQ(CWyResBufVariant(stamp).GetResBuf()->getDouble(), 2451545.25);
  EXPECT_EQ(CWyResBufVariant(OdGePoint2d(1, 2)).GetResBuf()->getPoint3d(), OdGePoint3d(1, 2, 0));
}

TEST(WyResBufVariant, AnAnnotationScaleIsStoredByNameAndANullOneAsOneToOne)
{
  // A null scale is not an error, and it cannot be told afterwards from a scale named 1:1.
  EXPECT_EQ(CWyResBufVariant(OdDbAnnotationScalePtr()).GetResBuf()->getString(), OdString(L"1:1"));
  OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
  pScale->setName(L"1:50");
  EXPECT_EQ(CWyResBufVariant(pScale).GetResBuf()->getString(), OdString(L"1:50"));
}

TEST(WyResBufVariant, ABufferIsCopiedAndCopiesOfTheVariantShareIt)
{
  OdResBufPtr pSource = bufferOf(5010, &OdResBuf::setInt32, 7);
  CWyResBufVariant variant(pSource, nullptr);
  // The constructor took its own copy, so this change does not reach the variant.
  pSource->setInt32(8);
  EXPECT_EQ(int(variant), 7);
  EXPECT_NE(variant.GetResBuf().get(), pSource.get());

  // Copying a variant copies only the pointer. Whoever changes the buffer through GetResBuf
  // changes it for all copies, so build a new variant where a separate value is needed.
  CWyResBufVariant copy = variant;
  variant.GetResBuf()->setInt32(9);
  EXPECT_EQ(int(copy), 9);
  EXPECT_EQ(copy.GetResBuf().get(), variant.GetResBuf().get());
}

// ---------------------------------------------------------------- conversions

TEST(WyResBufVariant, BoolReadsByTheKindOfTheCode)
{
  struct Case
  {
    OdResBufPtr pResBuf;
    bool expected;
  };
  // Kinds of 8 and 16 bits and the bool kind count as true when not zero. A 32-bit 1, a real 1.0
  // or the text 1 gives false, so a caller must not take false as proof that the stored number is
  // 0.
  const Case cases[] = {
    {bufferOf(5003, &OdResBuf::setInt16, OdInt16(2)), true},
    {bufferOf(5003, &OdResBuf::setInt16, OdInt16(0)), false},
    {bufferOf(280, &OdResBuf::setInt8, OdInt8(-1)), true},
    {bufferOf(290, &OdResBuf::setBool, true), true},
    {bufferOf(290, &OdResBuf::setBool, false), false},
    {bufferOf(5010, &OdResBuf::setInt32, 1), false}, // kind 6: not a bool
    {bufferOf(5001, &OdResBuf::setDouble, 1.0), false},
    {bufferOf(5005, &OdResBuf::setString, OdString(L"1")), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bool(variantOf(c.pResBuf)), c.expected) << c.pResBuf->restype();
}

TEST(WyResBufVariant, NumbersConvertThroughTheBuffersGetters)
{
  const CWyResBufVariant wide = variantOf(bufferOf(5010, &OdResBuf::setInt32, 0x123451FF));
  EXPECT_EQ(static_cast<unsigned char>(wide), 0xFF);
  EXPECT_EQ(static_cast<unsigned short>(wide), 0x51FF);
  EXPECT_EQ(static_cast<unsigned int>(CWyResBufVariant(-1)), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<signed char>(CWyResBufVariant(static_cast<signed char>(-3))), -3);
  EXPECT_EQ(static_cast<short>(CWyResBufVariant(short(-300))), -300);
  EXPECT_EQ(static_cast<double>(CWyResBufVariant(2.5)), 2.5);
  EXPECT_EQ(OdString(CWyResBufVariant(OdString(L"ab"))), OdString(L"ab"));

  // Points and vectors share codes 5009 and 5002, so either can be read as the other of the same
  // dimension.
  const OdGePoint3d p = CWyResBufVariant(OdGeVector3d(1, 2, 3));
  EXPECT_EQ(p, OdGePoint3d(1, 2, 3));
  const OdGeVector2d v = CWyResBufVariant(OdGePoint2d(4, 5));
  EXPECT_EQ(v, OdGeVector2d(4, 5));
}

TEST(WyResBufVariant, EnumerationsAreSignExtendedFromSixteenBits)
{
  // In 16 bits -3 is 0xFFFD; read without the sign it would become 65533 and no longer equal the
  // enumerator.
  EXPECT_EQ(OdDb::LineWeight(CWyResBufVariant(OdDb::kLnWtByLwDefault)), OdDb::kLnWtByLwDefault);
  EXPECT_EQ(OdDb::LineWeight(CWyResBufVariant(OdDb::kLnWt211)), OdDb::kLnWt211);
  EXPECT_EQ(OdDb::EndCaps(CWyResBufVariant(OdDb::kEndCapSquare)), OdDb::kEndCapSquare);
  EXPECT_EQ(OdDb::JoinStyle(CWyResBufVariant(OdDb::kJnStylAngle)), OdDb::kJnStylAngle);
  EXPECT_EQ(OdDb::PlotStyleNameType(CWyResBufVariant(OdDb::kPlotStyleNameIsDictDefault)),
            OdDb::kPlotStyleNameIsDictDefault);
  EXPECT_EQ(OdCodePageId(CWyResBufVariant(CP_ANSI_1252)), CP_ANSI_1252);
  EXPECT_EQ(OdDb::ProxyImage(CWyResBufVariant(OdDb::kProxyShow)), OdDb::kProxyShow);
  // Only the low 16 bits count: 0x1FFFE becomes 0xFFFE, which is -2, the value of kLnWtByBlock.
  EXPECT_EQ(OdDb::LineWeight(variantOf(bufferOf(5010, &OdResBuf::setInt32, 0x1FFFE))),
            OdDb::kLnWtByBlock);
}

TEST(WyResBufVariant, ValueTypesComeBackFromTheirCodes)
{
  const OdBinaryData bytes = binaryOf({0, 1, 0xFF});
  EXPECT_EQ(bytesOf(OdBinaryData(CWyResBufVariant(bytes))), bytesOf(bytes));

  OdCmColor red;
  red.setColorIndex(1);
  EXPECT_EQ(OdCmColor(CWyResBufVariant(red)), red);

  const OdCmTransparency half(OdUInt8(128));
  EXPECT_EQ(OdCmTransparency(CWyResBufVariant(half)), half);
  EXPECT_EQ(OdDbHandle(CWyResBufVariant(OdDbHandle(0x2A))), OdDbHandle(0x2A));

  OdTimeStamp stamp;
  stamp.setJulianFraction(2451545.25);
  EXPECT_EQ(OdTimeStamp(CWyResBufVariant(stamp)).julianFraction(), 2451545.25);
  EXPECT_EQ(OdDbDate(CWyResBufVariant(stamp)).julianFraction(), 2451545.25);
}

TEST(WyResBufVariant, ObjectIdsResolveInTheVariantsDatabase)
{
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbObjectId layerZero = pDb->getLayerZeroId();
  const OdResBufPtr pByHandle = bufferOf(5005, &OdResBuf::setString, layerZero.getHandle().ascii());
  EXPECT_EQ(OdDbObjectId(variantOf(pByHandle, pDb)), layerZero);
  EXPECT_EQ(OdDbHardPointerId(variantOf(pByHandle, pDb)), layerZero);
  // No database means a null id, not an exception.
  EXPECT_TRUE(OdDbObjectId(variantOf(pByHandle)).isNull());
  EXPECT_EQ(OdDbObjectId(CWyResBufVariant(layerZero)), layerZero);
}

TEST(WyResBufVariant, AnAnnotationScaleIsFoundByNameInTheDatabase)
{
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  // The name is only text under 5005; the database's scale collection turns it into an object,
  // here one with 2 drawing units.
  const OdDbAnnotationScalePtr pHalf =
    variantOf(bufferOf(5005, &OdResBuf::setString, OdString(L"1:2")), pDb);
  ASSERT_FALSE(pHalf.isNull());
  EXPECT_EQ(pHalf->getName(), OdString(L"1:2"));
  EXPECT_EQ(pHalf->getDrawingUnits(), 2.0);

  const OdDbAnnotationScalePtr pNone =
    variantOf(bufferOf(5005, &OdResBuf::setString, OdString(L"3:7")), pDb);
  // An unknown name and a missing database both end in null, so callers must test the pointer.
  EXPECT_TRUE(pNone.isNull());
  const OdDbAnnotationScalePtr pNoDatabase = CWyResBufVariant(OdString(L"1:2"));
  EXPECT_TRUE(pNoDatabase.isNull());

  // A name that is found but belongs to another class is treated differently from a missing one:
  // the conversion throws.
  OdSmartPtr<OtherContext> pOther = OdRxObjectImpl<OtherContext>::createObject();
  pOther->setName(L"odd");
  pDb->objectContextManager()
    ->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION)
    ->addContext(pOther);
  EXPECT_EQ(errorOf(
              [&]
              {
                OdDbAnnotationScalePtr pScale =
                  variantOf(bufferOf(5005, &OdResBuf::setString, OdString(L"odd")), pDb);
              }),
            eNotThatKindOfClass);
}

// ---------------------------------------------------------------- ordering

TEST(WyResBufVariant, OrderingComparesNumbersAcrossCodes)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdResBufPtr pTrue = bufferOf(290, &OdResBuf::setBool, true);
  const OdResBufPtr pFalse = bufferOf(290, &OdResBuf::setBool, false);
  struct Case
  {
    const char* what;
    CWyResBufVariant a;
    CWyResBufVariant b;
    // Stated one by one, because none follows from another: for values that cannot be compared all
    // four are false, so !(a < b) does not mean a >= b.
    bool less, lessEqual, greater, greaterEqual;
  };
  // Integers up to 32 bits and reals compare by value across codes; text, points, 64-bit integers
  // and NaN are unordered. The bool kind depends on the side: true on the left equals int 1, but
  // int 1 on the left of true gives four times false. Text is unordered against numbers while the
  // numbers are ordered among themselves, so a list of mixed kinds has no consistent order for
  // sorting.
  const Case cases[] = {
    {"real 2.5, int 3", CWyResBufVariant(2.5), CWyResBufVariant(3), true, true, false, false},
    {"int 3, short 4", CWyResBufVariant(3), CWyResBufVariant(short(4)), true, true, false, false},
    {"short 4, short 4", CWyResBufVariant(short(4)), CWyResBufVariant(short(4)), false, true, false,
     true},
    {"int 3, real 2.9", CWyResBufVariant(3), CWyResBufVariant(2.9), false, false, true, true},
    {"int8 -3, real -2.5", CWyResBufVariant(static_cast<signed char>(-3)), CWyResBufVariant(-2.5),
     true, true, false, false},
    {"angle 1, orient 1", variantOf(bufferOf(5004, &OdResBuf::setDouble, 1.0)),
     variantOf(bufferOf(5008, &OdResBuf::setDouble, 1.0)), false, true, false, true},
    {"text, int", CWyResBufVariant(OdString(L"1")), CWyResBufVariant(1), false, false, false,
     false},
    {"int, text", CWyResBufVariant(1), CWyResBufVariant(OdString(L"1")), false, false, false,
     false},
    {"text, text", CWyResBufVariant(OdString(L"a")), CWyResBufVariant(OdString(L"b")), false, false,
     false, false},
    {"point, point", CWyResBufVariant(OdGePoint3d()), CWyResBufVariant(OdGePoint3d()), false, false,
     false, false},
    {"bool true, int 1", variantOf(pTrue), CWyResBufVariant(1), false, true, false, true},
    {"int 1, bool true", CWyResBufVariant(1), variantOf(pTrue), false, false, false, false},
    {"bool true, short 0", variantOf(pTrue), CWyResBufVariant(short(0)), false, false, true, true},
    {"bool false, bool true", variantOf(pFalse), variantOf(pTrue), true, true, false, false},
    {"bool true, bool false", variantOf(pTrue), variantOf(pFalse), false, false, true, true},
    {"bool true, bool true", variantOf(pTrue), variantOf(pTrue), false, true, false, true},
    {"bool false, real 1", variantOf(pFalse), CWyResBufVariant(1.0), false, false, false, false},
    {"bool false, int8 1", variantOf(pFalse), CWyResBufVariant(static_cast<signed char>(1)), false,
     false, false, false},
    {"5003 true, int 1", CWyResBufVariant(true), CWyResBufVariant(1), false, true, false, true},
    {"real NaN, real 1", CWyResBufVariant(nan), CWyResBufVariant(1.0), false, false, false, false},
    {"int64, int", CWyResBufVariant(OdInt64(1)), CWyResBufVariant(2), false, false, false, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.a < c.b, c.less) << c.what;
    EXPECT_EQ(c.a <= c.b, c.lessEqual) << c.what;
    EXPECT_EQ(c.a > c.b, c.greater) << c.what;
    EXPECT_EQ(c.a >= c.b, c.greaterEqual) << c.what;
  }
}

// ---------------------------------------------------------------- filing

TEST(WyResBufVariant, WriteFilesTheCodeAndTheValueByKind)
{
  OdCmTransparency half(OdUInt8(128));
  OdTimeStamp stamp;
  stamp.setJulianFraction(2451545.25);
  // The order is that of the images under the name resbuf; a new variant needs its image at the
  // same place.
  const CWyResBufVariant variants[] = {
    CWyResBufVariant(7),
    CWyResBufVariant(2.5),
    CWyResBufVariant(short(-2)),
    CWyResBufVariant(true),
    CWyResBufVariant(static_cast<signed char>(-3)),
    CWyResBufVariant(OdString(L"ab")),
    CWyResBufVariant(OdGePoint3d(1, 2, 3)),
    CWyResBufVariant(OdGePoint2d(1, 2)),
    CWyResBufVariant(binaryOf({0x00, 0x01, 0xFF})),
    CWyResBufVariant(OdCmColor()),
    CWyResBufVariant(half),
    CWyResBufVariant(stamp),
    CWyResBufVariant(OdDbHandle(0x2A)),
    variantOf(bufferOf(-1)),
  };
  const std::vector<FilerOracle::TextImage> images = FilerOracle::textImages("resbuf");
  // Stops here if the lists differ in length, since the loop takes its limit from variants and
  // indexes images.
  ASSERT_EQ(sizeof(variants) / sizeof(variants[0]), images.size());
  for (size_t i = 0; i < std::size(variants); ++i)
  {
    OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
    EXPECT_TRUE(variants[i].Write(pFiler)) << images[i].text;
    EXPECT_EQ(filedBytes(*pFiler), images[i].bytes) << images[i].text;
  }
}

TEST(WyResBufVariant, ReadGivesBackWhatWriteFiled)
{
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(pDb);
  const OdDbObjectId layerZero = pDb->getLayerZeroId();
  OdCmColor red;
  red.setColorIndex(1);
  // All values go into one stream without separators. Each Read must take exactly the bytes its
  // Write filed, or the next one would start in the wrong place and read a false code.
  const std::vector<CWyResBufVariant> written = {
    CWyResBufVariant(7),
    CWyResBufVariant(OdString(L"ab")),
    CWyResBufVariant(binaryOf({})),
    CWyResBufVariant(red),
    CWyResBufVariant(layerZero),
    variantOf(bufferOf(-1)),
    CWyResBufVariant(OdGeVector3d(1, 2, 3)),
  };
  for (const CWyResBufVariant& variant : written)
    ASSERT_TRUE(variant.Write(pFiler)) << codeOf(variant);
  pFiler->seek(0, OdDb::kSeekFromStart);

  // One variant takes all reads; each Read replaces both code and value of the one before.
  CWyResBufVariant read(0);
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(codeOf(read), 5010);
  EXPECT_EQ(int(read), 7);
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(OdString(read), OdString(L"ab"));
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(codeOf(read), 310);
  EXPECT_EQ(OdBinaryData(read).size(), 0u);
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(OdCmColor(read), red);
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(codeOf(read), 330);
  EXPECT_EQ(OdDbObjectId(read), layerZero);
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(codeOf(read), -1);
  ASSERT_TRUE(read.Read(pFiler));
  EXPECT_EQ(OdGeVector3d(read), OdGeVector3d(1, 2, 3));
  EXPECT_EQ(pFiler->tell(), pFiler->length());
}

// A kind without a filed form cannot be read back, so Write must not claim it.
TEST(WyResBufVariant, KindsWithoutAFiledFormAreRefusedBothWays)
{
  for (int code : {5000, 5007, 0, 160, 1072})
  {
    OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
    EXPECT_FALSE(variantOf(bufferOf(code, &OdResBuf::setInt32, 5)).Write(pFiler)) << code;
    // Write files the two bytes of the code before it refuses the kind. After false they remain in
    // the stream, so a caller who wants to go on writing must move back first.
    EXPECT_EQ(pFiler->length(), 2u) << code; // the code alone

    pFiler->seek(0, OdDb::kSeekFromStart);
    // Starts as a real so that the change shows: a refused kind still replaces the variant, with
    // the code read and a value of 0, whereas data that ends too early leaves it alone.
    CWyResBufVariant read(1.5);
    EXPECT_FALSE(read.Read(pFiler)) << code;
    EXPECT_EQ(codeOf(read), code);
    EXPECT_EQ(read.GetResBuf()->getInt32(), 0); // no value
  }
}

TEST(WyResBufVariant, ReadTakesTheFilersDatabase)
{
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(pDb);
  ASSERT_TRUE(CWyResBufVariant(OdString(L"1:4")).Write(pFiler));
  pFiler->seek(0, OdDb::kSeekFromStart);
  // Built without a database; that the scale is found below shows that Read handed over the
  // filer's.
  CWyResBufVariant read(0);
  ASSERT_TRUE(read.Read(pFiler));
  const OdDbAnnotationScalePtr pScale = read;
  ASSERT_FALSE(pScale.isNull());
  EXPECT_EQ(pScale->getDrawingUnits(), 4.0);
}

TEST(WyResBufVariant, AByteCountBeyondTheFilersDataFailsWithEndOfFile)
{
  struct Case
  {
    const char* what;
    std::vector<uint8_t> bytes;
    OdResult expected;
  };
  // The bytes are little-endian: 0x36 0x01 is 0x0136 = 310, a binary chunk, and 0x8D 0x13 is 5005,
  // text. Four bytes of count follow, so the first case announces 2147483647 bytes with two
  // present, and the second -1. The count must be checked against what is left in the filer; the
  // last case shows that a count of exactly the rest is accepted.
  const Case cases[] = {
    {"2 GiB promised", {0x36, 0x01, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, eEndOfFile},
    {"negative", {0x36, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}, eEndOfFile},
    {"one byte short", {0x36, 0x01, 0x03, 0x00, 0x00, 0x00, 1, 2}, eEndOfFile},
    {"count cut", {0x36, 0x01, 0x03, 0x00}, eEndOfFile},
    {"no code", {0x36}, eEndOfFile},
    {"text cut", {0x8D, 0x13, 0x02, 0x00, 0x00, 0x00, 0x61, 0x00, 0x00, 0x00}, eEndOfFile},
    {"exact", {0x36, 0x01, 0x02, 0x00, 0x00, 0x00, 1, 2}, eOk},
  };
  for (const Case& c : cases)
  {
    OdDbDwgFilerPtr pFiler = filerWith(c.bytes);
    CWyResBufVariant read(2.5);
    EXPECT_EQ(errorOf([&] { EXPECT_TRUE(read.Read(pFiler)) << c.what; }), c.expected) << c.what;
    if (c.expected != eOk)
    {
      // Read may replace the buffer only after all bytes have arrived; an exception half way must
      // not leave a new code without its value.
      EXPECT_EQ(double(read), 2.5) << c.what << ": the variant stays as it was";
    }
  }
}

namespace
{
// A value of ezdxf's family for the code, in the buffer.
OdResBufPtr valueOfFamily(int code, char family, const OdDbObjectId& id)
{
  // The values are picked to expose narrowing: 100000 does not fit in 16 bits, 2^40 not in 32, 0.1
  // changes when it passes through a float, and -3 needs its sign. The binary chunk starts with a
  // zero byte, which must not end it. Letters without a case count as text.
  switch (family)
  {
  case 'p':
    return bufferOf(code, &OdResBuf::setPoint3d, OdGePoint3d(1.5, -2, 3));
  case 'b':
    return bufferOf(code, &OdResBuf::setBinaryChunk, binaryOf({0, 7, 0xFF}));
  case 'h':
    return bufferOf(code, &OdResBuf::setObjectId, id);
  case 'B':
    return bufferOf(code, &OdResBuf::setBool, true);
  case 's':
    return bufferOf(code, &OdResBuf::setInt16, OdInt16(-3));
  case 'l':
    return bufferOf(code, &OdResBuf::setInt32, 100000);
  case 'q':
    return bufferOf(code, &OdResBuf::setInt64, OdInt64(1) << 40);
  case 'd':
    return bufferOf(code, &OdResBuf::setDouble, 0.1);
  default:
    return bufferOf(code, &OdResBuf::setString, OdString(L"text"));
  }
}

// The value survives as the family's value.
void expectSameValue(const OdResBuf& read, const OdResBuf& written, char family, int code)
{
  // There is no case for q, because Write refuses those codes and the caller skips them; it would
  // fall to the text comparison.
  switch (family)
  {
  case 'p':
    EXPECT_EQ(read.getPoint3d(), written.getPoint3d()) << code;
    break;
  case 'b':
    EXPECT_EQ(bytesOf(read.getBinaryChunk()), bytesOf(written.getBinaryChunk())) << code;
    break;
  case 'h':
    EXPECT_EQ(read.getHandle(), written.getHandle()) << code;
    break;
  case 'B':
    EXPECT_TRUE(read.getBool()) << code;
    break;
  case 's':
    EXPECT_EQ(read.getInt16(), -3) << code;
    break;
  case 'l':
    EXPECT_EQ(read.getInt32(), 100000) << code;
    break;
  case 'd':
    EXPECT_EQ(read.getDouble(), 0.1) << code;
    break;
  default:
    EXPECT_EQ(read.getString(), OdString(L"text")) << code;
  }
}
} // namespace

// Over the DXF range, a value of the family ezdxf reads for each group code
// files and reads back unchanged; ezdxf's 64-bit codes and the codes that
// carry nothing have no filed form.
TEST(WyResBufVariant, EveryDxfCodeFilesTheValueFamilyEzdxfReadsForIt)
{
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbObjectId layerZero = pDb->getLayerZeroId();
  const std::string families = dxfOracleFamilies();
  // With an empty string the loop would not run and the test would pass without having checked a
  // single code.
  ASSERT_FALSE(families.empty());
  for (int code = 0; code < int(families.size()); ++code)
  {
    const char family = families[code];
    const OdResBufPtr pWritten = valueOfFamily(code, family, layerZero);
    OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(pDb);
    const bool filed = variantOf(pWritten, pDb).Write(pFiler);
    // A code can have a family letter and still be of type Unknown here; it must then be refused
    // like the 64-bit ones.
    const bool carriesNothing = OdDxfCode::_getType(code) == OdDxfCode::Unknown;
    EXPECT_EQ(filed, family != 'q' && !carriesNothing) << "code " << code << " family " << family;
    if (!filed)
      continue;
    pFiler->seek(0, OdDb::kSeekFromStart);
    CWyResBufVariant read(0);
    ASSERT_TRUE(read.Read(pFiler)) << code;
    EXPECT_EQ(codeOf(read), code);
    expectSameValue(*read.GetResBuf(), *pWritten, family, code);
    EXPECT_EQ(pFiler->tell(), pFiler->length()) << code;
  }
}
