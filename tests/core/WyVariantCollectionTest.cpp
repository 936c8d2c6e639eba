/*
 * Pins down ownership, copying and comparison of variant collections and their elements. The
 * builders at the top make text variants, items with one or both parts, and whole collections. The
 * element tests follow the tag and value through their pointers; the collection tests look at
 * equality, HasVaries, GetActiveItemValue and assignment inside a CWyVariant. Two states matter
 * throughout: a part may be absent, seen as a null pointer, and the active index may lie outside
 * the items.
 */
#include <gtest/gtest.h>

#include "core/WyVariant.h"

namespace
{
CWyVariant textVariant(wchar_t const* text)
{
  return CWyVariant(CWyString(text));
}

CWyVariantCollectionElement item(int tag, wchar_t const* value)
{
  return CWyVariantCollectionElement(CWyVariant(tag), textVariant(value));
}

CWyVariantCollectionElement valueOnly(CWyVariant const& value)
{
  // The default constructor leaves both parts absent, and only the value is set here, so GetTag
  // stays null. That differs from a tag that holds a null variant.
  CWyVariantCollectionElement element;
  element.SetValue(value);
  return element;
}

CWyVariantCollectionElement tagOnly(CWyVariant const& tag)
{
  CWyVariantCollectionElement element;
  element.SetTag(tag);
  return element;
}

CWyVariantCollection collectionOf(std::vector<CWyVariantCollectionElement> items, int active)
{
  CWyVariantCollection collection;
  collection.m_Items = std::move(items);
  // The index is stored as given, without a range check, so cases can ask for -1 or for an index
  // past the end.
  collection.m_nActiveIndex = active;
  return collection;
}
} // namespace

// ---------------------------------------------------------------- elements

TEST(WyVariantCollectionElement, PartsAreHeapCopiesOwnedByTheElement)
{
  CWyVariant const tag(1);
  CWyVariant const value = textVariant(L"v");
  CWyVariantCollectionElement const element(tag, value);
  // ASSERT ends the test here on a null pointer, before the lines below dereference it.
  ASSERT_NE(element.GetTag(), nullptr);
  ASSERT_NE(element.GetValue(), nullptr);
  EXPECT_NE(element.GetTag(), &tag);
  EXPECT_EQ(*element.GetTag(), tag);
  EXPECT_EQ(*element.GetValue(), value);
  CWyVariantCollectionElement const empty;
  EXPECT_EQ(empty.GetTag(), nullptr);
  EXPECT_EQ(empty.GetValue(), nullptr);
}

TEST(WyVariantCollectionElement, SetOverwritesAPresentPartInPlace)
{
  CWyVariantCollectionElement element(CWyVariant(1), CWyVariant(2));
  // The address is remembered because SetTag has to assign into the variant already there; a
  // pointer taken earlier then stays usable and sees the new value.
  CWyVariant* const pTag = element.GetTag();
  element.SetTag(textVariant(L"new"));
  EXPECT_EQ(element.GetTag(), pTag);
  EXPECT_EQ(*pTag, textVariant(L"new"));
  // The argument is the element's own tag. Releasing the old variant before reading the argument
  // would lose the text.
  element.SetTag(*element.GetTag());
  EXPECT_EQ(*element.GetTag(), textVariant(L"new"));
}

TEST(WyVariantCollectionElement, CopyConstructorCopiesOnlyThePartsThatArePresent)
{
  CWyVariantCollectionElement const copy(tagOnly(CWyVariant(4)));
  ASSERT_NE(copy.GetTag(), nullptr);
  EXPECT_EQ(*copy.GetTag(), CWyVariant(4));
  EXPECT_EQ(copy.GetValue(), nullptr);
}

// Assignment makes an exact copy: a part the source lacks is dropped rather
// than left over from before.
TEST(WyVariantCollectionElement, AssignmentIsAnExactCopy)
{
  struct Case
  {
    CWyVariantCollectionElement source;
    bool hasTag;
    bool hasValue;
  };
  Case const cases[] = {
    {tagOnly(CWyVariant(7)), true, false},
    {valueOnly(CWyVariant(8)), false, true},
    {CWyVariantCollectionElement(), false, false},
    {item(7, L"eight"), true, true},
  };
  for (Case const& c : cases)
  {
    // The target begins with both parts filled, so a part that outlives the assignment shows up in
    // the checks.
    CWyVariantCollectionElement target = item(1, L"old");
    target = c.source;
    EXPECT_EQ(target.GetTag() != nullptr, c.hasTag);
    EXPECT_EQ(target.GetValue() != nullptr, c.hasValue);
    if (c.hasTag)
    {
      EXPECT_EQ(*target.GetTag(), *c.source.GetTag());
    }
    if (c.hasValue)
    {
      EXPECT_EQ(*target.GetValue(), *c.source.GetValue());
    }
  }
}

TEST(WyVariantCollectionElement, PartsStayWhereTheyAreWhenTheArrayGrows)
{
  CWyVariantCollection collection;
  collection.m_Items.push_back(item(1, L"first"));
  CWyVariant* const pValue = collection.m_Items[0].GetValue();
  // These pushes make the vector reallocate. pValue survives only if the elements are moved and
  // hand over their heap pointers: a copied element would hold its value at a new address, and
  // std::vector copies when the move constructor may throw.
  for (int i = 0; i < 100; ++i)
    collection.m_Items.push_back(item(i, L"more"));
  EXPECT_EQ(collection.m_Items[0].GetValue(), pValue);
  EXPECT_EQ(*pValue, textVariant(L"first"));
}

