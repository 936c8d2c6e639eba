/*
 * Drives the singleton help assistant against a shell script that records its input, against a
 * missing viewer and against the real Qt Assistant. The fixture points the application folder at a
 * temporary directory, because the viewer is looked up relative to it, and derived fixtures put
 * their program at the viewer's path there. Commands reach the viewer through its standard input;
 * the tests poll the files that it writes, since it runs as a separate process. The singleton
 * outlives each test, so the fixture ends its viewer and restores the folder.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>

#include "ModalAnswerer.h"
#include "core/WyString.h"
#include "platform/WyAssistant.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
const char* const kQtTools = "/usr/lib/qt5/bin";

// A file that cannot be opened reads as empty, so polling may begin before the viewer has created
// it.
QByteArray ReadFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the enclosing function, so this must return void; a failure ends the
// helper but not its caller.
void WriteFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A remote command as the viewer reads it: the text and one NUL byte.
QByteArray Command(const char* text)
{
  // The NUL is appended as a char, because QByteArray(text) stops at the first NUL of a literal.
  return QByteArray(text) + '\0';
}

// Waits up to 10 s until the file holds the text.
bool WaitForText(const QString& path, const QByteArray& text)
{
  QElapsedTimer timer;
  timer.start();
  // Looks for the text anywhere, as the file may still be growing; tests that allow nothing else
  // compare the whole content afterwards.
  while (!ReadFile(path).contains(text))
  {
    if (timer.elapsed() > 10000)
      return false;
    QThread::msleep(50);
  }
  return true;
}

// An application folder whose plug-ins folder holds the viewer.
class WyAssistantTest : public ::testing::Test
{
protected:
  // The initialiser saves the old folder before the body replaces it.
  WyAssistantTest() : m_previous(CWyUtilsServices::applicationDirPath())
  {
    // MacOS must exist although it stays empty: the viewer's path runs through MacOS/../PlugIns,
    // which resolves only if both are there.
    QDir(m_app.path()).mkpath("MacOS");
    QDir(m_app.path()).mkpath("PlugIns");
    SetApplicationDirPath(CWyString(m_app.path() + "/MacOS"));
    m_assistant->setHelpFile(m_app.path() + "/help.qhc");
    m_assistant->setHelpNamespace("com.example.kestrix");
  }
  // The body runs before m_app is destroyed, so the viewer ends before its folder is deleted.
  ~WyAssistantTest() override
  {
    m_assistant->terminate();
    SetApplicationDirPath(m_previous);
  }

  QString Viewer() const { return m_app.path() + "/PlugIns/DeruZidiv.app"; }
  QString HelpFile() const { return m_app.path() + "/help.qhc"; }

  QTemporaryDir m_app;
  CWyString m_previous;
  CWyAssistant* m_assistant = CWyAssistant::Instance();
};

// A viewer that notes each start and its arguments and keeps what it reads.
class WyAssistantFakeViewerTest : public WyAssistantTest
{
protected:
  WyAssistantFakeViewerTest()
  {
    // $2 is the collection file, so the notes land beside help.qhc. The starts are appended and
    // survive a restart, while the other two files are overwritten by each start. With exec, cat
    // takes over the shell's process id, so terminating the viewer ends the reader itself.
    WriteFile(Viewer(), "#!/bin/sh\n"
                        "echo started >> \"$2.starts\"\n"
                        "printf '%s\\n' \"$@\" > \"$2.args\"\n"
                        "exec cat > \"$2.received\"\n");
    QFile::setPermissions(Viewer(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

TEST_F(WyAssistantFakeViewerTest, CommandsReachTheViewerEndedByOneNulEach)
{
  ASSERT_EQ(QTextCodec::codecForLocale()->name(), "UTF-8") << "the suite runs under C.UTF-8";
  EXPECT_FALSE(m_assistant->isAlive());
  // The first command starts the viewer by itself; the two launches after it must not add a second
  // line to the starts.
  m_assistant->showActivateKeyword(QString::fromUtf8("Bögen"));
  EXPECT_TRUE(m_assistant->isAlive());
  m_assistant->launch();
  m_assistant->launch();
  m_assistant->showActivateKeyword("line");
  m_assistant->showActivateIdentifier("cmd.line");
  m_assistant->showDocumentation("index.html#line");
  // The page name gains the namespace and the virtual folder doc. A hex escape takes in every hex
  // digit that follows, so \xb6 ends here only because g is none.
  const QByteArray expected = Command("activateKeyword B\xc3\xb6gen") + Command("activateKeyword line") +
                             Command("activateIdentifier cmd.line") +
                             Command("SetSource qthelp://com.example.kestrix/doc/index.html#line");
  ASSERT_TRUE(WaitForText(HelpFile() + ".received", expected));
  EXPECT_EQ(ReadFile(HelpFile() + ".received"), expected);
  EXPECT_EQ(ReadFile(HelpFile() + ".starts"), "started\n");
  EXPECT_EQ(ReadFile(HelpFile() + ".args"), "-collectionFile\n" + HelpFile().toUtf8() + "\n-enableRemoteControl\n");
}

TEST_F(WyAssistantFakeViewerTest, TextsThatWouldSmuggleInCommandsAreNotSent)
{
  m_assistant->launch();
  // The last text is joined from parts because a literal would end at its NUL.
  const QString smuggled[] = {"line;register /tmp/x.qch", "line\nhide", "line\rhide", QString("line") + QChar(0) + "hide"};
  for (const QString& text : smuggled)
  {
    m_assistant->showActivateKeyword(text);
    m_assistant->showActivateIdentifier(text);
    m_assistant->showDocumentation(text);
  }
  // All commands share one stream in order, so once this one has arrived, an earlier one would be
  // in the file too; no timed wait is needed to show that none was sent.
  m_assistant->showActivateKeyword("after");
  ASSERT_TRUE(WaitForText(HelpFile() + ".received", "after"));
  EXPECT_EQ(ReadFile(HelpFile() + ".received"), Command("activateKeyword after"));
}

TEST_F(WyAssistantFakeViewerTest, AViewerThatIsGoneIsStartedAgain)
{
  m_assistant->launch();
  ASSERT_TRUE(m_assistant->isAlive());
  m_assistant->terminate();
  EXPECT_FALSE(m_assistant->isAlive());
  m_assistant->showActivateIdentifier("again");
  ASSERT_TRUE(WaitForText(HelpFile() + ".received", "again"));
  EXPECT_EQ(ReadFile(HelpFile() + ".starts"), "started\nstarted\n");
}

TEST_F(WyAssistantTest, AMissingViewerIsReportedAndNothingIsSent)
{
  // Must exist before the calls below: each message box blocks its caller until the answerer's
  // timer clicks the button.
  ModalAnswerer answerer;
  EXPECT_FALSE(m_assistant->startAssistant());
  m_assistant->showActivateKeyword("line");
  // The path is reported unresolved, with its "..", and the text ends in a separator because the
  // informative text is empty. It is expected twice, as both calls try to start the viewer.
  const QString text = QCoreApplication::applicationName() + " | Unable to launch HTML Help (" +
                       m_app.path() + "/MacOS/../PlugIns/DeruZidiv.app) | ";
  EXPECT_EQ(answerer.texts, QStringList({text, text}));
  EXPECT_EQ(answerer.buttons, QStringList({"OK", "OK"}));
  EXPECT_FALSE(m_assistant->isAlive());
}

TEST(WyAssistantVersionTest, TheKernelMajorComesFromTheRelease)
{
  struct Case
  {
    const char* release;
    int major;
  };
  // The number before the first dot counts, or the whole text without a dot; an empty or
  // non-numeric start gives 0.
  for (const Case& c : {Case{"19.6.0", 19}, Case{"6.1.0-13-amd64", 6}, Case{"5", 5}, Case{"", 0}, Case{"x.1", 0}})
    EXPECT_EQ(CWyAssistant::majorOfRelease(c.release), c.major) << c.release;
  QProcess uname;
  uname.start("uname", {"-r"});
  ASSERT_TRUE(uname.waitForFinished(5000));
  EXPECT_EQ(CWyAssistant::getMacOsVersion(), uname.readAllStandardOutput().split('.').first().toInt());
}

// The real viewer: Qt Assistant with a small collection made here. Assistant
// works on a copy of the collection in its data folder; a registered help
// file shows there as its namespace.
class WyAssistantQtViewerTest : public WyAssistantTest
{
protected:
  // The skip belongs in SetUp, where it keeps the test body from running.
  void SetUp() override
  {
    const QString generator = QStandardPaths::findExecutable("qhelpgenerator", {kQtTools});
    const QString assistant = QStandardPaths::findExecutable("assistant", {kQtTools});
    if (generator.isEmpty() || assistant.isEmpty())
      GTEST_SKIP() << "Qt Assistant and qhelpgenerator are missing: install qt5-assistant and qttools5-dev-tools";
    ASSERT_TRUE(QFile::link(assistant, Viewer()));
    // The viewer inherits this variable, which keeps its working copy inside the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_app.path() + "/data"));
    MakeCollection(generator);
  }
  void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

  void MakeCollection(const QString& generator)
  {
    WriteFile(m_app.path() + "/index.html", "<html><body><a name=\"line\"></a>Line</body></html>");
    // Both projects share the page and the keyword and differ in namespace, which tells them apart
    // in the collection.
    for (const char* name : {"kestrix", "extra"})
      WriteFile(m_app.path() + "/" + name + ".qhp",
                QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<QtHelpProject version=\"1.0\"><namespace>com.example.") +
                    name +
                    "</namespace><virtualFolder>doc</virtualFolder><filterSection>"
                    "<keywords><keyword name=\"line\" id=\"cmd.line\" ref=\"index.html#line\"/></keywords>"
                    "<files><file>index.html</file></files></filterSection></QtHelpProject>\n");
    // Only kestrix is registered. The extra help file is built but left out, so its namespace
    // shows up only after a register command has run.
    WriteFile(m_app.path() + "/help.qhcp",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QHelpCollectionProject version=\"1.0\"><docFiles>"
              "<generate><file><input>kestrix.qhp</input><output>kestrix.qch</output></file></generate>"
              "<register><file>kestrix.qch</file></register></docFiles></QHelpCollectionProject>\n");
    for (const QStringList& args : {QStringList{"help.qhcp", "-o", "help.qhc"}, QStringList{"extra.qhp", "-o", "extra.qch"}})
    {
      QProcess run;
      run.setWorkingDirectory(m_app.path());
      run.start(generator, args);
      ASSERT_TRUE(run.waitForFinished(30000));
      ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }
  }

  QString WorkingCollection() const { return m_app.path() + "/data/QtProject/Assistant/help.qhc"; }
  QByteArray Register() const { return "register " + QFile::encodeName(m_app.path() + "/extra.qch"); }
};

TEST_F(WyAssistantQtViewerTest, ASemicolonWouldRunAFurtherCommandAndIsNotSent)
{
  // Straight to the viewer, the text after ';' runs as a command of its own.
  QProcess raw;
  raw.start(Viewer(), {"-collectionFile", HelpFile(), "-enableRemoteControl"});
  ASSERT_TRUE(raw.waitForStarted(30000));
  raw.write("activateKeyword line;" + Register() + '\0');
  ASSERT_TRUE(raw.waitForBytesWritten(5000));
  EXPECT_TRUE(WaitForText(WorkingCollection(), "com.example.extra"));
  // The viewer must be gone and its copy deleted, or the extra namespace from this half would
  // still be found in the check at the end.
  raw.terminate();
  raw.waitForFinished(3000);
  QFile::remove(WorkingCollection());

  // The refused text does not even start the viewer.
  m_assistant->showActivateKeyword("line;" + QString::fromUtf8(Register()));
  EXPECT_FALSE(m_assistant->isAlive());
  m_assistant->showActivateKeyword("line");
  ASSERT_TRUE(m_assistant->isAlive());
  m_assistant->showActivateIdentifier("cmd.line");
  m_assistant->showDocumentation("index.html");
  ASSERT_TRUE(WaitForText(WorkingCollection(), "com.example.kestrix"));
  // Absence cannot be waited for, so the viewer gets another second, and must still be running,
  // before the extra namespace is ruled out.
  QThread::msleep(1000);
  EXPECT_TRUE(m_assistant->isAlive());
  EXPECT_FALSE(ReadFile(WorkingCollection()).contains("com.example.extra"));
}
} // namespace
