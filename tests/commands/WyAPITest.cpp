/*
 * Tests the conversion of record chains between their narrow and wide forms, and the static
 * helpers for names, points, matrices and record lookup. TestAPI plays the application: it maps
 * types to kinds, hands out counted blocks and can refuse one of them. A conversion test converts
 * a chain, often one from NarrowChain, compares the result, frees it through the same TestAPI and
 * expects no live block. The helper tests need no TestAPI, as those functions are static.
 */
#include "commands/WyAPI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/WyResultCodes.h"
#include "db/ids/DbObjectId.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "support/OracleTable.h"


namespace
{
// Codes as the application maps them: the kinds stand for themselves, a few
// DXF group codes take the kind of their value, anything else carries none.
int kindOf(int type)
{
  static const std::map<int, int> s_dxfKinds = {{1, 5005}, {10, 5009}, {40, 5001}, {70, 5003},
                                                {90, 5010}, {310, 5022}, {1005, 5023}};
  if (type >= 5001 && type <= 5010)
    return type;
  if (type == 5022 || type == 5023)
    return type;
  const auto it = s_dxfKinds.find(type);
  // Type 5016, the last one in NarrowChain, ends here with 0, so its record counts as carrying no
  // value and only the record itself is freed.
  return it == s_dxfKinds.end() ? 0 : it->second;
}

// Members of the packed narrow records are read by value: a reference to
// one would be misaligned.
template <class T>
T valueOf(T value)
{
  return value;
}

bool holdsText(int kind)
{
  return kind == WyQmtValueKind::kText || kind == WyQmtValueKind::kOtherText;
}

// The application's side: every block from malloc, counted, and allocation
// number failAt (counting from 0) refused.
class TestAPI : public CWyAPI
{
public:
  int TblObjName(const wchar_t*, const wchar_t*, unsigned long*) override { return WyResult::kFailed; }
  int GetValueKind(int type) override { return kindOf(type); }
  qmt_resbufW* NewResBufW(int type) override { return newRecord<qmt_resbufW>(type); }
  qmt_resbufA* NewResBufA(int type) override { return newRecord<qmt_resbufA>(type); }
  // One element more than the length, for the terminator: the 13 characters of NarrowChain's text
  // take 14.
  wchar_t* AllocTextW(int length) override { return take<wchar_t>(std::size_t(length) + 1); }
  char* AllocTextA(int length) override { return take<char>(std::size_t(length) + 1); }
  char* AllocBytes(int count) override { return take<char>(std::size_t(count)); }
  void FreeResBufW(qmt_resbufW* chain) override { freeChain(chain); }
  void FreeResBufA(qmt_resbufA* chain) override { freeChain(chain); }

  // Gives a record whose type and link alone are valid. The null link lets a chain be freed at any
  // stage of its building, and the garbage makes a value the conversion forgot to write show up in
  // a comparison.
  template <class Record>
  Record* newRecord(int type)
  {
    auto* record = take<Record>(1);
    if (!record)
      return nullptr;
    // Garbage in the value, as a real allocator leaves it.
    std::memset(static_cast<void*>(record), 0xA5, sizeof(Record));
    record->rbnext = nullptr;
    record->restype = short(type);
    return record;
  }

  template <class Record>
  void freeChain(Record* chain)
  {
    while (chain)
    {
      // The link and the kind are read before the record is given back, since nothing in it may be
      // touched afterwards.
      Record* next = chain->rbnext;
      const int kind = kindOf(chain->restype);
      // The kind decides whether the value owns a block. For a numeric kind the same bytes are no
      // pointer and must not reach free; a null text or buffer is passed over by give.
      if (holdsText(kind))
        give(chain->resval.rstring);
      if (kind == WyQmtValueKind::kBytes)
        give(chain->resval.rbinary.buf);
      give(chain);
      chain = next;
    }
  }

