#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>

#include "documents/OtherProcess.h"
#include "documents/files/WyDwlFileManager.h"
#include "support/FifoWriter.h"
#include "support/FileContent.h"
#include "support/ForkedChild.h"
#include "support/ScopedEnvironment.h"

namespace
{
// What date(1) prints for now in the format of the lock files, under the
// suite's locale.
QString dateNow()
{
  QProcess date;
  date.start("date", {"+%d %b %Y %H:%M:%S"});
  date.waitForFinished();
  return QString::fromLocal8Bit(date.readAllStandardOutput()).trimmed();
}

// Unsets a variable for one scope.
class ScopedUnset
{
public:
  explicit ScopedUnset(const char* name) : m_name(name), m_bWasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
  {
    qunsetenv(name);
  }
  ~ScopedUnset()
  {
    if (m_bWasSet)
      qputenv(m_name, m_old);
  }
  ScopedUnset(const ScopedUnset&) = delete;
  ScopedUnset& operator=(const ScopedUnset&) = delete;

private:
  const char* m_name;
  bool m_bWasSet;
  QByteArray m_old;
};

class WyDwlFileManagerTest : public ::testing::Test
{
protected:
  void TearDown() override { CWyDwlFileManager::DeleteDwlFile(drawing()); }

  QString drawing() const { return m_dir.filePath("plan.rev2.dwg"); }
  QString dwl() const { return m_dir.filePath("plan.rev2.dwl"); }
  QString dwl2() const { return m_dir.filePath("plan.rev2.dwl2"); }

  // Writes the lock files as the user; the time written lies between the
  // two returned readings of date(1).
  std::pair<QString, QString> writeAs(const QByteArray& user)
  {
    const ScopedEnvironment setUser("USER", user);
    const QString before = dateNow();
    EXPECT_TRUE(CWyDwlFileManager::WriteDwlFile(drawing()));
    return {before, dateNow()};
  }

  static QString timeIn(const QByteArray& dwlBytes) { return QString::fromUtf8(dwlBytes.split('\n').value(2)); }

  QTemporaryDir m_dir;
};

TEST_F(WyDwlFileManagerTest, TheDwlFileHoldsUserMachineAndTime)
{
  const auto [before, after] = writeAs("jo");
  const QByteArray bytes = contentOf(dwl());
  const QString time = timeIn(bytes);
  EXPECT_TRUE(time == before || time == after) << time.toStdString() << " vs " << before.toStdString();
  EXPECT_EQ(bytes, "jo\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n" + time.toUtf8() + "\n");
}

TEST_F(WyDwlFileManagerTest, TheDwl2FileIsTheSameAsXml)
{
  writeAs("jo");
  const QString time = timeIn(contentOf(dwl()));
  EXPECT_EQ(QString::fromUtf8(contentOf(dwl2())),
            "<?xml version=\"1.0\"?>\n<whprops>\n  <username>jo</username>\n  <machinename>" +
              QSysInfo::machineHostName() + "</machinename>\n  <datetime>" + time +
              "</datetime>\n</whprops>\n");
}

// xmllint reads the file as an independent parser; oracles/dwl2_xmllint.txt
// keeps what it said of such a file once.
TEST_F(WyDwlFileManagerTest, XmllintReadsTheDwl2File)
{
  if (QStandardPaths::findExecutable("xmllint").isEmpty())
    GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  writeAs("J\xc3\xb6rg <&>");
  QProcess xmllint;
  xmllint.start("xmllint",
                {"--xpath", "concat(name(/*),\" \",count(/whprops/*),\" \",/whprops/username)", dwl2()});
  ASSERT_TRUE(xmllint.waitForFinished());
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed(), QString::fromUtf8("whprops 3 J\xc3\xb6rg <&>"));
  // The .dwl file carries the name in the same bytes.
  EXPECT_TRUE(contentOf(dwl()).startsWith("J\xc3\xb6rg <&>\n"));
}