// ---------------------------------------------------------------- collections

TEST(WyVariantCollection, FreshCollectionsAreUnequalAndAValidOneEqualsItsCopy)
{
  CWyVariantCollection const fresh;
  EXPECT_EQ(fresh.m_nActiveIndex, -1);
  EXPECT_FALSE(fresh.m_bFlag);
  // Both have the active index -1, hence no active item to compare, and equality then fails
  // instead of holding trivially.
  EXPECT_FALSE(fresh == CWyVariantCollection());
  CWyVariantCollection const one = collectionOf({item(1, L"a")}, 0);
  CWyVariantCollection const copy(one);
  EXPECT_TRUE(one == copy);
  EXPECT_EQ(CWyVariant(one), CWyVariant(copy));
}

TEST(WyVariantCollection, OnlyCountActiveIndexAndActiveItemCount)
{
  CWyVariantCollection a = collectionOf({item(1, L"a"), item(2, L"b")}, 1);
  // Item 0 and the flag differ from a. Count 2, index 1 and the item (2, b) agree, and that is
  // enough for equality.
  CWyVariantCollection b = collectionOf({item(9, L"z"), item(2, L"b")}, 1);
  b.m_bFlag = true;
  EXPECT_TRUE(a == b);

  struct Case
  {
    char const* what;
    CWyVariantCollection other;
  };
  // The row for the active index holds the same item twice, so its active item still equals that
  // of a and the index has to make the difference.
  Case const cases[] = {
    {"other count", collectionOf({item(1, L"a"), item(2, L"b"), item(3, L"c")}, 1)},
    {"other active index", collectionOf({item(2, L"b"), item(2, L"b")}, 0)},
    {"other active value", collectionOf({item(1, L"a"), item(2, L"B")}, 1)},
    {"other active tag", collectionOf({item(1, L"a"), item(3, L"b")}, 1)},
    {"index outside", collectionOf({item(1, L"a"), item(2, L"b")}, 2)},
  };
  for (Case const& c : cases)
    EXPECT_FALSE(a == c.other) << c.what;
}

TEST(WyVariantCollection, AnActiveItemWithoutTagOrValueIsUnequalEvenToItself)
{
  // Equality needs both parts of the active item, so it is not reflexive. A search by == cannot
  // find such a collection, even when handed the collection itself.
  for (CWyVariantCollectionElement const& active : {valueOnly(CWyVariant(1)), tagOnly(CWyVariant(1))})
  {
    CWyVariantCollection const collection = collectionOf({active}, 0);
    EXPECT_FALSE(collection == collection);
  }
}

TEST(WyVariantCollection, HasVariesLooksAtTheLastItemOnly)
{
  CWyVariant const marker = textVariant(L"*VARIES*");
  struct Case
  {
    char const* what;
    CWyVariantCollection collection;
    bool varies;
  };
  // The active index plays no part, as the tagged row with -1 shows. In the row without a last
  // value the marker stands in an earlier item and in the last tag, and neither counts.
  Case const cases[] = {
    {"marker last", collectionOf({item(1, L"a"), valueOnly(marker)}, 0), true},
    {"marker last, tagged", collectionOf({CWyVariantCollectionElement(CWyVariant(5), marker)}, -1), true},
    {"lower case", collectionOf({item(1, L"a"), item(2, L"*varies*")}, 0), false},
    {"marker first", collectionOf({valueOnly(marker), item(1, L"a")}, 0), false},
    {"last without value", collectionOf({valueOnly(marker), tagOnly(marker)}, 0), false},
    {"empty", CWyVariantCollection(), false},
  };
  for (Case const& c : cases)
    EXPECT_EQ(c.collection.HasVaries(), c.varies) << c.what;
}

TEST(WyVariantCollection, ActiveItemValueIsACopyInsideTheBounds)
{
  CWyVariantCollection collection = collectionOf({item(1, L"a"), tagOnly(CWyVariant(2))}, 0);
  EXPECT_EQ(collection.GetActiveItemValue(), textVariant(L"a"));
  // Index 1 is within bounds, but its item has a tag and no value; 2 is one past the end. These
  // and the negative ones yield a null variant.
  for (int index : {-1, 1, 2, -100})
  {
    collection.m_nActiveIndex = index;
    EXPECT_TRUE(collection.GetActiveItemValue().IsNull()) << index;
  }
}

// Copying a collection over another leaves nothing of the old items behind.
TEST(WyVariantCollection, AssignmentOverAnotherCollectionIsAnExactCopy)
{
  // Two tagged items are replaced by one without a tag, so an item or a tag left behind would be
  // noticed.
  CWyVariant target(collectionOf({item(1, L"old"), item(2, L"old")}, 1));
  CWyVariantCollection source = collectionOf({valueOnly(textVariant(L"new"))}, 0);
  source.m_bFlag = true;
  target = CWyVariant(source);
  CWyVariantCollection const& copy = target.GetCollection();
  ASSERT_EQ(copy.m_Items.size(), 1u);
  EXPECT_EQ(copy.m_Items[0].GetTag(), nullptr);
  EXPECT_EQ(*copy.m_Items[0].GetValue(), textVariant(L"new"));
  EXPECT_EQ(copy.m_nActiveIndex, 0);
  EXPECT_TRUE(copy.m_bFlag);
  // Different addresses show a deep copy: the target shares no value with the source collection.
  EXPECT_NE(copy.m_Items[0].GetValue(), source.m_Items[0].GetValue());
}
