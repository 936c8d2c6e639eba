#include <gtest/gtest.h>

#include <cstring>

#include "cm/CmColor.h"
#include "core/WyVariant.h"

namespace
{
CWyVariant textVariant(wchar_t const* text)
{
  return CWyVariant(CWyString(text));
}

std::wstring textOf(CWyVariant const& variant)
{
  return variant.GetString().wide_strU();
}

OdCmColor indexColor(OdInt16 index)
{
  OdCmColor color;
  color.setColorIndex(index);
  return color;
}

CWyVariantCollection collectionOf(std::initializer_list<CWyVariantCollectionElement> items, int active)
{
  CWyVariantCollection collection;
  collection.m_Items.assign(items);
  collection.m_nActiveIndex = active;
  return collection;
}
} // namespace

// ---------------------------------------------------------------- construction and access

TEST(WyVariant, DefaultIsNullWithInitialFields)
{
  CWyVariant const v;
  EXPECT_TRUE(v.IsNull());
  EXPECT_EQ(v.GetType(), CWyVariant::kTypeNull);
  EXPECT_TRUE(v.GetString().isEmpty());
  EXPECT_EQ(v.GetDouble(), 0.0);
  EXPECT_TRUE(v.UseUnitsConversion());
  EXPECT_TRUE(v.GetId().isNull());
  int size = 99;
  EXPECT_EQ(v.GetVoid(&size), nullptr);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(v.GetVoid(nullptr), nullptr);
}

TEST(WyVariant, NullPointerConstructsNullAndNullsCompareEqual)
{
  CWyVariant const fromNull(static_cast<CWyVariant const*>(nullptr));
  EXPECT_TRUE(fromNull.IsNull());
  EXPECT_EQ(fromNull, CWyVariant());
  EXPECT_EQ(fromNull, CWyVariant::kNull);
  EXPECT_NE(fromNull, CWyVariant(0));
  CWyVariant const seven(7);
  EXPECT_EQ(CWyVariant(&seven), seven);
}

TEST(WyVariant, EveryTypedConstructorSetsItsTagAndKeepsTheUnitsFlag)
{
  unsigned char const bytes[] = {1, 2};
  struct Case
  {
    CWyVariant variant;
    int type;
  };
  Case const cases[] = {
    {CWyVariant(bytes, 2), CWyVariant::kTypeVoid},
    {CWyVariant(1.0, true), CWyVariant::kTypeDouble},
    {textVariant(L"a"), CWyVariant::kTypeString},
    {CWyVariant(1), CWyVariant::kTypeInt32},
    {CWyVariant(indexColor(1)), CWyVariant::kTypeColor},
    {CWyVariant(CWyVariantCollection()), CWyVariant::kTypeCollection},
    {CWyVariant(CWyVariantCollectionElement()), CWyVariant::kTypeCollectionElement},
    {CWyVariant(OdDbObjectId()), CWyVariant::kTypeObjectId},
    {CWyVariant(OdGePoint2d(1, 2)), CWyVariant::kTypePoint2d},
    {CWyVariant(OdGePoint3d(1, 2, 3)), CWyVariant::kTypePoint3d},
    {CWyVariant(OdCmTransparency(OdUInt8(7))), CWyVariant::kTypeTransparency},
  };
  for (Case const& c : cases)
  {
    EXPECT_EQ(c.variant.GetType(), c.type);
    EXPECT_TRUE(c.variant.UseUnitsConversion()) << c.type;
  }
  EXPECT_FALSE(CWyVariant(1.0, false).UseUnitsConversion());
}

TEST(WyVariant, TheTagAloneDecidesWhatAGetterAnswers)
{
  EXPECT_EQ(CWyVariant(3.0, true).GetInt32(), 0);
  EXPECT_EQ(CWyVariant(3).GetDouble(), 0.0);
  CWyVariant const other(3);
  EXPECT_EQ(&other.GetColor(), &CWyVariant(4).GetColor());
  EXPECT_EQ(other.GetColor(), OdCmColor());
  EXPECT_EQ(other.GetTransparency().serializeOut(), 0u);
  EXPECT_EQ(&other.GetId(), &OdDbObjectId::kNull);
  EXPECT_EQ(&other.GetPoint2d(), &OdGePoint2d::kOrigin);
  EXPECT_EQ(&other.GetPoint3d(), &OdGePoint3d::kOrigin);
  EXPECT_EQ(&other.GetCollection(), &CWyVariant::m_NullCollection);
  EXPECT_EQ(&other.GetCollectionElement(), &CWyVariant::m_NullCollectionElement);
  EXPECT_EQ(CWyVariant::m_NullCollection.m_nActiveIndex, -1);
  EXPECT_FALSE(CWyVariant::m_NullCollection.m_bFlag);
  EXPECT_TRUE(CWyVariant::m_NullCollection.m_Items.empty());
  EXPECT_EQ(CWyVariant::m_NullCollectionElement.GetTag(), nullptr);
  EXPECT_EQ(CWyVariant::m_NullCollectionElement.GetValue(), nullptr);
  EXPECT_STREQ(CWyVariant::varies, "*VARIES*");
}

