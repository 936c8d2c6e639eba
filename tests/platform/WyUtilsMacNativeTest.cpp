/*
 * Checks version numbers, folders, the hand-over of startup arguments, the starting of programs
 * and the hiding of windows against the running system: its kernel, its file modes and real child
 * processes. Arguments travel from WriteStartupArguments through a percent-encoded file to
 * ReadStartupArguments, whose argc and argv a small owner struct receives and releases. The
 * hand-over and hiding tests share a fixture that points XDG_RUNTIME_DIR to a fresh folder, and
 * hiding runs in a forked child so that the test process keeps its own output.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include "platform/WyUtilsMacNative.h"
#include "support/FileContent.h"
#include "support/ForkedChild.h"
#include "support/ScopedEnvironment.h"

namespace
{
const QString kAppPath = "/opt/My App/bin/haldemor.app";

// lstat reads the mode of a link itself, not of its target. The mask keeps the permission bits and
// drops the file type; a file that cannot be examined gives 0, which no check here expects.
mode_t permissionsOf(const QString& path)
{
  struct stat status = {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The arguments that ReadStartupArguments hands over, and their release.
struct Arguments
{
  Arguments() = default;
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  ~Arguments()
  {
    // The placeholder has static storage and must not be deleted. Any other argv has to be a
    // null-terminated array from new[], with each text from new[] as well.
    if (argv == untouched)
      return;
    for (char** p = argv; *p; ++p)
      delete[] *p;
    delete[] argv;
  }
  QStringList list() const
  {
    QStringList texts;
    for (int i = 0; i < argc; ++i)
      texts << QString::fromUtf8(argv[i]);
    return texts;
  }

  // One shared address marks an argv that was not replaced, and -7 does the same for argc, as no
  // real count is negative.
  static char* untouched[1];
  int argc = -7;
  char** argv = untouched;
};
char* Arguments::untouched[1] = {nullptr};

// The user's private runtime folder points into a temporary folder.
class RuntimeFolderTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_runtime.isValid()); }
  QString argsFile() const { return m_runtime.path() + "/haldemor.args"; }

  QTemporaryDir m_runtime;
  // Must stay declared after m_runtime: members are initialised in this order, and the folder's
  // path is needed here.
  const ScopedEnvironment m_environment{"XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path())};
};

TEST(WyUtilsMacNative, EncodesVersionsAsTwoDigitsForMinorAndPatch)
{
  struct Case
  {
    const char* text;
    int number;
  };
  // The number is major * 10000 + minor * 100 + patch, so "10.15.7" gives 100000 + 1500 + 7 =
  // 101507. Missing parts count as 0, a fourth part or a suffix is ignored, and a text without a
  // leading digit gives 0.
  const Case cases[] = {{"10.15.7", 101507}, {"11.2.3", 110203}, {"6.1.0-18-amd64", 60100},
                        {"4.19", 41900},     {"5", 50000},       {"7.3.0-fc-v793", 70300},
                        {"", 0},             {"abc", 0},         {".5", 0},
                        {"1.2.3.4", 10203}};
  for (const Case& c : cases)
    EXPECT_EQ(CWyUtilsMacNative::EncodeSystemVersion(c.text), c.number) << c.text;
}

TEST(WyUtilsMacNative, TheSystemIsTheRunningKernelAndNoMacOS)
{
  // The patch part is optional; without it the third capture is empty, and toInt turns that into
  // 0.
  const QRegularExpressionMatch release =
    QRegularExpression("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?")
      .match(QString::fromLatin1(contentOf("/proc/sys/kernel/osrelease")));
  ASSERT_TRUE(release.hasMatch());
  EXPECT_EQ(CWyUtilsMacNative::getSystemVersion(), release.captured(1).toInt() * 10000 +
                                                     release.captured(2).toInt() * 100 +
                                                     release.captured(3).toInt());
  EXPECT_FALSE(CWyUtilsMacNative::IsBigSurOrHigherVersion());
  EXPECT_EQ(CWyEnvironmentUnix::getUnixDesktop(), 0);

  const QRegularExpressionMatch pretty =
    QRegularExpression("^PRETTY_NAME=\"?([^\"\\n]*)\"?$", QRegularExpression::MultilineOption)
      .match(QString::fromUtf8(contentOf("/etc/os-release")));
  if (pretty.hasMatch())
  {
    EXPECT_EQ(CWyEnvironmentUnix::getMacOSVersion(), pretty.captured(1));
  }
  // Both calls must return a reference to the same object, not a freshly built one.
  EXPECT_EQ(&CWyEnvironmentUnix::getMacOSVersion(), &CWyEnvironmentUnix::getMacOSVersion());
}

TEST(WyUtilsMacNative, TheRealHomeIsCutBeforeTheContainer)
{
  struct Case
  {
    const char* home;
    const char* real;
  };
  // The cut falls where "/Library/Container" begins; the third case shows that the spelling
  // without the final s is enough. homePath returns HOME unchanged in all four cases.
  const Case cases[] = {{"/Users/a/Library/Containers/com.x.app/Data", "/Users/a"},
                        {"/home/u", "/home/u"},
                        {"/home/u/Library/Container", "/home/u"},
                        {"", ""}};
  for (const Case& c : cases)
  {
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(CWyUtilsMacNative::homePath(), c.home);
    EXPECT_EQ(CWyUtilsMacNative::realHomePath(), c.real) << c.home;
  }
}

TEST(WyUtilsMacNative, FoldersOfTheApplicationAndItsGroup)
{
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const ScopedEnvironment environment("XDG_DATA_HOME", QFile::encodeName(data.path()));
  EXPECT_EQ(CWyUtilsMacNative::GroupPath(), data.path() + "/H7QX3NW5RB.tesmo");
  EXPECT_TRUE(QFileInfo(data.path() + "/H7QX3NW5RB.tesmo").isDir());
  // The parent of the executable's folder is expected: a program in /opt/app/bin gives /opt/app.
  EXPECT_EQ(CWyUtilsMacNative::contentsPath(),
            QFileInfo(QCoreApplication::applicationDirPath()).dir().absolutePath());
}

TEST_F(RuntimeFolderTest, StartupArgumentsKeepTheirSpacesAcrossTheHandOver)
{
  // A bare space separates the entries in the file, which works only because a space inside an
  // entry is written as %20.
  CWyUtilsMacNative::WriteStartupArguments(kAppPath, {"/data/My Drawing.dwg", "-x", "ümlaut"});
  // Percent-encoded as Python's urllib.parse.quote(text, safe="") writes it.
  const QByteArray text =
    "%2Fopt%2FMy%20App%2Fbin%2Fhaldemor.app %2Fdata%2FMy%20Drawing.dwg -x %C3%BCmlaut";
  EXPECT_EQ(contentOf(argsFile()), text);
  EXPECT_EQ(permissionsOf(argsFile()), mode_t(0600));

  Arguments args;
  testing::internal::CaptureStdout();
  CWyUtilsMacNative::ReadStartupArguments(kAppPath, args.argc, args.argv);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), (text + "\n").toStdString());
  EXPECT_EQ(args.list(), QStringList({kAppPath, "/data/My Drawing.dwg", "-x", "ümlaut"}));
  ASSERT_NE(args.argv, Arguments::untouched);
  // Four entries are followed by the null that the destructor of Arguments needs to find the end.
  EXPECT_EQ(args.argv[4], nullptr);
  EXPECT_FALSE(QFile::exists(argsFile()));

  // The file was read once: a second read leaves everything as it was.
  Arguments again;
  CWyUtilsMacNative::ReadStartupArguments(kAppPath, again.argc, again.argv);
  EXPECT_EQ(again.argc, -7);
  EXPECT_EQ(again.argv, Arguments::untouched);
}

TEST_F(RuntimeFolderTest, NoArgumentsLeaveOneEmptyArgument)
{
  CWyUtilsMacNative::WriteStartupArguments(kAppPath, {});
  // The separator is written even with no arguments, so the reader finds a second, empty entry
  // behind it and argc becomes 2.
  EXPECT_EQ(contentOf(argsFile()), "%2Fopt%2FMy%20App%2Fbin%2Fhaldemor.app ");
  Arguments args;
  testing::internal::CaptureStdout();
  CWyUtilsMacNative::ReadStartupArguments(kAppPath, args.argc, args.argv);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(args.list(), QStringList({kAppPath, ""}));
}

TEST_F(RuntimeFolderTest, AnEmptyFileIsOnlyDeleted)
{
  ASSERT_TRUE(writeFile(argsFile(), QByteArray()));
  Arguments args;
  testing::internal::CaptureStdout();
  CWyUtilsMacNative::ReadStartupArguments(kAppPath, args.argc, args.argv);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
  EXPECT_EQ(args.argc, -7);
  EXPECT_FALSE(QFile::exists(argsFile()));
}

// What others may have put in the folder is neither followed nor believed.
TEST_F(RuntimeFolderTest, PlantedFilesAreNotUsed)
{
  const QString victim = m_runtime.path() + "/victim.txt";
  ASSERT_TRUE(writeFile(victim, "victim"));
  ASSERT_TRUE(QFile::link(victim, argsFile()));
  // Writing has to put a new file in place of the link; going through the link would overwrite
  // victim.txt.
  CWyUtilsMacNative::WriteStartupArguments(kAppPath, {"a"});
  EXPECT_EQ(contentOf(victim), "victim");
  EXPECT_FALSE(QFileInfo(argsFile()).isSymLink());

  // A hand-over file that others may write is not read.
  ASSERT_EQ(::chmod(QFile::encodeName(argsFile()).constData(), 0666), 0);
  Arguments args;
  CWyUtilsMacNative::ReadStartupArguments(kAppPath, args.argc, args.argv);
  EXPECT_EQ(args.argc, -7);
  // Nor is a link to a file.
  QFile::remove(argsFile());
  ASSERT_TRUE(writeFile(victim, "%2Fevil injected"));
  // With mode 0600 on the target, permissions are no reason to refuse the file, so the unchanged
  // argc is owed to the link alone.
  ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(victim, argsFile()));
  CWyUtilsMacNative::ReadStartupArguments(kAppPath, args.argc, args.argv);
  EXPECT_EQ(args.argc, -7);
}

// In the case with spaces, the shell takes the "sh" after the script as $0 and "a b" as $1, so $#
// is 1 only if the text was not split. Exit code 3 comes back as 3 << 8 = 768, and a shell that
// ends itself with SIGTERM as the bare signal number.
TEST(WyUtilsMacNative, SpawnProcessAnswersTheRawWaitStatus)
{
  struct Case
  {
    const char* path;
    QStringList args;
    int status;
  };
  // Linux wait statuses: the exit code in the second byte, a signal in the
  // first.
  const Case cases[] = {
    {"/bin/true", {}, 0},
    {"/bin/false", {}, 1 << 8},
    {"/bin/sh", {"-c", "exit 3"}, 3 << 8},
    {"/bin/sh", {"-c", "kill -TERM $$"}, SIGTERM},
    // Arguments keep their spaces, and the environment is passed on.
    {"/bin/sh", {"-c", "test \"$1\" = 'a b' && test $# = 1", "sh", "a b"}, 0},
    {"/bin/sh", {"-c", "test -n \"$HOME\""}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CWyUtilsMacNative::SpawnProcess(c.path, c.args), c.status)
      << c.args.join(' ').toStdString();

  // Cleared first, so that ENOENT afterwards comes from the failed start. The -1 differs from exit
  // code 255, which would arrive as 65280.
  errno = 0;
  EXPECT_EQ(CWyUtilsMacNative::SpawnProcess("/nonexistent/program", {}), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(WyUtilsMacNative, LaunchApplicationReportsWhetherTheProgramStarted)
{
  EXPECT_TRUE(CWyUtilsMacNative::LaunchApplication("true"));
  EXPECT_FALSE(CWyUtilsMacNative::LaunchApplication("/nonexistent/program"));
  EXPECT_FALSE(CWyUtilsMacNative::LaunchApplication("CharacterPalette.app"));
}

// Hiding sends the process's own output elsewhere, so a child shows it.
TEST_F(RuntimeFolderTest, HidingPutsAwayTheWindowsAndSendsTheOutputToAPrivateFileOnce)
{
  // Each check owns one bit of the exit code, so 6 would mean that hiding (2) and bringing back
  // (4) both failed. The second widget was never shown and must stay hidden when the first
  // returns.
  EXPECT_EQ(exitCodeInChild([] {
              QWidget shown, hidden;
              shown.show();
              const bool visibleBefore = CWyUtilsMacNative::IsApplicationVisible();
              CWyUtilsMacNative::ShowHideThisProcess(false);
              std::printf("one\n");
              // stdout is buffered when it goes to a file and stderr is not, so without this flush
              // "two" would come before "one".
              std::fflush(stdout);
              std::fprintf(stderr, "two\n");
              const bool hiddenAway =
                !CWyUtilsMacNative::IsApplicationVisible() && !shown.isVisible();
              CWyUtilsMacNative::ShowHideThisProcess(true);
              const bool back = CWyUtilsMacNative::IsApplicationVisible() && shown.isVisible() &&
                                !hidden.isVisible();
              CWyUtilsMacNative::ShowHideThisProcess(false);
              std::printf("three\n");
              std::fflush(stdout);
              return (visibleBefore ? 0 : 1) | (hiddenAway ? 0 : 2) | (back ? 0 : 4);
            }),
            0);
  const QStringList files = QDir(m_runtime.path()).entryList({"orvi*.txt"}, QDir::Files);
  // One file holding all three lines shows that the second hiding went on with the file of the
  // first.
  ASSERT_EQ(files.size(), 1);
  const QString file = m_runtime.path() + "/" + files[0];
  EXPECT_EQ(contentOf(file), "one\ntwo\nthree\n");
  EXPECT_EQ(permissionsOf(file), mode_t(0600));
}

TEST_F(RuntimeFolderTest, HidingFollowsNoPlantedLink)
{
  const QString victim = m_runtime.path() + "/victim.txt";
  ASSERT_TRUE(writeFile(victim, "victim"));
  // Starts before the fork, so the child inherits the captured stdout and the parent can check its
  // text.
  testing::internal::CaptureStdout();
  EXPECT_EQ(exitCodeInChild([&] {
              // The name contains the process id, so the link has to be made inside the child that
              // hides itself.
              const QString planted = m_runtime.path() + QString("/orvi%1.txt").arg(::getpid());
              if (!QFile::link(victim, planted))
                return 1;
              CWyUtilsMacNative::ShowHideThisProcess(false);
              std::printf("secret\n");
              std::fflush(stdout);
              return 0;
            }),
            0);
  // The output was not redirected at all.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "secret\n");
  EXPECT_EQ(contentOf(victim), "victim");
}
} // namespace