  template <class T>
  T* take(std::size_t count)
  {
    // Each request counts, a refused one too, so m_failAt 0 refuses the first and 2 the third.
    // Requests after the refused one succeed again.
    if (m_allocations++ == m_failAt)
      return nullptr;
    ++m_live;
    return static_cast<T*>(std::malloc(count * sizeof(T)));
  }

  void give(void* block)
  {
    // Null was never counted as live, so it must not lower the count.
    if (!block)
      return;
    --m_live;
    std::free(block);
  }

  // The count starts at 0 and goes up, so -1 matches no request and nothing is refused.
  int m_failAt = -1;
  int m_allocations = 0;
  // Blocks handed out and not yet given back. Above 0 at the end of a test means a leak, below 0 a
  // block given back twice or one that take did not hand out.
  int m_live = 0;
};

template <class Record>
std::size_t chainLength(const Record* chain)
{
  std::size_t n = 0;
  for (; chain; chain = chain->rbnext)
    ++n;
  return n;
}

// A narrow chain of one record of every kind, values set by the test, texts
// and bytes in the test's own buffers.
struct NarrowChain
{
  // The links point into this vector, and two values point at the members below. Growing the
  // vector or copying the struct would leave them aimed at the old storage; a test that shortens
  // the vector must also cut the link of the new last record.
  std::vector<qmt_resbufA> records;
  std::string text = "Layer \"0\" 1/2";
  // Zero bytes from the second place on, so a copy made as text would stop after one byte instead
  // of ten.
  char bytes[10] = {1, 0, 2, 0, 0, 3, '\xff', 0, 4, 0};

  NarrowChain()
  {
    const short types[] = {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5022, 5023, 5016};
    records.resize(std::size(types));
    for (std::size_t i = 0; i < records.size(); ++i)
    {
      // A fill other than zero makes unset parts visible. The third double of the 5002 record
      // stays garbage, for example, and the wide form must still show 0.0 there.
      std::memset(static_cast<void*>(&records[i]), 0x5A, sizeof(qmt_resbufA));
      records[i].restype = types[i];
      records[i].rbnext = i + 1 < records.size() ? &records[i + 1] : nullptr;
    }
    records[0].resval.rreal = -2.5;
    records[1].resval.rpoint[0] = 1.25;
    records[1].resval.rpoint[1] = -7.0;
    records[2].resval.rint = -32768;
    records[3].resval.rreal = 3.14159;
    records[4].resval.rstring = text.data();
    records[5].resval.rlname[0] = 0;
    records[5].resval.rlname[1] = 0x7F001234;
    records[6].resval.rlname[0] = 0x55AA00FF00;
    records[6].resval.rlname[1] = 1;
    // NaN is unequal even to itself, so a round trip of this record can be checked by its bytes
    // only.
    records[7].resval.rreal = std::numeric_limits<double>::quiet_NaN();
    records[8].resval.rpoint[0] = 1e300;
    records[8].resval.rpoint[1] = -0.0;
    records[8].resval.rpoint[2] = 4.0;
    records[9].resval.rlong = -123456789;
    records[10].resval.rbinary.clen = short(sizeof bytes);
    records[10].resval.rbinary.buf = bytes;
    // A text kind without a text: the conversion has to pass the null on and allocate nothing for
    // it.
    records[11].resval.rstring = nullptr;
  }
};

// The bytes of the value that the record's kind uses.
template <class Record>
std::string valueBytes(const Record& r)
{
  // Comparing bytes lets NaN match itself and tells -0.0 from 0.0, which a comparison of doubles
  // would not.
  auto raw = [](const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); };
  switch (kindOf(r.restype))
  {
  case 5001:
  case 5004:
  case 5008:
    return raw(&r.resval.rreal, 8);
  case 5002:
    // Two doubles only: the third is garbage in the source and 0.0 after the round trip, so
    // including it would make equal points differ.
    return raw(r.resval.rpoint, 16);
  case 5009:
    return raw(r.resval.rpoint, 24);
  case 5003:
    return raw(&r.resval.rint, 2);
  case 5010:
    return raw(&r.resval.rlong, sizeof r.resval.rlong);
  case 5006:
  case 5007:
    return raw(r.resval.rlname, 16);
  case 5005:
  case 5023:
    // The marker keeps a null text apart from an empty one. Texts are compared by content, as each
    // conversion makes its own copy.
    return r.resval.rstring ? raw(r.resval.rstring, std::strlen(r.resval.rstring)) : std::string("<null>");
  case 5022:
    // The count goes in front, so chunks of different declared lengths cannot compare equal.
    return std::to_string(r.resval.rbinary.clen) + ":" + raw(r.resval.rbinary.buf, std::size_t(r.resval.rbinary.clen));
  default:
    return std::string();
  }
}