TEST(WyVariant, GetStringByTag)
{
  unsigned char const bytes[] = {'a', 'b'};
  struct Case
  {
    CWyVariant variant;
    wchar_t const* text;
  };
  Case const cases[] = {
    {CWyVariant(2.5, false), L"2.5000"},
    {CWyVariant(-1.0 / 3.0, true), L"-0.3333"},
    {CWyVariant(-7), L"-7"},
    {textVariant(L"ab"), L"ab"},
    {CWyVariant(indexColor(1)), L"Red"},
    {CWyVariant(), L""},
    {CWyVariant(bytes, 2), L""},
    {CWyVariant(OdDbObjectId()), L""},
    {CWyVariant(OdGePoint2d(1, 2)), L""},
    {CWyVariant(OdGePoint3d(1, 2, 3)), L""},
    {CWyVariant(OdCmTransparency(OdUInt8(7))), L""},
    {CWyVariant(CWyVariantCollectionElement(CWyVariant(1), textVariant(L"x"))), L""},
  };
  for (Case const& c : cases)
    EXPECT_EQ(textOf(c.variant), c.text) << c.variant.GetType();
}

TEST(WyVariant, CollectionTextIsTheActiveItemsValueInsideTheBounds)
{
  CWyVariantCollection collection = collectionOf(
    {CWyVariantCollectionElement(CWyVariant(1), textVariant(L"one")),
     CWyVariantCollectionElement(CWyVariant(2), CWyVariant(2.0, true))},
    1);
  EXPECT_EQ(textOf(CWyVariant(collection)), L"2.0000");
  for (int outside : {-1, 2, 100})
  {
    collection.m_nActiveIndex = outside;
    EXPECT_EQ(textOf(CWyVariant(collection)), L"") << outside;
  }
  collection.m_Items.emplace_back();
  collection.m_nActiveIndex = 2; // an item without a value
  EXPECT_EQ(textOf(CWyVariant(collection)), L"");
}

// ---------------------------------------------------------------- byte blocks

TEST(WyVariant, ByteBlockIsOwnedAndCopiedIntoABlockOfItsOwn)
{
  unsigned char bytes[] = {0, 1, 2, 3};
  CWyVariant* pOriginal = new CWyVariant(bytes, 4);
  bytes[0] = 9; // the variant copied the bytes
  CWyVariant const copy(*pOriginal);
  int size = 0;
  EXPECT_NE(copy.GetVoid(&size), pOriginal->GetVoid(nullptr));
  delete pOriginal;
  unsigned char const expected[] = {0, 1, 2, 3};
  ASSERT_EQ(size, 4);
  EXPECT_EQ(std::memcmp(copy.GetVoid(nullptr), expected, 4), 0);
}

TEST(WyVariant, ByteBlocksCompareByCountAndBytes)
{
  unsigned char const a[] = {1, 2, 3};
  unsigned char const b[] = {1, 2, 4};
  EXPECT_EQ(CWyVariant(a, 3), CWyVariant(a, 3));
  EXPECT_NE(CWyVariant(a, 3), CWyVariant(b, 3));
  EXPECT_NE(CWyVariant(a, 3), CWyVariant(a, 2));
  EXPECT_EQ(CWyVariant(a, 0), CWyVariant(b, 0));
}

TEST(WyVariant, AssignmentReplacesABlockAndTakesOneOver)
{
  unsigned char const bytes[] = {5, 6};
  CWyVariant v(bytes, 2);
  v = CWyVariant(3);
  EXPECT_EQ(v.GetInt32(), 3);
  EXPECT_EQ(v.GetVoid(nullptr), nullptr);
  v = CWyVariant(bytes, 2);
  v.SetValue(v);
  EXPECT_EQ(v, CWyVariant(bytes, 2));
}

// ---------------------------------------------------------------- equality

