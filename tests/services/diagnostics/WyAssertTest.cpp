// Assertions: what is traced, logged and shown for each form and switch,
// the dialog's choices, and assertions raised on worker threads.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "services/diagnostics/WyAssert.h"
#include "services/widgets/WyDebugDlg.h"
#include "support/GuiPump.h"
#include "support/MessageCapture.h"
#include "support/ScopedEnvironment.h"

namespace
{
// Acts on every assertion dialog as soon as it shows, from the GUI thread's
// event loop (the dialog's own nested loop), and notes what it saw.
class DialogDriver
{
public:
  using Action = std::function<void(CWyDebugDlg&)>;

  // Has to exist before the assertion is raised, because the assertion does not return until its
  // dialog is closed. The timer then fires every 2 ms in whatever event loop runs on this thread.
  // It is a member, so polling ends with the driver and the captured this stays valid.
  explicit DialogDriver(Action action) : m_action(std::move(action))
  {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start(2);
  }

  // Counts dialogs, while text and pThread hold the values of the latest one.
  int seen = 0;
  QString text;
  QThread* pThread = nullptr;

private:
  // The action must close the dialog. One that stays visible would be found again at the next tick
  // and counted twice.
  void poll()
  {
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
      auto* pDialog = qobject_cast<CWyDebugDlg*>(pWidget);
      // The list of top-level widgets includes hidden ones, such as a dialog that is not shown yet
      // or is already closed.
      if (!pDialog || !pDialog->isVisible())
        continue;
      // Everything is noted before the action runs, since the action closes the dialog.
      ++seen;
      text = pDialog->findChild<QLabel*>(QStringLiteral("TextLabel"))->text();
      pThread = QThread::currentThread();
      m_action(*pDialog);
    }
  }

  Action m_action;
  QTimer m_timer;
};

// click() runs the connected slots before it returns, so the effect of the button is there when
// this function ends.
void clickButton(CWyDebugDlg& dialog, const char* name)
{
  dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

// Builds an action that toggles the ignore box the given number of times and then presses the
// button. The box comes first because the button ends the dialog. Only the pointer to the name is
// captured, so the name must outlive the driver, as a string literal does.
DialogDriver::Action pressing(const char* button, int ignoreOnceClicks = 0)
{
  return [button, ignoreOnceClicks](CWyDebugDlg& dialog) {
    auto* pBox = dialog.findChild<QCheckBox*>(QStringLiteral("IgnoreOnceChkBox"));
    for (int i = 0; i < ignoreOnceClicks; ++i)
      pBox->click();
    clickButton(dialog, button);
  };
}

// Points TMPDIR at a directory of its own, so each test starts without a log and leaves none
// behind. The two switches belong to the whole process and not to the fixture, so they are set
// before and reset after each test.
class WyAssertTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_tmp.isValid());
    UseCustomAssert(true);
    SetIgnoreAll(false);
  }
  // Other tests in the same process must not meet assertions that open a dialog and wait for a
  // click.
  void TearDown() override
  {
    UseCustomAssert(false);
    SetIgnoreAll(false);
  }

  // The folder name ends in the effective user id, so the path is computed and not fixed.
  QString logFolder() const
  {
    return m_tmp.path() + QStringLiteral("/haldemor-") + QString::number(::geteuid());
  }
  QString logPath() const { return logFolder() + QStringLiteral("/asserts.log"); }
  // A missing log gives an empty list, just like an empty one; a test that needs the difference
  // looks at the file or folder itself. Skipping empty parts drops the piece after the final line
  // break.
  QStringList logLines() const
  {
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // The part of a log line after its time stamp.
  static QString afterTime(const QString& line)
  {
    // The time contains colons of its own, so the search is for the whole ": File". Adding 2 skips
    // the colon and the space, and the result begins with "File".
    return line.mid(line.indexOf(QStringLiteral(": File")) + 2);
  }

  // Must stay before m_tmpDir, whose initializer uses its path. Members are destroyed in reverse
  // order, so the directory outlives the environment setting that names it.
  QTemporaryDir m_tmp;
  ScopedEnvironment m_tmpDir{"TMPDIR", m_tmp.path().toLocal8Bit()};
  MessageCapture m_quiet; // keeps the traces out of the test output
};