TEST_F(WyDwlFileManagerTest, TheUserComesFromUserThenUsername)
{
  struct Case
  {
    const char* user;
    const char* username;
    QByteArray expected;
  };
  const Case cases[] = {{"jo", "ann", "jo"}, {"", "ann", "ann"}, {nullptr, "ann", "ann"}, {nullptr, nullptr, ""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.expected.constData());
    const ScopedUnset noUser("USER");
    const ScopedUnset noUsername("USERNAME");
    if (c.user)
      qputenv("USER", c.user);
    if (c.username)
      qputenv("USERNAME", c.username);
    EXPECT_TRUE(CWyDwlFileManager::WriteDwlFile(drawing()));
    EXPECT_TRUE(contentOf(dwl()).startsWith(c.expected + "\n"));
    QString user = "unset", machine;
    CWyDwlFileManager::ReadDwlFile(drawing(), user, machine);
    EXPECT_EQ(user, QString::fromUtf8(c.expected));
  }
}

TEST_F(WyDwlFileManagerTest, TheFilesStayOpenUntilDeleted)
{
  writeAs("jo");
  EXPECT_EQ(openDescriptorsOf(dwl()), 1);
  EXPECT_EQ(openDescriptorsOf(dwl2()), 1);
  // A second write replaces both and still holds one stream each.
  writeAs("ann");
  EXPECT_EQ(openDescriptorsOf(dwl()), 1);
  EXPECT_EQ(openDescriptorsOf(dwl2()), 1);
  EXPECT_TRUE(contentOf(dwl()).startsWith("ann\n"));
  // Either lock file's path names the pair.
  CWyDwlFileManager::DeleteDwlFile(dwl2());
  EXPECT_FALSE(QFileInfo::exists(dwl()));
  EXPECT_FALSE(QFileInfo::exists(dwl2()));
}

// Another instance: a forked process writes the files and holds them until
// the test lets it go.
TEST_F(WyDwlFileManagerTest, AnotherInstancesFilesAreReadButNeverDeleted)
{
  auto pOther = std::make_unique<ChildProcess>(
    [this] {
      qputenv("USER", "jo");
      return CWyDwlFileManager::WriteDwlFile(drawing());
    },
    [] {});
  ASSERT_TRUE(pOther->ready());

  QString user, machine;
  CWyDwlFileManager::ReadDwlFile(drawing(), user, machine);
  EXPECT_EQ(user, "jo");
  EXPECT_EQ(machine, QSysInfo::machineHostName());
  CWyDwlFileManager::DeleteDwlFile(drawing());
  EXPECT_TRUE(QFileInfo::exists(dwl()));
  EXPECT_TRUE(QFileInfo::exists(dwl2()));

  pOther.reset();
  // An instance that ended without deleting them leaves them behind.
  EXPECT_TRUE(QFileInfo::exists(dwl()));
}

