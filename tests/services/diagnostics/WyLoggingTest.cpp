// Named logs: where they are made, what a record looks like, the switches,
// request and reply records with their credentials, and several writers.
#include <atomic>
#include <thread>
#include <vector>
#include <sys/stat.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include "services/diagnostics/WyLogging.h"
#include "support/FifoWriter.h"
#include "support/ScopedEnvironment.h"

using WyLogging::CWyLogging;

namespace
{
// Setting raw headers is protected in QNetworkReply, so the constructor does it from inside the
// class, in the order given. The two overrides are there because the base class leaves them
// abstract. readData() reports no data, so message text in a record can only come from the
// argument passed to the log.
class FakeReply : public QNetworkReply
{
public:
  explicit FakeReply(const std::vector<std::pair<QByteArray, QByteArray>>& headers)
  {
    for (const auto& [name, value] : headers)
      setRawHeader(name, value);
  }
  void abort() override {}

protected:
  qint64 readData(char*, qint64) override { return -1; }
};

// Gives each test a temporary home of its own, so that the documents folder, where the logs are
// made, starts empty and goes away with the test. The logging object itself is a singleton that
// lasts for the whole run, hence the separate identifiers.
class WyLoggingTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure in SetUp keeps the test body from running, so no record is written when the
    // redirection did not work.
    ASSERT_TRUE(m_home.isValid());
    // Never the real documents folder.
    ASSERT_EQ(documents(), m_home.path() + QStringLiteral("/Documents"));
  }

  static QString documents()
  {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  // A different identifier for every test: the registry lives for the run.
  static QString id(const char* suffix = "")
  {
    // Test names are unique within this fixture, so an identifier does not meet a log left by an
    // earlier test, whose path lies in another temporary home.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromLatin1(info->name()) + QString::fromLatin1(suffix);
  }
  // A missing or unreadable file gives the same empty result as an empty one; tests that care
  // check for existence separately.
  static QByteArray contents(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Hidden files count as well, because an identifier such as "../x" turns into ".._x", which
  // starts with a dot. A folder not yet made gives an empty list.
  static QStringList documentFiles()
  {
    return QDir(documents()).entryList(QDir::Files | QDir::Hidden);
  }
  // The record of one line: the text after the time stamp and " - ".
  static QByteArray recordOf(const QByteArray& line) { return line.mid(26); }

  // Must stay ahead of the two environment members, whose initialisers use its path. Members are
  // destroyed in reverse order, so the directory goes last.
  QTemporaryDir m_home;
  ScopedEnvironment m_homeEnv{"HOME", m_home.path().toLocal8Bit()};
  // Qt looks in the configuration folder for user-dirs.dirs, which can place the documents folder
  // anywhere. Pointing it into the temporary home keeps the user's own setting out.
  ScopedEnvironment m_configEnv{"XDG_CONFIG_HOME", (m_home.path() + "/.config").toLocal8Bit()};
};

TEST_F(WyLoggingTest, FirstTextRecordMakesTheLogWithItsTimeInTheName)
{
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  CWyLogging::instance().WriteToLog(QStringLiteral("hello"), id());
  const qint64 after = QDateTime::currentMSecsSinceEpoch();

  const QStringList files = documentFiles();
  ASSERT_EQ(files.size(), 1);
  // The identifier goes into the pattern unescaped, which works because it is a test name made of
  // letters only.
  const QRegularExpression name(QRegularExpression::anchoredPattern(id() + "-(\\d+)\\.log"));
  const QRegularExpressionMatch match = name.match(files[0]);
  ASSERT_TRUE(match.hasMatch()) << files[0].toStdString();
  const qint64 stamp = match.captured(1).toLongLong();
  // The stamp in the name is in milliseconds since the epoch, so it must lie between the clock
  // readings around the call.
  EXPECT_LE(before, stamp);
  EXPECT_LE(stamp, after);
  const QString path = documents() + "/" + files[0];
  EXPECT_EQ(CWyLogging::instance().GetLogFilePath(id()), path);

  const QByteArray text = contents(path);
  const QRegularExpression line(QRegularExpression::anchoredPattern(
      "(\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) - hello\n"));
  const QRegularExpressionMatch lineMatch = line.match(QString::fromUtf8(text));
  ASSERT_TRUE(lineMatch.hasMatch()) << text.toStdString();
  // The record holds local time without a zone, and fromString() reads it as local time, so it can
  // be compared with the epoch values.
  const QDateTime time =
      QDateTime::fromString(lineMatch.captured(1), QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
  EXPECT_LE(before, time.toMSecsSinceEpoch());
  EXPECT_LE(time.toMSecsSinceEpoch(), QDateTime::currentMSecsSinceEpoch());
}

TEST_F(WyLoggingTest, RecordsAppendToTheSamePrivateFileAsUtf8)
{
  CWyLogging& logging = CWyLogging::instance();
  // The literal is split before the "e" because a hex escape takes in every hex digit that
  // follows, and "e" is one.
  logging.WriteToLog(QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e"), id());
  const QString path = logging.GetLogFilePath(id());
  logging.WriteToLog(QByteArray("two\nlines"), id());
  logging.WriteToLog(QStringLiteral("last"), id());
  EXPECT_EQ(logging.GetLogFilePath(id()), path);
  const QList<QByteArray> lines = contents(path).split('\n');
  // Three records make four lines, since the second contains a line break. The time stamp is
  // written once for each record, so "lines" stands without one and is compared whole.
  ASSERT_EQ(lines.size(), 5); // four lines and the empty rest
  // The stamp takes 23 characters and " - " another 3, which are the 26 that recordOf() cuts off.
  EXPECT_EQ(recordOf(lines[0]), QByteArray("Gr\xC3\xBC\xC3\x9F" "e"));
  EXPECT_EQ(recordOf(lines[1]), QByteArray("two"));
  EXPECT_EQ(lines[2], QByteArray("lines"));
  EXPECT_EQ(recordOf(lines[3]), QByteArray("last"));
  struct stat info = {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  // The mask leaves the permission bits: read and write for the owner, nothing for group and
  // others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(WyLoggingTest, ByteRecordWithoutLogCreatesNothing)
{
  // Unlike the text overload, the byte overload does not make a log for an unknown identifier; the
  // record is dropped.
  CWyLogging::instance().WriteToLog(QByteArray("lost"), id());
  EXPECT_TRUE(CWyLogging::instance().GetLogFilePath(id()).isEmpty());
  EXPECT_TRUE(documentFiles().isEmpty());
}

TEST_F(WyLoggingTest, AutoLoggingOffDropsRecordsUntilTurnedOnAgain)
{
  CWyLogging& logging = CWyLogging::instance();
  // Switching an unknown identifier registers its log, so a path can be reported although there is
  // no file yet.
  logging.AutoLogging(false, id());
  const QString path = logging.GetLogFilePath(id());
  ASSERT_FALSE(path.isEmpty());
  logging.WriteToLog(QStringLiteral("dropped"), id());
  logging.WriteToLog(QByteArray("dropped"), id());
  EXPECT_FALSE(QFileInfo::exists(path));
  logging.AutoLogging(true, id());
  logging.WriteToLog(QStringLiteral("kept"), id());
  // The time in the name is fixed when the log is registered, not when the first record is
  // written, so the path stays the same.
  EXPECT_EQ(logging.GetLogFilePath(id()), path);
  const QList<QByteArray> lines = contents(path).split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(recordOf(lines[0]), QByteArray("kept"));
}

TEST_F(WyLoggingTest, DuplicateCreateThrowsAndKeepsTheFirstLog)
{
  CWyLogging& logging = CWyLogging::instance();
  logging.CreateLog(id(), QStringLiteral("network"), QStringLiteral("txt"));
  const QString path = logging.GetLogFilePath(id());
  EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("network-")));
  EXPECT_TRUE(path.endsWith(QStringLiteral(".txt")));
  EXPECT_FALSE(QFileInfo::exists(path)); // made by the first record only
  try
  {
    logging.CreateLog(id(), QStringLiteral("other"), QStringLiteral("log"));
    ADD_FAILURE() << "no exception";
  }
  catch (const char* message)
  {
    // The exception is a plain C string, so a handler for std::exception would not catch it.
    EXPECT_STREQ(message, "duplicate Log-Identifier");
  }
  EXPECT_EQ(logging.GetLogFilePath(id()), path);
  // For an identifier already known this call does nothing, where CreateLog() throws.
  logging.CreateLogIfNotCreated(id());
  EXPECT_EQ(logging.GetLogFilePath(id()), path);
}

TEST_F(WyLoggingTest, CreateLogIfNotCreatedUsesTheIdentifierAndLog)
{
  CWyLogging& logging = CWyLogging::instance();
  EXPECT_TRUE(logging.GetLogFilePath(id()).isEmpty());
  logging.CreateLogIfNotCreated(id());
  const QString path = logging.GetLogFilePath(id());
  EXPECT_EQ(QFileInfo(path).path(), documents());
  EXPECT_TRUE(QFileInfo(path).fileName().startsWith(id() + "-"));
  EXPECT_TRUE(path.endsWith(QStringLiteral(".log")));
}

TEST_F(WyLoggingTest, ProcessLogIdentifierReplacesTheNineCharacters)
{
  // Each of the nine characters becomes one underscore, so the length is kept. Dots stay: "../x"
  // turns into ".._x", which is a plain file name because the separator is gone.
  const std::pair<const char*, const char*> cases[] = {
      {"a:b/c", "a_b_c"},
      {"\\/:*?\"<>|", "_________"},
      {"plain id.v2", "plain id.v2"},
      {"../x", ".._x"},
      {"", ""}};
  for (const auto& [in, out] : cases)
    EXPECT_EQ(CWyLogging::ProcessLogIdentifier(QString::fromLatin1(in)), QString::fromLatin1(out))
        << in;
}

TEST_F(WyLoggingTest, NoIdentifierOrNameLeavesTheDocumentsFolder)
{
  CWyLogging& logging = CWyLogging::instance();
  const QString climbing = QStringLiteral("../") + id("up");
  logging.WriteToLog(QStringLiteral("x"), climbing);
  // Name and extension are given separately from the identifier and end up in the path too, so
  // both try to climb here.
  logging.CreateLog(id("named"), QStringLiteral("../../") + id("evil"), QStringLiteral("/../log"));
  logging.WriteToLog(QStringLiteral("y"), id("named"));
  for (const QString& identifier : {climbing, id("named")})
  {
    const QFileInfo file(logging.GetLogFilePath(identifier));
    EXPECT_TRUE(file.exists()) << file.filePath().toStdString();
    // The canonical path has ".." and symbolic links resolved, so this compares the folder the
    // file is really in. It is empty for a missing file, which is why existence is checked first.
    EXPECT_EQ(file.canonicalPath(), QFileInfo(documents()).canonicalFilePath());
  }
  // One step up from the documents folder is the home itself, where the climbing identifier would
  // have left its file.
  EXPECT_EQ(QDir(m_home.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
  EXPECT_EQ(documentFiles().size(), 2);
}

TEST_F(WyLoggingTest, ANulInAnIdentifierIsWrittenUnderTheReportedPath)
{
  CWyLogging& logging = CWyLogging::instance();
  // A QString carries the NUL like any other character, but the system's file calls take it as the
  // end of the name. Left in, the file would be made under a shorter name than the one reported.
  const QString identifier = id("before") + QChar(0) + QStringLiteral("after");
  logging.WriteToLog(QStringLiteral("kept"), identifier);
  const QString path = logging.GetLogFilePath(identifier);
  EXPECT_FALSE(path.contains(QChar(0)));
  EXPECT_TRUE(QFileInfo(path).fileName().startsWith(id("before") + "_after-"));
  EXPECT_EQ(recordOf(contents(path)), QByteArray("kept\n"));
  EXPECT_EQ(documentFiles(), QStringList{QFileInfo(path).fileName()});
}

// NAME_MAX is 255 bytes; the stamp "-<13 digits>." and "log" take 18.
TEST_F(WyLoggingTest, LongIdentifiersKeepTheirRecordsUnderAShortenedName)
{
  // 237 + 18 = 255 bytes, the longest identifier that still fits unchanged. With the "g" added
  // below it is one byte too long and gets shortened.
  const QString fits = QString(237, QLatin1Char('f'));
  const QString ascii = QString(300, QLatin1Char('a'));
  const QString umlauts = QString(300, QChar(0xFC)); // two bytes each in UTF-8
  // The two "a" identifiers differ only in their last character, which the shortening cuts off.
  // The 32 hex digits have to keep their files apart.
  const QString identifiers[] = {fits, ascii + "1", ascii + "2", umlauts, fits + "g"};
  CWyLogging& logging = CWyLogging::instance();
  QStringList names;
  for (const QString& identifier : identifiers)
  {
    logging.WriteToLog(QStringLiteral("record"), identifier);
    const QFileInfo file(logging.GetLogFilePath(identifier));
    EXPECT_EQ(file.path(), documents());
    // The limit is in bytes, not characters, so the encoded name is measured: 300 umlauts are 600
    // bytes.
    EXPECT_LE(QFile::encodeName(file.fileName()).size(), 255);
    EXPECT_EQ(recordOf(contents(file.filePath())), QByteArray("record\n"));
    names.append(file.fileName());
  }
  EXPECT_TRUE(names[0].startsWith(fits + "-")) << names[0].toStdString();
  const QRegularExpression shortened(
    QRegularExpression::anchoredPattern("(.+)~[0-9a-f]{32}-\\d{13}\\.log"));
  // Starts at 1 because the first identifier fits and is not shortened.
  for (int i = 1; i < 5; ++i)
  {
    const QRegularExpressionMatch match = shortened.match(names[i]);
    ASSERT_TRUE(match.hasMatch()) << names[i].toStdString();
    EXPECT_TRUE(identifiers[i].startsWith(match.captured(1)));
    // The shortened names use the full length: 255 - 18 for stamp and extension - 33 for "~" and
    // the digits leaves 204 bytes, which is 204 letters or 102 whole umlauts.
    EXPECT_EQ(QFile::encodeName(names[i]).size(), 255) << names[i].toStdString();
  }
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 5);
  EXPECT_EQ(documentFiles().size(), 5);
}

TEST_F(WyLoggingTest, AFifoOrASecondLinkAtALogsNameGetsNoRecord)
{
  CWyLogging& logging = CWyLogging::instance();
  const QString victim = m_home.path() + "/victim";
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine\n");
  }
  // Registering the logs first fixes their paths while no file exists, so the test can put
  // something else there before the first record.
  logging.CreateLog(id("linked"), id("linked"), QStringLiteral("log"));
  logging.CreateLog(id("fifo"), id("fifo"), QStringLiteral("log"));
  const QByteArray linked = QFile::encodeName(logging.GetLogFilePath(id("linked")));
  const QByteArray fifo = QFile::encodeName(logging.GetLogFilePath(id("fifo")));
  // The link and the FIFO need the folder, and so far no record has been written in this test that
  // could have made it.
  ASSERT_TRUE(QDir().mkpath(documents()));
  // A hard link is a second name for the same file, so a record appended under the log's name
  // would land in the victim.
  ASSERT_EQ(::link(QFile::encodeName(victim).constData(), linked.constData()), 0);
  // Opening a FIFO for writing normally blocks until someone reads from it, which could hang the
  // calling thread.
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  logging.WriteToLog(QStringLiteral("lost"), id("linked"));
  EXPECT_EQ(contents(victim), QByteArray("mine\n"));
  // The second record waits for the log's lock, which the first must give back.
  EXPECT_TRUE(ReturnsDespiteFifo(QFile::decodeName(fifo), [&] {
    logging.WriteToLog(QStringLiteral("lost"), id("fifo"));
    logging.WriteToLog(QStringLiteral("lost again"), id("fifo"));
  }));
}

TEST_F(WyLoggingTest, RequestRecordListsHeadersWithCredentialsRedacted)
{
  QNetworkRequest request;
  request.setRawHeader("Accept", "text/plain");
  request.setRawHeader("Authorization", "Bearer s3cr3t-a");
  // In lower case on purpose: header names are recognised whatever their case, and the record
  // shows them as they were set.
  request.setRawHeader("cookie", "session=s3cr3t-b");
  request.setRawHeader("X-Auth-Token", "s3cr3t-c");
  request.setRawHeader("Proxy-Authorization", "Basic s3cr3t-d");
  request.setRawHeader("X-Api-Key", "s3cr3t-e");
  CWyLogging& logging = CWyLogging::instance();
  logging.WriteToLog(&request, id());
  const QByteArray text = contents(logging.GetLogFilePath(id()));
  EXPECT_FALSE(text.contains("s3cr3t")) << text.toStdString();
  // The whole text is one record, so only the stamp at its start is cut off. Each header has a
  // line of its own, and the empty line at the end comes from the line break that closes the
  // record.
  EXPECT_EQ(recordOf(text), QByteArray("Accept : text/plain\n"
                                       "Authorization : <redacted>\n"
                                       "cookie : <redacted>\n"
                                       "X-Auth-Token : <redacted>\n"
                                       "Proxy-Authorization : <redacted>\n"
                                       "X-Api-Key : <redacted>\n"
                                       "\n"));
}

TEST_F(WyLoggingTest, RequestWithoutHeadersIsAnEmptyRecord)
{
  QNetworkRequest request;
  CWyLogging::instance().WriteToLog(&request, id());
  // Without headers only the stamp, the separator and the closing line break are left.
  EXPECT_EQ(recordOf(contents(CWyLogging::instance().GetLogFilePath(id()))), QByteArray("\n"));
}

TEST_F(WyLoggingTest, ReplyRecordHasHeadersThenTheMessage)
{
  FakeReply reply({{"Content-Type", "text/html"}, {"Set-Cookie", "id=s3cr3t"}, {"Server", "x"}});
  CWyLogging& logging = CWyLogging::instance();
  logging.WriteToLog(&reply, QByteArray("body text"), id());
  const QByteArray text = contents(logging.GetLogFilePath(id()));
  EXPECT_FALSE(text.contains("s3cr3t"));
  // An empty line parts the headers from the message. The message line is followed by an empty
  // line of its own and then by the record's closing line break.
  EXPECT_EQ(recordOf(text), QByteArray("Content-Type : text/html\n"
                                       "Set-Cookie : <redacted>\n"
                                       "Server : x\n"
                                       "\n"
                                       "Message: body text\n"
                                       "\n"
                                       "\n"));
}

TEST_F(WyLoggingTest, ManyThreadsWritingToNewLogsKeepWholeRecords)
{
  constexpr int kThreads = 8;
  constexpr int kRecords = 40;
  const QString shared = id("shared");
  const QString ownBase = id("own");
  std::vector<std::thread> threads;
  // Each thread gets copies of its number and the strings, since the loop variable changes while
  // the threads run. The shared log tests appending to one file, and the separate ones test
  // registering new logs at the same time.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, shared, ownBase] {
      const QString own = ownBase + QString::number(t);
      for (int r = 0; r < kRecords; ++r)
      {
        const QString text = QStringLiteral("thread %1 record %2").arg(t).arg(r);
        CWyLogging::instance().WriteToLog(text, shared);
        CWyLogging::instance().WriteToLog(text, own);
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(documentFiles().size(), kThreads + 1);
  QList<QByteArray> lines = contents(CWyLogging::instance().GetLogFilePath(shared)).split('\n');
  // 8 * 40 = 320 lines, plus the empty part that split() yields after the last line break.
  ASSERT_EQ(lines.size(), kThreads * kRecords + 1);
  lines.removeLast();
  // Allows a single digit for the thread, enough for numbers 0 to 7. Two records mixed within a
  // line would not match; the order of the threads' records is left open.
  const QRegularExpression record(QRegularExpression::anchoredPattern(
      "\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} - thread \\d record \\d+"));
  for (const QByteArray& line : lines)
    EXPECT_TRUE(record.match(QString::fromUtf8(line)).hasMatch()) << line.toStdString();
}
} // namespace
