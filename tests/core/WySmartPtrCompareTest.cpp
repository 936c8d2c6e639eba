#include <algorithm>
#include <climits>
#include <map>

#include "core/WySmartPtrCompare.h"
#include "db/entities/DbLine.h"

namespace
{
struct Pair
{
  OdRxObjectPtr low;
  OdRxObjectPtr high;
};

// Two lines, ordered by address.
Pair orderedPair()
{
  OdRxObjectPtr a = OdDbLine::createObject();
  OdRxObjectPtr b = OdDbLine::createObject();
  if (std::less<const OdRxObject*>()(b.get(), a.get()))
    std::swap(a, b);
  return {a, b};
}
} // namespace

TEST(WySmartPtrCompare, RunsOppositeToTheUsualSign)
{
  const Pair p = orderedPair();
  EXPECT_EQ(Compare(p.low, p.high), 0x7fffffff);
  EXPECT_EQ(Compare(p.high, p.low), INT_MIN);
  EXPECT_EQ(Compare(p.low, p.low), 0);
  EXPECT_EQ(Compare(OdRxObjectPtr(), OdRxObjectPtr()), 0);
  EXPECT_EQ(Compare(OdRxObjectPtr(), p.low), 0x7fffffff);
}

TEST(WySmartPtrCompare, LessIsAPositiveCompare)
{
  const Pair p = orderedPair();
  EXPECT_TRUE(p.low < p.high);
  EXPECT_FALSE(p.high < p.low);
  EXPECT_FALSE(p.low < p.low);
  EXPECT_TRUE(p.low == OdRxObjectPtr(p.low));
  EXPECT_TRUE(p.low != p.high);
}

TEST(WySmartPtrCompare, DatabaseObjectAndEntityPointersOrderTheSameWay)
{
  OdSmartPtr<OdDbEntity> a = OdDbLine::createObject();
  OdSmartPtr<OdDbEntity> b = OdDbLine::createObject();
  if (std::less<const OdDbEntity*>()(b.get(), a.get()))
    std::swap(a, b);
  EXPECT_EQ(Compare(a, b), 0x7fffffff);
  EXPECT_EQ(Compare(b, a), INT_MIN);
  EXPECT_TRUE(a < b);

  const OdSmartPtr<OdDbObject> objA = a;
  const OdSmartPtr<OdDbObject> objB = b;
  EXPECT_EQ(Compare(objA, objB), 0x7fffffff);
  EXPECT_EQ(Compare(objA, objA), 0);
  EXPECT_TRUE(objA < objB);
}

TEST(WySmartPtrCompare, KeysAMapByAddress)
{
  const Pair p = orderedPair();
  std::map<OdRxObjectPtr, int> byObject;
  byObject[p.high] = 2;
  byObject[p.low] = 1;
  byObject[p.low] = 3;
  ASSERT_EQ(byObject.size(), 2u);
  EXPECT_EQ(byObject.begin()->first.get(), p.low.get());
  EXPECT_EQ(byObject.begin()->second, 3);
}
