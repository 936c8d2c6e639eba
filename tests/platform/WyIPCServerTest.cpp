#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include "platform/WyIPCChannelPrivate.h"
#include "platform/WyIPCServer.h"

namespace
{
const char* const kChildEnv = "HALDEMOR_IPC_CHILD";

// Records what it is handed; handlers run on message threads.
class RecordingProtocol : public CWyIPCProtocol
{
public:
  explicit RecordingProtocol(const QString& name) : m_name(name) {}

  QString HandleMessage(const QString& message) override
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages << message;
    m_changed.notify_all();
    return QString();
  }
  QString GetName() override { return m_name; }

  // Waits until count messages have come, at most 10 s.
  QStringList WaitFor(int count)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_messages.size() >= count; });
    return m_messages;
  }
  QStringList Messages()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
  }

private:
  QString m_name;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  QStringList m_messages;
};

QString PeerName(qint64 pid, int counter)
{
  return QStringLiteral("K4TV9ZP2LD.tesmo.%1.%2").arg(pid).arg(counter);
}

int CounterOf(const QString& peerName)
{
  return peerName.section(QLatin1Char('.'), -1).toInt();
}

// A raw Unix-socket connection to path; -1 when it cannot be made.
int RawConnect(const QByteArray& path)
{
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    return fd;
  close(fd);
  return -1;
}

// What comes back on fd within ms: a byte, "" for the end of the
// connection, "-" for nothing in time.
QByteArray ReadWithin(int fd, int ms)
{
  pollfd ready = {fd, POLLIN, 0};
  if (poll(&ready, 1, ms) <= 0)
    return "-";
  char byte = 0;
  return recv(fd, &byte, 1, 0) == 1 ? QByteArray(1, byte) : QByteArray();
}

// The three texts framed independently of the library: QDataStream writes
// bytes as their 32-bit big-endian length and the bytes.
QByteArray Frame(const QString& message, const QString& protocol, const QString& sender)
{
  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);
  for (const QString& text : {message, protocol, sender})
  {
    const QByteArray bytes = text.toUtf8();
    stream.writeBytes(bytes.constData(), static_cast<uint>(bytes.size()));
  }
  return out;
}

// Each test gets its own socket folder, so parallel suites never meet.
class WyIPCServerTest : public ::testing::Test
{
protected:
  WyIPCServerTest()
  {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    m_server = CWyIPCServer::get();
    m_server->SetProtocol("echo", &m_echo);
  }
  ~WyIPCServerTest() override
  {
    if (CWyIPCServer::get() == m_server)
      m_server->Shutdown();
    WyIPC::SetConnectionTimeouts({});
  }

  QString Folder() const { return WyIPC::SocketFolder(); }
  QString ServerPath() const { return Folder() + "/K4TV9ZP2LD.tesmo.port"; }

  // What a foreign client gets back for one frame: the receipt, or nothing
  // when the server closes the connection.
  QByteArray SendRaw(const QByteArray& frame)
  {
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(5000))
      return "not connected";
    socket.write(frame);
    socket.waitForBytesWritten(5000);
    socket.waitForReadyRead(5000);
    return socket.readAll();
  }

  QTemporaryDir m_runtime;
  RecordingProtocol m_echo{"echo"};
  CWyIPCServer* m_server = nullptr;
};