TEST(WyAPIConversion, NarrowToWideToNarrowKeepsEveryKind)
{
  TestAPI api;
  NarrowChain source;
  qmt_resbufW* wide = api.ConvertToW(&source.records[0], 0);
  ASSERT_EQ(chainLength(wide), source.records.size());

  const qmt_resbufW* w = wide;
  EXPECT_EQ(w->resval.rreal, -2.5);
  w = w->rbnext;
  EXPECT_EQ(w->resval.rpoint[0], 1.25);
  EXPECT_EQ(w->resval.rpoint[1], -7.0);
  EXPECT_EQ(w->resval.rpoint[2], 0.0) << "the wide form's third double of a 2D point";
  w = w->rbnext;
  EXPECT_EQ(w->resval.rint, -32768);
  // Two links on, from the 5003 record to the text. The 5004 record between them is checked by the
  // byte comparison after the way back.
  w = w->rbnext->rbnext;
  EXPECT_EQ(std::wstring(w->resval.rstring), L"Layer \"0\" 1/2");
  w = w->rbnext;
  EXPECT_EQ(w->resval.rlname[1], 0x7F001234u);
  w = w->rbnext;
  EXPECT_EQ(w->resval.rlname[0], 0x55AA00FF00u);
  EXPECT_EQ(w->resval.rlname[1], 1u);
  w = w->rbnext;
  EXPECT_TRUE(std::isnan(w->resval.rreal));
  w = w->rbnext->rbnext;
  EXPECT_EQ(w->resval.rlong, -123456789);
  w = w->rbnext;
  ASSERT_EQ(w->resval.rbinary.clen, 10);
  EXPECT_EQ(std::memcmp(w->resval.rbinary.buf, source.bytes, 10), 0) << "zero bytes inside the chunk";
  // The chunk must be a copy: freeing the wide chain frees its buffer, and the source's array did
  // not come from malloc.
  EXPECT_NE(w->resval.rbinary.buf, source.bytes);
  w = w->rbnext;
  EXPECT_EQ(w->resval.rstring, nullptr) << "a null text stays null";

  // The way back starts from the wide chain, so a value lost in either direction shows against the
  // source.
  qmt_resbufA* narrow = api.ConvertToA(wide, 0);
  ASSERT_EQ(chainLength(narrow), source.records.size());
  std::size_t i = 0;
  for (const qmt_resbufA* a = narrow; a; a = a->rbnext, ++i)
  {
    EXPECT_EQ(a->restype, source.records[i].restype);
    EXPECT_EQ(valueBytes(*a), valueBytes(source.records[i])) << "kind " << a->restype;
  }
  api.FreeResBufW(wide);
  api.FreeResBufA(narrow);
  EXPECT_EQ(api.m_live, 0);
}