TEST_F(WyAssertTest, NothingHappensBeforeCustomAssertionsAreOn)
{
  // Undoes what SetUp switched on. The three calls that follow cover the 8-bit, wide and UTF-16
  // forms.
  UseCustomAssert(false);
  MessageCapture capture;
  DialogDriver driver(pressing("ContinueBtn"));
  OstrelAssertFuncA("a.cpp", 7, "x > 0", "m", nullptr);
  OstrelAssertFuncW(L"a.cpp", 7, L"x > 0", L"m", nullptr);
  OstrelAssertFuncW(u"a.cpp", 7, u"x > 0", u"m", nullptr);
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_EQ(driver.seen, 0);
  // Looks for the folder and not just the log, so even preparing the place for a log would count
  // as a failure.
  EXPECT_FALSE(QFileInfo::exists(logFolder()));
}

TEST_F(WyAssertTest, EightBitAssertionTracesLogsAndAsks)
{
  MessageCapture capture;
  DialogDriver driver(pressing("ContinueBtn"));
  bool ignoreOnce = false;
  // The stamp in the log has whole seconds only. An assertion at 12.9 s reads back as 12.0 s,
  // earlier than the moment before the call, so the range is widened by a second on each side.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  OstrelAssertFuncA("a.cpp", 7, "x > 0", "no rows", &ignoreOnce);
  const QDateTime after = QDateTime::currentDateTime().addSecs(1);

  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].type, QtDebugMsg);
  EXPECT_EQ(capture.messages()[0].text,
            QStringLiteral("a.cpp ( 7 ): assertion failed\n    x > 0\n    no rows"));
  EXPECT_EQ(capture.messages()[0].file, "\n");

  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 1);
  // What stands before this marker is the time stamp, which has to parse as a Qt text date.
  const int stampEnd = lines[0].indexOf(QStringLiteral(": File"));
  const QDateTime stamp = QDateTime::fromString(lines[0].left(stampEnd), Qt::TextDate);
  EXPECT_TRUE(stamp.isValid()) << lines[0].toStdString();
  EXPECT_LE(before, stamp);
  EXPECT_LE(stamp, after);
  EXPECT_EQ(afterTime(lines[0]), QStringLiteral("File a.cpp Line 7\tx > 0\tno rows"));

  EXPECT_EQ(driver.seen, 1);
  // In the dialog a line break stands where the text has a space, so "x > 0" takes three lines,
  // and an empty line separates the parts. The trace and the log keep the spaces.
  EXPECT_EQ(driver.text, QStringLiteral("File\na.cpp\n\nLine\n7\n\nx\n>\n0\n\nno\nrows"));
  // The box was not clicked, so the caller's flag keeps its value.
  EXPECT_FALSE(ignoreOnce);
  EXPECT_FALSE(IsAllIgnored());
}

TEST_F(WyAssertTest, WithoutExpressionOrMessageNothingFollowsTheLine)
{
  MessageCapture capture;
  DialogDriver driver(pressing("ContinueBtn"));
  OstrelAssertFuncA("f.cpp", 9, nullptr, nullptr, nullptr);
  // The file literal alone selects the wide form here, since the null arguments fit the UTF-16
  // form as well.
  OstrelAssertFuncW(L"f.cpp", 9, nullptr, nullptr, nullptr);
  ASSERT_EQ(capture.messages().size(), 2u);
  for (const CapturedMessage& message : capture.messages())
    EXPECT_EQ(message.text, QStringLiteral("f.cpp ( 9 ): assertion failed"));
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 2);
  // The log line ends with the line number: a missing expression or message leaves no trailing
  // tab.
  for (const QString& line : lines)
    EXPECT_EQ(afterTime(line), QStringLiteral("File f.cpp Line 9"));
  EXPECT_EQ(driver.seen, 2);
  EXPECT_EQ(driver.text, QStringLiteral("File\nf.cpp\n\nLine\n9"));
}