TEST_F(WyIPCServerTest, StartsUnderTheDefaultNameOnceAndOnlyInOurOwnFolder)
{
  ASSERT_TRUE(m_server->Start(QString()));
  EXPECT_EQ(m_server->ServiceName(), "K4TV9ZP2LD.tesmo.port");
  EXPECT_TRUE(m_server->Start(QString()));
  struct stat st = {};
  ASSERT_EQ(lstat(QFile::encodeName(Folder()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, getuid());
  EXPECT_TRUE(QFileInfo::exists(ServerPath()));

  // A name that is no plain file name, or a folder others may enter, is refused.
  CWyIPCServer other;
  EXPECT_FALSE(other.Start("../escape"));
  chmod(QFile::encodeName(Folder()).constData(), 0755);
  EXPECT_FALSE(other.Start("K4TV9ZP2LD.other"));
  EXPECT_TRUE(WyIPC::SocketFolder().isEmpty());
}

TEST_F(WyIPCServerTest, PeersAnnounceThemselvesAndGetOneReplyChannelEach)
{
  ASSERT_TRUE(m_server->Start(QString()));
  RecordingProtocol first("echo"), second("echo");
  CWyIPCPeer a(&first, false), b(&second, false);
  // Messages run on threads of their own: b starts once a's peer is made,
  // so that a's comes first in the list.
  ASSERT_TRUE(a.Start());
  ASSERT_EQ(m_echo.WaitFor(1).size(), 1);
  ASSERT_TRUE(b.Start());
  const qint64 pid = QCoreApplication::applicationPid();
  const int counter = CounterOf(a.ServiceName());
  EXPECT_EQ(a.ServiceName(), PeerName(pid, counter));
  EXPECT_EQ(b.ServiceName(), PeerName(pid, counter + 1));

  // The protocol's name is the first message; a second one from the same
  // sender reuses its peer.
  EXPECT_TRUE(a.SendMessage("open /tmp/a.dwg"));
  EXPECT_EQ(m_echo.WaitFor(3).size(), 3);
  EXPECT_EQ(m_server->PeerCount(), 2);
  QStringList got = m_echo.Messages();
  EXPECT_EQ(got.count("echo"), 2);
  EXPECT_TRUE(got.contains("open /tmp/a.dwg"));

  // Texts beyond ASCII pass unchanged; the reply goes to the first peer.
  EXPECT_TRUE(m_server->SendMessage("echo", QString::fromUtf8("Zeichnung ä 図面")));
  EXPECT_EQ(first.WaitFor(1), QStringList({QString::fromUtf8("Zeichnung ä 図面")}));
  EXPECT_FALSE(m_server->SendMessage("unknown", "x"));

  // A message for a protocol nobody registered is dropped, peer and all,
  // and its sender gets no receipt.
  RecordingProtocol stranger("stranger");
  CWyIPCPeer c(&stranger, false);
  EXPECT_FALSE(c.Start());
  EXPECT_EQ(m_server->PeerCount(), 2);
}

TEST_F(WyIPCServerTest, OnlyAMessageTakenGetsAReceiptAndARefusalComesAtOnce)
{
  ASSERT_TRUE(m_server->Start(QString()));
  const qint64 pid = QCoreApplication::applicationPid();
  const int maxPeers = CWyIPCServer::kMaxPeers;
  // Senders that cannot be reached back each get a peer until the table is full.
  for (int i = 0; i < maxPeers; ++i)
    ASSERT_EQ(SendRaw(Frame("fill", "echo", PeerName(pid, 1000 + i))), "A") << i;
  ASSERT_EQ(m_echo.WaitFor(maxPeers).size(), maxPeers);
  struct Case
  {
    const char* what;
    QString protocol, sender;
    QByteArray reply;
  };
  const Case cases[] = {
      {"a sender the table has", "echo", PeerName(pid, 1000), "A"},
      {"a new sender with the table full", "echo", PeerName(pid, 2000), ""},
      {"a protocol nobody registered", "stranger", PeerName(pid, 1001), ""},
      {"a protocol nobody registered, no sender", "stranger", QString(), ""},
  };
  for (const Case& c : cases)
  {
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(SendRaw(Frame("probe", c.protocol, c.sender)), c.reply) << c.what;
    EXPECT_LT(timer.elapsed(), 2000) << c.what;
  }
  // Only the message with a receipt reached the handler.
  EXPECT_EQ(m_echo.WaitFor(maxPeers + 1).count("probe"), 1);
  QThread::msleep(100);
  EXPECT_EQ(m_echo.Messages().count("probe"), 1);
  EXPECT_EQ(m_server->PeerCount(), maxPeers);
  // None of them can be reached: a send removes them all.
  EXPECT_FALSE(m_server->SendMessage("echo", "to nobody"));
  EXPECT_EQ(m_server->PeerCount(), 0);
}

TEST_F(WyIPCServerTest, SilentClientsAreClosedAfterTheIdleTimeOut)
{
  WyIPC::SetConnectionTimeouts({300, 300});
  ASSERT_TRUE(m_server->Start(QString()));
  const QByteArray path = QFile::encodeName(ServerPath());
  // More silent clients than the service keeps: the last are refused.
  std::vector<int> silent;
  for (int i = 0; i < 40; ++i)
    silent.push_back(RawConnect(path));
  QElapsedTimer timer;
  timer.start();
  // Each is closed once the time-out has passed, and a sound client is
  // served again.
  for (int fd : silent)
  {
    EXPECT_EQ(ReadWithin(fd, static_cast<int>(qMax<qint64>(0, 3000 - timer.elapsed()))), "");
    close(fd);
  }
  EXPECT_EQ(SendRaw(Frame("sound", "echo", QString())), "A");
  EXPECT_EQ(m_echo.WaitFor(1), QStringList({"sound"}));
}

TEST_F(WyIPCServerTest, AMessageTrickledTooSlowlyIsDroppedWithItsConnection)
{
  WyIPC::SetConnectionTimeouts({10000, 500});
  ASSERT_TRUE(m_server->Start(QString()));
  const QByteArray frame = Frame("trickled", "echo", QString());
  // Two halves within the time-out make a message; a byte every 100 ms,
  // which would take seconds, does not.
  const int halves = RawConnect(QFile::encodeName(ServerPath()));
  ASSERT_GE(halves, 0);
  send(halves, frame.constData(), 5, MSG_NOSIGNAL);
  QThread::msleep(100);
  send(halves, frame.constData() + 5, static_cast<size_t>(frame.size() - 5), MSG_NOSIGNAL);
  EXPECT_EQ(ReadWithin(halves, 5000), "A");
  close(halves);
  ASSERT_EQ(m_echo.WaitFor(1).size(), 1);

  const int slow = RawConnect(QFile::encodeName(ServerPath()));
  ASSERT_GE(slow, 0);
  QElapsedTimer timer;
  timer.start();
  QByteArray got = "-";
  for (int i = 0; i < frame.size() && got == "-"; ++i)
  {
    send(slow, frame.constData() + i, 1, MSG_NOSIGNAL);
    got = ReadWithin(slow, 100);
  }
  EXPECT_EQ(got, "");
  EXPECT_GE(timer.elapsed(), 400);
  EXPECT_LT(timer.elapsed(), 1500);
  close(slow);
  QThread::msleep(100);
  EXPECT_EQ(m_echo.Messages().size(), 1);
}

TEST_F(WyIPCServerTest, PeersReconnectAfterTheServiceClosedTheirIdleConnections)
{
  WyIPC::SetConnectionTimeouts({200, 200});
  ASSERT_TRUE(m_server->Start(QString()));
  RecordingProtocol mine("echo");
  CWyIPCPeer peer(&mine, false);
  ASSERT_TRUE(peer.Start());
  ASSERT_EQ(m_echo.WaitFor(1).size(), 1);
  EXPECT_TRUE(m_server->SendMessage("echo", "first reply"));
  ASSERT_EQ(mine.WaitFor(1).size(), 1);
  // Both directions have idled past the time-out: each send reconnects.
  QThread::msleep(500);
  EXPECT_TRUE(peer.SendMessage("after a pause"));
  EXPECT_TRUE(m_server->SendMessage("echo", "second reply"));
  EXPECT_EQ(m_echo.WaitFor(2).value(1), "after a pause");
  EXPECT_EQ(mine.WaitFor(2).value(1), "second reply");
  EXPECT_EQ(m_server->PeerCount(), 1);
}

TEST_F(WyIPCServerTest, AFailedPeerIsRemovedWhenALaterOneTakesTheMessage)
{
  ASSERT_TRUE(m_server->Start(QString()));
  // Our own process may name a peer that never registered: it cannot be
  // reached back but still gets its place in the list.
  const QString gone = PeerName(QCoreApplication::applicationPid(), 999);
  EXPECT_EQ(SendRaw(Frame("echo", "echo", gone)), "A");
  ASSERT_EQ(m_echo.WaitFor(1).size(), 1);
  RecordingProtocol reachable("echo");
  CWyIPCPeer peer(&reachable, false);
  ASSERT_TRUE(peer.Start());
  ASSERT_EQ(m_echo.WaitFor(2).size(), 2);
  ASSERT_EQ(m_server->PeerCount(), 2);

  EXPECT_TRUE(m_server->SendMessage("echo", "to the living"));
  EXPECT_EQ(m_server->PeerCount(), 1);
  EXPECT_EQ(reachable.WaitFor(1), QStringList({"to the living"}));
}

TEST_F(WyIPCServerTest, AForeignClientCannotSpeakInAnotherProcessesName)
{
  ASSERT_TRUE(m_server->Start(QString()));
  const qint64 pid = QCoreApplication::applicationPid();
  struct Case
  {
    QString sender;
    QByteArray reply;
  };
  const Case cases[] = {
      {PeerName(pid, 5), "A"},
      {QString(), "A"},
      {PeerName(1, 0), ""},
      {PeerName(pid + 1, 0), ""},
      {"K4TV9ZP2LD.tesmo.port", ""},
      {"somebody.else", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SendRaw(Frame("hello", "echo", c.sender)), c.reply) << c.sender.toStdString();
  EXPECT_EQ(m_echo.WaitFor(2).size(), 2);
  EXPECT_EQ(m_server->PeerCount(), 2);

  // A malformed frame (a text longer than the limit) closes the connection.
  QByteArray huge(4, '\0');
  huge[0] = 0x7f;
  EXPECT_EQ(SendRaw(huge), "");
}

TEST_F(WyIPCServerTest, AnotherUserIsRefusedEvenWhenTheSocketIsReachable)
{
  if (getuid() != 0)
    GTEST_SKIP() << "needs root to connect as another user";
  ASSERT_TRUE(m_server->Start(QString()));
  const QByteArray folder = QFile::encodeName(Folder());
  const QByteArray path = QFile::encodeName(ServerPath());
  const QByteArray frame = Frame("hello", "echo", QString());
  // The child's result: 0 refused, 1 could not connect, 2 got a receipt.
  auto runAsNobody = [&]() {
    const pid_t child = fork();
    if (child == 0)
    {
      if (setgid(65534) != 0 || setuid(65534) != 0)
        _exit(3);
      const int fd = RawConnect(path);
      if (fd < 0)
        _exit(1);
      // The server may have closed the connection before the frame is out.
      if (send(fd, frame.constData(), static_cast<size_t>(frame.size()), MSG_NOSIGNAL) != frame.size())
        _exit(0);
      char receipt = 0;
      _exit(read(fd, &receipt, 1) == 1 ? 2 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // The folder keeps everybody else out ...
  EXPECT_EQ(runAsNobody(), 1);
  // ... and were it opened, the server still refuses a stranger's connection.
  const QByteArray runtime = QFile::encodeName(m_runtime.path());
  for (const QByteArray* open : {&runtime, &folder, &path})
    chmod(open->constData(), 0777);
  EXPECT_EQ(runAsNobody(), 0);
  for (const QByteArray* closed : {&runtime, &folder})
    chmod(closed->constData(), 0700);
  EXPECT_TRUE(m_echo.Messages().isEmpty());
}

TEST_F(WyIPCServerTest, MessagesAfterShutdownAreIgnored)
{
  ASSERT_TRUE(m_server->Start(QString()));
  RecordingProtocol mine("echo");
  CWyIPCPeer peer(&mine, false);
  ASSERT_TRUE(peer.Start());
  ASSERT_EQ(m_echo.WaitFor(1).size(), 1);
  m_server->ProcessShutdown();
  EXPECT_EQ(m_server->PeerCount(), 0);
  peer.SendMessage("late");
  EXPECT_EQ(SendRaw(Frame("late", "echo", QString())), "not connected");
  QThread::msleep(200);
  EXPECT_EQ(m_echo.Messages(), QStringList({"echo"}));
}

TEST_F(WyIPCServerTest, AServerThatNeverAnswersFailsTheSendAfterTheTimeOut)
{
  // A listener whose connections are accepted by the system but never read.
  QLocalServer mute;
  ASSERT_TRUE(mute.listen(ServerPath()));
  RecordingProtocol mine("echo");
  CWyIPCPeer peer(&mine, false);
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(peer.Start());
  EXPECT_GE(timer.elapsed(), 4500);
  EXPECT_LT(timer.elapsed(), 9000);
}

TEST(WyIPCFrameTest, FramesAreCutWhenCompleteAndRefusedWhenOversized)
{
  const QByteArray whole = Frame(QString::fromUtf8("ä"), "p", "s");
  EXPECT_EQ(WyIPC::EncodeFrame(QString::fromUtf8("ä"), "p", "s"), whole);
  struct Case
  {
    QByteArray bytes;
    int result;
    int left;
  };
  QByteArray oversized = whole;
  oversized[1] = 0x10;
  const Case cases[] = {
      {whole, 1, 0}, {whole.left(whole.size() - 1), 0, whole.size() - 1},
      {whole + "xyz", 1, 3}, {whole.left(3), 0, 3}, {oversized, -1, whole.size()},
  };
  for (const Case& c : cases)
  {
    QByteArray buffer = c.bytes;
    WyIPC::Frame frame;
    EXPECT_EQ(WyIPC::DecodeFrame(buffer, frame), c.result);
    EXPECT_EQ(buffer.size(), c.left);
    if (c.result == 1)
    {
      EXPECT_EQ(frame.message + frame.protocol + frame.sender, QString::fromUtf8("äps"));
    }
  }
}

// The second process of the test below: a peer that announces "echo", sends
// one message, waits for the reply and answers it.
TEST(WyIPCChild, AnswersTheServer)
{
  if (qEnvironmentVariableIsEmpty(kChildEnv))
    GTEST_SKIP() << "runs only as the child of TwoProcessesTalk";
  RecordingProtocol mine("echo");
  CWyIPCPeer peer(&mine, false);
  ASSERT_TRUE(peer.Start());
  ASSERT_TRUE(peer.SendMessage("hello from the child"));
  ASSERT_EQ(mine.WaitFor(1), QStringList({"ping"}));
  ASSERT_TRUE(peer.SendMessage("pong"));
}

TEST_F(WyIPCServerTest, TwoProcessesTalk)
{
  ASSERT_TRUE(m_server->Start(QString()));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kChildEnv, "1");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WyIPCChild.*"});
  ASSERT_TRUE(child.waitForStarted(5000));

  // Each message runs on a thread of its own: the two may come in either order.
  QStringList first = m_echo.WaitFor(2);
  first.sort();
  ASSERT_EQ(first, QStringList({"echo", "hello from the child"}));
  EXPECT_TRUE(m_server->SendMessage("echo", "ping"));
  EXPECT_EQ(m_echo.WaitFor(3).value(2), "pong");
  ASSERT_TRUE(child.waitForFinished(10000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
  EXPECT_EQ(m_server->PeerCount(), 1);
}
} // namespace