TEST(WyAPIConversion, CountLimitsTheRecords)
{
  NarrowChain source;
  source.records.resize(5);
  // Shortening the vector leaves this link pointing at a removed record, so the chain has to be
  // ended by hand.
  source.records[4].rbnext = nullptr;
  const struct
  {
    // A positive count is an upper limit: 2 converts two records, while 10 stops at the chain's
    // end after five. Zero and negative counts set no limit.
    int count;
    std::size_t expected;
  } cases[] = {{2, 2}, {1, 1}, {5, 5}, {10, 5}, {0, 5}, {-3, 5}};
  for (const auto& c : cases)
  {
    TestAPI api;
    qmt_resbufW* wide = api.ConvertToW(&source.records[0], c.count);
    EXPECT_EQ(chainLength(wide), c.expected) << c.count;
    qmt_resbufA* back = api.ConvertToA(wide, c.count);
    EXPECT_EQ(chainLength(back), c.expected) << c.count;
    api.FreeResBufW(wide);
    api.FreeResBufA(back);
    EXPECT_EQ(api.m_live, 0);
  }
  TestAPI api;
  EXPECT_EQ(api.ConvertToW(nullptr, 0), nullptr);
  EXPECT_EQ(api.ConvertToA(nullptr, 3), nullptr);
  // Null for a null chain is the regular answer and not a failure, so not even a first block may
  // be asked for.
  EXPECT_EQ(api.m_allocations, 0);
}

TEST(WyAPIConversion, Int32KindSignExtendsAndTruncates)
{
  // Each row holds the 64-bit input, the value expected in the narrow record and the value
  // expected after widening that again. The third may differ from the first, because the narrow
  // field cannot hold every input.
  for (const OracleRecord& r : oracleRecords("qmt_int32_kinds.txt"))
  {
    const long long value = r.integer(0);
    TestAPI api;
    qmt_resbufW wide{};
    wide.restype = 5010;
    wide.resval.rlong = value;
    qmt_resbufA* narrow = api.ConvertToA(&wide, 0);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(valueOf(narrow->resval.rlong), r.integer(1)) << value;
    qmt_resbufW* widened = api.ConvertToW(narrow, 0);
    ASSERT_NE(widened, nullptr);
    EXPECT_EQ(widened->resval.rlong, r.integer(2)) << value;
    api.FreeResBufA(narrow);
    api.FreeResBufW(widened);
  }
}

TEST(WyAPIConversion, WideTwoDimensionalPointLosesItsThirdValue)
{
  TestAPI api;
  qmt_resbufW wide{};
  wide.restype = 5002;
  wide.resval.rpoint[0] = 3.0;
  wide.resval.rpoint[1] = 4.0;
  // A value that would be noticed if copied. The new record starts as garbage, so the 0.0 expected
  // below must have been written by the conversion.
  wide.resval.rpoint[2] = 99.0;
  qmt_resbufA* narrow = api.ConvertToA(&wide, 0);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(valueOf(narrow->resval.rpoint[0]), 3.0);
  EXPECT_EQ(valueOf(narrow->resval.rpoint[1]), 4.0);
  EXPECT_EQ(valueOf(narrow->resval.rpoint[2]), 0.0);
  api.FreeResBufA(narrow);
}

TEST(WyAPIConversion, TextsEndAtTheirFirstTerminator)
{
  TestAPI api;
  // Six elements: the text goes on after its first terminator, and the conversion must not see
  // that part. Type 1 is a group code of kind 5005, so it is treated as a text.
  wchar_t text[] = L"ab\0cd";
  qmt_resbufW wide{};
  wide.restype = 1;
  wide.resval.rstring = text;
  qmt_resbufA* narrow = api.ConvertToA(&wide, 0);
  ASSERT_NE(narrow, nullptr);
  EXPECT_STREQ(narrow->resval.rstring, "ab");
  api.FreeResBufA(narrow);
  EXPECT_EQ(api.m_live, 0);
}

