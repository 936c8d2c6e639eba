// Private diagnostic files: modes, links and folders that others could use.
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "services/diagnostics/WyPrivateFile.h"

namespace
{
mode_t modeOf(const QString& path)
{
  struct stat info = {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

class WyPrivateFileTest : public ::testing::Test
{
protected:
  // Wide open, so that only the explicit modes decide.
  void SetUp() override { m_oldMask = ::umask(0); }
  void TearDown() override { ::umask(m_oldMask); }

  QString path(const char* name) const { return m_tmp.path() + "/" + QString::fromLatin1(name); }

  QTemporaryDir m_tmp;
  mode_t m_oldMask = 0;
};

TEST_F(WyPrivateFileTest, AppendCreatesAnOwnerOnlyFileAndAppends)
{
  const QString file = path("log");
  ASSERT_TRUE(WyPrivateFile::Append(file, "one\n"));
  ASSERT_TRUE(WyPrivateFile::Append(file, "two\n"));
  EXPECT_EQ(modeOf(file), 0600u);
  QFile read(file);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  EXPECT_EQ(read.readAll(), QByteArray("one\ntwo\n"));
}

TEST_F(WyPrivateFileTest, AppendRefusesLinksAndMissingFolders)
{
  const QString target = path("target");
  ASSERT_TRUE(QFile::link(target, path("link")));
  EXPECT_FALSE(WyPrivateFile::Append(path("link"), "x"));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_FALSE(WyPrivateFile::Append(path("missing/log"), "x"));
}

TEST_F(WyPrivateFileTest, PrivateFolderIsMadeOwnerOnlyAndOthersAreRefused)
{
  const QString folder = path("mine");
  EXPECT_TRUE(WyPrivateFile::EnsurePrivateFolder(folder));
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_TRUE(WyPrivateFile::EnsurePrivateFolder(folder)); // again: still fine

  ASSERT_TRUE(QDir().mkdir(path("open")));
  ::chmod(QFile::encodeName(path("open")).constData(), 0755);
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(path("open")));

  ASSERT_TRUE(QFile::link(folder, path("linked")));
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(path("linked")));

  ASSERT_TRUE(WyPrivateFile::Append(path("plain"), "x"));
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(path("plain")));
}
} // namespace