TEST_F(WyAssertTest, WideAndUtf16FormsReportTheSameAsTheEightBitForm)
{
  MessageCapture capture;
  DialogDriver driver(pressing("ContinueBtn"));
  // The same character in three encodings: the UTF-8 bytes C3 BC and U+00FC in wide and UTF-16
  // text. All three must give the same trace and the same log line.
  OstrelAssertFuncA("\xC3\xBC.cpp", 5, "p != 0", nullptr, nullptr);
  OstrelAssertFuncW(L"\u00FC.cpp", 5, L"p != 0", nullptr, nullptr);
  OstrelAssertFuncW(u"\u00FC.cpp", 5, u"p != 0", nullptr, nullptr);
  const QString expectedTrace =
      QString::fromUtf8("\xC3\xBC.cpp ( 5 ): assertion failed\n    p != 0");
  ASSERT_EQ(capture.messages().size(), 3u);
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 3);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(capture.messages()[i].text, expectedTrace) << i;
    EXPECT_EQ(afterTime(lines[i]), QString::fromUtf8("File \xC3\xBC.cpp Line 5\tp != 0")) << i;
  }
  EXPECT_EQ(driver.seen, 3);
}

TEST_F(WyAssertTest, NullFileLeavesTheLogFileFieldEmpty)
{
  DialogDriver driver(pressing("ContinueBtn"));
  OstrelAssertFuncA(nullptr, 3, "e", nullptr, nullptr);
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 1);
  // The field stays in place although it is empty, which leaves two spaces between "File" and
  // "Line".
  EXPECT_EQ(afterTime(lines[0]), QStringLiteral("File  Line 3\te"));
}

TEST_F(WyAssertTest, IgnoredEightBitAssertionStillTracesAndLogsWhileWideOneIsSilent)
{
  struct Case
  {
    const char* name;
    bool ignoreAll;
    bool ignoreOnce;
  };
  // Each row turns on just one of the two ways to ignore, so each is shown to be enough by itself.
  for (const Case& c : {Case{"ignore once", false, true}, Case{"ignore all", true, false}})
  {
    SCOPED_TRACE(c.name);
    // Removes the log of the previous row, so that the count of 1 below refers to this row alone.
    QFile::remove(logPath());
    SetIgnoreAll(c.ignoreAll);
    MessageCapture capture;
    DialogDriver driver(pressing("ContinueBtn"));
    bool flag = c.ignoreOnce;
    // The wide and UTF-16 forms go first, while the trace and the log are still empty; after the
    // 8-bit call their silence could not be told apart.
    OstrelAssertFuncW(L"w.cpp", 1, L"e", L"m", &flag);
    OstrelAssertFuncW(u"w.cpp", 1, u"e", u"m", &flag);
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_TRUE(logLines().isEmpty());
    OstrelAssertFuncA("a.cpp", 2, "e", "m", &flag);
    EXPECT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(logLines().size(), 1);
    EXPECT_EQ(driver.seen, 0);
    // No dialog was shown, so nothing may have changed the flag.
    EXPECT_EQ(flag, c.ignoreOnce);
  }
}

TEST_F(WyAssertTest, IgnoreOnceBoxDecidesTheCallersFlag)
{
  // Each click toggles the box: 0 and 2 clicks leave it clear, 1 and 3 leave it set, which is the
  // remainder of clicks divided by 2.
  for (int clicks : {0, 1, 2, 3})
  {
    SCOPED_TRACE(clicks);
    bool ignoreOnce = false;
    {
      // The inner scope ends this driver before the second one starts. Two living drivers would
      // both watch the same dialog.
      DialogDriver driver(pressing("ContinueBtn", clicks));
      OstrelAssertFuncA("a.cpp", 7, nullptr, nullptr, &ignoreOnce);
      EXPECT_EQ(driver.seen, 1);
    }
    EXPECT_EQ(ignoreOnce, clicks % 2 == 1);
    // The next failure at this site is silent once the user chose so.
    DialogDriver second(pressing("ContinueBtn"));
    OstrelAssertFuncA("a.cpp", 7, nullptr, nullptr, &ignoreOnce);
    EXPECT_EQ(second.seen, ignoreOnce ? 0 : 1);
  }
}

TEST_F(WyAssertTest, ClosingTheDialogOtherwiseContinues)
{
  // reject() is also what the Escape key triggers. Reaching the next line shows that the process
  // was neither ended nor trapped.
  DialogDriver driver([](CWyDebugDlg& dialog) { dialog.reject(); });
  OstrelAssertFuncA("a.cpp", 7, nullptr, nullptr, nullptr);
  EXPECT_EQ(driver.seen, 1);
}

