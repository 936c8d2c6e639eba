/*
 * Tests result buffers, reference-counted links that each hold a type code, one value and a
 * pointer to the next link. The value tests set one kind and read it back as the same or another
 * kind, which shows where conversion happens and where an empty value is returned. The chain tests
 * rely on ownership: a link holds a reference to its successor, so keeping the first link keeps
 * the rest alive. Handles and ids additionally need a database to resolve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "db/core/DbDatabase.h"
#include "db/filer/DbDwgFiler.h"
#include "db/filer/ResBuf.h"

namespace
{
// Builds a chain in the order given, with ten times the code as the value, so code 1070 carries
// 10700 and links can be told apart by value. An empty list gives a null pointer.
OdResBufPtr chainOf(std::initializer_list<int> codes)
{
  OdResBufPtr pFirst;
  OdResBuf* pLast = nullptr;
  for (int code : codes)
  {
    OdResBufPtr pRb = OdResBuf::newRb(code);
    pRb->setInt32(code * 10);
    // The first buffer is kept in pFirst, which owns the chain. Later ones are hung on the last
    // link, and setNext returns the link just added, so pLast moves along. A raw pointer is enough
    // for it because the chain holds the references.
    pLast = pLast ? pLast->setNext(pRb) : (pFirst = pRb).get();
  }
  return pFirst;
}

// Walks raw pointers, so the caller must keep the first link alive meanwhile. A null start gives
// an empty list.
std::vector<int> codesOf(const OdResBuf* pRb)
{
  std::vector<int> codes;
  for (; pRb; pRb = pRb->next().get())
    codes.push_back(pRb->restype());
  return codes;
}
} // namespace

TEST(ResBufTest, NewBuffersAreCountedAndCarryTheirCode)
{
  const OdResBufPtr pEmpty = OdResBuf::createObject();
  EXPECT_EQ(pEmpty->restype(), OdResBuf::kRtNone);
  EXPECT_EQ(pEmpty->numRefs(), 1);
  EXPECT_TRUE(pEmpty->next().isNull());
  const OdResBufPtr pRb = OdResBuf::newRb(OdResBuf::kRtPoint3d);
  EXPECT_EQ(pRb->restype(), 5009);
  pRb->setPoint3d(OdGePoint3d(1, 2, 3));
  // Changing the code leaves the value alone: the point is still readable although 290 is a code
  // for bools.
  pRb->setRestype(290);
  EXPECT_EQ(pRb->restype(), 290);
  EXPECT_EQ(pRb->getPoint3d().z, 3.0);
  EXPECT_TRUE(pRb->isKindOf(OdResBuf::desc()));
}

TEST(ResBufTest, EachValueReadsBackAsItWasSet)
{
  // One buffer serves for all the values, so each setter also has to replace a value of another
  // kind left by the one before.
  const OdResBufPtr pRb = OdResBuf::newRb(1);
  pRb->setString(L"text \U0001F600");
  EXPECT_EQ(std::wstring(pRb->getString().c_str()), L"text \U0001F600");
  pRb->setBool(true);
  EXPECT_TRUE(pRb->getBool());
  pRb->setInt8(-128);
  EXPECT_EQ(pRb->getInt8(), -128);
  pRb->setInt16(-32768);
  EXPECT_EQ(pRb->getInt16(), -32768);
  pRb->setInt32(std::numeric_limits<OdInt32>::min());
  EXPECT_EQ(pRb->getInt32(), std::numeric_limits<OdInt32>::min());
  pRb->setInt64(std::numeric_limits<OdInt64>::max());
  EXPECT_EQ(pRb->getInt64(), std::numeric_limits<OdInt64>::max());
  // This number is below the normal range of a double, so it survives only if it is stored bit for
  // bit and not flushed to zero.
  pRb->setDouble(-1e-310);
  EXPECT_EQ(pRb->getDouble(), -1e-310);
  pRb->setPoint2d(OdGePoint2d(1.5, -2));
  EXPECT_EQ(pRb->getPoint2d().x, 1.5);
  EXPECT_EQ(pRb->getPoint2d().y, -2.0);
  pRb->setVector2d(OdGeVector2d(3, 4));
  EXPECT_EQ(pRb->getVector2d().y, 4.0);
  pRb->setVector3d(OdGeVector3d(0, 0, -1));
  EXPECT_EQ(pRb->getVector3d().z, -1.0);
  OdCmColor color;
  color.setRGB(1, 2, 3);
  pRb->setColor(color);
  EXPECT_TRUE(pRb->getColor() == color);
  pRb->setHandle(OdDbHandle(0xABCDEF));
  EXPECT_EQ(OdUInt64(pRb->getHandle()), 0xABCDEFu);
}

// Integers, bools and doubles read as each other; points and vectors,
// 2D and 3D, are one value; other pairings give the empty value.
TEST(ResBufTest, GettersOfAnotherKindConvertOrGiveTheEmptyValue)
{
  const OdResBufPtr pRb = OdResBuf::newRb(5010);
  pRb->setInt32(70000);
  // Narrowing keeps the low 16 bits: 70000 - 65536 is 4464.
  EXPECT_EQ(pRb->getInt16(), OdInt16(70000 - 65536));
  EXPECT_EQ(pRb->getDouble(), 70000.0);
  EXPECT_TRUE(pRb->getBool());
  EXPECT_TRUE(pRb->getString().isEmpty());
  EXPECT_EQ(pRb->getPoint3d().x, 0.0);
  EXPECT_TRUE(pRb->getColor() == OdCmColor());
  EXPECT_TRUE(pRb->getBinaryChunk().isEmpty());
  EXPECT_TRUE(pRb->getHandle().isNull());
  pRb->setInt8(-3);
  EXPECT_EQ(pRb->getInt32(), -3);
  EXPECT_EQ(pRb->getInt64(), -3);
  pRb->setBool(true);
  EXPECT_EQ(pRb->getInt16(), 1);
  EXPECT_EQ(pRb->getDouble(), 1.0);

  // Fractions are cut towards zero, so -2.9 gives -2. Values out of range stop at the nearest
  // limit and NaN gives 0; a plain cast would be undefined for these.
  const struct
  {
    double value;
    OdInt64 expected;
  } doubles[] = {{2.9, 2},
                 {-2.9, -2},
                 {1e300, std::numeric_limits<OdInt64>::max()},
                 {-1e300, std::numeric_limits<OdInt64>::min()},
                 {std::nan(""), 0}};
  for (const auto& c : doubles)
  {
    pRb->setDouble(c.value);
    EXPECT_EQ(pRb->getInt64(), c.expected) << c.value;
  }
  // The bool is taken from the double itself, not from its integer part, so 0.25 is true although
  // it reads as the integer 0.
  pRb->setDouble(0.25);
  EXPECT_TRUE(pRb->getBool());
  EXPECT_EQ(pRb->getInt32(), 0);

  // A 2D point gains z = 0 when read as 3D, and a 3D point read as 2D loses its z.
  pRb->setPoint2d(OdGePoint2d(3, 4));
  EXPECT_EQ(pRb->getPoint3d().z, 0.0);
  EXPECT_EQ(pRb->getVector3d().x, 3.0);
  EXPECT_EQ(pRb->getDouble(), 0.0);
  pRb->setPoint3d(OdGePoint3d(1, 2, 3));
  EXPECT_EQ(pRb->getPoint2d().y, 2.0);
  // Text is not parsed as a number, even when it consists of digits.
  pRb->setString(L"12");
  EXPECT_EQ(pRb->getInt32(), 0);
}

// A handle reads from its hexadecimal text, as handles are stored under
// code 5005; anything but one to sixteen hex digits is the null handle.
TEST(ResBufTest, AHandleReadsFromItsHexadecimalText)
{
  const OdResBufPtr pRb = OdResBuf::newRb(OdResBuf::kRtString);
  const OdDbHandle handle(0x1A2B3C4D5E6F7081ULL);
  pRb->setString(handle.ascii());
  EXPECT_EQ(pRb->getHandle(), handle);
  // Spaces are not trimmed, and the last text has 17 digits, one more than a 64-bit handle can
  // need. It is refused as a whole, not cut short.
  const struct
  {
    const wchar_t* text;
    OdUInt64 value;
  } texts[] = {{L"ff", 0xFF},  {L"0", 0},   {L"", 0},           {L" 1A", 0},
               {L"1A ", 0},    {L"xyz", 0}, {L"11112222333344445", 0}};
  for (const auto& c : texts)
  {
    pRb->setString(c.text);
    EXPECT_EQ(OdUInt64(pRb->getHandle()), c.value) << QString::fromWCharArray(c.text).toStdString();
  }
}

// An id is kept as it was set; a handle or its text resolves through
// the database given, and without one it is the null id.
TEST(ResBufTest, IdsAreKeptOrResolvedThroughTheDatabaseGiven)
{
  const OdDbDatabasePtr pDb(new OdRxObjectImpl<OdDbDatabase>(), kOdRxObjAttach);
  const OdDbObjectId layerZero = pDb->getLayerZeroId();
  ASSERT_FALSE(layerZero.isNull());
  const OdResBufPtr pRb = OdResBuf::newRb(330);
  pRb->setObjectId(layerZero);
  // A stored id needs no database to be read back, unlike the handle and the text tried below.
  EXPECT_EQ(pRb->getObjectId(nullptr), layerZero);
  EXPECT_EQ(pRb->getHandle(), layerZero.getHandle());

  pRb->setHandle(layerZero.getHandle());
  EXPECT_EQ(pRb->getObjectId(pDb), layerZero);
  EXPECT_TRUE(pRb->getObjectId(nullptr).isNull());
  pRb->setString(layerZero.getHandle().ascii());
  EXPECT_EQ(pRb->getObjectId(pDb), layerZero);
  // No object of the new database has this handle, and the lookup answers with the null id instead
  // of an error.
  pRb->setHandle(OdDbHandle(0xFFFFFFF0));
  EXPECT_TRUE(pRb->getObjectId(pDb).isNull());
}

// The binary chunk is a shared view of the buffer's bytes: no copy until one
// side writes.
TEST(ResBufTest, TheBinaryChunkSharesTheBuffersBytes)
{
  OdBinaryData bytes;
  for (OdUInt8 b : {1, 2, 3})
    bytes.append(b);
  const OdResBufPtr pRb = OdResBuf::newRb(310);
  pRb->setBinaryChunk(bytes);
  OdBinaryData view = pRb->getBinaryChunk();
  // Equal addresses prove that the storage is shared; comparing contents would also pass for a
  // copy.
  EXPECT_EQ(view.getPtr(), bytes.getPtr());
  EXPECT_EQ(pRb->getBinaryChunk().getPtr(), view.getPtr());
  // Writing through the view gives it storage of its own, so the buffer and the original array
  // still hold 1.
  view[0] = 9;
  EXPECT_EQ(pRb->getBinaryChunk()[0], 1);
  EXPECT_EQ(bytes[0], 1);
  pRb->setBinaryChunk(OdBinaryData());
  EXPECT_EQ(pRb->getBinaryChunk().size(), 0u);
}

TEST(ResBufTest, LinksFormAChain)
{
  const OdResBufPtr pFirst = OdResBuf::newRb(1);
  const OdResBufPtr pSecond = OdResBuf::newRb(40);
  EXPECT_EQ(pFirst->setNext(pSecond), pSecond.get());
  EXPECT_EQ(pFirst->next().get(), pSecond.get());
  // One reference is the local pointer and the other is the link from pFirst. Clearing the link
  // gives the second one back.
  EXPECT_EQ(pSecond->numRefs(), 2);
  pFirst->setNext(nullptr);
  EXPECT_EQ(pSecond->numRefs(), 1);
  EXPECT_EQ(codesOf(chainOf({1, 70, 5016, 10, 5017})), (std::vector<int>{1, 70, 5016, 10, 5017}));
}

// copyFrom makes an independent copy of the code, the value and the rest of
// the chain.
TEST(ResBufTest, CopyFromCopiesTheWholeChainApart)
{
  const OdResBufPtr pSource = chainOf({1001, 1000, 1070, 1040});
  const OdResBufPtr pCopy = OdResBuf::newRb(5);
  // The target starts with a tail of its own, which must be replaced and not kept behind the
  // copied links.
  pCopy->setNext(OdResBuf::newRb(99));
  pCopy->copyFrom(pSource);
  EXPECT_EQ(codesOf(pCopy), codesOf(pSource));
  const OdResBuf* pCopyLink = pCopy;
  for (const OdResBuf* pLink = pSource; pLink; pLink = pLink->next().get())
  {
    // Equal values in different objects: no link may be shared, or the edits below would reach the
    // source.
    EXPECT_NE(pCopyLink, pLink);
    EXPECT_EQ(pCopyLink->getInt32(), pLink->getInt32());
    pCopyLink = pCopyLink->next().get();
  }
  // The copy is changed and cut after its second link. The source still has 1000 * 10 = 10000
  // there and all four links.
  pCopy->next()->setInt32(-1);
  pCopy->next()->setNext(nullptr);
  EXPECT_EQ(pSource->next()->getInt32(), 10000);
  EXPECT_EQ(codesOf(pSource).size(), 4u);

  // A link of the buffer's own chain can be the source.
  pCopy->copyFrom(pCopy->next());
  // The source was the second link, held by the very chain that the copy replaces, so it has to
  // stay alive until it has been read. The first link now carries its code 1000 and value -1, and
  // nothing follows.
  EXPECT_EQ(codesOf(pCopy), std::vector<int>{1000});
  EXPECT_EQ(pCopy->getInt32(), -1);
}

TEST(ResBufTest, CopyFromSomethingElseThrows)
{
  const OdResBufPtr pRb = OdResBuf::newRb(1);
  pRb->setString(L"kept");
  // Null and an object of another class are refused with the same exception, and the text set
  // before is still there afterwards.
  EXPECT_THROW(pRb->copyFrom(nullptr), OdError_NotThatKindOfClass);
  EXPECT_THROW(pRb->copyFrom(OdDbDwgFiler::createObject()), OdError_NotThatKindOfClass);
  EXPECT_EQ(std::wstring(pRb->getString().c_str()), L"kept");
}
