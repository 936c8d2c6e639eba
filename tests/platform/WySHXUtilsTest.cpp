#include <gtest/gtest.h>

#include <map>

#include <QtCore/QString>

#include "platform/WySHXUtils.h"

namespace
{
TEST(WySHXUtilsTest, IndexesAndCodePagesConvertBothWays)
{
  const struct
  {
    int index;
    int codePage;
  } cases[] = {{0, 0}, {1, 38}, {2, 41}, {3, 40}, {4, 42}, {5, 39}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(WySHXUtils::ConvertToCodepage(c.index), OdCodePageId(c.codePage)) << c.index;
    EXPECT_EQ(WySHXUtils::ConvertToIndex(OdCodePageId(c.codePage)), c.index) << c.codePage;
  }
  for (int outside : {-1, 6, 7, 1000})
    EXPECT_EQ(WySHXUtils::ConvertToCodepage(outside), CP_UNDEFINED) << outside;
  for (int other : {1, 30, 34, 37, 43})
    EXPECT_EQ(WySHXUtils::ConvertToIndex(OdCodePageId(other)), 0) << other;
}

TEST(WySHXUtilsTest, TheBuiltInTableHolds49RowsOf46Files)
{
  const auto& rows = WySHXUtils::BuiltInBigFonts();
  ASSERT_EQ(rows.size(), 49u);
  std::map<QString, int> distinct;
  std::map<QString, int> counts;
  for (const auto& [file, index] : rows)
  {
    const QString& name = file;
    EXPECT_TRUE(name.endsWith(".shx") && name == name.toLower()) << name.toStdString();
    EXPECT_GE(index, 1);
    EXPECT_LE(index, 5);
    // A repeated file always comes with the same index.
    EXPECT_EQ(distinct.emplace(name, index).first->second, index) << name.toStdString();
    ++counts[name];
  }
  EXPECT_EQ(distinct.size(), 46u);
  EXPECT_EQ(counts["gbcbig.shx"], 3);
  EXPECT_EQ(counts["bigfont.shx"], 2);
  EXPECT_EQ(static_cast<const QString&>(rows.front().first), "@extfont2.shx");
  EXPECT_EQ(static_cast<const QString&>(rows.back().first), "kelf1-k.shx");
  const std::map<QString, int> spot = {{"chineset.shx", 2}, {"whgtxt.shx", 3},
                                       {"gbcbig.shx", 5},   {"kshp.shx", 3},
                                       {"big_font.shx", 2}, {"visiohg.shx", 3}};
  for (const auto& [name, index] : spot)
    EXPECT_EQ(distinct[name], index) << name.toStdString();
}
} // namespace
