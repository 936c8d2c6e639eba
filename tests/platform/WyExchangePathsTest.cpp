/*
 * Checks that two folders swap their contents under unchanged names, and that a failed swap
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include "platform/WyExchangePaths.h"
#include "support/FileContent.h"

namespace
{
TEST(WyExchangePathsTest, TwoFoldersTradePlaces)
{
  QTemporaryDir dir;
  const QString first = dir.filePath("first"), second = dir.filePath("second");
  ASSERT_TRUE(QDir().mkpath(first));
  ASSERT_TRUE(QDir().mkpath(second));
  ASSERT_TRUE(writeFile(first + "/a", "new"));
  ASSERT_TRUE(writeFile(second + "/b", "old"));
  EXPECT_TRUE(WyExchangePaths(first, second));
  EXPECT_EQ(contentOf(second + "/a"), "new");
  EXPECT_EQ(contentOf(first + "/b"), "old");
  // Exactly the two names may remain, so a leftover intermediate folder would fail here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{"first", "second"}));
  // With one side missing the call fails, and first keeps what the earlier swap gave it.
  EXPECT_FALSE(WyExchangePaths(first, dir.filePath("missing")));
  EXPECT_EQ(contentOf(first + "/b"), "old");
}
} // namespace