// Every allocation of a mixed chain refused in turn: the result is null and
// nothing is left allocated.
TEST(WyAPIConversion, FailedRoomFreesThePartialChain)
{
  NarrowChain source;
  TestAPI counting;
  qmt_resbufW* whole = counting.ConvertToW(&source.records[0], 0);
  // The unrefused run tells how many requests the chain needs, which is the number of rounds for
  // the loop below.
  const int allocations = counting.m_allocations;
  counting.FreeResBufW(whole);
  // More requests than the 13 records, because the text and the chunk take blocks of their own.
  // The loop therefore also refuses a block in the middle of a record, when that record is already
  // allocated.
  ASSERT_GT(allocations, int(source.records.size()));
  for (int failAt = 0; failAt < allocations; ++failAt)
  {
    TestAPI api;
    api.m_failAt = failAt;
    EXPECT_EQ(api.ConvertToW(&source.records[0], 0), nullptr) << failAt;
    EXPECT_EQ(api.m_live, 0) << failAt;
  }
}

TEST(WyAPIConversion, ChunkCountWithoutBytesFails)
{
  TestAPI api;
  NarrowChain source;
  // The count stays at 10, so the chunk promises bytes it does not have. The whole conversion
  // fails, and the ten records before it have to be freed.
  source.records[10].resval.rbinary.buf = nullptr;
  EXPECT_EQ(api.ConvertToW(&source.records[0], 0), nullptr);
  EXPECT_EQ(api.m_live, 0);

  qmt_resbufW empty{};
  empty.restype = 310;
  empty.resval.rbinary.clen = 0;
  // With a count of 0 the pointer is not to be read, so any address that is not null will do; the
  // converted record must have null instead of it.
  empty.resval.rbinary.buf = reinterpret_cast<char*>(&empty);
  qmt_resbufA* narrow = api.ConvertToA(&empty, 0);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(valueOf(narrow->resval.rbinary.clen), 0);
  EXPECT_EQ(valueOf(narrow->resval.rbinary.buf), nullptr);
  api.FreeResBufA(narrow);
}

TEST(WyAPIConversion, LongChainsAreWalkedInALoop)
{
  // Converting or freeing with one call level for each record would need 100000 stack frames here.
  std::vector<qmt_resbufA> records(100000);
  for (std::size_t i = 0; i < records.size(); ++i)
  {
    records[i].restype = 5003;
    // The cast wraps above 32767, so 40000 becomes -25536. Only the length is checked, so the
    // values need not be distinct.
    records[i].resval.rint = short(i);
    records[i].rbnext = i + 1 < records.size() ? &records[i + 1] : nullptr;
  }
  TestAPI api;
  qmt_resbufW* wide = api.ConvertToW(&records[0], 0);
  EXPECT_EQ(chainLength(wide), records.size());
  api.FreeResBufW(wide);
  EXPECT_EQ(api.m_live, 0);
}

TEST(WyAPIConversion, OneRecordFillsTheTargetAndConvertsTheRest)
{
  NarrowChain source;
  TestAPI api;
  qmt_resbufW target{};
  // This form fills a record the caller owns and allocates only its text and the records after it:
  // from index 4 of 13, eight follow.
  EXPECT_TRUE(api.ConvertToW(source.records[4], target));
  EXPECT_EQ(target.restype, 5005);
  EXPECT_EQ(std::wstring(target.resval.rstring), L"Layer \"0\" 1/2");
  EXPECT_EQ(chainLength(target.rbnext), source.records.size() - 5);
  // The target lives on the stack, so freeing starts at the record behind it, and its text is
  // given back on its own.
  api.FreeResBufW(target.rbnext);
  api.give(target.resval.rstring);

  // The copy has a null link and a type without a value, so nothing but the target's type is there
  // to convert.
  qmt_resbufA last = source.records.back();
  qmt_resbufW untouched{};
  untouched.rbnext = &target;
  EXPECT_TRUE(api.ConvertToW(last, untouched));
  EXPECT_EQ(untouched.rbnext, &target) << "a last record leaves the next pointer alone";

  TestAPI refusing;
  // The caller supplies the record, so the first request is the one for the text. Its refusal must
  // leave a null text and not a stray pointer.
  refusing.m_failAt = 0;
  qmt_resbufA narrow{};
  qmt_resbufW wide{};
  wide.restype = 5005;
  wchar_t text[] = L"x";
  wide.resval.rstring = text;
  EXPECT_FALSE(refusing.ConvertToA(wide, narrow));
  EXPECT_EQ(valueOf(narrow.resval.rstring), nullptr);
  EXPECT_EQ(refusing.m_live, 0);
}

