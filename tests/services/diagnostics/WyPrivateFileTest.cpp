// Private diagnostic files: modes, links and folders that others could use,
// and what another process may have placed at a predictable name.
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "services/diagnostics/WyPrivateFile.h"
#include "support/FifoWriter.h"

namespace
{
// Uses lstat, so a link is reported by its own mode and not its target's. The result is cut to the
// nine permission bits, and 0 also stands for a path that can't be examined.
mode_t modeOf(const QString& path)
{
  struct stat info = {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

QByteArray contents(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool makeFifo(const QString& path)
{
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class WyPrivateFileTest : public ::testing::Test
{
protected:
  // Wide open, so that only the explicit modes decide.
  void SetUp() override { m_oldMask = ::umask(0); }
  // The umask belongs to the whole process, so the old one must come back even after a test that
  // set its own.
  void TearDown() override { ::umask(m_oldMask); }

  QString path(const QString& name) const { return m_tmp.path() + "/" + name; }

  QTemporaryDir m_tmp;
  mode_t m_oldMask = 0;
};

TEST_F(WyPrivateFileTest, AppendCreatesAnOwnerOnlyFileAndAppends)
{
  const QString file = path("log");
  ASSERT_TRUE(WyPrivateFile::Append(file, "one\n"));
  ASSERT_TRUE(WyPrivateFile::Append(file, "two\n"));
  // With a umask of 0 nothing is taken away from the requested mode, so 0600 can only come from
  // Append itself.
  EXPECT_EQ(modeOf(file), 0600u);
  QFile read(file);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  EXPECT_EQ(read.readAll(), QByteArray("one\ntwo\n"));
}

TEST_F(WyPrivateFileTest, AppendRefusesLinksAndMissingFolders)
{
  const QString target = path("target");
  // The target doesn't exist, so an open that followed the link would create it; the check on the
  // target below would catch that.
  ASSERT_TRUE(QFile::link(target, path("link")));
  EXPECT_FALSE(WyPrivateFile::Append(path("link"), "x"));
  EXPECT_FALSE(QFile::exists(target));
  // Append creates the file but not the folders above it.
  EXPECT_FALSE(WyPrivateFile::Append(path("missing/log"), "x"));
}

TEST_F(WyPrivateFileTest, AppendWritesOnlyToAPlainFileWithOneName)
{
  const QString victim = path("victim");
  ASSERT_TRUE(WyPrivateFile::Append(victim, "mine\n"));
  // Stays open until the end of the test: the FIFO keeps its reader while Append runs, and can be
  // searched for stray bytes afterwards.
  int fifoReader = -1;
  const struct
  {
    const char* name;
    std::function<bool(const QString&)> place;
  } cases[] = {
    {"a second hard link",
     [&](const QString& at) {
       // A second name for the victim's own data, so anything appended here would appear in the
       // victim.
       return ::link(QFile::encodeName(victim).constData(), QFile::encodeName(at).constData()) == 0;
     }},
    {"a FIFO nobody reads", makeFifo},
    {"a FIFO with a reader",
     [&](const QString& at) {
       // O_NONBLOCK lets this open return although nobody writes yet. With a reader present,
       // opening the FIFO for writing succeeds at once, so Append can't rely on a failed open to
       // notice it.
       fifoReader = makeFifo(at) ? ::open(QFile::encodeName(at).constData(), O_RDONLY | O_NONBLOCK)
                                 : -1;
       return fifoReader >= 0;
     }},
    {"a folder", [](const QString& at) { return QDir().mkdir(at); }},
  };
  for (const auto& c : cases)
  {
    const QString at = path(c.name);
    ASSERT_TRUE(c.place(at)) << c.name;
    // Starts as true, so the check fails unless Append ran and really returned false.
    bool appended = true;
    // Opening a FIFO for writing normally waits for a reader. The helper keeps a blocked Append
    // from hanging the whole test run.
    EXPECT_TRUE(ReturnsDespiteFifo(at, [&] { appended = WyPrivateFile::Append(at, "record\n"); }))
      << c.name;
    EXPECT_FALSE(appended) << c.name;
  }
  EXPECT_EQ(contents(victim), "mine\n");
  char byte = 0;
  // 0 means end of file and -1 an error; 1 would mean that a byte of the record got through.
  EXPECT_LE(::read(fifoReader, &byte, 1), 0);
  ::close(fifoReader);
}

TEST_F(WyPrivateFileTest, APathWithANulIsRefusedWhole)
{
  // A C string ends at the NUL, so the system would see only "before" and create that. The empty
  // listing at the end shows that no shortened name was used, neither "before" nor "a".
  const QString file = path("before") + QChar(0) + QStringLiteral("after");
  EXPECT_FALSE(WyPrivateFile::Append(file, "x"));
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(file));
  EXPECT_FALSE(WyPrivateFile::MakeFolderIn(m_tmp.path(), QStringLiteral("a") + QChar(0), false));
  EXPECT_TRUE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(WyPrivateFileTest, MakeFolderInMakesAnOwnerOnlyFolderEvenUnderATightUmask)
{
  ::umask(0777);
  // This umask strips every bit from a new folder, so 0700 is reached only if the mode is set
  // again after creation.
  EXPECT_TRUE(WyPrivateFile::MakeFolderIn(m_tmp.path(), "new", false));
  EXPECT_EQ(modeOf(path("new")), 0700u);
}

TEST_F(WyPrivateFileTest, MakeFolderInKeepsOrTightensAFolderThatWasThere)
{
  // The last argument decides about a folder that already exists: false leaves 0755 as it is, true
  // brings it down to 0700. Both count as success.
  for (const bool ownerOnly : {false, true})
  {
    const QString name = ownerOnly ? "tightened" : "kept";
    ASSERT_TRUE(QDir().mkdir(path(name)));
    ::chmod(QFile::encodeName(path(name)).constData(), 0755);
    EXPECT_TRUE(WyPrivateFile::MakeFolderIn(m_tmp.path(), name, ownerOnly)) << ownerOnly;
    EXPECT_EQ(modeOf(path(name)), ownerOnly ? 0700u : 0755u);
  }
}

TEST_F(WyPrivateFileTest, MakeFolderInNeverGoesThroughALink)
{
  ASSERT_TRUE(QDir().mkdir(path("elsewhere")));
  ::chmod(QFile::encodeName(path("elsewhere")).constData(), 0755);
  ASSERT_TRUE(QFile::link(path("elsewhere"), path("link")));
  // Points to a folder that doesn't exist yet inside "elsewhere", so following the link would
  // create "made" there.
  ASSERT_TRUE(QFile::link(path("elsewhere/made"), path("dangling")));
  ASSERT_TRUE(WyPrivateFile::Append(path("file"), "x"));
  // Besides links, the name must be a single plain component: "..", ".", an empty name and one
  // with a slash are refused, and a missing parent is not created.
  const struct
  {
    QString parent;
    QString name;
  } cases[] = {
    {m_tmp.path(), "link"},     // a link to a folder
    {m_tmp.path(), "dangling"}, // a link to where a folder would be made
    {m_tmp.path(), "file"},     // no folder at all
    {path("link"), "inside"},   // the parent is a link
    {m_tmp.path(), ".."},
    {m_tmp.path(), "."},
    {m_tmp.path(), "elsewhere/sub"},
    {m_tmp.path(), ""},
    {path("missing"), "x"},
  };
  // Asked for owner-only on purpose: if a link were followed, "elsewhere" would drop from 0755 to
  // 0700, which the last check would reveal.
  for (const auto& c : cases)
    EXPECT_FALSE(WyPrivateFile::MakeFolderIn(c.parent, c.name, true))
      << c.parent.toStdString() << " " << c.name.toStdString();
  EXPECT_TRUE(QDir(path("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_EQ(modeOf(path("elsewhere")), 0755u);
}

TEST_F(WyPrivateFileTest, PrivateFolderIsMadeOwnerOnlyAndOthersAreRefused)
{
  const QString folder = path("mine");
  EXPECT_TRUE(WyPrivateFile::EnsurePrivateFolder(folder));
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_TRUE(WyPrivateFile::EnsurePrivateFolder(folder)); // again: still fine

  ASSERT_TRUE(QDir().mkdir(path("open")));
  ::chmod(QFile::encodeName(path("open")).constData(), 0755);
  // An existing folder open to others is refused, not tightened, unlike MakeFolderIn with its last
  // argument true.
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(path("open")));

  // The target has just been accepted under its own name, so the link is the only reason for the
  // refusal.
  ASSERT_TRUE(QFile::link(folder, path("linked")));
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(path("linked")));

  ASSERT_TRUE(WyPrivateFile::Append(path("plain"), "x"));
  EXPECT_FALSE(WyPrivateFile::EnsurePrivateFolder(path("plain")));
}
} // namespace
