// The crash-log collector: the bundle and its folders, what the tree copy
// takes and leaves, the limits, and that "performance.log" cannot point it
// at folders outside the allowed roots. Everything lives in a temporary
// folder; HOME and the configuration folder point there too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtXml/QDomDocument>

#include "services/diagnostics/WyPerformanceLog.h"
#include "support/ScopedEnvironment.h"

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Replaces the real clock, so a test knows the bundle's name in advance. kBundle holds the same
// time as two digits each for year, month, day, hour, minute and second, then three for
// milliseconds: hour 7 becomes 07 and the name ends in 123. Change both together.
QDateTime fixedTime()
{
  return QDateTime(QDate(2026, 12, 19), QTime(7, 39, 12, 123));
}

const char* const kBundle = "Crash_Log_261219073912123";
// Owner, group and others; the "user" bits repeat whichever applies to us.
const QFileDevice::Permissions kModeBits(0x7077);
// Mode 0700. Results of QFile::permissions are masked with kModeBits before they are compared with
// it, because Qt also reports the "user" bits.
const QFileDevice::Permissions kOwnerOnly =
  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The collector keeps its settings and results in static members, which outlive a test. SetUp
// therefore resets them before each test, and a new static member that a collection changes needs
// a line there too.
class WyPerformanceLogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_tmp.isValid());
    // Only "data" becomes an allowed root below; "home" and "outside" are places the collector
    // must neither read from nor write to. "config" receives performance.log, and "reports" takes
    // the place of the system's crash reports.
    for (const char* folder : {"home", "config", "data/user", "outside", "reports"})
      ASSERT_TRUE(QDir().mkpath(path(folder)));
    CWyPerformanceLog::m_userAppData.clear();
    CWyPerformanceLog::m_tempPath.clear();
    CWyPerformanceLog::m_programDataPath.clear();
    CWyPerformanceLog::m_defaultFilesPath.clear();
    CWyPerformanceLog::m_DestFolder.clear();
    // "data" is the root rather than "data/user" because the collector puts "Crash Logs" beside
    // the user folder, which must be inside a root as well.
    CWyPerformanceLog::m_allowedRoots = QStringList{path("data")};
    CWyPerformanceLog::m_diagnosticReportsPath = path("reports");
    CWyPerformanceLog::m_maxCopyEntries = 10000;
    // 1 << 20 is 1048576 bytes, far more than the small test files need; the limit tests lower
    // these two values themselves.
    CWyPerformanceLog::m_maxCopyBytes = 1 << 20;
    CWyPerformanceLog::m_pClock = &fixedTime;
  }
  void TearDown() override
  {
    // An empty list makes AllowedRoots work out its defaults again, and the clock goes back to
    // real time, so nothing later in the process depends on this test's deleted folder.
    CWyPerformanceLog::m_allowedRoots.clear();
    CWyPerformanceLog::m_pClock = &QDateTime::currentDateTime;
  }

  QString path(const QString& relative) const { return m_tmp.path() + "/" + relative; }
  // For user data in "data/user" the bundle is "data/Crash Logs/" plus kBundle, a sibling of the
  // user folder and not a child.
  QString bundle() const { return path(QString("data/Crash Logs/") + kBundle); }

  // Makes the parent folders as needed and replaces earlier content. The ASSERT leaves only this
  // helper, not the calling test.
  void write(const QString& relative, const QByteArray& content = "x") const
  {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }
  // The order of the lines gives them their meaning: user data, temporary folder, program data,
  // default files.
  void writeLog(const QStringList& lines) const
  {
    write("config/performance.log", lines.join('\n').toUtf8() + "\n");
  }
  // The target is used as given, so callers pass it through path() themselves; it need not exist.
  // Only the link's own place is relative to the temporary folder.
  void link(const QString& target, const QString& relative) const
  {
    ASSERT_TRUE(QFile::link(target, path(relative))) << relative.toStdString();
  }
  // The marker keeps a file that can't be opened apart from an empty one, so a comparison with the
  // expected text fails clearly.
  static QByteArray contents(const QString& file)
  {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
  }
  // Every entry below the folder, hidden ones included, folders with a slash.
  static QStringList entries(const QString& folder)
  {
    QStringList found;
    // Hidden and System make dot files and dangling links show up too, so an unwanted copy can't
    // go unnoticed. Without FollowSymlinks the walk lists a link to a folder but doesn't go into
    // it.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
      const QString entry = it.next();
      found.append(QDir(folder).relativeFilePath(entry) + (it.fileInfo().isDir() ? "/" : ""));
    }
    // A folder is read in no fixed order, so both sides of a comparison are sorted. The sort goes
    // by character code, which puts "UI/" before "addinConfigs/".
    found.sort();
    return found;
  }
  // Seven folders at the top of the bundle but eight entries, since SystemLogs is nested in Logs.
  // They are expected in every complete bundle, even when there was nothing to put in them.
  static QStringList sevenFolders()
  {
    return {"Logs/", "Logs/SystemLogs/", "Print Settings/", "Print Styles/", "Profiles/",
            "Toolbox/", "UI/", "addinConfigs/"};
  }

  // Must stay ahead of the two environment members: members are initialised in order of
  // declaration, and both of those build their value from m_tmp.path().
  QTemporaryDir m_tmp;
  ScopedEnvironment m_homeEnv{"HOME", (m_tmp.path() + "/home").toLocal8Bit()};
  ScopedEnvironment m_configEnv{"XDG_CONFIG_HOME", (m_tmp.path() + "/config").toLocal8Bit()};
};

