// One inter-process message from a peer to the server until the server's
// handler has it, against two echoes of the same three texts, timed side by
// side in every iteration: a QLocalSocket echo served by a Qt event loop
// ("echo_ms", "ratio") and a raw Unix-socket echo served by a thread in
// blocking reads ("raw_echo_ms", "raw_ratio"). The targets: "round_trip_ms"
// at most 10 and both ratios (message / echo) at most 2.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include "BenchUtil.h"
#include "platform/WyIPCChannelPrivate.h"
#include "platform/WyIPCServer.h"

namespace
{
const QString kMessage = QStringLiteral("open \"/home/user/drawings/site plan.dwg\"");
const QString kProtocol = QStringLiteral("documents");

// Counts the messages it is handed and lets the sender wait for the next.
class CountingProtocol : public CWyIPCProtocol
{
public:
  QString HandleMessage(const QString&) override
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_count;
    m_changed.notify_all();
    return QString();
  }
  QString GetName() override { return kProtocol; }

  void WaitFor(int count)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_count >= count; });
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_count = 0;
};

// A QLocalServer on a thread of its own that writes back what it reads.
class EchoServer
{
public:
  explicit EchoServer(const QString& path)
  {
    m_server.moveToThread(&m_thread);
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
      QLocalSocket* socket = m_server.nextPendingConnection();
      QObject::connect(socket, &QLocalSocket::readyRead, socket,
                       [socket] { socket->write(socket->readAll()); });
    });
    m_thread.start();
    QMetaObject::invokeMethod(&m_server, [this, path] { m_server.listen(path); },
                              Qt::BlockingQueuedConnection);
  }
  ~EchoServer()
  {
    QMetaObject::invokeMethod(&m_server, [this] { m_server.close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
  }

private:
  QThread m_thread;
  QLocalServer m_server;
};

sockaddr_un AddressOf(const QString& path)
{
  const QByteArray bytes = QFile::encodeName(path);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
  return address;
}

// A listening Unix socket and a thread that accepts one connection and
// writes back what it reads in blocking calls, until the client closes.
class RawEchoServer
{
public:
  explicit RawEchoServer(const QString& path) : m_listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
  {
    const sockaddr_un address = AddressOf(path);
    if (bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 1) != 0)
      return;
    m_thread = std::thread([this] { Serve(); });
  }
  ~RawEchoServer()
  {
    // Ends a thread still waiting in accept; a served client has closed.
    shutdown(m_listener, SHUT_RDWR);
    if (m_thread.joinable())
      m_thread.join();
    close(m_listener);
  }

private:
  void Serve()
  {
    const int fd = accept(m_listener, nullptr, nullptr);
    if (fd < 0)
      return;
    char buffer[4096];
    ssize_t n;
    while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0)
      if (send(fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
        break;
    close(fd);
  }

  int m_listener;
  std::thread m_thread;
};

// The client of the raw echo.
class RawEchoClient
{
public:
  explicit RawEchoClient(const QString& path) : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
  {
    const sockaddr_un address = AddressOf(path);
    m_connected = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawEchoClient() { close(m_fd); }
  bool Connected() const { return m_connected; }

  // Writes the frame and reads until the whole echo is back.
  void Echo(const QByteArray& frame)
  {
    send(m_fd, frame.constData(), static_cast<size_t>(frame.size()), MSG_NOSIGNAL);
    char buffer[4096];
    ssize_t n = 0;
    for (qint64 got = 0; got < frame.size() && (n = recv(m_fd, buffer, sizeof buffer, 0)) > 0; got += n)
      ;
  }

private:
  int m_fd;
  bool m_connected = false;
};

// Writes the frame and reads until the whole echo is back.
void Echo(QLocalSocket& socket, const QByteArray& frame)
{
  socket.write(frame);
  socket.waitForBytesWritten(WyIPC::kTimeoutMs);
  qint64 got = 0;
  while (got < frame.size() && socket.waitForReadyRead(WyIPC::kTimeoutMs))
    got += socket.readAll().size();
}

void BM_MessageRoundTrip(benchmark::State& state)
{
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  CountingProtocol handler;
  CWyIPCServer* server = CWyIPCServer::get();
  server->SetProtocol(kProtocol, &handler);
  CountingProtocol mine;
  CWyIPCPeer peer(&mine, false);
  if (!server->Start(QString()) || !peer.Start())
  {
    state.SkipWithError("the message service did not start");
    return;
  }
  int handled = 1;
  handler.WaitFor(handled);

  EchoServer echoServer(WyIPC::SocketPath("echo"));
  QLocalSocket echo;
  echo.connectToServer(WyIPC::SocketPath("echo"));
  echo.waitForConnected(WyIPC::kTimeoutMs);
  const QByteArray frame = WyIPC::EncodeFrame(kMessage, kProtocol, peer.ServiceName());
  RawEchoServer rawServer(WyIPC::SocketPath("raw-echo"));
  RawEchoClient raw(WyIPC::SocketPath("raw-echo"));
  if (!raw.Connected())
  {
    state.SkipWithError("the raw echo did not start");
    server->Shutdown();
    return;
  }

  double message = 0;
  double bare = 0;
  double rawBare = 0;
  for (auto _ : state)
  {
    message += seconds([&] {
      benchmark::DoNotOptimize(peer.SendMessage(kMessage));
      handler.WaitFor(++handled);
    });
    bare += seconds([&] { Echo(echo, frame); });
    rawBare += seconds([&] { raw.Echo(frame); });
  }
  state.counters["round_trip_ms"] = 1000 * message / static_cast<double>(state.iterations());
  state.counters["echo_ms"] = 1000 * bare / static_cast<double>(state.iterations());
  state.counters["ratio"] = message / bare;
  state.counters["raw_echo_ms"] = 1000 * rawBare / static_cast<double>(state.iterations());
  state.counters["raw_ratio"] = message / rawBare;
  server->Shutdown();
}
BENCHMARK(BM_MessageRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