TEST_F(WyAssertTest, WorkerThreadAssertionAsksOnTheGuiThreadAndWaits)
{
  // Both threads take their numbers from this one counter, so the numbers give the order of events
  // across threads.
  std::atomic<int> step{0};
  int closedAt = -1;
  DialogDriver driver([&](CWyDebugDlg& dialog) {
    // Taken before the click that releases the worker. If the assertion did not wait for the
    // dialog, the worker could take 0 first.
    closedAt = step++;
    clickButton(dialog, "ContinueBtn");
  });
  int returnedAt = -1;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    OstrelAssertFuncA("t.cpp", 1, "worker", nullptr, nullptr);
    returnedAt = step++;
    done = true;
  });
  // The GUI thread has to process events while the worker waits; a plain join here would block the
  // dialog the worker is waiting for.
  const bool finished = pumpUntil([&] { return done.load(); });
  // Joined before any ASSERT can leave the function, because destroying a std::thread that is
  // still joinable terminates the process. After the join, returnedAt can be read without further
  // locking.
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(driver.seen, 1);
  EXPECT_EQ(driver.pThread, qApp->thread());
  EXPECT_EQ(closedAt, 0);
  EXPECT_EQ(returnedAt, 1);
  EXPECT_EQ(logLines().size(), 1);
}

TEST_F(WyAssertTest, LogIsPrivateAndNeverFollowsALink)
{
  DialogDriver driver(pressing("ContinueBtn"));
  OstrelAssertFuncA("a.cpp", 1, nullptr, nullptr, nullptr);
  struct stat info = {};
  ASSERT_EQ(::stat(QFile::encodeName(logPath()).constData(), &info), 0);
  // The mask removes the file type bits and leaves the permissions: read and write for the owner
  // and nothing for others. The folder also needs the execute bit to be entered, hence 0700.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(QFile::encodeName(logFolder()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // A planted link gets nothing, and the assertion still asks.
  const QString target = m_tmp.path() + QStringLiteral("/target");
  QFile::remove(logPath());
  // The link points to a file that does not exist. Opening the log through it for writing would
  // create the target, so a target that is still absent shows that the link was not followed.
  ASSERT_TRUE(QFile::link(target, logPath()));
  OstrelAssertFuncA("a.cpp", 2, nullptr, nullptr, nullptr);
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(driver.seen, 2);
}

TEST_F(WyAssertTest, VerifyFunctionsReturnTheirCondition)
{
  DialogDriver driver(pressing("ContinueBtn"));
  MessageCapture capture;
  for (bool condition : {true, false})
  {
    // The result is the condition itself. Even when it is false and custom assertions are on,
    // nothing is traced, logged or shown, as the checks after the loop confirm.
    EXPECT_EQ(OstrelVerifyFuncA(condition, "a.cpp", 1, "e", "m"), condition);
    EXPECT_EQ(OstrelVerifyFuncW(condition, L"a.cpp", 1, L"e", L"m"), condition);
    EXPECT_EQ(OstrelVerifyFuncW(condition, u"a.cpp", 1, u"e", u"m"), condition);
  }
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_EQ(driver.seen, 0);
  EXPECT_TRUE(logLines().isEmpty());
}

TEST(WyDebugDlgTest, FormHasItsFixedObjectsAndTexts)
{
  CWyDebugDlg dialog;
  EXPECT_EQ(dialog.objectName(), QStringLiteral("CWyDebugDlg"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assertion failed!"));
  // Equal minimum and maximum sizes mean that the dialog cannot be resized.
  EXPECT_EQ(dialog.minimumSize(), QSize(380, 220));
  EXPECT_EQ(dialog.maximumSize(), QSize(380, 220));
  // Without this attribute, closing the dialog does not count towards quitting the application
  // when the last window closes.
  EXPECT_FALSE(dialog.testAttribute(Qt::WA_QuitOnClose));
  auto* pGrid = dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->spacing(), 6);
  EXPECT_EQ(pGrid->contentsMargins(), QMargins(11, 11, 11, 11));
  auto* pLabel = dialog.findChild<QLabel*>(QStringLiteral("TextLabel"));
  ASSERT_NE(pLabel, nullptr);
  EXPECT_EQ(pLabel->text(), QStringLiteral("Assertion text"));
  EXPECT_EQ(pLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(pLabel->alignment(), Qt::AlignLeft | Qt::AlignTop | Qt::AlignVCenter);
  // DialogDriver and clickButton find their widgets by these object names, so renaming one breaks
  // the other tests too.
  const std::pair<const char*, const char*> texts[] = {
      {"IgnoreOnceChkBox", "Ignore Once"},
      {"IgnoreAllChkBox", "Ignore All (disabled on purpose)-> Fix the asserts"},
      {"BreakBtn", "Break"},
      {"RetryBtn", "Retry"},
      {"ContinueBtn", "Continue"}};
  for (const auto& [name, text] : texts)
  {
    auto* pButton = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(pButton, nullptr) << name;
    EXPECT_EQ(pButton->text(), QString::fromLatin1(text)) << name;
  }
  EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("IgnoreAllChkBox"))->isEnabled());
  // Before a button is pressed the result is kNone, which tells an unanswered dialog from one that
  // was answered.
  EXPECT_EQ(dialog.GetResult(), CWyDebugDlg::kNone);
  EXPECT_FALSE(dialog.IsIgnoreOnce());
  EXPECT_FALSE(dialog.IsIgnoreAll());
}

