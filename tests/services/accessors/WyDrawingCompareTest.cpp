#include <gtest/gtest.h>

#include "documents/filedialog/WyCommonFileItem.h"
#include "host/FakeHost.h"
#include "services/accessors/WyDrawingCompare.h"

namespace
{
class PlainItem : public WyCommonFile::IItem
{
public:
  PlainItem() : IItem(WyCommonFile::IItem::kFile, L"a", L"", L"", L"", QIcon(), QDateTime(), 0, {}) {}
  IItem* Clone() const override { return new PlainItem(*this); }
};

class RecordingCompare : public IWyDrawingCompare
{
public:
  bool Compare(const Items& items, int flags) override
  {
    seen = items;
    seenFlags = flags;
    return true;
  }

  Items seen;
  int seenFlags = -1;
};

TEST(WyDrawingCompare, RegistersWhileItLives)
{
  EXPECT_EQ(IWyDrawingCompare::Get(), nullptr);
  {
    RecordingCompare compare;
    EXPECT_EQ(IWyDrawingCompare::Get(), &compare);
  }
  EXPECT_EQ(IWyDrawingCompare::Get(), nullptr);
}

// The destructor clears the registration whatever it holds, so an older
// instance that goes leaves none registered.
TEST(WyDrawingCompare, DestructionClearsWhateverIsRegistered)
{
  auto pOlder = std::make_unique<RecordingCompare>();
  RecordingCompare newer;
  pOlder.reset();
  EXPECT_EQ(IWyDrawingCompare::Get(), nullptr);
}

TEST(WyDrawingCompare, InvokeComparesTheOneItemWithFlagsZero)
{
  RecordingCompare compare;
  auto pItem = std::make_shared<PlainItem>();
  EXPECT_TRUE(compare.Invoke(pItem));
  ASSERT_EQ(compare.seen.size(), 1u);
  EXPECT_EQ(compare.seen[0], pItem);
  EXPECT_EQ(compare.seenFlags, 0);
  compare.Invalidate(pItem);
}

TEST(WyDrawingCompare, TheIconFollowsTheTheme)
{
  CWyFakeHost host;
  RecordingCompare compare;
  for (int theme : {0, 1})
  {
    host.services.m_theme = theme;
    EXPECT_EQ(compare.GetIcon().utf8_str(), ":/images/svg_icons/light/compare/compare_drawings.svg");
  }
  for (int theme : {2, 3})
  {
    host.services.m_theme = theme;
    EXPECT_EQ(compare.GetIcon().utf8_str(), ":/images/svg_icons/dark/compare/compare_drawings.svg");
  }
}
} // namespace