TEST_F(WyPerformanceLogTest, BundleIsNamedByTheTimeAndHoldsEveryFolder)
{
  writeLog({path("data/user")});
  CWyPerformanceLog::AttachPerformanceLog();
  EXPECT_EQ(CWyPerformanceLog::m_DestFolder, bundle());
  // The user folder is empty here, so the system profile is the only file.
  QStringList expected = sevenFolders();
  expected.append("systemInfo.spx");
  expected.sort();
  EXPECT_EQ(entries(bundle()), expected);
  EXPECT_THAT(QDir(path("data/Crash Logs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              ElementsAre(kBundle));
}

TEST_F(WyPerformanceLogTest, CollectionCopiesTheApplicationsFolders)
{
  write("data/user/UI/menu.cfg");
  // Two folders that differ only after the dot, holding files of the same name. The contents "12"
  // and "13" later prove that neither was merged into the other.
  write("data/user/UI/v1.2/a.txt", "12");
  write("data/user/UI/v1.3/a.txt", "13");
  // Hidden files and folders are left behind, as is unlisted.txt below: from the top of the user
  // folder only certain file names are taken, while UI is copied as a tree.
  write("data/user/UI/.hidden");
  write("data/user/UI/.hiddendir/x");
  write("data/user/Print Styles/mono.ctb");
  write("data/user/Profiles/p.txt");
  write("data/user/history.txt");
  write("data/user/variables.txt");
  write("data/user/jlApiToolbarsPosition.xml");
  write("data/user/unlisted.txt");
  // Lies beside the user folder, not in it, and its contents arrive in the bundle as plain
  // "Toolbox/".
  write("data/Toolbox (x64)/tool.txt");
  write("data/programdata/addins/cfg.xml");
  write("data/defaults/version.xml", "<v/>");
  write("data/tmp/gl_info.txt");
  write("reports/app.crash");
  // Copying a file with Qt carries its permissions along, so read-only sources would give
  // read-only copies. The checks on WriteOwner below require that the copies end up writable.
  ASSERT_TRUE(QFile::setPermissions(path("data/defaults/version.xml"), QFileDevice::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(path("data/user/UI/menu.cfg"), QFileDevice::ReadOwner));
  // The temporary folder is written with its closing slash because the collector uses it as a bare
  // prefix. The fifth line is beyond the four that count.
  writeLog({path("data/user"), path("data/tmp/"), path("data/programdata"), path("data/defaults"),
            path("outside")});

  CWyPerformanceLog::AttachPerformanceLog();

  QStringList expected = sevenFolders();
  expected << "systemInfo.spx"
           << "Logs/SystemLogs/app.crash"
           << "addinConfigs/addins/"
           << "addinConfigs/addins/cfg.xml"
           << "Toolbox/tool.txt"
           << "UI/menu.cfg"
           << "UI/v1.2/"
           << "UI/v1.2/a.txt"
           << "UI/v1.3/"
           << "UI/v1.3/a.txt"
           << "Print Styles/mono.ctb"
           << "Profiles/p.txt"
           << "history.txt"
           << "variables.txt"
           << "jlApiToolbarsPosition.xml"
           << "version.xml"
           << "gl_info.txt";
  expected.sort();
  EXPECT_EQ(entries(bundle()), expected);
  EXPECT_EQ(contents(bundle() + "/UI/v1.2/a.txt"), "12");
  EXPECT_EQ(contents(bundle() + "/UI/v1.3/a.txt"), "13");
  EXPECT_EQ(contents(bundle() + "/version.xml"), "<v/>");
  EXPECT_TRUE(QFileInfo(bundle() + "/version.xml").permission(QFileDevice::WriteOwner));
  EXPECT_TRUE(QFileInfo(bundle() + "/UI/menu.cfg").permission(QFileDevice::WriteOwner));
  EXPECT_EQ(CWyPerformanceLog::m_tempPath, path("data/tmp/"));
  EXPECT_EQ(CWyPerformanceLog::m_defaultFilesPath, path("data/defaults"));
}

TEST_F(WyPerformanceLogTest, TempFolderIsAPlainPrefix)
{
  write("data/tmp/gl_info.txt", "inside");
  write("data/tmpgl_info.txt", "glued");
  CWyPerformanceLog::m_DestFolder = path("data/dest");
  ASSERT_TRUE(QDir().mkpath(CWyPerformanceLog::m_DestFolder));
  // Without a closing slash, "data/tmp" and "gl_info.txt" join to "data/tmpgl_info.txt", so the
  // file beside the folder is taken and the one inside is not. Whoever writes the log must supply
  // the slash.
  CWyPerformanceLog::m_tempPath = path("data/tmp");
  CWyPerformanceLog::AttachApplicationData();
  EXPECT_EQ(contents(path("data/dest/gl_info.txt")), "glued");
}

TEST_F(WyPerformanceLogTest, UserDataOutsideTheRootsMakesNoBundle)
{
  // The filesystem root, the home folder, a folder beside the allowed root, and an empty first
  // line: none lies within "data".
  for (const QString& userData : {QString("/"), path("home"), path("outside"), QString()})
  {
    writeLog({userData, "/", "/", "/"});
    CWyPerformanceLog::AttachPerformanceLog();
    // An empty m_DestFolder is how the collector says that there is no bundle; the later steps
    // then write nothing.
    EXPECT_EQ(CWyPerformanceLog::m_DestFolder, QString()) << userData.toStdString();
  }
  // "Crash Logs" goes beside the user folder, so user data of "home" or "outside" would have put
  // it here.
  EXPECT_FALSE(QFileInfo::exists(path("Crash Logs")));
  EXPECT_FALSE(QFileInfo::exists(path("home/Crash Logs")));
  EXPECT_THAT(entries(path("data")), ElementsAre("user/"));
}

TEST_F(WyPerformanceLogTest, SourcesOutsideTheRootsCopyNothing)
{
  write("home/secret.txt");
  write("outside/secret.txt");
  write("outside/gl_info.txt");
  write("outside/version.xml");
  for (const QString& source : {QString("/"), path("home"), path("outside")})
  {
    // The user folder is allowed this time, so a bundle is made and only the sources are refused.
    // The slash is added to the temporary folder alone, so that its prefix would really reach
    // outside/gl_info.txt.
    writeLog({path("data/user"), source + "/", source, source});
    CWyPerformanceLog::AttachPerformanceLog();
    QStringList expected = sevenFolders();
    expected.append("systemInfo.spx");
    expected.sort();
    EXPECT_EQ(entries(bundle()), expected) << source.toStdString();
    // With the clock fixed, the next round gets the same bundle name, and leftovers would be
    // counted against the wrong source.
    QDir(bundle()).removeRecursively();
  }
}

TEST_F(WyPerformanceLogTest, LinksLeavingTheRootsAreNotFollowed)
{
  write("outside/secret.txt");
  write("outside/dir/secret.txt");
  write("data/user/UI/own.txt");
  write("data/shared/common.txt");
  // Five kinds of link follow: a folder and a file outside the root, a loop back to the folder
  // being copied, a folder elsewhere inside the root, and listed names (history.txt, Profiles)
  // that are links themselves. Only the one that stays inside the root without looping is
  // followed.
  link(path("outside/dir"), "data/user/UI/out");
  link(path("outside/secret.txt"), "data/user/UI/secret.txt");
  link(path("data/user/UI"), "data/user/UI/loop");
  link(path("data/shared"), "data/user/UI/shared");
  link(path("outside/secret.txt"), "data/user/history.txt");
  link(path("outside"), "data/user/Profiles");
  writeLog({path("data/user")});
  CWyPerformanceLog::AttachPerformanceLog();
  // "Profiles/" is still expected, as the bundle's own empty folder. "UI/shared/common.txt" shows
  // that the linked folder arrived as a real one, because entries() does not go into links.
  QStringList expected = sevenFolders();
  expected << "systemInfo.spx"
           << "UI/own.txt"
           << "UI/shared/"
           << "UI/shared/common.txt";
  expected.sort();
  EXPECT_EQ(entries(bundle()), expected);
}

TEST_F(WyPerformanceLogTest, CountLimitEndsTheTreeCopy)
{
  for (const char* name : {"a", "b", "c", "d", "e"})
    write(QString("data/src/") + name);
  ASSERT_TRUE(QDir().mkpath(path("data/dst")));
  CWyPerformanceLog::m_maxCopyEntries = 2;
  CopyFiles(path("data/src"), path("data/dst"));
  // Only the number is checked: which two of the five files come first depends on the order in
  // which the folder is read.
  EXPECT_EQ(entries(path("data/dst")).size(), 2);
}

TEST_F(WyPerformanceLogTest, SizeLimitSkipsWhatDoesNotFit)
{
  write("data/src/small1", "12345");
  // At 20 bytes this can never fit in 10. It must be skipped without ending the copy: if it came
  // first and stopped everything, the total would be 0 and miss the lower bound of 6.
  write("data/src/large", QByteArray(20, 'x'));
  write("data/src/sub/small2", "12345");
  write("data/src/small3", "1");
  ASSERT_TRUE(QDir().mkpath(path("data/dst")));
  CWyPerformanceLog::m_maxCopyBytes = 10;
  CopyFiles(path("data/src"), path("data/dst"));
  const QStringList copied = entries(path("data/dst"));
  EXPECT_FALSE(copied.contains("large"));
  // Whichever order the folder gives, the three small files fill the 10 bytes
  // but one (5 + 5, or 5 + 1 with the other five left out).
  qint64 total = 0;
  for (const QString& entry : copied)
  {
    const QFileInfo info(path("data/dst/" + entry));
    // Folders count as 0, since the size reported for "sub" is not copied content.
    total += info.isFile() ? info.size() : 0;
  }
  EXPECT_LE(total, 10);
  EXPECT_GE(total, 6);
}

TEST_F(WyPerformanceLogTest, CopyKeepsExistingFilesAndDottedNames)
{
  write("data/src/a.b/x", "new");
  write("data/src/f.txt", "new");
  write("data/dst/f.txt", "old");
  // Read-only at first, so the last check can tell that the copy changed the permissions although
  // it left the content alone.
  ASSERT_TRUE(QFile::setPermissions(path("data/dst/f.txt"), QFileDevice::ReadOwner));
  CopyFiles(path("data/src"), path("data/dst"));
  EXPECT_THAT(entries(path("data/dst")), ElementsAre("a.b/", "a.b/x", "f.txt"));
  EXPECT_EQ(contents(path("data/dst/f.txt")), "old");
  // Made writable although it was not copied.
  EXPECT_TRUE(QFileInfo(path("data/dst/f.txt")).permission(QFileDevice::WriteOwner));
}

TEST_F(WyPerformanceLogTest, TreeIsNeverCopiedIntoItself)
{
  write("data/src/f.txt");
  // The destination is itself an entry of the source. A copy that went into it would make dst/dst
  // and go on from there; the expected result is f.txt alone.
  ASSERT_TRUE(QDir().mkpath(path("data/src/dst")));
  CopyFiles(path("data/src"), path("data/src/dst"));
  EXPECT_THAT(entries(path("data/src/dst")), ElementsAre("f.txt"));
}

TEST_F(WyPerformanceLogTest, EmptySourcesAreNotTheCurrentFolder)
{
  // Qt takes an empty path for the current folder. That folder is placed inside the allowed root
  // here, so the root check alone would not keep here.txt out of the result.
  write("data/cwd/here.txt");
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("data/cwd")));
  CWyPerformanceLog::m_DestFolder = path("data/dest");
  ASSERT_TRUE(QDir().mkpath(CWyPerformanceLog::m_DestFolder));
  CWyPerformanceLog::AttachAddinsData();
  CWyPerformanceLog::AttachApplicationData();
  CopyFiles(QString(), path("data/dest"));
  // Restored before the checks, because the current folder is shared by the whole process and this
  // one vanishes with m_tmp.
  QDir::setCurrent(previous);
  // The steps still make their empty folders when they have no source.
  EXPECT_THAT(entries(path("data/dest")),
              ElementsAre("Print Settings/", "Print Styles/", "Profiles/", "UI/", "addinConfigs/"));
}

TEST_F(WyPerformanceLogTest, StepsWithoutBundleWriteNothing)
{
  const QString previous = QDir::currentPath();
  // m_DestFolder is empty after SetUp, so a step that built a relative path from it would write
  // into the current folder. Moving that to the empty "outside" makes such a file visible.
  ASSERT_TRUE(QDir::setCurrent(path("outside")));
  // A valid source, so that the lack of a bundle is the only reason left for a step to do nothing.
  CWyPerformanceLog::m_userAppData = path("data/user");
  CWyPerformanceLog::AttachSystemInfoFile();
  CWyPerformanceLog::AttachEventLogFile();
  CWyPerformanceLog::AttachAddinsData();
  CWyPerformanceLog::AttachToolboxData();
  CWyPerformanceLog::AttachApplicationData();
  QDir::setCurrent(previous);
  EXPECT_THAT(entries(path("outside")), IsEmpty());
}

TEST_F(WyPerformanceLogTest, SecondCollectionInTheSameMillisecondKeepsTheBundle)
{
  write("data/user/history.txt", "first");
  writeLog({path("data/user")});
  CWyPerformanceLog::AttachPerformanceLog();
  // The fixed clock leads the second collection to the same folder. Existing files are not
  // overwritten, so "first" must survive there.
  write("data/user/history.txt", "second");
  CWyPerformanceLog::AttachPerformanceLog();
  EXPECT_EQ(contents(bundle() + "/history.txt"), "first");
}

TEST_F(WyPerformanceLogTest, ExistingCrashLogsFolderKeepsItsPermissions)
{
  ASSERT_TRUE(QDir().mkpath(path("data/Crash Logs")));
  // Mode 0740. The group bit sets it apart from kOwnerOnly, so the test would notice if an
  // existing folder were tightened.
  const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                        QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path("data/Crash Logs"), kept));
  writeLog({path("data/user")});
  CWyPerformanceLog::AttachPerformanceLog();
  EXPECT_EQ(QFile::permissions(path("data/Crash Logs")) & kModeBits, kept);
}