// Makes an id out of a plain number. The address belongs to no object, so such ids may be compared
// but not opened.
OdDbObjectId idAt(unsigned long value)
{
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(value));
}

TEST(WyAPI, GetObjectIdOfTwoWordNames)
{
  struct
  {
    const char* name;
    bool nullName;
    // A first word of 0 marks an entity name with the id in the second word; both 0 fail. A set in
    // the first word with 1 in the second succeeds with the null id, as does a null name.
    unsigned long words[2];
    int expectedResult;
    bool idChanged;
    unsigned long expectedId;
  } cases[] = {
    {"entity name", false, {0, 0x5000}, WyResult::kOk, true, 0x5000},
    {"entity name of the null id", false, {0, 0}, WyResult::kFailed, false, 0},
    {"selection-set name", false, {0x7000, 1}, WyResult::kOk, true, 0},
    {"null name", true, {0, 0}, WyResult::kOk, true, 0},
  };
  for (const auto& c : cases)
  {
    // Starting from an id that is not null tells one left alone from one set to null.
    OdDbObjectId id = idAt(0x1234);
    EXPECT_EQ(CWyAPI::GetObjectId(c.nullName ? nullptr : c.words, id), c.expectedResult) << c.name;
    EXPECT_EQ(id, c.idChanged ? idAt(c.expectedId) : idAt(0x1234)) << c.name;
  }
}

TEST(WyAPI, EntityAndSelectionSetNames)
{
  // Both words start with a value no result has, so each must really be written.
  unsigned long name[2] = {7, 7};
  EXPECT_EQ(CWyAPI::GetADSName(idAt(0x9000), name), WyResult::kOk);
  EXPECT_EQ(name[0], 0u);
  EXPECT_EQ(name[1], 0x9000u);
  OdDbObjectId id;
  EXPECT_EQ(CWyAPI::GetObjectId(name, id), WyResult::kOk);
  EXPECT_EQ(id, idAt(0x9000));
  EXPECT_EQ(CWyAPI::GetSSPtr(name), nullptr) << "an entity name names no set";
  EXPECT_EQ(CWyAPI::GetADSName(id, nullptr), WyResult::kFailed);

  // The number stands in for an address; the set is only passed on and compared, never used.
  auto* pSet = reinterpret_cast<CWySelectionSet*>(0x40000);
  EXPECT_EQ(CWyAPI::GetSSName(pSet, name), WyResult::kOk);
  EXPECT_EQ(name[0], 0x40000u);
  EXPECT_EQ(name[1], 1u);
  EXPECT_EQ(CWyAPI::GetSSPtr(name), pSet);
  // The call fails but still clears both words, so the name of the earlier set cannot be resolved
  // from them afterwards.
  EXPECT_EQ(CWyAPI::GetSSName(nullptr, name), WyResult::kFailed);
  EXPECT_EQ(name[0], 0u);
  EXPECT_EQ(name[1], 0u);
  EXPECT_EQ(CWyAPI::GetSSPtr(name), nullptr);
  EXPECT_EQ(CWyAPI::GetSSPtr(nullptr), nullptr);
  EXPECT_EQ(CWyAPI::GetSSName(pSet, nullptr), WyResult::kFailed);
}