TEST(WyDebugDlgTest, ButtonsStoreTheirResult)
{
  const std::pair<const char*, int> cases[] = {
      {"BreakBtn", CWyDebugDlg::kBreak}, {"RetryBtn", CWyDebugDlg::kRetry},
      {"ContinueBtn", CWyDebugDlg::kContinue}};
  for (const auto& [name, result] : cases)
  {
    // A new dialog for each row, so no result carries over. It is never shown, because click()
    // works without an event loop.
    CWyDebugDlg dialog;
    clickButton(dialog, name);
    EXPECT_EQ(dialog.GetResult(), result) << name;
    // Each button accepts the dialog, so the QDialog result cannot tell them apart; only GetResult
    // can.
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << name;
  }
}

// Sees the events that the dialog passes on to its base class.
class ProbeDlg : public CWyDebugDlg
{
public:
  std::vector<int> passedOn;

protected:
  // QObject hands events of user-defined types to customEvent, so what arrives here was passed on
  // by the dialog. What the dialog swallows never gets this far.
  void customEvent(QEvent* pEvent) override { passedOn.push_back(pEvent->type()); }
};

TEST(WyDebugDlgTest, ApplicationEventsAreSwallowedAndOthersPassedOn)
{
  ProbeDlg dialog;
  for (int type : {1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 1266, 1267, 1269, 1270,
                   1271})
  {
    QEvent event(static_cast<QEvent::Type>(type));
    // The return value is true for swallowed events and for those passed on, so only the recorded
    // list separates the two.
    EXPECT_TRUE(QCoreApplication::sendEvent(&dialog, &event)) << type;
  }
  // Of the fourteen types sent, these five arrive, in the order of sending; the other nine stop in
  // the dialog.
  EXPECT_THAT(dialog.passedOn, ::testing::ElementsAre(1258, 1259, 1267, 1269, 1271));
}

// The child processes start the test executable afresh, with its own
// application object, instead of forking this one.
class WyAssertDeathTest : public WyAssertTest
{
protected:
  // The style has to be set before EXPECT_EXIT starts a child. The base version is called
  // explicitly because this override replaces it, and without it custom assertions would stay off.
  void SetUp() override
  {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WyAssertTest::SetUp();
  }
};

TEST_F(WyAssertDeathTest, BreakEndsTheProcessAsAFailure)
{
  // The process has to leave by a normal exit with this code; a signal or a return from the block
  // would fail the check. The empty pattern accepts whatever the child writes to its error output.
  EXPECT_EXIT(
      {
        DialogDriver driver(pressing("BreakBtn"));
        OstrelAssertFuncA("a.cpp", 7, "x > 0", nullptr, nullptr);
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(WyAssertDeathTest, RetryRaisesTheDebuggerTrap)
{
  // Unlike Break, this choice ends the child by a signal: nothing handles SIGTRAP there, so its
  // default action kills the process. The wide form is used here and the 8-bit form above.
  EXPECT_EXIT(
      {
        DialogDriver driver(pressing("RetryBtn"));
        OstrelAssertFuncW(L"a.cpp", 7, L"x > 0", nullptr, nullptr);
      },
      ::testing::KilledBySignal(SIGTRAP), "");
}
} // namespace
