// Drawables that are not database objects: the graphics system's entry
// points reach the sub* operations, whose defaults are those of a drawable
// without graphics; sub-entity traits are found by a class query.
#include <gtest/gtest.h>

#include "gi/GiDrawableImpl.h"
#include "gi/GiDrawableTraits.h"

namespace
{
class Plain : public OdGiDrawableImpl<>
{
};

// Each override answers differently from the default that Plain shows, nesting flag against
// kDrawableNone and false against true, so a result tells which one ran.
class Counting : public OdGiDrawableImpl<>
{
public:
  // Mutable because the sub* operations that count are const.
  mutable int m_attributes = 0;
  mutable int m_worldDraws = 0;
  mutable int m_viewportDraws = 0;

protected:
  OdUInt32 subSetAttributes(OdGiDrawableTraits*) const override
  {
    ++m_attributes;
    return kDrawableUsesNesting;
  }
  bool subWorldDraw(OdGiWorldDraw*) const override
  {
    ++m_worldDraws;
    return false;
  }
  void subViewportDraw(OdGiViewportDraw*) const override { ++m_viewportDraws; }
};

class Traits : public OdGiSubEntityTraits
{
public:
  void setTrueColor(const OdCmEntityColor& color) override { m_color = color; }
  OdCmEntityColor trueColor() const override { return m_color; }

  OdCmEntityColor m_color;
};

// Derives straight from the general traits class, so the query for sub-entity traits has to come
// back null.
class WholeTraits : public OdGiDrawableTraits
{
};

TEST(GiDrawableImpl, DefaultsDrawNothingAndNeedNoViewport)
{
  OdStaticRxObject<Plain> drawable;
  EXPECT_EQ(drawable.setAttributes(nullptr), OdUInt32(OdGiDrawable::kDrawableNone));
  // True means the world drawing was complete and no per-viewport drawing is needed.
  EXPECT_TRUE(drawable.worldDraw(nullptr));
  drawable.viewportDraw(nullptr);
  EXPECT_FALSE(drawable.isPersistent());
  EXPECT_EQ(drawable.id(), nullptr);
}

TEST(GiDrawableImpl, EntryPointsCallTheSubOperations)
{
  OdStaticRxObject<Counting> drawable;
  // Calls go through the base class, as a caller that knows no concrete type would make them.
  const OdGiDrawable& base = drawable;
  EXPECT_EQ(base.setAttributes(nullptr), OdUInt32(OdGiDrawable::kDrawableUsesNesting));
  EXPECT_FALSE(base.worldDraw(nullptr));
  base.viewportDraw(nullptr);
  // Exactly one each: worldDraw returning false does not itself trigger viewportDraw, or the last
  // counter would be 2.
  EXPECT_EQ(drawable.m_attributes, 1);
  EXPECT_EQ(drawable.m_worldDraws, 1);
  EXPECT_EQ(drawable.m_viewportDraws, 1);
}

TEST(GiDrawableTraits, SubEntityTraitsByClassQuery)
{
  OdStaticRxObject<Traits> traits;
  OdStaticRxObject<WholeTraits> whole;
  // The static type is the general one, so the cast must go by the object's runtime class.
  OdGiDrawableTraits* pTraits = &traits;
  const OdGiSubEntityTraitsPtr pSubEntity = OdGiSubEntityTraits::cast(pTraits);
  ASSERT_FALSE(pSubEntity.isNull());
  // Set through the cast pointer and read from the object itself, which shows both are the same
  // instance.
  pSubEntity->setTrueColor(OdCmEntityColor(1, 2, 3));
  EXPECT_EQ(traits.trueColor(), OdCmEntityColor(1, 2, 3));
  EXPECT_TRUE(OdGiSubEntityTraits::cast(&whole).isNull());
  EXPECT_TRUE(OdGiSubEntityTraits::cast(nullptr).isNull());
  EXPECT_TRUE(traits.isKindOf(OdGiDrawableTraits::desc()));
}
} // namespace