TEST_F(WyPerformanceLogTest, NewCrashLogsFolderAndBundleAreOwnerOnly)
{
  writeLog({path("data/user")});
  CWyPerformanceLog::AttachPerformanceLog();
  // An ordinary umask would leave bits for group and others on new folders, so the owner-only mode
  // has to be set on purpose, at both levels.
  EXPECT_EQ(QFile::permissions(path("data/Crash Logs")) & kModeBits, kOwnerOnly);
  EXPECT_EQ(QFile::permissions(bundle()) & kModeBits, kOwnerOnly);
}

TEST_F(WyPerformanceLogTest, ABundleThatWasThereIsMadeOwnerOnly)
{
  ASSERT_TRUE(QDir().mkpath(bundle()));
  // Starts as 0705 and must end as 0700. Unlike an existing "Crash Logs", whose mode is kept, an
  // existing bundle is tightened, and the collection then goes on in it.
  ASSERT_TRUE(QFile::setPermissions(bundle(), kOwnerOnly | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
  writeLog({path("data/user")});
  CWyPerformanceLog::AttachPerformanceLog();
  EXPECT_EQ(CWyPerformanceLog::m_DestFolder, bundle());
  EXPECT_EQ(QFile::permissions(bundle()) & kModeBits, kOwnerOnly);
}

// The bundle's name comes from the clock, so anybody can place something at
// it, or at "Crash Logs", before a collection.
TEST_F(WyPerformanceLogTest, NoBundleThroughWhatWasPlacedAtItsNames)
{
  const QString crashLogs = path("data/Crash Logs");
  const QString bundleName = QString("data/Crash Logs/") + kBundle;
  // Each entry carries a function and not a ready-made state, because all of them occupy the same
  // names and can only be set up one after another.
  const struct
  {
    const char* name;
    std::function<void()> place;
  } cases[] = {
    {"Crash Logs a link to a folder", [&] { link(path("outside"), "data/Crash Logs"); }},
    {"Crash Logs a link to nothing", [&] { link(path("outside/new"), "data/Crash Logs"); }},
    {"Crash Logs a file", [&] { write("data/Crash Logs"); }},
    {"the bundle a link to a folder",
     [&] {
       // The link needs a real parent folder: here "Crash Logs" is in order and only the bundle's
       // name is taken.
       ASSERT_TRUE(QDir().mkdir(crashLogs));
       link(path("outside"), bundleName);
     }},
    {"the bundle a link to nothing",
     [&] {
       ASSERT_TRUE(QDir().mkdir(crashLogs));
       link(path("outside/new"), bundleName);
     }},
  };
  write("data/user/history.txt");
  writeLog({path("data/user")});
  for (const auto& c : cases)
  {
    c.place();
    // A leftover value, so that finding it empty afterwards proves that the failed collection
    // cleared it and later steps can't write to an older bundle.
    CWyPerformanceLog::m_DestFolder = "an earlier bundle";
    CWyPerformanceLog::AttachPerformanceLog();
    EXPECT_EQ(CWyPerformanceLog::m_DestFolder, QString()) << c.name;
    // Also covers the links to "outside/new": nothing may be created at the far end of a dangling
    // link.
    EXPECT_THAT(entries(path("outside")), IsEmpty()) << c.name;
    // A link or a file at "Crash Logs", or the folder with a link inside.
    const QFileInfo placed(crashLogs);
    // isDir() follows links, hence the extra isSymLink() test. A link has to be removed as a file,
    // which leaves its target "outside" in place for the next case.
    ASSERT_TRUE(placed.isDir() && !placed.isSymLink() ? QDir(crashLogs).removeRecursively()
                                                       : QFile::remove(crashLogs))
      << c.name;
  }
}

TEST_F(WyPerformanceLogTest, OnlyTheFirstFourLinesAndOnlyPresentOnesCount)
{
  // The log below has only two lines. Absent lines leave their members untouched, so this value
  // stays, while m_programDataPath keeps the empty string from SetUp.
  CWyPerformanceLog::m_defaultFilesPath = "kept";
  writeLog({path("data/user"), path("data/tmp/")});
  CWyPerformanceLog::AttachPerformanceLog();
  EXPECT_EQ(CWyPerformanceLog::m_tempPath, path("data/tmp/"));
  EXPECT_EQ(CWyPerformanceLog::m_programDataPath, QString());
  EXPECT_EQ(CWyPerformanceLog::m_defaultFilesPath, "kept");

  // Six lines: "a" is the temporary folder, "b" the program data and "c" the default files; "d"
  // and "e" are ignored. Had later lines counted, the last value would not be "c".
  writeLog({path("data/user"), "a", "b", "c", "d", "e"});
  CWyPerformanceLog::AttachPerformanceLog();
  EXPECT_EQ(CWyPerformanceLog::m_defaultFilesPath, "c");
}

TEST_F(WyPerformanceLogTest, SystemProfileDescribesThisMachine)
{
  // Set directly so that this one step can run without a collection; the profile then lands in
  // "data" itself.
  CWyPerformanceLog::m_DestFolder = path("data");
  CWyPerformanceLog::AttachSystemInfoFile();
  QFile file(path("data/systemInfo.spx"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QDomDocument document;
  ASSERT_TRUE(document.setContent(&file));
  const QDomElement root = document.documentElement();
  EXPECT_EQ(root.tagName(), "systemProfile");
  const QDomElement kernel = root.firstChildElement("uname");
  // The kernel calls itself "Linux" while Qt reports "linux", so the case is levelled first.
  EXPECT_EQ(kernel.attribute("sysname").toLower(), QSysInfo::kernelType());
  EXPECT_EQ(kernel.attribute("release"), QSysInfo::kernelVersion());
  EXPECT_EQ(kernel.attribute("nodename"), QSysInfo::machineHostName());
  // The profile has one "file" element for each file, told apart by its path attribute, so the
  // texts are looked up by path and their order doesn't matter.
  QMap<QString, QString> files;
  for (QDomElement e = root.firstChildElement("file"); !e.isNull(); e = e.nextSiblingElement("file"))
    files[e.attribute("path")] = e.text();
  // Files in /proc report a size of 0, so the text is only there if the collector read to the end
  // and did not go by the size.
  EXPECT_TRUE(files.value("/proc/meminfo").startsWith("MemTotal:"));
  EXPECT_TRUE(files.value("/proc/cpuinfo").contains("processor"));
  if (QFileInfo::exists("/etc/os-release"))
  {
    EXPECT_EQ(files.value("/etc/os-release"), QString::fromUtf8(contents("/etc/os-release")));
  }
}

TEST_F(WyPerformanceLogTest, DefaultRootsAreTheApplicationsOwnFolders)
{
  // SetUp's list would otherwise be used; only an empty one brings out the defaults.
  CWyPerformanceLog::m_allowedRoots.clear();
  const QStringList roots = CWyPerformanceLog::AllowedRoots();
  // Roots are compared in canonical form, with links resolved, so the expected folder has to be
  // resolved the same way.
  EXPECT_TRUE(roots.contains(QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath()));
  for (const QString& root : roots)
  {
    // Any of these three as a root would open far too much: the whole system, everything of the
    // user's, or the settings of every program.
    EXPECT_NE(root, "/");
    EXPECT_NE(root, QFileInfo(path("home")).canonicalFilePath());
    EXPECT_NE(root, QFileInfo(path("config")).canonicalFilePath());
  }
}
} // namespace
