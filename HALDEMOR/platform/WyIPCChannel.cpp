#include "platform/WyIPCChannelPrivate.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include "core/WyWriteAll.h"
#include "platform/WyIPCServer.h"
#include "services/diagnostics/WyPrivateFile.h"

namespace
{
// The receipt the service writes for every message it took.
const char kReceipt = 'A';
// Bounds against a flood from a local process of our own user.
const int kMaxConnections = 32;
const int kMaxQueued = 256;
const int kMaxThreads = 8;

// The service whose message the current thread is running, if any.
thread_local const CWyIPCService* t_dispatching = nullptr;

QThreadPool& MessagePool()
{
  // Kept for the life of the process, like the services it serves.
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(kMaxThreads);
    return p;
  }();
  return *pool;
}

struct PeerCredentials
{
  bool known = false;
  uid_t uid = 0;
  pid_t pid = 0;
};

PeerCredentials CredentialsOf(int fd)
{
  struct ucred cred = {};
  socklen_t size = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return {};
  return {true, cred.uid, cred.pid};
}

bool IsOurUser(int fd)
{
  const PeerCredentials cred = CredentialsOf(fd);
  return cred.known && cred.uid == getuid();
}

void SetTimeouts(int fd)
{
  struct timeval tv = {WyIPC::kTimeoutMs / 1000, (WyIPC::kTimeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

void AppendText(QByteArray& out, const QByteArray& text)
{
  const quint32 size = qToBigEndian<quint32>(static_cast<quint32>(text.size()));
  out.append(reinterpret_cast<const char*>(&size), sizeof size);
  out.append(text);
}
} // namespace

QString WyIPC::SocketFolder()
{
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty())
    base = QDir::tempPath();
  const QString folder = base + QStringLiteral("/haldemor-ipc-") + QString::number(getuid());
  // Someone else's folder, a link or a folder others may enter is refused.
  return WyPrivateFile::EnsurePrivateFolder(folder) ? folder : QString();
}

QString WyIPC::SocketPath(const QString& name)
{
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
      name == QLatin1String(".."))
    return QString();
  const QString folder = SocketFolder();
  if (folder.isEmpty())
    return QString();
  const QString path = folder + QLatin1Char('/') + name;
  if (QFile::encodeName(path).size() >= static_cast<int>(sizeof(sockaddr_un::sun_path)))
    return QString();
  return path;
}

QByteArray WyIPC::EncodeFrame(const QString& message, const QString& protocol, const QString& sender)
{
  QByteArray out;
  for (const QString* text : {&message, &protocol, &sender})
    AppendText(out, text->toUtf8());
  return out;
}

int WyIPC::DecodeFrame(QByteArray& buffer, Frame& frame)
{
  QString* texts[] = {&frame.message, &frame.protocol, &frame.sender};
  int at = 0;
  for (QString* text : texts)
  {
    if (buffer.size() - at < 4)
      return 0;
    const quint32 size = qFromBigEndian<quint32>(buffer.constData() + at);
    if (size > static_cast<quint32>(kMaxTextBytes))
      return -1;
    at += 4;
    if (static_cast<quint32>(buffer.size() - at) < size)
      return 0;
    *text = QString::fromUtf8(buffer.constData() + at, static_cast<int>(size));
    at += static_cast<int>(size);
  }
  buffer.remove(0, at);
  return 1;
}

bool WyIPC::IsSenderOf(const QString& sender, qint64 pid)
{
  if (sender.isEmpty())
    return true;
  static const QRegularExpression pattern(
      QStringLiteral("^%1\\.(\\d+)\\.\\d+$")
          .arg(QRegularExpression::escape(QLatin1String(CWyIPCServer::kPeerPrefix))));
  const QRegularExpressionMatch match = pattern.match(sender);
  return match.hasMatch() && match.captured(1).toLongLong() == pid;
}

// ---- Client side

CWyIPCChannel::~CWyIPCChannel()
{
  Close();
}

bool CWyIPCChannel::Fail(const QString& error)
{
  m_error = error;
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  return false;
}

bool CWyIPCChannel::Connect(const QString& name)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_fd >= 0)
    ::close(m_fd);
  const QByteArray path = QFile::encodeName(WyIPC::SocketPath(name));
  if (path.isEmpty())
    return Fail(QStringLiteral("no socket for the name"));
  m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_fd < 0)
    return Fail(QString::fromLocal8Bit(strerror(errno)));
  SetTimeouts(m_fd);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    return Fail(QString::fromLocal8Bit(strerror(errno)));
  // Our folder is ours alone, but a service of another user is never trusted.
  if (!IsOurUser(m_fd))
    return Fail(QStringLiteral("the service belongs to another user"));
  return true;
}

bool CWyIPCChannel::Send(const QString& message, const QString& protocol, const QString& sender)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_fd < 0)
    return Fail(QStringLiteral("not connected"));
  for (const QString* text : {&message, &protocol, &sender})
    if (text->toUtf8().size() > WyIPC::kMaxTextBytes)
      return Fail(QStringLiteral("text too long"));
  const QByteArray frame = WyIPC::EncodeFrame(message, protocol, sender);
  if (!WyDescriptor::WriteAll(m_fd, frame.constData(), size_t(frame.size()), WyDescriptor::Kind::kSocket))
    return Fail(QString::fromLocal8Bit(strerror(errno)));
  char receipt = 0;
  ssize_t n;
  do
    n = ::recv(m_fd, &receipt, 1, 0);
  while (n < 0 && errno == EINTR);
  // A time-out leaves the stream out of step: the connection is closed.
  if (n != 1 || receipt != kReceipt)
    return Fail(n == 0 ? QStringLiteral("connection closed") : QStringLiteral("no receipt in time"));
  return true;
}