TEST(WyVariant, NumbersAreEqualWithinTheToleranceWhateverTheirUnitsFlags)
{
  CWyVariant const one(1.0, true);
  EXPECT_EQ(one, CWyVariant(1.0 + 5e-11, false));
  EXPECT_EQ(one, CWyVariant(1.0 - 5e-11, true));
  EXPECT_NE(one, CWyVariant(1.0 + 2e-10, true));
  EXPECT_NE(one, CWyVariant(1.0 - 2e-10, true));
  EXPECT_NE(one, CWyVariant(1));
}

TEST(WyVariant, EqualityOfTheOtherKinds)
{
  EXPECT_EQ(textVariant(L"ab"), textVariant(L"ab"));
  EXPECT_NE(textVariant(L"ab"), textVariant(L"AB"));
  EXPECT_EQ(CWyVariant(4), CWyVariant(4));
  EXPECT_NE(CWyVariant(4), CWyVariant(5));
  EXPECT_EQ(CWyVariant(indexColor(3)), CWyVariant(indexColor(3)));
  EXPECT_NE(CWyVariant(indexColor(3)), CWyVariant(indexColor(4)));
  EXPECT_EQ(CWyVariant(OdCmTransparency(OdUInt8(7))), CWyVariant(OdCmTransparency(OdUInt8(7))));
  EXPECT_NE(CWyVariant(OdCmTransparency(OdUInt8(7))),
            CWyVariant(OdCmTransparency(OdCmTransparency::kByBlock)));
  EXPECT_EQ(CWyVariant(OdDbObjectId()), CWyVariant(OdDbObjectId::kNull));
}

TEST(WyVariant, PointsCompareByCoordinatesWithinTheTolerance)
{
  CWyVariant const p2(OdGePoint2d(3, 4));
  EXPECT_EQ(p2, CWyVariant(p2));
  EXPECT_EQ(p2, CWyVariant(OdGePoint2d(3 + 5e-11, 4)));
  EXPECT_NE(p2, CWyVariant(OdGePoint2d(3, 4 + 2e-10)));
  CWyVariant const p3(OdGePoint3d(3, 4, 5));
  EXPECT_EQ(p3, CWyVariant(p3));
  EXPECT_NE(p3, CWyVariant(OdGePoint3d(3, 4, 5 + 2e-10)));
  EXPECT_NE(CWyVariant(OdGePoint3d(3, 4, 0)), p2);
}

TEST(WyVariant, ElementVariantsCompareByTheirTagsAlone)
{
  auto element = [](CWyVariant const* pTag, CWyVariant const& value) {
    CWyVariantCollectionElement e;
    if (pTag)
      e.SetTag(*pTag);
    e.SetValue(value);
    return CWyVariant(e);
  };
  CWyVariant const one(1);
  CWyVariant const two(2);
  EXPECT_EQ(element(&one, textVariant(L"a")), element(&one, textVariant(L"b")));
  EXPECT_NE(element(&one, textVariant(L"a")), element(&two, textVariant(L"a")));
  EXPECT_NE(element(&one, textVariant(L"a")), element(nullptr, textVariant(L"a")));
  EXPECT_EQ(element(nullptr, textVariant(L"a")), element(nullptr, CWyVariant(9)));
}

// ---------------------------------------------------------------- operator+=

TEST(WyVariant, AppendingTextToACollectionAddsAnUntaggedActiveItem)
{
  CWyVariant v(collectionOf({CWyVariantCollectionElement(CWyVariant(1), textVariant(L"one"))}, 0));
  v += textVariant(L"two");
  CWyVariantCollection const& collection = v.GetCollection();
  ASSERT_EQ(collection.m_Items.size(), 2u);
  EXPECT_EQ(collection.m_nActiveIndex, 1);
  EXPECT_EQ(collection.m_Items[1].GetTag(), nullptr);
  ASSERT_NE(collection.m_Items[1].GetValue(), nullptr);
  EXPECT_EQ(*collection.m_Items[1].GetValue(), textVariant(L"two"));
  EXPECT_EQ(textOf(v), L"two");
}

TEST(WyVariant, AppendingAnythingElseAssigns)
{
  CWyVariant collection{CWyVariantCollection()};
  collection += CWyVariant(5);
  EXPECT_EQ(collection.GetType(), CWyVariant::kTypeInt32);
  EXPECT_EQ(collection.GetInt32(), 5);

  CWyVariant number(1.0, true);
  number += textVariant(L"x");
  EXPECT_EQ(number, textVariant(L"x"));
}