TEST(WyAPI, PointsAsArrays)
{
  // The nines show that a 2D point also writes the third place, as 0.0.
  double values[3] = {9, 9, 9};
  EXPECT_EQ(CWyAPI::GetPointQMT(OdGePoint2d(1.5, -2.0), values), WyResult::kOk);
  EXPECT_EQ(values[0], 1.5);
  EXPECT_EQ(values[1], -2.0);
  EXPECT_EQ(values[2], 0.0);
  EXPECT_EQ(CWyAPI::GetPointQMT(OdGeVector3d(4, 5, 6), values), WyResult::kOk);
  EXPECT_EQ(values[2], 6.0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Coordinates pass through unjudged: NaN, a huge number and a negative zero all arrive, and the
  // call still succeeds.
  const double in[3] = {nan, 1e308, -0.0};
  OdGePoint3d point;
  EXPECT_EQ(CWyAPI::GetPoint3D(in, point), WyResult::kOk);
  EXPECT_TRUE(std::isnan(point.x));
  EXPECT_EQ(point.y, 1e308);
  // The sign has to be asked for, because -0.0 compares equal to 0.0.
  EXPECT_TRUE(std::signbit(point.z));
  OdGeVector3d vector;
  EXPECT_EQ(CWyAPI::GetPoint3D(nullptr, vector), WyResult::kFailed);
  EXPECT_EQ(CWyAPI::GetPoint3D(nullptr, point), WyResult::kFailed);
  EXPECT_EQ(CWyAPI::GetPointQMT(point, nullptr), WyResult::kFailed);
}

// The classic interface keeps a matrix row by row with the translation in
// the last column, as the SDK's matrix does.
TEST(WyAPI, MatricesKeepTheirLayoutBothWays)
{
  OdGeMatrix3d matrix;
  matrix.setCoordSystem(OdGePoint3d(10, 20, 30), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  // An entry off the diagonal whose mirror entry is 0, so swapped rows and columns would be
  // noticed.
  matrix(0, 1) = 0.5;
  matrix(2, 0) = std::numeric_limits<double>::quiet_NaN();
  double values[4][4] = {};
  EXPECT_EQ(CWyAPI::GetMatrixQMT(matrix, values), WyResult::kOk);
  EXPECT_EQ(values[0][3], 10.0);
  EXPECT_EQ(values[1][3], 20.0);
  EXPECT_EQ(values[2][3], 30.0);
  EXPECT_EQ(values[0][1], 0.5);
  EXPECT_EQ(values[3][3], 1.0);

  OdGeMatrix3d back;
  EXPECT_EQ(CWyAPI::GetMatrix3D(values, back), WyResult::kOk);
  // All 16 entries are compared, with NaN on both sides counted as equal because == would refuse
  // it.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_TRUE(back(r, c) == matrix(r, c) || (std::isnan(matrix(r, c)) && std::isnan(back(r, c)))) << r << "," << c;
  EXPECT_EQ(CWyAPI::GetMatrix3D(nullptr, back), WyResult::kFailed);
  EXPECT_EQ(CWyAPI::GetMatrixQMT(matrix, nullptr), WyResult::kFailed);
}

TEST(WyAPI, GetResBufFindsTheFirstRecordOfAType)
{
  qmt_resbufW records[3] = {};
  records[0].restype = 5003;
  records[0].rbnext = &records[1];
  records[1].restype = 5005;
  records[1].rbnext = &records[2];
  // A second record of the same type, so the search has to stop at the first match.
  records[2].restype = 5005;
  qmt_resbufW* found = nullptr;
  EXPECT_EQ(CWyAPI::GetResBuf(records, 5005, found), WyResult::kOk);
  EXPECT_EQ(found, &records[1]);
  EXPECT_EQ(CWyAPI::GetResBuf(records, 5001, found), WyResult::kFailed);
  EXPECT_EQ(found, nullptr);
  // Set to a record again, so the null expected below proves that a failed search clears the
  // result.
  found = records;
  EXPECT_EQ(CWyAPI::GetResBuf(nullptr, 5003, found), WyResult::kFailed);
  EXPECT_EQ(found, nullptr);
}
} // namespace
