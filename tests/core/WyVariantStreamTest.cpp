/*
 * Fixes the binary record that CWyVariant::Save writes and Load reads: a 32-bit big-endian tag
 * naming the kind, then the fields of that kind. Expected bytes come from literal hex, from oracle
 * tables and from the record helper, which writes them with QDataStream, so Save and Load are not
 * just measured against each other. Collections and elements hold their parts as Base64 texts of
 * complete records. Damaged records go through expectLoadsWithoutHarm. The fixture near the end
 * covers object ids, which are stored as names and looked up again in the database of the document
 * given to Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QtEndian>

#include "core/WyVariant.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/tables/DbTextStyleTableRecord.h"
#include "db/tables/DbUCSTableRecord.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/tables/DbViewportTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "support/OracleTable.h"

namespace
{
CWyVariant textVariant(wchar_t const* text)
{
  return CWyVariant(CWyString(text));
}

// The byte image of a record by case name, as tests/core/oracles/variant_oracle.py
// wrote it into data/text/variant_records.txt.
QByteArray oracle(char const* name)
{
  // A static filled by a lambda, so the table is read once, on the first call, and then shared by
  // the tests of this process. Column 0 is the case name, column 1 the bytes.
  static std::map<std::string, std::string> const records = [] {
    std::map<std::string, std::string> byName;
    for (OracleRecord const& r : oracleRecords("variant_records.txt"))
      byName[r.text(0)] = r.bytes(1);
    return byName;
  }();
  auto const found = records.find(name);
  EXPECT_NE(found, records.end()) << name;
  // An unknown name has been reported above; the empty array avoids dereferencing the end
  // iterator.
  return found == records.end() ? QByteArray() : QByteArray::fromStdString(found->second);
}

CWyVariant loaded(QByteArray data, CWyDocument* pDocument = nullptr,
                  CWyVariant const& before = CWyVariant())
{
  // The variant starts as a copy of before, because some records leave the variant as it was and a
  // test has to see that state come through.
  CWyVariant result(before);
  result.Load(data, pDocument);
  return result;
}

// A record written field by field with QDataStream, for damaged input.
template <class... Items>
QByteArray record(Items const&... items)
{
  QByteArray data;
  // Items go out in argument order in the stream's default format: big-endian integers, eight-byte
  // doubles, and texts as a byte count followed by UTF-16 units. The C++ type of an argument
  // decides its width, which is why the callers write qint32(7) or quint32(...) explicitly.
  QDataStream out(&data, QIODevice::WriteOnly);
  (out << ... << items);
  return data;
}

QString nestedText(CWyVariant const& part)
{
  // The form in which a collection or element record holds a part: the part's complete record, tag
  // included, as Base64.
  return QString::fromLatin1(part.Save().toBase64());
}

// A null pTag leaves the tag absent. Passing the address of a null variant instead would give a
// tag that is present and null.
CWyVariantCollectionElement item(CWyVariant const* pTag, CWyVariant const& value)
{
  CWyVariantCollectionElement element;
  if (pTag)
    element.SetTag(*pTag);
  element.SetValue(value);
  return element;
}

CWyVariantCollection collectionOf(std::vector<CWyVariantCollectionElement> items, int active, bool flag)
{
  CWyVariantCollection collection;
  collection.m_Items = std::move(items);
  collection.m_nActiveIndex = active;
  collection.m_bFlag = flag;
  return collection;
}

OdCmColor packedColor(OdUInt32 value)
{
  OdCmColor color;
  color.setColor(value);
  return color;
}

// The values the oracle describes, by case name; ids are in WyVariantIdStream.
std::map<std::string, CWyVariant> valueCases()
{
  // The leading zero byte catches code that takes the length from a terminator instead of the
  // given size.
  unsigned char const block[] = {0x00, 0x01, 0xFE};
  CWyVariant const one(1);
  CWyVariant const ten(10);
  CWyVariant const outer = textVariant(L"outer");
  CWyVariantCollection const inner = collectionOf({item(&one, textVariant(L"inner"))}, 0, false);
  // The names have to match those in variant_records.txt, where oracle looks them up. Null and
  // empty text are separate cases, because QDataStream writes a null QString with the length
  // 0xFFFFFFFF and an empty one with 0. The grin lies beyond the 16-bit range and takes two UTF-16
  // units, so with the x it fills six bytes.
  return {
    {"null", CWyVariant()},
    {"int_7", CWyVariant(7)},
    {"int_minus_7", CWyVariant(-7)},
    {"int_min", CWyVariant(INT32_MIN)},
    {"text_ab", textVariant(L"ab")},
    {"text_empty", textVariant(L"")},
    {"text_null", CWyVariant(CWyString())},
    {"text_grin_x", textVariant(L"\U0001F600x")},
    {"number_2_5_no_units", CWyVariant(2.5, false)},
    {"number_minus_0_1_units", CWyVariant(-0.1, true)},
    {"block_00_01_fe", CWyVariant(block, 3)},
    {"block_empty", CWyVariant(block, 0)},
    {"colour_aci_1", CWyVariant(packedColor(0xC3000001))},
    {"colour_rgb_255_128_0", CWyVariant(packedColor(0xC2FF8000))},
    {"point2d_3_4", CWyVariant(OdGePoint2d(3, 4))},
    {"point3d", CWyVariant(OdGePoint3d(1.5, -2, 1e300))},
    {"transparency_alpha_255", CWyVariant(OdCmTransparency(OdUInt8(255)))},
    {"transparency_alpha_0", CWyVariant(OdCmTransparency(OdUInt8(0)))},
    {"transparency_by_layer", CWyVariant(OdCmTransparency(OdCmTransparency::kByLayer))},
    {"transparency_by_block", CWyVariant(OdCmTransparency(OdCmTransparency::kByBlock))},
    {"element_int_1_text_ab", CWyVariant(item(&one, textVariant(L"ab")))},
    {"collection_empty", CWyVariant(CWyVariantCollection())},
    {"collection_two",
     CWyVariant(collectionOf({item(&ten, textVariant(L"x")), item(nullptr, CWyVariant(2.5, true))}, 1,
                             true))},
    {"collection_nested", CWyVariant(collectionOf({item(&outer, CWyVariant(inner))}, 0, false))},
  };
}

// The collections' own comparison looks at the active item only; this one
// compares everything a record carries.
void expectSameRecordContent(CWyVariant const& a, CWyVariant const& b, std::string const& what);
// An absent part is stored as an empty text, which loads as a null variant.
void expectSamePart(CWyVariant const* pLoaded, CWyVariant const* pSaved, std::string const& what)
{
  // The sides are not interchangeable: the loaded part must exist, while the saved one may be
  // null. Swapping the arguments breaks the cases with an absent tag.
  ASSERT_NE(pLoaded, nullptr) << what;
  expectSameRecordContent(*pLoaded, pSaved ? *pSaved : CWyVariant(), what);
}

void expectSameRecordContent(CWyVariant const& a, CWyVariant const& b, std::string const& what)
{
  // A failing ASSERT returns from this helper but not from the test that called it, so the caller
  // goes on with its next check.
  ASSERT_EQ(a.GetType(), b.GetType()) << what;
  EXPECT_EQ(a.UseUnitsConversion(), b.UseUnitsConversion()) << what;
  // Null and empty text have different records, so the difference is checked by itself next to the
  // equality below.
  EXPECT_EQ(a.GetString().isNull(), b.GetString().isNull()) << what;
  if (a.GetType() == CWyVariant::kTypeCollection)
  {
    CWyVariantCollection const& ca = a.GetCollection();
    CWyVariantCollection const& cb = b.GetCollection();
    EXPECT_EQ(ca.m_nActiveIndex, cb.m_nActiveIndex) << what;
    EXPECT_EQ(ca.m_bFlag, cb.m_bFlag) << what;
    // Equal sizes are a precondition of the loop, which uses one index for both lists.
    ASSERT_EQ(ca.m_Items.size(), cb.m_Items.size()) << what;
    for (size_t i = 0; i < ca.m_Items.size(); ++i)
    {
      expectSamePart(ca.m_Items[i].GetTag(), cb.m_Items[i].GetTag(), what);
      expectSamePart(ca.m_Items[i].GetValue(), cb.m_Items[i].GetValue(), what);
    }
  }
  else if (a.GetType() == CWyVariant::kTypeCollectionElement)
  {
    expectSamePart(a.GetCollectionElement().GetTag(), b.GetCollectionElement().GetTag(), what);
    expectSamePart(a.GetCollectionElement().GetValue(), b.GetCollectionElement().GetValue(), what);
  }
  else
    EXPECT_EQ(a, b) << what;
}
} // namespace

// ---------------------------------------------------------------- byte images

TEST(WyVariantStream, TheAcceptedImagesOfNullIntegerAndText)
{
  EXPECT_EQ(CWyVariant().Save(), QByteArray::fromHex("00000000"));
  EXPECT_EQ(CWyVariant(7).Save(), QByteArray::fromHex("0000000400000007"));
  // Read in groups: tag 3, a byte count of 4, then the units 0061 and 0062. The count is in bytes,
  // not in characters.
  EXPECT_EQ(textVariant(L"ab").Save(), QByteArray::fromHex("000000030000000400610062"));
}

TEST(WyVariantStream, SaveWritesTheOraclesBytesAndLoadGivesTheValueBack)
{
  for (auto const& [name, value] : valueCases())
  {
    // Both directions are held against bytes made elsewhere. A mistake that Save and Load share
    // would pass a mere round trip.
    QByteArray const expected = oracle(name.c_str());
    EXPECT_EQ(value.Save().toHex(), expected.toHex()) << name;
    expectSameRecordContent(loaded(expected), value, name);
  }
}

// Qt's own QDataStream and Base64 give the expected bytes: a byte block of
// every length from 0 to 40 as the tag of an element, so the nested records
// end in every remainder of three and run over many Base64 groups.
TEST(WyVariantStream, NestedRecordsAreTheBase64TextsOfTheirPartsRecords)
{
  QString const valueText = QString::fromLatin1(record(qint32(3), QString("v")).toBase64());
  // The nested record has 4 bytes of tag, 4 of count and then the block. Size 0 makes 8 bytes and
  // one padding sign, size 1 makes 9 and none, size 2 makes 10 and two; from there the pattern
  // repeats.
  for (int size = 0; size <= 40; ++size)
  {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
      bytes[i] = char(i * 37 + 5);
    CWyVariant const block(bytes.constData(), size);
    CWyVariant const element(item(&block, textVariant(L"v")));
    QString const tagText = QString::fromLatin1(record(qint32(1), bytes).toBase64());
    EXPECT_EQ(element.Save().toHex(), record(qint32(7), tagText, valueText).toHex()) << size;
    CWyVariant const back = loaded(element.Save());
    ASSERT_NE(back.GetCollectionElement().GetTag(), nullptr) << size;
    EXPECT_EQ(*back.GetCollectionElement().GetTag(), block) << size;
  }
}

// A nested text goes through QString::toLocal8Bit and QByteArray::fromBase64,
// which pass over characters outside the alphabet wherever they stand:
// blanks, line breaks, padding, Latin-1 letters and units beyond Latin-1
// (U+0141 has the low byte of 'A').
TEST(WyVariantStream, NestedTextsSkipWhatIsNoBase64AsQtDoes)
{
  // The 8-byte record gives 12 Base64 characters, the last one padding. Each junk character is
  // tried at the 13 places from before the first to after the last.
  QString const clean = QString::fromLatin1(record(qint32(4), qint32(0x12345678)).toBase64());
  for (QChar junk : {QChar(' '), QChar('\n'), QChar('='), QChar('?'), QChar(0x00E9), QChar(0x0141)})
    for (int at = 0; at <= clean.size(); ++at)
    {
      QString damaged = clean;
      damaged.insert(at, junk);
      std::string const what = std::to_string(junk.unicode()) + " at " + std::to_string(at);
      CWyVariant const back = loaded(record(qint32(7), damaged, QString()));
      ASSERT_NE(back.GetCollectionElement().GetTag(), nullptr) << what;
      // The expected side decodes the damaged text with the same two Qt calls, so the check holds
      // for whatever bytes the local 8-bit codec makes of the junk character.
      expectSameRecordContent(*back.GetCollectionElement().GetTag(),
                              loaded(QByteArray::fromBase64(damaged.toLocal8Bit())), what);
    }
}

TEST(WyVariantStream, AnElementWithoutTagSavesAnEmptyTextAndLoadsANullTag)
{
  CWyVariant const element(item(nullptr, textVariant(L"ab")));
  EXPECT_EQ(element.Save().toHex(), oracle("element_no_tag").toHex());
  CWyVariant const back = loaded(oracle("element_no_tag"));
  ASSERT_NE(back.GetCollectionElement().GetTag(), nullptr);
  EXPECT_TRUE(back.GetCollectionElement().GetTag()->IsNull());
  EXPECT_EQ(*back.GetCollectionElement().GetValue(), textVariant(L"ab"));
}

TEST(WyVariantStream, TransparencyIsStoredAsAPercentage)
{
  CWyVariant const half(OdCmTransparency(OdUInt8(128)));
  EXPECT_EQ(half.Save().toHex(), oracle("transparency_alpha_128").toHex());
  // Percentages are coarser than the 256 alpha steps, so the value shifts: 128 comes back as 130,
  // which is 51 percent of 255 (130.05) cut to a whole number.
  EXPECT_EQ(loaded(half.Save()).GetTransparency().alpha(), 130);
}

TEST(WyVariantStream, EveryTransparencyCodeLoadsAsTheOracleSays)
{
  // The 32-bit transparency each stored code 0-255 loads as.
  std::vector<OracleRecord> const expected = oracleRecords("variant_transparencies.txt");
  // The row number is the code, so the count has to be right before the loop indexes the table.
  ASSERT_EQ(expected.size(), 256u);
  for (int code = 0; code < 256; ++code)
  {
    // One byte is stored. Codes above 127 turn negative in qint8 but keep their bit pattern.
    CWyVariant const back = loaded(record(qint32(11), qint8(code)));
    EXPECT_EQ(back.GetTransparency().serializeOut(), OdUInt32(expected[code].integer(1))) << code;
  }
  // A record that ends after the tag reads the code 0: fully opaque.
  EXPECT_EQ(loaded(record(qint32(11))).GetTransparency().alpha(), 255);
}

TEST(WyVariantStream, NumbersKeepTheirUnitsFlagAndRecordsWithoutItReadTrue)
{
  EXPECT_FALSE(loaded(CWyVariant(2.5, false).Save()).UseUnitsConversion());
  // The record ends after the double. The missing flag reads as true, unlike other missing fields,
  // which read as zero.
  CWyVariant const old = loaded(record(qint32(2), 2.5));
  EXPECT_EQ(old, CWyVariant(2.5, true));
  EXPECT_TRUE(old.UseUnitsConversion());
}

TEST(WyVariantStream, PointsKeepTheirKind)
{
  CWyVariant const back = loaded(CWyVariant(OdGePoint2d(3, 4)).Save());
  EXPECT_EQ(back.GetType(), CWyVariant::kTypePoint2d);
  EXPECT_EQ(back.GetPoint2d(), OdGePoint2d(3, 4));
}

TEST(WyVariantStream, ByteBlocksKeepTheirBytes)
{
  unsigned char const bytes[] = {0, 'a', 0xFF, 0};
  // Starting from an integer shows that a block was really loaded. The zero bytes at both ends and
  // the 0xFF must come through unchanged.
  EXPECT_EQ(loaded(CWyVariant(bytes, 4).Save(), nullptr, CWyVariant(9)), CWyVariant(bytes, 4));
  EXPECT_EQ(loaded(CWyVariant(bytes, 0).Save(), nullptr, CWyVariant(9)), CWyVariant(bytes, 0));
}

// Byte blocks used to be stored as their tag alone. Such a record leaves the
// variant as it was, at the top and as a part, which stays the null variant
// it starts as; a count cut short is damage and reads as an empty block.
TEST(WyVariantStream, AByteBlockRecordOfTheTagAloneLeavesTheVariantAsItWas)
{
  unsigned char const bytes[] = {7, 8};
  QByteArray const tagAlone = record(qint32(1));
  for (CWyVariant const& before : {CWyVariant(9), textVariant(L"keep"), CWyVariant(bytes, 2), CWyVariant()})
  {
    CWyVariant const back = loaded(tagAlone, nullptr, before);
    EXPECT_EQ(back.GetType(), before.GetType());
    EXPECT_EQ(back, before);
  }
  // Built by hand, since the element's tag has to be a record of four bytes that names the
  // byte-block kind and nothing more.
  CWyVariant const element =
    loaded(record(qint32(7), QString::fromLatin1(tagAlone.toBase64()), nestedText(textVariant(L"v"))));
  ASSERT_NE(element.GetCollectionElement().GetTag(), nullptr);
  EXPECT_TRUE(element.GetCollectionElement().GetTag()->IsNull());
  EXPECT_EQ(*element.GetCollectionElement().GetValue(), textVariant(L"v"));
  EXPECT_EQ(loaded(QByteArray::fromHex("000000010000"), nullptr, CWyVariant(9)), CWyVariant(bytes, 0));
}

TEST(WyVariantStream, UnknownTagsLeaveTheVariantAsItWas)
{
  // 12 is one past the tag of transparency, the highest kind. The integer behind the tag must not
  // be taken as a value either.
  for (qint32 tag : {12, 1000, -1, INT32_MIN})
    EXPECT_EQ(loaded(record(tag, qint32(5)), nullptr, textVariant(L"keep")), textVariant(L"keep")) << tag;
}

TEST(WyVariantStream, ShortRecordsReadAsZeros)
{
  // Fewer than four bytes cannot hold a tag. It then reads as 0, the null kind, so the old value 3
  // is replaced, not kept.
  EXPECT_TRUE(loaded(QByteArray(), nullptr, CWyVariant(3)).IsNull());
  EXPECT_TRUE(loaded(QByteArray::fromHex("000000"), nullptr, CWyVariant(3)).IsNull());
  // One of the integer's four bytes is there. The field counts as missing and gives 0.
  EXPECT_EQ(loaded(QByteArray::fromHex("0000000400"), nullptr, CWyVariant(3)), CWyVariant(0));
  EXPECT_EQ(loaded(record(qint32(10), 1.0)), CWyVariant(OdGePoint3d(1, 0, 0)));
  EXPECT_EQ(loaded(record(qint32(3))), CWyVariant(CWyString()));
}

// ---------------------------------------------------------------- hostile input

TEST(WyVariantStream, CountsBeyondTheDataAllocateNothing)
{
  // A text, a byte block and a collection that claim far more than is there.
  EXPECT_TRUE(loaded(record(qint32(3), quint32(0x7FFFFFFE), qint32(0x00610062))).GetString().isEmpty());
  // Starts at -1 so that a size which GetVoid failed to write would not pass for 0.
  int size = -1;
  loaded(record(qint32(1), quint32(0xFFFFFFF0), qint32(1))).GetVoid(&size);
  EXPECT_EQ(size, 0);
  // A collection record runs: tag, item count, flag, active index, then a tag text and a value
  // text per item. The count claims 2147483647 items and one follows. Reading has to stop where
  // the data ends and keep that item, and reserving by the claimed count would ask for an enormous
  // block of memory.
  CWyVariant const huge = loaded(record(qint32(6), qint32(0x7FFFFFFF), true, qint32(0),
                                        nestedText(CWyVariant(1)), nestedText(textVariant(L"v"))));
  ASSERT_EQ(huge.GetCollection().m_Items.size(), 1u);
  EXPECT_EQ(*huge.GetCollection().m_Items[0].GetValue(), textVariant(L"v"));
  EXPECT_TRUE(huge.GetCollection().m_bFlag);
}

TEST(WyVariantStream, NegativeCountsAndIndexesLoadAsTheyStand)
{
  // A count below zero gives no items, but the index is taken over unchecked. Whoever uses
  // m_nActiveIndex after a load has to test its range first. Rejecting negative values would be
  // wrong, as -1 is what a fresh collection carries.
  CWyVariant const back = loaded(record(qint32(6), qint32(-5), false, qint32(-7)));
  EXPECT_TRUE(back.GetCollection().m_Items.empty());
  EXPECT_EQ(back.GetCollection().m_nActiveIndex, -7);
  EXPECT_EQ(loaded(CWyVariant(CWyVariantCollection()).Save()).GetCollection().m_nActiveIndex, -1);
}

TEST(WyVariantStream, DeepNestingRoundTrips)
{
  // Every level writes the record inside it as Base64 in UTF-16, which makes it about 8/3 as long.
  // Twelve levels multiply the length by roughly 130,000, so raising the depth soon gets
  // expensive.
  CWyVariant chain(1);
  for (int depth = 0; depth < 12; ++depth)
    chain = CWyVariant(item(&chain, textVariant(L"level")));
  CWyVariant back = loaded(chain.Save());
  for (int depth = 0; depth < 12; ++depth)
  {
    ASSERT_EQ(back.GetType(), CWyVariant::kTypeCollectionElement) << depth;
    back = CWyVariant(back.GetCollectionElement().GetTag());
  }
  EXPECT_EQ(back, CWyVariant(1));
}

namespace
{
// What any load must yield: one of the twelve kinds, every item and element
// with both its parts, and no text, block or item list longer than the
// bytes it came from. A record of n bytes holds at most n - 8 after its tag
// and count, and a part's record decodes from a Base64 text inside it, so
// it is at most 3/8 n long.
void expectWellFormed(CWyVariant const& variant, int recordSize, std::string const& what)
{
  ASSERT_GE(variant.GetType(), CWyVariant::kTypeNull) << what;
  ASSERT_LE(variant.GetType(), CWyVariant::kTypeTransparency) << what;
  // Clamped at zero, so that a record shorter than tag and count allows no content at all.
  int const payloadSize = std::max(recordSize - 8, 0);
  int blockSize = 0;
  variant.GetVoid(&blockSize);
  EXPECT_LE(blockSize, payloadSize) << what;
  if (variant.GetType() == CWyVariant::kTypeString)
  {
    // Two bytes per UTF-16 unit, as the limit is given in bytes.
    EXPECT_LE(QString(variant.GetString()).size() * 2, payloadSize) << what;
  }
  // For the other kinds GetCollection returns the shared empty collection, so one loop below
  // serves collections and elements alike.
  std::vector<CWyVariantCollectionElement> const& items = variant.GetCollection().m_Items;
  EXPECT_LE(items.size(), size_t(recordSize)) << what;
  std::vector<CWyVariantCollectionElement> parts(items);
  if (variant.GetType() == CWyVariant::kTypeCollectionElement)
    parts.push_back(variant.GetCollectionElement());
  for (CWyVariantCollectionElement const& part : parts)
  {
    ASSERT_NE(part.GetTag(), nullptr) << what;
    ASSERT_NE(part.GetValue(), nullptr) << what;
    // Eight bytes of text are four Base64 characters and decode to three bytes. In a record of 64
    // bytes a part is therefore at most 24 long and has at most 16 bytes of content.
    expectWellFormed(*part.GetTag(), recordSize * 3 / 8, what);
    expectWellFormed(*part.GetValue(), recordSize * 3 / 8, what);
  }
}

// The shared values that the getters of other kinds hand out, which a load
// into the wrong field would change.
void expectSharedValuesUntouched(std::string const& what)
{
  EXPECT_TRUE(CWyVariant::kNull.IsNull()) << what;
  EXPECT_TRUE(CWyVariant::m_NullCollection.m_Items.empty()) << what;
  EXPECT_EQ(CWyVariant::m_NullCollection.m_nActiveIndex, -1) << what;
  EXPECT_FALSE(CWyVariant::m_NullCollection.m_bFlag) << what;
  EXPECT_EQ(CWyVariant::m_NullCollectionElement.GetTag(), nullptr) << what;
  EXPECT_EQ(CWyVariant::m_NullCollectionElement.GetValue(), nullptr) << what;
}

// The kind of variant the record's leading tag names, null for a record too
// short to hold one; -1 for a record that leaves the variant as it was: an
// unknown tag, or a byte-block tag alone.
int kindNamedBy(QByteArray const& data)
{
  if (data.size() < 4)
    return CWyVariant::kTypeNull;
  // QDataStream writes big-endian by default, so the tag is read that way whatever the byte order
  // of the machine.
  qint32 const tag = qFromBigEndian<qint32>(data.constData());
  bool const keeps = tag < CWyVariant::kTypeNull || tag > CWyVariant::kTypeTransparency ||
                     (tag == CWyVariant::kTypeVoid && data.size() == 4);
  // The kinds run from 0 to 11, which leaves -1 free as the answer for a variant that keeps its
  // value. A stored tag of -1 is itself unknown and ends up here too.
  return keeps ? -1 : tag;
}

// The array stays as it was, the variant becomes a well-formed one of the
// named kind or stays as it was, and what it became saves to a record that
// loads back to the same bytes.
void expectLoadsWithoutHarm(QByteArray const& data, std::string const& what)
{
  CWyVariant const before = textVariant(L"before");
  CWyVariant result(before);
  // Load gets this copy, and the comparison with data afterwards shows that it left the array's
  // bytes alone.
  QByteArray input = data;
  EXPECT_NO_THROW(result.Load(input, nullptr)) << what;
  EXPECT_EQ(input, data) << what;
  int const kind = kindNamedBy(data);
  if (kind < 0)
    expectSameRecordContent(result, before, what);
  else
  {
    EXPECT_EQ(result.GetType(), kind) << what;
    expectWellFormed(result, data.size(), what);
  }
  expectSharedValuesUntouched(what);
  QByteArray const again = result.Save();
  // The damaged bytes need not come back. What is required is that the record stays the same once
  // the variant has been loaded and saved again.
  EXPECT_EQ(loaded(again).Save().toHex(), again.toHex()) << what;
}
} // namespace

// Every prefix and every single-byte change of the record of every value
// case, nested ones among them.
TEST(WyVariantStream, DamagedRecordsLoadWithoutHarm)
{
  for (auto const& [name, value] : valueCases())
  {
    QByteArray const whole = value.Save();
    // Starts with the empty record and stops one byte short of the whole one, so each of these
    // inputs is truly cut.
    for (int length = 0; length < whole.size(); ++length)
      expectLoadsWithoutHarm(whole.left(length), name + " cut to " + std::to_string(length));
    for (int at = 0; at < whole.size(); ++at)
      for (unsigned char flip : {0x01, 0x80, 0xFF})
      {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ flip);
        expectLoadsWithoutHarm(damaged, name + " flipped " + std::to_string(flip) + " at " + std::to_string(at));
      }
  }
}

// ---------------------------------------------------------------- object ids

class WyVariantIdStream : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A new database for each test, so names added by one test cannot resolve in another.
    m_pDb = CWyFakeDatabase::create();
    m_document.m_pDatabase = m_pDb.get();
  }

  // Takes the database as a parameter, so a test can add a layer to a second drawing as well.
  static OdDbObjectId addLayer(OdDbDatabase* pDb, wchar_t const* name)
  {
    OdDbLayerTableRecordPtr const pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(name);
    return OdDbSymbolTable::cast(pDb->getLayerTableId().openObject(OdDb::kForWrite))->add(pLayer);
  }

  // A new dictionary entry of the dictionary; the named-objects dictionary
  // when parentId is null.
  OdDbObjectId addDictionary(wchar_t const* name, OdDbObjectId parentId = OdDbObjectId())
  {
    return add(name, OdDbDictionary::createObject(), parentId);
  }

  OdDbObjectId add(wchar_t const* name, OdDbObjectPtr const& pObject, OdDbObjectId parentId = OdDbObjectId())
  {
    if (parentId.isNull())
      parentId = m_pDb->getNamedObjectsDictionaryId();
    // The dictionary has to be opened for writing before setAt, whose returned id is that of the
    // new entry.
    return OdDbDictionary::cast(parentId.openObject(OdDb::kForWrite))->setAt(name, pObject);
  }

  // The names used by the caller have to be those in the oracle record, since the saved bytes are
  // compared first. The load then has to find the same object in the fixture's database.
  void expectRoundTrip(OdDbObjectId id, char const* oracleName)
  {
    QByteArray const saved = CWyVariant(id).Save();
    EXPECT_EQ(saved.toHex(), oracle(oracleName).toHex());
    EXPECT_EQ(loaded(saved, &m_document).GetId(), id) << oracleName;
  }

  // Declared before m_document and hence destroyed after it, so the database outlives the document
  // that refers to it.
  OdSmartPtr<CWyFakeDatabase> m_pDb;
  CWyFakeDocument m_document;
};

TEST_F(WyVariantIdStream, ALayerIsStoredByTableKeywordAndName)
{
  expectRoundTrip(addLayer(m_pDb, L"Walls"), "id_layer_walls");
}

namespace
{
// Gives the record classes one common function signature. Their own createObject functions return
// different pointer types and would not fit the create member of the case table.
template <class Record>
OdDbSymbolTableRecordPtr newRecord()
{
  return Record::createObject();
}
} // namespace

TEST_F(WyVariantIdStream, TheKeywordsOfTheNineTables)
{
  struct Case
  {
    OdDbObjectId (OdDbDatabase::*tableId)() const;
    OdDbSymbolTableRecordPtr (*create)();
    char const* keyword;
  };
  // The keywords are data in the saved records. Some differ from the class names, as with LTYPE,
  // STYLE and CCS, and changing one would keep records already written from resolving.
  Case const cases[] = {
    {&OdDbDatabase::getBlockTableId, &newRecord<OdDbBlockTableRecord>, "BLOCK"},
    {&OdDbDatabase::getLayerTableId, &newRecord<OdDbLayerTableRecord>, "LAYER"},
    {&OdDbDatabase::getLinetypeTableId, &newRecord<OdDbLinetypeTableRecord>, "LTYPE"},
    {&OdDbDatabase::getTextStyleTableId, &newRecord<OdDbTextStyleTableRecord>, "STYLE"},
    {&OdDbDatabase::getUCSTableId, &newRecord<OdDbUCSTableRecord>, "CCS"},
    {&OdDbDatabase::getViewTableId, &newRecord<OdDbViewTableRecord>, "VIEW"},
    {&OdDbDatabase::getViewportTableId, &newRecord<OdDbViewportTableRecord>, "VPORT"},
    {&OdDbDatabase::getRegAppTableId, &newRecord<OdDbRegAppTableRecord>, "APPID"},
    {&OdDbDatabase::getDimStyleTableId, &newRecord<OdDbDimStyleTableRecord>, "DIMSTYLE"},
  };
  for (Case const& c : cases)
  {
    OdDbSymbolTableRecordPtr const pRecord = c.create();
    pRecord->setName(L"Rec");
    // Calling through the member pointer needs the object itself, hence (*m_pDb), and the outer
    // parentheses are required because a call binds tighter than .* does.
    OdDbObjectId const id =
      OdDbSymbolTable::cast(((*m_pDb).*c.tableId)().openObject(OdDb::kForWrite))->add(pRecord);
    QByteArray const saved = CWyVariant(id).Save();
    EXPECT_EQ(saved.toHex(), record(qint32(8), QString(c.keyword), QString("Rec")).toHex());
    EXPECT_EQ(loaded(saved, &m_document).GetId(), id) << c.keyword;
  }
}

TEST_F(WyVariantIdStream, ALayerResolvesByNameInAnotherDrawing)
{
  // The record carries the layer's name, not its id. In the other drawing the same bytes give null
  // at first and find the layer once one called Walls has been added.
  QByteArray const saved = CWyVariant(addLayer(m_pDb, L"Walls")).Save();
  OdSmartPtr<CWyFakeDatabase> const pOther = CWyFakeDatabase::create();
  CWyFakeDocument other;
  other.m_pDatabase = pOther.get();
  EXPECT_TRUE(loaded(saved, &other).GetId().isNull());
  OdDbObjectId const walls = addLayer(pOther, L"Walls");
  EXPECT_EQ(loaded(saved, &other).GetId(), walls);
}

TEST_F(WyVariantIdStream, DictionaryEntriesAreStoredByTheirFullPath)
{
  expectRoundTrip(add(L"Entry", OdDbDictionary::createObject()), "id_nod_entry");
  expectRoundTrip(add(L"E", OdDbDictionary::createObject(), addDictionary(L"K")), "id_depth_1");
  OdDbObjectId const k2 = addDictionary(L"K2", addDictionary(L"K1"));
  expectRoundTrip(add(L"E", OdDbDictionary::createObject(), k2), "id_depth_2");
}

// A depth-2 entry must not resolve to an entry of the same names higher up.
TEST_F(WyVariantIdStream, ADeepEntryIsNotConfusedWithAShallowOneOfTheSameKeys)
{
  // The entries sit at K2, E and at K1, K2, E. A record that kept just the nearest owner's name
  // would be the same for both.
  OdDbObjectId const shallow = add(L"E", OdDbDictionary::createObject(), addDictionary(L"K2"));
  OdDbObjectId const deep =
    add(L"E", OdDbDictionary::createObject(), addDictionary(L"K2", addDictionary(L"K1")));
  EXPECT_EQ(loaded(CWyVariant(deep).Save(), &m_document).GetId(), deep);
  EXPECT_EQ(loaded(CWyVariant(shallow).Save(), &m_document).GetId(), shallow);
}

TEST_F(WyVariantIdStream, TheOwnerIsFoundBehindEntriesThatAreNoDictionaries)
{
  // The line is an entry of the root dictionary like K, but it has no entries of its own to
  // search. The bytes must be the same as without it.
  add(L"A_LINE", OdDbLine::createObject());
  expectRoundTrip(add(L"E", OdDbDictionary::createObject(), addDictionary(L"K")), "id_depth_1");
}

TEST_F(WyVariantIdStream, IdsWithoutADescriptionSaveTwoNullTextsAndLoadNull)
{
  OdDbObjectId const line = OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite))
                              ->appendOdDbEntity(OdDbLine::createObject());
  OdDbObjectId const erased = add(L"GONE", OdDbDictionary::createObject());
  erased.openObject(OdDb::kForWrite)->erase();
  // Three ways to have no description: a null id, an entity owned by a block record, and an erased
  // dictionary entry. Save has to write the same bytes for them and not throw.
  for (OdDbObjectId id : {OdDbObjectId(), line, erased})
  {
    QByteArray saved;
    EXPECT_NO_THROW(saved = CWyVariant(id).Save());
    EXPECT_EQ(saved.toHex(), oracle("id_none").toHex());
    EXPECT_TRUE(loaded(saved, &m_document).GetId().isNull());
  }
}

// An owner outside the named-objects tree gives no path; the name alone must
// not pick an entry of the named-objects dictionary.
TEST_F(WyVariantIdStream, AnOwnerOutsideTheNamedObjectsTreeResolvesToNull)
{
  add(L"E", OdDbDictionary::createObject());
  OdDbDictionaryPtr const pLoose = OdDbDictionary::createObject();
  // Puts the dictionary into the database without entering it in another dictionary, so no path
  // leads to it from the root.
  m_pDb->addOdDbObject(pLoose);
  OdDbObjectId const inLoose = pLoose->setAt(L"E", OdDbDictionary::createObject());
  QByteArray const saved = CWyVariant(inLoose).Save();
  // The path is a null text, yet the name E is still written. Load has to treat the missing path
  // as a failure, not as the root, where an E exists as well.
  EXPECT_EQ(saved.toHex(), record(qint32(8), QString(), QString("E")).toHex());
  EXPECT_TRUE(loaded(saved, &m_document).GetId().isNull());
}

TEST_F(WyVariantIdStream, WithoutDocumentOrDatabaseIdsLoadNull)
{
  QByteArray const saved = CWyVariant(addLayer(m_pDb, L"Walls")).Save();
  // The integer held before is replaced by a null id. The kind comes from the record, even if the
  // object cannot be found.
  EXPECT_TRUE(loaded(saved, nullptr, CWyVariant(1)).GetId().isNull());
  EXPECT_EQ(loaded(saved, nullptr).GetType(), CWyVariant::kTypeObjectId);
  CWyFakeDocument empty;
  EXPECT_TRUE(loaded(saved, &empty).GetId().isNull());
}

TEST_F(WyVariantIdStream, ALayerNameTheDocumentLacksResolvesToNull)
{
  EXPECT_TRUE(loaded(oracle("id_layer_walls"), &m_document).GetId().isNull());
}

TEST_F(WyVariantIdStream, IdsInsideCollectionsResolveWithTheSameDocument)
{
  OdDbObjectId const walls = addLayer(m_pDb, L"Walls");
  CWyVariant const tag(walls);
  CWyVariant const list(collectionOf({item(&tag, textVariant(L"Walls"))}, 0, false));
  CWyVariant const back = loaded(list.Save(), &m_document);
  // The id sits in a nested record, so Load must hand the document on when it reads the parts.
  EXPECT_EQ(back.GetCollection().m_Items.at(0).GetTag()->GetId(), walls);
}

TEST_F(WyVariantIdStream, OwnerSearchEndsInDictionariesThatOwnEachOther)
{
  OdDbObjectId const d1 = addDictionary(L"D1");
  OdDbObjectId const d2 = addDictionary(L"D2", d1);
  OdDbDictionary::cast(d2.openObject(OdDb::kForWrite))->setAt(L"BACK", d1.openObject(OdDb::kForWrite));
  OdDbDictionaryPtr const pRoot = OdDbDictionary::cast(m_pDb->getNamedObjectsDictionaryId().openObject());
  // These two checks confirm that the ring stands: D1 leads to D2, and D2 back to D1. Without it
  // the search below would end by itself and prove nothing.
  ASSERT_TRUE(pRoot->has(d1));
  ASSERT_TRUE(OdDbDictionary::cast(d2.openObject())->has(d1));
  CWyString path;
  // No entry has the null id, so the search cannot stop early and has to go through the whole
  // tree. It comes to an end only if dictionaries already visited are not entered again.
  EXPECT_FALSE(CWyVariant::BuildOwnerPath(pRoot, OdDbObjectId(), CWyString(), path));
  EXPECT_TRUE(path.isNull());
}

TEST_F(WyVariantIdStream, ResolvePathWalksFromTheRoot)
{
  OdDbObjectId const k1 = addDictionary(L"K1");
  OdDbObjectId const e = add(L"E", OdDbDictionary::createObject(), addDictionary(L"K2", k1));
  OdDbDictionaryPtr const pRoot = OdDbDictionary::cast(m_pDb->getNamedObjectsDictionaryId().openObject());
  EXPECT_EQ(CWyVariant::ResolvePath(pRoot, CWyString(L"\\K1\\K2"), CWyString(L"E")), e);
  EXPECT_EQ(CWyVariant::ResolvePath(pRoot, CWyString(L"\\\\K1\\\\K2\\"), CWyString(L"E")), e);
  // A lone separator stands for the root itself, so the name is looked up there directly.
  EXPECT_EQ(CWyVariant::ResolvePath(pRoot, CWyString(L"\\"), CWyString(L"K1")), k1);
  // K2 lies under K1, not under the root. The path is followed step by step, and a name found
  // deeper down does not count.
  EXPECT_TRUE(CWyVariant::ResolvePath(pRoot, CWyString(L"\\K2"), CWyString(L"E")).isNull());
  // The dictionaries on this path all exist; the missing entry X is what makes the result null.
  EXPECT_TRUE(CWyVariant::ResolvePath(pRoot, CWyString(L"\\K1\\K2\\E"), CWyString(L"X")).isNull());
  EXPECT_TRUE(CWyVariant::ResolvePath(OdDbDictionaryPtr(), CWyString(L"\\"), CWyString(L"K1")).isNull());
}
