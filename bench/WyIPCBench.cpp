// One inter-process message from a peer to the server until the server's
// handler has it, against a bare QLocalSocket echo of the same three texts,
// timed side by side in every iteration. The targets: "round_trip_ms" at most
// 10 and "ratio" (message / echo) at most 2.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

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

  double message = 0;
  double bare = 0;
  for (auto _ : state)
  {
    message += seconds([&] {
      benchmark::DoNotOptimize(peer.SendMessage(kMessage));
      handler.WaitFor(++handled);
    });
    bare += seconds([&] { Echo(echo, frame); });
  }
  state.counters["round_trip_ms"] = 1000 * message / static_cast<double>(state.iterations());
  state.counters["echo_ms"] = 1000 * bare / static_cast<double>(state.iterations());
  state.counters["ratio"] = message / bare;
  server->Shutdown();
}
BENCHMARK(BM_MessageRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