void CWyIPCChannel::Close()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
}

QString CWyIPCChannel::Error() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_error;
}

// ---- Service side

// Lives on the service's receiving thread: accepts connections of our own
// user, cuts frames out of their bytes and hands each message to the service.
class CWyIPCListener : public QObject
{
public:
  explicit CWyIPCListener(CWyIPCService* service) : m_service(service) {}

  bool Listen(const QString& path);
  void Close();

private:
  struct Connection
  {
    pid_t pid = 0;
    QByteArray buffer;
  };

  void Accept();
  void Read(QLocalSocket* socket);
  bool Deliver(QLocalSocket* socket, const WyIPC::Frame& frame);

  CWyIPCService* m_service;
  QLocalServer* m_server = nullptr;
  QHash<QLocalSocket*, Connection> m_connections;
};

bool CWyIPCListener::Listen(const QString& path)
{
  if (m_server && m_server->isListening())
    return true;
  // A socket file that nobody answers on is left over from an ended process.
  QLocalSocket probe;
  probe.connectToServer(path);
  if (probe.waitForConnected(200))
    return false;
  QLocalServer::removeServer(path);
  if (!m_server)
  {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(kMaxConnections);
    QObject::connect(m_server, &QLocalServer::newConnection, this, [this] { Accept(); });
  }
  return m_server->listen(path);
}

void CWyIPCListener::Close()
{
  if (m_server)
    m_server->close();
}

void CWyIPCListener::Accept()
{
  while (QLocalSocket* socket = m_server->nextPendingConnection())
  {
    const PeerCredentials cred = CredentialsOf(static_cast<int>(socket->socketDescriptor()));
    if (!cred.known || cred.uid != getuid() || m_connections.size() >= kMaxConnections)
    {
      qWarning("CWyIPCServer: refused a connection of uid %d", cred.known ? static_cast<int>(cred.uid) : -1);
      socket->abort();
      socket->deleteLater();
      continue;
    }
    m_connections.insert(socket, {cred.pid, QByteArray()});
    QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    QObject::connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      m_connections.remove(socket);
      socket->deleteLater();
    });
    Read(socket);
  }
}

void CWyIPCListener::Read(QLocalSocket* socket)
{
  auto it = m_connections.find(socket);
  if (it == m_connections.end())
    return;
  it->buffer.append(socket->readAll());
  WyIPC::Frame frame;
  int decoded;
  while ((decoded = WyIPC::DecodeFrame(it->buffer, frame)) == 1 && Deliver(socket, frame))
    ;
  // A malformed frame or a refused message ends the connection.
  if (decoded != 0)
  {
    m_connections.erase(it);
    socket->abort();
  }
}

bool CWyIPCListener::Deliver(QLocalSocket* socket, const WyIPC::Frame& frame)
{
  if (!WyIPC::IsSenderOf(frame.sender, m_connections.value(socket).pid))
  {
    qWarning("CWyIPCServer: refused a message that claims to be from %s", qPrintable(frame.sender));
    return false;
  }
  if (!m_service->Post(frame))
    return false;
  socket->write(&kReceipt, 1);
  return true;
}

CWyIPCService::CWyIPCService(const QString& name) : m_name(name), m_thread(new QThread)
{
  m_thread->setObjectName(QStringLiteral("ipc ") + name);
  m_listener = new CWyIPCListener(this);
  m_listener->moveToThread(m_thread);
  m_thread->start();
}

CWyIPCService::~CWyIPCService()
{
  QMetaObject::invokeMethod(m_listener, [this] { delete m_listener; }, Qt::BlockingQueuedConnection);
  m_thread->quit();
  m_thread->wait();
  delete m_thread;
}

bool CWyIPCService::Listen()
{
  const QString path = WyIPC::SocketPath(m_name);
  if (path.isEmpty())
    return false;
  bool listening = false;
  QMetaObject::invokeMethod(m_listener, [&] { listening = m_listener->Listen(path); },
                            Qt::BlockingQueuedConnection);
  return listening;
}

void CWyIPCService::SetRoot(CWyIPCServer* root)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_root = root;
}

void CWyIPCService::Release(CWyIPCServer* root)
{
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_root != root)
      return;
    m_root = nullptr;
    // A handler that shuts its own receiver down does not wait for itself.
    const int own = t_dispatching == this ? 1 : 0;
    m_idle.wait(lock, [&] { return m_running <= own; });
  }
  QMetaObject::invokeMethod(m_listener, [this] { m_listener->Close(); }, Qt::BlockingQueuedConnection);
}

bool CWyIPCService::Post(const WyIPC::Frame& frame)
{
  if (m_queued.fetch_add(1) >= kMaxQueued)
  {
    --m_queued;
    qWarning("CWyIPCServer: too many messages waiting, refused one");
    return false;
  }
  MessagePool().start([this, frame] {
    Dispatch(frame);
    --m_queued;
  });
  return true;
}

void CWyIPCService::Dispatch(const WyIPC::Frame& frame)
{
  CWyIPCServer* root;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    root = m_root;
    if (!root)
      return;
    ++m_running;
  }
  t_dispatching = this;
  root->ProcessMessage(frame.sender, frame.protocol, frame.message);
  t_dispatching = nullptr;
  std::lock_guard<std::mutex> lock(m_mutex);
  --m_running;
  m_idle.notify_all();
}