TEST_F(WyDwlFileManagerTest, ReadingPrefersTheDwl2FileAndFallsBackToTheDwlFile)
{
  struct Case
  {
    const char* name;
    QByteArray dwl2;
    QString user;
    QString machine;
  };
  const Case cases[] = {
    {"valid", "<whprops><username>x2</username><machinename>m2</machinename></whprops>", "x2", "m2"},
    {"capitals", "<WHPROPS><USERNAME>x2</USERNAME><MachineName>m2</MachineName></WHPROPS>", "x2", "m2"},
    {"only the user", "<whprops><username>x2</username></whprops>", "x2", "unchanged"},
    {"empty", "", "x1", "m1"},
    {"broken after the user", "<whprops><username>x2</username><machinename>m2</oops>", "x2", "m2"},
    {"broken before", "<whprops><<username>x2</username>", "x1", "m1"},
    {"no known element", "<whprops><datetime>now</datetime></whprops>", "x1", "m1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeFile(dwl(), "x1\nm1\nthe time\n"));
    ASSERT_TRUE(writeFile(dwl2(), c.dwl2));
    QString user = "unchanged", machine = "unchanged";
    CWyDwlFileManager::ReadDwlFile(drawing(), user, machine);
    EXPECT_EQ(user, c.user);
    EXPECT_EQ(machine, c.machine);
  }
}

TEST_F(WyDwlFileManagerTest, MissingFilesLeaveTheValuesAlone)
{
  QString user = "u", machine = "m";
  CWyDwlFileManager::ReadDwlFile(drawing(), user, machine);
  EXPECT_EQ(user, "u");
  EXPECT_EQ(machine, "m");
  ASSERT_TRUE(writeFile(dwl(), "only\n"));
  CWyDwlFileManager::ReadDwlFile(drawing(), user, machine);
  EXPECT_EQ(user, "only");
  EXPECT_EQ(machine, "m");
}

TEST_F(WyDwlFileManagerTest, AFolderThatRefusesFilesWritesNothing)
{
  EXPECT_FALSE(CWyDwlFileManager::WriteDwlFile(m_dir.filePath("missing/a.dwg")));
}
// In a shared folder another user can plant a link, a FIFO or a file of
// theirs at a lock file's name: nothing is written through or to it, nothing
// waits on it, and it stays as it was.
TEST_F(WyDwlFileManagerTest, ALinkOrFifoAtALockFilesNameIsLeftAlone)
{
  const QString victim = m_dir.filePath("victim.txt");
  ASSERT_TRUE(writeFile(victim, "keep me"));
  ASSERT_TRUE(QFile::link(victim, dwl()));
  ASSERT_TRUE(QFile::link(victim, dwl2()));
  EXPECT_FALSE(CWyDwlFileManager::WriteDwlFile(drawing()));
  CWyDwlFileManager::DeleteDwlFile(drawing());
  EXPECT_EQ(contentOf(victim), "keep me");
  EXPECT_TRUE(QFileInfo(dwl()).isSymLink());
  EXPECT_TRUE(QFileInfo(dwl2()).isSymLink());

  ASSERT_TRUE(QFile::remove(dwl()));
  ASSERT_TRUE(MakeFifo(dwl()));
  bool written = true;
  EXPECT_TRUE(ReturnsDespiteFifo(dwl(), [&] { written = CWyDwlFileManager::WriteDwlFile(drawing()); }));
  EXPECT_FALSE(written);
  QString user = "u", machine = "m";
  EXPECT_TRUE(ReturnsDespiteFifoToRead(dwl(), [&] { CWyDwlFileManager::ReadDwlFile(dwl(), user, machine); }));
  EXPECT_EQ(user, "u");
  EXPECT_EQ(machine, "m");
}

TEST_F(WyDwlFileManagerTest, AnotherUsersFileAtALockFilesNameIsLeftAlone)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "giving a file to another user needs root";
  ASSERT_TRUE(writeFile(dwl(), "theirs\nbox\nthen\n"));
  ASSERT_EQ(::chown(QFile::encodeName(dwl()).constData(), 12345, 12345), 0);
  EXPECT_FALSE(CWyDwlFileManager::WriteDwlFile(drawing()));
  CWyDwlFileManager::DeleteDwlFile(drawing());
  EXPECT_EQ(contentOf(dwl()), "theirs\nbox\nthen\n");
}

// Only the very file this instance wrote is deleted: one put in its place
// since stays.
TEST_F(WyDwlFileManagerTest, DeletingRemovesOnlyTheFilesThisInstanceMade)
{
  writeAs("jo");
  const QString other = m_dir.filePath("other");
  ASSERT_TRUE(writeFile(other, "someone else's"));
  ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(dwl()).constData()), 0);
  CWyDwlFileManager::DeleteDwlFile(drawing());
  EXPECT_EQ(contentOf(dwl()), "someone else's");
  EXPECT_FALSE(QFileInfo::exists(dwl2()));
  EXPECT_EQ(openDescriptorsOf(dwl()), 0);
}

// Another instance's lock file is a few lines: a huge one without a line end
// is read no further than 64 KiB.
TEST_F(WyDwlFileManagerTest, AHugeLockFileIsReadOnlyAsFarAsItsHead)
{
  ASSERT_TRUE(writeFile(dwl(), QByteArray(8 << 20, 'x')));
  QString user, machine = "m";
  CWyDwlFileManager::ReadDwlFile(drawing(), user, machine);
  EXPECT_EQ(user, QString(64 * 1024, 'x'));
  EXPECT_EQ(machine, "m");
}
} // namespace
